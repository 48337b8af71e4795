// What the battlefield draws from a compiled map: its tile sets, and for every drawn tile the
// set and the tile picture's name. The ground set (the first) shows only on the first layer,
// scenery sets on the first three, as the battlefield layer draws them.
#pragma once

#include <cjson/cJSON.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tool_tests {

// A tile set's picture for local tile t: "worlds/maps/SET/SET<t+1>_C<column>_R<row>.png".
inline std::string tilePicture(const std::string& set, int t, int perRow) {
    return "worlds/maps/" + set + "/" + set + std::to_string(t + 1) + "_C" + std::to_string(t % perRow + 1) +
           "_R" + std::to_string(t / perRow + 1) + ".png";
}

struct MapTiles {
    struct Set {
        std::string name, image;
        int firstgid = 0, columns = 1, count = 0;
    };
    struct Drawn {
        size_t set = 0;
        std::string picture;
    };
    bool loaded = false;
    std::vector<Set> sets;
    std::vector<Drawn> drawn;
};

inline MapTiles mapTiles(const std::string& jsonPath) {
    MapTiles out;
    std::ifstream in(jsonPath);
    std::stringstream text;
    text << in.rdbuf();
    cJSON* map = cJSON_Parse(text.str().c_str());
    if (!map) return out;
    out.loaded = true;
    const cJSON* s;
    cJSON_ArrayForEach(s, cJSON_GetObjectItem(map, "tilesets")) {
        out.sets.push_back(
            {cJSON_GetObjectItem(s, "name")->valuestring, cJSON_GetObjectItem(s, "image")->valuestring,
             cJSON_GetObjectItem(s, "firstgid")->valueint, cJSON_GetObjectItem(s, "columns")->valueint,
             cJSON_GetObjectItem(s, "tilecount")->valueint});
    }
    int layer = 0;
    const cJSON* l;
    cJSON_ArrayForEach(l, cJSON_GetObjectItem(map, "layers")) {
        const cJSON* g;
        cJSON_ArrayForEach(g, cJSON_GetObjectItem(l, "data")) {
            for (size_t k = 0; k < out.sets.size(); ++k) {
                const MapTiles::Set& set = out.sets[k];
                const int t = g->valueint - set.firstgid;
                if (t < 0 || t >= set.count || layer > 2 || (k == 0 && layer != 0)) continue;
                out.drawn.push_back({k, tilePicture(set.name, t, set.columns)});
            }
        }
        ++layer;
    }
    cJSON_Delete(map);
    return out;
}

} // namespace tool_tests
