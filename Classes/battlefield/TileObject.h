// The base of everything that lives on the battlefield and acts each step: an id, a kind, a
// destroyed flag and an optional picture whose bounds become the collision box.
#pragma once

#include "battlefield/PathEngineQuadObject.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

#include <cstdint>

class TileMapLayer;

enum ETileObjectFunction {
    OBJECT_ENEMY = 1,
    OBJECT_START_POINT = 2,
    OBJECT_SPRITE = 4,
    OBJECT_TOWER = 5,
    OBJECT_BULLET = 6,
    OBJECT_SHOOTER = 7,
    OBJECT_OBSTACLE = 8,
    OBJECT_TOWER_BUFF = 9,
    OBJECT_NAPALM = 10,
};

class TileObject : public PathEngine::QuadObject {
public:
    // flag: true for bullets. Ids come from one counter that is never reset, so an id is
    // never handed out twice while the program runs, not even across levels.
    TileObject(ETileObjectFunction function, bool flag);

    // With a sprite: the sprite's bounds in the battlefield layer's coordinates (truncated),
    // at every call, so the box follows the picture; a box set by hand (SetBoundingBox,
    // SetPosition) lasts only until then. Without a sprite: the box as last set or computed.
    PathEngine::Rectangle* GetBoundingBox() override;
    // Leaves the collision list of the battlefield it joined, so the pass never meets a
    // deleted object.
    ~TileObject() override;
    // One step of behaviour; nothing in the base.
    virtual void loops(float dt);
    // Sets the destroyed flag. Overrides release their pictures; the registry calls it once
    // more right before deleting, so it must be safe to call twice.
    virtual void setDestroy();
    // Told by the collision pass about an overlapping object; nothing in the base.
    virtual void onCollideWithTileObject(int otherId);

    bool getDestroy() const { return m_destroyed; }
    ETileObjectFunction getTileFunction() const { return m_function; }
    int getTileObjectId() const { return m_id; }
    bool getFlag() const { return m_flag; }
    engine::Sprite* getSprite() const { return m_sprite.get(); }

    // Circle against an axis-aligned rectangle given by its centre and size; touching counts.
    static bool CircleIntersetRect(engine::Point centre, float radius, engine::Point rectCentre,
                                   engine::Size rectSize);

protected:
    // The object holds its picture, so a picture made without a parent survives the frame's
    // pool until it is added, and a removed one never dangles.
    void setSprite(engine::Sprite* sprite) {
        m_sprite = sprite;
        m_boxParent = nullptr; // the box is worked out afresh for the new picture
        noteBoxChanged();
    }
    // Takes the picture off its parent (with clean-up) and lets it go; safe to repeat.
    void removeSprite();
    void markDestroyed() { m_destroyed = true; }

private:
    friend class TileMapLayer; // records and forgets the collision membership
    bool m_destroyed = false;
    ETileObjectFunction m_function;
    engine::RefPtr<engine::Sprite> m_sprite;
    bool m_flag;
    int m_id;
    TileMapLayer* m_collisionLayer = nullptr;

    // What the box was last computed from, for pictures standing directly on the battlefield:
    // the collision pass fetches boxes at every comparison, and most pictures have not moved.
    const engine::Node* m_boxParent = nullptr;
    engine::AffineTransform m_boxTransform;
    engine::Size m_boxSize;
    // The picture's transform version and the battlefields' generation the box was checked
    // against: while both and the parent are unchanged, nothing needs comparing at all.
    std::uint64_t m_boxVersion = 0;
    unsigned m_boxGeneration = 0;
    // A box set by hand since then overwrote the cached one: the picture's must be put back.
    unsigned m_boxWritesSeen = 0;
};
