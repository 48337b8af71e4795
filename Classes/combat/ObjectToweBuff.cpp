#include "combat/ObjectToweBuff.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"

#include <algorithm>

struct ObjectToweBuffPrivate {
    ETowerBuffType buffType = BUFF_NONE;
    engine::Point centre;
    float radius = 0;
    TileMapLayer* layer = nullptr; // the battlefield outlives its auras
    std::vector<int> towers;       // in the order they were met, each once
    PathEngine::Rectangle box{0, 0, 1, 1};
};

ObjectToweBuff::ObjectToweBuff(ETowerBuffType type, engine::Point centre, float radius, TileMapLayer* layer)
    : TileObject(OBJECT_TOWER_BUFF, false), d(std::make_unique<ObjectToweBuffPrivate>()) {
    d->buffType = type;
    d->centre = centre;
    d->radius = std::max(0.0f, radius);
    d->layer = layer;
    // Auras and towers never move: the square is worked out once.
    d->box =
        PathEngine::Rectangle(static_cast<int>(centre.x - d->radius), static_cast<int>(centre.y - d->radius),
                              static_cast<int>(centre.x + d->radius), static_cast<int>(centre.y + d->radius));
    ObjectManager::instance()->addTileObject(this);
    if (layer) layer->registerActiveObject(this);
}

ObjectToweBuff::~ObjectToweBuff() = default; // the base leaves the collision list

PathEngine::Rectangle* ObjectToweBuff::GetBoundingBox() {
    return &d->box;
}

void ObjectToweBuff::setDestroy() {
    TileObject::setDestroy();
    // Taken out first, so a second call tells nobody again, and a tower answering back finds
    // the list already gone.
    const std::vector<int> reached = std::move(d->towers);
    d->towers.clear();
    ObjectManager* registry = ObjectManager::instance();
    for (int id : reached) {
        if (auto* tower = registry->getLive<TowerInterface>(id, OBJECT_TOWER))
            tower->unregisterBuff(getTileObjectId());
    }
}

void ObjectToweBuff::onCollideWithTileObject(int otherId) {
    if (getDestroy() || !ObjectManager::instance()->getLive<TileObject>(otherId, OBJECT_TOWER)) return;
    if (std::find(d->towers.begin(), d->towers.end(), otherId) == d->towers.end())
        d->towers.push_back(otherId);
}

ETowerBuffType ObjectToweBuff::getBuffType() const {
    return d->buffType;
}

void ObjectToweBuff::unregisterTower(int towerId) {
    std::erase(d->towers, towerId);
}

const std::vector<int>& ObjectToweBuff::getTowers() const {
    return d->towers;
}
