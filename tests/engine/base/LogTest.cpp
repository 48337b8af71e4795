/*
 * Checks what the logger passes to its sink, which lines the level filter drops, and how level
 * names are parsed. The sink and the level are process-wide, so the fixture puts in a sink that
 * collects formatted lines and restores both settings after each test.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setLogSink returns the sink it replaces. The new one captures this fixture, so it must
        // be taken out again before the fixture is destroyed.
        previousSink =
            engine::setLogSink([this](const engine::LogLine& line) { lines.push_back(line.formatted()); });
        // Only remembered, not changed: a test starts with whatever level is in force.
        previousLevel = engine::getLogLevel();
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        engine::setLogLevel(previousLevel);
    }
    std::vector<std::string> lines;
    engine::LogSink previousSink;
    engine::LogLevel previousLevel = engine::LogLevel::Info;
};

TEST_F(LogTest, EveryLineWrittenOutHasTheLevelAndModuleBeforeItsText) {
    engine::log(engine::LogLevel::Warning, "save", "%s: _coins is %d, below zero: read as 0\n",
                "variable.xml", -5);
    engine::log(engine::LogLevel::Info, "game", "check Path %s", "/tmp/x");
    engine::log(engine::LogLevel::Error, "", "no module given");
    ASSERT_EQ(lines.size(), 3u);
    // The line break at the end of the format string does not reach the sink.
    EXPECT_EQ(lines[0], "warning save: variable.xml: _coins is -5, below zero: read as 0");
    EXPECT_EQ(lines[1], "info game: check Path /tmp/x");
    // An empty module name is written as "game".
    EXPECT_EQ(lines[2], "error game: no module given");
}

TEST_F(LogTest, LinesBelowTheChosenLevelAreDropped) {
    engine::setLogLevel(engine::LogLevel::Warning);
    engine::log(engine::LogLevel::Debug, "map", "dropped");
    engine::log(engine::LogLevel::Info, "map", "dropped");
    engine::log(engine::LogLevel::Info, "game", "dropped too");
    engine::log(engine::LogLevel::Warning, "map", "kept");
    engine::log(engine::LogLevel::Error, "map", "kept");
    // Comparing the whole list checks the order too, and that nothing else got through.
    EXPECT_EQ(lines, (std::vector<std::string>{"warning map: kept", "error map: kept"}));
}

TEST_F(LogTest, ASinkOfStringsGetsTheTextAsWritten) {
    std::vector<std::string> texts;
    // This sink takes the place of the fixture's and receives the bare message, without level or
    // module.
    engine::setLogSink([&](const std::string& text) { texts.push_back(text); });
    engine::log(engine::LogLevel::Warning, "data", "Can't find tower name: %s", "Arrow1");
    EXPECT_EQ(texts, std::vector<std::string>{"Can't find tower name: Arrow1"});
}

TEST(LogLevelNames, ParseTheFourNamesAndNothingElse) {
    for (engine::LogLevel level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                                   engine::LogLevel::Error}) {
        // For Info the starting value already matches, so there the returned true is what counts.
        engine::LogLevel parsed = engine::LogLevel::Info;
        EXPECT_TRUE(engine::parseLogLevel(engine::logLevelName(level), &parsed));
        EXPECT_EQ(parsed, level);
    }
    // A refused name must leave the output as it was. The names show that case matters and that
    // short forms do not count.
    engine::LogLevel untouched = engine::LogLevel::Error;
    for (const char* name : {"", "WARNING", "warn", "verbose"}) {
        EXPECT_FALSE(engine::parseLogLevel(name, &untouched)) << name;
        EXPECT_EQ(untouched, engine::LogLevel::Error);
    }
}

} // namespace
