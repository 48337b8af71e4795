/*
 * Picks, cuts and scales one picture so that it fills an area without distortion. createBackdrop
 * asks nearestBackdrop for the shape that loses least, judged on the sizes listed with the names,
 * then applies coverCrop to the loaded sprite's real texture rectangle.
 */
#include "shell/Backdrop.h"

#include "media/iFunctionSprites.h"
#include "shell/intScene.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of a picture an area of another shape leaves out.
float lostShare(engine::Size picture, engine::Size area) {
    const engine::Rect kept = coverCrop(picture, area);
    return 1.0f - kept.size.width * kept.size.height / (picture.width * picture.height);
}

} // namespace

std::vector<BackdropPicture> backdropShapes(const std::string& name, const std::string& wideName,
                                            const std::string& extraWideName) {
    return {{name, {960, 640}}, {wideName, {1136, 640}}, {extraWideName, {1440, 640}}};
}

const BackdropPicture& nearestBackdrop(const std::vector<BackdropPicture>& pictures, engine::Size area) {
    // For a 1280 × 640 area the 960, 1136 and 1440 wide shapes lose about 25%, 11.3% and 11.1%, so
    // the last wins. The list must not be empty, and the result refers into it.
    return *std::min_element(pictures.begin(), pictures.end(), [area](const auto& a, const auto& b) {
        return lostShare(a.size, area) < lostShare(b.size, area);
    });
}

engine::Rect coverCrop(engine::Size picture, engine::Size area) {
    if (!(picture.width > 0 && picture.height > 0 && area.width > 0 && area.height > 0))
        return {0, 0, picture.width, picture.height};
    // The larger ratio covers both sides; the smaller would leave a gap. The min calls below keep
    // rounding from pushing the cut outside the picture.
    const float scale = std::max(area.width / picture.width, area.height / picture.height);
    const float w = std::min(picture.width, area.width / scale);
    const float h = std::min(picture.height, area.height / scale);
    return {(picture.width - w) / 2, (picture.height - h) / 2, w, h};
}

engine::Sprite* createBackdrop(const std::vector<BackdropPicture>& pictures, engine::Size area) {
    const BackdropPicture& chosen = nearestBackdrop(pictures, area);
    engine::Sprite* backdrop = createAnimationSprite(chosen.name, false, -1);
    const engine::Rect whole = backdrop->getTextureRect();
    // Such a picture goes back uncut and at its own scale; an empty width would divide by zero
    // below.
    if (backdrop->isTextureRectRotated() || whole.size.width <= 0 || whole.size.height <= 0) return backdrop;
    const engine::Rect kept = coverCrop(whole.size, area);
    // The cut is relative to the picture, which may start anywhere in a shared texture.
    backdrop->setTextureRect(
        {whole.origin.x + kept.origin.x, whole.origin.y + kept.origin.y, kept.size.width, kept.size.height});
    backdrop->setScale(area.width / kept.size.width);
    return backdrop;
}

engine::Size backdropArea() {
    return intScene::clipRectangle().size;
}
