// What ten fires cost per frame (update + draw) against drawing the same number of quads as
// sprites through the sprite path. Both run in this process on the recording HeadlessRenderer,
// which copies every vertex it is given: the figures include that copy, not any rasterising.
#include "engine/particles/ParticleFire.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/platform/Director.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kSystems = 10;
constexpr int kWarmupFrames = 240; // fires reach their steady count within one life
constexpr int kMeasuredFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

void freshDirector() {
    Director* director = Director::instance();
    director->purge();
    director->setWinSize(Size(960, 640));
    director->setRenderer(std::make_unique<HeadlessRenderer>(960, 640));
}

// Mean seconds per frame over the measured frames.
double timeFrames() {
    Director* director = Director::instance();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) director->mainLoop(kFrame);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kMeasuredFrames;
}

// Returns the particles alive at the end as well, for the sprite run to match.
double fires(unsigned int& quads) {
    freshDirector();
    ParticleRandom::seed(1);
    Scene* scene = Scene::create();
    std::vector<ParticleFire*> systems;
    for (int i = 0; i < kSystems; ++i) {
        ParticleFire* fire = ParticleFire::create();
        fire->setPosition(Point(60.0f + 90.0f * static_cast<float>(i), 120.0f));
        scene->addChild(fire);
        systems.push_back(fire);
    }
    Director::instance()->runWithScene(scene);
    for (int i = 0; i < kWarmupFrames; ++i) Director::instance()->mainLoop(kFrame);
    double perFrame = timeFrames();
    quads = 0;
    for (ParticleFire* fire : systems) quads += fire->getParticleCount();
    return perFrame;
}

// The same number of quads as sprites: one node each, drawn (and batched) by the sprite path.
double sprites(unsigned int quads) {
    freshDirector();
    Scene* scene = Scene::create();
    Texture2D* dot = ParticleSystem::defaultTexture();
    for (unsigned int i = 0; i < quads; ++i) {
        Sprite* sprite = Sprite::createWithTexture(dot);
        sprite->setPosition(Point(static_cast<float>(i % 960), static_cast<float>((i * 7) % 640)));
        sprite->setRotation(static_cast<float>(i % 360));
        sprite->setBlendMode(BlendMode::Additive);
        scene->addChild(sprite);
    }
    Director::instance()->runWithScene(scene);
    for (int i = 0; i < 30; ++i) Director::instance()->mainLoop(kFrame);
    return timeFrames();
}

} // namespace

int main() {
    unsigned int quads = 0;
    double fireFrame = fires(quads);
    double spriteFrame = sprites(quads);
    Director::instance()->purge();

    std::printf("renderer: recording HeadlessRenderer (vertices copied, nothing rasterised)\n");
    std::printf("%d fire systems, %u particles: %.1f us per frame (update + draw)\n", kSystems, quads,
                fireFrame * 1e6);
    std::printf("%u sprites through the sprite path: %.1f us per frame\n", quads, spriteFrame * 1e6);
    std::printf("ratio particles / sprites: %.2f\n", fireFrame / spriteFrame);
    return 0;
}
