#include "engine/audio/sdl_mixer/SdlMixerAudioEngine.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

// A decoded sound as mono floats at the mixer's rate.
struct Decoded {
    std::vector<float> samples;
    int rate = 0;
    float seconds() const {
        return rate ? static_cast<float>(samples.size()) / static_cast<float>(rate) : 0.0f;
    }
    float peak() const {
        float p = 0;
        for (float s : samples) p = std::max(p, std::fabs(s));
        return p;
    }
};

class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        s_engine = engine::SdlMixerAudioEngine::open(&why).release();
        if (!s_engine) s_whyNot = why;
    }
    static void TearDownTestSuite() {
        delete s_engine;
        s_engine = nullptr;
    }
    void SetUp() override {
        if (!s_engine) GTEST_SKIP() << "no SDL2_mixer device: " << s_whyNot;
    }

    // Decodes through SDL2_mixer, the way the game's effects are loaded.
    static bool decode(const std::string& path, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return false;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        out.rate = freq;
        out.samples.clear();
        const size_t bytes = SDL_AUDIO_BITSIZE(format) / 8;
        const size_t frames = chunk->alen / (bytes * static_cast<size_t>(channels));
        for (size_t f = 0; f < frames; ++f) {
            const Uint8* p = chunk->abuf + f * bytes * static_cast<size_t>(channels);
            float v = 0;
            if (format == AUDIO_S16SYS)
                v = *reinterpret_cast<const Sint16*>(p) / 32768.0f;
            else if (format == AUDIO_F32SYS)
                v = *reinterpret_cast<const float*>(p);
            out.samples.push_back(v);
        }
        Mix_FreeChunk(chunk);
        return true;
    }

    static engine::SdlMixerAudioEngine* s_engine;
    static std::string s_whyNot;
};

engine::SdlMixerAudioEngine* SoundsTest::s_engine = nullptr;
std::string SoundsTest::s_whyNot;

std::vector<std::string> preloadedEffects() {
    pugi::xml_document doc;
    std::vector<std::string> names;
    if (!doc.load_file((kRoot + "/sound/sfxPreload.xml").c_str())) return names;
    for (pugi::xml_node fx : doc.child("iScript").children("fx"))
        names.push_back(fx.attribute("file").value());
    return names;
}

// Across the seam the wave goes on as it does everywhere else. Hats and noise make single
// samples jumpy, so the check compares the mean of the 16 samples after a point with the mean
// of the 16 before it (a third of a millisecond each): a click is a step that survives the
// averaging. The seam may step no more than the sound's own sharpest attacks do (a loop may
// well wrap onto a downbeat); a cut-off tail or a gap of padding steps further.
float stepAt(const std::vector<float>& x, size_t at) {
    const size_t n = x.size(), w = 16;
    float before = 0, after = 0;
    for (size_t k = 0; k < w; ++k) {
        before += x[(at + n - w + k) % n];
        after += x[(at + k) % n];
    }
    return std::fabs(after - before) / w;
}

void expectSeamless(const Decoded& d) {
    const auto& x = d.samples;
    ASSERT_GT(x.size(), 64u);
    std::vector<float> steps;
    for (size_t i = 0; i < x.size(); i += 7) steps.push_back(stepAt(x, i));
    std::sort(steps.begin(), steps.end());
    const float busy = steps[steps.size() * 999 / 1000];
    EXPECT_LT(stepAt(x, 0), busy) << "the seam steps by " << stepAt(x, 0) << " against " << busy;
}

TEST_F(SoundsTest, EveryEffectDecodesShortAndUnclipped) {
    const std::vector<std::string> effects = preloadedEffects();
    // the fixed names the game plays, besides the catalogues' own
    for (const char* fixed : {"click", "construction", "addHeart", "decHeart", "finalWave", "completeGame",
                              "gameOver", "napalm", "firework"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), std::string("sound/sfx/") + fixed), effects.end())
            << fixed << " is not in the preload script";
    for (const std::string& name : effects) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(decode(kRoot + "/" + name + ".mp3", d)) << Mix_GetError();
        EXPECT_GT(d.peak(), 0.3f) << "too quiet";
        EXPECT_LT(d.peak(), 0.999f) << "clipped";
        const bool loops =
            name.find("gun") != std::string::npos || name.find("firework") != std::string::npos;
        if (loops)
            expectSeamless(d);
        else
            EXPECT_LT(d.seconds(), 1.0f);
    }
}

// A loop must be a whole number of beats long (so the bars line up when it repeats), long
// enough not to tire, and continuous across its seam.
TEST_F(SoundsTest, MusicLoopsAreWholeBeatsAndSeamless) {
    struct Piece {
        const char* file;
        float bpm;
    } pieces[] = {{"sound/music/Ashen_Rampart_Title.mp3", 96.0f},
                  {"sound/music/Ashen_Rampart_Ingame.mp3", 120.0f}};
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.file);
        Decoded d;
        ASSERT_TRUE(decode(kRoot + "/" + p.file, d)) << Mix_GetError();
        EXPECT_GE(d.seconds(), 45.0f);
        float beats = d.seconds() * p.bpm / 60.0f;
        EXPECT_NEAR(beats, std::round(beats), 0.02f) << d.seconds() << " s";
        EXPECT_LT(d.peak(), 0.999f) << "clipped";
        expectSeamless(d);
    }
}

} // namespace
