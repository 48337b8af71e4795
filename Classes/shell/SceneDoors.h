// How a screen leaves for another scene. The scenes are built above every screen (program/),
// so a screen only names where the player goes; the program fits the doors when it starts.
#pragma once

#include "shell/ELoadingMode.h"

#include <functional>
#include <string>

struct SceneDoors {
    // A loading scene replaces the running one and goes on to `mode`; origin is the caller's
    // class name.
    std::function<void(ELoadingMode mode, const std::string& origin)> loading;
    // A title scene replaces the running one.
    std::function<void(const std::string& origin)> title;
};

void fitSceneDoors(SceneDoors doors);
// Through the fitted door; a door that was never fitted is a programming error (asserted).
void goThroughLoading(ELoadingMode mode, const std::string& origin);
void goToTitle(const std::string& origin);
