// Feeds arbitrary bytes to the tile map reader as a map file and asks it every question.
#include "FuzzTarget.h"

#include "battlefield/jsonTileReader.h"
#include "engine/base/Log.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {
// The reader only opens files, so every input goes through one scratch file per process.
const std::string& scratchPath() {
    static const std::string path = fuzzing::scratchFolder() + "map.json";
    return path;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(scratchPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    jsonTileReader reader(scratchPath().c_str());
    // Unsigned sums: the answers may be anything an int holds, and the harness must not overflow.
    unsigned long sum = static_cast<unsigned long>(reader.getColumnsCount()) + reader.getRowsCount() +
                        reader.getTileWidth() + reader.getTileHeight() + reader.getTileSetSize();
    int layers = static_cast<int>(reader.getLayerLayout().size());
    for (int i = -1; i <= layers; ++i) {
        sum += reader.getIndexArray(i).size();
        for (const STileObject& shape : reader.getObjects(i))
            sum += static_cast<unsigned>(shape.x) + shape.points.size();
    }
    for (int i = -1; i <= reader.getTileSetSize(); ++i)
        sum += static_cast<unsigned>(reader.getTileSetData(i).firstgid);
    volatile unsigned long sink = sum;
    (void)sink;
    return 0;
}
