#include "DesktopOptions.h"

#include "DesktopSettings.h"

#include <charconv>

namespace desktop {
namespace {

bool parseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides positive and small enough to be a window.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!parseInt(text.substr(0, x), width) || !parseInt(text.substr(x + 1), height)) return false;
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

} // namespace

const char* desktopUsage() {
    return "usage: brindlecast [options]\n"
           "  --window WxH          window size in points (default: the last one, or 960x640)\n"
           "  --fullscreen          start fullscreen on the current display\n"
           "  --renderer NAME       accelerated, software or gles2 (OpenGL ES 2, falling back to\n"
           "                        accelerated); remembered for the next run\n"
           "  --headless            no window and no sound device; frames of 1/60 s\n"
           "  --frames N            quit after N frames\n"
           "  --level N             with --headless: play level N (1 = the first) to its end and\n"
           "                        print one line per wave and the result\n"
           "  --speed 1|2           the level's speed multiple (default 1)\n"
           "  --seed S              the level's random seed (default: the clock)\n"
           "  --record FILE         write a replay of each level played (the window, or --level):\n"
           "                        FILE, then FILE-2, FILE-3 ... for the levels after the first\n"
           "  --replay FILE         play a replay back: with --headless, check it and print\n"
           "                        'replay matches' or the first step that differs (exit 1);\n"
           "                        otherwise on screen at real time; a damaged replay exits 2\n"
           "  --uneven-frames       with --headless --replay: frames of 10 to 23 ms\n"
           "  --screenshot FILE     write the last frame as PNG (needs --frames)\n"
           "  --resources DIR       read the game's data from DIR\n"
           "  --save-dir DIR        keep the player's progress in DIR\n"
           "  --log FILE            also write every log line to FILE\n"
           "  --log-level LEVEL     debug, info (default), warning or error: the lines below\n"
           "                        it are left out\n"
           "  --demo                show the engine's demo scene instead of the game\n"
           "  --demo-battlefield    show the sample battlefield instead of the game\n"
           "  --demo-showcase       show every tower, zombie and effect of a level on one screen\n"
           "  --version             show the version and the resources folder found\n"
           "  --help                show this text\n"
           "\n"
           "keys (a key works only where its button is shown and enabled):\n"
           "  Space                 pause the level; in the pause dialog, resume\n"
           "  S                     switch the speed between x1 and x2\n"
           "  1 - 5                 use the level's items, left to right\n"
           "  Escape                close the open dialog, or go back one screen\n"
           "  F11, Alt+Enter        fullscreen on and off\n"
           "\n"
           "The window's size, place, fullscreen and renderer are remembered in\n"
           "desktop-settings.json in the save folder.\n";
}

#ifndef BRINDLECAST_VERSION
#define BRINDLECAST_VERSION "0.0.0"
#endif

std::string desktopVersion() {
    return std::string("brindlecast ") + BRINDLECAST_VERSION;
}

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--renderer") {
            if (!value(options.renderer)) return std::nullopt;
            if (!isKnownRenderer(options.renderer)) {
                error = "--renderer wants accelerated, software or gles2, got '" + options.renderer + "'";
                return std::nullopt;
            }
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            if (!value(text)) return std::nullopt;
            if (!parseWindowSize(text, options.windowWidth, options.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT, got '" + text + "'";
                return std::nullopt;
            }
            options.windowGiven = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!parseInt(text, options.frames) || options.frames <= 0) {
                error = "--frames wants a positive number, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotPath)) return std::nullopt;
        } else if (arg == "--resources") {
            if (!value(options.resourcesDir)) return std::nullopt;
        } else if (arg == "--save-dir") {
            if (!value(options.saveDir)) return std::nullopt;
        } else if (arg == "--log") {
            if (!value(options.logPath)) return std::nullopt;
        } else if (arg == "--log-level") {
            if (!value(text)) return std::nullopt;
            if (!engine::parseLogLevel(text, &options.logLevel)) {
                error = "--log-level wants debug, info, warning or error, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--level") {
            if (!value(text)) return std::nullopt;
            if (!parseInt(text, options.level) || options.level <= 0) {
                error = "--level wants a level number from 1, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--speed") {
            if (!value(text)) return std::nullopt;
            if (!parseInt(text, options.speed) || (options.speed != 1 && options.speed != 2)) {
                error = "--speed wants 1 or 2, got '" + text + "'";
                return std::nullopt;
            }
            options.speedGiven = true;
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            int seed = 0;
            if (!parseInt(text, seed)) {
                error = "--seed wants a whole number, got '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--record") {
            if (!value(options.recordPath)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!value(options.replayPath)) return std::nullopt;
        } else if (arg == "--uneven-frames") {
            options.unevenFrames = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--demo-battlefield") {
            options.demoBattlefield = true;
        } else if (arg == "--demo-showcase") {
            options.demoShowcase = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!options.screenshotPath.empty() && options.frames == 0 && options.level == 0) {
        error = "--screenshot needs --frames N (the frame to capture)";
        return std::nullopt;
    }
    if (options.level > 0 && !options.headless) {
        error = "--level plays a level without a window: add --headless";
        return std::nullopt;
    }
    if (!options.replayPath.empty() && (options.level > 0 || !options.recordPath.empty())) {
        error = "--replay plays a recorded level: it takes no --level or --record";
        return std::nullopt;
    }
    if (options.headless && options.frames == 0 && options.level == 0 && options.replayPath.empty()) {
        error = "--headless needs --frames N (nothing could close it otherwise)";
        return std::nullopt;
    }
    return options;
}

} // namespace desktop
