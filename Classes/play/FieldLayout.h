// Where a level's battlefield and its heads-up display go in a window of any shape. The map
// keeps to a rectangle of its own between the frame's strips and the HUD's two side columns,
// so nothing opaque of the interface ever lies over a tile a zombie walks or a tower stands on;
// and it is drawn in whole points per tile, so neighbouring tiles meet without a seam.
#pragma once

#include "engine/base/Geometry.h"

struct FieldLayout {
    // The game layer's drawing area, in points (the scene's clip rectangle).
    engine::Size area;
    // One tile in the battlefield's own units (the map's tile size times the retina ratio,
    // truncated), and on screen, in whole points.
    int layerTile = 0;
    int screenTile = 0;
    // screenTile / layerTile: the scale of the battlefield and of the layer above it.
    float scale = 1;
    // The map's rectangle in the game layer: whole points.
    engine::Rect field;
    // The height of the frame strip above and below the map.
    float strip = 0;
    // The HUD's columns left and right of the map (their full width, from the area's edge).
    engine::Rect leftColumn, rightColumn;
    // Where the HUD's controls stand in each column: near the outer edge, under a thumb.
    float leftX = 0, rightX = 0;
};

// Design points the HUD keeps for itself: the frame strip's height and the narrowest a side
// column may be (a finger-sized button and a margin).
constexpr float kFieldStrip = 24.0f;
constexpr float kHudColumn = 80.0f;

// area: the game layer's area in points; r: points per design point; the map's columns, rows
// and tile size in its own units.
FieldLayout layoutField(engine::Size area, float r, int columns, int rows, int layerTile);
// The game layer's area on the current window.
engine::Size playArea();
