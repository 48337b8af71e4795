// Base of every scene: asks for a per-frame update, clips drawing to the design area's
// rectangle, and places its one screen layer with ResizeLayerForRetina.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

class parentLayer;

class intScene : public engine::Scene {
public:
    intScene();

    // Leaving the stage takes the scene's children (and their actions and schedules) with it.
    void onExit() override;
    // Draws through the clip rectangle.
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) override;
    // Builds the scene's content; called once right after the scene is created.
    virtual void Run() = 0;

    // Where a screen layer goes so the design area sits right in the window.
    static void ResizeLayerForRetina(parentLayer* layer);
    // The drawn part of the window, in window units with the origin at the bottom-left.
    static engine::Rect clipRectangle();
};
