#include "play/ItemCountBadge.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "shell/LabelFit.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kLabelScale = 0.75f;

// A corner point of the button, pulled in so that a picture of `picture` size stays inside.
engine::Point corner(engine::Point centre, engine::Size button, engine::Size picture, float sy) {
    return centre +
           engine::Point(button.width / 2 - picture.width / 2, sy * (button.height / 2 - picture.height / 2));
}
} // namespace

engine::LabelBMFont* addItemCountBadge(engine::Node* holder, engine::Point centre, engine::Size size,
                                       int count) {
    engine::Sprite* badge = getSpriteSingle("UI/game/itemCountBadge.png", false);
    const engine::Size b = badge->getContentSize();
    const engine::Point at = corner(centre, size, b, -1);
    badge->setPosition(at);
    holder->addChild(badge, 1);
    engine::LabelBMFont* label = engine::LabelBMFont::create("", "fonts/fontTallow30.fnt");
    label->setPosition(at);
    label->setColor(engine::Color3B(255, 255, 255));
    holder->addChild(label, 2);
    showItemCount(label, count);
    return label;
}

void showItemCount(engine::LabelBMFont* label, int count) {
    if (!label) return;
    label->setString(std::to_string(count));
    // Inside the badge's gold ring (30 points across); the digits stay large enough to read on
    // a phone, and only a count of three digits is narrowed.
    fitLabel(label, kLabelScale, 26 * getRetinaRatio());
}

engine::Sprite* addItemPlusIcon(engine::Node* holder, engine::Point centre, engine::Size size) {
    engine::Sprite* plus = getSpriteSingle("UI/menu/iconPlusItem.png", false);
    const float scale = 0.75f;
    plus->setScale(scale);
    const engine::Size p = plus->getContentSize();
    plus->setPosition(corner(centre, size, engine::Size(p.width * scale, p.height * scale), 1));
    holder->addChild(plus, 1);
    return plus;
}
