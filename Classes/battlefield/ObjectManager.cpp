/*
 * Owns the battlefield's objects and runs them once a step in id order. Each object is held twice,
 * in a map that sets the order and in an array of slots that answers lookups by id, so every
 * change to one must be made to the other. An object flagged as destroyed stays registered until
 * playLoop reaches it. Removal then follows a fixed order, in playLoop as in clear: setDestroy
 * while it can still be looked up, then out of both stores, then deletion.
 */
#include "battlefield/ObjectManager.h"

#include "battlefield/ObjectInterfaces.h"
#include "battlefield/STileTypeData.h"
#include "battlefield/TileObject.h"
#include "data/GameProperty.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <vector>

ObjectManager* ObjectManager::m_instance = nullptr;

static _ObjectManager s_objectManagerHolder;

ObjectManager* ObjectManager::instance() {
    if (!m_instance) m_instance = new ObjectManager();
    return m_instance;
}

// The pointer is reset last, so an object that asks for instance() during clear still gets this
// registry and not a fresh one. A later instance() call starts an empty one.
void ObjectManager::close() {
    if (!m_instance) return;
    m_instance->clear();
    delete m_instance;
    m_instance = nullptr;
}

ObjectManager::~ObjectManager() = default;

// Takes over the object, which playLoop or clear will delete. Its id must not be in use, since the
// entry for that id is overwritten.
void ObjectManager::addTileObject(TileObject* object) {
    if (!object) return;
    m_objects[object->getTileObjectId()] = object;
    setSlot(object->getTileObjectId(), object);
}

// Both results build on what the caller passes in: the flag is only ever set to true and the count
// is added to, so the caller resets them first.
void ObjectManager::playLoop(float dt, bool* allSpawnersEmpty, int* enemyCount) {
    bool sawSpawner = false, everySpawnerEmpty = true;
    int enemies = 0;
    // Objects created while an object runs land after it in id order, so the iterator walks
    // into them in this same step; the iterator is advanced before the visited object can be
    // erased.
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        auto current = it++;
        TileObject* object = current->second;
        // An object flagged before its turn does not run. If object 7 destroys 9, then 9 is
        // removed in this same step; if it destroys 5, already visited, 5 stays until the next
        // step.
        if (!object->getDestroy()) {
            object->loops(dt);
            if (object->getTileFunction() == OBJECT_START_POINT) {
                sawSpawner = true;
                auto* spawner = dynamic_cast<StartPointInterface*>(object);
                // An object that can't be asked counts as not empty, so it holds back the report
                // that all spawners are done.
                if (!spawner || !spawner->isEmptyEnemy()) everySpawnerEmpty = false;
            } else if (object->getTileFunction() == OBJECT_ENEMY) {
                ++enemies;
            }
        }
        if (object->getDestroy()) {
            object->setDestroy();
            setSlot(current->first, nullptr);
            m_objects.erase(current);
            delete object;
        }
    }
    if (allSpawnersEmpty && sawSpawner && everySpawnerEmpty) *allSpawnersEmpty = true;
    if (enemyCount) *enemyCount += enemies;
}

void ObjectManager::introWaveLoop(float, int wave) {
    // A spawner starting its wave may register objects; collect first so the walk is stable.
    std::vector<StartPointInterface*> spawners;
    for (const auto& [id, object] : m_objects)
        if (object->getTileFunction() == OBJECT_START_POINT)
            if (auto* spawner = dynamic_cast<StartPointInterface*>(object)) spawners.push_back(spawner);
    for (StartPointInterface* spawner : spawners) spawner->setStartLoop(wave);
}

void ObjectManager::clear() {
    // setDestroy of one object may look others up; each is erased before it is deleted.
    while (!m_objects.empty()) {
        auto first = m_objects.begin();
        TileObject* object = first->second;
        object->setDestroy();
        setSlot(first->first, nullptr);
        m_objects.erase(first);
        delete object;
    }
}

// Slot 0 stands for id m_base: with a base of 100, id 103 is in slot 3. A null object empties the
// slot.
void ObjectManager::setSlot(int id, TileObject* object) {
    if (m_slots.empty()) {
        if (!object) return;
        m_base = id;
    }
    if (id < m_base) { // never while ids only grow; kept correct all the same
        // With a base of 100, id 98 puts two empty slots in front, and the stored objects keep
        // their ids once the base becomes 98.
        m_slots.insert(m_slots.begin(), static_cast<size_t>(m_base - id), nullptr);
        m_base = id;
    }
    const size_t slot = static_cast<size_t>(id - m_base);
    if (slot >= m_slots.size()) {
        if (!object) return;
        m_slots.resize(slot + 1, nullptr);
    }
    m_slots[slot] = object;
    if (object) return;
    // Let go of the gone objects at the front once they are half the slots.
    size_t leading = 0;
    while (leading < m_slots.size() && !m_slots[leading]) ++leading;
    if (leading == m_slots.size()) {
        // With no slots left the base has no meaning; the next object registered sets it anew.
        m_slots.clear();
    } else if (leading * 2 > m_slots.size()) {
        // With 10 slots from base 100, five empty ones in front stay; at six they go, the base
        // becomes 106 and four slots remain.
        m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<long>(leading));
        m_base += static_cast<int>(leading);
    }
}

TileObject* ObjectManager::getObjectById(int id) const {
    // Signed, so that an id below the base comes out negative and is turned away before the cast
    // to size_t.
    const long slot = static_cast<long>(id) - m_base;
    if (slot < 0 || slot >= static_cast<long>(m_slots.size())) return nullptr;
    return m_slots[static_cast<size_t>(slot)];
}

// Matches just the cell the tower reports, its top-left one: a tower reporting (4, 3) is not found
// through (5, 3), even if it covers that cell.
TileObject* ObjectManager::getObjectTower(int column, int row) const {
    for (const auto& [id, object] : m_objects) {
        if (object->getTileFunction() != OBJECT_TOWER) continue;
        auto* tower = dynamic_cast<TowerInterface*>(object);
        STileTypeData* cell = tower ? tower->getTileTypeData() : nullptr;
        if (cell && cell->column == column && cell->row == row) return object;
    }
    return nullptr;
}

void ObjectManager::setDamageInCircle(engine::Point centre, int radius) {
    const int damage = std::atoi(GameProperty::instance()->getPropertyValue("napalmDamage").c_str());
    // Collected first, so whatever a hit registers is not itself struck by this blast.
    std::vector<TileObject*> enemies;
    for (const auto& [id, object] : m_objects)
        if (object->getTileFunction() == OBJECT_ENEMY) enemies.push_back(object);
    for (TileObject* object : enemies) {
        auto* enemy = dynamic_cast<EnemyInterface*>(object);
        if (!enemy) continue;
        const PathEngine::Rectangle* b = object->GetBoundingBox();
        // On whole points, as the box is.
        const int centreX = (b->GetMaxX() + b->GetMinX()) / 2;
        // The half is dropped: edges at 10 and 15 give a centre of 12.
        const int centreY = (b->GetMaxY() + b->GetMinY()) / 2;
        engine::Point boxCentre(static_cast<float>(centreX), static_cast<float>(centreY));
        engine::Size boxSize(static_cast<float>(b->GetWidth()), static_cast<float>(b->GetHeight()));
        if (!TileObject::CircleIntersetRect(centre, static_cast<float>(radius), boxCentre, boxSize)) continue;
        enemy->upHpAndState(static_cast<float>(-damage), false);
        // Needs no test of whether the hit killed, since a dead enemy ignores the effect.
        enemy->addHoldingEffectData(EFFECT_STICKY);
    }
}

// Walks the map directly, so starting the effect must not remove objects from it.
void ObjectManager::setAllEnemySlow() {
    for (const auto& [id, object] : m_objects) {
        if (object->getTileFunction() != OBJECT_ENEMY) continue;
        if (auto* enemy = dynamic_cast<EnemyInterface*>(object)) enemy->addHoldingEffectData(EFFECT_FIREWORK);
    }
}
