// Fixture for tests of the game's own committed resources: the repository's resources/ as the
// only search path, a scratch writable directory, and every catalogue closed before and after
// so each test reads the documents afresh.
#pragma once

#include "battlefield/ObjectManager.h"
#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "media/resourcePackage.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace testing_support {

class RealResourcesTest : public EngineTest {
protected:
    // The base set-up runs first here and the base tear-down last below, so the closing and path
    // changes fall between them.
    void SetUp() override {
        EngineTest::SetUp();
        closeAll();
        engine::FileUtils* files = engine::FileUtils::instance();
        m_savedPaths = files->getSearchPaths();
        // Replaces the search paths, so a file found only through the earlier ones counts as
        // missing.
        files->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        files->setWritablePath(documents.path());
    }
    void TearDown() override {
        closeAll();
        // Drops a source set by a test, so that it is not consulted after that test ends.
        GlobalVariable::setWorldCountSource(nullptr);
        engine::FileUtils::instance()->setSearchPaths(m_savedPaths);
        // The fixture and its scratch directory are destroyed after this, so the path must not
        // keep pointing there.
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    static void closeAll() {
        ObjectManager::close();
        resourcePackage::close();
        GlobalVariable::close();
        AchievementsCenter::close();
        WorldLevelMatching::close();
        TowerCenter::close();
        EnemyCenter::close();
        GameProperty::close();
        InformationCenter::close();
        // The document cache is closed too, or a reopened catalogue could be served an old
        // document.
        XMLDocumentManager::close();
    }

    static bool resourceExists(const std::string& name) {
        return engine::FileUtils::instance()->isFileExist(getResourceFilePath(name));
    }
    // Takes direct child elements only, skipping comments and text. A null node has no children in
    // pugixml and gives an empty list.
    static std::vector<pugi::xml_node> records(pugi::xml_node parent) {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node child : parent.children())
            if (child.type() == pugi::node_element) out.push_back(child);
        return out;
    }

    TempDir documents;

private:
    std::vector<std::string> m_savedPaths;
};

} // namespace testing_support
