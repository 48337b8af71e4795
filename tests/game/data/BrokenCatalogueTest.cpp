// A catalogue that is there but broken (garbage, cut, another root) is named in one log line;
// a missing optional document stays silent.
#include "CatalogueTest.h"

#include <functional>

namespace {

using testing_support::CatalogueTest;

// Five catalogues meet three kinds of damage each, and a last round checks that an absent towers
// document is not reported.
class BrokenCatalogueTest : public CatalogueTest {
protected:
    // Counts lines holding the name directly followed by " does not parse", so a report about
    // another catalogue does not count.
    int linesNaming(const std::string& name) const {
        int count = 0;
        for (const std::string& line : logLines())
            if (line.find(name + " does not parse") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(BrokenCatalogueTest, EachBrokenCatalogueIsNamedOnce) {
    struct Catalogue {
        const char* name;
        std::function<void()> read;
    };
    const Catalogue catalogues[] = {
        {"towers/towers.xml", [] { TowerCenter::instance()->getTowerData(0, 0); }},
        {"worlds/worlds.xml", [] { WorldLevelMatching::instance()->getWorldSize(); }},
        {"enemys/enemys.xml", [] { EnemyCenter::instance()->getEnemyData("walker"); }},
        {"gameProperty.xml", [] { GameProperty::instance()->getPropertyValue("burningTime"); }},
        {"message.xml", [] { InformationCenter::instance()->getInformation("enemyGuide", "walker"); }},
    };
    // In turn: bytes that are no XML, a document cut inside a tag, and well-formed XML whose root
    // is not iScript, which must be reported the same way.
    const char* const broken[] = {"\x01\x02 garbage", "<iScript><node name=\"a\"/><no", "<other/>"};
    for (const Catalogue& c : catalogues) {
        for (const char* bytes : broken) {
            SCOPED_TRACE(std::string(c.name) + ": " + bytes);
            // Open catalogues would answer from what they loaded before, so they are closed before
            // the new bytes are written.
            closeAll();
            dir.write(c.name, bytes);
            clearLog();
            c.read();
            EXPECT_EQ(linesNaming(c.name), 1);
        }
        // Leaves the towers document absent for the silent case below.
        std::filesystem::remove(dir.path() + c.name);
    }
    closeAll();
    clearLog();
    TowerCenter::instance()->getTowerData(0, 0);
    EXPECT_EQ(linesNaming("towers/towers.xml"), 0);
}

} // namespace
