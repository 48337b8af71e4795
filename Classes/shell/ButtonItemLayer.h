// A three-picture button that is a layer of its own: it tests its own hits and acts on
// touch-down, calling its target with itself as sender.
#pragma once

#include "base/parentLayer.h"
#include "engine/base/Selectors.h"

#include <memory>

struct ButtonItemLayerPrivate;

class ButtonItemLayer : public parentLayer {
public:
    // Pictures "stem.png", "stemPress.png" and "stemDisable.png" (children 0, 1, 2); the normal
    // one shows. With keepPicture false a press switches to the pressed picture and leaves it
    // there until the owner changes it.
    ButtonItemLayer(const char* stem, engine::Ref* target, engine::SEL_MenuHandler callback,
                    bool keepPicture);
    ~ButtonItemLayer() override;

    // The flag only: pair it with setSelectedIndex to change the look.
    void setEnable(bool enable);
    bool isEnable() const;

    // Shows picture i (0 normal, 1 pressed, 2 disabled); any other value hides all three.
    void setSelectedIndex(int index);
    int getSelectedIndex() const;

    // The normal picture's size, centred on this layer's position.
    engine::Rect boundingBox() const;

    void OnTouchBegin(engine::Point point) override;

private:
    std::unique_ptr<ButtonItemLayerPrivate> m_private;
};
