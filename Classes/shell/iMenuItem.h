// A picture menu item whose enabling can be vetoed: while its status-enable flag is off,
// enabling it (for example when the owning screen is enabled again) leaves it disabled.
#pragma once

#include "engine/ui/MenuItemSprite.h"

class iMenuItem : public engine::MenuItemSprite {
public:
    // Autoreleased; nullptr (and a log line) without a normal picture.
    static iMenuItem* create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                             engine::Ref* target, engine::SEL_MenuHandler callback);

    // Enabled only when asked to and the status-enable flag allows it.
    void setEnabled(bool enable) override;
    // Takes effect at the next setEnabled, not at once.
    void setStatusEnable(bool enable) { m_statusEnable = enable; }
    bool getStatusEnable() const { return m_statusEnable; }

protected:
    iMenuItem() = default;

private:
    bool m_statusEnable = true;
};
