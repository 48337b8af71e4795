// Writes small font documents and page pictures into a fresh temporary folder for label
// tests, and removes the folder afterwards.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class FontTestFiles {
public:
    FontTestFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlecast-fonts-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_folder = pattern;
    }
    ~FontTestFiles() {
        std::error_code ec;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
    }
    FontTestFiles(const FontTestFiles&) = delete;
    FontTestFiles& operator=(const FontTestFiles&) = delete;

    // Full path of a file in the folder.
    std::string path(const std::string& name) const { return m_folder + "/" + name; }

    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    // An opaque white PNG, for pages whose pixels do not matter.
    std::string writePage(const std::string& name, int width, int height) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        IMG_SavePNG(surface, path(name).c_str());
        SDL_FreeSurface(surface);
        return path(name);
    }

private:
    std::string m_folder;
};

} // namespace testing_support
