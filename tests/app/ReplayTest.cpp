// Replays: a level the bot played at ×1, recorded, plays back to the same state at ×2 and on
// uneven frames; a replay that was tampered with names the first step that differs; one that
// is damaged, of another format or of a level that is not there is refused with one line.
#include "Replay.h"
#include "Autoplay.h"
#include "DesktopOptions.h"
#include "ReplayPlayback.h"
#include "ReplayWindow.h"
#include "UnlockModel.h"

#include "BotGameTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "iFunction.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

#ifdef BRINDLECAST_SANITIZED_BUILD
// Five to ten times slower: a level of the first and of the last world.
const std::vector<int> kRecordedLevels = {3, 63};
#else
// Levels of every world, won and lost, with towers, upgrades and sales in them.
const std::vector<int> kRecordedLevels = {3, 10, 25, 34, 44, 52, 63, 70};
#endif

class ReplayTest : public testing_support::BotGameTest {
protected:
    void reset() {
        autoplay::resetGame();
        director()->setDrawEnabled(false);
    }
    // The bot plays `level` at ×1 and records it; the replay as read back from its file.
    desktop::ReplayDocument record(int level) {
        autoplay::AutoplaySettings settings;
        settings.level = level;
        settings.strategy = autoplay::Strategy::Mixed;
        settings.seed = 1;
        settings.speed = 1;
        settings.unlocks =
            autoplay::readUnlockModel(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/../docs/campaign.md");
        settings.recordPath = documents.path() + "/level.replay";
        EXPECT_TRUE(autoplay::playLevel(settings).started) << level;
        reset();
        std::ifstream in(settings.recordPath);
        std::ostringstream text;
        text << in.rdbuf();
        desktop::ReplayDocument replay;
        std::string error;
        EXPECT_TRUE(desktop::readReplay(text.str(), replay, error)) << error;
        return replay;
    }
    desktop::ReplayOutcome playBack(const desktop::ReplayDocument& replay, int speed,
                                    std::function<float(long)> frames) {
        const desktop::ReplayOutcome outcome = desktop::playReplay(replay, speed, frames);
        reset();
        return outcome;
    }
};

TEST_F(ReplayTest, ABotLevelRecordedAtNormalSpeedPlaysBackTheSameAtDoubleSpeedAndOnUnevenFrames) {
    for (int level : kRecordedLevels) {
        const desktop::ReplayDocument replay = record(level);
        ASSERT_TRUE(replay.ended) << level;
        EXPECT_GT(replay.inputs.size(), 10u) << level << ": the bot's taps are in it";
        EXPECT_EQ(replay.hashes.size(), static_cast<size_t>(replay.end.step / 60)) << level;
        for (const auto& [speed, frames, name] :
             {std::tuple{2, std::function<float(long)>(), "x2"},
              std::tuple{1, std::function<float(long)>(desktop::unevenFrame), "uneven"}}) {
            const desktop::ReplayOutcome outcome = playBack(replay, speed, frames);
            EXPECT_TRUE(outcome.started) << level;
            EXPECT_TRUE(outcome.matched)
                << "level " << level << " " << name << ": differs at step " << outcome.step;
        }
    }
}

TEST_F(ReplayTest, ATamperedReplayNamesTheFirstStepThatDiffers) {
    desktop::ReplayDocument replay = record(3);
    ASSERT_GT(replay.inputs.size(), 4u);
    // The bot's first tap on a plot, a second later: its tower is built later.
    desktop::ReplayInput& first = replay.inputs[1];
    const long moved = first.step + 60;
    for (desktop::ReplayInput& input : replay.inputs)
        if (input.step == first.step && input.kind != desktop::ReplayInput::Kind::Key) input.step = moved;
    std::stable_sort(replay.inputs.begin(), replay.inputs.end(),
                     [](const auto& a, const auto& b) { return a.step < b.step; });
    const desktop::ReplayOutcome outcome = playBack(replay, 1, nullptr);
    EXPECT_FALSE(outcome.matched);
    EXPECT_GT(outcome.step, 0);
    EXPECT_LE(outcome.step, moved + 600) << "found at the next hash or soon after";
    EXPECT_NE(outcome.recorded, outcome.played);
}

TEST_F(ReplayTest, AReplayOfALevelThatIsNotThereDoesNotStart) {
    desktop::ReplayDocument replay;
    replay.level = 999;
    replay.ended = true;
    EXPECT_FALSE(playBack(replay, 1, nullptr).started);
}

TEST(ReplayDocumentTest, WritesAndReadsBackEveryKindOfInput) {
    desktop::ReplayDocument replay;
    replay.game = "brindlecast 9.9.9";
    replay.level = 12;
    replay.seed = -4;
    replay.speed = 2;
    replay.player.towers[1][3] = true;
    replay.player.items[4] = 7;
    replay.player.coins = 123;
    using K = desktop::ReplayInput::Kind;
    replay.inputs = {{3, K::TouchDown, 1, 10.5f, 20.25f, "", 0}, {3, K::TouchMove, 1, 11, 21, "", 0},
                     {60, K::TouchUp, 1, 12, 22, "", 0},         {61, K::TouchCancel, 2, 0, 0, "", 0},
                     {70, K::Key, 0, 0, 0, "item", 3},           {71, K::Key, 0, 0, 0, "back", 0},
                     {71, K::Key, 0, 0, 0, "call", 0},           {72, K::Speed, 0, 0, 0, "", 1},
                     {80, K::Background, 0, 0, 0, "", 0},        {81, K::Foreground, 0, 0, 0, "", 0}};
    replay.hashes = {{60, 0x0123456789abcdefULL}, {120, 42}};
    replay.ended = true;
    replay.end = {130, 0xfedcba9876543210ULL};
    const std::string text = desktop::writeReplay(replay);
    desktop::ReplayDocument back;
    std::string error;
    ASSERT_TRUE(desktop::readReplay(text, back, error)) << error << "\n" << text;
    EXPECT_EQ(desktop::writeReplay(back), text);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.seed, -4);
    EXPECT_TRUE(back.player.towers[1][3]);
    EXPECT_EQ(back.player.items[4], 7);
    ASSERT_EQ(back.inputs.size(), replay.inputs.size());
    EXPECT_EQ(back.inputs[4].value, 3);
    EXPECT_FLOAT_EQ(back.inputs[0].y, 20.25f);
    EXPECT_EQ(back.end.hash, 0xfedcba9876543210ULL);
}

// Damaged, cut, of another format: one line saying what is wrong, and `--headless --replay`
// exits with 2 before anything plays.
TEST(ReplayDocumentTest, ADamagedReplayIsRefusedWithOneLineAndExitStatusTwo) {
    const std::string head = "brindlecast-replay 1\ngame x\nlevel 3\nseed 1\nspeed 1\n";
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "empty"},
        {"not a replay", "<iScript/>\n", "not a replay"},
        {"another format", "brindlecast-replay 2\nlevel 3\n10 end 0000000000000000\n", "format 2"},
        {"cut short", head + "5 down 0 1 2\n", "no end line"},
        {"no level", "brindlecast-replay 1\n5 end 0000000000000000\n", "no level"},
        {"a bad touch", head + "5 down 0 1\n9 end 0000000000000000\n", "line 6"},
        {"a step back", head + "9 down 0 1 2\n5 up 0 1 2\n9 end 0000000000000000\n", "forward"},
        {"an unknown key", head + "5 key jump\n9 end 0000000000000000\n", "no such key"},
        {"a short hash", head + "60 hash 12ab\n99 end 0000000000000000\n", "16 hex"},
        {"after the end", head + "9 end 0000000000000000\n10 down 0 1 2\n", "follow the end"},
        {"a huge number", head + "99999999999999999999 down 0 1 2\n", "step number"},
        {"an odd heading", head + "colour red\n9 end 0000000000000000\n", "no such heading"},
    };
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        desktop::ReplayDocument replay;
        std::string error;
        EXPECT_FALSE(desktop::readReplay(c.text, replay, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        const std::string path = dir.path() + "/bad.replay";
        std::ofstream(path) << c.text;
        desktop::DesktopOptions options;
        options.headless = true;
        options.replayPath = path;
        EXPECT_EQ(desktop::runReplayHeadless(options, ""), 2) << c.name;
    }
    desktop::DesktopOptions missing;
    missing.replayPath = dir.path() + "/none.replay";
    EXPECT_EQ(desktop::runReplayHeadless(missing, ""), 2);
}

} // namespace

namespace {

// The window's recording follows the scenes: a level's scene starting opens a replay, its
// leaving writes it, and what a finger did in it plays back the same.
TEST_F(ReplayTest, TheWindowWritesAReplayOfEachLevelPlayedThatPlaysBack) {
    const std::string path = documents.path() + "/window.replay";
    {
        desktop::WindowRecording recording(path, 17);
        GlobalVariable::instance()->setCurrentLevel(1);
        GlobalVariable::instance()->save();
        auto* scene = new GameScene();
        scene->Run();
        scene->release();
        testing_support::TestFinger finger;
        for (int frame = 0; frame < 900; ++frame) {
            recording.frame();
            // Now and then a tap on the battlefield: a plot's ring opens and closes, a tower may
            // be built.
            if (frame % 97 == 50)
                finger.tapAtDesign(engine::Point(100.0f + frame % 500, 120.0f + frame % 300));
            director()->mainLoop(frame % 3 == 0 ? 0.02f : 0.015f);
        }
        director()->replaceScene(engine::Scene::create());
        director()->mainLoop(1.0f / 60);
        recording.frame(); // the level has gone: its replay is written
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    reset();
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    desktop::ReplayDocument replay;
    std::string error;
    ASSERT_TRUE(desktop::readReplay(text.str(), replay, error)) << error;
    EXPECT_EQ(replay.level, 2);
    EXPECT_EQ(replay.seed, 17);
    EXPECT_GE(replay.inputs.size(), 18u) << "the taps are in it";
    EXPECT_GT(replay.end.step, 800);
    const desktop::ReplayOutcome outcome = playBack(replay, 2, nullptr);
    EXPECT_TRUE(outcome.matched) << "differs at step " << outcome.step;
}

} // namespace
