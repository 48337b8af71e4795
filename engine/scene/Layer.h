// A node that can receive touches. With touches enabled it registers with the touch
// dispatcher while it is on stage: by default as an all-at-once (standard) delegate at
// priority 0; in one-by-one mode as a targeted delegate that swallows what it claims.
#pragma once

#include "engine/platform/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    // How the layer joins the dispatcher; override to register differently (menus do).
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    // Targeted delegate: claims nothing unless overridden.
    bool onTouchBegan(Touch*) override { return false; }

protected:
    void unregisterFromTouchDispatcher();

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

} // namespace engine
