// A layer filled with one RGBA colour (dialogs dim the screen with a black one).
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Covers the window.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor(const Color4B& color, float width, float height);

    void draw(RenderContext& context, const AffineTransform& transform) override;

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
};

} // namespace engine
