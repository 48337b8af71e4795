/*
 * Drives soundFxService through owners that start and stop loops, then compares the calls the null
 * audio engine recorded with the expected ones, sound ids included. An owner is just an address,
 * so the fixture's ints serve as owners and their values don't matter. The service keeps its loops
 * in the global mapSoundService, keyed by path, and the tests look there as well as at the calls.
 * Ids count up from 1 in each test, so the order of the starts decides the literal ids expected.
 */
#include "game/progress/ProgressFixture.h"

namespace {

using Call = engine::NullAudioEngine::Call;
using testing_support::ProgressTest;

class soundFxServiceTest : public ProgressTest {
protected:
    soundFxService* fx() { return soundFxService::instance(); }
    static Call loop(const char* path, unsigned id) { return call("playEffect", path, true, id); }
    static Call stop(unsigned id) { return call("stopEffect", "", false, id); }
    int a = 0, b = 0, stranger = 0;
};

TEST_F(soundFxServiceTest, TwoOwnersShareOneLoopThatStopsWithTheLast) {
    fx()->playLooping("sound/sfx/machine.mp3", &a);
    fx()->playLooping("sound/sfx/machine.mp3", &b);
    // The second owner joins the running loop, so two requests leave a single recorded call.
    ASSERT_EQ(audio->calls(), std::vector<Call>{loop("sound/sfx/machine.mp3", 1)});
    const unsigned id = audio->calls()[0].id;

    fx()->stopLooping(&stranger); // never asked: nothing
    fx()->stopLooping(&a);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    fx()->stopLooping(&b);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    fx()->stopLooping(&b); // already gone: no second stop
    EXPECT_EQ(audio->calls(), (std::vector<Call>{loop("sound/sfx/machine.mp3", 1), stop(1)}));

    // The silent entry starts a fresh loop for its next owner.
    fx()->playLooping("sound/sfx/machine.mp3", &a);
    // The id is 2 because a stopped loop starts again as a new sound, while its map entry is
    // reused.
    EXPECT_EQ(audio->calls().back(), loop("sound/sfx/machine.mp3", 2));
    EXPECT_EQ(mapSoundService.size(), 1u);
}

TEST_F(soundFxServiceTest, AnOwnerAddedTwiceIsRemovedWithAllItsRecords) {
    fx()->playLooping("sound/sfx/fire.mp3", &a);
    fx()->playLooping("sound/sfx/fire.mp3", &a);
    fx()->playLooping("sound/sfx/glue.mp3", &a);
    fx()->playLooping("sound/sfx/glue.mp3", &b);
    fx()->stopLooping(&a);
    EXPECT_FALSE(audio->isEffectPlaying(mapSoundService["sound/sfx/fire.mp3"]->soundId));
    EXPECT_TRUE(mapSoundService["sound/sfx/fire.mp3"]->owners.empty());
    ASSERT_EQ(mapSoundService["sound/sfx/glue.mp3"]->owners.size(), 1u);
    EXPECT_EQ(mapSoundService["sound/sfx/glue.mp3"]->owners[0]->owner, &b);
}

TEST_F(soundFxServiceTest, EffectsSwitchedOffPlayNothing) {
    GlobalVariable::instance()->setOnSfx(false);
    EXPECT_EQ(fx()->playOnce("sound/sfx/click.mp3"), 0u);
    fx()->playLooping("sound/sfx/machine.mp3", &a);
    fx()->stopLooping(&a);
    fx()->resumeAll();
    EXPECT_TRUE(audio->calls().empty());
    // A loop asked for while effects are off is not remembered either, so there is no entry left
    // for a later resume.
    EXPECT_TRUE(mapSoundService.empty());

    GlobalVariable::instance()->setOnSfx(true);
    EXPECT_NE(fx()->playOnce("sound/sfx/click.mp3"), 0u);
    EXPECT_EQ(audio->playedEffects(), std::vector<std::string>{"sound/sfx/click.mp3"});
    EXPECT_EQ(fx()->playOnce(nullptr), 0u);
}

TEST_F(soundFxServiceTest, PauseResumeAndStopAllKeepTheLoopsInStep) {
    fx()->playLooping("sound/sfx/fire.mp3", &a);
    fx()->playLooping("sound/sfx/glue.mp3", &b);
    fx()->stopLooping(&b);
    fx()->pauseAll();
    audio->clearCalls();
    fx()->resumeAll(); // only the loop that still has an owner
    // Fire got id 1 and glue id 2; glue lost its owner before the pause.
    EXPECT_EQ(audio->calls(), std::vector<Call>{call("resumeEffect", "", false, 1)});

    fx()->stopAll();
    EXPECT_TRUE(mapSoundService.empty());
    EXPECT_FALSE(audio->isEffectPlaying(1));
    audio->clearCalls();
    fx()->stopLooping(&a); // its records went with stopAll
    EXPECT_TRUE(audio->calls().empty());

    fx()->playLooping("sound/sfx/fire.mp3", &a);
    soundFxService::close(); // clear() stops what still plays
    // Fire took id 1, glue 2, and the restart after stopAll 3.
    EXPECT_EQ(audio->calls().back(), stop(3));
    EXPECT_TRUE(mapSoundService.empty());
}

TEST_F(soundFxServiceTest, PreloadScriptPreloadsEveryFxRecord) {
    // Search paths are shared by the process, so the old ones are kept and put back below.
    std::vector<std::string> searchPaths = engine::FileUtils::instance()->getSearchPaths();
    engine::FileUtils::instance()->setSearchPaths({dir.path()});
    dir.write("sound/preload.xml", "<iScript><fx file=\"sound/sfx/click\"/><music file=\"sound/music/x\"/>"
                                   "<fx/><fx file=\"sound/sfx/boom\"/></iScript>");
    fx()->preloadScript("sound/preload.xml");
    fx()->preloadScript("sound/missing.xml");
    fx()->preloadScript(nullptr);
    engine::FileUtils::instance()->setSearchPaths(searchPaths);

    // Two of the four records count: the music record and the fx without a file are passed over,
    // and .mp3 is added to the names. The missing script and the null path add no call.
    std::vector<Call> expected = {call("preloadEffect", "sound/sfx/click.mp3"),
                                  call("preloadEffect", "sound/sfx/boom.mp3")};
    EXPECT_EQ(audio->calls(), expected);
}

} // namespace
