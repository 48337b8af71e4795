// A short-lived picture (a coin's jump, a blood splash) that plays once and then leaves the
// battlefield registry: a registry object so it is stepped and deleted like every actor.
#pragma once

#include "battlefield/TileObject.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class ObjectSprite : public TileObject {
public:
    // The picture joins `parent` at z-order 0 at `position`, scaled, running its animation and
    // `extraAction` (may be null) together. With autoRemove the object marks itself destroyed
    // once no action of the picture runs. The caller registers it with the registry.
    ObjectSprite(const char* file, engine::Point position, engine::Node* parent, float scale, bool autoRemove,
                 engine::Action* extraAction);
    ~ObjectSprite() override;

    void loops(float dt) override;
    void setDestroy() override;
    virtual void initialData(engine::Point position);

private:
    bool m_autoRemove;
    engine::RefPtr<engine::Action> m_animation;
    engine::RefPtr<engine::Action> m_extraAction;
};
