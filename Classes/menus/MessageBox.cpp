#include "menus/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "shell/iMenuItem.h"

#include <array>
#include <vector>

namespace {

const char* const kFont = "fonts/Font_Yellow_45.fnt";

// The stems of a type's buttons, first place first; a type outside the table has none.
std::vector<const char*> buttonStems(EMsgButtonType type) {
    switch (type) {
    case MSG_BUTTON_OK:
        return {"UI/menu/buttonOK"};
    case MSG_BUTTON_YES_NO:
        return {"UI/menu/buttonYes", "UI/menu/buttonNo"};
    case MSG_BUTTON_OK_CANCEL:
        return {"UI/menu/buttonOK", "UI/menu/buttonCancel"};
    case MSG_BUTTON_YES_NO_CANCEL:
        return {"UI/menu/buttonYes", "UI/menu/buttonNo", "UI/menu/buttonCancel"};
    default:
        return {};
    }
}

// Every newline ends a line, so a trailing newline leaves a last, empty line.
std::vector<std::string> splitLines(const std::string& message) {
    std::vector<std::string> lines(1);
    for (char c : message) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

struct messageBoxLayerPrivate {
    // Held: the owner's call-back may clear menus, and the box still walks its buttons after.
    std::array<engine::RefPtr<iMenuItem>, 3> buttons;
    bool pressed = false;
    // A tap that began before the box opened is not an answer to it.
    bool touchBegan = false;
    EMsgButtonType type = MSG_BUTTON_NONE;

    bool hasButtons() const { return buttons[0] != nullptr; }
    void enableButtons(bool enable) {
        for (const auto& button : buttons)
            if (button) button->setEnabled(enable);
    }
    int placeOf(const engine::Ref* sender) const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] && static_cast<const engine::Ref*>(buttons[i].get()) == sender)
                return static_cast<int>(i) + 1;
        return 0;
    }
};

messageBoxLayer::messageBoxLayer(const std::string& title, const std::string& message, EMsgButtonType type,
                                 engine::Ref* target, engine::SEL_MenuHandler callback)
    : UserInterfaceLayer(0, 0), m_target(target), m_callback(callback),
      m_private(std::make_unique<messageBoxLayerPrivate>()) {
    m_private->type = type;
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();

    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 96), win.width, win.height);
    dim->setAnchorPoint(engine::Point(0, 0));
    dim->ignoreAnchorPointForPosition(false);
    dim->setPosition(engine::Point(0, 0));
    addChild(dim, 0, 0);

    engine::Sprite* panel = createAnimationSprite("UI/menu/padAnnounce.png", false, 0);
    panel->setPosition(engine::Point(win.width / 2, win.height / 2 - b));
    addChild(panel, 0, 0);
    const engine::Size p = panel->boundingBox().size;

    const std::vector<const char*> stems = buttonStems(type);
    for (size_t i = 0; i < stems.size(); ++i) {
        iMenuItem* button = createMenuItem(stems[i], engine::menuSelector(&messageBoxLayer::buttonPress),
                                           static_cast<int>(i));
        if (!button) continue;
        m_private->buttons[i] = button;
        addMenuItem(button, 0, 1);
    }
    engine::Menu* menu = getMenu(0, 1);
    menu->alignItemsHorizontallyWithPadding(50 * r);
    menu->setPosition(engine::Point(win.width / 2, win.height / 2 - p.height / 3 - b));

    engine::LabelBMFont* heading = engine::LabelBMFont::create(title, kFont);
    heading->setScale(1.8f);
    const float t = heading->getContentSize().height * 1.8f;
    heading->setPosition(engine::Point(p.width / 2, p.height - t / 2));
    panel->addChild(heading, 1);

    const std::vector<std::string> lines = splitLines(message);
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::LabelBMFont* line = engine::LabelBMFont::create(lines[i], kFont);
        const float h = line->getContentSize().height;
        line->setPosition(engine::Point(p.width / 2, p.height * 3 / 5 - static_cast<float>(i) * 0.75f * h));
        panel->addChild(line, 1);
    }
}

messageBoxLayer::~messageBoxLayer() = default;

EMsgButtonType messageBoxLayer::getButtonType() const {
    return m_private->type;
}

void messageBoxLayer::buttonPress(engine::Ref* sender) {
    if (m_private->pressed) return;
    // The owner's call-back may remove this box with clean-up, or change scene; the box lasts
    // to the end of the frame whatever it does.
    retain();
    autorelease();
    engine::RefPtr<messageBoxLayer> self(this);
    close(sender);
}

void messageBoxLayer::close(engine::Ref* sender) {
    engine::Node* parent = getParent();
    // Off the stage already (a scene change took it or its owner): whoever asked is gone too,
    // or going at the end of the frame.
    if (!parent || !isRunning()) return;
    m_private->pressed = true;
    m_private->enableButtons(false);

    // Taken off the owner's stack before the call-back, so a call-back that asks the next
    // question on the same owner puts it on a stack this box has already left.
    auto* owner = dynamic_cast<UserInterfaceLayer*>(parent);
    if (owner && owner->isOpenModal(this)) {
        owner->removeChildModal(this);
        if (owner->isOpenModal(this)) {
            // Refused: another dialog sits above this one. The press did not count.
            m_private->pressed = false;
            m_private->enableButtons(true);
            return;
        }
    } else {
        removeFromParentAndCleanup(true);
    }

    if (m_target && m_callback) {
        m_result = m_private->placeOf(sender);
        (m_target->*m_callback)(this);
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void messageBoxLayer::onBackPressed() {
    // Yes / no / cancel backs out with Cancel, not No.
    engine::Ref* answer = nullptr;
    for (const auto& button : m_private->buttons)
        if (button) answer = button.get();
    buttonPress(answer ? answer : this);
}

void messageBoxLayer::OnTouchBegin(engine::Point) {
    m_private->touchBegan = true;
}

void messageBoxLayer::OnTouchEnd(engine::Point) {
    // Without buttons a tap anywhere answers: otherwise nothing could ever close the box.
    if (m_private->hasButtons() || !m_private->touchBegan || !getEnable()) return;
    m_private->touchBegan = false;
    buttonPress(nullptr);
}
