// The application object of libbrindlecast.so: the game itself.
#include "GameApplicationFactory.h"

#include "program/GameApplication.h"

engine::Application* createGameApplication() {
    return new GameApplication();
}
