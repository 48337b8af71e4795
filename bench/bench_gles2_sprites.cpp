// The same moving sprites drawn by the OpenGL ES renderer and by the SDL software renderer,
// through RenderContext as the scene graph batches them: all of one renderer's frames, then all
// of the other's, so neither pays for the other's caches and threads. Here the
// OpenGL ES side runs on Mesa's software driver (llvmpipe) in an EGL pbuffer: the figures say
// how the two CPU rasterisers compare, not what a phone's GPU does. Each GLES frame ends with
// glFinish so its time includes the drawing, not just the queueing.
#include "engine/render/RenderContext.h"
#include "engine/render/sdl/SdlRenderer.h"

#if defined(BRINDLECAST_HAVE_GLES2) && defined(BRINDLECAST_HAVE_EGL)
#include "EglPbufferContext.h"
#include "engine/render/gles2/Gles2Renderer.h"

#include <GLES2/gl2.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kSpriteSize = 48;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 60;

std::vector<std::uint8_t> spritePixels() {
    std::vector<std::uint8_t> rgba;
    const float r = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const float a = std::clamp(r - std::hypot(x + 0.5f - r, y + 0.5f - r), 0.0f, 1.0f);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(5 * x), static_cast<std::uint8_t>(5 * y), 180,
                                     static_cast<std::uint8_t>(a * 255)});
        }
    }
    return rgba;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One frame of `count` sprites drifting with the frame number, all of one texture.
void drawFrame(Renderer& renderer, RenderContext& context, TextureId texture, int count, int frame) {
    renderer.beginFrame(Color4B(30, 40, 50, 255));
    context.begin(kHeight);
    for (int i = 0; i < count; ++i) {
        const float x =
            std::fmod(static_cast<float>(i * 37 + frame * (1 + i % 5)), static_cast<float>(kWidth));
        const float y =
            std::fmod(static_cast<float>(i * 53 + frame * (1 + i % 3)), static_cast<float>(kHeight));
        const float s = kSpriteSize;
        context.drawQuad(texture, BlendMode::Alpha, {{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}, {},
                         Color4B(255, 255, 255, 255));
    }
    context.finish();
    renderer.endFrame();
}

} // namespace

int main() {
#if defined(BRINDLECAST_HAVE_GLES2) && defined(BRINDLECAST_HAVE_EGL)
    std::string why;
    auto egl = EglPbufferContext::create(kWidth, kHeight, why);
    if (!egl) {
        std::printf("bench_gles2_sprites: skipped, no OpenGL ES context: %s\n", why.c_str());
        return 0;
    }
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    auto software = SdlRenderer::createSoftware(kWidth, kHeight);
    if (!gles || !software) return 1;
    std::printf("OpenGL ES on %s (Mesa's software driver here, not a GPU); %d x %d, %d px sprites, median of "
                "%d frames\n",
                EglPbufferContext::driverName().c_str(), kWidth, kHeight, kSpriteSize, kMeasuredFrames);
    const std::vector<std::uint8_t> pixels = spritePixels();
    const TextureId glesTexture = gles->createTexture(kSpriteSize, kSpriteSize, pixels.data());
    const TextureId softwareTexture = software->createTexture(kSpriteSize, kSpriteSize, pixels.data());
    RenderContext glesContext(*gles, kHeight);
    RenderContext softwareContext(*software, kHeight);
    for (int count : {100, 1000, 4000}) {
        std::vector<double> glesMs, softwareMs;
        for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
            auto start = std::chrono::steady_clock::now();
            drawFrame(*gles, glesContext, glesTexture, count, frame);
            glFinish();
            if (frame >= kWarmUpFrames)
                glesMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
            auto start = std::chrono::steady_clock::now();
            drawFrame(*software, softwareContext, softwareTexture, count, frame);
            if (frame >= kWarmUpFrames)
                softwareMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        std::printf("N = %5d  OpenGL ES (llvmpipe) %8.3f ms  SDL software %8.3f ms\n", count, median(glesMs),
                    median(softwareMs));
    }
    gles->destroyTexture(glesTexture);
    return 0;
#else
    std::printf("bench_gles2_sprites: skipped, built without OpenGL ES or EGL\n");
    return 0;
#endif
}
