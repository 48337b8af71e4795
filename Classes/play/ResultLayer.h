// The dialog of a won level. Its constructor settles the win (score, stars, coins, the gem
// bonus, the next level, the world achievements, saved); the presentation that follows only
// shows what was paid: counters that run down, stars that light one after another and the
// reward figures that pop. Retry and continue start a level, upgrade opens the tower shop.
#pragma once

#include "shell/ELoadingMode.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <vector>

struct SLevelData;
struct SLevelSettlement;
struct ResultLayerPrivate;
struct LevelState;
class iMenuItem;

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

class ResultLayer : public UserInterfaceLayer {
public:
    enum { BUTTON_RETRY = 0, BUTTON_UPGRADE = 1, BUTTON_CONTINUE = 2 };
    // The shop opened by the upgrade button: its z-order and tag on this dialog.
    static constexpr int SHOP_TAG = 10;

    // `level` is the level just won and `state` where it ended: its hearts and coins left are
    // the result; a missing state counts as none left.
    ResultLayer(SLevelData* level, std::shared_ptr<const LevelState> state);
    ~ResultLayer() override;

    // One step of the presentation (wall time: the game layer calls it while play is held).
    void loops(float dt) override;
    void onButtonPress(engine::Ref* sender);
    // Continues with the next level when it is open, else back to the world selection: a
    // player who leaves a won level wants to go on, not to play it again.
    void onBackPressed() override;

    // For the tests: what the constructor settled, where the presentation is, and its parts.
    const SLevelSettlement& getSettlement() const;
    int getPhase() const;
    engine::Sprite* getPad() const;
    engine::LabelBMFont* getScoreLabel() const;
    engine::LabelBMFont* getHeartsLabel() const;
    engine::LabelBMFont* getCoinsLabel() const;
    engine::LabelBMFont* getRewardLabel() const;
    engine::LabelBMFont* getGemLabel() const;
    iMenuItem* getButton(int tag) const;
    // The stars lit so far, first star first (none before the star phase).
    const std::vector<engine::RefPtr<engine::Sprite>>& getStars() const;

private:
    void buildLabels();
    void buildButtons();
    void runCounters();
    void lightStars();
    void popRewards();
    void pressButton(int tag);
    void leaveFor(ELoadingMode mode);

    std::unique_ptr<ResultLayerPrivate> d;
};

// Moves *value one step towards target, never past it: by 1 while the distance is below 10, by
// 10 up to 99, beyond that by a fifth of the largest power of ten within the distance (20 from
// 100, 200 from 1,000, ... at most 2,000,000). True when *value has arrived.
bool runingValue(int target, int* value);
