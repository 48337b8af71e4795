/*
 * Builds one page per world, hands them to a scroll layer and adds the arrows, the exit and
 * upgrade buttons and the currency bar. The arrows turn pages through the scroll layer, and loops
 * brings their visibility up to date by its current page. The pages open their dialogs on this
 * screen and switch it off when a level starts, and setEnable passes the state on to the scroll
 * layer and the pages. Exit and the back key share pressButton.
 */
#include "menus/MapWorldSelection.h"

#include "data/WorldLevelMatching.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/PageScrollLayer.h"
#include "media/soundFxService.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/MapLevelSelection.h"
#include "menus/ShopLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/SceneDoors.h"
#include "shell/iMenuItem.h"

#include <algorithm>
#include <vector>

namespace {
// Over the pages and their dialogs, under nothing.
constexpr int TAG_SHOP = 10;
} // namespace

// The screen's state. The scroll layer is null when there is no world to show, and an arrow is
// null when its button could not be made; the code using them checks for both.
struct MapWorldSelectionPrivate {
    std::vector<engine::RefPtr<MapLevelSelection>> pages; // world 0 first
    engine::RefPtr<PageScrollLayer> scrollLayer;
    engine::RefPtr<iMenuItem> leftArrow;
    engine::RefPtr<iMenuItem> rightArrow;
    engine::RefPtr<GemsCoinsLayer> currencyBar;
};

MapWorldSelection::MapWorldSelection()
    : UserInterfaceLayer(0, 0), d(std::make_unique<MapWorldSelectionPrivate>()) {
    const float r = getRetinaRatio();
    const engine::Size win = engine::Director::instance()->getWinSize();
    // The middle of the window, measured from the screen's bottom offset; the pages and the arrows
    // share it.
    const engine::Point centre(win.width / 2, win.height / 2 - getBottomY());

    const int worlds = WorldLevelMatching::instance()->getWorldSize();
    // Plain pointers for the scroll layer's call; the references in d->pages keep the pages for
    // this screen.
    std::vector<engine::Layer*> layers;
    for (int world = 0; world < worlds; ++world) {
        // Each page asks this screen, not its own parents, to open what it opens.
        d->pages.emplace_back(new MapLevelSelection(world, this));
        layers.push_back(d->pages.back().get());
    }
    // The start page counts from 0, while getCurrentID, read in checkVisibleArrow, counts from 1.
    d->scrollLayer = PageScrollLayer::layerWithLayers(
        layers, 0, startPage(), [this](engine::Node* page) { onScrollingWorld(page); },
        static_cast<int>(win.width), static_cast<int>(495 * r), centre);
    if (d->scrollLayer)
        addChild(d->scrollLayer.get(), 0);
    else
        engine::log(engine::LogLevel::Warning, "menu", "MapWorldSelection: no world to show");

    const auto turn = engine::menuSelector(&MapWorldSelection::onPressButton);
    d->leftArrow = createMenuItem("UI/menu/buttonLeft", turn, ARROW_LEFT);
    d->rightArrow = createMenuItem("UI/menu/buttonRight", turn, ARROW_RIGHT);
    if (d->leftArrow && d->rightArrow) {
        addMenuItem(d->leftArrow.get(), 0, 0);
        addMenuItem(d->rightArrow.get(), 0, 0);
        engine::Menu* arrows = getMenu(0, 0);
        // The padding is what the two arrows leave of the window's width, which pushes them to its
        // edges: 960 wide with arrows of 80 gives 800, and 80 + 800 + 80 fills it.
        arrows->alignItemsHorizontallyWithPadding(win.width - 2 * d->leftArrow->getContentSize().width);
        arrows->setPosition(centre);
    }
    // Sets the arrows for the opening page at once, without waiting for the first loops. A null
    // scroll layer is allowed.
    checkVisibleArrow(d->scrollLayer.get());

    // Exit in the bottom-left corner, where the shop has its own; upgrade in the bottom-right
    // corner, clear of the bar's gem count on every window.
    const auto press = engine::menuSelector(&MapWorldSelection::onMenuPress);
    // With the menu at the origin, the positions of its two buttons count straight from the
    // corner.
    getMenu(1, 1)->setPosition(engine::Point(0, 0));
    if (iMenuItem* exit = createMenuItem("UI/menu/buttonExit", press, BUTTON_EXIT)) {
        exit->setPosition(engine::Point(94 * r, 40 * r));
        addMenuItem(exit, 1, 1);
    }
    if (iMenuItem* upgrade = createMenuItem("UI/menu/buttonUpgrade", press, BUTTON_UPGRADE)) {
        // Set from the right edge by half its own width and a margin: a window of 960, a button of
        // 180 and r = 1 give x = 854.
        upgrade->setPosition(engine::Point(win.width - upgrade->getContentSize().width / 2 - 16 * r, 40 * r));
        addMenuItem(upgrade, 1, 1);
    }

    d->currencyBar = new GemsCoinsLayer();
    addChild(d->currencyBar.get(), 0);
}

// Defined here, where MapWorldSelectionPrivate is complete and the unique_ptr can delete it.
MapWorldSelection::~MapWorldSelection() = default;

int MapWorldSelection::startPage() {
    const int worlds = WorldLevelMatching::instance()->getWorldSize();
    // Level 40 is in world 40 / 18 = 2; with only two worlds that is held to page 1, and level -30
    // gives -1, held to 0. The inner max keeps the upper bound from falling below the lower one
    // when there are no worlds, which std::clamp does not allow.
    const int level = GlobalVariable::instance()->getCurrentLevel();
    // A save edited by hand may name a level past the campaign, or below it.
    return std::clamp(level / MapLevelSelection::LEVELS_PER_WORLD, 0, std::max(worlds - 1, 0));
}

void MapWorldSelection::onPressButton(engine::Ref* sender) {
    if (d->scrollLayer) {
        const int tag = static_cast<engine::Node*>(sender)->getTag();
        if (tag == ARROW_LEFT)
            d->scrollLayer->moveToPreviousPage();
        else if (tag == ARROW_RIGHT)
            d->scrollLayer->moveToNextPage();
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

// Ids count from 1: of four pages, the first hides the left arrow and the fourth the right one.
// Without a scroll layer the page is taken as 1 and the count is 0, so both are hidden.
void MapWorldSelection::checkVisibleArrow(PageScrollLayer* scrollLayer) {
    if (!d->leftArrow || !d->rightArrow) return;
    const int page = scrollLayer ? scrollLayer->getCurrentID() : 1;
    d->leftArrow->setVisible(page > 1);
    d->rightArrow->setVisible(page < getPageCount());
}

void MapWorldSelection::onScrollingWorld(engine::Node*) {}

// The arrows are checked at each call because a drag turns pages too, and onScrollingWorld does
// nothing about it.
void MapWorldSelection::loops(float dt) {
    checkVisibleArrow(d->scrollLayer.get());
    d->currencyBar->loops(dt);
}

void MapWorldSelection::onMenuPress(engine::Ref* sender) {
    pressButton(static_cast<engine::Node*>(sender)->getTag());
}

// Shared by the two corner buttons and onBackPressed, so that the back key leaves exactly as the
// exit button does, click included.
void MapWorldSelection::pressButton(int tag) {
    if (tag == BUTTON_UPGRADE) {
        addChildAsModal(new ShopLayer(SHOP_TAB_UPGRADE_TOWER, false, this,
                                      engine::menuSelector(&MapWorldSelection::onShopClosed)),
                        TAG_SHOP, TAG_SHOP);
    } else if (tag == BUTTON_EXIT) {
        // The title takes over with the next frame; nothing here may be pressed until then.
        setEnable(false);
        goToTitle("MapWorldSelection");
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void MapWorldSelection::onBackPressed() {
    pressButton(BUTTON_EXIT);
}

void MapWorldSelection::onShopClosed(engine::Ref*) {
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

// A page's level press and the exit both come through here, so one call stops the arrows, the
// dragging and the buttons of all pages together. Enabling lets each page decide again which of
// its levels can be pressed.
void MapWorldSelection::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (d->scrollLayer) d->scrollLayer->setIsEnable(enable);
    for (const auto& page : d->pages) page->setEnable(enable);
}

PageScrollLayer* MapWorldSelection::getScrollLayer() const {
    return d->scrollLayer.get();
}

int MapWorldSelection::getPageCount() const {
    return static_cast<int>(d->pages.size());
}

// Worlds count from 0 here, unlike the scroll layer's ids; a number outside the pages gives null.
MapLevelSelection* MapWorldSelection::getPage(int world) const {
    return world >= 0 && world < getPageCount() ? d->pages[world].get() : nullptr;
}

engine::MenuItem* MapWorldSelection::getLeftArrow() const {
    return d->leftArrow.get();
}

engine::MenuItem* MapWorldSelection::getRightArrow() const {
    return d->rightArrow.get();
}

GemsCoinsLayer* MapWorldSelection::getCurrencyBar() const {
    return d->currencyBar.get();
}
