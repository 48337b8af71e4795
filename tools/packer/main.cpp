// packer: packs resource folders into sprite packages and writes the package list.
//   packer --root RESOURCES --list PACKAGES.txt [--scale 2]
// Each line of the list file is "NAME FOLDER PRELOAD"; '#' starts a comment. For each line it
// writes RESOURCES/packages/NAME.png and NAME.plist from the pictures in RESOURCES/FOLDER, and
// at the end RESOURCES/packages/packageList.txt in the game's token format.
#include "SheetPacker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct PackageLine {
    std::string name, folder;
    int preload = 0;
};

bool readList(const std::string& path, std::vector<PackageLine>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "packer: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        PackageLine p;
        if (!(words >> p.name)) continue;
        std::string extra;
        // The game reads the list as tokens without spaces and quotes inside them.
        if (!(words >> p.folder >> p.preload) || (words >> extra) ||
            p.name.find_first_of("\";") != std::string::npos ||
            p.folder.find_first_of("\";") != std::string::npos) {
            std::fprintf(stderr, "packer: %s:%d: expected NAME FOLDER PRELOAD\n", path.c_str(), number);
            return false;
        }
        out.push_back(p);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string root, list;
    int scale = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--root")
            root = argv[i + 1];
        else if (a == "--list")
            list = argv[i + 1];
        else if (a == "--scale")
            scale = std::atoi(argv[i + 1]);
    }
    if (root.empty() || list.empty() || scale < 1 || (argc != 5 && argc != 7)) {
        std::fprintf(stderr, "usage: packer --root RESOURCES --list PACKAGES.txt [--scale 2]\n");
        return 64;
    }
    std::vector<PackageLine> packages;
    if (!readList(list, packages)) return 1;
    std::error_code ec;
    std::filesystem::create_directories(root + "/packages", ec);
    std::string listText;
    for (const PackageLine& p : packages) {
        std::vector<packer::PackedFrame> frames;
        std::string error;
        std::string base = root + "/packages/" + p.name;
        if (!packer::packFolder(root + "/" + p.folder, base + ".png", base + ".plist", frames, error,
                                scale)) {
            std::fprintf(stderr, "packer: %s\n", error.c_str());
            return 1;
        }
        listText += "file=\"" + p.name + "\";folder=\"" + p.folder +
                    "\";preload=" + std::to_string(p.preload) + ";\n";
        std::printf("packer: %s (%zu pictures from %s)\n", p.name.c_str(), frames.size(), p.folder.c_str());
    }
    std::ofstream out(root + "/packages/packageList.txt", std::ios::binary);
    out << listText;
    out.close();
    if (!out) {
        std::fprintf(stderr, "packer: cannot write %s/packages/packageList.txt\n", root.c_str());
        return 1;
    }
    return 0;
}
