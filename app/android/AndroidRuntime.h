// What the Java renderer and activity drive: starting the engine once on the first drawing
// surface, frames, touches by pointer id, and going to and coming back from the background.
// Everything is called on the renderer's thread.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Touch.h"

#include <map>
#include <memory>

namespace engine {
class Application;
}

class AndroidRuntime {
public:
    static AndroidRuntime& instance();

    // On the first valid surface: window of width × height, headless renderer, silent audio,
    // the application object and its launch handler. Later calls (a re-created surface) do
    // nothing. Returns whether this call started the engine.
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

    std::unique_ptr<engine::Application> m_application;
    std::map<int, engine::RefPtr<engine::Touch>> m_touches;
};
