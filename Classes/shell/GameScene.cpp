#include "shell/GameScene.h"

#include "engine/platform/Director.h"
#include "play/GameLayer.h"
#include "progress/GlobalVariable.h"

namespace {
constexpr int MAX_STEPS = 25;
constexpr float STEP = 1.0f / 60.0f;
constexpr float TINY_REST = 1.0f / 600.0f;
} // namespace

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

void GameScene::Run() {
    m_multiple = 1;
    int level = GlobalVariable::instance()->getCurrentLevel();
    m_layer = new GameLayer(level / 18, level % 18);
    ResizeLayerForRetina(m_layer.get());
    addChild(m_layer.get(), 0);
    // Play starts from the saved document: whatever was not saved is dropped here.
    GlobalVariable::close();
    engine::Director::instance()->replaceScene(this);
}

int GameScene::subSteps(float frameTime, float* steps) {
    float remaining = frameTime;
    int n = 0;
    while (remaining > 0 && n < MAX_STEPS) {
        float step = remaining < STEP ? remaining : STEP;
        remaining -= step;
        // A sliver left over joins this step rather than becoming a step of its own.
        if (remaining < TINY_REST) {
            step += remaining;
            remaining = 0;
        }
        steps[n++] = step;
    }
    return n;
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
    float steps[MAX_STEPS];
    int n = subSteps(frameTime, steps);
    // The layer may leave the scene during a step (a dialog's restart): keep it for the frame.
    engine::RefPtr<GameLayer> layer = m_layer;
    for (int i = 0; i < n; ++i) layer->loops(steps[i] * static_cast<float>(m_multiple));
}
