#include "shell/ScreenKit.h"

#include "engine/scene/LayerColor.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/iMenuItem.h"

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

void addButton(UserInterfaceLayer* layer, const std::string& caption, int tag, engine::Point at,
               engine::SEL_MenuHandler handler) {
    iMenuItem* item = layer->createMenuItem("demo/button", handler, tag);
    if (!item) return;
    engine::LabelBMFont* label = engine::LabelBMFont::create(caption, "fonts/fontTallow30.fnt");
    engine::Size size = item->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 + 3);
    item->addChild(label, 1);
    layer->addMenuItem(item, 0, 10);
    // Menus stand at the window centre; items are placed relative to their menu.
    item->setPosition(at - layer->getMenu(0, 10)->getPosition());
}

} // namespace ScreenKit
