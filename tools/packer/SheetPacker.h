// Packs the pictures of one folder into a power-of-two page with stb_rect_pack and writes the
// page and its property-list frame file.
#pragma once

#include <string>
#include <vector>

namespace packer {

constexpr int kMaxPage = 2048;
constexpr int kScreenPicture = 640; // at least this wide or high: a backdrop or a big panel, left unpacked
constexpr int kPadding = 1;         // transparent pixels round every picture, so filtering never bleeds

struct PackedFrame {
    std::string name; // the file name, the frame key the game looks pictures up by
    int x = 0, y = 0, width = 0, height = 0;
};

// Packs every .png directly inside `folder` but backdrops (see kScreenPicture) (sorted by name, so the layout
// never varies) into pagePath (PNG) and plistPath. False, with the reason in `error`, when a picture cannot
// be read or everything does not fit one kMaxPage page.
// `scale` is the pictures' pixels per design pixel (2 for the double-resolution set): the
// backdrop size and the largest page grow with it, so both sets pack the same pictures.
bool packFolder(const std::string& folder, const std::string& pagePath, const std::string& plistPath,
                std::vector<PackedFrame>& frames, std::string& error, int scale = 1);

} // namespace packer
