// The button beside the wave counter that calls the next wave at once, with the coins the call
// would pay written under it; shown only while there is a wave to call.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "shell/UserInterfaceLayer.h"

class iMenuItem;
namespace engine {
class LabelBMFont;
}

class WaveCallButton : public UserInterfaceLayer {
public:
    // `at`: the button's centre in its parent's space; the press goes to target's callback.
    WaveCallButton(engine::Point at, engine::Ref* target, engine::SEL_MenuHandler callback);
    ~WaveCallButton() override;

    // Shown, with "+coins" under it, or hidden for a negative amount.
    void showBonus(int coins);
    // The amount shown, -1 while hidden.
    int getShownBonus() const { return m_bonus; }
    // The button itself (null without its pictures), for the Enter key and the tests.
    iMenuItem* getButton() const;
    engine::LabelBMFont* getBonusLabel() const { return m_label.get(); }

private:
    engine::RefPtr<iMenuItem> m_button;
    engine::RefPtr<engine::LabelBMFont> m_label;
    int m_bonus = -1;
};
