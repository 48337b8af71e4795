// Fixture for what towers fire and carry: zombies with a real picture (so heads and feet lie
// where the game puts them), bullet and ground-area pictures, the aura and napalm tuning, and
// counters for the sounds and log lines the shots leave.
#pragma once

#include "combat/ObjectBullet.h"
#include "combat/ObstracleObject.h"
#include "data/TowerRecords.h"
#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "game/combat/CombatFixture.h"
#include "game/shell/ShellTestSupport.h"
#include "progress/GlobalVariable.h"

#include <string>
#include <vector>

namespace testing_support {

class ShotTest : public CombatTest {
protected:
    // A zombie picture 20 × 40 with its feet (anchor) 4 points above the bottom: the head is the
    // square 20 × 20 from 16 to 36 points above the feet.
    static constexpr float kHeadLow = 16, kHeadHigh = 36;

    void SetUp() override {
        CombatTest::SetUp();
        picture("enemys/walkerwalk__000.png", 20, 40);
        picture("enemys/tankwalk__000.png", 20, 40);
        picture("towers/shot.png", 4, 4);
        for (const char* area : {"effects/fxdamagearea__000.png", "effects/fxglue__000.png",
                                 "effects/fxfirebottle__000.png", "effects/napalmActiveArea__000.png"})
            picture(area, 20, 20);
        resources.write(
            "enemys/enemys.xml",
            "<iScript>"
            "<enemy name=\"walker\" speed=\"40\" hp=\"100\" atk=\"2\" reword=\"5\" radius=\"10\" "
            "ax=\"0.5\" ay=\"0.1\" />"
            // A runner's pace with hit points for a hundred shots.
            "<enemy name=\"tank\" speed=\"62\" hp=\"100000\" atk=\"1\" reword=\"5\" radius=\"10\" "
            "ax=\"0.5\" ay=\"0.1\" />"
            "</iScript>");
        resources.write(
            "gameProperty.xml",
            "<iScript>"
            "<property name=\"stickySlowTime\" value=\"2\" />"
            "<property name=\"stickySlowRatio\" value=\"0.5\" />"
            "<property name=\"burningTime\" value=\"3\" /><property name=\"burningRate\" value=\"0\" />"
            "<property name=\"percentAuraSpeed\" value=\"50\" />"
            "<property name=\"percentAuraDamage\" value=\"50\" />"
            "<property name=\"napalmDamage\" value=\"120\" />"
            "<property name=\"napalmRadius\" value=\"30\" />"
            "<property name=\"napalmActiveTime\" value=\"1\" />"
            "</iScript>");
        closeAll();
        XMLDocumentManager::close();
        GlobalVariable::instance()->setOnSfx(true);
        previousSink = engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        CombatTest::TearDown();
    }

    void picture(const std::string& name, int width, int height) {
        resources.write(name, ""); // makes the folder
        shell_test::writePicture(resources, name, width, height);
    }

    static SBulletData weapon(EBulletMove move, int speed, int atk) {
        SBulletData w;
        w.file = "shot.png";
        w.move = move;
        w.speed = speed;
        w.atk = atk;
        w.ax = w.ay = 0.5f;
        w.launchFx = "launch";
        w.hitFx = "hit";
        return w;
    }
    // As a tower fires: the bullet, and the zombie told who aims at it.
    ObjectBullet* fire(const SBulletData& w, StandardEnemy* enemy, engine::Point launch,
                       bool damageAura = false, bool speedAura = false) {
        auto* bullet =
            new ObjectBullet(&w, map.get(), enemy->getTileObjectId(), launch, damageAura, speedAura);
        enemy->setAsTarget(bullet->getTileObjectId());
        return bullet;
    }
    // By id: the object may already be deleted.
    static bool alive(int id) { return ObjectManager::instance()->getObjectById(id) != nullptr; }
    // Steps until the object has left the registry; the number of steps, or -1 after `limit`.
    int stepUntilGone(const TileObject* object, float dt, int limit = 2000) {
        const int id = object->getTileObjectId();
        for (int n = 1; n <= limit; ++n) {
            step(dt);
            if (!ObjectManager::instance()->getObjectById(id)) return n;
        }
        return -1;
    }
    std::vector<TileObject*> objectsOf(ETileObjectFunction kind) const {
        std::vector<TileObject*> found;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == kind) found.push_back(object);
        return found;
    }
    int played(const std::string& sfx) const {
        int n = 0;
        for (const auto& call :
             static_cast<engine::NullAudioEngine*>(engine::AudioEngine::instance())->calls())
            if (call.operation == "playEffect" && call.path == "sound/sfx/" + sfx + ".mp3") ++n;
        return n;
    }
    int logged(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> logs;
    engine::LogSink previousSink;
};

} // namespace testing_support
