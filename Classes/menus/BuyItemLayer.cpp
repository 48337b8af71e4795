#include "menus/BuyItemLayer.h"

#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "iFunction.h"
#include "media/ScrollPanel.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "menus/ShopLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/LabelFit.h"
#include "shell/PlatformServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

enum { TAG_GEM_BUTTON = 0, TAG_COIN_BUTTON = 1 };
constexpr int kPanelZ = 33333;

const char* const kTooFewGems = "Not enough skulls: trade coins for skulls here";

// Draws its panel inside the panel's view as it stands on screen at the moment of drawing,
// wherever the shop has put the tab and whatever the window.
class ColumnClip : public engine::Node {
public:
    explicit ColumnClip(ScrollPanel* panel) : m_panel(panel) { scheduleUpdate(); }

    // The view's height, so rows scroll out of sight at its edges; a little wider than the view,
    // since our row bars reach a few points past its left edge and never scroll sideways.
    engine::Rect windowRect() const {
        const engine::Rect& view = m_panel->getViewRect();
        const float margin = 10 * getRetinaRatio();
        const engine::Point a =
            m_panel->convertToWorldSpace(engine::Point(view.getMinX() - margin, view.getMinY()));
        const engine::Point b =
            m_panel->convertToWorldSpace(engine::Point(view.getMaxX() + margin, view.getMaxY()));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // The panel keeps the buttons of a row on while any of the row is in view, but a button
    // outside the clip is not drawn and may lie over the tabs or the currency bar: a tap there
    // must reach them, not buy unseen. The panel's own rule first, then ours on top; every
    // frame too, since the panel turns them on again at each scroll step.
    void applyButtonRule() {
        m_panel->checkEnableMenuItem();
        const engine::Rect clip = windowRect();
        for (engine::Node* child : m_panel->getItemMenu()->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child))
                if (!clip.containsPoint(item->convertToWorldSpaceAR(engine::Point())))
                    item->setEnabled(false);
    }
    void update(float) override { applyButtonRule(); }
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) override {
        if (!isVisible()) return;
        context.pushClip(windowRect());
        engine::Node::visit(context, parentTransform);
        context.popClip();
    }

private:
    engine::RefPtr<ScrollPanel> m_panel;
};

engine::LabelBMFont* rowLabel(const std::string& text, const char* font, engine::Point anchor,
                              engine::Point at, engine::Color3B colour) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    return label;
}

// A long name is narrowed to the strip our row bar leaves for it, not run off the bar.
engine::LabelBMFont* fitWidth(engine::LabelBMFont* label, float width) {
    fitLabel(label, 1, width);
    return label;
}

// What one purchase gives stands between the picture and the skull button, on the board's
// free strip, at a size that keeps it clear of both.
engine::LabelBMFont* amountLabel(engine::LabelBMFont* label) {
    if (label) label->setScale(0.75f);
    return label;
}

std::string number(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

struct BuyItemLayerPrivate {
    ShopItemColumns items;
    std::array<engine::RefPtr<ScrollPanel>, 2> panels;
    std::array<engine::RefPtr<ColumnClip>, 2> clips;
    // The drag handed on to a column, and that column; empty when none.
    engine::RefPtr<engine::Touch> forwarded;
    engine::RefPtr<ScrollPanel> forwardedTo;
};

BuyItemLayer::BuyItemLayer() : UserInterfaceLayer(0, 0), m_private(std::make_unique<BuyItemLayerPrivate>()) {
    readData();
    engine::Sprite* pad = createAnimationSprite("UI/menu/padShop.png", false, -1);
    engine::Size padSize;
    if (pad) {
        addChild(pad, 0);
        padSize = pad->boundingBox().size;
        if (engine::Sprite* bar = createAnimationSprite("UI/menu/scrollBarLike.png", false, -1)) {
            bar->setPosition(engine::Point(padSize.width / 2, padSize.height / 2));
            pad->addChild(bar, 1);
        }
    }
    const float r = getRetinaRatio();
    const engine::Size win = engine::Director::instance()->getWinSize();
    for (int column = 0; column < 2; ++column) {
        const engine::Rect view(30 * r + 463 * r * column, 86 * r, 435 * r, 442 * r);
        // The panel's own clip is the window: ColumnClip clips to the view where it really is.
        ScrollPanel* panel = ScrollPanel::createWithRects(view, engine::Rect(0, 0, win.width, win.height));
        panel->setPosition(engine::Point(-padSize.width / 2, -padSize.height / 2));
        auto* clip = new ColumnClip(panel);
        clip->autorelease();
        clip->addChild(panel);
        addChild(clip, kPanelZ + column, kPanelZ + column);
        m_private->panels[column] = panel;
        m_private->clips[column] = clip;
        buildColumn(column);
    }
    refreshButtons();
}

BuyItemLayer::~BuyItemLayer() = default;

void BuyItemLayer::readData() {
    m_private->items = readShopItems("items.xml");
    // No ads are shown where there is no store: nothing to sell their removal for.
    const bool ads = hasPlatformStore();
    for (auto& column : m_private->items)
        column.erase(
            std::remove_if(column.begin(), column.end(),
                           [ads](const SShopItemData& item) { return !isShopItemOffered(item, ads); }),
            column.end());
}

const std::vector<SShopItemData>& BuyItemLayer::getItems(int column) const {
    return m_private->items[column == 1 ? 1 : 0];
}

ScrollPanel* BuyItemLayer::getPanel(int column) const {
    return column == 0 || column == 1 ? m_private->panels[column].get() : nullptr;
}

engine::Rect BuyItemLayer::getColumnClip(int column) const {
    return column == 0 || column == 1 ? m_private->clips[column]->windowRect() : engine::Rect();
}

// Every part of a row stands this much higher than the row's own step: the bar's transparent
// gap above its board goes under the view's top edge, so the first three boards show whole.
constexpr float kRowLift = 26;

void BuyItemLayer::buildColumn(int column) {
    const float r = getRetinaRatio(), lift = kRowLift * r;
    const auto onPlus = engine::menuSelector(&BuyItemLayer::onPlusPress);
    const engine::Color3B yellow(255, 255, 0), green(0, 255, 0);
    ScrollPanel* panel = m_private->panels[column].get();
    for (SShopItemData& item : m_private->items[column]) {
        engine::Sprite* background = createAnimationSprite("UI/menu/shopItemBar.png", false, -1);
        if (background) background->setPosition(engine::Point(-15 * r, -85 * r + lift));
        item.gemButton = createMenuItem("UI/menu/smallPlus", onPlus, TAG_GEM_BUTTON);
        item.coinButton = createMenuItem("UI/menu/smallPlus", onPlus, TAG_COIN_BUTTON);
        std::vector<engine::MenuItem*> buttons;
        for (iMenuItem* button : {item.gemButton.get(), item.coinButton.get()}) {
            if (!button) continue;
            const float h = button->getContentSize().height;
            const float x = button == item.gemButton.get() ? -13 * r : 163 * r;
            button->setPosition(engine::Point(x, -h / 2 + 6 * r + lift));
            buttons.push_back(button);
        }
        std::vector<engine::Sprite*> pictures;
        item.picture = createAnimationSprite("UI/menu/" + item.img);
        if (engine::Sprite* picture = item.picture.get()) {
            picture->setPosition(engine::Point(-169 * r, 49 * r + lift));
            pictures.push_back(picture);
        }
        item.countLabel = rowLabel(number(getVariableCount(item.link)), "fonts/fontTallow40.fnt",
                                   engine::Point(0, 0), engine::Point(-212 * r, 64 * r + lift), yellow);
        item.gemPrice = rowLabel(number(item.gems), "fonts/fontTallow35.fnt", engine::Point(0, 0),
                                 engine::Point(-75 * r, -9 * r + lift), yellow);
        item.coinPrice = rowLabel(number(item.coins), "fonts/fontTallow35.fnt", engine::Point(0, 0),
                                  engine::Point(71 * r, -9 * r + lift), yellow);
        item.amountLabel =
            amountLabel(rowLabel("x " + number(item.amount), "fonts/fontTallow40.fnt", engine::Point(0, 0.5f),
                                 engine::Point(-111 * r, 47 * r + lift), green));
        const std::vector<engine::LabelBMFont*> labels = {
            item.gemPrice.get(),
            item.coinPrice.get(),
            fitWidth(rowLabel(item.name, "fonts/fontTallow40.fnt", engine::Point(0, 0),
                              engine::Point(-117 * r, 64 * r + lift), yellow),
                     300 * r),
            item.countLabel.get(),
            item.amountLabel.get(),
        };
        panel->addItemVertical(background, pictures, buttons, labels, false);
    }
}

void BuyItemLayer::onPlusPress(engine::Ref* sender) {
    for (auto& column : m_private->items)
        for (SShopItemData& item : column) {
            const bool gem = sender == item.gemButton.get(), coin = sender == item.coinButton.get();
            if (!gem && !coin) continue;
            buy(item, gem);
            return;
        }
}

void BuyItemLayer::buy(SShopItemData& item, bool withGems) {
    engine::RefPtr<BuyItemLayer> self(this); // the shop may replace this tab below
    GlobalVariable* store = GlobalVariable::instance();
    ShopLayer* shop = ShopLayer::findShop(this);
    // The button's state may be older than the balances: asked again before anything is spent.
    const bool allowed = withGems ? mayBuyWithGems(item) : mayBuyWithCoins(item);
    if (allowed && withGems && store->getPlayersGems() < item.gems) {
        if (shop) {
            shop->openTab(SHOP_TAB_BUY_SKULLS, kTooFewGems); // the shop's own click
            return;
        }
    } else if (allowed) {
        const std::string link = item.link; // the row outlives the purchase, but cheaply safe
        if (withGems) {
            store->addPlayerGems(-item.gems);
        } else {
            store->addPlayerCoins(-item.coins);
        }
        addVariableCount(link, item.amount);
        store->save(); // both changes together, before anything else can go wrong
        refreshCounts(link);
        if (shop) shop->loops(0);
    }
    refreshButtons();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void BuyItemLayer::refreshCounts(const std::string& link) {
    const std::string text = number(getVariableCount(link));
    for (auto& column : m_private->items)
        for (SShopItemData& item : column)
            if (item.link == link && item.countLabel) item.countLabel->setString(text);
}

void BuyItemLayer::refreshButtons() {
    for (auto& column : m_private->items)
        for (SShopItemData& item : column) {
            if (item.gemButton)
                item.gemButton->setStatusEnable(mayBuyWithGems(item) && canAfford(item, true));
            if (item.coinButton) item.coinButton->setStatusEnable(mayBuyWithCoins(item));
            for (bool gems : {true, false})
                if (engine::LabelBMFont* price = (gems ? item.gemPrice : item.coinPrice).get())
                    price->setColor(shopPriceColour(canAfford(item, gems)));
        }
    // The panels follow the tab's enabling; then what is out of view goes off again.
    for (auto& panel : m_private->panels) panel->setIsTouchEnabled(getEnable());
    for (auto& clip : m_private->clips) clip->applyButtonRule();
}

void BuyItemLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    refreshButtons();
}

// Inside the open shop every touch that no menu takes goes to the shop's own layers, one set
// at a time, and never reaches the columns' one-touch handling: a drag begun between the
// buttons would not scroll. This layer hears those touches and plays them to the column as
// one finger. A touch that began on a button reached the column through its press guard and
// never comes here, and neither does one the column took itself.
void BuyItemLayer::OnTouchBegin(engine::Point point) {
    BuyItemLayerPrivate& p = *m_private;
    if (p.forwarded || !getEnable()) return; // one finger at a time
    engine::RefPtr<engine::Touch> touch(new engine::Touch(-1));
    touch->release(); // the RefPtr is its one owner
    touch->begin(point);
    for (auto& panel : p.panels) {
        if (panel->getIsScrolling() || !panel->onTouchBegan(touch.get())) continue;
        p.forwarded = touch;
        p.forwardedTo = panel;
        return;
    }
}

void BuyItemLayer::OnTouchMoved(engine::Point point, float, float) {
    BuyItemLayerPrivate& p = *m_private;
    if (!p.forwarded) return;
    p.forwarded->moveTo(point);
    p.forwardedTo->onTouchMoved(p.forwarded.get());
}

void BuyItemLayer::OnTouchEnd(engine::Point point) {
    endForwardedTouch(point, false);
}

void BuyItemLayer::OnTouchCancel(engine::Point point) {
    endForwardedTouch(point, true);
}

void BuyItemLayer::endForwardedTouch(engine::Point point, bool cancelled) {
    BuyItemLayerPrivate& p = *m_private;
    if (!p.forwarded) return;
    const engine::RefPtr<engine::Touch> touch = std::move(p.forwarded);
    const engine::RefPtr<ScrollPanel> panel = std::move(p.forwardedTo);
    p.forwarded.reset();
    p.forwardedTo.reset();
    touch->moveTo(point);
    if (cancelled) {
        panel->onTouchCancelled(touch.get());
    } else {
        panel->onTouchEnded(touch.get());
    }
}
