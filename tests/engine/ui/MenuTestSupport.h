// Helpers for the menu tests: solid-colour sprites with real sizes, a call-back recorder,
// and touches fed in world coordinates on the 960 × 640 test window.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace engine {
// Readable failure messages for geometry comparisons.
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ") " << r.size.width << " x " << r.size.height;
}
} // namespace engine

namespace menu_test {

// Takes over the reference `new` gave, so the RefPtr is the only owner.
template <class T> engine::RefPtr<T> adopt(T* object) {
    engine::RefPtr<T> owner(object);
    object->release();
    return owner;
}

inline engine::Sprite* solidSprite(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    return engine::Sprite::createWithTexture(
        engine::Texture2D::createWithPixels(pixels.data(), width, height));
}

// Counts call-backs and remembers who sent the last one.
class Receiver : public engine::Ref {
public:
    void onPress(engine::Ref* sender) {
        ++calls;
        senders.push_back(sender);
    }
    int calls = 0;
    std::vector<engine::Ref*> senders;
};

// One finger. Positions are world points (y up); the dispatcher gets view coordinates.
class Finger {
public:
    explicit Finger(int id = 0) : m_touch(adopt(new engine::Touch(id))) {}

    void down(float x, float y) {
        m_touch->begin(toView(x, y));
        dispatcher()->touchesBegan({m_touch.get()});
    }
    void move(float x, float y) {
        m_touch->moveTo(toView(x, y));
        dispatcher()->touchesMoved({m_touch.get()});
    }
    void up(float x, float y) {
        m_touch->moveTo(toView(x, y));
        dispatcher()->touchesEnded({m_touch.get()});
    }
    void cancel() { dispatcher()->touchesCancelled({m_touch.get()}); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    engine::Touch* touch() const { return m_touch.get(); }

private:
    static engine::TouchDispatcher* dispatcher() { return engine::Director::instance()->touchDispatcher(); }
    static engine::Point toView(float x, float y) {
        return {x, engine::Director::instance()->getWinSize().height - y};
    }
    engine::RefPtr<engine::Touch> m_touch;
};

} // namespace menu_test
