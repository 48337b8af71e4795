#include "menus/TowerUpgradeColumn.h"

#include "data/TowerCenter.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// Button centres on the column's background, design units: level 1 on top, level 2 below it,
// the two top levels side by side at the bottom.
constexpr float kButtonX[kTowerLevels] = {109, 109, 45, 173};
constexpr float kButtonY[kTowerLevels] = {268, 158, 52, 52};
const char* const kTitles[kTowerKinds] = {"Arrow", "Slow", "Bomb", "Gun"};
const engine::Color3B kLabelColour(0, 255, 0);
// 1.9 mm on a 6.5-inch phone at least, the smallest text a player should have to read.
constexpr float kLabelScale = 0.66f;
constexpr float kTitleScale = 0.7f;
const engine::Color3B kSelectedColour(255, 255, 0);

// Returns the highest unlocked level index, or -1 when the kind has none. The loop does not stop
// at a locked level, because one top level may be owned without the other: with 0, 1 and 3
// unlocked the result is 3.
int highestOwnedLevel(int kindIndex) {
    GlobalVariable* store = GlobalVariable::instance();
    int last = -1;
    for (int level = 0; level < kTowerLevels; ++level)
        if (store->isTowerUnlocked(level, kindIndex)) last = level;
    return last;
}
} // namespace

bool isTowerLevelBuyable(int kindIndex, int levelIndex) {
    if (kindIndex < 0 || kindIndex >= kTowerKinds || levelIndex < 0 || levelIndex >= kTowerLevels)
        return false;
    if (GlobalVariable::instance()->isTowerUnlocked(levelIndex, kindIndex)) return false;
    // Judged by the highest level owned, never by an exact set: a save that owns a top level
    // but misses a lower one can always buy the one it misses, so no kind is ever stuck.
    const int last = highestOwnedLevel(kindIndex);
    switch (levelIndex) {
    case 0:
        return true;
    case 1:
        return last >= 0;
    default:
        return last >= 1;
    }
}

ETowerLevelLook towerLevelLook(int kindIndex, int levelIndex) {
    if (kindIndex < 0 || kindIndex >= kTowerKinds || levelIndex < 0 || levelIndex >= kTowerLevels)
        return TOWER_LEVEL_LOCKED;
    // Owned has to be tested before buyable, since isTowerLevelBuyable answers false for an owned
    // level just as it does for a locked one.
    if (GlobalVariable::instance()->isTowerUnlocked(levelIndex, kindIndex)) return TOWER_LEVEL_OWNED;
    return isTowerLevelBuyable(kindIndex, levelIndex) ? TOWER_LEVEL_BUYABLE : TOWER_LEVEL_LOCKED;
}

struct TowerUpgradeColumnPrivate {
    ETowerType kind = TOWER_ARROW;
    engine::Ref* target = nullptr;
    engine::SEL_MenuHandler callback = nullptr;
    // An entry stays null when its level has no tower data, and so does its label, so every loop
    // over these arrays has to test for null.
    std::array<engine::RefPtr<ButtonItemLayer>, kTowerLevels> buttons;
    std::array<engine::RefPtr<engine::LabelBMFont>, kTowerLevels> labels;
    engine::RefPtr<engine::Sprite> arrow;
    engine::RefPtr<engine::LabelBMFont> title;
    // Not range-checked: a kind outside the table gives an index that callers must test before
    // using it on an array.
    int kindIndex() const { return kind - TOWER_ARROW; }
};

TowerUpgradeColumn::TowerUpgradeColumn(ETowerType kind, engine::Ref* target, engine::SEL_MenuHandler callback)
    : UserInterfaceLayer(0, 0), m_private(std::make_unique<TowerUpgradeColumnPrivate>()) {
    TowerUpgradeColumnPrivate& d = *m_private;
    d.kind = kind;
    d.target = target;
    d.callback = callback;
    const float r = getRetinaRatio();

    engine::Sprite* background = createAnimationSprite("UI/menu/padupgradeBg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background, 0);
    const engine::Rect frame = background->boundingBox();

    d.arrow = createAnimationSprite("UI/menu/upgradeArrowDown.png");
    d.arrow->setVisible(false);
    addChild(d.arrow.get(), 1);

    const int kindIndex = d.kindIndex();
    bool reported = false;
    for (int level = 0; level < kTowerLevels; ++level) {
        STowerData* data = kindIndex >= 0 && kindIndex < kTowerKinds
                               ? TowerCenter::instance()->getTowerData(kindIndex, level)
                               : nullptr;
        if (!data) {
            // A column short of levels still shows the ones it has.
            if (!reported)
                engine::log(engine::LogLevel::Warning, "menu",
                            "TowerUpgradeColumn: tower kind %d lacks level %d", kind, level + 1);
            reported = true;
            continue;
        }
        char stem[256];
        std::snprintf(stem, sizeof stem, "UI/menu/up%s", data->name.c_str());
        auto* button =
            new ButtonItemLayer(stem, this, engine::menuSelector(&TowerUpgradeColumn::onTowerPress), true);
        d.buttons[level] = button;
        button->setTag(kindIndex * 1000 + level);
        button->setPosition(
            engine::Point(frame.origin.x + kButtonX[level] * r, frame.origin.y + kButtonY[level] * r));
        addChild(button, 0);

        char text[16];
        std::snprintf(text, sizeof text, "LV.%d", std::min(level + 1, 3)); // both tops are a level 3
        d.labels[level] = engine::LabelBMFont::create(text, "fonts/fontTallow30.fnt");
        d.labels[level]->setColor(kLabelColour);
        // A plate across the ring's lower rim: the ring's top is where the arrow points, and
        // the first ring's top reaches into the title strip.
        d.labels[level]->setScale(kLabelScale);
        const engine::Rect box = button->boundingBox();
        d.labels[level]->setPosition(engine::Point(box.getMidX(), box.getMinY() + 9 * r));
        addChild(d.labels[level].get(), 2);
    }

    const char* title = kindIndex >= 0 && kindIndex < kTowerKinds ? kTitles[kindIndex] : "";
    d.title = engine::LabelBMFont::create(title, "fonts/fontTallow35.fnt");
    d.title->setAnchorPoint(engine::Point(0, 0.5f));
    d.title->setColor(kSelectedColour);
    // Small enough to end before the arrow over the first ring, centred in the title strip.
    d.title->setScale(kTitleScale);
    d.title->setPosition(engine::Point(9 * r, 318 * r));
    background->addChild(d.title.get(), 1);

    checkUnlockItems();
}

TowerUpgradeColumn::~TowerUpgradeColumn() = default;

// The look's enum value serves directly as the button's selected index, so the order of
// ETowerLevelLook and the button's pictures must stay in step. Call it again after an unlock, as
// the buttons do not follow the store by themselves.
void TowerUpgradeColumn::checkUnlockItems() {
    for (int level = 0; level < kTowerLevels; ++level)
        if (m_private->buttons[level])
            m_private->buttons[level]->setSelectedIndex(towerLevelLook(m_private->kindIndex(), level));
}

// Selects a level whatever its look, so a locked or owned one also reaches the owner, which has to
// decide what the press means.
void TowerUpgradeColumn::onTowerPress(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonItemLayer*>(sender);
    if (!button) return;
    const int level = button->getTag() % 1000;
    if (level < 0 || level >= kTowerLevels) return;
    // The call-back rebuilds the tab's info bar; the column and the button must outlive it.
    engine::RefPtr<TowerUpgradeColumn> self(this);
    engine::RefPtr<ButtonItemLayer> pressed(button);
    checkUnlockItems();
    // Runs before the arrow and labels change, so a clearArrow on this column made from the
    // call-back does not wipe the new selection.
    if (m_private->target && m_private->callback) (m_private->target->*m_private->callback)(button);

    const float r = getRetinaRatio();
    // Lower over the bomb column, as its art was laid out: 28 points above the button's centre,
    // 40 over the others.
    const float lift = (m_private->kind == TOWER_BOMB ? 28 : 40) * r;
    // With a button centred at 158 * r, the arrow sits at 198 * r, or at 186 * r in the bomb
    // column.
    m_private->arrow->setPosition(engine::Point(button->getPositionX(), button->getPositionY() + lift));
    m_private->arrow->setVisible(true);
    for (int other = 0; other < kTowerLevels; ++other)
        if (m_private->labels[other])
            m_private->labels[other]->setColor(other == level ? kSelectedColour : kLabelColour);
}

// Drops the selection marks only; the buttons keep their looks and the owner is not told.
void TowerUpgradeColumn::clearArrow() {
    m_private->arrow->setVisible(false);
    for (const auto& label : m_private->labels)
        if (label) label->setColor(kLabelColour);
}

// Acts as a full press, so the owner's call-back runs too. A level out of range or without a
// button changes nothing.
void TowerUpgradeColumn::setArrowToLevel(int levelIndex) {
    if (ButtonItemLayer* button = getButton(levelIndex)) onTowerPress(button);
}

ETowerType TowerUpgradeColumn::getKind() const {
    return m_private->kind;
}

ButtonItemLayer* TowerUpgradeColumn::getButton(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < kTowerLevels ? m_private->buttons[levelIndex].get() : nullptr;
}

engine::LabelBMFont* TowerUpgradeColumn::getLevelLabel(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < kTowerLevels ? m_private->labels[levelIndex].get() : nullptr;
}

engine::Sprite* TowerUpgradeColumn::getArrow() const {
    return m_private->arrow.get();
}

engine::LabelBMFont* TowerUpgradeColumn::getTitle() const {
    return m_private->title.get();
}
