// The bot's decisions, one look at the screen per frame: which plot to build on, which tower to
// raise, when to reach for an item. It reads the HUD (hearts, coins), the map and the towers
// standing on it, and acts only through HudTaps. A ring takes a few frames to grow, so every
// purchase is a small task spread over frames: tap the plot, wait for the option, tap it.
#pragma once

#include "AutoplayStrategy.h"
#include "BattlefieldSurvey.h"
#include "BotPlan.h"
#include "HudTaps.h"

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameLayer;
struct SLevelData;
struct STileTypeData;

namespace autoplay {

struct BotTally {
    int coinsSpent = 0;
    int towersBuilt = 0;
    int upgrades = 0;
    int sales = 0;
};

class BotPlayer {
public:
    // speed: 2 taps the speed button once play begins. With a plan the bot follows it (the
    // strategy only names the run).
    BotPlayer(Strategy strategy, int speed, const BotPlan* plan = nullptr);

    void onStep(GameLayer& game);
    const BotTally& tally() const { return m_tally; }
    // The towers standing, plot by plot in map order: a kind's letter and its level ("a3b4m2").
    std::string finalBuild() const;

private:
    struct RingTask {
        STileTypeData* area = nullptr;
        engine::Point centre;
        int tag = 0;
        int frames = 0;
        bool tapped = false;
        bool upgrade = false;
        bool sell = false;
        bool planned = false; // the plan moves on once it is done
    };
    struct ItemTask {
        int item = 0;
        engine::Point target; // napalm: where it lands; constructor: the decoration's middle
        const STileTypeData* decoration = nullptr;
        int step = 0;
    };

    void begin(GameLayer& game);
    void stepRing();
    void stepItem();
    bool chooseBuild();
    // The next purchase of the plan, once the coins are there; an action that can no longer
    // happen (its plot taken, its level not offered) is passed over.
    bool chooseFromPlan();
    bool chooseItem();
    bool startConstructor(const SurveyedArea& decoration);
    // The level a finished tower rises to next under the strategy: 2 from level 1, the chosen
    // top from level 2; 0 at a top or when nothing is allowed.
    int nextLevel(const SurveyedArea& plot) const;
    void noteRefusal(const RingTask& task);
    bool givenUp(const STileTypeData* area, int tag) const;
    // Of the two tops a level-2 tower of that kind may reach, the one the strategy takes.
    int topFor(int kind, const SurveyedArea& plot) const;
    // The kind a new tower on this plot gets under the strategy; -1 for none.
    int kindFor(const SurveyedArea& plot) const;
    // Road seen by a tower of that kind and level (1-4) on the plot.
    int coverage(const SurveyedArea& plot, int kind, int level) const;
    // What a coin spent on that tower buys: damage per second times the road it sees.
    double value(const SurveyedArea& plot, int kind) const;
    bool allowed(int kind, int level) const;
    int costOf(int kind, int level) const;
    std::vector<const SurveyedArea*> orderedPlots() const;

    Strategy m_strategy;
    int m_speed;
    bool m_speedTapped = false;
    GameLayer* m_game = nullptr;
    const SLevelData* m_level = nullptr;
    std::unique_ptr<HudTaps> m_taps;
    std::unique_ptr<BattlefieldSurvey> m_survey;
    std::optional<RingTask> m_ring;
    std::optional<ItemTask> m_item;
    int m_wait = 0;     // frames to let the last touch settle
    int m_itemWait = 0; // frames before the next item
    int m_built = 0;    // towers started, for the mixed strategy's turns
    BotTally m_tally;
    std::optional<BotPlan> m_plan;
    size_t m_next = 0; // the plan's next action
    // Items a second apart at least.
    static constexpr int kItemGapFrames = 60;
    // A ring option refused this many times in a row on one plot is given up.
    static constexpr int kRefusalsBeforeGivingUp = 3;
    int m_refusals = 0;
    const STileTypeData* m_lastArea = nullptr;
    int m_lastTag = -1;
    std::vector<std::pair<const STileTypeData*, int>> m_givenUp;
};

} // namespace autoplay
