/*
 * Checks the silent audio engine, which plays nothing but records each command and keeps the state
 * that a real player would report. One test compares the full call record; others follow the music
 * through play, pause, stop and resume, and the effects through their ids. The last one limits the
 * record and checks what is kept when it overflows. Each test uses an engine of its own, so ids
 * and records do not carry over.
 */
#include "engine/audio/NullAudioEngine.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;
using Call = NullAudioEngine::Call;

namespace engine {
// Readable failure messages for the recorded calls.
void PrintTo(const NullAudioEngine::Call& c, std::ostream* out) {
    *out << c.operation << "(" << c.path << ", loop " << c.loop << ", id " << c.id << ", volume " << c.volume
         << ")";
}
} // namespace engine

namespace {

// The defaults are the values a recorded call has in the fields its command does not use, so an
// expected entry names only what matters.
Call call(const char* operation, const char* path = "", bool loop = false, unsigned id = 0,
          float volume = 0) {
    return Call{operation, path, loop, id, volume};
}

TEST(NullAudioEngineTest, RecordsEveryCommandInOrderWithClampedVolumes) {
    NullAudioEngine audio;
    audio.preloadBackgroundMusic("music/menu.mp3");
    audio.playBackgroundMusic("music/menu.mp3", true);
    // Both volume calls go beyond the range 0 to 1. The record and the getters must show the
    // clamped value: 1.5 becomes 1, and −2 becomes 0 further down.
    audio.setBackgroundMusicVolume(1.5f);
    audio.preloadEffect("sfx/click.mp3");
    // The id is kept instead of assumed, so the expected record does not depend on where numbering
    // starts.
    const unsigned id = audio.playEffect("sfx/click.mp3");
    audio.setEffectsVolume(-2.0f);
    audio.pauseEffect(id);
    audio.stopBackgroundMusic(true);
    audio.end();

    const std::vector<Call> expected = {
        call("preloadBackgroundMusic", "music/menu.mp3"),
        call("playBackgroundMusic", "music/menu.mp3", true),
        call("setBackgroundMusicVolume", "", false, 0, 1.0f),
        call("preloadEffect", "sfx/click.mp3"),
        call("playEffect", "sfx/click.mp3", false, id),
        call("setEffectsVolume", "", false, 0, 0.0f),
        call("pauseEffect", "", false, id),
        call("stopBackgroundMusic", "", true),
        call("end"),
    };
    // The whole list is compared, so an extra, absent or reordered call fails as well as a wrong
    // argument.
    EXPECT_EQ(audio.calls(), expected);
    EXPECT_EQ(audio.playedEffects(), std::vector<std::string>{"sfx/click.mp3"});
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST(NullAudioEngineTest, MusicIsPlayingOnlyBetweenPlayAndPauseOrStop) {
    NullAudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("music/battle.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.preloadBackgroundMusic("music/menu.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "loading another track replaces the playing one";
    audio.playBackgroundMusic("music/menu.mp3", false);
    // Without an argument, stopping keeps the track's path. With true, as at the end of this test,
    // the path is released and becomes empty.
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "music/menu.mp3") << "stopping keeps the track unless released";
    // Resume acts on paused music only. Music that was stopped has to be played again.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume does not restart stopped music";
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.backgroundMusicPath(), "");
}

TEST(NullAudioEngineTest, EffectIdsIncreaseAndOnlyLiveIdsAreAffected) {
    NullAudioEngine audio;
    const unsigned a = audio.playEffect("sfx/shot.mp3");
    const unsigned b = audio.playEffect("sfx/shot.mp3", true);
    const unsigned c = audio.playEffect("sfx/groan.mp3");
    EXPECT_GT(a, 0u);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // Zero means that no effect was started, which is why real ids have to be above it.
    EXPECT_EQ(audio.playEffect(""), 0u) << "an empty name plays nothing";

    // Ids that were never given out, and zero, must be ignored without touching the three live
    // effects.
    audio.stopEffect(c + 100);
    audio.pauseEffect(c + 100);
    audio.stopEffect(0);
    EXPECT_TRUE(audio.isEffectPlaying(a) && audio.isEffectPlaying(b) && audio.isEffectPlaying(c));

    audio.pauseEffect(b);
    EXPECT_TRUE(audio.isEffectPaused(b));
    EXPECT_FALSE(audio.isEffectPaused(a));
    audio.resumeEffect(b);
    EXPECT_TRUE(audio.isEffectPlaying(b));

    audio.stopEffect(a);
    // Resuming must not revive a stopped id. The effect that is played next gets a new, higher
    // number, so an old id cannot come to mean another sound.
    audio.resumeEffect(a);
    EXPECT_FALSE(audio.isEffectPlaying(a)) << "a stopped id stays dead";
    EXPECT_GT(audio.playEffect("sfx/shot.mp3"), c) << "ids are never reused";

    // Unloading a file stops the effects that play it, here the looping b. The effect c comes from
    // another file and goes on.
    audio.unloadEffect("sfx/shot.mp3");
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.isEffectPlaying(c));

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(c));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(c));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(c));
}

} // namespace

namespace {

TEST(NullAudioEngineTest, ALimitedRecorderKeepsTheNewestCallsAndLoopingEffects) {
    engine::NullAudioEngine audio;
    // The record may grow past the limit before it is trimmed, so the checks accept 10 to 20 calls
    // instead of exactly 10.
    audio.setRecordLimit(10);
    // The loop is the oldest effect and would be the first to go if age alone decided what is
    // dropped.
    const unsigned loop = audio.playEffect("gun.mp3", true);
    unsigned last = 0;
    for (int i = 0; i < 1000; ++i) last = audio.playEffect("die.mp3");
    EXPECT_LE(audio.calls().size(), 20u);
    EXPECT_GE(audio.calls().size(), 10u);
    EXPECT_EQ(audio.calls().back().id, last) << "the newest call is kept";
    EXPECT_TRUE(audio.isEffectPlaying(loop)) << "a loop plays until it is stopped";
    EXPECT_TRUE(audio.isEffectPlaying(last));
    // The number relies on ids counting up from 1: the loop is 1, so 2 is the first of the
    // thousand one-shots.
    EXPECT_FALSE(audio.isEffectPlaying(2)) << "an old one-shot is forgotten";
}

} // namespace
