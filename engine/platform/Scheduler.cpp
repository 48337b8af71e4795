/*
 * Keeps per-frame updates sorted by priority and timers in scheduling order, and walks both lists
 * in step(), for the global clock or for one clock root. Callbacks may schedule, unschedule or
 * step another clock during a walk, so nothing is erased or reordered then: removal only sets a
 * flag, new entries go to the end, and compact() and the sort wait until m_stepping is empty.
 * Targets are not retained here, so one must be unscheduled before it is destroyed.
 */
#include "engine/platform/Scheduler.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler(ActionManager* actions) : m_actions(actions) {}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    for (UpdateEntry& e : m_updates) {
        if (e.target == target && !e.removed) return;
    }
    // upper_bound lands behind entries of equal priority, which keeps those in scheduling order:
    // with priorities 0, 0, 5 a new 0 goes to index 2.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    if (!m_stepping.empty()) {
        // Keep the running loop's indices valid: append, sort after the update.
        m_updates.push_back(UpdateEntry{target, priority, paused, false});
    } else {
        m_updates.insert(at, UpdateEntry{target, priority, paused, false});
    }
}

void Scheduler::unscheduleUpdate(const Ref* target) {
    for (UpdateEntry& e : m_updates) {
        if (e.target == target) e.removed = true;
    }
    compact();
}

void Scheduler::schedule(Ref* target, SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!target || !selector) return;
    for (Timer& t : m_timers) {
        // A timer flagged as removed does not count, so a callback can unschedule its selector and
        // schedule it afresh in the same step. For a live timer only the interval changes; elapsed
        // time, repeat count, delay and pause state carry on.
        if (t.target == target && t.selector == selector && !t.removed) {
            t.interval = interval;
            return;
        }
    }
    bool targetPaused = paused;
    // A target that already has a live timer passes that timer's pause state on to the new one;
    // `paused` counts only when there is none.
    for (const Timer& t : m_timers) {
        if (t.target == target && !t.removed) targetPaused = t.paused;
    }
    Timer timer;
    timer.target = target;
    timer.node = dynamic_cast<const Node*>(target);
    timer.selector = selector;
    timer.interval = interval < 0 ? 0 : interval;
    timer.delay = delay < 0 ? 0 : delay;
    timer.delayed = delay > 0;
    timer.repeat = repeat;
    timer.paused = targetPaused;
    m_timers.push_back(timer);
}

void Scheduler::unschedule(const Ref* target, SEL_SCHEDULE selector) {
    for (Timer& t : m_timers) {
        if (t.target == target && t.selector == selector) t.removed = true;
    }
    compact();
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.removed = true;
    }
    for (UpdateEntry& e : m_updates) {
        if (e.target == target) e.removed = true;
    }
    compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& t : m_timers) t.removed = true;
    for (UpdateEntry& e : m_updates) e.removed = true;
    compact();
}

bool Scheduler::isScheduled(const Ref* target, SEL_SCHEDULE selector) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
        return t.target == target && t.selector == selector && !t.removed;
    });
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    return std::any_of(m_updates.begin(), m_updates.end(),
                       [&](const UpdateEntry& e) { return e.target == target && !e.removed; });
}

// Paused timers keep their elapsed time, because step() skips them before adding dt: one paused
// 0.2 s into its interval resumes at 0.2.
void Scheduler::pauseTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.paused = true;
    }
    for (UpdateEntry& e : m_updates) {
        if (e.target == target) e.paused = true;
    }
}

void Scheduler::resumeTarget(const Ref* target) {
    for (Timer& t : m_timers) {
        if (t.target == target) t.paused = false;
    }
    for (UpdateEntry& e : m_updates) {
        if (e.target == target) e.paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const Timer& t : m_timers) {
        if (t.target == target && !t.removed) return t.paused;
    }
    for (const UpdateEntry& e : m_updates) {
        if (e.target == target && !e.removed) return e.paused;
    }
    return false;
}

void Scheduler::update(float dt) {
    step(nullptr, dt);
}

void Scheduler::updateClockRoot(const Node* root, float dt) {
    // In step() null stands for the global clock, so it must not get through here.
    if (root) step(root, dt);
}

bool Scheduler::isStepping(const Node* root) const {
    return std::find(m_stepping.begin(), m_stepping.end(), root) != m_stepping.end();
}

void Scheduler::step(const Node* root, float dt) {
    if (isStepping(root)) return; // a clock stepping itself again would step twice
    if (m_actions) {
        if (root) {
            m_actions->updateClockRoot(root, dt);
        } else {
            m_actions->update(dt);
        }
    }

    // Pushed only after the actions have run, and before the counts are taken: what an action
    // schedules can still run in this step.
    m_stepping.push_back(root);
    // Counts taken now: what is scheduled during this step first runs in the next one.
    size_t updateCount = m_updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // A copy, because update() may schedule something and make m_updates reallocate. The
        // removed flag is tested before the target is touched, since a removed target may already
        // be destroyed.
        UpdateEntry e = m_updates[i];
        if (!e.removed && !e.paused && e.target->clockRoot() == root) e.target->update(dt);
    }

    size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& t = m_timers[i];
        if (t.removed || t.paused) continue;
        if ((t.node ? t.node->clockRoot() : nullptr) != root) continue;
        t.elapsed += dt;
        // The delay replaces the interval for the first call only; without a delay the first call
        // comes after one full interval.
        float due = t.delayed ? t.delay : t.interval;
        // Summed float frame times fall a hair short of round intervals (18 × 1/60 < 0.3);
        // a tenth of a millisecond early is still the right frame.
        if (t.elapsed + DUE_TOLERANCE < due) continue;
        float elapsed = t.elapsed;
        // The overshoot is dropped, not carried over: with interval 0.3 and steps of 0.25 the
        // selector gets elapsed 0.5 and counting restarts at 0.
        t.elapsed = 0;
        t.delayed = false;
        // `repeat` counts the calls after the first: with repeat 2, timesFired is 0, 1 and 2 at
        // the three calls, and the third is the last.
        bool last = t.repeat != REPEAT_FOREVER && t.timesFired >= t.repeat;
        ++t.timesFired;
        // Flagged before the call, so isScheduled() is already false inside the last callback and
        // scheduling the selector again there adds a new timer.
        if (last) t.removed = true;
        Ref* target = t.target;
        SEL_SCHEDULE selector = t.selector;
        (target->*selector)(elapsed); // may grow m_timers; `t` is not used after this
    }
    m_stepping.pop_back();
    // A nested step leaves the cleanup to the outermost one, whose loops still hold indices into
    // both lists.
    if (!m_stepping.empty()) return;
    compact();
    std::stable_sort(m_updates.begin(), m_updates.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
}

void Scheduler::compact() {
    if (!m_stepping.empty()) return;
    std::erase_if(m_timers, [](const Timer& t) { return t.removed; });
    std::erase_if(m_updates, [](const UpdateEntry& e) { return e.removed; });
}

} // namespace engine
