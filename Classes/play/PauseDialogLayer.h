// The pause dialog over a level: resume, restart the level, or back to the world selection.
// Opened on the game layer as a modal child, so play holds while it is open.
#pragma once

#include "shell/UserInterfaceLayer.h"

// The buttons' tags.
enum EPauseButton {
    PAUSE_RESUME = 0,
    PAUSE_RESTART = 1,
    PAUSE_MENU = 2,
};

class PauseDialogLayer : public UserInterfaceLayer {
public:
    PauseDialogLayer();

    // Every button's handler; the sender's tag is its EPauseButton.
    void onButtonPress(engine::Ref* sender);
    // Resumes, as the resume button does.
    void onBackPressed() override;

private:
    void pressButton(int tag);
};
