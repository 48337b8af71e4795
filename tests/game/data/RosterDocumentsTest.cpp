// The game's own data documents in resources/: each loads through the reader the game uses
// without a log line, and the roster keeps the rules the game code relies on.
#include "RealResourcesTest.h"
#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/LenientNumbers.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "data/iScriptDocument.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The map tiles are 40 design points square (tools/mapc).
constexpr float kTileSize = 40.0f;
// Play steps per second at normal speed.
constexpr float kStepsPerSecond = 60.0f;

int g_worldCount = 0;

class RosterDocumentsTest : public testing_support::RealResourcesTest {
protected:
    // The effect names of the sound preload script ("sound/sfx/NAME" → NAME).
    static std::set<std::string> preloadedEffects() {
        pugi::xml_document doc;
        std::set<std::string> names;
        for (pugi::xml_node fx : iScriptDocument::load("sound/sfxPreload.xml", doc).children("fx")) {
            std::string file = fx.attribute("file").value();
            if (file.rfind("sound/sfx/", 0) == 0) names.insert(file.substr(10));
        }
        return names;
    }
    static double property(const char* name) {
        return lenient::leadingDouble(GameProperty::instance()->getPropertyValue(name).c_str());
    }
    // A stored list: every value followed by a comma, so the shop's reader stops after the last.
    static std::vector<int> commaList(const std::string& text) {
        std::vector<int> values;
        size_t start = 0;
        for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
            values.push_back(lenient::leadingInt(text.substr(start, comma - start).c_str()));
            start = comma + 1;
        }
        EXPECT_EQ(start, text.size()) << "\"" << text << "\" must end with a comma";
        return values;
    }
    static int worldsInDocument() {
        pugi::xml_document doc;
        return static_cast<int>(records(iScriptDocument::load("worlds/worlds.xml", doc)).size());
    }
};

TEST_F(RosterDocumentsTest, TowersAreFourKindsOfFourLevelsEachWithShootersAndAWeapon) {
    TowerCenter::instance();
    const char* kinds[] = {"arrow", "slow", "bomb", "machine"};
    ASSERT_EQ(towerGroups.size(), 4u);
    for (size_t kind = 0; kind < 4; ++kind) {
        const STowerGroupData* group = towerGroups[kind];
        EXPECT_EQ(group->name, kinds[kind]);
        ASSERT_EQ(group->towers.size(), 4u) << group->name;
        for (size_t level = 0; level < 4; ++level) {
            const STowerData* tower = group->towers[level];
            SCOPED_TRACE(tower->name);
            EXPECT_EQ(tower->name, kinds[kind] + std::to_string(level + 1));
            EXPECT_GT(tower->cost, 0);
            // A ring build only finishes while its remaining time is positive.
            EXPECT_GT(tower->buildTime, 0.0f);
            EXPECT_GT(tower->atkRang, 0);
            EXPECT_GT(tower->tReload, 0.0f);
            // Firing divides by the shooter count and indexes the shooter list.
            ASSERT_FALSE(tower->shooters.empty());
            for (const SShooterData* shooter : tower->shooters) EXPECT_FALSE(shooter->name.empty());
            // The catalogue gives a default weapon for a missing document, so look for the file.
            EXPECT_TRUE(resourceExists("towers/weapons/" + tower->bullet + ".xml")) << tower->bullet;
            const SBulletData* weapon = tower->bulletData;
            ASSERT_NE(weapon, nullptr);
            EXPECT_GT(weapon->atk, 0);
            // "line" and "track" bullets never leave their launch point.
            EXPECT_TRUE(weapon->move == MOVE_PROJECTILE || weapon->move == MOVE_TARGET);
            if (!weapon->file.empty()) {
                EXPECT_GT(weapon->speed, 0);
            }
            // An aimed shot only hurts through its area unless it crosses the head on the way.
            if (weapon->move == MOVE_TARGET) {
                EXPECT_GT(weapon->aoeRadius, 0);
            }
            EXPECT_EQ(weapon->aoeRadius > 0, weapon->aoeTime > 0.0f) << "an area needs both";
            EXPECT_EQ(tower->bufRadius >= 1, tower->bufType != BUFF_NONE) << "an aura needs both";
        }
        // Upgrades cost more and never shorten the reach; the two tops are different towers.
        const std::vector<STowerData*>& t = group->towers;
        EXPECT_GT(t[1]->cost, t[0]->cost) << group->name;
        EXPECT_GE(t[1]->atkRang, t[0]->atkRang) << group->name;
        for (size_t top : {2u, 3u}) {
            EXPECT_GT(t[top]->cost, t[1]->cost) << t[top]->name;
            EXPECT_GE(t[top]->atkRang, t[1]->atkRang) << t[top]->name;
        }
        EXPECT_NE(t[2]->bullet, t[3]->bullet) << group->name;
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, TheRosterUsesEveryEffectAuraAndMotionTheGameKnows) {
    TowerCenter::instance();
    std::set<int> effects, auras, moves;
    bool groundArea = false;
    bool instantMachine = false;
    for (const STowerGroupData* group : towerGroups) {
        for (const STowerData* tower : group->towers) {
            effects.insert(tower->bulletData->fx);
            moves.insert(tower->bulletData->move);
            if (tower->bufRadius >= 1) auras.insert(tower->bufType);
            groundArea |= tower->bulletData->aoeRadius > 0;
            instantMachine |= group->name == "machine" && tower->bulletData->file.empty();
        }
    }
    for (int fx : {EFFECT_BURN, EFFECT_SLOW, EFFECT_STICKY, EFFECT_OIL}) EXPECT_TRUE(effects.count(fx)) << fx;
    for (int aura : {BUFF_SPEED, BUFF_RANGE, BUFF_DAMAGE}) EXPECT_TRUE(auras.count(aura)) << aura;
    EXPECT_EQ(moves, (std::set<int>{MOVE_PROJECTILE, MOVE_TARGET}));
    EXPECT_TRUE(groundArea);
    EXPECT_TRUE(instantMachine);
}

// A projectile lands as soon as the head is nearer than one step, so the last place the
// collision pass sees it is one to two steps out: it only touches a head whose half side holds
// two steps, speed aura included.
TEST_F(RosterDocumentsTest, NoProjectileStepsPastTheSmallestHead) {
    EnemyCenter::instance();
    float smallestRadius = 1e9f;
    for (const SEnemyInfo* enemy : enemysInfo) smallestRadius = std::min(smallestRadius, enemy->radius);
    ASSERT_LT(smallestRadius, 1e9f);
    double auraFactor = 1.0 + property("percentAuraSpeed") / 100.0;
    TowerCenter::instance();
    for (const STowerGroupData* group : towerGroups) {
        for (const STowerData* tower : group->towers) {
            const SBulletData* weapon = tower->bulletData;
            if (weapon->move != MOVE_PROJECTILE || weapon->file.empty()) continue;
            double step = weapon->speed * auraFactor / kStepsPerSecond;
            EXPECT_LE(2.0 * step, smallestRadius) << tower->bullet;
        }
    }
}

TEST_F(RosterDocumentsTest, ZombiesAreDistinctAndAreCaughtOnTheirEndTile) {
    EnemyCenter::instance();
    ASSERT_GE(enemysInfo.size(), 6u);
    std::set<std::string> names;
    for (const SEnemyInfo* enemy : enemysInfo) {
        SCOPED_TRACE(enemy->name);
        EXPECT_TRUE(names.insert(enemy->name).second) << "lookups by name find only the first";
        EXPECT_GT(enemy->hp, 0);
        EXPECT_GE(enemy->atk, 1);
        EXPECT_GT(enemy->reword, 0);
        EXPECT_GT(enemy->radius, 0.0f);
        EXPECT_GT(enemy->speed, 0.0f);
        // At double speed a step is 1/30 s; a longer stride could skip the end tile's test.
        EXPECT_LT(enemy->speed / 30.0f, kTileSize / 2.0f);
    }
    // The splash screen shows this one's death by name.
    EXPECT_TRUE(names.count("batzombie"));
    // A kind that differs from another in one number only asks nothing new of the player.
    for (size_t i = 0; i < enemysInfo.size(); ++i)
        for (size_t j = i + 1; j < enemysInfo.size(); ++j) {
            const SEnemyInfo &a = *enemysInfo[i], &b = *enemysInfo[j];
            const int differ = (a.speed != b.speed) + (a.hp != b.hp) + (a.atk != b.atk) +
                               (a.radius != b.radius) + (a.reword != b.reword);
            EXPECT_GE(differ, 2) << a.name << " and " << b.name;
        }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, EverySoundTheRosterNamesIsPreloadedAndExists) {
    std::set<std::string> preloaded = preloadedEffects();
    ASSERT_FALSE(preloaded.empty());
    std::vector<std::string> named;
    TowerCenter::instance();
    for (const STowerGroupData* group : towerGroups) {
        for (const STowerData* tower : group->towers) {
            named.push_back(tower->bulletData->launchFx);
            if (!tower->bulletData->file.empty()) named.push_back(tower->bulletData->hitFx);
        }
    }
    EnemyCenter::instance();
    for (const SEnemyInfo* enemy : enemysInfo) named.push_back(enemy->deadSfx);
    for (const std::string& name : named) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(preloaded.count(name)) << name;
        EXPECT_TRUE(resourceExists("sound/sfx/" + name + ".mp3")) << name;
    }
}

TEST_F(RosterDocumentsTest, GamePropertiesHoldEveryKeyInTheFormItsReadersExpect) {
    GameProperty* properties = GameProperty::instance();
    for (const char* key :
         {"burningTime",        "burningRate",       "stoneSlowTime",    "stoneSlowRatio",
          "stickySlowTime",     "stickySlowRatio",   "oilSlowTime",      "oilSlowRatio",
          "fireworkActiveTime", "fireworkSlowRatio", "napalmDamage",     "napalmRadius",
          "napalmActiveTime",   "itemHealPoint",     "percentAuraRange", "percentAuraDamage",
          "percentAuraSpeed",   "percentSellTower",  "towerUpgradeGem",  "exchangeGem",
          "exchangeCash",       "exchangeCoin"})
        EXPECT_FALSE(properties->getPropertyValue(key).empty()) << key;
    for (const char* ratio : {"stoneSlowRatio", "stickySlowRatio", "oilSlowRatio"}) {
        EXPECT_GT(property(ratio), 0.0) << ratio;
        EXPECT_LT(property(ratio), 1.0) << ratio;
    }
    // Read as a whole number by the enemies: anything but 0 or 1 would speed them up.
    EXPECT_LE(lenient::leadingInt(properties->getPropertyValue("fireworkSlowRatio").c_str()), 1);
    EXPECT_GT(property("percentSellTower"), 0.0);
    EXPECT_LT(property("percentSellTower"), 100.0);

    std::vector<int> gems = commaList(properties->getPropertyValue("towerUpgradeGem"));
    ASSERT_EQ(gems.size(), 16u);
    for (int level = 0; level < 4; ++level)
        for (int type = 0; type < 4; ++type) {
            EXPECT_GT(gems[level * 4 + type], 0);
            EXPECT_EQ(properties->getUnlockTowerGemValue(type, level), gems[level * 4 + type]);
        }

    std::vector<int> exchangeGem = commaList(properties->getPropertyValue("exchangeGem"));
    std::vector<int> exchangeCoin = commaList(properties->getPropertyValue("exchangeCoin"));
    std::vector<int> exchangeCash = commaList(properties->getPropertyValue("exchangeCash"));
    ASSERT_FALSE(exchangeCash.empty());
    ASSERT_EQ(exchangeGem.size(), exchangeCash.size());
    ASSERT_EQ(exchangeCoin.size(), exchangeCash.size());
    for (size_t i = 0; i < exchangeCash.size(); ++i) {
        EXPECT_GT(exchangeGem[i], 0);
        EXPECT_GT(exchangeCash[i], 0);
        // A bigger package never gives a worse rate.
        if (i > 0) {
            EXPECT_LE(exchangeCoin[i] * exchangeGem[i - 1], exchangeCoin[i - 1] * exchangeGem[i]) << i;
        }
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, MessagesExplainEveryZombieAndEveryTowerLevel) {
    InformationCenter* information = InformationCenter::instance();
    EnemyCenter::instance();
    for (const SEnemyInfo* enemy : enemysInfo) {
        const SInformationData* guide = information->getInformation("enemyGuide", enemy->name);
        ASSERT_NE(guide, nullptr) << enemy->name;
        EXPECT_FALSE(guide->title.empty()) << enemy->name;
        EXPECT_FALSE(guide->message.empty()) << enemy->name;
        EXPECT_FALSE(guide->image.empty()) << enemy->name;
    }
    TowerCenter::instance();
    for (const STowerGroupData* group : towerGroups) {
        for (const STowerData* tower : group->towers) {
            const SInformationData* bar = information->getInformation("towerBar", tower->name);
            ASSERT_NE(bar, nullptr) << tower->name;
            EXPECT_FALSE(bar->title.empty()) << tower->name;
            // The upgrade bar wraps at 50 and has room for three lines.
            std::string wrapped = wordWrap(bar->message, 50);
            EXPECT_LE(std::count(wrapped.begin(), wrapped.end(), '\n'), 2) << tower->name;
        }
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, ShopItemsAndHowToPlayPagesHaveWhatTheirScreensRead) {
    pugi::xml_document itemsDoc;
    std::vector<pugi::xml_node> groups = records(iScriptDocument::load("items.xml", itemsDoc));
    ASSERT_EQ(groups.size(), 2u) << "the item tab has two columns";
    const std::vector<std::string> itemLinks = {"_itemHealCount", "_itemNapalmCount", "_itemFireworkCount",
                                                "_itemConstructorCount", "_itemEngineerCount"};
    std::vector<std::string> leftLinks;
    bool removeAds = false;
    for (size_t column = 0; column < groups.size(); ++column) {
        for (pugi::xml_node item : records(groups[column])) {
            std::string link = item.attribute("link").value();
            SCOPED_TRACE(link);
            EXPECT_TRUE(link == "_isRemoveAd" || std::count(itemLinks.begin(), itemLinks.end(), link));
            EXPECT_FALSE(std::string(item.attribute("name").value()).empty());
            EXPECT_FALSE(std::string(item.attribute("img").value()).empty());
            EXPECT_GT(item.attribute("gems").as_int(), 0);
            // The coin button is enabled whenever the player has that many coins.
            EXPECT_GT(item.attribute("coins").as_int(), 0);
            EXPECT_GT(item.attribute("amount").as_int(), 0);
            if (column == 0) leftLinks.push_back(link);
            removeAds |= column == 1 && link == "_isRemoveAd";
        }
    }
    EXPECT_EQ(leftLinks, itemLinks);
    EXPECT_TRUE(removeAds);

    pugi::xml_document pagesDoc;
    std::vector<pugi::xml_node> pages = records(iScriptDocument::load("howtoplay.xml", pagesDoc));
    EXPECT_GE(pages.size(), 4u);
    std::set<std::string> files;
    for (pugi::xml_node page : pages) {
        std::string file = page.attribute("file").value();
        EXPECT_FALSE(file.empty());
        EXPECT_TRUE(files.insert(file).second) << file;
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, TheCampaignHasFourWorldsAndOnlyTheFirstIsFree) {
    WorldLevelMatching* campaign = WorldLevelMatching::instance();
    ASSERT_EQ(campaign->getWorldSize(), 4);
    std::set<std::string> names;
    for (int world = 0; world < 4; ++world) {
        const SWorldData* data = campaign->getWorldData(world);
        EXPECT_TRUE(names.insert(data->name).second) << data->name;
        EXPECT_FALSE(data->name.empty());
        if (world == 0) {
            EXPECT_EQ(data->cost, 0);
        } else {
            EXPECT_GT(data->cost, campaign->getWorldData(world - 1)->cost);
        }
    }
    // The level documents come with the campaign; until then their absence is all it reports.
    for (const std::string& line : logLines())
        EXPECT_EQ(line.rfind("Can't find level file data", 0), 0u) << line;
}

TEST_F(RosterDocumentsTest, ANewPlayerStartsInTheFirstWorldWithLevelOneOfEveryTower) {
    g_worldCount = worldsInDocument();
    ASSERT_GT(g_worldCount, 0);
    GlobalVariable::setWorldCountSource([] { return g_worldCount; });
    prepareResource();
    clearLog(); // it names the paths it checks
    GlobalVariable* player = GlobalVariable::instance();

    ASSERT_EQ(player->getWorldCount(), g_worldCount);
    for (int world = 0; world < g_worldCount; ++world) EXPECT_EQ(player->isUnlockWorld(world), world == 0);
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(player->isTowerUnlocked(level, kind), level == 0);
    // 0 means playable and 1 or more won, so only the first level may read 0.
    EXPECT_EQ(player->getLevelScore(0), 0);
    for (int level = 1; level < g_worldCount * 18; ++level)
        EXPECT_EQ(player->getLevelScore(level), -1) << level;
    EXPECT_EQ(player->getCurrentLevel(), 0);
    for (int count :
         {player->getItemHealCount(), player->getItemNapalmCount(), player->getItemFireworkCount(),
          player->getItemConstuctorCount(), player->getItemEngineerCount()})
        EXPECT_GT(count, 0);
    EXPECT_FALSE(player->isRemoveAd());
    EXPECT_TRUE(player->isOnMusic());
    EXPECT_TRUE(player->isOnSfx());
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(RosterDocumentsTest, AchievementsCoverEveryTargetWithGoalsThatCanBeReached) {
    int worldCount = worldsInDocument();
    prepareResource();
    clearLog();
    AchievementsCenter::instance();
    ASSERT_EQ(achievements.size(), 20u);
    std::set<int> targets;
    std::set<std::string> names;
    for (const SAchievementData* record : achievements) {
        SCOPED_TRACE(record->name);
        EXPECT_TRUE(names.insert(record->name).second);
        EXPECT_TRUE(record->unknownTargetText.empty());
        EXPECT_EQ(record->count, 0);
        targets.insert(record->target);
        // Goals that complete on an exact report must be numbers the game can report.
        int low = 1, high = 1 << 30;
        switch (record->target) {
        case TARGET_UNLOCK_TOWER:
            low = 5, high = 16;
            break; // a new player owns four levels
        case TARGET_WORLDPASS:
        case TARGET_WORLDCLEAR:
            high = worldCount;
            break; // world numbers from 1
        case TARGET_UNLOCK_WORLD:
            high = worldCount - 1;
            break; // indexes; world 0 is open
        case TARGET_RATEUS:
            high = 1;
            break;
        default:
            break;
        }
        EXPECT_GE(record->value, low);
        EXPECT_LE(record->value, high);
    }
    EXPECT_EQ(targets.size(), static_cast<size_t>(kAchievementsTargetCount));
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

} // namespace
