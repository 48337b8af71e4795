// The pause dialog over a level: resume, restart the level, or back to the world selection.
// Opened on the game layer as a modal child, so play holds while it is open.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <string>

class PauseDialogLayer : public UserInterfaceLayer {
public:
    // With a heading ("Level won", "Level lost") the dialog closes a level that has ended:
    // there is nothing to resume, so the resume button is left out.
    explicit PauseDialogLayer(const std::string& heading = "");

    void onButtonPress(engine::Ref* sender);
    // Resumes; a level that has ended goes back to the world selection instead.
    void onBackPressed() override;

private:
    void pressButton(int tag);

    bool m_canResume;
};
