/*
 * Runs a button whose look and enabled state are kept apart: at most one of three stacked sprites
 * is visible, while a separate flag decides whether touches count. A touch goes from the flag
 * through a hit test around the normal picture to the owner's call-back, and last to the optional
 * change of picture. The touch area comes from the normal picture whichever one shows.
 */
#include "shell/ButtonItemLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "shell/ButtonPictures.h"
#include "shell/TouchTargets.h"

#include <algorithm>
#include <array>

struct ButtonItemLayerPrivate {
    // Normal, pressed, disabled; also children of the layer.
    std::array<engine::RefPtr<engine::Sprite>, 3> pictures;
    // A plain pointer that holds no reference: the target has to stay alive as long as the button
    // can be touched.
    engine::Ref* target = nullptr;
    engine::SEL_MenuHandler callback = nullptr;
    bool enable = true;
    int selectedIndex = 0;
    bool keepPicture = false;
};

ButtonItemLayer::ButtonItemLayer(const char* stem, engine::Ref* target, engine::SEL_MenuHandler callback,
                                 bool keepPicture)
    : parentLayer(0, 0), m_private(std::make_unique<ButtonItemLayerPrivate>()) {
    m_private->target = target;
    m_private->callback = callback;
    m_private->keepPicture = keepPicture;
    const char* patterns[3] = {"%s.png", "%sPress.png", "%sDisable.png"};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* picture =
            shell_detail::makePicture(shell_detail::buttonPictureName(patterns[i], stem));
        m_private->pictures[static_cast<size_t>(i)] = picture;
        addChild(picture, 0);
    }
    setSelectedIndex(0);
}

ButtonItemLayer::~ButtonItemLayer() = default;

void ButtonItemLayer::setEnable(bool enable) {
    m_private->enable = enable;
}

bool ButtonItemLayer::isEnable() const {
    return m_private->enable;
}

void ButtonItemLayer::setSelectedIndex(int index) {
    // An index outside 0 to 2 is still stored, and getSelectedIndex returns it.
    for (int k = 0; k < 3; ++k) m_private->pictures[static_cast<size_t>(k)]->setVisible(k == index);
    m_private->selectedIndex = index;
}

int ButtonItemLayer::getSelectedIndex() const {
    return m_private->selectedIndex;
}

engine::Rect ButtonItemLayer::boundingBox() const {
    const engine::Size size = m_private->pictures[0]->boundingBox().size;
    return engine::Rect(getPositionX() - size.width / 2, getPositionY() - size.height / 2, size.width,
                        size.height);
}

void ButtonItemLayer::OnTouchBegin(engine::Point point) {
    if (!m_private->enable) return;
    const engine::Point p = engine::Director::instance()->convertToGL(point);
    const engine::Point centre = convertToWorldSpace(m_private->pictures[0]->getPosition());
    // A finger-sized target however small the picture.
    const engine::Size picture = boundingBox().size, finger = fingerSize();
    // Each side grows on its own: with a 72-point finger, a 50 × 100 picture is hit over 72 × 100.
    const engine::Size size(std::max(picture.width, finger.width), std::max(picture.height, finger.height));
    const engine::Rect hit(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    if (!engine::Rect(p.x, p.y, 1, 1).intersectsRect(hit)) return;

    // The call-back may close the screen this button is on.
    engine::RefPtr<ButtonItemLayer> self(this);
    if (m_private->target && m_private->callback) (m_private->target->*m_private->callback)(this);
    // Runs after the call-back, so it overrides a picture the call-back chose; an owner that sets
    // the look there needs keepPicture true.
    if (!m_private->keepPicture) setSelectedIndex(1);
}
