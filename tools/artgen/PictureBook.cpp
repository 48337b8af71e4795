/*
 * Every picture gets a fresh canvas, is drawn by the caller's function and reaches disk through
 * one shared step that reports failures on stderr. Animations repeat this for each frame and write
 * their script last, so a failed frame stops the run before the script is touched.
 */
#include "PictureBook.h"

#include <cstdio>
#include <filesystem>

namespace artgen {
namespace {

bool prepareFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // create_directories returns false for a folder that already exists, so only the error code
    // tells failure.
    return !ec;
}

bool save(Canvas& c, const std::string& path) {
    if (!prepareFolder(path) || !c.writePng(path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writePicture(const std::string& root, const std::string& name, int w, int h,
                  const std::function<void(Canvas&)>& draw) {
    Canvas c(w, h);
    draw(c);
    return save(c, root + "/" + name);
}

bool writeAnimation(const std::string& root, const AnimationSpec& animation,
                    const std::function<void(Canvas&, int, int)>& draw) {
    for (int i = 0; i < animation.frames; ++i) {
        Canvas c(animation.width, animation.height);
        draw(c, i, animation.frames);
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "__%03d.png", i);
        if (!save(c, root + "/" + animation.prefix + suffix)) return false;
    }
    std::string script = root + "/" + animation.prefix + "__000.xml";
    // No folder is made here; saving frame 0 has done that.
    FILE* f = std::fopen(script.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", script.c_str());
        return false;
    }
    std::fprintf(
        f,
        "<?xml version=\"1.0\"?>\n<iScript scml_version=\"1.0\" generator=\"Quenforth\" version=\"1.0\">\n"
        "\t<animation delay=\"%d\" frames=\"%d\" loop=\"%d\" />\n</iScript>\n",
        animation.delayMs, animation.frames, animation.loop ? -1 : 0);
    // Buffered text may reach the disk only on closing, so a full disk can show up here.
    return std::fclose(f) == 0;
}

} // namespace artgen
