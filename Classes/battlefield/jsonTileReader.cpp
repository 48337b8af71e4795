/*
 * Parses a map file into a cJSON tree once, in the constructor, and answers each question by
 * walking that tree again, so the root pointer is the only state kept. The tree is stored only
 * after it has parsed as an object and unsupportedForm has found nothing against it; until then
 * m_root stays null. cJSON lookups return null for a null parent, and the small helpers turn a
 * null or wrongly typed item into 0, empty text or an empty walk, so the getters need no check of
 * their own.
 */
#include "battlefield/jsonTileReader.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cjson/cJSON.h>
#include <cstring>

namespace {

int intOf(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    // cJSON's valueint already truncates toward zero and saturates at the int range.
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

std::string textOf(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

// The item when it has members to walk (array or object), else null, so a wrong type walks
// as an empty list.
const cJSON* membersOf(const cJSON* item) {
    return (cJSON_IsArray(item) || cJSON_IsObject(item)) ? item : nullptr;
}

const cJSON* elementsOf(const cJSON* item) {
    return cJSON_IsArray(item) ? item : nullptr;
}

// cJSON keeps array elements and object members in the same kind of child list, so one index
// lookup serves both. An index past the end gives 0: for [5], index 1 yields 0.
int numberAt(const cJSON* container, int index) {
    const cJSON* item = cJSON_GetArrayItem(container, index);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

// Why the map cannot be read as a plain grid, or null when it can. Such maps would otherwise
// look like maps without tiles, which is harder to notice than a refusal.
const char* unsupportedForm(const cJSON* root) {
    if (cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(root, "infinite")))
        return "infinite maps are not supported";
    const cJSON* layers = cJSON_GetObjectItemCaseSensitive(root, "layers");
    const cJSON* layer = nullptr;
    cJSON_ArrayForEach(layer, elementsOf(layers)) {
        if (cJSON_GetObjectItemCaseSensitive(layer, "chunks")) return "chunked layers are not supported";
        const cJSON* encoding = cJSON_GetObjectItemCaseSensitive(layer, "encoding");
        // An explicit "csv" may pass because the array check below still has to accept the data
        // itself.
        if (cJSON_IsString(encoding) && std::strcmp(encoding->valuestring, "csv") != 0)
            return "encoded layer data is not supported (only plain arrays)";
        // The key alone is enough for a refusal, whatever its value.
        if (cJSON_GetObjectItemCaseSensitive(layer, "compression"))
            return "compressed layer data is not supported";
        const cJSON* data = cJSON_GetObjectItemCaseSensitive(layer, "data");
        // Layers without "data", such as object layers, pass; data of another type, such as a
        // string, is refused.
        if (data && !cJSON_IsArray(data)) return "layer data that is not an array is not supported";
    }
    return nullptr;
}

} // namespace

jsonTileReader::jsonTileReader(const char* path) {
    if (!path) return;
    size_t size = 0;
    std::vector<unsigned char> bytes = engine::FileUtils::instance()->getFileData(path, true, &size);
    std::string text(reinterpret_cast<const char*>(bytes.data()), size);
    // Some exporters leave bytes after the root object; nothing past its brace reaches the parser.
    size_t brace = text.rfind('}');
    // For {"width":3}xyz the last brace is at index 10, so 11 characters remain. Without a brace
    // the text becomes empty, is not parsed, and is refused below.
    text.resize(brace == std::string::npos ? 0 : brace + 1);
    cJSON* root = text.empty() ? nullptr : cJSON_ParseWithLength(text.data(), text.size());
    // A failed parse gives null, which fails this test just as an array at the root does;
    // cJSON_Delete accepts null.
    if (!cJSON_IsObject(root)) {
        engine::log(engine::LogLevel::Warning, "map", "can not read map %s: not a JSON object", path);
        cJSON_Delete(root);
        return;
    }
    if (const char* reason = unsupportedForm(root)) {
        engine::log(engine::LogLevel::Warning, "map", "can not read map %s: %s", path, reason);
        cJSON_Delete(root);
        return;
    }
    // From here the reader owns the tree until its destructor frees it; every earlier return has
    // already released it.
    m_root = root;
}

jsonTileReader::~jsonTileReader() {
    cJSON_Delete(m_root);
}

int jsonTileReader::getColumnsCount() const {
    return intOf(m_root, "width");
}
int jsonTileReader::getRowsCount() const {
    return intOf(m_root, "height");
}
int jsonTileReader::getTileWidth() const {
    return intOf(m_root, "tilewidth");
}
int jsonTileReader::getTileHeight() const {
    return intOf(m_root, "tileheight");
}

std::vector<SLayerData> jsonTileReader::getLayerLayout() const {
    std::vector<SLayerData> layout;
    const cJSON* layers = cJSON_GetObjectItemCaseSensitive(m_root, "layers");
    const cJSON* layer = nullptr;
    cJSON_ArrayForEach(layer, elementsOf(layers)) {
        SLayerData data;
        // A layer without "type" counts as not a tile layer. It is still listed, so a position in
        // this list is the index that getIndexArray and getObjects take.
        data.isNotTileLayer = textOf(layer, "type") != "tilelayer";
        data.name = textOf(layer, "name");
        layout.push_back(data);
    }
    return layout;
}

std::vector<int> jsonTileReader::getIndexArray(int layer) const {
    std::vector<int> indices;
    const cJSON* layers = cJSON_GetObjectItemCaseSensitive(m_root, "layers");
    const cJSON* data = cJSON_GetObjectItemCaseSensitive(cJSON_GetArrayItem(layers, layer), "data");
    if (!cJSON_IsArray(data)) return indices;
    const cJSON* item = nullptr;
    // An entry that is not a number becomes 0 instead of being dropped, because position carries
    // the cell: on a map 3 columns wide, entry 4 is column 1, row 1.
    cJSON_ArrayForEach(item, data) indices.push_back(cJSON_IsNumber(item) ? item->valueint : 0);
    return indices;
}

int jsonTileReader::getTileSetSize() const {
    const cJSON* tilesets = cJSON_GetObjectItemCaseSensitive(m_root, "tilesets");
    // cJSON_GetArraySize would also count the members of an object, hence the type check first.
    return cJSON_IsArray(tilesets) ? cJSON_GetArraySize(tilesets) : 0;
}

TileSetData jsonTileReader::getTileSetData(int index) const {
    TileSetData set;
    const cJSON* tilesets = cJSON_GetObjectItemCaseSensitive(m_root, "tilesets");
    const cJSON* item = cJSON_IsArray(tilesets) ? cJSON_GetArrayItem(tilesets, index) : nullptr;
    if (!cJSON_IsObject(item)) return set;
    set.firstgid = intOf(item, "firstgid");
    set.image = textOf(item, "image");
    set.imagewidth = intOf(item, "imagewidth");
    set.imageheight = intOf(item, "imageheight");
    set.tilewidth = intOf(item, "tilewidth");
    set.tileheight = intOf(item, "tileheight");
    set.margin = intOf(item, "margin");
    set.spacing = intOf(item, "spacing");
    set.name = textOf(item, "name");
    return set;
}

std::vector<STileObject> jsonTileReader::getObjects(int layer) const {
    std::vector<STileObject> shapes;
    const cJSON* layers = cJSON_GetObjectItemCaseSensitive(m_root, "layers");
    if (!cJSON_IsArray(layers) || cJSON_GetArraySize(layers) <= 1) return shapes;
    // A layer index out of range, or a layer without "objects", ends in null here, and the loop
    // then makes no turns.
    const cJSON* objects = cJSON_GetObjectItemCaseSensitive(cJSON_GetArrayItem(layers, layer), "objects");
    const cJSON* object = nullptr;
    cJSON_ArrayForEach(object, elementsOf(objects)) {
        STileObject shape;
        shape.x = intOf(object, "x");
        shape.y = intOf(object, "y");
        int w = intOf(object, "width");
        int h = intOf(object, "height");
        // One non-zero side is enough: only a shape with both sides 0 carries vertices.
        if (w != 0 || h != 0) {
            shape.type = SHAPE_RECTANGLE;
            // Corners run from the shape's own origin, along the width first: 32 by 16 gives
            // (0,0), (32,0), (32,16), (0,16).
            shape.points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        } else {
            // "polyline" wins when both keys exist. An object with neither is still returned, as a
            // polygon without points, so callers must accept an empty list.
            const cJSON* vertices = cJSON_GetObjectItemCaseSensitive(object, "polyline");
            shape.type = SHAPE_POLYLINE;
            if (!vertices) {
                vertices = cJSON_GetObjectItemCaseSensitive(object, "polygon");
                shape.type = SHAPE_POLYGON;
            }
            const cJSON* vertex = nullptr;
            // A vertex is {"x":…, "y":…} or [x, y]: its first two members, whatever their names.
            cJSON_ArrayForEach(vertex, membersOf(vertices)) {
                // {"x":12.7, "y":-3.5} becomes (12, -3). The order of the members decides, so "y"
                // written first would land in x.
                shape.points.push_back({numberAt(vertex, 0), numberAt(vertex, 1)});
            }
        }
        shapes.push_back(shape);
    }
    return shapes;
}
