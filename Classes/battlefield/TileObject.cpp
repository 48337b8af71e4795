/*
 * Gives each battlefield object an id and derives its integer collision box from its picture's
 * bounds. The box is cached with the parent, transform and size it came from, and GetBoundingBox
 * goes through these from the cheapest test to the dearest before it recomputes. Replacing or
 * removing the picture clears the cached parent, which forces a fresh box.
 */
#include "battlefield/TileObject.h"

#include "battlefield/TileMapLayer.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {
// A picture flung far off the map must not make the float-to-int conversion undefined.
int toBoxCoordinate(float value) {
    // 1.0e9 is exact as a float and below the int maximum of 2147483647, so a clamped value always
    // converts.
    constexpr float kLimit = 1.0e9f;
    if (!(value > -kLimit)) return static_cast<int>(-kLimit); // also NaN
    return static_cast<int>(value < kLimit ? value : kLimit);
}

int nextObjectId() {
    // Ids start at 0, which leaves -1 free for bullets to mean "no target".
    static int ObjectCenterId = 0;
    return ObjectCenterId++;
}
} // namespace

TileObject::TileObject(ETileObjectFunction function, bool flag)
    : PathEngine::QuadObject(0, 0, 1, 1), m_function(function), m_flag(flag), m_id(nextObjectId()) {}

TileObject::~TileObject() {
    if (m_collisionLayer) m_collisionLayer->unRegisterActiveObject(this);
}

void TileObject::removeSprite() {
    if (m_sprite && m_sprite->getParent()) m_sprite->removeFromParent();
    m_sprite.reset();
    m_boxParent = nullptr;
    noteBoxChanged();
}

PathEngine::Rectangle* TileObject::GetBoundingBox() {
    PathEngine::Rectangle* box = storedBox();
    if (!m_sprite) return box;
    // Forgetting the parent makes both shortcuts below fail, so the picture's box replaces the one
    // set by hand.
    if (boxWrites() != m_boxWritesSeen) {
        m_boxWritesSeen = boxWrites();
        m_boxParent = nullptr;
    }
    const engine::Node* parent = m_sprite->getParent();
    if (parent && parent == m_boxParent && m_sprite->getTransformVersion() == m_boxVersion &&
        TileMapLayer::battlefieldGeneration() == m_boxGeneration)
        return box;
    const bool onBattlefield = parent && TileMapLayer::isBattlefield(parent);
    m_boxVersion = m_sprite->getTransformVersion();
    m_boxGeneration = TileMapLayer::battlefieldGeneration();
    const engine::AffineTransform t = m_sprite->nodeToParentTransform();
    const engine::Size size = m_sprite->getContentSize();
    // The version can change while the values end up the same; the stored box then still holds.
    if (onBattlefield && parent == m_boxParent && size.width == m_boxSize.width &&
        size.height == m_boxSize.height && t.a == m_boxTransform.a && t.b == m_boxTransform.b &&
        t.c == m_boxTransform.c && t.d == m_boxTransform.d && t.tx == m_boxTransform.tx &&
        t.ty == m_boxTransform.ty)
        return box;
    // A nested picture is never cached: its ancestors can move without changing its own transform.
    m_boxParent = onBattlefield ? parent : nullptr;
    m_boxTransform = t;
    m_boxSize = size;
    engine::Rect r = m_sprite->boundingBox();
    // Pictures hung below another node (a shooter on its tower) are carried up to the
    // battlefield so every box in the pass shares one space.
    for (engine::Node* node = m_sprite->getParent(); node && !TileMapLayer::isBattlefield(node);
         node = node->getParent()) {
        // A root that is not a battlefield ends the climb, and its own transform is not applied.
        if (!node->getParent()) break;
        r = node->nodeToParentTransform().apply(r);
    }
    *box = PathEngine::Rectangle(toBoxCoordinate(r.getMinX()), toBoxCoordinate(r.getMinY()),
                                 toBoxCoordinate(r.getMinX() + r.size.width),
                                 toBoxCoordinate(r.getMinY() + r.size.height));
    return box;
}

void TileObject::loops(float) {}

void TileObject::setDestroy() {
    markDestroyed();
}

void TileObject::onCollideWithTileObject(int) {}

bool TileObject::CircleIntersetRect(engine::Point c, float r, engine::Point p, engine::Size s) {
    const float dx = std::fabs(c.x - p.x), hw = s.width * 0.5f;
    if (dx > hw + r) return false;
    const float dy = std::fabs(c.y - p.y), hh = s.height * 0.5f;
    if (dy > hh + r) return false;
    // The centre lies level with a side, so the corner test is needed only past both half sizes.
    // For a 10 by 10 rectangle, offsets 8 and 9 leave 3 and 4 to the corner, so radius 5 just
    // touches: 25 >= 25.
    if (dx <= hw || dy <= hh) return true;
    const float ex = dx - hw, ey = dy - hh;
    return r * r >= ex * ex + ey * ey;
}
