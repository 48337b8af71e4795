// The game's one general-purpose question: a dimmed screen, a panel with a title and a message
// of one or more lines, and up to three buttons. The owner opens it with addChildAsModal; the
// box closes itself on the first press and tells the owner which button it was.
#pragma once

#include "engine/base/Selectors.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>

enum EMsgButtonType {
    MSG_BUTTON_NONE = 0,
    MSG_BUTTON_OK = 1,
    MSG_BUTTON_YES_NO = 2,
    MSG_BUTTON_OK_CANCEL = 3,
    MSG_BUTTON_YES_NO_CANCEL = 4,
};

struct messageBoxLayerPrivate;

class messageBoxLayer : public UserInterfaceLayer {
public:
    // `target` may be null: the box then only closes. The call-back gets the box as its sender
    // and reads result(). A type outside the table shows no button, as MSG_BUTTON_NONE does;
    // such a box closes on a tap anywhere, with result 0.
    messageBoxLayer(const std::string& title, const std::string& message, EMsgButtonType type,
                    engine::Ref* target, engine::SEL_MenuHandler callback);
    ~messageBoxLayer() override;

    // The handler of every button. Only the first press counts.
    void buttonPress(engine::Ref* sender);
    // The way out: No or Cancel, or OK on a box that has only that; a box without buttons
    // closes with result 0, as a tap does.
    void onBackPressed() override;

    // 0 until a press; then the pressed button's place plus one (1 = OK or Yes, 2 = No or
    // Cancel, 3 = the Cancel of yes / no / cancel).
    int result() const { return m_result; }
    EMsgButtonType getButtonType() const;

    // A box without buttons closes when a tap that began on it ends.
    void OnTouchBegin(engine::Point point) override;
    void OnTouchEnd(engine::Point point) override;

private:
    void close(engine::Ref* sender);

    engine::Ref* m_target;
    engine::SEL_MenuHandler m_callback;
    int m_result = 0;
    std::unique_ptr<messageBoxLayerPrivate> m_private;
};
