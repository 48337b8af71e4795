#include "DesktopLoop.h"

#include "DesktopInput.h"
#include "DesktopKeys.h"
#include "ReplayWindow.h"

#include "DesktopSettings.h"
#include "DesktopWindow.h"
#include "LogFile.h"
#include "WindowDrawing.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/headless/RasterisingHeadlessRenderer.h"
#include "progress/SaveFolderLock.h"
#include <memory>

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

} // namespace

std::string findResources(const char* argv0) {
    // Installed: the executable in PREFIX/bin, its data in PREFIX/share/brindlecast. Found from
    // where the executable is, so an unpacked package runs from any folder.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    if (!exe.empty()) {
        std::filesystem::path installed =
            exe.parent_path().parent_path() / "share" / "brindlecast" / "resources";
        if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string() + "/";
    }
    return engine::FileUtils::defaultResourceRoot(argv0 ? argv0 : "", BRINDLECAST_SOURCE_RESOURCES);
}

namespace {

void setUpFiles(const DesktopOptions& options, const char* argv0) {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string root = options.resourcesDir;
    if (root.empty()) root = findResources(argv0);
    std::error_code ec;
    if (!root.empty() && !std::filesystem::is_directory(root, ec)) {
        engine::log(engine::LogLevel::Warning, "desktop", "the resources folder %s does not exist",
                    root.c_str());
    }
    if (root.empty()) {
        engine::log(engine::LogLevel::Warning, "desktop", "no resources folder found; use --resources DIR");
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
    // The remembered window, the command line over it, and never off every display.
    const std::string settingsPath =
        engine::FileUtils::instance()->getWritablePath() + desktopSettingsFileName();
    DesktopSettings settings = readDesktopSettings(settingsPath);
    if (options.windowGiven) {
        settings.windowWidth = options.windowWidth;
        settings.windowHeight = options.windowHeight;
    }
    if (options.fullscreen) settings.fullscreen = true;
    if (!options.renderer.empty()) settings.renderer = options.renderer;
    settings = fitToDisplays(settings, displayAreas());

    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(settings);
    if (!window) {
        std::fprintf(stderr,
                     "brindlecast: cannot open a window (%s). Run without a window instead: "
                     "brindlecast --headless --frames 120 --screenshot frame.png\n",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 2;
    }
    WindowDrawing drawing =
        makeWindowDrawing(window->sdl(), settings.renderer, !options.screenshotPath.empty());
    if (!drawing.renderer) {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 2;
    }
    const bool vsync = drawing.vsync;

    // The game lays itself out once, for the drawable it starts in (pixels, so a high-density
    // display draws at its own resolution); a later size shows that frame fitted and centred.
    Director* director = Director::instance();
    int windowW = 0, windowH = 0, frameW = 0, frameH = 0;
    window->sizes(windowW, windowH, frameW, frameH);
    director->setWinSize(engine::Size(static_cast<float>(frameW), static_cast<float>(frameH)));
    director->setRenderer(std::move(drawing.renderer));
    engine::FrameFit fit = window->fitFrame(frameW, frameH);
    auto refit = [&] {
        int drawableW = 0, drawableH = 0;
        window->sizes(windowW, windowH, drawableW, drawableH);
        fit = window->fitFrame(frameW, frameH);
        drawing.setFrameFit(drawableW == frameW && drawableH == frameH ? nullptr : &fit);
    };
    engine::AudioEngine::instance(); // opens the sound device, or falls back to silence

    int code = 0;
    if (!application.applicationDidFinishLaunching()) code = 1;

    DesktopInput input;
    DesktopKeys keys(application, [&] {
        input.cancelAll();
        window->toggleFullscreen();
    });
    // --record: a replay of every level played; --replay: one level played back, the player's
    // own input ignored.
    std::unique_ptr<WindowRecording> recording;
    if (!options.recordPath.empty()) {
        recording = std::make_unique<WindowRecording>(options.recordPath, options.seed);
        keys.setObserver([&](KeyPress press) { recording->key(press); });
    }
    std::unique_ptr<WindowPlayback> playback;
    if (code == 0 && !options.replayPath.empty()) {
        playback = std::make_unique<WindowPlayback>();
        if (!playback->start(options.replayPath)) code = 2;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = code == 0;
    bool minimised = false;
    int frames = 0;
    refit();
    while (running) {
        if (recording) recording->frame();
        SDL_Event event;
        // While hidden nothing is drawn: sleep in the event queue instead of spinning.
        bool got = minimised ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0;
        while (got) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                    minimised = true;
                    input.cancelAll();
                    if (recording) recording->app(true);
                    application.applicationDidEnterBackground();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                    minimised = false;
                    if (recording) recording->app(false);
                    application.applicationWillEnterForeground();
                    last = SDL_GetPerformanceCounter();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.cancelAll();
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                           event.window.event == SDL_WINDOWEVENT_MOVED) {
                    window->noteMovedOrResized();
                    refit();
                }
            }
            if (!playback && !keys.handle(event)) input.handle(event, fit, windowW, windowH);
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
        if (playback && playback->done()) break;

        if (!vsync) {
            // No vsync: sleep out the rest of the frame.
            double interval = director->getAnimationInterval();
            double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
            if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
        }
    }
    if (playback && code == 0) code = playback->finish();
    recording.reset();
    code = finish(options, code);
    writeDesktopSettings(settingsPath, window->remembered(settings));
    // The renderer draws into the window (a GL context, an SDL_Renderer): it goes first.
    director->setRenderer(nullptr);
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

} // namespace

int runDesktop(const DesktopOptions& options, engine::Application& application, const char* argv0) {
    LogFile log;
    if (!log.open(options.logPath)) return 1;
    setUpFiles(options, argv0);
    // One game per save folder; a second one plays without saving (progress/SaveFolderLock.h).
    lockSaveFolderForThisProcess(engine::FileUtils::instance()->getWritablePath());
    int code = options.headless ? runHeadless(options, application) : runWindowed(options, application);
    return code;
}

} // namespace desktop
