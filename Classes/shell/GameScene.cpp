#include "shell/GameScene.h"

#include "engine/platform/Director.h"
#include "play/GameLayer.h"
#include "progress/GlobalVariable.h"

namespace {
constexpr int MAX_STEPS = 25;
constexpr float STEP = 1.0f / 60.0f;
constexpr float TINY_REST = 1.0f / 600.0f;
} // namespace

void GameScene::Run() {
    m_multiple = 1;
    int level = GlobalVariable::instance()->getCurrentLevel();
    m_layer = new GameLayer(level / 18, level % 18);
    ResizeLayerForRetina(m_layer);
    addChild(m_layer, 0);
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
    if (!m_layer) return;
    float steps[MAX_STEPS];
    int n = subSteps(dt, steps);
    for (int i = 0; i < n; ++i) m_layer->loops(steps[i] * static_cast<float>(m_multiple));
}
