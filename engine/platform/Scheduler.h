// Per-frame updates and timed selectors. One update runs the actions first, then the
// per-frame updates (by priority, then order of scheduling), then the selectors.
// Targets are plain pointers; nodes unschedule themselves when destroyed.
// Targets under a clock root (Node::setClockRoot) run only when that root is stepped.
#pragma once

#include "engine/base/Selectors.h"

#include <climits>
#include <vector>

namespace engine {

class ActionManager;
class Node;
class Ref;

class Scheduler {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr float DUE_TOLERANCE = 1e-4f;

    explicit Scheduler(ActionManager* actions = nullptr);

    // Calls target->update(dt) every frame. Lower priorities run first.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(const Ref* target);

    // Calls (target->*selector)(elapsed) every `interval` seconds (0: every frame), first after
    // `delay`, then `repeat` more times (REPEAT_FOREVER: until unscheduled). Scheduling an
    // existing selector again changes its interval.
    void schedule(Ref* target, SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay,
                  bool paused);
    void unschedule(const Ref* target, SEL_SCHEDULE selector);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    bool isScheduled(const Ref* target, SEL_SCHEDULE selector) const;
    bool isUpdateScheduled(const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One frame for everything under no clock root.
    void update(float dt);
    // One step of a clock root's own clock: its actions, then the per-frame updates, then the
    // selectors of targets whose clockRoot() is `root`. May be called from inside update()
    // (the play layer steps its clock from its own per-frame update). A null root does nothing.
    void updateClockRoot(const Node* root, float dt);

private:
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool removed = false;
    };
    struct Timer {
        Ref* target = nullptr;
        // The target as a Node, found once when scheduling; null for other Refs, which always
        // run on the global clock.
        const Node* node = nullptr;
        SEL_SCHEDULE selector = nullptr;
        float interval = 0;
        float delay = 0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        float elapsed = 0;
        bool delayed = false;
        bool paused = false;
        bool removed = false;
    };
    // One step of the clock rooted at `root` (nullptr: the global clock).
    void step(const Node* root, float dt);
    bool isStepping(const Node* root) const;
    void compact();

    ActionManager* m_actions;
    std::vector<UpdateEntry> m_updates;
    std::vector<Timer> m_timers;
    // Clocks being stepped, innermost last; lists are compacted and sorted when none is.
    std::vector<const Node*> m_stepping;
};

} // namespace engine
