// Fixture for the progress store, the achievements and the audio services: a fresh writable
// directory, three worlds, a recording audio engine, and every singleton closed around each test.
#pragma once

#include "data/XMLDocumentManager.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <memory>

namespace testing_support {

class ProgressTest : public EngineTest {
protected:
    static int threeWorlds() { return 3; }

    void SetUp() override {
        EngineTest::SetUp();
        closeAll();
        engine::FileUtils::instance()->setWritablePath(dir.path());
        GlobalVariable::setWorldCountSource(&ProgressTest::threeWorlds);
        auto recording = std::make_unique<engine::NullAudioEngine>();
        audio = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
    }
    void TearDown() override {
        closeAll();
        engine::AudioEngine::shutdown();
        GlobalVariable::setWorldCountSource(nullptr);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    static void closeAll() {
        soundFxService::close();
        musicPlayerService::close();
        GlobalVariable::close();
        AchievementsCenter::close();
        XMLDocumentManager::close();
    }

    // Writes an iScript document with the given records into the writable directory.
    std::string writeDocument(const std::string& name, const std::string& records) const {
        return dir.write(name, "<?xml version=\"1.0\"?>\n<iScript>\n" + records + "</iScript>\n");
    }
    // One recorded audio command; fields it does not use keep their defaults.
    static engine::NullAudioEngine::Call call(const char* operation, std::string path = {}, bool loop = false,
                                              unsigned id = 0, float volume = 0) {
        return engine::NullAudioEngine::Call{operation, std::move(path), loop, id, volume};
    }
    bool logContains(const std::string& part) const {
        for (const std::string& line : logLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    engine::NullAudioEngine* audio = nullptr;
};

} // namespace testing_support
