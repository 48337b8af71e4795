/*
 * Delivers batches of touches to the registered delegates and keeps its lists usable while
 * handlers change them. The four entry points notify the observer and then meet in dispatch, which
 * runs the targeted entries first, cuts out what they swallow and hands the remainder to the
 * standard entries. While m_dispatching is above zero, additions are appended and removals only
 * set a flag, so indices stay good; compact settles both once the outermost dispatch ends. Claims
 * tie a touch's later phases to the delegate that accepted it, and m_orphans carries swallowed
 * claims on after their entry is erased.
 */
#include "engine/platform/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {
// Shared by insertion and by compact's sort, so both give the same sequence. Order numbers come
// from one counter, so two entries of a list do not tie: at priority 0, order 7 precedes order 3.
template <class T> bool earlier(const T& a, const T& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.order > b.order; // newest first among equals
}
} // namespace

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
    // An entry flagged as removed no longer counts as registered, so a delegate can be removed and
    // added again within one dispatch. It then gets a second entry that holds no claims.
    if (!delegate || hasDelegate(delegate)) return;
    Targeted entry{delegate, priority, swallows, m_nextOrder++, false, {}};
    if (m_dispatching) {
        m_targeted.push_back(entry); // keeps the running dispatch's indices valid
        return;
    }
    // The new entry has the highest order number, so it lands in front of its equals: with
    // priorities -128, 0, 0 in the list, another 0 goes in at index 1.
    auto at = std::upper_bound(m_targeted.begin(), m_targeted.end(), entry, earlier<Targeted>);
    m_targeted.insert(at, entry);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || hasDelegate(delegate)) return;
    Standard entry{delegate, priority, m_nextOrder++, false};
    if (m_dispatching) {
        // sendToStandard takes its count after the targeted pass, so a delegate added by a
        // targeted handler is already within it, while one added by a standard handler waits for
        // the next event.
        m_standard.push_back(entry);
        return;
    }
    auto at = std::upper_bound(m_standard.begin(), m_standard.end(), entry, earlier<Standard>);
    m_standard.insert(at, entry);
}

void TouchDispatcher::removeDelegate(const TargetedTouchDelegate* delegate) {
    for (Targeted& t : m_targeted) {
        // The entry stays in place because its own handler may be the caller; outside a dispatch
        // compact erases it at once.
        if (t.delegate == delegate) t.removed = true;
    }
    compact();
}

void TouchDispatcher::removeDelegate(const StandardTouchDelegate* delegate) {
    for (Standard& s : m_standard) {
        if (s.delegate == delegate) s.removed = true;
    }
    compact();
}

void TouchDispatcher::removeAllDelegates() {
    for (Targeted& t : m_targeted) {
        t.removed = true;
        t.claimed.clear(); // a fresh start: nothing left over is swallowed
    }
    for (Standard& s : m_standard) s.removed = true;
    // Left in place, these would go on withholding running touches from standard delegates
    // registered afterwards.
    m_orphans.clear();
    compact();
}

bool TouchDispatcher::hasDelegate(const TargetedTouchDelegate* delegate) const {
    return std::any_of(m_targeted.begin(), m_targeted.end(),
                       [&](const Targeted& t) { return !t.removed && t.delegate == delegate; });
}

bool TouchDispatcher::hasDelegate(const StandardTouchDelegate* delegate) const {
    return std::any_of(m_standard.begin(), m_standard.end(),
                       [&](const Standard& s) { return !s.removed && s.delegate == delegate; });
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) {
    // Outside any other dispatch, m_dispatching is still zero here, so a delegate the observer
    // adds is inserted in order and can hear this same event.
    if (m_observer) m_observer(TouchPhase::Began, touches);
    dispatch(touches, Phase::Began);
}
void TouchDispatcher::touchesMoved(const TouchSet& touches) {
    if (m_observer) m_observer(TouchPhase::Moved, touches);
    dispatch(touches, Phase::Moved);
}
void TouchDispatcher::touchesEnded(const TouchSet& touches) {
    if (m_observer) m_observer(TouchPhase::Ended, touches);
    dispatch(touches, Phase::Ended);
}
void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
    if (m_observer) m_observer(TouchPhase::Cancelled, touches);
    dispatch(touches, Phase::Cancelled);
}

namespace {

// The touches no targeted delegate swallowed, to every standard delegate still registered.
// Indices, not iterators: handlers may register delegates (appended, compacted later).
template <class Entries, class Phase>
void sendToStandard(Entries& standard, const TouchSet& remaining, Phase phase) {
    const size_t standardCount = standard.size();
    for (size_t i = 0; i < standardCount; ++i) {
        if (standard[i].removed) continue;
        // Copied out first, since a handler that registers a delegate may reallocate the vector.
        auto* delegate = standard[i].delegate;
        switch (phase) {
        case Phase::Began:
            delegate->onTouchesBegan(remaining);
            break;
        case Phase::Moved:
            delegate->onTouchesMoved(remaining);
            break;
        case Phase::Ended:
            delegate->onTouchesEnded(remaining);
            break;
        case Phase::Cancelled:
            delegate->onTouchesCancelled(remaining);
            break;
        }
    }
}

} // namespace

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
    if (!m_dispatch || touches.empty()) return;
    // A count, not a flag: a handler may feed in touches itself, and the inner dispatch must not
    // compact lists the outer one is indexing.
    ++m_dispatching;
    TouchSet remaining = touches;
    for (Touch* t : touches) t->retain(); // a handler may drop the last other reference

    if (phase == Phase::Began) {
        // A touch object that begins again lost its end (platforms reuse one object per
        // finger): an old claim on it must not route the new touch anywhere.
        for (Targeted& entry : m_targeted) {
            // Such leftovers also arise when a touch ends while m_dispatch is off, because the
            // early return above leaves claims as they were.
            for (Touch* t : touches) std::erase(entry.claimed, t);
        }
        for (Touch* t : touches) std::erase(m_orphans, t);
    } else {
        // Filtering comes before the orphan is forgotten below, so the final end or cancel is
        // withheld too.
        std::erase_if(remaining, [this](const Touch* t) {
            return std::find(m_orphans.begin(), m_orphans.end(), t) != m_orphans.end();
        });
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            for (Touch* t : touches) std::erase(m_orphans, t);
        }
    }

    // Indices, not iterators: handlers may register delegates (appended, compacted later).
    size_t targetedCount = m_targeted.size();
    for (size_t i = 0; i < targetedCount && !remaining.empty(); ++i) {
        for (size_t k = 0; k < remaining.size();) {
            Touch* touch = remaining[k];
            Targeted& entry = m_targeted[i];
            bool claimedBefore =
                std::find(entry.claimed.begin(), entry.claimed.end(), touch) != entry.claimed.end();
            bool claimed = false;
            if (entry.removed) {
                // Gone earlier in this dispatch: it gets no calls, but keeps what it swallowed.
                claimed = phase != Phase::Began && claimedBefore;
                if (claimed && (phase == Phase::Ended || phase == Phase::Cancelled)) {
                    // Dropped at the touch's last phase, or compact would turn a finished touch
                    // into an orphan.
                    std::erase(entry.claimed, touch);
                }
            } else if (phase == Phase::Began) {
                TargetedTouchDelegate* delegate = entry.delegate;
                if (delegate->onTouchBegan(touch)) {
                    // `entry` may have moved if the handler registered someone.
                    m_targeted[i].claimed.push_back(touch);
                    claimed = true;
                }
            } else if (claimedBefore) {
                claimed = true;
                TargetedTouchDelegate* delegate = entry.delegate;
                // Erased before the handler runs: if the delegate removes itself in onTouchEnded,
                // this touch must not be left among its claims and become an orphan.
                if (phase == Phase::Ended || phase == Phase::Cancelled) std::erase(entry.claimed, touch);
                if (phase == Phase::Moved) delegate->onTouchMoved(touch);
                if (phase == Phase::Ended) delegate->onTouchEnded(touch);
                if (phase == Phase::Cancelled) delegate->onTouchCancelled(touch);
            }
            if (claimed && m_targeted[i].swallows) {
                // The next touch slides into position k, so k stays. A claim that does not swallow
                // takes the other branch and leaves the touch for later entries.
                remaining.erase(remaining.begin() + static_cast<long>(k));
            } else {
                ++k;
            }
        }
    }

    if (!remaining.empty()) sendToStandard(m_standard, remaining, phase);
    for (Touch* t : touches) t->release();
    --m_dispatching;
    compact();
}

void TouchDispatcher::compact() {
    if (m_dispatching) return;
    // Claims have to be saved before the entries holding them are erased. Claims of entries that
    // do not swallow are dropped, as they withheld nothing.
    for (const Targeted& t : m_targeted) {
        if (t.removed && t.swallows) m_orphans.insert(m_orphans.end(), t.claimed.begin(), t.claimed.end());
    }
    std::erase_if(m_targeted, [](const Targeted& t) { return t.removed; });
    std::erase_if(m_standard, [](const Standard& s) { return s.removed; });
    // Delegates added during a dispatch were appended; restore the priority order.
    std::stable_sort(m_targeted.begin(), m_targeted.end(), earlier<Targeted>);
    std::stable_sort(m_standard.begin(), m_standard.end(), earlier<Standard>);
}

} // namespace engine
