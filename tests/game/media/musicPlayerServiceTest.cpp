/*
 * Runs musicPlayerService against an audio engine that records its calls, then compares the record
 * with an expected list. The music switch in GlobalVariable holds back playMusic, while the other
 * calls go through.
 */
#include "game/progress/ProgressFixture.h"

namespace {

using Call = engine::NullAudioEngine::Call;
using testing_support::ProgressTest;

using musicPlayerServiceTest = ProgressTest;

TEST_F(musicPlayerServiceTest, MusicPlaysOnlyWhileSwitchedOnButTheRestAlwaysPassesThrough) {
    musicPlayerService* music = musicPlayerService::instance();
    GlobalVariable::instance()->setOnMusic(false);
    music->playMusic("sound/music/Ashen_Rampart_Title.mp3", true, 0, 0.5f, 0, 0);
    EXPECT_TRUE(audio->calls().empty());
    EXPECT_FALSE(music->isMusicPlaying());

    music->preloadMusic("sound/music/Ashen_Rampart_Ingame.mp3");
    music->setVolume(0.25f);
    music->pauseMusic();
    music->resumeMusic();
    music->stopMusic();
    GlobalVariable::instance()->setOnMusic(true);
    music->playMusic("sound/music/Ashen_Rampart_Ingame.mp3", true);
    // A null path adds no call even with the switch on, and the music started just before keeps
    // playing.
    music->playMusic(nullptr, true);
    EXPECT_TRUE(music->isMusicPlaying());

    // The whole list is compared in order, so a missing, extra or swapped call fails the test.
    const std::vector<Call> expected = {
        call("preloadBackgroundMusic", "sound/music/Ashen_Rampart_Ingame.mp3"),
        call("setBackgroundMusicVolume", "", false, 0, 0.25f),
        call("pauseBackgroundMusic"),
        call("resumeBackgroundMusic"),
        call("stopBackgroundMusic"),
        call("playBackgroundMusic", "sound/music/Ashen_Rampart_Ingame.mp3", true),
    };
    EXPECT_EQ(audio->calls(), expected);
}

} // namespace
