/*
 * Puts a gold "+N" label on the given node and leaves its whole life to one action sequence, which
 * ends by removing it, so the caller has nothing to clean up.
 */
#include "play/CoinPopup.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"

#include <string>

namespace {
// Above the coin that jumps at the same place, and above every zombie.
constexpr int kPopupZ = 1000;
constexpr float kRise = 0.6f, kHold = 0.2f, kFade = 0.4f;
} // namespace

engine::LabelBMFont* createCoinPopup(engine::Node* playNode, engine::Point point, int amount) {
    if (!playNode || amount <= 0) return nullptr;
    const float r = getRetinaRatio();
    engine::LabelBMFont* label =
        engine::LabelBMFont::create("+" + std::to_string(amount), "fonts/fontTallow35.fnt");
    if (!label) return nullptr;
    label->setColor(engine::Color3B(255, 214, 64));
    label->setScale(0.8f);
    label->setPosition(point + engine::Point(0, 24 * r));
    playNode->addChild(label, kPopupZ);
    // The steps run in turn, 0.6 + 0.2 + 0.4 = 1.2 s in all, while the label climbs from 24 × r to
    // 54 × r above the point. The node then lets go of it, so a caller keeping the returned
    // pointer longer must retain it.
    label->runAction(engine::Sequence::create(engine::MoveBy::create(kRise, engine::Point(0, 30 * r)),
                                              engine::DelayTime::create(kHold),
                                              engine::FadeOut::create(kFade), engine::RemoveSelf::create()));
    return label;
}
