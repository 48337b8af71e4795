/*
 * Puts the shared director into a known state before a test and purges it afterwards, with log
 * lines diverted into the fixture in between.
 */
#include "support/EngineTest.h"

#include "engine/scene/TextureCache.h"

#include "engine/base/AutoreleasePool.h"

namespace testing_support {

void EngineTest::SetUp() {
    m_previousSink = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    director()->purge();
    director()->setWinSize(engine::Size(960, 640));
    director()->setContentScaleFactor(1.0f);
    director()->setRenderer(std::make_unique<engine::HeadlessRenderer>(960, 640));
}

void EngineTest::TearDown() {
    director()->purge();
    director()->setContentScaleFactor(1.0f);
    // The design's own pictures for the next test, whatever this one laid out for.
    engine::TextureCache::instance()->setDoubleSetFolder("");
    // Comes last so lines logged by the purge are still captured; the sink holds `this`, so it
    // must not outlive the fixture.
    engine::setLogSink(m_previousSink);
}

engine::HeadlessRenderer* EngineTest::headless() {
    // Null when the current renderer is of another type.
    return dynamic_cast<engine::HeadlessRenderer*>(director()->renderer());
}

void EngineTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) director()->mainLoop(dt);
}

} // namespace testing_support
