// Base of every action. An action changes its target over time; the ActionManager steps it
// once per frame and removes it when it is done.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    virtual bool isDone() const { return true; }
    // Called by runAction at once: the action reads its start state from the target here.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; the action lets go of its target.
    virtual void stop();
    // One frame's worth of time, in seconds.
    virtual void step(float dt);
    // Progress in 0..1 (1 = finished).
    virtual void update(float time);

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

// An action with a duration in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    // A new autoreleased action doing the opposite, or nullptr when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    FiniteTimeAction() = default;
    float m_duration = 0.0f;
};

} // namespace engine
