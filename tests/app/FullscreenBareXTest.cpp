// Fullscreen on an X server with no window manager (a kiosk, a bare session): the window used
// to stay at its size while SDL drew for the whole display, so the picture came out zoomed and
// cropped, and stayed so after leaving. Here a private Xvfb with nothing else on it, the real
// window, the frame's fit painted red, and the screen read back with xwd.
#include "DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

bool onPath(const char* tool) {
    const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A display of its own: Xvfb picks a free number and writes it to a pipe.
class BareXServer {
public:
    BareXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb",        "-displayfd", fd,  "-screen",   "0",
                                         "1280x720x24", "-cc",        "4", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = m_pid > 0 ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n > 0) m_display = ":" + std::to_string(std::atoi(number));
    }
    ~BareXServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.w << "x" << b.h << "+" << b.x << "+" << b.y;
}

// The pure red pixels of the whole screen, as one box (what the frame covers).
Box redOnScreen(const std::string& display) {
    const std::string command = "xwd -root -silent -display " + display;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    pclose(pipe);
    if (bytes.size() < 100) return {};
    auto field = [&](int i) {
        const unsigned char* p = &bytes[static_cast<size_t>(i) * 4];
        return (static_cast<unsigned>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    const unsigned header = field(0), width = field(4), height = field(5), bitsPerPixel = field(11),
                   stride = field(12), colours = field(19);
    const size_t start = header + colours * 12, step = bitsPerPixel == 32 ? 4 : 3;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const size_t at = start + y * stride + x * step;
            if (at + 2 >= bytes.size()) return {};
            // Least significant byte first: blue, green, red.
            if (bytes[at + 2] != 255 || bytes[at + 1] != 0 || bytes[at] != 0) continue;
            minX = std::min(minX, static_cast<int>(x));
            minY = std::min(minY, static_cast<int>(y));
            maxX = std::max(maxX, static_cast<int>(x));
            maxY = std::max(maxY, static_cast<int>(y));
        }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

class FullscreenBareXTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xwd")) GTEST_SKIP() << "Xvfb and xwd are needed (cmake/deps.txt)";
#if defined(__SANITIZE_ADDRESS__)
        // SDL's X11 video and the D-Bus connection it opens keep allocations for the life of
        // the process; they are not ours to free.
        __lsan_disable();
        m_lsanDisabled = true;
#endif
        server = std::make_unique<BareXServer>();
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
        setenv("DISPLAY", server->display().c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        server.reset();
#if defined(__SANITIZE_ADDRESS__)
        if (m_lsanDisabled) __lsan_enable();
#endif
    }

    // A few frames as the game's loop draws them: events, then the frame's fit painted red on
    // black bars.
    void drawFrames() {
        for (int i = 0; i < 20; ++i) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            const engine::FrameFit fit = window->fitFrame(960, 640);
            const engine::Rect shown = fit.frameInOutput();
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            SDL_SetRenderDrawColor(renderer.get(), 255, 0, 0, 255);
            const SDL_Rect red{static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                               static_cast<int>(shown.size.width), static_cast<int>(shown.size.height)};
            SDL_RenderFillRect(renderer.get(), &red);
            SDL_RenderPresent(renderer.get());
            SDL_Delay(15);
        }
    }
    Box windowBox() const {
        Box b;
        SDL_GetWindowPosition(window->sdl(), &b.x, &b.y);
        SDL_GetWindowSize(window->sdl(), &b.w, &b.h);
        return b;
    }

    bool m_lsanDisabled = false;
    std::unique_ptr<BareXServer> server;
    std::unique_ptr<desktop::DesktopWindow> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
};

TEST_F(FullscreenBareXTest, TheFrameFillsTheDisplayWholeAndComesBackToItsWindow) {
    desktop::DesktopSettings settings;
    settings.windowPlace = desktop::WindowPlace{100, 50};
    window = desktop::DesktopWindow::open(settings);
    ASSERT_NE(window, nullptr);
    renderer.reset(SDL_CreateRenderer(window->sdl(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    drawFrames();
    const Box windowed = windowBox();
    EXPECT_EQ(redOnScreen(server->display()), windowed) << "windowed, the frame is the window";

    window->toggleFullscreen();
    drawFrames();
    EXPECT_TRUE(window->isFullscreen());
    // 960 × 640 scaled to the display's 720 rows: 1080 wide, centred, bars on both sides.
    EXPECT_EQ(redOnScreen(server->display()), (Box{100, 0, 1080, 720})) << "neither zoomed nor cropped";

    window->toggleFullscreen();
    drawFrames();
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(windowBox(), windowed);
    EXPECT_EQ(redOnScreen(server->display()), windowed) << "the window it had, drawn whole again";
    EXPECT_EQ(window->remembered(settings).windowWidth, 960);
}

} // namespace
