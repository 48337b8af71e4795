// The application the desktop launcher runs until the game's own shell takes its place:
// a small scene of ours that exercises sprites, actions, a menu, labels, a progress bar,
// particles, music and a sound effect.
#pragma once

#include "engine/platform/Application.h"

namespace desktop {

class DemoApp : public engine::Application {
public:
    enum class Show { EngineDemo, Battlefield, Showcase };
    explicit DemoApp(Show show = Show::EngineDemo) : m_show(show) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    Show m_show;
};

} // namespace desktop
