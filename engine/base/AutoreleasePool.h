// Collects references handed over with autorelease() and releases them on drain().
// The Director drains the pool once at the end of every frame; tests call drain() themselves.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every collected reference once. Objects autoreleased while draining wait
    // for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

} // namespace engine
