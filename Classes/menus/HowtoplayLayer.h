// The how-to-play pages over the main menu: one picture per page, as "howtoplay.xml" lists
// them, paged with two arrows at the screen's edges.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <memory>

struct HowtoplayLayerPrivate;

class HowtoplayLayer : public UserInterfaceLayer {
public:
    HowtoplayLayer();
    ~HowtoplayLayer() override;

    // Shows the current page only, and each arrow only where there is a page to go to.
    void checkPages();
    void onPressButton(engine::Ref* sender);

    int getCurrentPage() const;
    int getPageCount() const;
    bool isPageVisible(int page) const;
    engine::Node* getLeftArrow() const;
    engine::Node* getRightArrow() const;

private:
    std::unique_ptr<HowtoplayLayerPrivate> d;
};
