// The shop's gem tab: the panel and, on it, the list of gem packages bought with coins.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "shell/UserInterfaceLayer.h"

class BuyGemList;

class BuyGemsLayer : public UserInterfaceLayer {
public:
    // The shop passes itself as target and host, with ShopLayer::onBuyFinish.
    BuyGemsLayer(engine::Ref* target, engine::SEL_MenuHandler callback, UserInterfaceLayer* host);

    BuyGemList* getList() const { return m_list.get(); }

private:
    engine::RefPtr<BuyGemList> m_list;
};
