// The how-to-play pages over the main menu: one picture per page, as "howtoplay.xml" lists
// them, paged with two arrows at the screen's edges. Where the game is played with a keyboard,
// the document's desktop text (the keys) runs along the bottom under every page.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>

struct HowtoplayLayerPrivate;

namespace engine {
class Sprite;
}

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
    // The keys' text shown under the pages; empty on a phone or without one in the document.
    std::string getKeysText() const;
    // The note at the foot of a page ("note" in the document, "{name}" standing for that game
    // property's number); empty when it has none.
    std::string getPageNote(int page) const;

private:
    void addPageNote(engine::Sprite* page, const std::string& note);
    std::unique_ptr<HowtoplayLayerPrivate> d;
};
