/*
 * Builds an autoreleased root node sized to the window as it is at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::instance()->getWinSize());
}

} // namespace engine
