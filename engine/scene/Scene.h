// The root of what is on stage. Anchored at (0, 0), ignores its anchor, covers the window.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

} // namespace engine
