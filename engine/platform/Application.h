// The game's application object: the platform calls its launch handler once and its
// background/foreground handlers when the app is hidden or shown again.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();

    // The one application, or nullptr before it is created.
    static Application* instance();

    // Build the first scene here. Return false to quit.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The Android back key, or Escape on the desktop.
    virtual void applicationBackPressed() {}

private:
    static Application* s_instance;
};

} // namespace engine
