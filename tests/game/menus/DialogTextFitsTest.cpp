// The game's own texts fit the panels that show them, measured with the labels the screens
// make (the committed fonts, at the scales the screens use): the message box's questions,
// each zombie's guide and each tower level's upgrade bar. A longer text or a wider font that
// would run over a panel's edge, or under the bar's weapon picture, fails here.
#include "game/data/RealResourcesTest.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "media/iFunctionSprites.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kFont = "fonts/Font_Yellow_45.fnt";

class DialogTextFitsTest : public testing_support::RealResourcesTest {
protected:
    static float widthOf(const std::string& text, float scale) {
        return engine::LabelBMFont::create(text, kFont)->getContentSize().width * scale;
    }
    static float pictureWidth(const std::string& name) {
        return createAnimationSprite(name)->getContentSize().width;
    }
    // Every line of a text the way a screen breaks it, against the room it has.
    static void expectLinesFit(const std::string& text, float scale, float room, const std::string& what) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(widthOf(line, scale), room) << what << ": \"" << line << "\"";
    }
};

// A margin inside a panel's frame on either side.
constexpr float kMargin = 30;

TEST_F(DialogTextFitsTest, TheMessageBoxQuestionsFitTheirPanel) {
    const float panel = pictureWidth("UI/menu/padAnnounce.png");
    ASSERT_GT(panel, 0);
    for (const char* title : {"Unlocking World", "Warning"})
        EXPECT_LE(widthOf(title, 1.8f), panel - 2 * kMargin) << title;
    // The unlock price can run to several digits.
    for (const char* message :
         {"You must unlock all towers\nbefore play this world!!",
          "You want to use 9999 skulls for unlock this world.", "Please check your coins before do this."})
        expectLinesFit(message, 1.0f, panel - 2 * kMargin, "message box");
}

TEST_F(DialogTextFitsTest, EveryGuideAndEveryUpgradeBarFitsItsPanel) {
    const float guide = pictureWidth("UI/menu/newEnemyDialog.png");
    const float bar = pictureWidth("UI/menu/towerupgradeInfobar.png");
    ASSERT_GT(guide, 0);
    ASSERT_GT(bar, 0);
    InformationCenter::instance();
    ASSERT_FALSE(informations["enemyGuide"].empty());
    for (const SInformationData* entry : informations["enemyGuide"])
        expectLinesFit(wordWrap(entry->message, 50), 0.9f, guide - 2 * kMargin, "guide of " + entry->name);
    // The bar's texts start 16 points in and stop short of the weapon picture in its middle.
    const float textRoom = bar / 2 - 16 - 10;
    ASSERT_FALSE(informations["towerBar"].empty());
    for (const SInformationData* entry : informations["towerBar"]) {
        EXPECT_LE(widthOf(entry->title, 0.9f), textRoom) << entry->name;
        expectLinesFit(wordWrap(entry->message, 50), 0.7f, textRoom, "bar of " + entry->name);
    }
}

} // namespace
