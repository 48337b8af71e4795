// Fixture for the data catalogues: documents are written into a fresh folder that is the only
// resource search path, and every catalogue and the document cache start and end closed.
#pragma once

#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace testing_support {

class CatalogueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeAll();
        savedPaths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        closeAll();
        engine::FileUtils::instance()->setSearchPaths(savedPaths);
        EngineTest::TearDown();
    }
    static void closeAll() {
        WorldLevelMatching::close();
        TowerCenter::close();
        EnemyCenter::close();
        GameProperty::close();
        InformationCenter::close();
        XMLDocumentManager::close();
    }
    // Writes an iScript document whose body is `records`.
    void document(const std::string& name, const std::string& records) {
        dir.write(name, "<?xml version=\"1.0\"?>\n<iScript version=\"1.0\">\n" + records + "\n</iScript>\n");
    }
    // Sets the retina ratio (1 ÷ content scale factor) for what loads next.
    void retinaRatio(float ratio) { director()->setContentScaleFactor(1.0f / ratio); }

    TempDir dir;
    std::vector<std::string> savedPaths;
};

// Documents no catalogue may crash on; each yields an empty catalogue.
inline const std::vector<std::string>& badDocuments() {
    static const std::vector<std::string> texts = {
        "",                                             // empty file
        "<iScript",                                     // cut off before the root closes
        "<other><node name=\"a\" cost=\"1\"/></other>", // wrong root
        "\xEF\xBB\xBF not xml at all \x01\x02",         // garbage
        "<?xml version=\"1.0\"?>",                      // declaration only
    };
    return texts;
}

} // namespace testing_support
