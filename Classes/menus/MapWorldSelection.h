// The world selection. For now a short screen of ours: the first world's page with its first
// level and a way back; the paged worlds and the full level grid replace it.
#pragma once

#include "shell/UserInterfaceLayer.h"

class MapWorldSelection : public UserInterfaceLayer {
public:
    MapWorldSelection();
    void loops(float dt) override;
    void onButtonPress(engine::Ref* sender);

    float getShownTime() const { return m_shown; }

private:
    float m_shown = 0;
};
