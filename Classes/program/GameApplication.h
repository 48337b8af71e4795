// The game's application object: fits the 960 × 640 design area to the window, starts the
// splash, flushes the achievements once a frame, and pauses and resumes with the app (a level
// in play opens its pause dialog on the way out).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Application.h"

class GameApplication : public engine::Application {
public:
    // Fits the doors the screens leave through.
    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The newest dialog of the running screen hears it, or the screen itself when none is open.
    void applicationBackPressed() override;
    // The back key's path with no application object: a replay presses it too.
    static void pressBack();

    // The content scale that fits the design area inside a window of w × h pixels.
    static float contentScaleForFrame(float width, float height);
    // Lays the game out for a window of w × h pixels: the content scale above, and the
    // double-resolution pictures where one design point covers more than 1.5 pixels.
    static void fitToFrame(float width, float height);

private:
    void scheduleAchievementsFlush();

    // On the global clock, which the scheduler holds by a plain pointer: kept alive here.
    engine::RefPtr<engine::Ref> m_achievementsFlush;
};
