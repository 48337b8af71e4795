// Arbitrary bytes as an AngelCode text font (.fnt), as the bitmap-font labels read it.
#include "FuzzTarget.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/ui/BMFontConfiguration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with an explicit length, so NUL bytes inside the input stay in the text.
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::createWithString(text, "fonts/fuzz.fnt");
    if (font) {
        // The ids include both ends of the 32-bit range and one that does not fit in a byte.
        for (std::uint32_t id : {0u, 13u, 32u, 65u, 255u, 0x4e00u, 0xffffffffu}) {
            font->glyph(id);
            font->kerning(id, 65u);
        }
        font->getPagePaths();
    }
    // Drained on every run so that autoreleased objects do not pile up from input to input.
    engine::AutoreleasePool::current().drain();
    return 0;
}
