// The new-zombie guide shown before a level that introduces a kind: its portrait, name and a
// few lines on how to fight it. OK runs the owner's call-back, which closes it and starts play.
#pragma once

#include "engine/base/Selectors.h"
#include "shell/UserInterfaceLayer.h"

class EnemyGuideDialog : public UserInterfaceLayer {
public:
    EnemyGuideDialog(const char* enemyName, engine::Ref* target, engine::SEL_MenuHandler callback);

    // Calls the owner's call-back once; later presses do nothing.
    void onButtonPress(engine::Ref* sender);
    // As OK: play must start however the guide is closed.
    void onBackPressed() override { onButtonPress(this); }

private:
    engine::Ref* m_target;
    engine::SEL_MenuHandler m_callback;
};
