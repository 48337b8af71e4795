// Where the loading scene goes on to.
#pragma once

enum ELoadingMode {
    LOADING_GAME = 0,       // the level stored as current in the player progress
    LOADING_MAP_SELECT = 1, // world selection
};
