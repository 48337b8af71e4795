#include "DesktopLoop.h"

#include "DesktopInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/headless/RasterisingHeadlessRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifndef BRINDLECAST_SOURCE_RESOURCES
#define BRINDLECAST_SOURCE_RESOURCES ""
#endif

namespace desktop {
namespace {

using engine::Director;

void setUpFiles(const DesktopOptions& options, const char* argv0) {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string root = options.resourcesDir;
    if (root.empty()) root = engine::FileUtils::defaultResourceRoot(argv0, BRINDLECAST_SOURCE_RESOURCES);
    std::error_code ec;
    if (!root.empty() && !std::filesystem::is_directory(root, ec)) {
        engine::log("the resources folder %s does not exist", root.c_str());
    }
    if (root.empty()) {
        engine::log("no resources folder found; use --resources DIR");
    } else {
        files->setSearchPaths({root});
    }
    if (!options.saveDir.empty()) files->setWritablePath(options.saveDir);
}

int finish(const DesktopOptions& options, int code) {
    if (code == 0 && !options.screenshotPath.empty()) {
        if (!engine::saveScreenshot(*Director::instance()->renderer(), options.screenshotPath)) code = 1;
    }
    Director::instance()->purge();
    engine::AudioEngine::shutdown();
    return code;
}

// No window, no sound device; every frame is exactly one animation interval long, so a run
// is repeatable.
int runHeadless(const DesktopOptions& options, engine::Application& application) {
    Director* director = Director::instance();
    director->setWinSize(
        engine::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));
    if (options.screenshotPath.empty()) {
        director->setRenderer(
            std::make_unique<engine::HeadlessRenderer>(options.windowWidth, options.windowHeight));
    } else {
        director->setRenderer(
            engine::createRasterisingHeadlessRenderer(options.windowWidth, options.windowHeight));
    }
    engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
    if (!application.applicationDidFinishLaunching()) return finish(options, 1);
    for (int frame = 0; frame < options.frames && !director->isEndRequested(); ++frame) {
        director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    }
    return finish(options, 0);
}

int runWindowed(const DesktopOptions& options, engine::Application& application) {
    // Touches come from real fingers and the mouse separately; no synthesised duplicates.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a Wayland session, probing Wayland only prints noise: go straight to X11.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && (!wayland || !*wayland) && x11 && *x11) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "brindlecast: no display available (%s). Run without a window instead: "
                     "brindlecast --headless --frames 120 --screenshot frame.png\n",
                     SDL_GetError());
        return 2;
    }
    // With no display SDL quietly picks a driver that draws nowhere; a window nobody can see
    // is no use, unless someone asked for that driver on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisibleDriver =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisibleDriver && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "brindlecast: no display available. Run without a window instead: "
                             "brindlecast --headless --frames 120 --screenshot frame.png\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Brindlecast", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.windowWidth, options.windowHeight, SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr,
                     "brindlecast: cannot open a window (%s). Run without a window instead: "
                     "brindlecast --headless --frames 120 --screenshot frame.png\n",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 2;
    }
    auto renderer = engine::SdlRenderer::createForWindow(window, true);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 2;
    }
    // A window's back buffer is gone once presented; keep a copy only when a screenshot is wanted.
    if (!options.screenshotPath.empty()) renderer->setKeepFrameCopy(true);
    SDL_RendererInfo info{};
    bool vsync =
        SDL_GetRendererInfo(renderer->sdlRenderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);

    Director* director = Director::instance();
    int drawableW = options.windowWidth;
    int drawableH = options.windowHeight;
    SDL_GetRendererOutputSize(renderer->sdlRenderer(), &drawableW, &drawableH);
    director->setWinSize(engine::Size(static_cast<float>(drawableW), static_cast<float>(drawableH)));
    director->setRenderer(std::move(renderer));
    engine::AudioEngine::instance(); // opens the sound device, or falls back to silence

    int code = 0;
    if (!application.applicationDidFinishLaunching()) code = 1;

    DesktopInput input;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = code == 0;
    bool minimised = false;
    int frames = 0;
    while (running) {
        SDL_Event event;
        // While hidden nothing is drawn: sleep in the event queue instead of spinning.
        bool got = minimised ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0;
        while (got) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                    minimised = true;
                    input.cancelAll();
                    application.applicationDidEnterBackground();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                    minimised = false;
                    application.applicationWillEnterForeground();
                    last = SDL_GetPerformanceCounter();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.cancelAll();
                }
            }
            if (isBackKey(event)) application.applicationBackPressed();
            input.handle(event, drawableW, drawableH);
            got = SDL_PollEvent(&event) != 0;
        }
        if (!running || director->isEndRequested()) break;
        if (minimised) continue;

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        // A long stall (a dragged window, a debugger) must not become one giant game step.
        if (dt > 0.25f) dt = 0.25f;
        director->mainLoop(dt);
        if (options.frames > 0 && ++frames >= options.frames) break;

        if (!vsync) {
            // No vsync: sleep out the rest of the frame.
            double interval = director->getAnimationInterval();
            double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
            if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
        }
    }
    code = finish(options, code);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

} // namespace

int runDesktop(const DesktopOptions& options, engine::Application& application, const char* argv0) {
    // --log FILE: every line goes to stderr and to the file, for bug reports.
    FILE* logFile = nullptr;
    engine::LogSink previous;
    if (!options.logPath.empty()) {
        logFile = std::fopen(options.logPath.c_str(), "a");
        if (!logFile) {
            std::fprintf(stderr, "brindlecast: cannot open the log file %s\n", options.logPath.c_str());
            return 1;
        }
        previous = engine::setLogSink([logFile](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::fprintf(logFile, "%s\n", line.c_str());
            std::fflush(logFile);
        });
    }
    setUpFiles(options, argv0);
    int code = options.headless ? runHeadless(options, application) : runWindowed(options, application);
    if (logFile) {
        engine::setLogSink(previous);
        std::fclose(logFile);
    }
    return code;
}

} // namespace desktop
