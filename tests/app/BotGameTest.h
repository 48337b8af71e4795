// The fixture of the tests that play real levels with the bot: the source tree's resources, a
// save folder of the test's own, quiet audio and no drawing, and every game singleton closed
// before and after.
#pragma once

#include "Autoplay.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "program/GameSingletons.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace testing_support {

class BotGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        autoplay::installQuietAudio();
        director()->setDrawEnabled(false);
        prepareResource();
    }
    void TearDown() override {
        closeGameSingletons();
        director()->purge();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    TempDir documents;

private:
    std::vector<std::string> m_paths;
};

} // namespace testing_support
