#include "DesktopLoop.h"

#include "DesktopInput.h"
#include "DesktopKeys.h"
#include "ReplayWindow.h"

#include "DesktopSettings.h"
#include "DesktopWindow.h"
#include "FirstFrameClock.h"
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
#include "engine/render/sdl/SdlRenderer.h"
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

const char* const kRunHeadlessHint = "Run without a window instead: "
                                     "brindlecast --headless --frames 120 --screenshot frame.png";

// Starts SDL's video for a window someone can see; false (with the reason printed) otherwise.
bool startVideo() {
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
        std::fprintf(stderr, "brindlecast: no display available (%s). %s\n", SDL_GetError(),
                     kRunHeadlessHint);
        return false;
    }
    // With no display SDL quietly picks a driver that draws nowhere; a window nobody can see
    // is no use, unless someone asked for that driver on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisibleDriver =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisibleDriver && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "brindlecast: no display available. %s\n", kRunHeadlessHint);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

// The remembered window, the command line over it, and never off every display.
DesktopSettings chooseWindowSettings(const DesktopOptions& options, const std::string& settingsPath) {
    DesktopSettings settings = readDesktopSettings(settingsPath);
    if (options.windowGiven) {
        settings.windowWidth = options.windowWidth;
        settings.windowHeight = options.windowHeight;
    }
    if (options.fullscreen) settings.fullscreen = true;
    if (!options.renderer.empty()) settings.renderer = options.renderer;
    return fitToDisplays(settings, displayAreas());
}

// One open window's frame loop: its events, the frame fit and the pacing.
class WindowSession {
public:
    WindowSession(const DesktopOptions& options, engine::Application& application, DesktopWindow& window,
                  WindowDrawing& drawing)
        : m_options(options), m_application(application), m_window(window), m_drawing(drawing),
          m_keys(application, [this] {
              m_input.cancelAll();
              m_window.toggleFullscreen();
          }) {}

    // The game lays itself out once, for the drawable it starts in (pixels, so a high-density
    // display draws at its own resolution); a later size shows that frame fitted and centred.
    void layOut() {
        int windowW = 0, windowH = 0;
        m_window.sizes(windowW, windowH, m_frameW, m_frameH);
        Director* director = Director::instance();
        director->setWinSize(engine::Size(static_cast<float>(m_frameW), static_cast<float>(m_frameH)));
        director->setRenderer(std::move(m_drawing.renderer));
    }

    // --record: a replay of every level played; --replay: one level played back, the player's
    // own input ignored; nothing is played back after a failed start. Returns the exit code.
    int startReplays(int code) {
        if (!m_options.recordPath.empty()) {
            m_recording = std::make_unique<WindowRecording>(m_options.recordPath, m_options.seed);
            m_keys.setObserver([this](KeyPress press) { m_recording->key(press); });
        }
        if (code == 0 && !m_options.replayPath.empty()) {
            m_playback = std::make_unique<WindowPlayback>();
            if (!m_playback->start(m_options.replayPath)) return 2;
        }
        return code;
    }

    void run() {
        const bool vsync = m_drawing.vsync;
        // SDL's own name for what draws ("software", "opengl"), for the start-up line.
        SDL_RendererInfo info{};
        const char* drawnWith = m_drawing.gles ? "gles2" : "?";
        if (m_drawing.sdl && SDL_GetRendererInfo(m_drawing.sdl->sdlRenderer(), &info) == 0 && info.name)
            drawnWith = info.name;
        Director* director = Director::instance();
        m_last = SDL_GetPerformanceCounter();
        int frames = 0;
        refit();
        while (m_running) {
            if (m_recording) m_recording->frame();
            pumpEvents();
            if (!m_running || director->isEndRequested()) break;
            if (m_minimised) continue;

            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>(secondsBetween(m_last, now));
            m_last = now;
            // A long stall (a dragged window, a debugger) must not become one giant game step.
            if (dt > 0.25f) dt = 0.25f;
            director->mainLoop(dt);
            noteFrameShown(drawnWith);
            if (m_options.frames > 0 && ++frames >= m_options.frames) break;
            if (m_playback && m_playback->done()) break;
            if (!vsync) sleepOutFrame(now);
        }
    }

    int finish(int code) {
        if (m_playback && code == 0) code = m_playback->finish();
        m_recording.reset();
        return code;
    }

private:
    static double secondsBetween(Uint64 from, Uint64 to) {
        return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void refit() {
        int drawableW = 0, drawableH = 0;
        m_window.sizes(m_windowW, m_windowH, drawableW, drawableH);
        m_fit = m_window.fitFrame(m_frameW, m_frameH);
        m_drawing.setFrameFit(drawableW == m_frameW && drawableH == m_frameH ? nullptr : &m_fit);
    }

    void pumpEvents() {
        SDL_Event event;
        // While hidden nothing is drawn: sleep in the event queue instead of spinning.
        bool got = m_minimised ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0;
        while (got) {
            if (event.type == SDL_QUIT) m_running = false;
            if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window.event);
            if (!m_playback && !m_keys.handle(event)) m_input.handle(event, m_fit, m_windowW, m_windowH);
            got = SDL_PollEvent(&event) != 0;
        }
    }

    // Minimise and restore are the phone's background and foreground.
    void handleWindowEvent(Uint8 what) {
        if (what == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
            m_minimised = true;
            m_input.cancelAll();
            if (m_recording) m_recording->app(true);
            m_application.applicationDidEnterBackground();
        } else if (what == SDL_WINDOWEVENT_RESTORED && m_minimised) {
            m_minimised = false;
            if (m_recording) m_recording->app(false);
            m_application.applicationWillEnterForeground();
            m_last = SDL_GetPerformanceCounter();
        } else if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_input.cancelAll();
        } else if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_MOVED) {
            m_window.noteMovedOrResized();
            refit();
        }
    }

    // No vsync: sleep out the rest of the frame.
    static void sleepOutFrame(Uint64 frameStart) {
        double interval = Director::instance()->getAnimationInterval();
        double spent = secondsBetween(frameStart, SDL_GetPerformanceCounter());
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
    }

    const DesktopOptions& m_options;
    engine::Application& m_application;
    DesktopWindow& m_window;
    WindowDrawing& m_drawing;
    DesktopInput m_input;
    DesktopKeys m_keys;
    std::unique_ptr<WindowRecording> m_recording;
    std::unique_ptr<WindowPlayback> m_playback;
    engine::FrameFit m_fit;
    int m_windowW = 0, m_windowH = 0, m_frameW = 0, m_frameH = 0;
    Uint64 m_last = 0;
    bool m_running = true;
    bool m_minimised = false;
};

int runWindowed(const DesktopOptions& options, engine::Application& application) {
    if (!startVideo()) return 2;
    const std::string settingsPath =
        engine::FileUtils::instance()->getWritablePath() + desktopSettingsFileName();
    DesktopSettings settings = chooseWindowSettings(options, settingsPath);
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(settings);
    if (!window) {
        std::fprintf(stderr, "brindlecast: cannot open a window (%s). %s\n", SDL_GetError(),
                     kRunHeadlessHint);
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
    int code = 0;
    {
        WindowSession session(options, application, *window, drawing);
        session.layOut();
        engine::AudioEngine::instance(); // opens the sound device, or falls back to silence
        if (!application.applicationDidFinishLaunching()) code = 1;
        code = session.startReplays(code);
        if (code == 0) session.run();
        code = session.finish(code);
    }
    code = finish(options, code);
    writeDesktopSettings(settingsPath, window->remembered(settings));
    // The renderer draws into the window (a GL context, an SDL_Renderer): it goes first.
    Director::instance()->setRenderer(nullptr);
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
