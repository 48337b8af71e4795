/*
 * Builds a self-running scene in its constructor and then leaves nearly all motion to engine
 * actions. The build helpers add nodes as children at fixed z-orders, and the title, walkers and
 * zombies get their actions there and then. Only the gate is driven by hand: update() advances
 * m_clock and writes the result to the bar and label kept in members. Button taps come back
 * through onSound and onMusic, which touch nothing but the audio engine.
 */
#include "DemoScene.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounce.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleFire.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ProgressTimer.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <cmath>
#include <cstdio>

namespace desktop {

using namespace engine;

namespace {
const char* const TITLE_FONT = "demo/demo-title.fnt";
const char* const BODY_FONT = "demo/demo-body.fnt";

// A button is the three pictures of one stem with a caption on top.
MenuItemSprite* makeButton(const char* caption, Ref* target, SEL_MenuHandler handler) {
    MenuItemSprite* item =
        MenuItemSprite::create(createAnimationSprite("demo/button.png", false, -1),
                               createAnimationSprite("demo/buttonPress.png", false, -1),
                               createAnimationSprite("demo/buttonDisable.png", false, -1), target, handler);
    // Callers must check for null, as buildMenu does before it puts the items together.
    if (!item) return nullptr;
    LabelBMFont* label = LabelBMFont::create(caption, BODY_FONT);
    Size size = item->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 + 3);
    item->addChild(label, 1);
    return item;
}
} // namespace

DemoScene* DemoScene::create() {
    DemoScene* scene = new DemoScene();
    scene->autorelease();
    return scene;
}

DemoScene::DemoScene() {
    buildField();
    buildZombies();
    buildGate();
    buildMenu();
    // update() uses m_gateBar and m_gateLabel without a null check, so buildGate() has to have run
    // before the first tick.
    scheduleUpdate();
}

void DemoScene::buildField() {
    Size win = Director::instance()->getWinSize();
    Sprite* field = createAnimationSprite("demo/field.png", false, -1);
    field->setPosition(win.width / 2, win.height / 2);
    // The lowest z in the scene keeps the field behind the walkers (2), fire (5), gate (8 and 9),
    // title (10) and menu (20).
    addChild(field, -10);

    LabelBMFont* title = LabelBMFont::create("Brindlecast", TITLE_FONT);
    title->setPosition(win.width / 2, win.height + 60);
    addChild(title, 10);
    // Drops in from above and settles with a bounce.
    title->runAction(EaseBounceOut::create(MoveTo::create(1.2f, Point(win.width / 2, win.height - 60))));

    // A barrel of fire by the road.
    ParticleFire* fire = ParticleFire::create();
    fire->setPosition(620, 150);
    addChild(fire, 5);
}

void DemoScene::buildZombies() {
    // The road is the two curves the field picture was drawn with (y flipped to world space);
    // walkers follow points sampled along them.
    const Point curves[2][4] = {{{-20, 210}, {240, 210}, {300, 420}, {520, 400}},
                                {{520, 400}, {720, 380}, {760, 220}, {980, 240}}};
    std::vector<Point> path;
    for (const auto& c : curves) {
        // The second curve starts at k = 1 because its first point, (520, 400), is already stored
        // as the end of the first. That gives 13 + 12 = 25 points and no zero-length step.
        for (int k = path.empty() ? 0 : 1; k <= 12; ++k) {
            float t = static_cast<float>(k) / 12.0f;
            float u = 1.0f - t;
            // Cubic Bezier weights, which add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8, 1/8, so
            // the first curve passes through (265, 312.5).
            path.push_back(c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) +
                           c[3] * (t * t * t));
        }
    }
    for (int i = 0; i < 6; ++i) {
        // The walker carries the picture along the road; the picture itself hops and sways,
        // so the two motions never fight over one position.
        Node* walker = Node::create();
        walker->setPosition(path[0]);
        addChild(walker, 2);
        Sprite* zombie = createAnimationSprite("demo/zombie.png", false, -1);
        zombie->setPosition(0, 20);
        walker->addChild(zombie);

        std::vector<FiniteTimeAction*> walk;
        // The delay is inside the repeated sequence, so it is waited out before every lap: none
        // for walker 0, 7 seconds for walker 5.
        walk.push_back(DelayTime::create(static_cast<float>(i) * 1.4f));
        for (size_t p = 1; p < path.size(); ++p) {
            float length = (path[p] - path[p - 1]).length();
            // Samples are not evenly spaced, so each step's time comes from its length, holding 90
            // units per second: 45 units take half a second.
            walk.push_back(MoveTo::create(length / 90.0f, path[p]));
        }
        Point start = path[0];
        // Puts the walker back at the start at once; otherwise the next lap would begin with a
        // slide back across the field. The point is captured by value because path is gone when
        // this runs.
        walk.push_back(CallFuncN::create([start](Node* node) { node->setPosition(start); }));
        walker->runAction(RepeatForever::create(Sequence::create(walk)));
        zombie->runAction(RepeatForever::create(JumpBy::create(0.6f, Point(), 4.0f, 1)));
        // The turns add up to zero (8 - 16 + 8), so the tilt doesn't build up over repeats. One
        // sway lasts 1.2 seconds, the time of two hops.
        zombie->runAction(RepeatForever::create(Sequence::create(
            RotateBy::create(0.3f, 8.0f), RotateBy::create(0.6f, -16.0f), RotateBy::create(0.3f, 8.0f))));
    }
}

void DemoScene::buildGate() {
    Size win = Director::instance()->getWinSize();
    Point at(win.width - 150, 40);
    Sprite* frame = createAnimationSprite("demo/bar-frame.png", false, -1);
    frame->setPosition(at);
    addChild(frame, 8);
    m_gateBar = ProgressTimer::create(createAnimationSprite("demo/bar-fill.png", false, -1));
    m_gateBar->setType(ProgressTimer::Type::BAR);
    // The midpoint's x of 0 holds the left edge, and the change rate below lets only the width
    // vary.
    m_gateBar->setMidpoint(Point(0, 1));
    m_gateBar->setBarChangeRate(Point(1, 0));
    m_gateBar->setPercentage(100);
    m_gateBar->setPosition(at);
    addChild(m_gateBar, 9);
    m_gateLabel = LabelBMFont::create("Gate 100%", BODY_FONT);
    m_gateLabel->setPosition(at.x, at.y + 32);
    addChild(m_gateLabel, 9);
}

void DemoScene::buildMenu() {
    MenuItemSprite* sound = makeButton("Sound", this, menuSelector(&DemoScene::onSound));
    MenuItemSprite* musicOn = makeButton("Music: on", nullptr, nullptr);
    MenuItemSprite* musicOff = makeButton("Music: off", nullptr, nullptr);
    if (!sound || !musicOn || !musicOff) return;
    // The order matters: index 0 is "on" and index 1 is "off", which onMusic relies on. The toggle
    // carries the handler, so its two items have none.
    MenuItemToggle* music =
        MenuItemToggle::createWithTarget(this, menuSelector(&DemoScene::onMusic), {musicOn, musicOff});
    Menu* menu = Menu::create({sound, music});
    menu->alignItemsHorizontallyWithPadding(24);
    menu->setPosition(260, 60);
    addChild(menu, 20);
}

void DemoScene::onSound(Ref*) {
    AudioEngine::instance()->playEffect("demo/click.wav");
}

void DemoScene::onMusic(Ref* sender) {
    // The cast holds because buildMenu registers this handler on the toggle alone.
    auto* toggle = static_cast<MenuItemToggle*>(sender);
    AudioEngine* audio = AudioEngine::instance();
    audio->playEffect("demo/click.wav");
    if (toggle->getSelectedIndex() == 1) {
        audio->pauseBackgroundMusic();
    } else {
        audio->resumeBackgroundMusic();
    }
}

void DemoScene::update(float dt) {
    // The gate wears down and is repaired, so the bar keeps moving.
    m_clock += dt;
    // Swings between 100 and 10, starting at 100 to match what buildGate sets. The first low comes
    // after about 3.9 seconds, and a full cycle takes about 7.9.
    float percent = 55.0f + 45.0f * std::cos(m_clock * 0.8f);
    m_gateBar->setPercentage(percent);
    char text[32];
    std::snprintf(text, sizeof text, "Gate %ld%%", std::lround(percent));
    m_gateLabel->setString(text);
}

} // namespace desktop
