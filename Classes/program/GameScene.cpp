#include "program/GameScene.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "play/GameLayer.h"
#include "progress/GlobalVariable.h"

namespace {
// Frame times are floats summed in doubles: a frame of exactly 1/60 s must give one step, not
// none now and two later, so a hair under a step still counts as one.
constexpr double kStepTolerance = 1e-6;
} // namespace

GameScene::GameScene() {
    static long serials = 0;
    m_serial = ++serials;
}
GameScene::~GameScene() = default;

void GameScene::Run() {
    int level = GlobalVariable::instance()->getCurrentLevel();
    m_layer = new GameLayer(level / 18, level % 18);
    ResizeLayerForRetina(m_layer.get());
    addChild(m_layer.get(), 0);
    // Play starts from the saved document: whatever was not saved is dropped here.
    GlobalVariable::close();
    engine::Director::instance()->replaceScene(this);
}

void GameScene::setStepHooks(StepHook before, StepHook after) {
    m_beforeStep = std::move(before);
    m_afterStep = std::move(after);
}

int GameScene::stepsFor(float frameTime, int multiple, double& carried, bool& dropped) {
    dropped = false;
    if (frameTime > 0) carried += static_cast<double>(frameTime) * multiple;
    int steps = static_cast<int>((carried + kStepTolerance) / kStep);
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        dropped = true;
        carried = 0;
        return steps;
    }
    carried -= steps * static_cast<double>(kStep);
    if (carried < 0) carried = 0;
    return steps;
}

void GameScene::setMultipleTime(int multiple) {
    if (m_layer) m_layer->setSpeed(multiple);
}

int GameScene::getMultipleTime() const {
    return m_layer ? m_layer->getLevelState().speed : 1;
}

void GameScene::update(float dt) {
    advance(dt);
}

void GameScene::advance(float frameTime) {
    if (!m_layer) return;
    if (m_discardNext) {
        m_discardNext = false;
        return;
    }
    bool dropped = false;
    const int multiple = m_layer->getLevelState().speed;
    const int n = stepsFor(frameTime, multiple, m_carried, dropped);
    if (dropped)
        engine::log(engine::LogLevel::Warning, "game",
                    "a frame of %.3f s at x%d held more than %d steps of play: the rest is dropped",
                    static_cast<double>(frameTime), multiple, kMaxStepsPerFrame);
    // The layer may leave the scene during a step (a dialog's restart): keep it for the frame.
    engine::RefPtr<GameLayer> layer = m_layer;
    engine::RefPtr<GameScene> self(this);
    for (int i = 0; i < n; ++i) {
        if (m_beforeStep) m_beforeStep(m_steps);
        layer->loops(kStep);
        if (m_afterStep) m_afterStep(m_steps);
        ++m_steps;
    }
    // The result's counting is presentation: it keeps the player's clock, not play's.
    layer->presentationLoops(frameTime);
}
