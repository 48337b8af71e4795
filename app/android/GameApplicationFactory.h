// Which application object the Java entry points start. The game library's build gives the
// game's own; a test library can give a small one of its own instead.
#pragma once

namespace engine {
class Application;
}

// A new application object, owned by the caller; nullptr when none can be made.
engine::Application* createGameApplication();
