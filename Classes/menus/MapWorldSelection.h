// The world selection: one page per world (a MapLevelSelection each) that the player drags or
// turns with the arrows, a way back to the title, the upgrade button and the currency bar.
#pragma once

#include "engine/base/RefPtr.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

class GemsCoinsLayer;
class MapLevelSelection;
class PageScrollLayer;
struct MapWorldSelectionPrivate;

class MapWorldSelection : public UserInterfaceLayer {
public:
    enum { ARROW_LEFT = 0, ARROW_RIGHT = 1 };
    enum { BUTTON_UPGRADE = 0, BUTTON_EXIT = 1 };

    MapWorldSelection();
    ~MapWorldSelection() override;

    // The page (from 0) the screen opens on: the world of the saved current level, kept to the
    // worlds there are.
    static int startPage();

    void onPressButton(engine::Ref* sender);
    void checkVisibleArrow(PageScrollLayer* scrollLayer);
    void onScrollingWorld(engine::Node* page);
    void loops(float dt) override;
    void onMenuPress(engine::Ref* sender);
    void onShopClosed(engine::Ref* sender);
    // Back to the title, as the exit button.
    void onBackPressed() override;
    void setEnable(bool enable) override;

    PageScrollLayer* getScrollLayer() const;
    int getPageCount() const;
    MapLevelSelection* getPage(int world) const;
    engine::MenuItem* getLeftArrow() const;
    engine::MenuItem* getRightArrow() const;
    GemsCoinsLayer* getCurrencyBar() const;

private:
    void pressButton(int tag);

    std::unique_ptr<MapWorldSelectionPrivate> d;
};
