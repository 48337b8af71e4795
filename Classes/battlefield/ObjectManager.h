// The registry of live battlefield objects: owns them, runs them in creation order each step,
// deletes the ones that flagged themselves destroyed, and offers lookups by id.
#pragma once

#include "battlefield/TileObject.h"
#include "engine/base/Geometry.h"

#include <map>
#include <vector>

class ObjectManager {
public:
    static ObjectManager* instance();
    // Deletes every object, then the registry.
    static void close();

    // Takes ownership. An object whose id is already registered replaces the earlier entry,
    // which is then neither owned nor deleted by the registry.
    void addTileObject(TileObject* object);
    // One step of every object in ascending id. The caller sets *allSpawnersEmpty to false and
    // *enemyCount to 0 beforehand. Objects created during the step run in the same step.
    // *allSpawnersEmpty becomes true only when at least one spawner was visited and every
    // visited spawner's queue was empty. Either pointer may be null.
    void playLoop(float dt, bool* allSpawnersEmpty, int* enemyCount);
    // setStartLoop(wave) on every spawner in id order; dt is not used.
    void introWaveLoop(float dt, int wave);
    // setDestroy(), erase and delete every object, in id order.
    void clear();

    // Null for an id that was never given out or whose object is gone.
    TileObject* getObjectById(int id) const;
    // The one checked lookup actors use for one another: null when the object is gone, marked
    // destroyed, of another kind, or not a T.
    template <class T> T* getLive(int id, ETileObjectFunction kind) const {
        TileObject* object = getObjectById(id);
        if (!object || object->getDestroy() || object->getTileFunction() != kind) return nullptr;
        return dynamic_cast<T*>(object);
    }
    // Every object in ascending id (creation order), for state hashes and counts.
    const std::map<int, TileObject*>& getObjects() const { return m_objects; }
    // The first tower in id order standing on the area whose top-left cell is (column, row).
    TileObject* getObjectTower(int column, int row) const;
    // The napalm blast: every enemy whose box meets the circle loses "napalmDamage" hit points
    // and is left sticky, even when the damage killed it.
    void setDamageInCircle(engine::Point centre, int radius);
    // The firework's slow on every enemy.
    void setAllEnemySlow();

    size_t getObjectCount() const { return m_objects.size(); }

private:
    ObjectManager() = default;
    ~ObjectManager();
    static ObjectManager* m_instance;

    std::map<int, TileObject*> m_objects;
    // The same objects by id for lookups, slot id − m_base (null when gone): actors look each
    // other up at every meeting of the collision pass, tens of thousands of times in a busy
    // step, where a tree walk cost a fifth of the step. Ids only grow, so the slots stay dense.
    void setSlot(int id, TileObject* object);
    std::vector<TileObject*> m_slots;
    int m_base = 0;
};

class _ObjectManager {
public:
    ~_ObjectManager() { ObjectManager::close(); }
};
