// artgen: draws the game's pictures with cairo into a resources folder.
//   artgen OUTDIR [--sheets DIR]
// With --sheets it also writes one contact sheet per folder of OUTDIR into DIR, for review.
#include "ContactSheet.h"
#include "DemoPictures.h"
#include "SplashPictures.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheets")) {
        std::fprintf(stderr, "usage: artgen OUTDIR [--sheets DIR]\n");
        return 64;
    }
    std::string out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out + "/demo", ec);
    if (!artgen::drawDemoPictures(out + "/demo") || !artgen::drawSplashPictures(out)) return 1;
    if (argc == 4 && !artgen::writeContactSheets(out, argv[3])) return 1;
    std::printf("artgen: pictures written to %s\n", out.c_str());
    return 0;
}
