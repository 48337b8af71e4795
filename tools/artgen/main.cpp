// artgen: draws the game's pictures with cairo into a resources folder.
//   artgen OUTDIR
#include "DemoPictures.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 64;
    }
    std::string out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out + "/demo", ec);
    if (!artgen::drawDemoPictures(out + "/demo")) return 1;
    std::printf("artgen: pictures written to %s\n", out.c_str());
    return 0;
}
