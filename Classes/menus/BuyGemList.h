// The gem packages of the shop's gem tab: one bar a package, in columns of three, each with its
// gems, its coin price and a button that trades the coins for the gems.
#pragma once

#include "engine/base/Selectors.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

namespace engine {
class Sprite;
}
struct BuyGemListPrivate;

class BuyGemList : public UserInterfaceLayer {
public:
    // `target`'s call-back hears of every exchange, with the list as sender; the target must
    // outlive the list (the shop does). `host` is the layer that stands for the whole shop:
    // it is disabled with the list and holds the warning box. Either may be null.
    BuyGemList(engine::Ref* target, engine::SEL_MenuHandler callback, UserInterfaceLayer* host);
    ~BuyGemList() override;

    // Every package's button; its tag is the package.
    void onPricePress(engine::Ref* sender);
    // The base behaviour, then the host with it, so a box over the list stills the whole shop.
    void setEnable(bool enable) override;

    // Only the packages all three property lists have.
    int getPackageCount() const;
    engine::Sprite* getBar(int package) const;
    engine::MenuItem* getButton(int package) const;
    int getGems(int package) const;
    int getCoins(int package) const;

private:
    // The host when it is still an ancestor of the list (only then is it known to be alive).
    UserInterfaceLayer* liveHost() const;
    // The warning box, over the whole shop when there is one.
    void warn(const char* message);

    std::unique_ptr<BuyGemListPrivate> m_private;
};
