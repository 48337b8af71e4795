#pragma once

#include "shell/intScene.h"

#include "engine/base/RefPtr.h"

#include <functional>

class GameLayer;

// The scene of a level. Play runs in fixed steps of 1/60 s of play time whatever the display
// does, so the speed button and the display's rate never change who wins: ×2 is two steps per
// 1/60 s of real time, a 30 Hz frame runs two steps, a 144 Hz frame none or one.
class GameScene : public intScene {
public:
    // One step of play time.
    static constexpr float kStep = 1.0f / 60.0f;
    // The most steps one frame runs; the rest of a long stall is dropped.
    static constexpr int kMaxStepsPerFrame = 25;

    GameScene();
    ~GameScene() override;
    void Run() override;
    // The frame's update: advance(dt).
    void update(float dt) override;
    // One frame of `frameTime` real seconds: frameTime × the speed multiple joins what is left
    // from earlier frames, and every whole step it holds is run.
    void advance(float frameTime);
    // The level's speed multiple (its level state holds it; 1 before Run).
    void setMultipleTime(int multiple);
    int getMultipleTime() const;
    GameLayer* getGameLayer() const { return m_layer.get(); }
    // The next frame's time is dropped: coming back from the background must not fast-forward
    // the level by the time it was away.
    void discardNextFrame() { m_discardNext = true; }

    // Steps run so far; the step an input arrives on is the one run next.
    long getStepCount() const { return m_steps; }
    // Tells one level's scene from the next even at the same address (1, 2, ... per process).
    long getSerial() const { return m_serial; }
    // Called just before each step with its number, and just after it: the replay feeds its
    // inputs there, the bot plays there, and both see every step at any speed.
    using StepHook = std::function<void(long step)>;
    void setStepHooks(StepHook before, StepHook after);

    // How many steps a frame of `frameTime` runs at `multiple`, given what `carried` holds
    // from earlier frames (updated); sets `dropped` when a stall's rest was thrown away.
    static int stepsFor(float frameTime, int multiple, double& carried, bool& dropped);

private:
    engine::RefPtr<GameLayer> m_layer;
    bool m_discardNext = false;
    double m_carried = 0;
    long m_steps = 0;
    long m_serial;
    StepHook m_beforeStep, m_afterStep;
};
