/*
 * Shows a finished achievement as a panel that slides in from the top of the running scene, waits,
 * slides back and removes itself. The scene's children are the only record of the toasts in view:
 * showAchievementToast() tags each panel and toastsUp() counts that tag to pick the row of the
 * next one.
 */
#include "shell/AchievementToast.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "progress/AchievementsCenter.h"
#include "shell/LabelFit.h"

#include <string>

namespace {
// Over every screen and dialog.
constexpr int kToastZ = 10000, kToastTag = 7741;
// Slide in, stay, slide out: 0.3 + 2.4 + 0.3 = 3.0 in all.
constexpr float kSlide = 0.3f, kStay = 2.4f;

int toastsUp(engine::Node* scene) {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += child->getTag() == kToastTag;
    return n;
}
} // namespace

const char* achievementMedalPicture(int target) {
    // Static, so the returned pointer outlives the call; a path is built on first use and then
    // reused.
    static std::string names[kAchievementsTargetCount];
    const char* name = achievementsTargetName(target);
    if (!name) name = achievementsTargetName(TARGET_KILL_ZOMBIE);
    std::string& picture = names[target >= 0 && target < kAchievementsTargetCount ? target : 0];
    if (picture.empty()) picture = std::string("UI/achievements/") + name + ".png";
    return picture.c_str();
}

engine::Node* showAchievementToast(const SAchievementData& achievement) {
    engine::Director* director = engine::Director::instance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    const float r = getRetinaRatio();
    const engine::Size win = director->getWinSize();
    engine::Sprite* panel = getSpriteSingle("UI/game/achievementToast.png", false);
    const engine::Size size = panel->getContentSize();
    // Each toast still up pushes the new one a row lower.
    const float y =
        win.height - size.height / 2 - 8 * r - static_cast<float>(toastsUp(scene)) * (size.height + 4 * r);
    // One panel height and the 8 r margin above its resting place: the first toast starts with its
    // lower edge on the top of the window.
    panel->setPosition(engine::Point(win.width / 2, y + size.height + 8 * r));
    scene->addChild(panel, kToastZ, kToastTag);

    engine::Sprite* medal = getSpriteSingle(achievementMedalPicture(achievement.target), false);
    medal->setScale(0.85f);
    medal->setPosition(engine::Point(40 * r, (size.height - 6 * r) / 2));
    panel->addChild(medal, 1);
    engine::LabelBMFont* done = engine::LabelBMFont::create("Achievement done!", "fonts/fontTallow30.fnt");
    done->setAnchorPoint(engine::Point(0, 0.5f));
    done->setColor(engine::Color3B(255, 214, 64));
    // The text starts at 84 r, so a width of size.width - 100 r leaves 16 r free at the right.
    fitLabel(done, 0.8f, size.width - 100 * r);
    done->setPosition(engine::Point(84 * r, size.height * 0.66f));
    panel->addChild(done, 1);
    engine::LabelBMFont* name = engine::LabelBMFont::create(achievement.name, "fonts/fontTallow35.fnt");
    name->setAnchorPoint(engine::Point(0, 0.5f));
    fitLabel(name, 0.9f, size.width - 100 * r);
    name->setPosition(engine::Point(84 * r, size.height * 0.32f));
    // Medal and labels are children of the panel, so they move and go with it.
    panel->addChild(name, 1);

    // The same distance as the offset added to the start position; a change to one needs the
    // other, or the toast misses its row.
    const engine::Point drop(0, -(size.height + 8 * r));
    // MoveBy is relative, so the negated drop brings the panel back to its start. RemoveSelf has
    // to be last; until it runs the panel still counts as a toast in view.
    panel->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSlide, drop), engine::DelayTime::create(kStay),
        engine::MoveBy::create(kSlide, engine::Point(0, -drop.y)), engine::RemoveSelf::create()));
    return panel;
}
