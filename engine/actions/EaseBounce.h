// Bounce easings: the motion lands like a dropped ball (out), takes off like one played
// backwards (in), or both, each over half the time (in-out). The curves overshoot nothing:
// they stay within 0..1.
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// The landing curve: reaches 1 at 1/2.75 of the time, then three shrinking bounces.
float bounceOutCurve(float time);

class EaseBounceOut : public ActionEase {
public:
    // nullptr (and a log line) for a null action.
    static EaseBounceOut* create(ActionInterval* action);
    // An EaseBounceIn of the reversed action; nullptr when the action has no reverse.
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float time) const override { return bounceOutCurve(time); }

private:
    using ActionEase::ActionEase;
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    // An EaseBounceOut of the reversed action.
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float time) const override { return 1.0f - bounceOutCurve(1.0f - time); }

private:
    using ActionEase::ActionEase;
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float time) const override;

private:
    using ActionEase::ActionEase;
};

} // namespace engine
