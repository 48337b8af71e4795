/*
 * Builds the tower catalogue from small XML texts and checks the records, lookups, keyword
 * mapping, scaling and number limits that come out. Each test writes its documents, and sets the
 * retina ratio where it matters, before calling TowerCenter::instance(), because the values are
 * read and scaled while the catalogue is being built. The results are then read through
 * getTowerData() or the shared towerGroups list. Since that state is global, a test that needs a
 * second catalogue has to close the first one.
 */
#include "CatalogueTest.h"

#include <climits>

namespace {

class TowerCenterTest : public testing_support::CatalogueTest {};

TEST_F(TowerCenterTest, LoadsGroupsLevelsShootersAndAWeaponCopyPerLevel) {
    document("towers/towers.xml", "<group name=\"arrow\">"
                                  " <tower name=\"arrow1\" atkRang=\"75\" tReload=\"0.8s\" cost=\"70\" "
                                  "buildTime=\"1.5\" bullet=\"arrow\">"
                                  "  <shooter name=\"archer\" posX=\"-4\" posY=\"30\" launchX=\"2\" "
                                  "launchY=\"40\" ax=\"0.5\" ay=\"0.1\"/>"
                                  "  <shooter name=\"archer\" posX=\"4\"/>"
                                  " </tower>"
                                  " <tower name=\"arrow2\" bullet=\"arrow\"/>"
                                  "</group>"
                                  "<group name=\"slow\"><tower name=\"slow1\" bullet=\"none\"/></group>");
    // Both arrow towers name this one document, while the weapon "none" of slow1 is deliberately
    // never written.
    document("towers/weapons/arrow.xml", "<bullet file=\"arrow.png\" atk=\"10\" launchFx=\"bow\"/>");
    TowerCenter* center = TowerCenter::instance();

    ASSERT_EQ(towerGroups.size(), 2u);
    EXPECT_EQ(towerGroups[0]->name, "arrow");
    STowerData* arrow1 = center->getTowerData(0, 0);
    ASSERT_NE(arrow1, nullptr);
    EXPECT_EQ(arrow1->name, "arrow1");
    EXPECT_EQ(arrow1->atkRang, 75);
    // The text is "0.8s": the leading number is kept and the unit after it is ignored.
    EXPECT_FLOAT_EQ(arrow1->tReload, 0.8f);
    EXPECT_EQ(arrow1->cost, 70);
    EXPECT_FLOAT_EQ(arrow1->buildTime, 1.5f);
    ASSERT_EQ(arrow1->shooters.size(), 2u);
    const SShooterData* shooter = arrow1->shooters[0];
    EXPECT_EQ(shooter->name, "archer");
    EXPECT_EQ(shooter->posX, -4);
    EXPECT_EQ(shooter->launchY, 40);
    EXPECT_FLOAT_EQ(shooter->ax, 0.5f);
    EXPECT_FLOAT_EQ(shooter->ay, 0.1f);
    // The second shooter gives only posX, so this shows that an absent attribute reads as 0.
    EXPECT_EQ(arrow1->shooters[1]->posY, 0);

    // Both levels name the arrow weapon but each owns its own record.
    STowerData* arrow2 = center->getTowerData("arrow2");
    ASSERT_NE(arrow2, nullptr);
    ASSERT_NE(arrow1->bulletData, nullptr);
    EXPECT_NE(arrow1->bulletData, arrow2->bulletData);
    EXPECT_EQ(arrow2->bulletData->file, "arrow.png");
    EXPECT_EQ(arrow2->bulletData->atk, 10);
    EXPECT_EQ(arrow2->bulletData->launchFx, "bow");

    // A weapon document that does not exist gives the default weapon.
    const SBulletData* none = center->getTowerData("slow1")->bulletData;
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->file.empty());
    EXPECT_EQ(none->move, MOVE_PROJECTILE);
    EXPECT_EQ(none->speed, 0);
    // The missing weapon document leaves no log line either, so a misspelt bullet name has to be
    // found by looking for the file.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TowerCenterTest, LookupsOutsideTheCatalogueAreNullAndNamesAreExact) {
    document("towers/towers.xml", "<group name=\"arrow\"><tower name=\"arrow1\"/></group>");
    TowerCenter* center = TowerCenter::instance();
    // Only the case of the first letter differs from arrow1, which is enough to miss. A failed
    // lookup by name also logs the name it was given.
    EXPECT_EQ(center->getTowerData("Arrow1"), nullptr);
    ASSERT_FALSE(logLines().empty());
    EXPECT_EQ(logLines().back(), "Can't find tower name: Arrow1");
    // The catalogue holds one group with one level, so these pairs are one past the last level,
    // one past the last group, and a negative index in each position.
    for (auto [group, level] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(center->getTowerData(group, level), nullptr) << group << "," << level;
    }
}

TEST_F(TowerCenterTest, AttributeTextsMapToTheirKinds) {
    // A null text leaves the attribute out of the document, while "" writes it with an empty
    // value; both must give the default kind.
    struct Case {
        const char* move;
        EBulletMove expectedMove;
        const char* fx;
        EBulletEffect expectedFx;
        const char* bufType;
        ETowerBuffType expectedBuff;
    };
    // Matching is exact and case-sensitive: "rang" selects the range aura but "range" gives none,
    // and "Target" falls back to MOVE_PROJECTILE just as unknown text does.
    const Case cases[] = {
        {"target", MOVE_TARGET, "burn", EFFECT_BURN, "speed", BUFF_SPEED},
        {"line", MOVE_LINE, "slow", EFFECT_SLOW, "rang", BUFF_RANGE},
        {"track", MOVE_TRACK, "sticky", EFFECT_STICKY, "atk", BUFF_DAMAGE},
        {"Target", MOVE_PROJECTILE, "oil", EFFECT_OIL, "range", BUFF_NONE},
        {"", MOVE_PROJECTILE, "fire", EFFECT_NONE, "Speed", BUFF_NONE},
        {nullptr, MOVE_PROJECTILE, nullptr, EFFECT_NONE, nullptr, BUFF_NONE},
    };
    std::string towers = "<group name=\"g\">";
    int n = 0;
    for (const Case& c : cases) {
        // The tower and its weapon file share the name w0, w1 and so on, in case order, so level i
        // of the single group belongs to cases[i].
        std::string name = "w" + std::to_string(n++);
        std::string weapon = "<bullet";
        if (c.move) weapon += std::string(" move=\"") + c.move + "\"";
        if (c.fx) weapon += std::string(" fx=\"") + c.fx + "\"";
        document("towers/weapons/" + name + ".xml", weapon + "/>");
        // Every tower gets a radius, so a BUFF_NONE result can only come from the bufType text.
        towers += "<tower name=\"" + name + "\" bullet=\"" + name + "\" bufRadius=\"40\"" +
                  (c.bufType ? std::string(" bufType=\"") + c.bufType + "\"" : "") + "/>";
    }
    document("towers/towers.xml", towers + "</group>");
    TowerCenter* center = TowerCenter::instance();
    for (int i = 0; i < n; ++i) {
        const STowerData* tower = center->getTowerData(0, i);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->bulletData->move, cases[i].expectedMove) << i;
        EXPECT_EQ(tower->bulletData->fx, cases[i].expectedFx) << i;
        EXPECT_EQ(tower->bufType, cases[i].expectedBuff) << i;
    }
}

TEST_F(TowerCenterTest, RetinaRatioScalesTheFourDistancesOnce) {
    // Must come before instance(), as the distances are multiplied while loading.
    retinaRatio(2.0f);
    document("towers/towers.xml",
             "<group name=\"bomb\">"
             " <tower name=\"bomb1\" atkRang=\"75\" bufRadius=\"33\" bufType=\"atk\" tReload=\"2\""
             "  bullet=\"shell\"><shooter posX=\"10\" launchX=\"6\"/></tower>"
             " <tower name=\"bomb2\" bufType=\"atk\" bullet=\"shell\"/>"
             "</group>");
    document("towers/weapons/shell.xml",
             "<bullet speed=\"120\" aoeRadius=\"25\" aoeTime=\"1.5\" atk=\"10\" ax=\"0.5\"/>"
             "<bullet speed=\"999\" atk=\"999\"/>");
    TowerCenter* center = TowerCenter::instance();
    const STowerData* bomb1 = center->getTowerData("bomb1");
    // 75 * 2 = 150; scaling a second time would give 300. The aura radius (33 to 66), bullet speed
    // (120 to 240) and area radius (25 to 50) follow the same rule, while times, damage and the ax
    // fraction keep their written values.
    EXPECT_EQ(bomb1->atkRang, 150);
    EXPECT_EQ(bomb1->bufRadius, 66);
    EXPECT_FLOAT_EQ(bomb1->tReload, 2.0f);
    EXPECT_EQ(bomb1->shooters[0]->posX, 10); // scaled where used, not here
    EXPECT_EQ(bomb1->shooters[0]->launchX, 6);
    const SBulletData* shell = bomb1->bulletData;
    EXPECT_EQ(shell->speed, 240); // the first weapon record only
    EXPECT_EQ(shell->aoeRadius, 50);
    EXPECT_FLOAT_EQ(shell->aoeTime, 1.5f);
    EXPECT_EQ(shell->atk, 10);
    EXPECT_FLOAT_EQ(shell->ax, 0.5f);
    // An aura kind without a radius is no aura.
    EXPECT_EQ(center->getTowerData("bomb2")->bufRadius, 0);
}

TEST_F(TowerCenterTest, AbsurdNumbersClampInsteadOfOverflowing) {
    retinaRatio(2.0f);
    // 2000000000 still fits an int, but doubling it gives 4000000000, so the limit must apply
    // after scaling. The aura radius is already out of range as written and has to stay at INT_MIN
    // once doubled.
    document("towers/towers.xml",
             "<group><tower name=\"t\" atkRang=\"2000000000\" bufRadius=\"-99999999999\""
             " tReload=\"1e999\" buildTime=\"nan\" cost=\"99999999999\" bullet=\"b\"/></group>");
    document("towers/weapons/b.xml", "<bullet speed=\"99999999999\" aoeTime=\"inf\"/>");
    const STowerData* tower = TowerCenter::instance()->getTowerData(0, 0);
    EXPECT_EQ(tower->atkRang, INT_MAX);
    EXPECT_EQ(tower->bufRadius, INT_MIN);
    // 1e999 is too large for a double, and like "nan" and "inf" it ends up as 0 instead of a
    // non-finite time.
    EXPECT_EQ(tower->tReload, 0.0f);
    EXPECT_EQ(tower->buildTime, 0.0f);
    EXPECT_EQ(tower->bulletData->speed, INT_MAX);
    EXPECT_EQ(tower->bulletData->aoeTime, 0.0f);
}

TEST_F(TowerCenterTest, BadDocumentsGiveAnEmptyCatalogue) {
    for (const std::string& text : testing_support::badDocuments()) {
        // Without this, instance() would return the catalogue built from the previous text and the
        // new document would go unread.
        closeAll();
        dir.write("towers/towers.xml", text);
        TowerCenter* center = TowerCenter::instance();
        EXPECT_TRUE(towerGroups.empty()) << text;
        EXPECT_EQ(center->getTowerData(0, 0), nullptr);

        dir.write("towers/weapons/bad.xml", text);
        // Calls the weapon reader directly, since an empty catalogue has no tower to load it. Bad
        // text still yields a default record rather than null, and the caller owns it, hence the
        // delete below.
        SBulletData* weapon = getBulletData("towers/weapons/bad.xml");
        EXPECT_EQ(weapon->move, MOVE_PROJECTILE);
        EXPECT_EQ(weapon->atk, 0);
        delete weapon;
    }
    // This first call drops the catalogue left by the last pass of the loop, so the second one
    // runs with no instance.
    TowerCenter::close();
    TowerCenter::close(); // closing without an instance does nothing
}

} // namespace
