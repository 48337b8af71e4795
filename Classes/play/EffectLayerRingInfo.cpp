// What the open tower ring explains: a lock on each option the coins alone cannot buy and a
// red price on one they do not cover yet, the names under the two tops, a panel with the
// name and numbers of the option under the finger (or the mouse) and why a tap was refused,
// and, on a free area, the reach of the tower under the finger.
#include "battlefield/TileMapLayer.h"
#include "engine/actions/DelayTime.h"
#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/EffectLayer.h"
#include "play/EffectLayerPrivate.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/LevelTags.h"
#include "shell/ShopDoor.h"

#include <algorithm>

namespace {

// Menu 2 is the panel's own. The ring's options sit in menus 0 and 1, which emptyRingMenus clears
// for a new ring, so the panel item outlives the ring it was first made for.
enum { MENU_PANEL = 2, ACTION_REASON = 4554 };
// Long enough to read the line twice.
// Texts no smaller than 0.85 of this font stay readable on a phone.
constexpr float kReasonSeconds = 3;
constexpr const char* kPanelFont = "fonts/fontTallow30.fnt";
const engine::Color3B kPlain(255, 255, 255), kLocked(110, 110, 110), kShort(255, 80, 60),
    kTitle(255, 220, 90), kLockReason(255, 190, 110);

// Both pictures take the colour, so that a greyed option stays grey while it is pressed.
void tintPictures(iMenuItem* item, engine::Color3B colour) {
    for (engine::Node* picture : {item->getNormalImage(), item->getSelectedImage()})
        if (picture) picture->setColor(colour);
}

engine::LabelBMFont* panelLine(engine::Node* back, float scale, engine::Color3B colour) {
    auto* label = engine::LabelBMFont::create("", kPanelFont);
    label->setScale(scale);
    label->setColor(colour);
    back->addChild(label, 1);
    return label;
}

// The content size does not include the label's scale, so it is multiplied in here. An empty line
// counts as 0, and showPanel can add up its lines without asking which of them have text.
float shownWidth(const engine::LabelBMFont* label) {
    return label->getString().empty() ? 0 : label->getContentSize().width * label->getScale();
}
float shownHeight(const engine::LabelBMFont* label) {
    return label->getString().empty() ? 0 : label->getContentSize().height * label->getScale();
}

} // namespace

// makeOptions calls this for the options other than the sell button, before it measures the ring
// with ringOptionsBox, so the names already count there. The marks are children of the button and
// are placed from its lower left corner, so they move with it. The lock starts hidden, as the
// option's state is not known until updateRingStatus has run.
void EffectLayer::addOptionMarks(STowerRingData& ring, int option, iMenuItem* item) {
    const float r = getRetinaRatio();
    const auto at = static_cast<size_t>(option);
    const engine::Size size = item->getContentSize();
    engine::Sprite* badge = createAnimationSprite("UI/menu/lockLevel.png");
    badge->setScale(0.55f);
    badge->setPosition(size.width - 4 * r, size.height - 6 * r);
    badge->setVisible(false);
    item->addChild(badge, 0);
    ring.badges[at] = badge;
    // A level-2 tower offers two tops that look alike: each says its name above it.
    if (ring.level != 2) return;
    // From level 2, targetLevel gives 2 + 1 + option: option 0 leads to level 3 and option 1 to
    // level 4.
    const STowerData* top = towerLevel(ring.targetKind(option), ring.targetLevel(option));
    // Each name stands on the outer side of its button, so the two never run into each other.
    auto* name = engine::LabelBMFont::create(towerLevelTitle(top), kPanelFont);
    name->setScale(0.85f);
    name->setColor(kTitle);
    // Option 0 is the left button, so its name ends 2 units left of it; option 1's name begins 2
    // units right of its button.
    name->setAnchorPoint(engine::Point(option == 0 ? 1.0f : 0.0f, 0.5f));
    name->setPosition(option == 0 ? -2 * r : size.width + 2 * r, size.height * 0.6f);
    item->addChild(name, 0);
    ring.names[at] = name;
}

// Gives the corners of the window, cut down to the map when there is one, in this layer's own
// coordinates. That is the space in which the ring and the panel are positioned, so makeOptions
// and showPanel can clamp against the result directly.
void EffectLayer::visibleField(engine::Point* low, engine::Point* high) const {
    const engine::Size win = engine::Director::instance()->getWinSize();
    *low = convertToNodeSpace(engine::Point(0, 0));
    *high = convertToNodeSpace(engine::Point(win.width, win.height));
    // The HUD's columns and the frame's strips stand above this layer round the map.
    if (const auto* map = battlefield()) {
        const engine::Size field = map->getSize();
        const engine::Point a = convertToNodeSpace(map->convertToWorldSpace(engine::Point(0, 0)));
        const engine::Point b =
            convertToNodeSpace(map->convertToWorldSpace(engine::Point(field.width, field.height)));
        // The smaller and larger of the two corners are taken for each axis, so the result does
        // not depend on which converted corner comes out lower. If the map and the window do not
        // overlap, low can end up beyond high; the callers therefore raise the upper bound of
        // their clamps to at least the lower one.
        low->x = std::max(low->x, std::min(a.x, b.x));
        low->y = std::max(low->y, std::min(a.y, b.y));
        high->x = std::min(high->x, std::max(a.x, b.x));
        high->y = std::min(high->y, std::max(a.y, b.y));
    }
}

// Item positions are relative to their menu, which stands at the ring's centre, so the box is too.
// The stacked options of a level-1 tower have to be aligned before this is called. With a radius
// of 80, the diagonal options stand about 56.6 from the centre; a button 40 wide there reaches to
// about 76.6.
engine::Rect ringOptionsBox(const STowerRingData& ring) {
    float left = 0, right = 0, bottom = 0, top = 0;
    auto cover = [&](float x0, float y0, float x1, float y1) {
        left = std::min(left, x0);
        right = std::max(right, x1);
        bottom = std::min(bottom, y0);
        top = std::max(top, y1);
    };
    for (size_t i = 0; i < ring.options.size(); ++i) {
        const iMenuItem* item = ring.options[i].get();
        if (!item) continue;
        const engine::Size size = item->getContentSize();
        // The position is the button's middle, so half the size is taken off to reach its lower
        // left corner. The marks' boxes start from that same corner and are shifted by it below.
        const float x = item->getPositionX() - size.width / 2, y = item->getPositionY() - size.height / 2;
        cover(x, y, x + size.width, y + size.height);
        // Visibility is not asked: a price hidden behind a lock still counts, so the box does not
        // change with the coins.
        for (const engine::Node* mark : {static_cast<engine::Node*>(ring.names[i].get()),
                                         static_cast<engine::Node*>(ring.labels[i].get())}) {
            if (!mark) continue;
            const engine::Rect box = mark->boundingBox();
            cover(x + box.getMinX(), y + box.getMinY(), x + box.getMaxX(), y + box.getMaxY());
        }
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

// Runs again whenever updateRingStatus refreshes the open ring, so colour and visibility are set
// both ways: an option that stops being forbidden gets its plain picture and its price back. The
// state must already be in ring.states.
void EffectLayer::showOptionState(STowerRingData& ring, int option) {
    const auto at = static_cast<size_t>(option);
    const ERingOption state = ring.states[at];
    if (iMenuItem* item = ring.options[at].get()) tintPictures(item, isForbidden(state) ? kLocked : kPlain);
    if (ring.badges[at]) ring.badges[at]->setVisible(isForbidden(state));
    // A coin price beside a lock reads as "too expensive": a forbidden option shows only its
    // lock, and a tap gives the reason.
    if (ring.labels[at]) {
        ring.labels[at]->setVisible(!isForbidden(state));
        ring.labels[at]->setColor(state == RING_OPTION_SHORT ? kShort : kPlain);
    }
}

void EffectLayer::showRingReason(int option, int) {
    STowerRingData* ring = newestOpenRing();
    if (!ring) return;
    d->reasonOption = option;
    // Comes before the timer, because the panel that carries the timer is made here on first use.
    showPanel(*ring, option);
    if (!d->panel) return;
    // A second tap starts the full time again, with a single delay under this tag for
    // loopsForRingInfo to look for.
    d->panel->stopActionByTag(ACTION_REASON);
    engine::Action* wait = engine::DelayTime::create(kReasonSeconds);
    wait->setTag(ACTION_REASON);
    d->panel->runAction(wait);
}

// Returns the option being pressed, or else the one under the hovering pointer, or -1. A pressed
// button is looked for first, so it wins over a pointer resting on another one. The sell button is
// passed over in both searches, so the panel does not explain a sale.
int EffectLayer::optionUnderPointer(const STowerRingData& ring) const {
    if (!getEnable()) return -1;
    for (int i = 0; i < STowerRingData::kOptions; ++i) {
        const iMenuItem* item = ring.options[static_cast<size_t>(i)].get();
        if (item && !ring.isSell(i) && item->isVisible() && item->isSelected()) return i;
    }
    engine::Point view;
    if (!engine::Director::instance()->touchDispatcher()->getHoverPoint(&view)) return -1;
    const engine::Point world = engine::Director::instance()->convertToGL(view);
    for (int i = 0; i < STowerRingData::kOptions; ++i) {
        const iMenuItem* item = ring.options[static_cast<size_t>(i)].get();
        if (!item || ring.isSell(i) || !item->isVisible()) continue;
        // Testing in the button's own space takes the ring's place and the layer's scale into
        // account. The test uses the drawn size, not the larger finger area given by setHitSize.
        const engine::Point local = item->convertToNodeSpace(world);
        const engine::Size size = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height) return i;
    }
    return -1;
}

// Decides afresh on each call what the panel and the preview circle show. With no ring to explain,
// both are hidden and their state is reset; otherwise the option under the pointer comes first and
// a reason still running second.
void EffectLayer::loopsForRingInfo() {
    STowerRingData* ring = newestOpenRing();
    // Under a dialog the panel would speak for buttons the player cannot reach.
    if (!ring || !ring->revealed || !getEnable()) {
        hideRingInfo();
        return;
    }
    // The delay action on the panel is the reason's clock: once it can no longer be found there,
    // the time is up.
    if (d->reasonOption >= 0 && !(d->panel && d->panel->getActionByTag(ACTION_REASON))) d->reasonOption = -1;
    const int under = optionUnderPointer(*ring);
    // Another option under the finger takes the panel over from a reason.
    if (under >= 0 && under != d->reasonOption) d->reasonOption = -1;
    // Say a reason runs for option 2. A finger on option 0 drops it, so the panel shows option 0
    // and hides once the finger lifts. A finger on option 2 leaves the reason in place, and it
    // stays after the finger lifts until its time is up.
    const int shown = under >= 0 ? under : d->reasonOption;
    if (shown < 0) {
        if (d->panel) d->panel->setVisible(false);
        d->focused = -1;
    } else {
        // Called again even for the same option, so that the reason and the panel's size follow
        // the coins while it is open.
        showPanel(*ring, shown);
    }
    // On a built tower -1 is passed, which hides the preview; the circle there is the ring's own
    // rangeSprite.
    showPreviewRange(*ring, ring->level == 0 ? shown : -1);
}

// The panel is built on the first call and reused for later options and rings; each call sets its
// texts, lays out the lines, fits the background to them and then finds a place beside the ring.
void EffectLayer::showPanel(const STowerRingData& ring, int option) {
    const float r = getRetinaRatio();
    if (!d->panel) {
        d->panelBack = engine::LayerColor::create(engine::Color4B(20, 14, 10, 235), 10, 10);
        d->panelTitle = panelLine(d->panelBack.get(), 0.95f, kTitle);
        d->panelFacts = panelLine(d->panelBack.get(), 0.85f, kPlain);
        d->panelReason = panelLine(d->panelBack.get(), 0.85f, kShort);
        d->panel = iMenuItem::create(d->panelBack.get(), nullptr, nullptr, this,
                                     engine::menuSelector(&EffectLayer::onRingPanelPress));
        // With no item made, d->panel stays null and the next call tries again, which is why
        // callers test d->panel first.
        if (!d->panel) return;
        addMenuItem(d->panel.get(), MENU_PANEL, 3);
        // With its menu at the origin, the panel's position is in the layer's coordinates, like
        // the ring's centre and the visible field.
        getMenu(MENU_PANEL, 3)->setPosition(engine::Point(0, 0));
    }
    const auto at = static_cast<size_t>(option);
    const STowerData* target = towerLevel(ring.targetKind(option), ring.targetLevel(option));
    // Null on a free area, where no tower stands yet.
    const STowerData* current = ring.level > 0 ? towerLevel(ring.kind, ring.level) : nullptr;
    const InterfaceLayer* hud = levelHud();
    const ERingOption state = ring.states[at];
    d->panelTitle->setString(towerLevelTitle(target));
    d->panelFacts->setString(towerLevelFacts(target, current));
    // Ring levels count from 1, while this function is given them from 0, just as ringOptionState
    // is.
    d->panelReason->setString(ringOptionReason(state, ring.targetLevel(option) - 1, ring.targetKind(option),
                                               hud ? hud->getCoins() : 0, ring.amounts[at]));
    d->panelReason->setColor(state == RING_OPTION_SHORT ? kShort : kLockReason);
    d->focused = option;

    const float pad = 10 * r, gap = 2 * r;
    engine::LabelBMFont* lines[3] = {d->panelTitle.get(), d->panelFacts.get(), d->panelReason.get()};
    float width = 0, height = 2 * pad;
    for (engine::LabelBMFont* line : lines) {
        width = std::max(width, shownWidth(line));
        height += shownHeight(line) + (line->getString().empty() ? 0 : gap);
    }
    width += 2 * pad;
    d->panelBack->setContentSize(engine::Size(width, height));
    float y = height - pad;
    for (engine::LabelBMFont* line : lines) {
        line->setVisible(!line->getString().empty());
        if (!line->isVisible()) continue;
        line->setPosition(width / 2, y - shownHeight(line) / 2);
        y -= shownHeight(line) + gap;
    }
    // The item gets the background's size, so that what can be tapped matches what is drawn.
    d->panel->setContentSize(engine::Size(width, height));

    // Above the ring when there is room in the window, else below it.
    const engine::Point centre = ring.ringSprite->getPosition();
    // Clear of the ring, its options, their prices and the tops' names.
    const engine::Rect options = ringOptionsBox(ring);
    // 1.2 is the scale createTowerSelection lets the ring grow to, so the panel keeps clear of the
    // full ring even while it is still growing.
    const float ringRadius = ring.ringSprite->getContentSize().height / 2 * 1.2f;
    const float reachUp = std::max(ringRadius, options.getMaxY()) + 8 * r,
                reachDown = std::max(ringRadius, -options.getMinY()) + 8 * r;
    engine::Point low, high;
    visibleField(&low, &high);
    const float top = high.y - 4 * r, bottom = low.y + 4 * r;
    float py = centre.y + reachUp + height / 2;
    // Take a field from 0 to 320, a ring at 200, reaches of 90 and r = 1, so top is 316 and bottom
    // 4. A panel 100 high would reach 390 above, so it goes below, centred at 60. One 120 high
    // fits on neither side; below has more room (106 against 26), and the clamp further down lifts
    // its centre from 50 to 60, over part of the ring.
    if (py + height / 2 > top) {
        const float below = centre.y - reachDown - height / 2;
        py = below - height / 2 >= bottom || top - centre.y - reachUp < centre.y - reachDown - bottom ? below
                                                                                                      : py;
    }
    // If the panel is wider than the field, right falls below left. Taking the larger as the upper
    // bound keeps std::clamp's bounds in order, and the panel's left edge stays at the margin.
    const float left = low.x + 4 * r + width / 2, right = high.x - 4 * r - width / 2;
    const float px = std::clamp(centre.x, left, std::max(left, right));
    d->panel->setPosition(
        px, std::clamp(py, low.y + height / 2, std::max(low.y + height / 2, high.y - height / 2)));
    d->panel->setVisible(true);
    getMenu(MENU_PANEL, 3)->setVisible(true);
}

void EffectLayer::showPreviewRange(const STowerRingData& ring, int option) {
    const STowerData* tower =
        option >= 0 ? towerLevel(ring.targetKind(option), ring.targetLevel(option)) : nullptr;
    auto* map = battlefield();
    if (!tower || !map) {
        if (d->previewRange) d->previewRange->setVisible(false);
        d->previewOption = -1;
        return;
    }
    if (!d->previewRange) {
        d->previewRange = createAnimationSprite("UI/game/towerRange.png");
        addChild(d->previewRange.get(), -1);
    }
    // Nothing to do while the same option stays shown. hideRingInfo sets previewOption back to -1,
    // so the circle is placed anew when it next appears.
    if (d->previewOption == option && d->previewRange->isVisible()) return;
    d->previewOption = option;
    // On the area itself, where the tower would stand, even when the ring moved inward.
    d->previewRange->setPosition(map->getTilePosition(ring.column, ring.row) +
                                 engine::Point(static_cast<float>(map->getTileWidth()), 0));
    // The circle's half-width becomes the attack radius: a picture 200 wide and a radius of 150
    // give a scale of 1.5. A picture without width is left unscaled, which avoids dividing by
    // zero.
    const float halfWidth = d->previewRange->getContentSize().width / 2;
    if (halfWidth > 0) d->previewRange->setScale(static_cast<float>(tower->atkRang) / halfWidth);
    d->previewRange->setVisible(true);
}

// The panel and the circle are kept for the next ring. A reason's delay may still be running on
// the panel, but with reasonOption at -1 it no longer brings the reason back.
void EffectLayer::hideRingInfo() {
    if (d->panel) d->panel->setVisible(false);
    if (d->previewRange) d->previewRange->setVisible(false);
    d->focused = d->reasonOption = d->previewOption = -1;
}

// Opens the shop when the panel is giving the reason for a locked option. In other cases the tap
// ends here without effect. The option is tested for -1 before it is used as an index.
void EffectLayer::onRingPanelPress(engine::Ref*) {
    STowerRingData* ring = newestOpenRing();
    const int option = d->reasonOption;
    if (!ring || option < 0 || ring->states[static_cast<size_t>(option)] != RING_OPTION_LOCKED) return;
    GameLayer* owner = m_owner;
    if (!owner) return;
    d->reasonOption = -1;
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
    // The ring stays: back from the shop, it shows what was bought.
    owner->addChildAsModal(createShopLayer(SHOP_TAB_UPGRADE_TOWER, false, nullptr, nullptr), Z_DIALOG,
                           TAG_LEVEL_BUTTON_DIALOG);
}

// The tag is the one makeOptions gave the button: level * 1000 + kind, so 3002 is level 3 of kind
// 2, and the bare kind for the sell button. The sell button is reported as ready because
// updateRingStatus stores no state for it. Returns -1 with no open ring or no visible option of
// that tag.
int EffectLayer::getOptionState(int tag) const {
    const STowerRingData* ring = newestOpenRing();
    if (!ring) return -1;
    for (int i = 0; i < STowerRingData::kOptions; ++i) {
        const iMenuItem* item = ring->options[static_cast<size_t>(i)].get();
        if (item && item->getTag() == tag && item->isVisible())
            return ring->isSell(i) ? RING_OPTION_READY : ring->states[static_cast<size_t>(i)];
    }
    return -1;
}

// The texts are read from the labels themselves, so they are what the panel shows; a hidden panel
// gives empty ones, although its labels keep their last strings.
EffectLayer::RingPanelText EffectLayer::getRingPanelText() const {
    if (!d->panel || !d->panel->isVisible()) return {};
    return {d->panelTitle->getString(), d->panelFacts->getString(), d->panelReason->getString()};
}

// Null while the panel is hidden, even though it still exists. The layer keeps ownership of what
// is returned.
engine::Node* EffectLayer::getRingPanel() const {
    return d->panel && d->panel->isVisible() ? d->panel.get() : nullptr;
}

engine::Sprite* EffectLayer::getPreviewRange() const {
    return d->previewRange && d->previewRange->isVisible() ? d->previewRange.get() : nullptr;
}
