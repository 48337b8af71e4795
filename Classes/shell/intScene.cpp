/*
 * Draws a scene through a clip rectangle and computes where its screen layer goes. Both start from
 * the Director's window size and the same device checks, and on iPad the layer takes its height
 * from the clip, so the two cannot drift apart.
 */
#include "shell/intScene.h"

#include "base/parentLayer.h"
#include "engine/platform/Director.h"
#include "engine/render/RenderContext.h"
#include "iFunction.h"

intScene::intScene() {
    scheduleUpdate();
}

void intScene::onExit() {
    removeAllChildrenWithCleanup(true);
    engine::Scene::onExit();
}

engine::Rect intScene::clipRectangle() {
    engine::Size win = engine::Director::instance()->getWinSize();
    if (isRetinaDisplay() || isIPad()) {
        float r = win.width / 960.0f;
        // Centres the scaled area vertically: a 1024 by 768 window gives r = 1.0667 and 384 -
        // 341.33 = 42.67, cut to 42, with a clip 1024 wide and 682 high.
        float y0 = isIPad() ? static_cast<float>(static_cast<int>(win.height / 2 - 640 * r / 2)) : 0.0f;
        return {0, y0, static_cast<float>(static_cast<int>(960 * r)),
                static_cast<float>(static_cast<int>(640 * r))};
    }
    return {0, 0, static_cast<float>(static_cast<int>(win.width)),
            static_cast<float>(static_cast<int>(win.height))};
}

void intScene::visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) {
    context.pushClip(clipRectangle());
    engine::Scene::visit(context, parentTransform);
    context.popClip();
}

void intScene::ResizeLayerForRetina(parentLayer* layer) {
    if (!layer) return;
    engine::Size win = engine::Director::instance()->getWinSize();
    // Centres a 960 by 640 area: a 1280 by 720 window gives (160, 40).
    engine::Point position(win.width / 2 - 480, win.height / 2 - 320);
    if (isRetinaDisplay() || isIPad()) {
        position.x = 0;
        // On the clip's own whole point: a layer that starts between pixels blurs every edge.
        position.y = isIPad() ? clipRectangle().origin.y : 0.0f;
    } else if (isIphone5()) {
        position = engine::Point(0, 0);
    }
    layer->setPosition(position);
}
