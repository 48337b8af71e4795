#include "play/ResultLayer.h"

#include "data/WorldLevelRecords.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/LevelSettlement.h"
#include "play/LevelState.h"
#include "progress/GlobalVariable.h"
#include "shell/DialogKit.h"
#include "shell/LabelFit.h"
#include "shell/SceneDoors.h"
#include "shell/ShopDoor.h"
#include "shell/iMenuItem.h"

#include <climits>
#include <string>
#include <vector>

namespace {

enum {
    PHASE_WAIT = 0,
    PHASE_COUNTERS = 1,
    PHASE_STARS = 2,
    PHASE_REWARDS = 3,
    PHASE_DONE = 4,
};

constexpr float kFirstWait = 1.0f;   // seconds before the counters start
constexpr float kStarDelay = 0.3f;   // between one star and the next
constexpr float kRewardScale = 1.2f; // the figures' resting scale; the pop swells them to 2
// The score's font is taller than the pad's score box: drawn smaller, and smaller again when
// a long number would run out of the box.
constexpr float kScoreScale = 0.75f;
constexpr float kScoreBoxWidth = 170; // design points, inside the box's rim

// Places on the pad, in design points from its bottom-left corner: the slots of its art.
const engine::Point kScorePlace(130, 322);
const engine::Point kHeartsPlace(378, 320);
const engine::Point kCoinsPlace(616, 320);
const engine::Point kRewardPlace(270, 170);
const engine::Point kGemPlace(484, 170);
const engine::Point kStarPlaces[3] = {{246, 408}, {380, 408}, {514, 408}};

engine::Point scaled(engine::Point design) {
    const float r = getRetinaRatio();
    return engine::Point(design.x * r, design.y * r);
}

int saturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

void showScore(engine::LabelBMFont* label, int score) {
    label->setString(std::to_string(score));
    fitLabel(label, kScoreScale, kScoreBoxWidth * getRetinaRatio());
}

engine::LabelBMFont* addLabel(engine::Node* pad, int value, const char* font, float scale,
                              engine::Color3B colour, engine::Point place) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(value), font);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setScale(scale);
    label->setColor(colour);
    label->setPosition(scaled(place));
    pad->addChild(label, 1);
    return label;
}

void pop(engine::Node* label) {
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 2.0f),
                                              engine::ScaleTo::create(0.5f, kRewardScale)));
}

} // namespace

struct ResultLayerPrivate {
    SLevelData* level = nullptr;
    std::shared_ptr<const LevelState> state;
    SLevelSettlement settlement;

    engine::RefPtr<engine::Sprite> pad;
    engine::RefPtr<engine::LabelBMFont> scoreLabel, heartsLabel, coinsLabel, rewardLabel, gemLabel;
    engine::RefPtr<iMenuItem> buttons[3];
    std::vector<engine::RefPtr<engine::Sprite>> stars;

    int shownScore = 0;
    int shownHearts = 0;
    int shownCoins = 0;
    float wait = kFirstWait;
    int phase = PHASE_WAIT;
    bool leaving = false; // a retry, continue or back has asked for the next scene

    int heartsLeft() const { return state ? state->hearts : 0; }
    int coinsLeft() const { return state ? state->coins : 0; }
};

ResultLayer::ResultLayer(SLevelData* level, std::shared_ptr<const LevelState> state)
    : UserInterfaceLayer(0, 0), d(std::make_unique<ResultLayerPrivate>()) {
    d->level = level;
    d->state = std::move(state);
    soundFxService::instance()->stopAll();

    const engine::Size win = engine::Director::instance()->getWinSize();
    const engine::Point centre(win.width / 2, win.height / 2 - getBottomY());
    DialogKit::addDimOverlay(this, centre);
    d->pad = DialogKit::addPanel(this, "UI/menu/padSummary.png", centre);

    // Everything is paid here, before anything moves: the presentation only shows it. Without
    // a level record there are no thresholds or rewards to settle by.
    if (level)
        d->settlement = settleLevelWin(*level, d->heartsLeft());
    else
        engine::log(engine::LogLevel::Warning, "level",
                    "level result without a level record: nothing settled");
    d->shownHearts = d->heartsLeft();
    d->shownCoins = d->coinsLeft();

    buildLabels();
    buildButtons();
    soundFxService::instance()->playOnce("sound/sfx/completeGame.mp3");
}

ResultLayer::~ResultLayer() = default;

void ResultLayer::buildLabels() {
    const engine::Color3B yellow(255, 255, 0), green(0, 255, 0);
    engine::Sprite* pad = d->pad.get();
    d->scoreLabel = addLabel(pad, d->shownScore, "fonts/fontTallow70.fnt", kScoreScale, yellow, kScorePlace);
    d->heartsLabel =
        addLabel(pad, d->shownHearts, "fonts/Font_Yellow_45.fnt", kRewardScale, green, kHeartsPlace);
    d->coinsLabel =
        addLabel(pad, d->shownCoins, "fonts/Font_Yellow_45.fnt", kRewardScale, green, kCoinsPlace);
    d->rewardLabel = addLabel(pad, 0, "fonts/Font_Yellow_45.fnt", kRewardScale, green, kRewardPlace);
    d->gemLabel = addLabel(pad, 0, "fonts/Font_Yellow_45.fnt", kRewardScale, green, kGemPlace);
}

void ResultLayer::buildButtons() {
    const float r = getRetinaRatio();
    const int halfOffset = getRightOffsetX() / 2; // whole points, as the buttons always stood
    const float offset = static_cast<float>(halfOffset);
    const auto handler = engine::menuSelector(&ResultLayer::onButtonPress);
    d->buttons[BUTTON_RETRY] = createMenuItem("UI/menu/buttonRetrySmall", handler, BUTTON_RETRY);
    d->buttons[BUTTON_UPGRADE] = createMenuItem("UI/menu/buttonUpgrade", handler, BUTTON_UPGRADE);
    d->buttons[BUTTON_CONTINUE] = createMenuItem("UI/menu/buttonContinue", handler, BUTTON_CONTINUE);
    for (int tag : {BUTTON_RETRY, BUTTON_UPGRADE})
        if (d->buttons[tag]) addMenuItem(d->buttons[tag].get(), 0, 1);
    if (iMenuItem* next = d->buttons[BUTTON_CONTINUE].get()) {
        addMenuItem(next, 1, 1);
        // Vetoed for good: closing the shop enables every item of this dialog again.
        next->setStatusEnable(d->settlement.canContinue);
        next->setEnabled(d->settlement.canContinue);
    }
    engine::Menu* left = getMenu(0, 1);
    left->alignItemsHorizontallyWithPadding(20 * r);
    left->setPosition(engine::Point(340 * r + offset, 76 * r));
    getMenu(1, 1)->setPosition(engine::Point(696 * r + offset, 74 * r));
}

void ResultLayer::loops(float dt) {
    if (d->wait > 0) {
        d->wait -= dt;
        return;
    }
    switch (d->phase) {
    case PHASE_WAIT:
        d->phase = PHASE_COUNTERS;
        break;
    case PHASE_COUNTERS:
        runCounters();
        break;
    case PHASE_STARS:
        lightStars();
        break;
    case PHASE_REWARDS:
        popRewards();
        break;
    default:
        break;
    }
}

void ResultLayer::runCounters() {
    // The score counts up to hearts plus coins while both stay on show: a player reads what
    // the win was made of after the count, not two zeros.
    const bool scoreDone = runingValue(saturatedSum(d->heartsLeft(), d->coinsLeft()), &d->shownScore);
    showScore(d->scoreLabel.get(), d->shownScore);
    d->heartsLabel->setString(std::to_string(d->shownHearts));
    d->coinsLabel->setString(std::to_string(d->shownCoins));
    if (scoreDone) d->phase = PHASE_STARS;
}

void ResultLayer::lightStars() {
    for (int i = 0; i < d->settlement.stars && i < 3; ++i) {
        const engine::Point place = scaled(kStarPlaces[i]);
        const float delay = static_cast<float>(i) * kStarDelay;
        engine::Sprite* star = createAnimationSprite("UI/menu/iconSummaryStar.png");
        star->setPosition(place);
        star->setOpacity(0);
        d->pad->addChild(star, i + 1);
        d->stars.emplace_back(star);
        star->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.1f)));
        engine::Sprite* ray = createAnimationSprite("effects/FXRayLight02.png");
        ray->setPosition(place);
        ray->setOpacity(0);
        d->pad->addChild(ray, i);
        ray->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::FadeIn::create(0.5f), engine::FadeOut::create(0.2f)));
    }
    d->phase = PHASE_REWARDS;
    d->wait = static_cast<float>(d->settlement.stars) * kStarDelay;
}

void ResultLayer::popRewards() {
    // A win below the first star pays no coins: its reward shows 0 and does not pop.
    d->rewardLabel->setString(std::to_string(d->settlement.rewardCoins));
    if (d->settlement.rewardCoins > 0) pop(d->rewardLabel.get());
    d->gemLabel->setString(std::to_string(d->settlement.gemBonus));
    if (d->settlement.gemBonus > 0) pop(d->gemLabel.get());
    d->phase = PHASE_DONE;
}

void ResultLayer::onButtonPress(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) pressButton(node->getTag());
}

void ResultLayer::onBackPressed() {
    if (d->settlement.canContinue) {
        pressButton(BUTTON_CONTINUE);
        return;
    }
    if (d->leaving) return;
    engine::RefPtr<ResultLayer> self(this); // the scene change calls out
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
    leaveFor(LOADING_MAP_SELECT);
}

void ResultLayer::pressButton(int tag) {
    if (d->leaving) return;
    // The shop and the scene change call out; this dialog stays alive until they return.
    engine::RefPtr<ResultLayer> self(this);
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
    switch (tag) {
    case BUTTON_UPGRADE:
        if (!getTopModal())
            addChildAsModal(createShopLayer(SHOP_TAB_UPGRADE_TOWER, false, nullptr, nullptr), SHOP_TAG,
                            SHOP_TAG);
        return;
    case BUTTON_CONTINUE:
        if (!d->settlement.canContinue) return;
        // Set from the level won, not from the current level, so nothing can skip a level.
        GlobalVariable::instance()->setCurrentLevel(d->settlement.level + 1);
        // Kept even if the player quits on the loading screen.
        GlobalVariable::instance()->save();
        leaveFor(LOADING_GAME);
        return;
    case BUTTON_RETRY:
        leaveFor(LOADING_GAME);
        return;
    default:
        return;
    }
}

void ResultLayer::leaveFor(ELoadingMode mode) {
    // A second tap in the same frame, or the back key after a tap, starts nothing more.
    d->leaving = true;
    goThroughLoading(mode, "ResultLayer");
}

const SLevelSettlement& ResultLayer::getSettlement() const {
    return d->settlement;
}
int ResultLayer::getPhase() const {
    return d->phase;
}
engine::Sprite* ResultLayer::getPad() const {
    return d->pad.get();
}
engine::LabelBMFont* ResultLayer::getScoreLabel() const {
    return d->scoreLabel.get();
}
engine::LabelBMFont* ResultLayer::getHeartsLabel() const {
    return d->heartsLabel.get();
}
engine::LabelBMFont* ResultLayer::getCoinsLabel() const {
    return d->coinsLabel.get();
}
engine::LabelBMFont* ResultLayer::getRewardLabel() const {
    return d->rewardLabel.get();
}
engine::LabelBMFont* ResultLayer::getGemLabel() const {
    return d->gemLabel.get();
}
iMenuItem* ResultLayer::getButton(int tag) const {
    return tag >= 0 && tag < 3 ? d->buttons[tag].get() : nullptr;
}
const std::vector<engine::RefPtr<engine::Sprite>>& ResultLayer::getStars() const {
    return d->stars;
}

bool runingValue(int target, int* value) {
    if (!value) return false;
    if (*value != target) {
        const long long distance = static_cast<long long>(target) - *value;
        const long long size = distance < 0 ? -distance : distance;
        long long power = 10000000;
        while (power > size) power /= 10;
        // Never past the target: a step is at most the power, and the power at most the distance.
        const long long step = power <= 10 ? power : power / 5;
        *value = static_cast<int>(*value + (distance < 0 ? -step : step));
    }
    return *value == target;
}
