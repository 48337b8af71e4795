// The bot's hand: every action is a touch in view coordinates through the director's touch
// dispatcher (the tests' own finger), aimed at what the screen shows — a plot, an option of the
// tower ring, an item button, the speed button — never a call into the actors.
#pragma once

#include "play/InterfaceLayer.h"
#include "support/TestFinger.h"

#include "engine/base/Geometry.h"

class GameLayer;

namespace engine {
class Node;
}

namespace autoplay {

class HudTaps {
public:
    explicit HudTaps(GameLayer& game) : m_game(game) {}

    // A tap on a battlefield point (battlefield coordinates).
    void tapMap(engine::Point mapPoint);
    // The option of the open tower ring with that tag, once the ring shows it; else null.
    engine::Node* ringOption(int tag) const;
    // Some ring shows its options.
    bool ringShowsOptions() const;
    void tapNode(const engine::Node& node);
    // False when the level has no such button.
    bool tapItem(EUsableItemType item);
    // Taps the ×1 button, which turns play to ×2; false when it is not showing.
    bool tapSpeedUp();
    // A napalm is dragged from its button: press on the button, slide onto the target, lift.
    bool pressItem(EUsableItemType item);
    void slideToMap(engine::Point mapPoint);
    void lift();

private:
    engine::Point viewOfMap(engine::Point mapPoint) const;
    static engine::Point viewOfNode(const engine::Node& node);

    GameLayer& m_game;
    testing_support::TestFinger m_finger;
};

} // namespace autoplay
