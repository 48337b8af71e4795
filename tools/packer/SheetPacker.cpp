#include "SheetPacker.h"

#include <SDL.h>
#include <SDL_image.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace packer {
namespace {

// Lets unique_ptr free a surface on every return path, including the early error returns.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Tries page sizes from the smallest that could hold the area, growing width and height in
// turn, and keeps the first where everything fits.
bool layout(std::vector<stbrp_rect>& rects, int& pageW, int& pageH, int maxPage) {
    long area = 0;
    int widest = 1, tallest = 1;
    for (const stbrp_rect& r : rects) {
        area += static_cast<long>(r.w) * r.h;
        widest = std::max(widest, static_cast<int>(r.w));
        tallest = std::max(tallest, static_cast<int>(r.h));
    }
    pageW = 1;
    pageH = 1;
    while (pageW < widest) pageW *= 2;
    while (pageH < tallest) pageH *= 2;
    while (static_cast<long>(pageW) * pageH < area) (pageW <= pageH ? pageW : pageH) *= 2;
    while (pageW <= maxPage && pageH <= maxPage) {
        stbrp_context context;
        std::vector<stbrp_node> nodes(static_cast<size_t>(pageW));
        stbrp_init_target(&context, pageW, pageH, nodes.data(), static_cast<int>(nodes.size()));
        for (stbrp_rect& r : rects) r.was_packed = 0;
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1) return true;
        (pageW <= pageH ? pageW : pageH) *= 2;
    }
    return false;
}

// Pictures are neither trimmed nor rotated, so each offset is zero and the source size equals the
// frame size.
bool writePlist(const std::string& path, const std::string& pageName, int pageW, int pageH,
                const std::vector<PackedFrame>& frames) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n");
    for (const PackedFrame& fr : frames) {
        std::fprintf(f,
                     "\t\t<key>%s</key>\n\t\t<dict>\n"
                     "\t\t\t<key>frame</key>\n\t\t\t<string>{{%d,%d},{%d,%d}}</string>\n"
                     "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
                     "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
                     "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{%d,%d}}</string>\n"
                     "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{%d,%d}</string>\n\t\t</dict>\n",
                     fr.name.c_str(), fr.x, fr.y, fr.width, fr.height, fr.width, fr.height, fr.width,
                     fr.height);
    }
    std::fprintf(f,
                 "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
                 "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
                 "\t\t<key>size</key>\n\t\t<string>{%d,%d}</string>\n"
                 "\t\t<key>textureFileName</key>\n\t\t<string>%s</string>\n\t</dict>\n</dict>\n</plist>\n",
                 pageW, pageH, pageName.c_str());
    // Buffered text may reach the disk only on closing, so a full disk can show up here first.
    return std::fclose(f) == 0;
}

// The folder's pictures in name order, so a page comes out the same from run to run.
bool listPictures(const std::string& folder, std::vector<std::string>& files, std::string& error) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path().string());
    }
    if (ec) {
        error = "cannot list " + folder;
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

// Reads the pictures a page takes, with a padded rectangle and a frame for each.
bool readPictures(const std::vector<std::string>& files, int scale, std::vector<Surface>& pictures,
                  std::vector<stbrp_rect>& rects, std::vector<PackedFrame>& frames, std::string& error) {
    for (const std::string& file : files) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) {
            error = "cannot read " + file + ": " + IMG_GetError();
            return false;
        }
        Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        if (!rgba) {
            error = "cannot convert " + file;
            return false;
        }
        // A backdrop or a panel spanning the screen's width or height is drawn once per screen:
        // a page saves it no texture switch and it would crowd out the small pictures, so it
        // stays a single file.
        if (rgba->w >= kScreenPicture * scale || rgba->h >= kScreenPicture * scale) continue;
        stbrp_rect r{};
        r.id = static_cast<int>(rects.size());
        r.w = rgba->w + 2 * kPadding;
        r.h = rgba->h + 2 * kPadding;
        rects.push_back(r);
        PackedFrame frame;
        frame.name = std::filesystem::path(file).filename().string();
        frame.width = rgba->w;
        frame.height = rgba->h;
        frames.push_back(frame);
        pictures.push_back(std::move(rgba));
    }
    return true;
}

// At four times the pixels a page's unused part costs tens of megabytes once loaded: the
// double set's pages end where their pictures do (a multiple of 4 pixels).
void trimToPictures(const std::vector<stbrp_rect>& rects, int& pageW, int& pageH) {
    int usedW = 0, usedH = 0;
    for (const stbrp_rect& r : rects) usedW = std::max(usedW, r.x + r.w), usedH = std::max(usedH, r.y + r.h);
    pageW = std::min(pageW, (usedW + 3) / 4 * 4);
    pageH = std::min(pageH, (usedH + 3) / 4 * 4);
}

// Copies every picture to its place and writes the page; the frames learn where they are.
bool drawPage(const std::vector<stbrp_rect>& rects, const std::vector<Surface>& pictures, int pageW,
              int pageH, std::vector<PackedFrame>& frames, const std::string& pagePath, std::string& error) {
    Surface page(SDL_CreateRGBSurfaceWithFormat(0, pageW, pageH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(page.get(), nullptr, 0);
    for (const stbrp_rect& r : rects) {
        PackedFrame& frame = frames[static_cast<size_t>(r.id)];
        frame.x = r.x + kPadding;
        frame.y = r.y + kPadding;
        SDL_Surface* picture = pictures[static_cast<size_t>(r.id)].get();
        // A plain copy: blending would change the pictures' own alpha.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect to{frame.x, frame.y, frame.width, frame.height};
        SDL_BlitSurface(picture, nullptr, page.get(), &to);
    }
    if (IMG_SavePNG(page.get(), pagePath.c_str()) != 0) {
        error = "cannot write " + pagePath + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace

bool packFolder(const std::string& folder, const std::string& pagePath, const std::string& plistPath,
                std::vector<PackedFrame>& frames, std::string& error, int scale) {
    std::vector<std::string> files;
    if (!listPictures(folder, files, error)) return false;
    std::vector<Surface> pictures;
    std::vector<stbrp_rect> rects;
    frames.clear();
    if (!readPictures(files, scale, pictures, rects, frames, error)) return false;
    int pageW = 1, pageH = 1;
    if (!layout(rects, pageW, pageH, kMaxPage * scale)) {
        error = folder + " does not fit one " + std::to_string(kMaxPage * scale) + " page";
        return false;
    }
    if (scale > 1) trimToPictures(rects, pageW, pageH);
    if (!drawPage(rects, pictures, pageW, pageH, frames, pagePath, error)) return false;
    if (!writePlist(plistPath, std::filesystem::path(pagePath).filename().string(), pageW, pageH, frames)) {
        error = "cannot write " + plistPath;
        return false;
    }
    return true;
}

} // namespace packer
