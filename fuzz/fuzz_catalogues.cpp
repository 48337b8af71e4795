// Feeds arbitrary bytes to every XML catalogue as its document (through the document cache)
// and looks records up; each input starts from closed catalogues.
#include "FuzzTarget.h"

#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "menus/ShopItemRows.h"
#include "shell/PlatformAchievements.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Stores a private copy of the bytes in dics under the given name, where the readers find it as if
// it had been loaded. The slot is overwritten without deleting what it held. Empty input leaves
// the entry with its initial fields.
void cache(const std::string& name, const uint8_t* data, size_t size) {
    auto* entry = new SXmlBufferData();
    if (size > 0) {
        // One byte more than the input, for a closing NUL that size does not count: 3 input bytes
        // take a buffer of 4 and a size of 3.
        entry->data = new char[size + 1];
        std::memcpy(entry->data, data, size);
        entry->data[size] = '\0';
        entry->size = size;
    }
    dics[name] = entry;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // Names the input does not supply are looked up nowhere rather than in the working folder.
    engine::FileUtils::instance()->setSearchPaths({"/nonexistent-brindlecast-fuzz/"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every name gets the same bytes, so a document meant for one reader also reaches the others.
    for (const char* name :
         {"towers/towers.xml", "towers/weapons/w.xml", "worlds/worlds.xml", "worlds/levels/level1.xml",
          "enemys/enemys.xml", "gameProperty.xml", "message.xml", "items.xml", "platformAchievements.xml"}) {
        cache(name, data, size);
    }

    TowerCenter* towers = TowerCenter::instance();
    towers->getTowerData(0, 0);
    towers->getTowerData(3, 3);
    towers->getTowerData("arrow1");
    // The caller owns the returned record, and deleting a null result is harmless.
    delete getBulletData("towers/weapons/w.xml");

    WorldLevelMatching* campaign = WorldLevelMatching::instance();
    if (campaign->getWorldSize() > 0) campaign->getWorldData(0);
    SLevelData level;
    loadLevelData("worlds/levels/level1.xml", &level);
    // The level holds raw pointers that are freed here, the loops before the start point that
    // lists them.
    for (SStartPointData* point : level.startPoints) {
        for (SLoopData* loop : point->loops) delete loop;
        delete point;
    }

    EnemyCenter::instance()->getEnemyData();
    EnemyCenter::instance()->getEnemyData("walker");
    GameProperty* properties = GameProperty::instance();
    for (int type = -1; type <= 4; ++type) properties->getUnlockTowerGemValue(type, type);
    properties->getPropertyValue("burningTime");
    InformationCenter::instance()->getInformation("enemyGuide", "walker");
    readShopItems("items.xml");
    // Tries -1 and kCount as well, the positions just outside the range.
    for (int position : {-1, 0, 7, PlatformAchievements::kCount}) PlatformAchievements::identifier(position);

    // The instances outlive this call, so without closing them the next input would be answered
    // from records parsed out of this one.
    TowerCenter::close();
    WorldLevelMatching::close();
    EnemyCenter::close();
    GameProperty::close();
    InformationCenter::close();
    XMLDocumentManager::close();
    return 0;
}
