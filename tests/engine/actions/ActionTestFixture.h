// Shared set-up for the action tests: a scene on stage, nodes added to it, and a Ref that
// records call-backs.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <vector>

namespace action_tests {

class ActionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        frames(1); // the scene enters; later frames are the ones the tests count
    }
    void TearDown() override {
        m_scene.reset();
        EngineTest::TearDown();
    }

    engine::Scene* stage() { return m_scene.get(); }
    // A plain node on stage at the origin.
    engine::Node* nodeOnStage() {
        engine::Node* node = engine::Node::create();
        stage()->addChild(node);
        return node;
    }
    // Runs frames one by one until the node has no action left; the number of frames it took
    // (limit + 1 when it never ended).
    int framesUntilIdle(const engine::Node* node, int limit = 10000) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (node->numberOfRunningActions() == 0) return n;
        }
        return limit + 1;
    }

private:
    engine::RefPtr<engine::Scene> m_scene;
};

// A call-back target: remembers every node it was called with.
class CallRecorder : public engine::Ref {
public:
    void called(engine::Node* node) { nodes.push_back(node); }
    std::vector<engine::Node*> nodes;
};

} // namespace action_tests
