/*
 * Keeps a node's touch registration in step with its settings and its time on stage. The setters
 * store the new value first and go to the dispatcher only while the layer is running; otherwise
 * onEnter registers with whatever was stored last. onExit and the destructor take the layer off
 * again.
 */
#include "engine/scene/Layer.h"

#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::instance()->getWinSize());
}

Layer::~Layer() {
    unregisterFromTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!m_running) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    if (m_touchEnabled && m_running) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_running) {
        // The dispatcher is given the priority at registration, so a new value takes a removal and
        // a fresh registration, through the virtual method so that overrides still apply.
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::instance()->touchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce) {
        dispatcher->addStandardDelegate(this, m_touchPriority);
    } else {
        dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    }
}

void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::instance()->touchDispatcher();
    // Both kinds are removed because setTouchMode has already overwritten the mode the layer was
    // registered under. The casts say which of the two delegate bases is meant.
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterFromTouchDispatcher();
    Node::onExit();
}

} // namespace engine
