/*
 * Keeps the program's scene-changing functions in one static and forwards each request to the
 * matching one. fitSceneDoors has to run first and replaces both doors at once.
 */
#include "shell/SceneDoors.h"

#include "gameAssert.h"

#include <utility>

namespace {
SceneDoors& fitted() {
    static SceneDoors doors;
    return doors;
}
} // namespace

void fitSceneDoors(SceneDoors doors) {
    fitted() = std::move(doors);
}

void goThroughLoading(ELoadingMode mode, const std::string& origin) {
    gameAssert(static_cast<bool>(fitted().loading), "the loading door is fitted");
    // Where the assertion lets execution go on, an unfitted door leaves the player on the present
    // scene.
    if (fitted().loading) fitted().loading(mode, origin);
}

void goToTitle(const std::string& origin) {
    gameAssert(static_cast<bool>(fitted().title), "the title door is fitted");
    if (fitted().title) fitted().title(origin);
}
