// The art showcase on a tower catalogue that is missing, cut or garbage: the plots it can not
// fill stay empty, and it runs on.
#include "DemoShowcase.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "program/GameSingletons.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cstring>

namespace {

class DemoShowcaseCatalogueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        director()->setDrawEnabled(false);
    }
    void TearDown() override {
        director()->purge();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    // The bytes the tower catalogue reads, as if they were the file ("" for a missing one).
    static void towerCatalogue(const std::string& bytes) {
        auto* entry = new SXmlBufferData();
        // A missing file is an entry without data. It is still put under the catalogue's name, so
        // the lookup finds it there instead of the real file.
        if (!bytes.empty()) {
            entry->data = new char[bytes.size() + 1];
            // The extra byte is the string's closing zero; size leaves it out.
            std::memcpy(entry->data, bytes.data(), bytes.size() + 1);
            entry->size = bytes.size();
        }
        dics["towers/towers.xml"] = entry;
    }

    testing_support::TempDir documents;
    std::vector<std::string> m_paths;
};

TEST_F(DemoShowcaseCatalogueTest, RunsOnAnyTowerCatalogue) {
    const std::string real = [] {
        size_t size = 0;
        auto bytes = engine::FileUtils::instance()->getFileData(
            engine::FileUtils::instance()->fullPathForFilename("towers/towers.xml"), false, &size);
        // Only the first size bytes are the file's; the buffer may be longer.
        return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    }();
    // Guards the cuts below: with an empty or tiny catalogue they would all be much the same case.
    ASSERT_GT(real.size(), 200u);
    // The 8 is the length of the closing tag, so the first cut keeps one whole tower and loses the
    // rest, the end of the root element included.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"cut after its first tower", real.substr(0, real.find("</tower>") + 8)},
        {"cut in the middle", real.substr(0, real.size() / 2)},
        {"garbage", "\x89PNG\r\n not a catalogue"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Each case starts without the last one's scene and singletons. The bytes are planted
        // after that and before the showcase is created, so that it reads them from its first
        // lookup.
        director()->purge();
        closeGameSingletons();
        towerCatalogue(bytes);
        director()->runWithScene(desktop::DemoShowcase::create());
        // There is nothing to compare afterwards: getting through 90 frames without a crash is the
        // check.
        frames(90);
    }
}

} // namespace
