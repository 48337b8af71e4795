// The options dialog over the main menu: music and sound effects, each an on/off pair that
// works as a radio choice, saved at once on every change.
#pragma once

#include "shell/UserInterfaceLayer.h"

namespace engine {
class MenuItemToggle;
}

class OptionsDialog : public UserInterfaceLayer {
public:
    OptionsDialog();

    // Shows the stored switches on the pairs (the active choice pressed and not pressable)
    // and makes the music and effects agree with them.
    void checkOnOff();
    void onMusicOptionPress(engine::Ref* sender);
    void onSfxOptionPress(engine::Ref* sender);
    void onExitPress(engine::Ref* sender);
    void onBackPressed() override { onExitPress(this); }

    // The choice that switches music (or effects) on, or off.
    engine::MenuItemToggle* getMusicChoice(bool on) const { return on ? m_musicOn : m_musicOff; }
    engine::MenuItemToggle* getSfxChoice(bool on) const { return on ? m_sfxOn : m_sfxOff; }

private:
    engine::MenuItemToggle* m_musicOn = nullptr;
    engine::MenuItemToggle* m_musicOff = nullptr;
    engine::MenuItemToggle* m_sfxOn = nullptr;
    engine::MenuItemToggle* m_sfxOff = nullptr;
    // Whether the title music has been started: switching music on then resumes it rather
    // than starting it again from the beginning.
    bool m_musicStarted = false;
};
