/*
 * Builds a paged dialog of achievement rows from the global achievements list. The constructor
 * lays out what stays put (panel, title, exit button, arrows, page label) and then calls showPage,
 * which drops the old page node and builds up to eight rows under a new one. The text, done state
 * and bar share of a row come from the static functions, which all rest on isDone, and are kept as
 * Row records for getRows. An arrow press calls showPage again with the neighbouring page.
 */
#include "menus/AchievementsLayer.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "progress/AchievementsCenter.h"
#include "shell/AchievementToast.h"
#include "shell/DialogKit.h"
#include "shell/LabelFit.h"
#include "shell/iMenuItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Menu groups: the arrows share one so they can be aligned as a pair, while the exit button is
// placed alone.
enum { MENU_EXIT = 0, MENU_ARROWS = 1 };
enum { ARROW_LEFT = 0, ARROW_RIGHT = 1 };
constexpr int kColumns = 2, kRowsPerColumn = 4, kPerPage = kColumns * kRowsPerColumn;
// The row picture's own places, from its lower-left corner.
constexpr float kMedalX = 48, kMedalY = 50, kTextX = 92, kNameY = 66, kBarY = 28, kBarWidth = 200;
// The bar drawn shorter than its picture, so the longest count ("10000 / 10000") ends inside
// the card's rim; and where the count may go, from the bar's end to the rim.
constexpr float kBarScale = 0.8f, kCountWidth = 420 - 14 - kTextX - kBarWidth * kBarScale - 8;
// Every title at one size; a title too long for its line at that size takes two lines.
constexpr float kNameScale = 0.7f, kNameWidth = 310, kTwoLineGap = 24;
const engine::Color3B kInk(110, 46, 18), kDoneInk(40, 120, 20), kGrey(120, 120, 120);

engine::LabelBMFont* rowLabel(engine::Node* row, const std::string& text, const char* font, float scale,
                              float width, engine::Point at, engine::Color3B colour) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    if (!label) return nullptr;
    // Anchored at the middle of the left edge, so `at` is where the text starts whatever its
    // width.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    fitLabel(label, scale, width);
    label->setPosition(at);
    row->addChild(label, 2);
    return label;
}

// The title, at the size every title has: a title too long for one line is broken at the
// space nearest its middle into two lines set closer than the font's own line, above the bar.
void nameLabels(engine::Node* row, const std::string& name, float r) {
    const auto line = [&](const std::string& text, float y) {
        engine::LabelBMFont* label = engine::LabelBMFont::create(text, "fonts/fontTallow35.fnt");
        if (!label) return;
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setColor(kInk);
        fitLabel(label, kNameScale, kNameWidth * r);
        label->setPosition(engine::Point(kTextX * r, y * r));
        row->addChild(label, 2);
    };
    // Only measured, never added to the row. The content size leaves out the scale, hence the
    // factor: at a ratio of 1 a title breaks when its unscaled width passes 310 / 0.7, about 443.
    engine::LabelBMFont* probe = engine::LabelBMFont::create(name, "fonts/fontTallow35.fnt");
    size_t cut = std::string::npos;
    if (probe && probe->getContentSize().width * kNameScale > kNameWidth * r) {
        // Twice the distance from the middle, which avoids halves. "Kill 100 monsters" has 17
        // characters and spaces at 4 and 8, giving 9 and 1, so it breaks after "100". On a tie the
        // earlier space wins.
        const auto off = [&](size_t i) {
            return std::abs(static_cast<int>(2 * i) - static_cast<int>(name.size()));
        };
        for (size_t i = name.find(' '); i != std::string::npos; i = name.find(' ', i + 1))
            if (cut == std::string::npos || off(i) < off(cut)) cut = i;
    }
    // Either the title fits or it has no space to break at; in the second case fitLabel has to
    // deal with the width.
    if (cut == std::string::npos) {
        line(name, kNameY);
        return;
    }
    // The two lines sit at 66 + 12 = 78 and 66 - 12 = 54, around the place of a single line; the
    // space at the cut is dropped.
    line(name.substr(0, cut), kNameY + kTwoLineGap / 2);
    line(name.substr(cut + 1), kNameY - kTwoLineGap / 2);
}
} // namespace

// What the dialog keeps between page turns. `page` counts from 0, and `rows` describes what
// `pageNode` shows, so showPage replaces both together.
struct AchievementsLayerPrivate {
    int page = 0;
    engine::Rect panel;
    engine::RefPtr<engine::Node> pageNode;
    engine::RefPtr<engine::LabelBMFont> pageLabel;
    engine::RefPtr<iMenuItem> exit, left, right;
    std::vector<AchievementsLayer::Row> rows;
};

AchievementsLayer::AchievementsLayer()
    : UserInterfaceLayer(0, 0), d(std::make_unique<AchievementsLayerPrivate>()) {
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();
    const engine::Point centre(win.width / 2, win.height / 2 - b);
    DialogKit::addDimOverlay(this, centre);
    engine::Sprite* pad =
        DialogKit::addPanel(this, "UI/menu/padUpgrade.png", centre - engine::Point(0, 24 * r));
    // showPage places the rows from this rectangle, so it has to be set before the call that ends
    // the constructor.
    d->panel = pad->boundingBox();
    engine::Sprite* title = getSpriteSingle("UI/achievements/title.png", false);
    title->setPosition(engine::Point(centre.x, d->panel.getMaxY() + 6 * r));
    addChild(title, 3);

    d->exit = createMenuItem("UI/menu/buttonExit", engine::menuSelector(&AchievementsLayer::onExitPress), 0);
    if (d->exit) {
        addMenuItem(d->exit.get(), MENU_EXIT, 3);
        getMenu(MENU_EXIT, 3)
            ->setPosition(engine::Point(d->panel.getMinX() + 60 * r, d->panel.getMinY() + 50 * r));
    }
    const auto turn = engine::menuSelector(&AchievementsLayer::onArrowPress);
    d->left = createMenuItem("UI/menu/buttonLeft", turn, ARROW_LEFT);
    d->right = createMenuItem("UI/menu/buttonRight", turn, ARROW_RIGHT);
    // Added only as a pair; if either is missing, neither is shown.
    if (d->left && d->right) {
        addMenuItem(d->left.get(), MENU_ARROWS, 3);
        addMenuItem(d->right.get(), MENU_ARROWS, 3);
        engine::Menu* arrows = getMenu(MENU_ARROWS, 3);
        // The wide gap leaves room for the page label, which is placed on the same point.
        arrows->alignItemsHorizontallyWithPadding(150 * r);
        arrows->setPosition(engine::Point(centre.x, d->panel.getMinY() + 50 * r));
    }
    d->pageLabel = engine::LabelBMFont::create("", "fonts/fontTallow35.fnt");
    d->pageLabel->setColor(kInk);
    d->pageLabel->setPosition(engine::Point(centre.x, d->panel.getMinY() + 50 * r));
    addChild(d->pageLabel.get(), 3);
    showPage(0);
}

// Defined here because the unique_ptr needs the complete private struct to delete it.
AchievementsLayer::~AchievementsLayer() = default;

bool AchievementsLayer::isDone(int target, int value, int count) {
    // Counting goals are done at the value or past it: 120 of 100 is done. A value of 0 or less is
    // never done.
    if (isAddingAchievementsTarget(target)) return value > 0 && count >= value;
    // Other goals need an exact match, and the last test keeps a count of 0 from matching a value
    // of 0.
    return count == value && count != 0;
}

float AchievementsLayer::progressShare(int target, int value, int count) {
    if (isDone(target, value, count)) return 1;
    // A goal reached at one stroke has nothing to show on the way.
    if (!isAddingAchievementsTarget(target) || value <= 0) return 0;
    // 37 of 100 gives 0.37. Counts at or past the value returned above, so the clamp is there for
    // negative ones; the value is above 0 here, so the division is sound.
    return std::clamp(static_cast<float>(count) / static_cast<float>(value), 0.0f, 1.0f);
}

std::string AchievementsLayer::progressText(int target, int value, int count) {
    if (isDone(target, value, count)) return "Done";
    if (!isAddingAchievementsTarget(target)) return "Not yet";
    // A negative count reads as 0.
    return std::to_string(std::max(0, count)) + " / " + std::to_string(value);
}

void AchievementsLayer::showPage(int page) {
    AchievementsCenter::instance(); // the list is read on first use
    const std::vector<SAchievementData*>& all = achievements;
    // Rounds up: 17 achievements make (17 + 7) / 8 = 3 pages. An empty list still has one page,
    // which keeps the clamp below valid.
    const int pages = std::max(1, (static_cast<int>(all.size()) + kPerPage - 1) / kPerPage);
    // Callers may pass a page just outside the range, as onArrowPress can.
    d->page = std::clamp(page, 0, pages - 1);
    if (d->pageNode) removeChild(d->pageNode.get(), true);
    // Every row hangs under this node, so removing it clears the whole page at once.
    d->pageNode = engine::Node::create();
    addChild(d->pageNode.get(), 2);
    d->rows.clear();
    const float r = getRetinaRatio();
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int at = d->page * kPerPage + slot;
        const size_t index = static_cast<size_t>(at);
        // The last page may be short: with 17 achievements, page 2 holds only index 16.
        if (index >= all.size()) break;
        const SAchievementData& a = *all[index];
        // The values follow the order in which Row declares its fields.
        Row row{a.name, progressText(a.target, a.value, a.count), isDone(a.target, a.value, a.count),
                progressShare(a.target, a.value, a.count)};
        engine::Sprite* plate = getSpriteSingle("UI/achievements/row.png", false);
        plate->setAnchorPoint(engine::Point(0, 0));
        const int column = slot / kRowsPerColumn, line = slot % kRowsPerColumn;
        const engine::Size size = plate->getContentSize();
        // The plate's origin is its lower-left corner, so the left column steps back by a full
        // width and the first line already drops by one height. The columns end up 16 units apart,
        // times the ratio.
        plate->setPosition(engine::Point(d->panel.getMidX() + (column == 0 ? -size.width - 8 * r : 8 * r),
                                         d->panel.getMaxY() - 34 * r -
                                             static_cast<float>(line + 1) * (size.height + 4 * r)));
        d->pageNode->addChild(plate, 0);

        engine::Sprite* medal = getSpriteSingle(achievementMedalPicture(a.target), false);
        medal->setPosition(engine::Point(kMedalX * r, kMedalY * r));
        // Still to be earned: the medal waits in grey.
        if (!row.done) medal->setColor(kGrey);
        plate->addChild(medal, 1);
        nameLabels(plate, a.name, r);
        engine::Sprite* back = getSpriteSingle("UI/achievements/barBack.png", false);
        back->setAnchorPoint(engine::Point(0, 0.5f));
        back->setPosition(engine::Point(kTextX * r, kBarY * r));
        back->setScaleX(kBarScale);
        plate->addChild(back, 1);
        if (row.share > 0) {
            engine::Sprite* fill = getSpriteSingle("UI/achievements/barFill.png", false);
            fill->setAnchorPoint(engine::Point(0, 0.5f));
            fill->setPosition(back->getPosition());
            // Grows from the left edge and shares the scale of the bar behind it: a share of 0.5
            // draws 0.4 of the picture's width.
            fill->setScaleX(row.share * kBarScale);
            plate->addChild(fill, 2);
        }
        // Starts at 92 + 160 + 8 = 260 and may be 146 wide, ending at 406, 14 short of the 420 the
        // width is reckoned from.
        rowLabel(plate, row.progress, "fonts/fontTallow30.fnt", 0.7f, kCountWidth * r,
                 engine::Point((kTextX + kBarWidth * kBarScale + 8) * r, kBarY * r),
                 row.done ? kDoneInk : kInk);
        if (row.done) {
            engine::Sprite* tick = getSpriteSingle("UI/achievements/done.png", false);
            tick->setPosition(engine::Point(kMedalX * r + 24 * r, kMedalY * r - 24 * r));
            plate->addChild(tick, 3);
        }
        // The row is moved away here, so this has to stay after its last use.
        d->rows.push_back(std::move(row));
    }
    d->pageLabel->setString(std::to_string(d->page + 1) + " / " + std::to_string(pages));
    if (d->left) d->left->setVisible(d->page > 0);
    if (d->right) d->right->setVisible(d->page + 1 < pages);
}

void AchievementsLayer::onArrowPress(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    showPage(d->page + (node->getTag() == ARROW_RIGHT ? 1 : -1));
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void AchievementsLayer::onExitPress(engine::Ref*) {
    // Keeps the layer alive to the end of this method, even if closing gives up the last other
    // reference.
    engine::RefPtr<AchievementsLayer> self(this);
    closeAsDialog();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

int AchievementsLayer::getPage() const {
    return d->page;
}

int AchievementsLayer::getPageCount() const {
    // Makes sure the list has been read before it is counted; the rounding must match showPage.
    AchievementsCenter::instance();
    const size_t count = achievements.size();
    return std::max(1, static_cast<int>((count + kPerPage - 1) / kPerPage));
}

// Refers to the live list, which showPage clears and refills, so copy the rows to compare pages.
const std::vector<AchievementsLayer::Row>& AchievementsLayer::getRows() const {
    return d->rows;
}

iMenuItem* AchievementsLayer::getExitButton() const {
    return d->exit.get();
}

// Null when that button could not be created.
iMenuItem* AchievementsLayer::getArrow(bool right) const {
    return right ? d->right.get() : d->left.get();
}
