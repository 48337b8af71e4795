// A touch belongs to whoever claimed it at began, for its whole life: when a swallowing
// delegate leaves before the touch ends, the rest of that touch must not leak to the
// all-at-once delegates below (a dialog closing on touch-down).
#include "engine/platform/TouchDispatcher.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchSet;

// Writes down the phases that reach the delegates below, one letter per touch: b, m, e, c.
class Below : public engine::StandardTouchDelegate {
public:
    void onTouchesBegan(const TouchSet& t) override { heard.append(t.size(), 'b'); }
    void onTouchesMoved(const TouchSet& t) override { heard.append(t.size(), 'm'); }
    void onTouchesEnded(const TouchSet& t) override { heard.append(t.size(), 'e'); }
    void onTouchesCancelled(const TouchSet& t) override { heard.append(t.size(), 'c'); }
    std::string heard;
};

enum class Leave { AtBegan, AtMoved, BetweenEvents };

// Claims every touch and unregisters itself at the chosen moment.
class Claimer : public engine::TargetedTouchDelegate {
public:
    Claimer(TouchDispatcher& dispatcher, Leave when) : m_dispatcher(dispatcher), m_when(when) {}
    bool onTouchBegan(Touch*) override {
        ++calls;
        if (m_when == Leave::AtBegan) m_dispatcher.removeDelegate(this);
        return true;
    }
    void onTouchMoved(Touch*) override {
        ++calls;
        if (m_when == Leave::AtMoved) m_dispatcher.removeDelegate(this);
    }
    void onTouchEnded(Touch*) override { ++calls; }
    int calls = 0;

private:
    TouchDispatcher& m_dispatcher;
    Leave m_when;
};

engine::RefPtr<Touch> makeTouch(int id) {
    engine::RefPtr<Touch> touch(new Touch(id));
    touch->release();
    touch->begin(engine::Point(10, 10));
    return touch;
}

TEST(TouchDispatcherTest, TheRestOfATouchWhoseSwallowingClaimerLeftReachesNoOne) {
    struct Case {
        const char* name;
        Leave when;
        bool swallows;
        int claimerCalls; // two touches in one set
        std::string below;
    };
    const Case cases[] = {
        // It left before the second touch began: that one was never claimed and goes on.
        {"swallower leaves at began", Leave::AtBegan, true, 1, "bme"},
        // The first touch's move makes it leave: the second touch's move is still its own.
        {"swallower leaves at moved", Leave::AtMoved, true, 3, ""},
        {"swallower leaves between events", Leave::BetweenEvents, true, 2, ""},
        {"non-swallower leaves at began", Leave::AtBegan, false, 1, "bbmmee"},
    };
    for (const Case& c : cases) {
        TouchDispatcher dispatcher;
        Below below;
        Claimer claimer(dispatcher, c.when);
        dispatcher.addStandardDelegate(&below, 0);
        dispatcher.addTargetedDelegate(&claimer, -10, c.swallows);
        engine::RefPtr<Touch> first = makeTouch(1), second = makeTouch(2);
        const TouchSet both = {first.get(), second.get()};

        dispatcher.touchesBegan(both);
        if (c.when == Leave::BetweenEvents) dispatcher.removeDelegate(&claimer);
        dispatcher.touchesMoved(both);
        dispatcher.touchesEnded(both);
        EXPECT_EQ(claimer.calls, c.claimerCalls) << c.name;
        EXPECT_EQ(below.heard, c.below) << c.name;

        // Once those touches are over, the same touch objects begin afresh for everyone.
        below.heard.clear();
        dispatcher.touchesBegan({first.get()});
        dispatcher.touchesEnded({first.get()});
        EXPECT_EQ(below.heard, "be") << c.name;
    }
}

TEST(TouchDispatcherTest, ACancelEndsAnOrphanedTouchToo) {
    TouchDispatcher dispatcher;
    Below below;
    Claimer claimer(dispatcher, Leave::AtBegan);
    dispatcher.addStandardDelegate(&below, 0);
    dispatcher.addTargetedDelegate(&claimer, -10, true);
    engine::RefPtr<Touch> touch = makeTouch(1);

    dispatcher.touchesBegan({touch.get()});
    dispatcher.touchesCancelled({touch.get()});
    EXPECT_EQ(below.heard, "");
    dispatcher.touchesMoved({touch.get()}); // a stray move after the end belongs to everyone
    EXPECT_EQ(below.heard, "m");
}

} // namespace
