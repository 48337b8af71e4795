// The real back end on SDL's dummy driver: a device that consumes samples in real time and
// plays nothing, so effects finish and music loops as they would on a sound card.
#include "engine/audio/sdl_mixer/SdlMixerAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes the low bytes of the value, least significant first, whatever the byte order of the host.
// With value 22050 (0x5622) and bytes 4 it puts out 22 56 00 00.
void putLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit mono PCM WAV holding a 440 Hz tone.
void writeToneWav(const fs::path& file, int milliseconds) {
    const std::uint32_t rate = 22050;
    // Multiplying before dividing keeps short lengths exact: 20 ms gives 22050 * 20 / 1000 = 441
    // samples, or 882 data bytes. The 32-bit product would wrap for lengths beyond about 194
    // seconds.
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // A RIFF size counts what follows the size field itself: 4 bytes of "WAVE", 24 of fmt chunk
    // and 8 of data header make 36, and then come the samples.
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLE(out, 16, 4); // fmt chunk size
    putLE(out, 1, 2);  // PCM
    putLE(out, 1, 2);  // mono
    putLE(out, rate, 4);
    putLE(out, rate * 2, 4); // bytes per second
    putLE(out, 2, 2);        // block align
    putLE(out, 16, 2);       // bits per sample
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double s = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        // The sample goes through int16_t first, because converting a negative double straight to
        // an unsigned type is undefined. The second cast then keeps the two's complement bits that
        // the file needs.
        putLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 8000)), 2);
    }
}

// MPEG-1 layer III frames (128 kbit/s, 44.1 kHz) whose side information is all zero: every
// granule is empty, so they decode to about a second of silence.
void writeSilentMp3(const fs::path& file) {
    // The frame length follows from the format: 144 * 128000 / 44100 is 417 when rounded down,
    // with no padding byte. A frame holds 1152 samples, so the forty frames written below last 40
    // * 1152 / 44100, about 1.04 s.
    std::vector<char> frame(417, 0);
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 40; ++i) out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
}

// Polls every 5 ms and gives up after five seconds. The condition is tested before the deadline,
// so one that came true during the last sleep still counts as met.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class SdlMixerAudioEngineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old value is copied before it is overwritten. The optional stays empty when the
        // variable was unset, which lets TearDown tell "unset" from "set to something". The dummy
        // driver must be in place before open(), since SDL picks its driver when audio starts.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) m_previousDriver = driver;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the name, so TearDown has to remove the folder between
        // them.
        m_dir = fs::temp_directory_path() / ("brindlecast-audio-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "sfx");
        writeToneWav(m_dir / "sfx/blip.wav", 20);
        writeToneWav(m_dir / "sfx/hum.wav", 500);
        writeSilentMp3(m_dir / "sfx/quiet.mp3");
        // This file exists and has a sound's extension but cannot be decoded, which is a different
        // failure from a file that is absent.
        std::ofstream(m_dir / "sfx/notes.wav") << "not a sound, just words\n";
        m_previousSearchPaths = FileUtils::instance()->getSearchPaths();
        // With the temporary folder as the single search path, names such as "sfx/blip.wav"
        // resolve to the files written above.
        FileUtils::instance()->setSearchPaths({m_dir.string()});
        std::string whyNot;
        audio = SdlMixerAudioEngine::open(&whyNot);
        // A fatal failure here skips the test body, but TearDown still runs; resetting a null
        // pointer there does nothing.
        ASSERT_NE(audio, nullptr) << whyNot;
    }
    void TearDown() override {
        // The engine goes first, while its sound files, search paths and driver setting are still
        // in place. It must also be gone before the next SetUp, because a second open() fails
        // while one engine holds the mixer.
        audio.reset();
        FileUtils::instance()->setSearchPaths(m_previousSearchPaths);
        if (m_previousDriver)
            setenv("SDL_AUDIODRIVER", m_previousDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        // The error_code overload keeps a failed delete from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        EngineTest::TearDown();
    }

    std::unique_ptr<SdlMixerAudioEngine> audio;

private:
    fs::path m_dir;
    std::optional<std::string> m_previousDriver;
    std::vector<std::string> m_previousSearchPaths;
};

TEST_F(SdlMixerAudioEngineTest, EffectPlaysUntilStopped) {
    // Looping matters here: a single play of the 500 ms hum could run out before the checks on a
    // slow machine.
    const unsigned id = audio->playEffect("sfx/hum.wav", true);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->pauseEffect(id);
    // Channel -1 makes SDL_mixer count over all channels, so 1 means that the one playing channel
    // is paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(audio->isEffectPlaying(id)) << "a paused play keeps its id";
    audio->resumeEffect(id);
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio->stopEffect(id);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(logLines().empty());
}

// Ends a play in two ways and checks that its old id has no hold on the sound that follows it on
// the same channel. An id modulo kChannels gives the channel, while the full number tells one play
// from the next.
TEST_F(SdlMixerAudioEngineTest, DeadIdDoesNotReachTheNextPlayOnItsChannel) {
    struct Case {
        const char* howItEnded;
        std::function<unsigned()> endAPlay;
    };
    const std::vector<Case> cases = {
        {"finished by itself",
         [&] {
             // The 20 ms blip is played once, so its end comes from the mixer running out of
             // samples, with no call to stop it.
             const unsigned id = audio->playEffect("sfx/blip.wav");
             EXPECT_TRUE(waitFor([&] { return !audio->isEffectPlaying(id); }));
             return id;
         }},
        {"stopped",
         [&] {
             const unsigned id = audio->playEffect("sfx/hum.wav", true);
             audio->stopEffect(id);
             return id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.howItEnded);
        const unsigned dead = c.endAPlay();
        ASSERT_NE(dead, 0u);
        const unsigned live = audio->playEffect("sfx/hum.wav", true);
        ASSERT_NE(live, 0u);
        EXPECT_NE(live, dead);
        EXPECT_EQ(live % SdlMixerAudioEngine::kChannels, dead % SdlMixerAudioEngine::kChannels)
            << "the mixer takes the lowest free channel, so the new play reuses the old one";

        // If ids were matched by channel alone, these two calls would pause and then stop the new
        // play instead of doing nothing.
        audio->pauseEffect(dead);
        EXPECT_EQ(Mix_Paused(-1), 0);
        audio->stopEffect(dead);
        EXPECT_TRUE(audio->isEffectPlaying(live));
        // Stopping the live play frees its channel, so the next case starts with an idle mixer as
        // well.
        audio->stopEffect(live);
    }
}

// The two looping plays must sit on different channels; otherwise the counts of 2 below could not
// show that both were reached.
TEST_F(SdlMixerAudioEngineTest, AllEffectsPauseResumeAndStopTogether) {
    const unsigned a = audio->playEffect("sfx/hum.wav", true);
    const unsigned b = audio->playEffect("sfx/hum.wav", true);
    EXPECT_NE(a % SdlMixerAudioEngine::kChannels, b % SdlMixerAudioEngine::kChannels);
    audio->pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(a) || audio->isEffectPlaying(b));
}

TEST_F(SdlMixerAudioEngineTest, EveryChannelBusyDropsThePlayWithALogLine) {
    // The plays loop so that no channel comes free before the extra play is tried. The single log
    // line checked afterwards also proves that filling the channels logged nothing.
    for (int i = 0; i < SdlMixerAudioEngine::kChannels; ++i)
        ASSERT_NE(audio->playEffect("sfx/hum.wav", true), 0u);
    EXPECT_EQ(audio->playEffect("sfx/hum.wav"), 0u);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("sfx/hum.wav"), std::string::npos);
}

TEST_F(SdlMixerAudioEngineTest, MissingOrUndecodableFilePlaysNothingAndLogsItsNameOnce) {
    for (const char* name : {"sfx/absent.wav", "sfx/notes.wav"}) {
        SCOPED_TRACE(name);
        clearLog();
        // The preload and both plays fail on the same name, yet one line is expected for the three
        // attempts. A failed sound is therefore remembered, across preloading and playing alike.
        audio->preloadEffect(name);
        EXPECT_EQ(audio->playEffect(name), 0u);
        EXPECT_EQ(audio->playEffect(name, true), 0u);
        ASSERT_EQ(logLines().size(), 1u) << "repeated plays of a bad sound must not flood the log";
        EXPECT_NE(logLines()[0].find(name), std::string::npos) << logLines()[0];

        // Clearing the log separates the music count from the effect count. The two music calls
        // use two different bad names and must give a line each, even though the effect side has
        // already reported one of them.
        clearLog();
        audio->playBackgroundMusic(std::string(name) + ".music", true);
        audio->playBackgroundMusic(name, true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(logLines().size(), 2u);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerAudioEngineTest, MusicLoopsPastItsEndUntilStopped) {
    audio->playBackgroundMusic("sfx/blip.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // 150 ms is more than seven lengths of the 20 ms blip, so a track that did not loop would have
    // ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150)); // several times the track's length
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    // Paused music counts as not playing, unlike a paused effect, whose id still reports true.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "resume does not restart stopped music";

    audio->playBackgroundMusic("sfx/blip.wav", false);
    EXPECT_TRUE(waitFor([&] { return !audio->isBackgroundMusicPlaying(); })) << "a single play ends";
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SdlMixerAudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked;
        float kept;
        int mixer;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The mixer's full volume is 128, so 0.25 becomes 32 and 1.7 is first cut to 1.0. NaN has a
    // case of its own because it fails ordered comparisons and can slip through a plain min/max
    // clamp; it must end as silence.
    for (const Case& c :
         std::vector<Case>{{-0.5f, 0.0f, 0}, {0.25f, 0.25f, 32}, {1.7f, 1.0f, 128}, {nan, 0.0f, 0}}) {
        SCOPED_TRACE(c.asked);
        audio->setBackgroundMusicVolume(c.asked);
        audio->setEffectsVolume(c.asked);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio->getEffectsVolume(), c.kept);
        // A volume of -1 asks SDL_mixer for the current value without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer);
    }
}

TEST_F(SdlMixerAudioEngineTest, DecodesMp3ForEffectsAndMusic) {
    auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(has(audio->effectDecoders(), "MP3")) << "install libmpg123-0 for SDL2_mixer's MP3 decoder";
    EXPECT_TRUE(has(audio->musicDecoders(), "MP3"));

    const unsigned id = audio->playEffect("sfx/quiet.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->playBackgroundMusic("sfx/quiet.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// Freeing a sound that a channel is still reading would leave the mixer on dead memory, so
// unloading and ending must first stop whatever uses it. The replay of the hum is left running,
// which gives end() both an effect and a track to stop.
TEST_F(SdlMixerAudioEngineTest, UnloadAndEndStopWhatTheyFree) {
    const unsigned id = audio->playEffect("sfx/hum.wav", true);
    audio->unloadEffect("sfx/hum.wav");
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(audio->playEffect("sfx/hum.wav"), 0u) << "an unloaded effect loads again on its next play";

    audio->playBackgroundMusic("sfx/hum.wav", true);
    audio->end();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(audio->playEffect("sfx/blip.wav"), 0u) << "the engine stays usable after end";
}

// The second open() must return null with a reason while the fixture's engine is alive. After the
// reset the same call succeeds, which shows that destroying the engine releases the mixer.
TEST_F(SdlMixerAudioEngineTest, OnlyOneEngineMayHoldTheMixer) {
    std::string whyNot;
    EXPECT_EQ(SdlMixerAudioEngine::open(&whyNot), nullptr);
    EXPECT_FALSE(whyNot.empty());
    audio.reset();
    EXPECT_NE(SdlMixerAudioEngine::open(), nullptr) << "closing the first frees the mixer";
}

} // namespace
