// Small helpers for the layer framework tests: button pictures of known sizes in a temporary
// resource folder, and touches fed through the director's dispatcher.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Touch.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace shell_test {

// Writes one opaque picture of width × height below the folder.
inline void writePicture(const testing_support::TempDir& dir, const std::string& name, int width,
                         int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    IMG_SavePNG(surface, (dir.path() + name).c_str());
    SDL_FreeSurface(surface);
}

// A button's three pictures, told apart by their widths: normal w, pressed w + 2, disabled w + 4.
inline void writeButtonPictures(const testing_support::TempDir& dir, const std::string& stem, int width,
                                int height) {
    writePicture(dir, stem + ".png", width, height);
    writePicture(dir, stem + "Press.png", width + 2, height);
    writePicture(dir, stem + "Disable.png", width + 4, height);
}

// The pixel width of a picture node, or -1 when it is not a sprite with a texture.
inline int pictureWidth(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPixelsWide() : -1;
}

// Resources come from the folder for the life of this object.
class SearchPathScope {
public:
    explicit SearchPathScope(const testing_support::TempDir& dir)
        : m_saved(engine::FileUtils::instance()->getSearchPaths()) {
        engine::FileUtils::instance()->setSearchPaths({dir.path()});
    }
    ~SearchPathScope() { engine::FileUtils::instance()->setSearchPaths(m_saved); }
    SearchPathScope(const SearchPathScope&) = delete;
    SearchPathScope& operator=(const SearchPathScope&) = delete;

private:
    std::vector<std::string> m_saved;
};

// Touches at view points (origin top-left, y down), ids 1, 2, 3 …
class Fingers {
public:
    explicit Fingers(const std::vector<engine::Point>& viewPoints) {
        int id = 1;
        for (const engine::Point& p : viewPoints) {
            engine::RefPtr<engine::Touch> touch(new engine::Touch(id++));
            touch->release();
            touch->begin(p);
            m_touches.push_back(touch);
        }
    }
    engine::TouchSet set() const {
        engine::TouchSet touches;
        for (const auto& touch : m_touches) touches.push_back(touch.get());
        return touches;
    }
    void moveBy(float dx, float dy) {
        for (auto& touch : m_touches) {
            const engine::Point p = touch->getLocationInView();
            touch->moveTo(engine::Point(p.x + dx, p.y + dy));
        }
    }
    void began() const { dispatcher()->touchesBegan(set()); }
    void moved() const { dispatcher()->touchesMoved(set()); }
    void ended() const { dispatcher()->touchesEnded(set()); }

private:
    static engine::TouchDispatcher* dispatcher() { return engine::Director::instance()->touchDispatcher(); }
    std::vector<engine::RefPtr<engine::Touch>> m_touches;
};

} // namespace shell_test
