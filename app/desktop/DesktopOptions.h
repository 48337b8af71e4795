// Command-line options of the desktop launcher.
#pragma once

#include "engine/base/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct DesktopOptions {
    int windowWidth = 960;
    int windowHeight = 640;
    // --window was given: it wins over the remembered size.
    bool windowGiven = false;
    // --fullscreen: start fullscreen whatever was remembered.
    bool fullscreen = false;
    // --renderer: "accelerated", "software" or "gles2" ("" keeps the remembered choice).
    std::string renderer;
    bool headless = false;
    // Quit after this many frames (0: run until the window closes).
    int frames = 0;
    std::string screenshotPath;
    std::string resourcesDir;
    std::string saveDir;
    // Where log lines go besides stderr ("" for stderr only).
    std::string logPath;
    // The least important lines written.
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // Runs the engine's demo scene instead of the game.
    bool demo = false;
    // Shows the sample battlefield instead of the game.
    bool demoBattlefield = false;
    // Shows the art showcase: everything a level draws, on one screen.
    bool demoShowcase = false;
    // With --headless: play this level (the global number, 1 = the first) to its end.
    int level = 0;
    // The speed multiple of that level, 1 or 2.
    int speed = 1;
    // --speed was given (a replay otherwise keeps the speed it was recorded at).
    bool speedGiven = false;
    // --record FILE: a replay of each level played; --replay FILE: one played back.
    std::string recordPath;
    std::string replayPath;
    // With --headless --replay: uneven frames, as a busy phone gives them.
    bool unevenFrames = false;
    // The random source's seed for the level; unset: seeded from the clock.
    std::optional<long> seed;
    bool help = false;
    bool version = false;
};

// Parsed options, or nullopt with a message in `error` for bad input.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error);

// Every option and every key.
const char* desktopUsage();
// "brindlecast 1.2.3".
std::string desktopVersion();

} // namespace desktop
