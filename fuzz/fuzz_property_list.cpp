// Arbitrary bytes as an XML property list (the sprite packages' frame files) and as a game
// property's number list.
#include "FuzzTarget.h"

#include "data/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

namespace {

// Touches every value, as the readers do.
size_t walk(const engine::PropertyList& list, int depth) {
    if (depth > 64) return 0;
    size_t seen = 1;
    if (list.isString()) seen += list.asString().size();
    list.asFloat();
    if (list.isDictionary() || list.isArray()) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list.isDictionary()) seen += list.keyAt(i).size();
            seen += walk(list.at(i), depth + 1);
        }
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PropertyList list = engine::PropertyList::parse(reinterpret_cast<const char*>(data), size);
    walk(list, 0);
    list["frames"].find("x");
    readPropertyList(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
