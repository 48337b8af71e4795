/*
 * Checks the bounce easings in two ways: as pure curves and as timed moves. For the curves, a
 * helper drives an easing by hand over a move of length 1, so the node's x is the eased value,
 * which is compared with known points, range limits and mirror rules. The last test runs an eased
 * move through the normal frame loop to show that easing changes the path but neither the duration
 * nor the end point, and it also covers reversal and null input.
 */
#include "ActionTestFixture.h"

#include "engine/actions/EaseBounce.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"

#include <cmath>

using namespace engine;
using action_tests::ActionTest;

namespace {

class EaseBounceTest : public ActionTest {};

// Reads an easing's curve by running it on a MoveBy of 0..1 along x.
float sampled(FiniteTimeAction* (*make)(ActionInterval*), float time) {
    // The node starts at x = 0 and the move is 1 long, so x after the update is the curve's value
    // itself. It is never put on a stage, and no clock takes part.
    RefPtr<Node> node(Node::create());
    RefPtr<FiniteTimeAction> ease(make(MoveBy::create(1.0f, Point(1, 0))));
    // The start has to come before the update, because the move measures its offset from the
    // position the node has at that moment.
    ease->startWithTarget(node);
    ease->update(time);
    return node->getPositionX();
}
FiniteTimeAction* makeOut(ActionInterval* a) {
    return EaseBounceOut::create(a);
}
FiniteTimeAction* makeIn(ActionInterval* a) {
    return EaseBounceIn::create(a);
}
FiniteTimeAction* makeInOut(ActionInterval* a) {
    return EaseBounceInOut::create(a);
}

TEST_F(EaseBounceTest, LandingCurvePassesThroughItsKnownPoints) {
    struct Point2 {
        float time;
        float value;
    };
    // The first touch-down at 1/2.75, the bounce tops at 0.75, 0.9375 and 0.984375.
    const Point2 points[] = {{0.0f, 0.0f},          {0.5f / 2.75f, 0.25f},    {1.0f / 2.75f, 1.0f},
                             {1.5f / 2.75f, 0.75f}, {2.25f / 2.75f, 0.9375f}, {2.625f / 2.75f, 0.984375f},
                             {1.0f, 1.0f},          {0.5f, 0.765625f}};
    // The last point lies inside an arc, not at a top or a landing: 7.5625 · (0.5 − 1.5/2.75)² +
    // 0.75 = 0.015625 + 0.75 = 0.765625.
    for (const Point2& p : points) EXPECT_NEAR(sampled(makeOut, p.time), p.value, 1e-5f) << "at " << p.time;
}

TEST_F(EaseBounceTest, CurvesStayInRangeWithoutJumpsAndMirrorEachOther) {
    constexpr int steps = 2000;
    float previous[3] = {0, 0, 0};
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float out = sampled(makeOut, t);
        float in = sampled(makeIn, t);
        float inOut = sampled(makeInOut, t);
        EXPECT_NEAR(in, 1.0f - sampled(makeOut, 1.0f - t), 1e-5f) << "in mirrors out at " << t;
        EXPECT_NEAR(inOut + sampled(makeInOut, 1.0f - t), 1.0f, 1e-5f)
            << "in-out is point-symmetric at " << t;
        const float now[3] = {out, in, inOut};
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(now[k], 0.0f);
            EXPECT_LE(now[k], 1.0f);
            // The steepest slope is 2·7.5625/2.75 = 5.5 per unit time (11 for in-out).
            if (i > 0) {
                // The limit of 11.5 sits just above the steepest slope of 11. With 2000 steps a
                // curve may move 0.00575 per step where 0.0055 is needed, which leaves a little
                // room for float rounding.
                EXPECT_LE(std::fabs(now[k] - previous[k]), 11.5f / steps) << "jump at " << t;
            }
            previous[k] = now[k];
        }
    }
    EXPECT_NEAR(sampled(makeInOut, 0.5f), 0.5f, 1e-6f);
}

TEST_F(EaseBounceTest, EasedMoveKeepsTheTimingAndLandsExactly) {
    Node* node = nodeOnStage();
    node->runAction(EaseBounceOut::create(MoveTo::create(0.5f, Point(100, 0))));
    // Fifteen of 30 frames is time 0.5, where the curve is 0.765625, hence 76.5625 of the 100
    // points. The other 15 frames finish the move.
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 76.5625f, 1e-3f);
    EXPECT_EQ(framesUntilIdle(node), 15);
    EXPECT_EQ(node->getPosition(), Point(100, 0));

    RefPtr<FiniteTimeAction> back(EaseBounceOut::create(MoveBy::create(0.5f, Point(10, 0)))->reverse());
    ASSERT_NE(dynamic_cast<EaseBounceIn*>(back.get()), nullptr) << "the reverse of landing is taking off";
    // An easing can be reversed only if the action inside it can. An absolute move has no reverse,
    // so the null is passed on.
    EXPECT_EQ(EaseBounceIn::create(MoveTo::create(1.0f, Point()))->reverse(), nullptr);
    EXPECT_EQ(EaseBounceInOut::create(nullptr), nullptr);
}

} // namespace
