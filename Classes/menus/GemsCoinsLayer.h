// The currency bar along the bottom of a screen: the player's coins and gems as they stood at
// its construction and at its owner's last loops().
#pragma once

#include "shell/UserInterfaceLayer.h"

namespace engine {
class LabelBMFont;
}

class GemsCoinsLayer : public UserInterfaceLayer {
public:
    GemsCoinsLayer();
    void loops(float dt) override;

    engine::LabelBMFont* getCoinsLabel() const { return m_coinsLabel; }
    engine::LabelBMFont* getGemsLabel() const { return m_gemsLabel; }

private:
    void show(int coins, int gems);

    // Children of the bar, which is this layer's child: they live as long as the layer.
    engine::LabelBMFont* m_coinsLabel = nullptr;
    engine::LabelBMFont* m_gemsLabel = nullptr;
    int m_coins = 0;
    int m_gems = 0;
};
