// Moving sprites through the scene graph against the same quads sent straight to SDL, both on
// the SDL software renderer into an 800 × 480 surface. Frames are interleaved (scene, raw
// copies, raw geometry) with identical positions, so the ratio compares like with like. The
// goal: at 8,000 sprites the scene graph costs at most 1.05 times the fastest raw path, over
// three runs.
#include "BenchGoal.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSpriteSize = 32;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 90;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kRatioGoal = 1.05;
constexpr int kGoalSprites = 8000;
constexpr int kRuns = 3;

// A disc with a soft edge: the corners are transparent, as in most game sprites.
std::vector<std::uint8_t> spritePixels() {
    std::vector<std::uint8_t> rgba;
    // Half the side, so the disc touches the tile's edges; distances run from pixel centres. The
    // corner pixel lies about 21.9 from the middle and gets alpha 0, while x = 0, y = 15 lies
    // about 15.51 away, giving 0.49 and a byte of 125.
    const float r = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * y), 180,
                                     static_cast<std::uint8_t>(a * 255)});
        }
    }
    return rgba;
}

// World positions (y up) of every sprite in every frame: each drifts with its own velocity and
// wraps around the window.
class Motion {
public:
    explicit Motion(int count) {
        // The fixed seed gives the same motion on every run. Unsigned arithmetic wraps by
        // definition, and the 24 bits kept from the state fit a float exactly, so next() stays in
        // [0, 1) and never rounds up to 1.
        unsigned state = 12345;
        auto next = [&] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < count; ++i) {
            m_start.push_back({next() * kWidth, next() * kHeight});
            // Each axis gets a velocity in [-3, 3) pixels per frame.
            m_velocity.push_back({next() * 6 - 3, next() * 6 - 3});
        }
    }
    Point at(int sprite, int frame) const {
        // fmod keeps the sign of its first argument, so a hundred widths are added to keep the sum
        // positive; 100 frames drift by at most 300 pixels. From x = 10 at -3 per frame, frame 5
        // gives 79995, which wraps to 795.
        float x = std::fmod(m_start[sprite].x + m_velocity[sprite].x * frame + kWidth * 100.0f, kWidth);
        float y = std::fmod(m_start[sprite].y + m_velocity[sprite].y * frame + kHeight * 100.0f, kHeight);
        // Whole pixels only, so that no path has to place a sprite between pixels.
        return {std::floor(x), std::floor(y)};
    }

private:
    std::vector<Point> m_start;
    std::vector<Point> m_velocity;
};

// Taken by value because sorting reorders the list, which must not be empty. With 90 samples it
// averages the sorted entries 44 and 45.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F> double timeMs(F&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same pixels from two paths: counts differing bytes of the last frame.
long differingBytes(SdlRenderer& renderer, const std::vector<std::uint8_t>& other) {
    std::vector<std::uint8_t> mine;
    int w = 0, h = 0;
    // -1 means the comparison could not be made; 0 means that every byte matches.
    if (!renderer.readPixels(mine, w, h) || mine.size() != other.size()) return -1;
    long differ = 0;
    for (size_t i = 0; i < mine.size(); ++i) differ += mine[i] != other[i];
    return differ;
}

// One run at `count` sprites; returns the ratio of the scene graph to the fastest raw path
// (0 when there is no software renderer).
double run(int count) {
    Director* director = Director::instance();
    director->purge();
    director->setWinSize(Size(kWidth, kHeight));
    director->setContentScaleFactor(1.0f);
    std::unique_ptr<SdlRenderer> owned = SdlRenderer::createSoftware(kWidth, kHeight);
    if (!owned) return 0;
    SdlRenderer* renderer = owned.get();
    director->setRenderer(std::move(owned));
    SDL_Renderer* sdl = renderer->sdlRenderer();
    const Color4B clear{30, 40, 50, 255};
    director->setClearColor(clear);

    std::vector<std::uint8_t> pixels = spritePixels();
    RefPtr<Texture2D> texture(Texture2D::createWithPixels(pixels.data(), kSpriteSize, kSpriteSize));
    Scene* scene = Scene::create();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);

    // The raw paths own a texture of their own with the same pixels.
    SDL_Texture* raw =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
    SDL_UpdateTexture(raw, nullptr, pixels.data(), kSpriteSize * 4);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices(4 * static_cast<size_t>(count));
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(4 * i + k);
    }
    const SDL_Color white{255, 255, 255, 255};
    const float half = kSpriteSize / 2.0f;

    Motion motion(count);
    auto sceneFrame = [&](int frame) {
        for (int i = 0; i < count; ++i) sprites[i]->setPosition(motion.at(i, frame));
        director->mainLoop(1.0f / 60.0f);
    };
    auto clearFrame = [&] {
        SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(sdl);
    };
    auto copyFrame = [&](int frame) {
        clearFrame();
        for (int i = 0; i < count; ++i) {
            Point p = motion.at(i, frame);
            SDL_FRect dst{p.x - half, kHeight - p.y - half, kSpriteSize, kSpriteSize};
            SDL_RenderCopyF(sdl, raw, nullptr, &dst);
        }
        SDL_RenderPresent(sdl);
    };
    auto geometryFrame = [&](int frame) {
        clearFrame();
        for (int i = 0; i < count; ++i) {
            Point p = motion.at(i, frame);
            float left = p.x - half, top = kHeight - p.y - half;
            float right = left + kSpriteSize, bottom = top + kSpriteSize;
            SDL_Vertex* v = &vertices[4 * static_cast<size_t>(i)];
            v[0] = {{left, bottom}, white, {0, 1}};
            v[1] = {{right, bottom}, white, {1, 1}};
            v[2] = {{left, top}, white, {0, 0}};
            v[3] = {{right, top}, white, {1, 0}};
        }
        SDL_RenderGeometry(sdl, raw, vertices.data(), 4 * count, indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(sdl);
    };

    std::vector<double> sceneMs, copyMs, geometryMs;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        double s = timeMs([&] { sceneFrame(frame); });
        double c = timeMs([&] { copyFrame(frame); });
        double g = timeMs([&] { geometryFrame(frame); });
        if (frame >= kWarmUpFrames) {
            sceneMs.push_back(s);
            copyMs.push_back(c);
            geometryMs.push_back(g);
        }
    }
    // The last frame once more through the scene graph, to check both paths drew the same.
    std::vector<std::uint8_t> rawPixels;
    int w = 0, h = 0;
    renderer->readPixels(rawPixels, w, h);
    sceneFrame(kWarmUpFrames + kMeasuredFrames - 1);
    long differ = differingBytes(*renderer, rawPixels);

    double sceneMedian = median(sceneMs), copyMedian = median(copyMs), geometryMedian = median(geometryMs);
    bool copyFaster = copyMedian < geometryMedian;
    double rawMedian = copyFaster ? copyMedian : geometryMedian;
    double ratio = sceneMedian / rawMedian;
    std::printf("N = %5d  scene graph %7.3f ms  raw RenderCopyF %7.3f ms  raw RenderGeometry %7.3f ms\n",
                count, sceneMedian, copyMedian, geometryMedian);
    std::printf("           ratio scene / fastest raw (%s) = %.3f (goal <= %.2f: %s)  within %.1f ms: %s  "
                "differing bytes against raw geometry: %ld\n",
                copyFaster ? "RenderCopyF" : "RenderGeometry", ratio, kRatioGoal,
                ratio <= kRatioGoal ? "yes" : "NO", kFrameBudgetMs,
                sceneMedian <= kFrameBudgetMs ? "yes" : "NO", differ);

    SDL_DestroyTexture(raw);
    texture.reset();
    director->purge();
    return ratio;
}

} // namespace

int main() {
    std::printf("bench_sprites: %d x %d SDL software renderer, moving %d x %d sprites of one texture, "
                "median of %d frames after %d warm-up\n",
                kWidth, kHeight, kSpriteSize, kSpriteSize, kMeasuredFrames, kWarmUpFrames);
    run(1000);
    std::vector<double> ratios;
    for (int i = 0; i < kRuns; ++i) ratios.push_back(run(kGoalSprites));
    std::printf("\n");
    bench::reportGoal("sprites through the scene graph / raw SDL, 8,000 sprites", bench::Better::Lower,
                      kRatioGoal, bench::spreadOf(ratios), "x");
    return 0;
}
