// Routes touch events to delegates. Targeted delegates go first, in priority order (lower
// number first; equal priorities: the newest registered first); a swallowing delegate that
// claims a touch keeps it from everyone after it, for the whole touch: when that delegate
// leaves before the touch ends (a dialog closing on touch-down), the rest of the touch goes
// to no one rather than to whoever happens to be below. Standard delegates then get the rest
// of the touches as one set per phase, in the same priority order.
#pragma once

#include "engine/platform/TouchDelegate.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    // Menus come before everything else.
    static constexpr int MENU_PRIORITY = -128;

    // Hears every touch handed in, before anyone else and whether or not dispatching is on:
    // a replay keeps what the player did, not what happened to listen.
    using Observer = std::function<void(TouchPhase, const TouchSet&)>;
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Safe during dispatch: a removed delegate gets no further calls.
    void removeDelegate(const TargetedTouchDelegate* delegate);
    void removeDelegate(const StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TargetedTouchDelegate* delegate) const;
    bool hasDelegate(const StandardTouchDelegate* delegate) const;

    // Turns all dispatching off (the director stops touches while paused, for instance).
    void setDispatchEvents(bool dispatch) { m_dispatch = dispatch; }
    bool isDispatchEvents() const { return m_dispatch; }

    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

    // A pointer resting over the view without pressing (a desktop mouse), in view points;
    // phones have none. Screens read it to explain what lies under it.
    void setHoverPoint(const Point& view) {
        m_hover = view;
        m_hovering = true;
    }
    void clearHoverPoint() { m_hovering = false; }
    bool getHoverPoint(Point* view) const {
        if (m_hovering && view) *view = m_hover;
        return m_hovering;
    }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Targeted {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;
        bool removed;
        std::vector<Touch*> claimed;
    };
    struct Standard {
        StandardTouchDelegate* delegate;
        int priority;
        unsigned long order;
        bool removed;
    };
    void dispatch(const TouchSet& touches, Phase phase);
    void compact();

    std::vector<Targeted> m_targeted;
    std::vector<Standard> m_standard;
    // Swallowed touches whose delegate has gone; only compared, never dereferenced.
    std::vector<const Touch*> m_orphans;
    unsigned long m_nextOrder = 0;
    int m_dispatching = 0;
    bool m_dispatch = true;
    Point m_hover;
    bool m_hovering = false;
    Observer m_observer;
};

} // namespace engine
