// Fixture for engine tests: a fresh director with a recording headless renderer, a 960 × 640
// window and scale 1, log lines captured; everything is purged again afterwards.
#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::instance(); }
    engine::HeadlessRenderer* headless();
    // Runs n frames of dt seconds.
    void frames(int n, float dt = 1.0f / 60.0f);
    // Log lines since SetUp (or the last clearLog).
    const std::vector<std::string>& logLines() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // Installs a headless renderer that rasterises with SDL's software renderer.
    void useSoftwareRenderer(int width, int height);

private:
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

} // namespace testing_support
