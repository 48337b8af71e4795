/*
 * Keeps the scene tree: each node owns a reference to its children, caches its own matrix towards
 * its parent, and passes entering, leaving, cleaning up and drawing down to the children. Setters
 * only mark the matrix stale; nodeToParentTransform rebuilds it when next asked, and world
 * transforms are products of these matrices up the parent chain. Children stay sorted by z-order,
 * which both insertion and visit rely on. Actions and timers live in the Director's managers,
 * keyed by node, and are resumed in onEnter and paused in onExit. Hooks may change the tree while
 * it is being walked, so several loops work on retained copies.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/platform/Touch.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
// Global so that reordering a child anywhere always places it after its z-order peers.
unsigned long g_nextOrderOfArrival = 1;
} // namespace

// The new node is handed to autorelease, so a caller that wants to keep it must retain it or add
// it to a parent.
Node* Node::create() {
    Node* node = new Node();
    node->autorelease();
    return node;
}

// Bumps one counter shared by the whole scene. Callers that change only the hierarchy drop the
// result: raising the counter is all they need.
std::uint64_t Node::nextTransformVersion() {
    return ++s_sceneVersion;
}

Node::Node() : m_transformVersion(nextTransformVersion()) {}

Node::~Node() {
    // Managers hold plain pointers to their targets; nothing may outlive this node there.
    Director::instance()->actionManager()->removeAllActionsFromTarget(this);
    Director::instance()->scheduler()->unscheduleAllForTarget(this);
    // Children are let go, not deleted outright: one that is retained elsewhere lives on, so its
    // parent pointer has to be cleared first.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    nextTransformVersion(); // a box worked out through this node is stale now
}

// Only this node's matrix is marked. Descendants cache matrices relative to their own parents, and
// those stay correct when an ancestor moves.
void Node::markTransformDirty() {
    m_transformDirty = true;
    m_transformVersion = nextTransformVersion();
}

void Node::setPosition(const Point& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on a 200 x 100 node gives (100, 50).
Point Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

// The anchor in points depends on the size, so a resize makes the matrix stale even though
// position and scale are unchanged.
void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

// Recurses upwards while each parent cascades. The first parent that does not cascade ends the
// chain, even if nodes above it do.
uint8_t Node::getDisplayedOpacity() const {
    if (m_parent && m_parent->m_cascadeOpacity)
        return multiplyChannel(m_opacity, m_parent->getDisplayedOpacity());
    return m_opacity;
}

Color3B Node::getDisplayedColor() const {
    if (m_parent && m_parent->m_cascadeColor) {
        Color3B p = m_parent->getDisplayedColor();
        return {multiplyChannel(m_color.r, p.r), multiplyChannel(m_color.g, p.g),
                multiplyChannel(m_color.b, p.b)};
    }
    return m_color;
}

// --- hierarchy ---------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : -1);
}

// With asserts compiled out, a null child, the node itself or a child that already has a parent is
// ignored. The child is fully linked before onEnter runs, so its hook can already use its parent
// and siblings.
void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child && "addChild of nullptr");
    assert(child != this && "a node cannot be its own child");
    if (!child || child == this) return;
    assert(!child->m_parent && "child already has a parent");
    if (child->m_parent) return;
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    nextTransformVersion();
    insertChild(child, zOrder);
    if (m_running) child->onEnter();
}

// upper_bound finds the first child with a greater z, so a newcomer lands after its equals: adding
// z 0 to -1, 0, 0, 5 puts it at index 3. The search needs the list sorted already.
void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    auto at = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                               [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // The exit and cleanup hooks run while the parent pointer is still set. The release comes last
    // because it may delete the child.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // Re-find: an exit hook may have changed the list.
    it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
    child->m_parent = nullptr;
    nextTransformVersion();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // Emptying the member first means hooks see no children: a removeChild from one finds nothing,
    // and a child added by one goes into the fresh list and stays.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        nextTransformVersion();
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// The reference held by the parent carries over, so there is no retain or release. Passing the
// current z still moves the child behind its equals.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

// --- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added by a hook is entered at once by addChild;
    // the m_running test below keeps it from entering twice.
    m_running = true;
    resumeSchedulerAndActions();
    // Copy: an enter hook may add or remove siblings.
    std::vector<Node*> children = m_children;
    // Keeps every copied pointer valid even if a sibling's hook removes that child; the parent
    // test then skips it.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->m_parent == this && !child->m_running) child->onEnter();
        child->release();
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) child->onExit();
        child->release();
    }
    // Cleared only after the children have left, so their exit hooks still find this node running.
    m_running = false;
}

// Drops actions and timers through the whole subtree but leaves the tree itself linked.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : m_children) child->cleanup();
}

// --- spaces ------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        Point anchor = getAnchorPointInPoints();
        float x = m_position.x;
        float y = m_position.y;
        // Adding the anchor cancels the shift below, so an unscaled, unrotated node has its origin
        // at the position. Scale and rotation still pivot on the anchor.
        if (m_ignoreAnchorPointForPosition) {
            x += anchor.x;
            y += anchor.y;
        }
        // The rightmost factor applies first: anchor to origin, scale, rotate, move. At position
        // (300, 200), scale 2 and anchor (100, 50), node point (0, 0) becomes (-100, -50), then
        // (-200, -100), then (100, 100).
        AffineTransform t = AffineTransform::translation(x, y);
        if (m_rotation != 0.0f) t = t * AffineTransform::rotationClockwise(m_rotation);
        if (m_scaleX != 1.0f || m_scaleY != 1.0f) t = t * AffineTransform::scaling(m_scaleX, m_scaleY);
        if (anchor.x != 0.0f || anchor.y != 0.0f) t = t * AffineTransform::translation(-anchor.x, -anchor.y);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor rather than the node's origin: with the anchor at (100, 50), node point
// (100, 50) comes out as (0, 0).
Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// A null touch is treated as the world origin.
Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch ? touch->getLocation() : Point());
}

// In the parent's space, from this node's own content size; children that stick out are not
// counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- drawing -----------------------------------------------------------------------------

void Node::draw(RenderContext&, const AffineTransform&) {}

// An invisible node hides its whole subtree. Children with negative z draw behind the node and the
// rest in front; one index serves both loops because the list is sorted.
void Node::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!m_visible) return;
    AffineTransform world = parentTransform * nodeToParentTransform();
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(context, world);
    draw(context, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(context, world);
}

// --- actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction of nullptr");
    if (!action) return nullptr;
    // An action given to a node that is not running is added with the last argument true; onEnter
    // later resumes the target.
    Director::instance()->actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    Director::instance()->actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::instance()->actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance()->actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance()->actionManager()->getActionByTag(tag, this);
}

unsigned int Node::numberOfRunningActions() const {
    return Director::instance()->actionManager()->numberOfRunningActionsInTarget(this);
}

// --- scheduling --------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    Director::instance()->scheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    Director::instance()->scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    Director::instance()->scheduler()->schedule(this, selector, interval, Scheduler::REPEAT_FOREVER, 0.0f,
                                                !m_running);
}

// Zero repeats after the delay, where schedule repeats forever with no initial delay.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    Director::instance()->scheduler()->schedule(this, selector, 0.0f, 0, delay, !m_running);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    Director::instance()->scheduler()->unschedule(this, selector);
}

void Node::unscheduleAllSelectors() {
    Director::instance()->scheduler()->unscheduleAllForTarget(this);
}

// The nearest flagged node wins, starting with this one; null when no node up to the root is
// flagged.
const Node* Node::clockRoot() const {
    // Walked at every step rather than cached: re-parenting needs no bookkeeping, and the
    // battlefield is shallow.
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_clockRoot) return node;
    }
    return nullptr;
}

// Covers this node alone; onExit reaches the descendants by calling their own onExit.
void Node::pauseSchedulerAndActions() {
    Director::instance()->scheduler()->pauseTarget(this);
    Director::instance()->actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::instance()->scheduler()->resumeTarget(this);
    Director::instance()->actionManager()->resumeTarget(this);
}

} // namespace engine
