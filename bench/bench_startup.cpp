// Start-up and memory in a real window, as a player meets them: the game started three times on
// each renderer under a virtual X display (Xvfb), timed from the start of the process to its
// log line "first frame shown", and its peak resident memory taken from the kernel when it
// ends: at the title in a 960 x 640 window and at 2400 x 1080 (the double-resolution set), and
// in the busiest level (level 63, played back from a replay the bot records) at both sizes.
#include "BenchGoal.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef BRINDLECAST_GAME
#define BRINDLECAST_GAME ""
#endif
#ifndef BRINDLECAST_AUTOPLAY
#define BRINDLECAST_AUTOPLAY ""
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr double kGoalFirstFrameMs = 250;
constexpr int kBusiestLevel = 63;
// The level's pages are all in by then; the peak stays where it is afterwards.
constexpr int kLevelFrames = 600;

struct Run {
    std::optional<double> firstFrameMs;
    double peakMb = 0;
    bool ended = false; // ran to its last frame (a replay cut short counts too)
};

pid_t spawn(const std::vector<std::string>& args, int stderrFd, const std::string& display) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        if (stderrFd >= 0) dup2(stderrFd, STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// A private X display, so that the runs neither need nor disturb a desktop.
class VirtualDisplay {
public:
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        m_pid = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "2560x1440x24", "-nolisten", "tcp"}, -1, "");
        close(fds[1]);
        char number[32] = {};
        size_t got = 0;
        while (got < sizeof number - 1) {
            const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (std::memchr(number, '\n', got)) break;
        }
        close(fds[0]);
        if (got == 0) return false;
        m_name = ":" + std::string(number, std::strcspn(number, "\n"));
        return true;
    }
    ~VirtualDisplay() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

Run runGame(const std::string& display, const std::vector<std::string>& extra) {
    Run run;
    const fs::path save = fs::temp_directory_path() / ("bench_startup_" + std::to_string(getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    std::vector<std::string> args{BRINDLECAST_GAME, "--save-dir", save.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    int fds[2];
    if (pipe(fds) != 0) return run;
    const Clock::time_point started = Clock::now();
    const pid_t pid = spawn(args, fds[1], display);
    close(fds[1]);
    std::string pending;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<size_t>(n));
        if (!run.firstFrameMs && pending.find("first frame shown") != std::string::npos)
            run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        if (pending.size() > 65536) pending.erase(0, pending.size() - 256);
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ended = WIFEXITED(status);
    fs::remove_all(save);
    return run;
}

// The bot plays the level once and records it; empty when it can not.
std::string recordBusiestLevel() {
    const std::string autoplay = BRINDLECAST_AUTOPLAY;
    if (autoplay.empty() || !fs::exists(autoplay)) return {};
    const fs::path replay =
        fs::temp_directory_path() / ("bench_startup_" + std::to_string(getpid()) + ".replay");
    const pid_t pid = spawn({autoplay, "--level", std::to_string(kBusiestLevel), "--strategy", "best",
                             "--speed", "2", "--record", replay.string()},
                            open("/dev/null", O_WRONLY), "");
    int status = 0;
    waitpid(pid, &status, 0);
    return fs::exists(replay) ? replay.string() : std::string();
}

struct Figures {
    std::vector<double> firstFrameMs, peakMb;
    bool allEnded = true;
};

Figures measure(const std::string& display, const std::vector<std::string>& args) {
    Figures figures;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = runGame(display, args);
        figures.allEnded = figures.allEnded && run.ended;
        if (run.firstFrameMs) figures.firstFrameMs.push_back(*run.firstFrameMs);
        figures.peakMb.push_back(run.peakMb);
    }
    return figures;
}

// The memory bound of a renderer in a 960 x 640 window; every renderer has the same at 2400 x 1080.
double memoryGoal(const std::string& renderer, bool large) {
    if (large) return 200;
    return renderer == "gles2" ? 150 : 120;
}

void reportScreen(const std::string& display, const std::string& renderer, const std::string& size,
                  const std::string& replay) {
    const bool large = size != "960x640";
    const bool level = !replay.empty();
    std::vector<std::string> args{"--window", size,       "--renderer",
                                  renderer,   "--frames", level ? std::to_string(kLevelFrames) : "120"};
    if (level) args.insert(args.end(), {"--replay", replay});
    const Figures figures = measure(display, args);
    const std::string where = (level ? "level " + std::to_string(kBusiestLevel) : std::string("title")) +
                              ", " + size + ", " + renderer;
    if (!figures.allEnded) std::printf("note: a run on %s did not end normally\n", where.c_str());
    if (!level && !large) {
        if (figures.firstFrameMs.size() == kRuns) {
            bench::reportGoal(("start-up to the first frame, " + where).c_str(), bench::Better::Lower,
                              kGoalFirstFrameMs, bench::spreadOf(figures.firstFrameMs), "ms");
        } else {
            std::printf("goal|start-up to the first frame, %s|<= %g ms|no first frame seen|missed\n",
                        where.c_str(), kGoalFirstFrameMs);
        }
    }
    bench::reportGoal(("peak memory, " + where).c_str(), bench::Better::Lower, memoryGoal(renderer, large),
                      bench::spreadOf(figures.peakMb), "MB");
}

} // namespace

int main() {
    if (std::string(BRINDLECAST_GAME).empty() || !fs::exists(BRINDLECAST_GAME)) {
        std::printf("bench_startup: skipped, the game is not built\n");
        return 0;
    }
    VirtualDisplay display;
    if (!display.start()) {
        std::printf("bench_startup: skipped, no Xvfb to open a window in\n");
        return 0;
    }
    std::printf("the game in a window on %s, %d runs each; start-up from the process's start to its first "
                "frame, memory the peak resident set\n",
                display.name().c_str(), kRuns);
    const std::string replay = recordBusiestLevel();
    if (replay.empty())
        std::printf("note: no replay of level %d (autoplay not built): title only\n", kBusiestLevel);
    for (const char* size : {"960x640", "2400x1080"}) {
        for (const char* renderer : {"software", "accelerated", "gles2"}) {
            reportScreen(display.name(), renderer, size, "");
            if (!replay.empty()) reportScreen(display.name(), renderer, size, replay);
        }
    }
    if (!replay.empty()) fs::remove(replay);
    return 0;
}
