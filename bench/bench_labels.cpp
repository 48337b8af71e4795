// Frame cost of 500 bitmap-font labels (text changing every frame, and static) against the
// same number of glyphs drawn as sprites of one texture, measured side by side in one run
// through the recording headless renderer.
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/LabelBMFont.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kLabels = 500;
constexpr int kWarmupFrames = 10;
constexpr int kMeasuredFrames = 100;
// The three cases take turns, so drifts in the allocator or the clock hit them alike.
constexpr int kRounds = 7;

// A made-up ASCII font: 16 × 16 cells on a 256 × 256 page, a handful of kerning pairs so the
// pair lookup is part of the cost.
std::string writeFont(const std::string& folder) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    IMG_SavePNG(page, (folder + "/bench.png").c_str());
    SDL_FreeSurface(page);

    std::string fnt =
        "info face=\"Bench\" size=16\ncommon lineHeight=18 base=14 scaleW=256 scaleH=256 pages=1\n"
        "page id=0 file=\"bench.png\"\nchars count=95\n";
    for (int id = 32; id < 127; ++id) {
        int cell = id - 32;
        // The space has no picture, as in real fonts.
        const char* box = id == ' ' ? " width=0 height=0" : " width=12 height=14";
        fnt += "char id=" + std::to_string(id) + " x=" + std::to_string(cell % 16 * 16) +
               " y=" + std::to_string(cell / 16 * 16) + box + " xoffset=1 yoffset=2 xadvance=11 page=0\n";
    }
    const char* pairs[] = {"AV", "VA", "Wa", "Te", "Yo", "LT", "av", "ve", "ol", "ld"};
    fnt += "kernings count=" + std::to_string(std::size(pairs)) + "\n";
    for (const char* pair : pairs) {
        fnt += "kerning first=" + std::to_string(pair[0]) + " second=" + std::to_string(pair[1]) +
               " amount=-1\n";
    }
    std::string path = folder + "/bench.fnt";
    std::ofstream(path) << fnt;
    return path;
}

void formatText(char* out, size_t size, int label, int frame) {
    std::snprintf(out, size, "Wave %d Gold %d", (label + frame) % 40, (label * 37 + frame * 13) % 10000);
}

// Average milliseconds per frame with `scene` on stage; `beforeFrame` runs ahead of each.
template <class BeforeFrame> double timeFrames(Scene* scene, BeforeFrame beforeFrame) {
    Director* director = Director::instance();
    director->replaceScene(scene);
    for (int i = 0; i < kWarmupFrames; ++i) {
        beforeFrame(i);
        director->mainLoop(1.0f / 60.0f);
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        beforeFrame(kWarmupFrames + i);
        director->mainLoop(1.0f / 60.0f);
    }
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kMeasuredFrames;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    std::string folder = (std::filesystem::temp_directory_path() / "brindlecast-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "can not make a temporary folder\n");
        return 1;
    }
    Director* director = Director::instance();
    director->setWinSize(Size(960, 640));
    director->setRenderer(std::make_unique<HeadlessRenderer>(960, 640));
    std::string font = writeFont(folder);

    // Labels: one scene of 500, spread over the window.
    Scene* labelScene = Scene::create();
    labelScene->retain();
    std::vector<LabelBMFont*> labels;
    size_t glyphs = 0;
    char text[64];
    for (int i = 0; i < kLabels; ++i) {
        formatText(text, sizeof text, i, 0);
        LabelBMFont* label = LabelBMFont::create(text, font);
        label->setPosition(static_cast<float>(i % 5 * 190 + 95), static_cast<float>(i / 5 % 32 * 20 + 10));
        labelScene->addChild(label);
        labels.push_back(label);
        glyphs += label->getQuadCount();
    }
    const size_t glyphsPerLabel = (glyphs + kLabels / 2) / kLabels;

    // Sprites: as many single-glyph sprites of the same page as the labels draw glyphs.
    Scene* spriteScene = Scene::create();
    spriteScene->retain();
    Texture2D* page = TextureCache::instance()->addImage(folder + "/bench.png");
    const size_t sprites = glyphsPerLabel * kLabels;
    for (size_t i = 0; i < sprites; ++i) {
        float cell = static_cast<float>(1 + i % 94);
        Sprite* sprite = Sprite::createWithTexture(
            page, Rect(cell * 16.0f - std::floor(cell / 16) * 256.0f, std::floor(cell / 16) * 16.0f, 12, 14));
        sprite->setPosition(static_cast<float>(i % 87 * 11 + 6), static_cast<float>(i / 87 % 32 * 20 + 10));
        spriteScene->addChild(sprite);
    }

    std::vector<double> changing, still, spritesMs;
    int frame = 0;
    for (int round = 0; round < kRounds; ++round) {
        changing.push_back(timeFrames(labelScene, [&](int) {
            ++frame;
            for (int i = 0; i < kLabels; ++i) {
                formatText(text, sizeof text, i, frame);
                labels[static_cast<size_t>(i)]->setString(text);
            }
        }));
        still.push_back(timeFrames(labelScene, [](int) {}));
        spritesMs.push_back(timeFrames(spriteScene, [](int) {}));
    }

    const double changingMs = median(changing), stillMs = median(still), spriteMs = median(spritesMs);
    std::printf("bench_labels: headless recording renderer, median of %d rounds of %d frames\n", kRounds,
                kMeasuredFrames);
    std::printf("  %d bitmap labels, text changing : %8.3f ms/frame\n", kLabels, changingMs);
    std::printf("  %d bitmap labels, static text   : %8.3f ms/frame\n", kLabels, stillMs);
    std::printf("  %zu sprites (%d x %zu glyphs)  : %8.3f ms/frame\n", sprites, kLabels, glyphsPerLabel,
                spriteMs);
    std::printf("  ratio changing labels / sprites : %8.3f\n", changingMs / spriteMs);
    std::printf("  ratio static labels / sprites   : %8.3f\n", stillMs / spriteMs);

    labelScene->release();
    spriteScene->release();
    director->purge();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
