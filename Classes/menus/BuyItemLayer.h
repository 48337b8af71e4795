// The shop's item tab: the items of "items.xml" in two scrolling columns, each row bought with
// gems or with coins. A purchase spends, adds to the item's counter and saves in one go, and
// every button that can no longer buy anything is switched off at once.
#pragma once

#include "menus/ShopItemRows.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <vector>

class ScrollPanel;
struct BuyItemLayerPrivate;

class BuyItemLayer : public UserInterfaceLayer {
public:
    BuyItemLayer();
    ~BuyItemLayer() override;

    // Fills both columns' items from "items.xml" (rows are not built here).
    void readData();
    // Every gem and coin button of the rows.
    void onPlusPress(engine::Ref* sender);
    // The base behaviour, then both panels' touches and every row button with them; a button
    // that cannot buy anything now stays off.
    void setEnable(bool enable) override;

    // A drag that starts off the buttons, handed on to the column under it (see the .cpp).
    void OnTouchBegin(engine::Point point) override;
    void OnTouchMoved(engine::Point point, float, float) override;
    void OnTouchEnd(engine::Point point) override;
    void OnTouchCancel(engine::Point point) override;

    // Column 0 is the left one.
    const std::vector<SShopItemData>& getItems(int column) const;
    ScrollPanel* getPanel(int column) const;
    // The window rectangle the column's rows are drawn in: its view, where it stands now.
    engine::Rect getColumnClip(int column) const;

private:
    void buildColumn(int column);
    void buy(SShopItemData& item, bool withGems);
    // The counts of every row of `link`, in both columns.
    void refreshCounts(const std::string& link);
    // Status flags from the balances and what is owned, then the panels apply them.
    void refreshButtons();
    void endForwardedTouch(engine::Point point, bool cancelled);

    std::unique_ptr<BuyItemLayerPrivate> m_private;
};
