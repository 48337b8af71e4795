/*
 * Checks how the shared audio engine is chosen, replaced and shut down, and which engine is built
 * by default. The SDL driver variable steers that default: an unknown driver must lead to the
 * silent engine and the dummy driver to the mixer. Both the shared engine and the variable are
 * process-wide, so the fixture clears the one and restores the other after each test.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/sdl_mixer/SdlMixerAudioEngine.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <optional>

using namespace engine;

namespace {

class AudioEngineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The text is copied because a later setenv() can make the pointer from getenv() invalid.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) m_previousDriver = driver;
    }
    void TearDown() override {
        AudioEngine::shutdown();
        if (m_previousDriver)
            setenv("SDL_AUDIODRIVER", m_previousDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        EngineTest::TearDown();
    }

private:
    // Empty if the variable was not set at all, so that tear-down removes it instead of leaving an
    // empty value.
    std::optional<std::string> m_previousDriver;
};

// Tells the test when the engine is ended and destroyed.
class WatchedAudioEngine : public NullAudioEngine {
public:
    explicit WatchedAudioEngine(int* gone) : m_gone(gone) {}
    ~WatchedAudioEngine() override { ++*m_gone; }

private:
    int* m_gone;
};

TEST_F(AudioEngineTest, ChosenEngineServesUntilReplacedOrShutDown) {
    int gone = 0;
    auto owned = std::make_unique<WatchedAudioEngine>(&gone);
    WatchedAudioEngine* first = owned.get();
    // Ownership passes to the engine slot. The raw pointer kept above is valid only until the next
    // setInstance() or shutdown().
    AudioEngine::setInstance(std::move(owned));
    EXPECT_EQ(AudioEngine::instance(), first);
    AudioEngine::instance()->playEffect("sfx/click.mp3");
    EXPECT_EQ(first->playedEffects().size(), 1u);

    AudioEngine::setInstance(std::make_unique<WatchedAudioEngine>(&gone));
    EXPECT_EQ(gone, 1) << "the replaced engine is destroyed";
    AudioEngine::shutdown();
    EXPECT_EQ(gone, 2);
}

TEST_F(AudioEngineTest, DefaultFallsBackToSilenceWithOneLogLineWithoutADevice) {
    // Has to be set before the first instance() call, since that call builds the default engine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioEngine* audio = AudioEngine::instance();
    ASSERT_NE(dynamic_cast<NullAudioEngine*>(audio), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("sounds are off"), std::string::npos) << logLines()[0];
    EXPECT_EQ(audio->playEffect("sfx/click.mp3") != 0, true) << "the game goes on as if sounds played";
}

TEST_F(AudioEngineTest, DefaultUsesTheMixerWhenADeviceOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Builds an engine without making it the shared one. The temporary is destroyed at the end of
    // this statement, so only the result of the cast is checked.
    EXPECT_NE(dynamic_cast<SdlMixerAudioEngine*>(createDefaultAudioEngine().get()), nullptr);
    EXPECT_TRUE(logLines().empty());
}

} // namespace
