/*
 * Builds an autoreleased layer whose colour, alpha and size live in the inherited node fields.
 * Drawing reads them back with the parents' cascade applied and fills one rectangle from the
 * node's origin.
 */
#include "engine/scene/LayerColor.h"

#include "engine/platform/Director.h"
#include "engine/render/RenderContext.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::instance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor(color, width, height);
    layer->autorelease();
    return layer;
}

LayerColor::LayerColor(const Color4B& color, float width, float height) {
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha becomes the node's opacity, so a later setOpacity replaces it.
    setOpacity(color.a);
    setContentSize(Size(width, height));
}

void LayerColor::draw(RenderContext& context, const AffineTransform& transform) {
    uint8_t alpha = getDisplayedOpacity();
    // Nothing would show, so no rectangle is submitted.
    if (alpha == 0) return;
    Size size = getContentSize();
    context.drawSolidRect(Rect(0, 0, size.width, size.height), Color4B(getDisplayedColor(), alpha),
                          transform);
}

} // namespace engine
