/*
 * Turns the command line into a DesktopOptions value, or into one error message.
 * parseDesktopOptions hands the arguments to an OptionReader, which walks them left to right and
 * offers each to its readers in turn: bare switches, then text values, then numbers. A reader that
 * takes a value moves the shared position m_at on, so the walk resumes after it. Single values are
 * checked as they are read, while rules between options wait for checkCombination. The usage and
 * version texts take no part in the parsing.
 */
#include "DesktopOptions.h"

#include "DesktopSettings.h"

#include <charconv>
#include <utility>

namespace desktop {
namespace {

// The whole text must be one decimal number: from_chars skips no spaces and takes no leading plus,
// and comparing end with the text's end refuses a tail. "12" passes; "", "+12", "12px" and a
// number too large for int fail. A minus sign is accepted, so callers check the range.
bool parseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides positive and small enough to be a window.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    // For "960x640" the x is at 3, giving "960" and "640". In "960x" the second part is empty and
    // in "1x2x3" it is "2x3"; parseInt refuses both.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!parseInt(text.substr(0, x), width) || !parseInt(text.substr(x + 1), height)) return false;
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

} // namespace

// Written by hand, not built from the readers below: an option added or renamed there, or a
// default changed in DesktopOptions.h, has to be changed here too.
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

namespace {

// Reads the command line one option at a time; each reader knows its own group of options.
class OptionReader {
public:
    // NotMine promises that no argument was consumed, so the next reader may try the same name.
    // Failed means m_error is already set and reading stops.
    enum class Read { NotMine, Done, Failed };

    // Both references are kept, not copied, so the arguments and the error string must outlive the
    // reader.
    OptionReader(const std::vector<std::string>& args, std::string& error) : m_args(args), m_error(error) {}

    // A value option given twice keeps its last value, as the later read overwrites the same
    // field. The first failure ends the walk and drops the options gathered so far.
    std::optional<DesktopOptions> readAll() {
        DesktopOptions options;
        for (m_at = 0; m_at < m_args.size(); ++m_at) {
            const std::string& arg = m_args[m_at];
            if (readSwitch(arg, options)) continue;
            Read read = readText(arg, options);
            if (read == Read::NotMine) read = readNumber(arg, options);
            if (read == Read::Failed) return std::nullopt;
            if (read == Read::NotMine) {
                m_error = "unknown option '" + arg + "'";
                return std::nullopt;
            }
        }
        return options;
    }

private:
    // The option's value, the next argument.
    bool value(const std::string& arg, std::string& out) {
        // The next argument is taken whatever it looks like, leading dashes included, which is
        // what lets "--seed -5" work. With the option last of three arguments, m_at is 2 and 2 + 1
        // >= 3 reports the missing value.
        if (m_at + 1 >= m_args.size()) {
            m_error = arg + " needs a value";
            return false;
        }
        out = m_args[++m_at];
        return true;
    }

    Read fail(std::string message) {
        m_error = std::move(message);
        return Read::Failed;
    }

    // Switches take no value, so this neither moves m_at nor fails, and a bool is enough to say
    // whether the name was known.
    static bool readSwitch(const std::string& arg, DesktopOptions& options) {
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--uneven-frames") {
            options.unevenFrames = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--demo-battlefield") {
            options.demoBattlefield = true;
        } else if (arg == "--demo-showcase") {
            options.demoShowcase = true;
        } else {
            return false;
        }
        return true;
    }

    // Options whose value is a name or a path.
    Read readText(const std::string& arg, DesktopOptions& options) {
        // These options differ only in the field they fill, so the name picks the target and one
        // line reads it. The path itself is not checked here, and checkCombination treats an empty
        // one as not given.
        std::string* path = arg == "--screenshot"  ? &options.screenshotPath
                            : arg == "--resources" ? &options.resourcesDir
                            : arg == "--save-dir"  ? &options.saveDir
                            : arg == "--log"       ? &options.logPath
                            : arg == "--record"    ? &options.recordPath
                            : arg == "--replay"    ? &options.replayPath
                                                   : nullptr;
        if (path) return value(arg, *path) ? Read::Done : Read::Failed;
        if (arg == "--renderer") {
            if (!value(arg, options.renderer)) return Read::Failed;
            if (!isKnownRenderer(options.renderer)) {
                return fail("--renderer wants accelerated, software or gles2, got '" + options.renderer +
                            "'");
            }
            return Read::Done;
        }
        if (arg == "--log-level") {
            std::string text;
            if (!value(arg, text)) return Read::Failed;
            if (!engine::parseLogLevel(text, &options.logLevel)) {
                return fail("--log-level wants debug, info, warning or error, got '" + text + "'");
            }
            return Read::Done;
        }
        return Read::NotMine;
    }

    // Options whose value is a number or a size.
    Read readNumber(const std::string& arg, DesktopOptions& options) {
        // The name is tested before value() is called: otherwise an unknown option would swallow
        // the argument after it, or be reported as lacking a value.
        if (arg != "--window" && arg != "--frames" && arg != "--level" && arg != "--speed" &&
            arg != "--seed") {
            return Read::NotMine;
        }
        std::string text;
        if (!value(arg, text)) return Read::Failed;
        if (arg == "--window") {
            if (!parseWindowSize(text, options.windowWidth, options.windowHeight)) {
                return fail("--window wants WIDTHxHEIGHT, got '" + text + "'");
            }
            options.windowGiven = true;
        } else if (arg == "--frames") {
            // A 0 in the field means the option was not given, so a typed 0 is refused;
            // checkCombination relies on that, for the level too.
            if (!parseInt(text, options.frames) || options.frames <= 0) {
                return fail("--frames wants a positive number, got '" + text + "'");
            }
        } else if (arg == "--level") {
            if (!parseInt(text, options.level) || options.level <= 0) {
                return fail("--level wants a level number from 1, got '" + text + "'");
            }
        } else if (arg == "--speed") {
            if (!parseInt(text, options.speed) || (options.speed != 1 && options.speed != 2)) {
                return fail("--speed wants 1 or 2, got '" + text + "'");
            }
            // Needed because "--speed 1" leaves the same number as the default.
            options.speedGiven = true;
        } else {
            // Read as an int although the field is a long, so a seed beyond int's range is
            // refused. The optional keeps a given seed of 0 apart from no seed.
            int seed = 0;
            if (!parseInt(text, seed)) return fail("--seed wants a whole number, got '" + text + "'");
            options.seed = seed;
        }
        return Read::Done;
    }

    const std::vector<std::string>& m_args;
    std::string& m_error;
    size_t m_at = 0;
};

// The options that only make sense together, or not at all together.
bool checkCombination(const DesktopOptions& options, std::string& error) {
    // The rules are tried in order and the first one broken sets the message, so one problem is
    // reported at a time.
    if (!options.screenshotPath.empty() && options.frames == 0 && options.level == 0) {
        error = "--screenshot needs --frames N (the frame to capture)";
        return false;
    }
    if (options.level > 0 && !options.headless) {
        error = "--level plays a level without a window: add --headless";
        return false;
    }
    if (!options.replayPath.empty() && (options.level > 0 || !options.recordPath.empty())) {
        error = "--replay plays a recorded level: it takes no --level or --record";
        return false;
    }
    // One of frames, level or replay must bound a run without a window: "--headless --level 3"
    // passes, "--headless --speed 2" does not.
    if (options.headless && options.frames == 0 && options.level == 0 && options.replayPath.empty()) {
        error = "--headless needs --frames N (nothing could close it otherwise)";
        return false;
    }
    return true;
}

} // namespace

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    // The error string is written only on failure, so success shows in the returned optional.
    // Checking combinations after the whole line is read lets "--level 3 --headless" work in
    // either order.
    std::optional<DesktopOptions> options = OptionReader(args, error).readAll();
    if (!options || !checkCombination(*options, error)) return std::nullopt;
    return options;
}

} // namespace desktop
