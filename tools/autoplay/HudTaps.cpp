/*
 * Turns the bot's intentions into touches of one finger at view coordinates. Targets are looked up
 * in the live node tree, on the effect layer for the tower ring and on the HUD for buttons, and
 * count only while they show. Map points and nodes are converted to world space and then to the
 * view before the finger touches them. A drag is a successful pressItem, then slideToMap, then
 * lift, all on the same m_finger.
 */
#include "HudTaps.h"

#include "battlefield/TileMapLayer.h"
#include "engine/platform/Director.h"
#include "engine/ui/Menu.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "shell/ButtonItemLayer.h"

namespace autoplay {
namespace {

// The HUD's speed menu and the tag of its ×1 button (its press sets ×2).
constexpr int kSpeedMenu = 0, kSpeedMenuZ = 2, kSpeedX1Tag = 1;
// The ring's two menus live at this z-order on the effect layer.
constexpr int kRingMenuZ = 1;

// A node can be visible itself under a hidden parent, so the whole chain up to the root is
// checked. Null counts as showing, so callers test for it first.
bool shows(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

} // namespace

engine::Point HudTaps::viewOfMap(engine::Point mapPoint) const {
    return engine::Director::instance()->convertToUI(m_game.getTileMap()->convertToWorldSpace(mapPoint));
}

// Aims at the middle of the node's content, given in the node's own space.
engine::Point HudTaps::viewOfNode(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return engine::Director::instance()->convertToUI(
        node.convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

void HudTaps::tapMap(engine::Point mapPoint) {
    m_finger.tap(viewOfMap(mapPoint));
}

engine::Node* HudTaps::ringOption(int tag) const {
    EffectLayer* effects = m_game.getEffectLayer();
    if (!effects) return nullptr;
    // The option may sit in either ring menu, so both are searched, and a hidden child with the
    // right tag is passed over.
    for (int menu : {0, 1})
        for (engine::Node* child : effects->getMenu(menu, kRingMenuZ)->getChildren())
            if (child->getTag() == tag && shows(child)) return child;
    return nullptr;
}

bool HudTaps::ringShowsOptions() const {
    EffectLayer* effects = m_game.getEffectLayer();
    if (!effects) return false;
    for (int menu : {0, 1})
        for (engine::Node* child : effects->getMenu(menu, kRingMenuZ)->getChildren())
            if (shows(child)) return true;
    return false;
}

void HudTaps::tapNode(const engine::Node& node) {
    m_finger.tap(viewOfNode(node));
}

// A press and a release with no slide between them. When the press fails the finger was never put
// down, so there is nothing to lift.
bool HudTaps::tapItem(EUsableItemType item) {
    if (!pressItem(item)) return false;
    lift();
    return true;
}

bool HudTaps::tapSpeedUp() {
    InterfaceLayer* hud = m_game.getHud();
    if (!hud) return false;
    for (engine::Node* child : hud->getMenu(kSpeedMenu, kSpeedMenuZ)->getChildren())
        if (child->getTag() == kSpeedX1Tag && shows(child)) {
            tapNode(*child);
            return true;
        }
    return false;
}

// On true the finger is still down, and the caller has to end the touch with lift().
bool HudTaps::pressItem(EUsableItemType item) {
    InterfaceLayer* hud = m_game.getHud();
    ButtonItemLayer* button = hud ? hud->getItems().getItemButton(item) : nullptr;
    if (!button || !shows(button)) return false;
    // The button is a layer: its box, in the HUD's space, is what the touch must hit.
    const engine::Rect box = button->boundingBox();
    m_finger.press(engine::Director::instance()->convertToUI(
        hud->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()))));
    return true;
}

void HudTaps::slideToMap(engine::Point mapPoint) {
    m_finger.dragTo(viewOfMap(mapPoint));
}

void HudTaps::lift() {
    m_finger.release();
}

} // namespace autoplay
