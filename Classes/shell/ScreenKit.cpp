/*
 * Creates common screen parts and adds each to the layer it is given. Depth comes from the
 * z-orders: backgrounds and backdrops at -10, titles at 5, buttons in a menu asked for at 10, and
 * pictures wherever the caller says.
 */
#include "shell/ScreenKit.h"

#include "shell/Backdrop.h"

#include "engine/scene/LayerColor.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/iMenuItem.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace ScreenKit {

void addBackground(UserInterfaceLayer* layer, engine::Color4B colour) {
    float r = getRetinaRatio();
    layer->addChild(engine::LayerColor::create(colour, 960 * r, 640 * r), -10);
}

void addTitle(UserInterfaceLayer* layer, const std::string& text, engine::Point at) {
    engine::LabelBMFont* title = engine::LabelBMFont::create(text, "fonts/Font_Yellow_45.fnt");
    title->setPosition(at);
    layer->addChild(title, 5);
}

void addBackdrop(UserInterfaceLayer* layer, const std::string& name, const std::string& wideName,
                 const std::string& extraWideName) {
    const engine::Size area = backdropArea();
    engine::Sprite* backdrop = createBackdrop(backdropShapes(name, wideName, extraWideName), area);
    // The sprite is placed by its middle, so half the area puts its lower-left corner on the
    // layer's origin.
    backdrop->setPosition(engine::Point(area.width / 2, area.height / 2));
    layer->addChild(backdrop, -10, kBackdropTag);
}

engine::Sprite* addPicture(UserInterfaceLayer* layer, const std::string& name, engine::Point at, int z) {
    engine::Sprite* picture = createAnimationSprite(name, false, -1);
    picture->setPosition(at);
    layer->addChild(picture, z);
    return picture;
}

iMenuItem* addPictureButton(UserInterfaceLayer* layer, const std::string& stem, int tag, engine::Point at,
                            engine::SEL_MenuHandler handler) {
    // The layer itself becomes the target, so the handler must be one of its methods.
    iMenuItem* item = layer->createMenuItem(stem.c_str(), handler, tag);
    if (!item) return nullptr;
    // Comes before the placing because it makes menu 0 if there is none; z-order 10 counts only
    // then. With that menu at (480, 320), a button meant for (100, 100) is placed at (-380, -220)
    // inside it.
    layer->addMenuItem(item, 0, 10);
    // Menus stand at the window centre; items are placed relative to their menu.
    item->setPosition(at - layer->getMenu(0, 10)->getPosition());
    return item;
}

} // namespace ScreenKit
