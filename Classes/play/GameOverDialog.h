// The dialog over a lost level: back to the map, the tower-upgrade shop, retry, or one heal
// item to refill the hearts and carry on (offered on the level's first loss only). Opened on
// the game layer as a modal child, so play holds while it is open.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <memory>

struct GameOverDialogPrivate;
class GameLayer;
class iMenuItem;
namespace engine {
class LabelBMFont;
}

// The buttons' tags.
enum EGameOverButton {
    GAME_OVER_MAP = 0,
    GAME_OVER_UPGRADE = 1,
    GAME_OVER_RETRY = 2,
    GAME_OVER_HEAL = 3,
    GAME_OVER_CONTINUE = 4, // built and kept hidden
};

class GameOverDialog : public UserInterfaceLayer {
public:
    // level: the level just lost, which the heal refills and resumes; healAllowed: whether
    // the heal item may be used.
    GameOverDialog(GameLayer* level, bool healAllowed);
    ~GameOverDialog() override;

    // Every button's handler; the sender's tag is its EGameOverButton.
    void onButtonPress(engine::Ref* sender);
    // The shop opened from here is leaving: what was bought shows on the heal item.
    void onShopClosed(engine::Ref* sender);
    // The level is lost and there is nothing to go back to: the back key leaves for the map,
    // as the map button does.
    void onBackPressed() override;

    iMenuItem* getButton(EGameOverButton tag) const;
    engine::LabelBMFont* getCountLabel() const;
    engine::Node* getPlusIcon() const;
    // The line that says why the heal is off; null while it is offered.
    engine::LabelBMFont* getHealNote() const;

private:
    void pressButton(int tag);
    void openShop(int tab);
    void refreshHealCount();

    std::unique_ptr<GameOverDialogPrivate> d;
};
