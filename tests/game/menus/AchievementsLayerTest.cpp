// Our own achievements screen, opened by the title's trophy where there is no game service:
// every achievement with its progress and done or not, with none, some and all done, paged;
// no rate button there, and on the phone the platform's screen as before. The completion toast
// comes and goes on its own. With BRINDLECAST_SHOTS set to a folder, the screen (none, some,
// all done) and the toast are drawn there at 960 × 640 and 1280 × 720.
#include "menus/AchievementsLayer.h"
#include "engine/render/Screenshot.h"
#include "game/menus/MenuFixture.h"
#include "iFunction.h"
#include "menus/MainMenuLayer.h"
#include "play/GameLayer.h"
#include "program/GameApplication.h"
#include "program/MainMenuScene.h"
#include "shell/PlatformServices.h"
#include "shell/iMenuItem.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The title's buttons are looked up by these tags, so the values must stay equal to the ones the
// main menu gives its trophy and rate buttons.
enum { TAG_ACHIEVEMENTS = 4, TAG_RATEUS = 5 };

// Every test in this class runs once for each window size listed at the end of the file, as the
// size is its parameter.
class AchievementsLayerTest : public testing_support::MenuFixture,
                              public ::testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The real pictures and the packaged list of twenty achievements.
        engine::FileUtils::instance()->setSearchPaths({resources.path(), BRINDLECAST_SOURCE_RESOURCES});
        const engine::Size window = GetParam();
        useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
        // The scale is worked out from the window's size, so it has to be set for each parameter,
        // and before any scene is built from it.
        director()->setContentScaleFactor(GameApplication::contentScaleForFrame(window.width, window.height));
        prepareResource();
        // Builds the start of each picture's path, such as 960x640- inside the given folder, so
        // both window sizes can write there without overwriting each other. Without the variable
        // the string stays empty, which turns the pictures off.
        if (const char* shots = std::getenv("BRINDLECAST_SHOTS"))
            m_shots = std::string(shots) + "/" + std::to_string(static_cast<int>(window.width)) + "x" +
                      std::to_string(static_cast<int>(window.height)) + "-";
    }
    // Releases the store setting that the phone test pins. Done here and not in that test, it also
    // happens when one of its ASSERT lines ends it early.
    void TearDown() override {
        unpinPlatformStore();
        MenuFixture::TearDown();
    }

    // The scene is asked for and one frame is run before the running scene is searched. Gives null
    // if that scene has no main menu layer among its direct children.
    MainMenuLayer* enterMainMenu() {
        MainMenuScene::go("SplashScene");
        frames(1);
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* menu = dynamic_cast<MainMenuLayer*>(child)) return menu;
        return nullptr;
    }
    // Gives null both for a missing row and for a missing button, which lets a test state that a
    // button is not offered.
    static engine::Node* titleButton(MainMenuLayer* menu, int tag) {
        engine::Menu* row = menu->getMenu(1, 0);
        return row ? row->getChildByTag(tag) : nullptr;
    }
    // The finger works in UI coordinates, so the node's anchor point goes from the node to the
    // world and from there to the UI. The tap then takes the same way as a real one.
    void tapNode(engine::Node* node) {
        finger.tap(director()->convertToUI(node->convertToWorldSpaceAR(engine::Point())));
    }
    void shot(const std::string& name) {
        if (m_shots.empty()) return;
        director()->drawScene();
        EXPECT_TRUE(engine::saveScreenshot(*director()->renderer(), m_shots + name + ".png"));
    }
    // Walks forward from the page now shown, so the screen must be on its first page when this is
    // called. The rows are copied before the arrow is pressed, because getRows() gives a reference
    // to the shown page. It ends on the last page.
    static std::vector<AchievementsLayer::Row> everyRow(AchievementsLayer* screen) {
        std::vector<AchievementsLayer::Row> rows;
        for (int page = 0; page < screen->getPageCount(); ++page) {
            const auto& shown = screen->getRows();
            rows.insert(rows.end(), shown.begin(), shown.end());
            if (page + 1 < screen->getPageCount()) screen->onArrowPress(screen->getArrow(true));
        }
        return rows;
    }

    std::string m_shots;
};

TEST_P(AchievementsLayerTest, WithoutAStoreTheTrophyOpensOurScreenAndRatingIsNotOffered) {
    MainMenuLayer* menu = enterMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(titleButton(menu, TAG_RATEUS), nullptr) << "no store to rate in";
    engine::Node* trophy = titleButton(menu, TAG_ACHIEVEMENTS);
    ASSERT_NE(trophy, nullptr);
    tapNode(trophy);
    auto* screen = dynamic_cast<AchievementsLayer*>(menu->getTopModal());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(engine::JavaBridge::recordedCalls().empty())
        << "nothing asked of a platform that is not there";
    EXPECT_FALSE(menu->getEnable());
    // A page over the whole title: the title's buttons go while it is open, not to show round
    // its panel, and come back with it closed.
    EXPECT_FALSE(trophy->getParent()->isVisible());
    EXPECT_FALSE(menu->getMenu(0, 0)->isVisible()) << "play, options and shop";
    tapNode(screen->getExitButton());
    frames(1);
    EXPECT_EQ(menu->getModalCount(), 0u);
    EXPECT_TRUE(menu->getEnable());
    EXPECT_TRUE(trophy->getParent()->isVisible());
    EXPECT_TRUE(menu->getMenu(0, 0)->isVisible());
    // The back key closes it as well.
    tapNode(trophy);
    ASSERT_NE(menu->getTopModal(), nullptr);
    // No frame is run between the back key and the check, so the screen must be gone by the time
    // the call returns.
    menu->getTopModal()->onBackPressed();
    EXPECT_EQ(menu->getModalCount(), 0u);
}

TEST_P(AchievementsLayerTest, OnThePhoneTheTrophyAndTheRateButtonCallThePlatform) {
    // Must come before the menu is entered, as the title decides while it is built whether to have
    // a rate button.
    pinPlatformStore(true);
    MainMenuLayer* menu = enterMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(titleButton(menu, TAG_RATEUS), nullptr);
    tapNode(titleButton(menu, TAG_ACHIEVEMENTS));
    EXPECT_EQ(menu->getModalCount(), 0u);
    // Exactly one call is expected, so merely entering the title must not have called the platform
    // either.
    ASSERT_EQ(engine::JavaBridge::recordedCalls().size(), 1u);
    EXPECT_EQ(engine::JavaBridge::recordedCalls()[0].method, "showAchievements");
}

TEST_P(AchievementsLayerTest, EachAchievementShowsItsProgressWithNoneSomeAndAllDone) {
    struct State {
        const char* name;
        int done;
    };
    for (State state : {State{"none", 0}, State{"some", 3}, State{"all", 20}}) {
        SCOPED_TRACE(state.name);
        // Closing and reopening the center gives a fresh table, so counts set for one state don't
        // reach the next.
        AchievementsCenter::close();
        AchievementsCenter::instance();
        ASSERT_EQ(achievements.size(), 20u);
        for (SAchievementData* a : achievements) {
            const bool all = std::string(state.name) == "all";
            // An achievement is done when its count reaches its value. Setting the two equal
            // finishes it exactly, whatever its target.
            a->count = all ? a->value : 0;
        }
        if (std::string(state.name) == "some") {
            // Three of these four are done, those at 0, 7 and 9, which matches the 3 in the
            // state's row. The one at 1 stays in progress at 370 of 1000.
            achievements[0]->count = 100; // First Hundred Buried, done
            achievements[1]->count = 370; // 370 of 1000 kills
            achievements[7]->count = 8;   // Master Mason: eight tower levels
            achievements[9]->count = 1;   // the first world passed
        }
        MainMenuLayer* menu = enterMainMenu();
        ASSERT_NE(menu, nullptr);
        menu->onButtonPress(titleButton(menu, TAG_ACHIEVEMENTS)); // as the title opens it
        auto* screen = dynamic_cast<AchievementsLayer*>(menu->getTopModal());
        ASSERT_NE(screen, nullptr);
        frames(1);
        EXPECT_EQ(screen->getPageCount(), 3);
        EXPECT_FALSE(screen->getArrow(false)->isVisible()) << "nothing before the first page";
        shot(std::string("achievements-") + state.name);
        if (!m_shots.empty()) { // the later pages, with the longest titles
            for (int page = 2; page <= 3; ++page) {
                screen->onArrowPress(screen->getArrow(true));
                shot(std::string("achievements-") + state.name + "-page" + std::to_string(page));
            }
            // Two steps back from page three to the first page, because everyRow only walks
            // forward and would miss the earlier rows.
            screen->onArrowPress(screen->getArrow(false));
            screen->onArrowPress(screen->getArrow(false));
        }
        const std::vector<AchievementsLayer::Row> rows = everyRow(screen);
        ASSERT_EQ(rows.size(), 20u);
        EXPECT_FALSE(screen->getArrow(true)->isVisible()) << "nothing after the last page";
        int done = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(rows[i].name, achievements[i]->name);
            // done is a bool and adds 0 or 1, so the sum is the number of finished rows across the
            // three pages.
            done += rows[i].done;
            EXPECT_EQ(rows[i].done, rows[i].progress == "Done");
            // A full bar and the text Done must go together: an unfinished achievement may not
            // reach a share of 1, nor a finished one fall short of it.
            EXPECT_EQ(rows[i].share == 1, rows[i].done);
        }
        EXPECT_EQ(done, state.done);
        if (std::string(state.name) == "some") {
            EXPECT_EQ(rows[1].progress, "370 / 1000");
            EXPECT_FLOAT_EQ(rows[1].share, 0.37f);
            EXPECT_EQ(rows[10].progress, "Not yet") << "the second world: reached at one stroke";
        }
        if (std::string(state.name) == "none") {
            EXPECT_EQ(rows[0].progress, "0 / 100");
        }
        // Drops the scene with its open screen, so the next state enters a new title and builds
        // its rows from the new counts.
        director()->purge();
    }
}

TEST_P(AchievementsLayerTest, ACompletionShowsAToastThatGoesAway) {
    MainMenuLayer* menu = enterMainMenu();
    ASSERT_NE(menu, nullptr);
    AchievementsCenter::instance();
    // Toasts are recognised by their z-order on the running scene, 10000, so this number has to
    // change along with the one the toast is added at.
    auto toasts = [this] {
        int n = 0;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            n += child->getZOrder() == 10000;
        return n;
    };
    GameLayer::onAchievementsActive(achievements[0]);
    GameLayer::onAchievementsActive(achievements[7]);
    EXPECT_EQ(toasts(), 2) << "one toast each, the second under the first";
    // Thirty frames pass before the picture so that the toasts have come in. After another 240
    // both must have removed themselves, with no tap to close them.
    frames(30);
    shot("toast");
    frames(60 * 4);
    EXPECT_EQ(toasts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, AchievementsLayerTest,
                         ::testing::Values(engine::Size(960, 640), engine::Size(1280, 720)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             // The cast to int matters: std::to_string on a float gives
                             // 960.000000, and GoogleTest takes only letters, digits and
                             // underscores in these names.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
