// What the Java renderer and activity drive: starting the engine once on the first drawing
// surface, frames, touches by pointer id, and going to and coming back from the background.
// Everything is called on the renderer's thread.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Touch.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Application;
}

class AndroidRuntime {
public:
    static AndroidRuntime& instance();

    // Where the resources and save documents are, from the activity before the first surface:
    // the package (the APK, whose resources sit under "assets/resources/"), the app's files
    // folder for saves and its cache folder for copies the loaders need as files. Without it the
    // search paths are left as they are.
    void setPaths(const std::string& packagePath, const std::string& filesDir, const std::string& cacheDir);

    // On the first valid surface: window of width × height, the OpenGL ES renderer on the
    // current context (the recording headless one when no context is current, as in a VM
    // without a display), the Java side's audio, the application object and its launch
    // handler. Later calls mean the surface was made again: when its context is new, every GL
    // object is made again in it; the window keeps its first size. Returns whether this call
    // started the engine.
    bool start(int width, int height);
    bool isStarted() const { return m_application != nullptr; }

    // One frame of dt seconds (negative or not a number counts as 0). Nothing before start.
    void renderFrame(float dt);

    void enterBackground();
    void enterForeground();

    // View coordinates (origin top-left, y down, points). A second down for an id still down
    // cancels the old touch first; moves, ups and cancels of unknown ids are ignored.
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);

private:
    AndroidRuntime() = default;
    void finishTouch(int id, float x, float y, bool cancelled);
    void installRenderer(int width, int height);
    void surfaceRecreated(int width, int height);

    std::unique_ptr<engine::Application> m_application;
    std::map<int, engine::RefPtr<engine::Touch>> m_touches;
};
