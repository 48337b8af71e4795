// Arbitrary bytes as the animation script beside a picture ("x__000.xml" beside
// "x__000.png"), read as the game builds every animated picture's action.
#include "FuzzTarget.h"

#include "data/XMLDocumentManager.h"
#include "engine/actions/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/resourcePackage.h"

#include <cstring>

namespace {
std::string s_scriptPath;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    const std::string resources = fuzzing::freshFolder("animation-resources");
    // The script must exist for the reader to look; its bytes come from the input below.
    fuzzing::writeFile(resources + "anim/walk__000.xml", "", 0);
    engine::FileUtils::instance()->setSearchPaths({resources});
    engine::FileUtils::instance()->setWritablePath(fuzzing::freshFolder("animation-documents"));
    s_scriptPath = getResourceFilePath("anim/walk__000.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* entry = new SXmlBufferData();
    if (size > 0) {
        entry->data = new char[size + 1];
        std::memcpy(entry->data, data, size);
        entry->data[size] = '\0';
        entry->size = size;
    }
    dics[s_scriptPath] = entry;
    for (int delay : {-1, 0, 40}) {
        if (engine::Action* action = createAnimationAction("anim/walk__000.png", delay)) action->getTag();
    }
    engine::AutoreleasePool::current().drain();
    XMLDocumentManager::close();
    resourcePackage::close();
    return 0;
}
