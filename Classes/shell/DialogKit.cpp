/*
 * Builds the two back layers of a dialog and hands each to the dialog as a child. Both sit at
 * z-order 0, so the order of adding decides which is in front: overlay first, then panel.
 */
#include "shell/DialogKit.h"

#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

namespace DialogKit {

engine::Node* addDimOverlay(engine::Node* dialog, engine::Point centre, unsigned char opacity) {
    const engine::Size win = engine::Director::instance()->getWinSize();
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity), win.width, win.height);
    // Makes the position mean the layer's centre rather than its lower-left corner.
    dim->ignoreAnchorPointForPosition(false);
    dim->setAnchorPoint(engine::Point(0.5f, 0.5f));
    dim->setPosition(centre);
    dialog->addChild(dim, 0);
    return dim;
}

engine::Sprite* addPanel(engine::Node* dialog, const std::string& picture, engine::Point centre) {
    engine::Sprite* panel = getSpriteSingle(picture.c_str(), false);
    panel->setPosition(centre);
    dialog->addChild(panel, 0);
    return panel;
}

} // namespace DialogKit
