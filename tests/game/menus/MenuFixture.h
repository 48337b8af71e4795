// Fixture for the title screen's dialogs: a recording audio engine, the packaged pictures a
// test taps (so buttons get their hit areas), and a host screen on the stage that opens the
// dialog as the main menu does.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "game/support/GameResourceTest.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "shell/UserInterfaceLayer.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace testing_support {

class MenuFixture : public GameResourceTest {
protected:
    void SetUp() override {
        GameResourceTest::SetUp();
        GlobalVariable::close();
        AchievementsCenter::close();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        engine::JavaBridge::clearRecordedCalls();
    }
    void TearDown() override {
        director()->purge();
        GlobalVariable::close();
        AchievementsCenter::close();
        engine::AudioEngine::shutdown();
        GameResourceTest::TearDown();
    }

    void copyResource(const std::string& name) {
        std::filesystem::path target = std::filesystem::path(resources.path()) / name;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/" + name, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void copyButtons(std::initializer_list<const char*> stems) {
        for (const char* stem : stems)
            for (const char* state : {".png", "Press.png", "Disable.png"})
                copyResource(std::string(stem) + state);
    }

    // A plain screen on a running scene, to open dialogs on.
    UserInterfaceLayer* stageHost() {
        engine::Scene* scene = engine::Scene::create();
        auto* host = new UserInterfaceLayer(0, 0);
        scene->addChild(host, 0); // screens hand themselves to the autorelease pool
        director()->replaceScene(scene);
        frames(1);
        return host;
    }
    // Opens a new dialog on `host` as the main menu does. Made here, after the host's frame:
    // a frame drains the autorelease pool, which holds a new screen's only reference.
    template <class D> D* open(UserInterfaceLayer* host) {
        D* dialog = new D();
        host->addChildAsModal(dialog, 0, 0);
        return dialog;
    }

    int count(const std::string& operation, const std::string& path = {}) const {
        return static_cast<int>(
            std::count_if(m_audio->calls().begin(), m_audio->calls().end(), [&](const auto& c) {
                return c.operation == operation && (path.empty() || c.path == path);
            }));
    }
    int clicks() const { return count("playEffect", "sound/sfx/click.mp3"); }

    void tap(float x, float y) { finger.tapAtDesign(engine::Point(x, y)); }

    engine::NullAudioEngine* m_audio = nullptr;
    TestFinger finger;
};

} // namespace testing_support
