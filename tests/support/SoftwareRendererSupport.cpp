// The fixture's switch to a headless renderer that rasterises, for tests that check pixels.
#include "engine/render/headless/RasterisingHeadlessRenderer.h"
#include "support/EngineTest.h"

namespace testing_support {

void EngineTest::useSoftwareRenderer(int width, int height) {
    director()->setWinSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    director()->setRenderer(engine::createRasterisingHeadlessRenderer(width, height));
}

} // namespace testing_support
