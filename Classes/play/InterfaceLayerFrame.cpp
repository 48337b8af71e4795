// The frame round the battlefield and the world's walls in the columns beside it.
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "play/InterfaceLayer.h"
#include "play/InterfaceLayerPrivate.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The walls' pictures overlap by a third so their battlements read as one rampart.
constexpr float kWallStep = 0.670128f;
} // namespace

void InterfaceLayer::buildFrame(const FieldLayout& layout) {
    const engine::Rect& f = layout.field;
    buildWalls(layout);
    const bool wide = isIphone5();
    engine::Sprite* left = getSpriteSingle("UI/game/frameLeft.png", false);
    engine::Sprite* right = getSpriteSingle("UI/game/frameRight.png", false);
    const float side = left->getContentSize().width;
    // The side strips stand just outside the map, the top and bottom ones reach over them.
    for (engine::Sprite* strip : {left, right}) {
        strip->setAnchorPoint(engine::Point(0, 0));
        const float h = strip->getContentSize().height;
        strip->setScaleY(h > 0 ? f.size.height / h : 1);
        addChild(strip, 0);
    }
    left->setPosition(engine::Point(f.getMinX() - side, f.getMinY()));
    right->setPosition(engine::Point(f.getMaxX(), f.getMinY()));
    const float span = f.size.width + 2 * side;
    for (int i = 0; i < 2; ++i) {
        const bool isTop = i == 0;
        const char* name = isTop ? (wide ? "UI/game/frameTop5.png" : "UI/game/frameTop.png")
                                 : (wide ? "UI/game/frameBottom5.png" : "UI/game/frameBottom.png");
        engine::Sprite* strip = getSpriteSingle(name, false);
        const engine::Size size = strip->getContentSize();
        strip->setAnchorPoint(engine::Point(0, isTop ? 0.0f : 1.0f));
        strip->setScaleX(size.width > 0 ? span / size.width : 1);
        strip->setScaleY(size.height > 0 ? layout.strip / size.height : 1);
        strip->setPosition(engine::Point(f.getMinX() - side, isTop ? f.getMaxY() : f.getMinY()));
        addChild(strip, 0);
    }
}

// Where the banner hangs on a left wall picture of `wall` points anchored at its lower right
// corner `foot`, scaled to `height`: the pillar artgen draws is 128 × 640 with a banner 44
// wide at 66, from 76 down to its points at 250 (its notch at 228), the emblem at 140, radius
// 12, under an iron bar 52 wide from 70 to 78 (from the picture's top).
namespace {
InterfaceLayer::WaveBanner bannerOnWall(engine::Point foot, engine::Size wall, float height) {
    const float sx = wall.width / 128, sy = height / 640;
    InterfaceLayer::WaveBanner banner;
    const float left = foot.x - wall.width + 66 * sx, top = foot.y + height;
    banner.body = engine::Rect(left, top - 250 * sy, 44 * sx, 174 * sy);
    banner.emblem = engine::Point(left + 22 * sx, top - 140 * sy);
    banner.emblemRadius = 12 * std::min(sx, sy);
    banner.notchY = top - 228 * sy;
    banner.bar = engine::Rect(left - 4 * sx, top - 78 * sy, 52 * sx, 8 * sy);
    return banner;
}
} // namespace

// The world's own walls fill each column from the map's edge outwards, as many as it takes.
void InterfaceLayer::buildWalls(const FieldLayout& layout) {
    const int world = GlobalVariable::instance()->getCurrentLevel() / 18;
    char leftName[64], rightName[64];
    std::snprintf(leftName, sizeof leftName, "UI/game/frameLeft%d.png", world);
    std::snprintf(rightName, sizeof rightName, "UI/game/frameRight%d.png", world);
    const engine::Rect& f = layout.field;
    // Without a wall picture the banner stands where the design size would have it.
    const float r = getRetinaRatio();
    d->banner = bannerOnWall(engine::Point(layout.leftX + 40 * r, 0), engine::Size(128 * r, 640 * r),
                             layout.area.height);
    for (int side = 0; side < 2; ++side) {
        const bool isLeft = side == 0;
        const float band = isLeft ? f.getMinX() : layout.area.width - f.getMaxX();
        for (int j = 0;; ++j) {
            engine::Sprite* wall = getSpriteSingle(isLeft ? leftName : rightName, false);
            const engine::Size size = wall->getContentSize();
            if (!(size.width > 0) || !(size.height > 0)) break;
            const float step = size.width * kWallStep * static_cast<float>(j);
            if (step >= band) break;
            wall->setAnchorPoint(engine::Point(isLeft ? 1.0f : 0.0f, 0));
            wall->setScaleY(layout.area.height / size.height);
            wall->setPosition(engine::Point(isLeft ? f.getMinX() - step : f.getMaxX() + step, 0));
            addChild(wall, -1);
            if (isLeft && j == 0) d->banner = bannerOnWall(wall->getPosition(), size, layout.area.height);
        }
    }
}
