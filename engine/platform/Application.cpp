/*
 * Publishes the one application object through a static pointer: construction sets it, destruction
 * clears it, and a second live instance asserts.
 */
#include "engine/platform/Application.h"

#include <cassert>

namespace engine {

Application* Application::s_instance = nullptr;

Application::Application() {
    assert(!s_instance && "one application per process");
    s_instance = this;
}

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::instance() {
    return s_instance;
}

} // namespace engine
