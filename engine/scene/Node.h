// The scene-graph node: transform, colour, children ordered by z, lifecycle hooks,
// actions and schedules. World and node space have y up and the origin bottom-left.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <cstdint>
#include <vector>

namespace engine {

class Action;
class RenderContext;
class Touch;

class Node : public Ref {
public:
    // new + autorelease: the node lives past the frame only if something retains it.
    static Node* create();

    Node();
    ~Node() override;

    // --- transform -------------------------------------------------------------------
    void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }

    // Normalised: (0, 0) bottom-left, (1, 1) top-right of the content size.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    // When set, the node's origin (not its anchor) lands on its position; rotation and
    // scale still happen about the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meaningful when both are equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // --- colour ----------------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times the parent's displayed opacity when the parent cascades it.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- hierarchy -------------------------------------------------------------------
    // The parent retains the child. Equal z-orders keep the order of adding.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // First child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    // cleanup: stop the child's actions and schedules (and those of its descendants).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);

    int getZOrder() const { return m_zOrder; }
    // Reorders within the parent when there is one.
    void setZOrder(int zOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- lifecycle -------------------------------------------------------------------
    // Called when the node (or an ancestor) joins the running scene; children follow.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops actions and schedules of this node and its descendants.
    virtual void cleanup();

    // --- spaces ----------------------------------------------------------------------
    // A new value, never used by any node before, whenever the node's position, anchor, scale,
    // rotation or size is set: a cache of something derived from them, keyed by node and
    // version, can tell cheaply that it is still good.
    std::uint64_t getTransformVersion() const { return m_transformVersion; }
    // Moves on whenever any node anywhere gets a new transform version, is made or destroyed,
    // or gains or loses its parent: while it stands still, nothing derived from the scene's geometry can
    // have changed.
    static std::uint64_t sceneVersion() { return s_sceneVersion; }
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Relative to the anchor point instead of the node's origin.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- drawing ---------------------------------------------------------------------
    // Draws this node alone; `transform` maps node space to world space. Nothing in the base.
    virtual void draw(RenderContext& context, const AffineTransform& transform);
    // Draws children with negative z, then this node, then the rest. Skips invisible nodes.
    virtual void visit(RenderContext& context, const AffineTransform& parentTransform);

    // --- actions ---------------------------------------------------------------------
    // Starts at once; the first step comes with the next frame's update. Returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // --- scheduling ------------------------------------------------------------------
    // Calls update(dt) once per frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls selector on this node every `interval` seconds (0: every frame) with the time
    // since its last call.
    void schedule(SEL_SCHEDULE selector, float interval = 0.0f);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- play clock ------------------------------------------------------------------
    // A clock root's subtree (its actions, updates and selectors) is left out of the frame and
    // stepped by whoever owns that clock (Director::stepClockRoot), so it can stand still or
    // run faster than real time.
    void setClockRoot(bool root) { m_clockRoot = root; }
    bool isClockRoot() const { return m_clockRoot; }
    // The nearest clock root walking up from this node, this one included; nullptr when none.
    const Node* clockRoot() const;

protected:
    void markTransformDirty();
    static std::uint64_t nextTransformVersion();
    void insertChild(Node* child, int zOrder);

    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    int m_zOrder = 0;
    int m_tag = -1;
    bool m_running = false;

private:
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    unsigned long m_orderOfArrival = 0;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
    // The last transform version handed out (the scene version).
    static inline std::uint64_t s_sceneVersion = 0;
    std::uint64_t m_transformVersion;
    bool m_clockRoot = false;
};

} // namespace engine
