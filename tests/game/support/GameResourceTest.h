// Fixture for game tests that read resources: a temporary resource folder as the only search
// path and a temporary writable directory, with the document and package caches emptied
// before and after, and the engine's settings put back afterwards.
#pragma once

#include "data/XMLDocumentManager.h"
#include "engine/platform/FileUtils.h"
#include "media/resourcePackage.h"
#include "program/GameSingletons.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class GameResourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetCaches();
        m_savedPaths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({resources.path()});
        engine::FileUtils::instance()->setWritablePath(documents.path());
    }
    void TearDown() override {
        resetCaches();
        engine::FileUtils::instance()->setSearchPaths(m_savedPaths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    // Copies a file of tests/fixtures/shared into the resource folder.
    void copySharedFixture(const std::string& fixture, const std::string& relative) {
        std::filesystem::path target = std::filesystem::path(resources.path()) / relative;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::string(BRINDLECAST_SHARED_FIXTURES) + "/" + fixture, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A sprite package in the resource folder: a format-2 frame file whose frames all lie on
    // a 110 × 182 picture, given as (frame key, "{{x,y},{w,h}}") pairs.
    void writePackage(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& frames) {
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                            "<key>frames</key><dict>\n";
        for (const auto& [key, rect] : frames)
            plist += "<key>" + key + "</key><dict><key>frame</key><string>" + rect +
                     "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                     "</dict>\n";
        plist += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
                 "<key>textureFileName</key><string>" +
                 name + ".png</string></dict>\n</dict></plist>\n";
        resources.write("packages/" + name + ".plist", plist);
        copySharedFixture("plist/tp-format3-multipack.png", "packages/" + name + ".png");
    }

    bool logged(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TempDir resources;
    TempDir documents;

private:
    // No test sees what an earlier one loaded or counted.
    static void resetCaches() { closeGameSingletons(); }
    std::vector<std::string> m_savedPaths;
};

} // namespace testing_support
