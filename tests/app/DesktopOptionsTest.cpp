/*
 * Exercises the desktop program's command-line parser: the values it falls back on, the options it
 * takes, the input it refuses, and whether the help text keeps up with it. The tests pass argument
 * lists to a small wrapper, which calls the parser and returns its optional result, empty when the
 * arguments are refused. The reason for a refusal travels separately in a string, which a test
 * gets only if it asks for it.
 */
#include "DesktopOptions.h"

#include <gtest/gtest.h>

using desktop::parseDesktopOptions;

namespace {

// `args` starts at the first option, with no program name in front. `error` may be null; otherwise
// it is overwritten on success as well as on failure.
std::optional<desktop::DesktopOptions> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string message;
    auto options = parseDesktopOptions(args, message);
    if (error) *error = message;
    return options;
}

TEST(DesktopOptionsTest, DefaultsAreTheDesignWindow) {
    auto options = parse({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowWidth, 960);
    EXPECT_EQ(options->windowHeight, 640);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, 0);
}

TEST(DesktopOptionsTest, ReadsEveryOption) {
    // --headless and --screenshot come with --frames here because the parser refuses either of
    // them alone.
    auto options = parse({"--window", "800x480", "--headless", "--frames", "120", "--screenshot",
                          "/tmp/a.png", "--resources", "/r", "--save-dir", "/s", "--log", "/l.txt",
                          "--log-level", "warning", "--demo"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowWidth, 800);
    EXPECT_EQ(options->windowHeight, 480);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshotPath, "/tmp/a.png");
    EXPECT_EQ(options->resourcesDir, "/r");
    EXPECT_EQ(options->saveDir, "/s");
    EXPECT_EQ(options->logPath, "/l.txt");
    EXPECT_EQ(options->logLevel, engine::LogLevel::Warning);
    EXPECT_TRUE(options->demo);
}

TEST(DesktopOptionsTest, EachDemoSceneIsItsOwnChoice) {
    auto options = parse({"--demo-battlefield"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->demoBattlefield);
    // --demo is a prefix of both longer names, so a parser that matched by prefix would set this
    // one too.
    EXPECT_FALSE(options->demo);
    EXPECT_FALSE(options->demoShowcase);
    EXPECT_FALSE(parse({"--demo"})->demoBattlefield);
    auto showcase = parse({"--demo-showcase"});
    ASSERT_TRUE(showcase);
    EXPECT_TRUE(showcase->demoShowcase);
    EXPECT_FALSE(showcase->demoBattlefield);
}

TEST(DesktopOptionsTest, RejectsBadInputWithAMessage) {
    // A size needs two positive numbers around an x. A frame count starts at 1 and allows nothing
    // after the digits, so 12abc is refused rather than read as 12.
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "800"},
        {"--window", "0x480"},
        {"--window", "800x-1"},
        {"--window", "axb"},
        {"--frames", "0"},
        {"--frames", "12abc"},
        {"--frames"},
        {"--bogus"},
        {"--screenshot", "a.png"},
        {"--headless"},
        {"--log-level", "loud"},
    };
    for (const auto& args : bad) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace

namespace {

TEST(DesktopOptionsTest, TheHelpNamesEveryOptionTheParserTakesAndEveryKey) {
    // Each option with a value it accepts; the help must name it and the parser take it.
    const std::vector<std::vector<std::string>> accepted = {
        {"--window", "800x600"},
        {"--fullscreen"},
        {"--renderer", "software"},
        {"--renderer", "gles2"},
        {"--renderer", "accelerated"},
        {"--headless", "--frames", "1"},
        {"--frames", "3"},
        {"--level", "1", "--headless"},
        {"--speed", "2"},
        {"--seed", "4"},
        {"--screenshot", "a.png", "--frames", "1"},
        {"--resources", "r"},
        {"--save-dir", "s"},
        {"--log", "l"},
        {"--log-level", "debug"},
        {"--demo"},
        {"--demo-battlefield"},
        {"--demo-showcase"},
        {"--version"},
        {"--help"},
    };
    const std::string usage = desktop::desktopUsage();
    for (const auto& args : accepted) {
        std::string error;
        EXPECT_TRUE(parse(args, &error)) << args[0] << ": " << error;
        // The spaces on both sides pin the whole name: "  --demo " does not match the entry for
        // --demo-showcase.
        EXPECT_NE(usage.find("  " + args[0] + " "), std::string::npos)
            << args[0] << " is missing from --help";
    }
    // "S " keeps its blank because a bare S would already be found in Space.
    for (const char* key : {"Space", "S ", "1 - 5", "Escape", "F11", "Alt+Enter"})
        EXPECT_NE(usage.find(key), std::string::npos) << key << " is missing from --help";

    auto options = parse({"--window", "1024x768", "--fullscreen", "--renderer", "software"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->windowGiven);
    EXPECT_TRUE(options->fullscreen);
    EXPECT_EQ(options->renderer, "software");
    // With no arguments the size still reads 960 by 640, so only this flag tells a chosen size
    // from the default.
    EXPECT_FALSE(parse({})->windowGiven) << "the remembered size wins when no --window is given";
    std::string error;
    EXPECT_FALSE(parse({"--renderer", "vulkan"}, &error));
    EXPECT_NE(error.find("--renderer"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(desktop::desktopVersion().rfind("brindlecast ", 0), 0u);
}

} // namespace
