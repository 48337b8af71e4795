// mapc: compiles a readable map description (see MapSource.h) into the tile-map editor's JSON
// export form that the battlefield reads.
//   mapc IN.map OUT.json
#include "MapCompiler.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapc IN.map OUT.json\n");
        return 64;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mapc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    mapc::MapSource source;
    mapc::CompiledMap map;
    std::string error;
    if (!mapc::parseMapSource(text.str(), source, error) || !mapc::compileMap(source, map, error)) {
        std::fprintf(stderr, "mapc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << mapc::toJson(map);
    out.close();
    if (!out) {
        std::fprintf(stderr, "mapc: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("mapc: %s (%d x %d tiles)\n", argv[2], source.columns(), source.rows());
    return 0;
}
