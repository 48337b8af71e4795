#include "menus/HowtoplayLayer.h"

#include "data/GameProperty.h"
#include "data/iScriptDocument.h"
#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/TextAlignment.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "shell/DialogKit.h"
#include "shell/LabelFit.h"
#include "shell/iMenuItem.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
enum { BUTTON_RIGHT = 10, BUTTON_LEFT = 11, BUTTON_EXIT = 12 };
}

struct HowtoplayLayerPrivate {
    int currentPage = 0;
    // Children of the backdrop, which keeps them.
    std::vector<engine::Sprite*> pages;
    iMenuItem* leftArrow = nullptr;
    iMenuItem* rightArrow = nullptr;
    engine::LabelBMFont* keys = nullptr;     // a child of the layer
    std::vector<engine::LabelBMFont*> notes; // children of their pages

    // Signed on purpose: with no pages the last page is -1, and no arrow may lead anywhere.
    int lastPage() const { return static_cast<int>(pages.size()) - 1; }
};

HowtoplayLayer::HowtoplayLayer() : UserInterfaceLayer(0, 0), d(std::make_unique<HowtoplayLayerPrivate>()) {
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio();
    const engine::Point centre(win.width / 2, win.height / 2 - getBottomY());
    engine::Node* backdrop = DialogKit::addDimOverlay(this, centre, 144);

    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("howtoplay.xml", doc);
    for (pugi::xml_node page = root.first_child(); page; page = page.next_sibling()) {
        if (page.type() != pugi::node_element) continue;
        char name[256];
        std::snprintf(name, sizeof name, "UI/menu/%s", page.attribute("file").as_string());
        engine::Sprite* picture = createAnimationSprite(name, false, -1);
        picture->setPosition(engine::Point(win.width / 2, win.height / 2));
        backdrop->addChild(picture, 0);
        d->pages.push_back(picture);
        addPageNote(picture, page.attribute("note").as_string());
    }

    const auto handler = engine::menuSelector(&HowtoplayLayer::onPressButton);
    d->leftArrow = createMenuItem("UI/menu/buttonLeft", handler, BUTTON_LEFT);
    d->rightArrow = createMenuItem("UI/menu/buttonRight", handler, BUTTON_RIGHT);
    addMenuItem(d->leftArrow, 0, 1);
    addMenuItem(d->rightArrow, 0, 1);
    // The gap puts each arrow against its edge of the window.
    const float arrowWidth = d->leftArrow ? d->leftArrow->getContentSize().width : 0;
    getMenu(0, 1)->alignItemsHorizontallyWithPadding(win.width - 2 * arrowWidth);
    getMenu(0, 1)->setPosition(centre);

    addMenuItem(createMenuItem("UI/menu/buttonExit", handler, BUTTON_EXIT), 1, 1);
    getMenu(1, 1)->setPosition(engine::Point(94 * r, 40 * r));

    engine::LabelBMFont* title = engine::LabelBMFont::create("How To Play", "fonts/fontTallow80.fnt");
    // Over the design area's middle, as the pages are: on a tablet the window is taller.
    title->setPosition(centre + engine::Point(0, 274 * r));
    addChild(title, 1);

#if !defined(__ANDROID__)
    // A phone has no keyboard to speak of; everywhere else the keys are worth a line.
    if (const std::string keys = root.attribute("desktop").as_string(); !keys.empty()) {
        d->keys = engine::LabelBMFont::create(keys, "fonts/Font_Yellow_45.fnt");
        d->keys->setColor(engine::Color3B(255, 255, 255));
        // Between the exit button and the window's right edge, under the page, on a dark
        // strip of its own so that the menu's buttons under the dim do not show through.
        // At 0.86 the dialogs' face is 12 sp on a phone; a line too long shrinks under that.
        const float room = win.width - 200 * r;
        fitLabel(d->keys, 0.86f, room);
        const engine::Size text = d->keys->getContentSize();
        const float scale = d->keys->getScale();
        const engine::Point at(win.width / 2 + 60 * r, 44 * r);
        d->keys->setPosition(at);
        const engine::Size strip(text.width * scale + 24 * r, text.height * scale + 10 * r);
        engine::LayerColor* backing =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 190), strip.width, strip.height);
        backing->setPosition(engine::Point(at.x - strip.width / 2, at.y - strip.height / 2));
        addChild(backing, 2);
        addChild(d->keys, 3);
    }
#endif

    checkPages();
}

HowtoplayLayer::~HowtoplayLayer() = default;

namespace {
// "{name}" in a note stands for the game property of that name, so the page always tells the
// number the game plays with.
std::string withProperties(std::string text) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        char number[32];
        std::snprintf(number, sizeof number, "%g",
                      static_cast<double>(GameProperty::instance()->getPropertyNumber(
                          text.substr(open + 1, close - open - 1).c_str())));
        text.replace(open, close - open + 1, number);
        open += std::strlen(number);
    }
    return text;
}
} // namespace

// A page's note: a line or two on a dark strip along the page's foot, shown with the page.
void HowtoplayLayer::addPageNote(engine::Sprite* page, const std::string& note) {
    if (note.empty()) return;
    const float r = getRetinaRatio();
    const engine::Size size = page->getContentSize();
    // The dialogs' face, close-set, keeps three lines at 12 sp under the page's own captions.
    auto* label = engine::LabelBMFont::create(withProperties(note), "fonts/Font_Yellow_45.fnt");
    label->setAlignment(engine::TextAlignment::Center);
    fitLabel(label, 0.86f, size.width - 40 * r);
    const engine::Size text = label->getContentSize();
    const float scale = label->getScale();
    const engine::Size strip(text.width * scale + 24 * r, text.height * scale + 10 * r);
    engine::LayerColor* backing =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 190), strip.width, strip.height);
    backing->setPosition(engine::Point(size.width / 2 - strip.width / 2, 16 * r));
    page->addChild(backing, 1);
    label->setPosition(engine::Point(size.width / 2, 16 * r + strip.height / 2));
    page->addChild(label, 2);
    d->notes.push_back(label);
}

std::string HowtoplayLayer::getPageNote(int page) const {
    if (page < 0 || page >= getPageCount()) return "";
    for (engine::LabelBMFont* note : d->notes)
        if (note->getParent() == d->pages[static_cast<size_t>(page)]) return note->getString();
    return "";
}

std::string HowtoplayLayer::getKeysText() const {
    return d->keys ? d->keys->getString() : std::string();
}

void HowtoplayLayer::checkPages() {
    for (size_t i = 0; i < d->pages.size(); ++i)
        d->pages[i]->setVisible(static_cast<int>(i) == d->currentPage);
    if (d->leftArrow) d->leftArrow->setVisible(d->currentPage > 0);
    // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left.
    if (d->rightArrow) d->rightArrow->setVisible(d->currentPage < d->lastPage());
}

void HowtoplayLayer::onPressButton(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    // Keeps this layer alive through the close below and the work after it.
    engine::RefPtr<HowtoplayLayer> self(this);
    if (tag == BUTTON_RIGHT && d->currentPage < d->lastPage()) {
        ++d->currentPage;
    } else if (tag == BUTTON_LEFT && d->currentPage > 0) {
        --d->currentPage;
    } else if (tag == BUTTON_EXIT) {
        closeAsDialog();
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
    checkPages();
}

int HowtoplayLayer::getCurrentPage() const {
    return d->currentPage;
}

int HowtoplayLayer::getPageCount() const {
    return static_cast<int>(d->pages.size());
}

// The range test comes first and guards the index, so a page out of range is simply not visible.
bool HowtoplayLayer::isPageVisible(int page) const {
    return page >= 0 && page < getPageCount() && d->pages[page]->isVisible();
}

engine::Node* HowtoplayLayer::getLeftArrow() const {
    return d->leftArrow;
}

engine::Node* HowtoplayLayer::getRightArrow() const {
    return d->rightArrow;
}
