/*
 * Fits a map into the play area: the tighter of the width and height fits sets a whole-point tile,
 * and the centred map then fixes the side columns.
 */
#include "play/FieldLayout.h"

#include "iFunction.h"
#include "shell/intScene.h"

#include <algorithm>
#include <cmath>

FieldLayout layoutField(engine::Size area, float r, int columns, int rows, int layerTile) {
    FieldLayout out;
    out.area = area;
    out.layerTile = layerTile;
    out.strip = std::round(kFieldStrip * r);
    // Guards the divisions below; the result keeps scale 1 and screenTile 0.
    if (columns <= 0 || rows <= 0 || layerTile <= 0) return out;
    const float column = kHudColumn * r;
    const float fitW = (area.width - 2 * column) / static_cast<float>(columns);
    const float fitH = (area.height - 2 * out.strip) / static_cast<float>(rows);
    // Never larger than the map was drawn for: on a very wide screen the bands just widen.
    const int tile = static_cast<int>(std::floor(std::min({fitW, fitH, static_cast<float>(layerTile)})));
    // A tiny window can give 0 or less; 1 keeps the scale above zero.
    out.screenTile = std::max(1, tile);
    out.scale = static_cast<float>(out.screenTile) / static_cast<float>(layerTile);
    const float w = static_cast<float>(columns * out.screenTile);
    const float h = static_cast<float>(rows * out.screenTile);
    // Rounding down gives an odd spare point to the right column: 165 spare splits into 82 and 83.
    const float x = std::floor((area.width - w) / 2);
    const float y = std::floor((area.height - h) / 2);
    out.field = engine::Rect(x, y, w, h);
    out.leftColumn = engine::Rect(0, 0, x, area.height);
    out.rightColumn = engine::Rect(x + w, 0, area.width - x - w, area.height);
    const float reach = 70 * r;
    // Mid-column until the column is wider than 140 * r, then 70 * r from the edge.
    out.leftX = std::round(std::min(out.leftColumn.size.width / 2, reach));
    out.rightX = std::round(area.width - std::min(out.rightColumn.size.width / 2, reach));
    return out;
}

engine::Size playArea() {
    return intScene::clipRectangle().size;
}
