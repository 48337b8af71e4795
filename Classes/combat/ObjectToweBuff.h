// A tower's aura: an invisible square around its carrier that strengthens every tower whose
// attack square it meets, the carrier included, for as long as the carrier stands.
#pragma once

#include "battlefield/TileObject.h"
#include "combat/CombatInterfaces.h"

#include <memory>
#include <vector>

class TileMapLayer;
struct ObjectToweBuffPrivate;

class ObjectToweBuff : public TileObject, public AuraInterface {
public:
    // The square of half side `radius` (points) around `centre`, the middle of the carrier's
    // block; joins the registry and the collision pass.
    ObjectToweBuff(ETowerBuffType type, engine::Point centre, float radius, TileMapLayer* layer);
    ~ObjectToweBuff() override;

    // The aura square; it never moves.
    PathEngine::Rectangle* GetBoundingBox() override;
    // Marks the aura destroyed and takes it off every live tower it reached. Safe to repeat.
    void setDestroy() override;
    // Remembers each tower it meets, once.
    void onCollideWithTileObject(int otherId) override;

    ETowerBuffType getBuffType() const override;
    void unregisterTower(int towerId) override;
    // The towers reached, in the order they were met.
    const std::vector<int>& getTowers() const;

private:
    std::unique_ptr<ObjectToweBuffPrivate> d;
};
