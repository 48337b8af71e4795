#include "DemoShowcase.h"

#include "DemoShowcaseBattle.h"
#include "battlefield/TileMapLayer.h"
#include "data/EnemyCenter.h"
#include "data/TowerCenter.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintBy.h"
#include "engine/base/Selectors.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "play/EffectLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

const char* const MAP = "worlds/maps/showcase.json";
const char* const KINDS[] = {"zombie", "runner", "crawler", "brute", "batzombie", "boss"};

// Drawing order on the battlefield: hazards on the ground, towers by row so the nearer stand
// in front, shooters on their towers, zombies in front of all that, the ring above.
constexpr int HAZARD_Z = 2100;
constexpr int TOWER_Z = 2500;
constexpr int ZOMBIE_Z = 2999;
constexpr int RING_Z = 3200;
// The effect layer over the map, under the HUD frame.
constexpr int EFFECTS_Z = 5;

// A pace that shows a walk cycle without the zombies leaving their stretch of road.
constexpr float SECONDS_PER_TILE = 1.6f;
constexpr float REPLAY_SECONDS = 2.0f;

engine::Sprite* picture(const std::string& name, const engine::Point& anchor) {
    engine::Sprite* sprite = createAnimationSprite(name, false, -1);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

// A tower of the catalogue, or null: a missing, cut or broken "towers.xml" gives fewer groups
// and levels (or none), and the showcase leaves those plots empty.
const STowerData* towerAt(size_t kind, size_t level) {
    if (kind >= towerGroups.size() || !towerGroups[kind] || level >= towerGroups[kind]->towers.size())
        return nullptr;
    return towerGroups[kind]->towers[level];
}

// Moves a node by `delta` over `seconds`, then puts it back, for ever.
void pace(engine::Node* node, const engine::Point& delta, float seconds) {
    const engine::Point start = node->getPosition();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(seconds, delta),
        engine::CallFuncN::create([start](engine::Node* n) { n->setPosition(start); }))));
}

} // namespace

DemoShowcase* DemoShowcase::create() {
    DemoShowcase* scene = new DemoShowcase();
    scene->autorelease();
    return scene;
}

DemoShowcase::DemoShowcase() {
    const engine::Size win = engine::Director::instance()->getWinSize();
    m_map = new TileMapLayer(MAP, static_cast<int>(win.width), static_cast<int>(win.height));
    // The battle's clock, stepped by update() as a level steps it; the static pictures on the
    // map move with it.
    m_map->setClockRoot(true);
    addChild(m_map);
    m_effects = new EffectLayer(nullptr);
    addChild(m_effects, EFFECTS_Z);
    buildTowers();
    dressAreas();
    layNapalm();
    walkZombies();
    m_battle = std::make_unique<DemoShowcaseBattle>(m_map, m_effects->getPlayNode());
    openRing();
    addHud();
    schedule(engine::scheduleSelector(&DemoShowcase::replayAll), 0.05f);
    scheduleUpdate();
}

DemoShowcase::~DemoShowcase() {
    // The actors point into the map and the effect layer, which go with the children.
    m_battle.reset();
}

void DemoShowcase::update(float dt) {
    m_battle->step(dt);
}

void DemoShowcase::addHearts(int amount) {
    m_hearts = std::max(0, m_hearts + amount);
}

int DemoShowcase::getHearts() const {
    return m_hearts;
}

void DemoShowcase::addCoins(int amount) {
    m_coins += amount;
}

void DemoShowcase::createBloodFx(engine::Point point) {
    m_effects->createBloodFx(point);
}

void DemoShowcase::createCoinFx(engine::Point point, float scale) {
    m_effects->createCoinFx(point, scale);
}

engine::Node* DemoShowcase::getEffectNode() {
    return m_effects->getPlayNode();
}

engine::Point DemoShowcase::blockCentre(int column, int row) const {
    const engine::Point base = m_map->getTilePosition(column + 1, row + 1);
    return engine::Point(base.x, base.y + static_cast<float>(m_map->getTileHeight()));
}

engine::Point DemoShowcase::tileCentre(float column, float row) const {
    const float w = static_cast<float>(m_map->getTileWidth()), h = static_cast<float>(m_map->getTileHeight());
    const engine::Point corner = m_map->getTilePosition(0, 0);
    return engine::Point(column * w + w / 2, corner.y - row * h + h / 2);
}

// The left block holds sixteen plots: a row per tower kind, a column per level. Each tower
// stands on the bottom centre of its block with its shooters where the catalogue puts them;
// towers with an aura glow, and their row neighbours wear the aura picture in its tint.
void DemoShowcase::buildTowers() {
    TowerCenter::instance();
    std::vector<STileTypeData*> plots;
    for (STileTypeData* area : m_map->getTileDatasByType(TILE_TOWER_AREA))
        if (area->column <= 10) plots.push_back(area);
    for (STileTypeData* plot : plots) {
        const int kind = (plot->row - 2) / 3, level = plot->column / 3;
        if (kind < 0 || level < 0 || level >= 4) continue;
        const STowerData* tower = towerAt(static_cast<size_t>(kind), static_cast<size_t>(level));
        if (!tower) continue;
        const engine::Point base = m_map->getTilePosition(plot->column + 1, plot->row + 1);
        const int z = TOWER_Z + plot->row * 2;
        engine::Sprite* body = picture("towers/" + tower->name + "idle__000.png", engine::Point(0.5f, 0.0f));
        body->setPosition(base);
        m_map->addChild(body, z);
        const engine::Size size = body->getContentSize();
        if (tower->bufRadius >= 1) {
            engine::Sprite* glow = picture("effects/towerRay2.png", engine::Point(0.5f, 0.5f));
            glow->setPosition(engine::Point(size.width / 2, size.height / 2));
            body->addChild(glow, -2);
            glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.5f, 0.7f), engine::ScaleTo::create(0.5f, 1.1f))));
        }
        // A tower inside a neighbour's aura: the first level of each row stands in the aura of
        // the tower next to it when that one has one.
        const STowerData* right =
            level < 3 ? towerAt(static_cast<size_t>(kind), static_cast<size_t>(level) + 1) : nullptr;
        if (right && right->bufRadius >= 1) {
            engine::Sprite* aura =
                picture("towers/aura/aura" + tower->name + ".png", engine::Point(0.5f, 0.5f));
            aura->setPosition(engine::Point(size.width / 2, size.height / 2));
            body->addChild(aura, -1);
            const short r = right->bufType == BUFF_RANGE ? 255 : 0,
                        g = right->bufType == BUFF_DAMAGE ? 255 : 0,
                        b = right->bufType == BUFF_SPEED ? 255 : 0;
            engine::TintBy* tint = engine::TintBy::create(0.5f, r, g, b);
            aura->runAction(engine::RepeatForever::create(engine::Sequence::create(tint, tint->reverse())));
        }
        int shot = 0;
        for (const SShooterData* shooter : tower->shooters) {
            // Levels 2 and 4 fire in turn; the others watch the road.
            const engine::Point at(base.x + static_cast<float>(shooter->posX),
                                   base.y + static_cast<float>(shooter->posY));
            const engine::Point anchor(shooter->ax, shooter->ay);
            if (level % 2 == 1) {
                static const char* const poses[] = {"Right", "Down", "Left", "Up"};
                addReplay("towers/" + shooter->name + poses[(kind + shot++) % 4] + "__000.png", m_map, at,
                          anchor, z + 1);
            } else {
                engine::Sprite* idle = picture("towers/" + shooter->name + "Idle__000.png", anchor);
                idle->setPosition(at);
                m_map->addChild(idle, z + 1);
            }
        }
    }
}

// The plot under the ring shows its free base and the decorations their pictures; the plot at
// the top right is the live battle's building site.
void DemoShowcase::dressAreas() {
    for (STileTypeData* area : m_map->getTileDatasByType(TILE_TOWER_AREA))
        if (area->column > 10 && area->row >= 6) m_map->setEmptyTower(area->column, area->row, 0);
    for (STileTypeData* decoration : m_map->getTileDatasByType(TILE_DECORATE))
        m_map->setDecorate(decoration->column, decoration->row, 0);
}

// Every kind on every stretch of the road: leftwards along the top, down the long column,
// rightwards along the bottom, up the short column; a life bar over each head, partly drained.
void DemoShowcase::walkZombies() {
    EnemyCenter* enemies = EnemyCenter::instance();
    struct Stretch {
        float column, row, stepColumn, stepRow;
        const char* pose;
        bool mirrored;
    };
    const Stretch stretches[] = {
        {22.0f, 2.0f, -1.6f, 0.0f, "walk", false},     // leftwards along row 2
        {13.0f, 3.0f, 0.0f, 1.7f, "walkdown", false},  // down column 13
        {13.4f, 13.0f, 1.05f, 0.0f, "walk", true},     // rightwards along row 13
        {18.0f, 12.6f, 0.0f, -1.05f, "walkup", false}, // up column 18
    };
    int n = 0;
    for (const Stretch& s : stretches) {
        for (int i = 0; i < 6; ++i) {
            const SEnemyInfo* info = enemies->getEnemyData(KINDS[i]);
            if (!info) continue;
            const engine::Point at = tileCentre(s.column + s.stepColumn * static_cast<float>(i),
                                                s.row + s.stepRow * static_cast<float>(i));
            engine::Sprite* zombie = picture(std::string("enemys/") + KINDS[i] + s.pose + "__000.png",
                                             engine::Point(info->ax, info->ay));
            zombie->setFlipX(s.mirrored);
            zombie->setPosition(at);
            // Nearer (lower) zombies in front.
            m_map->addChild(zombie, ZOMBIE_Z + static_cast<int>(640 - at.y) / 10);
            const engine::Size size = zombie->getContentSize();
            engine::Sprite* tube = picture("enemys/lifeTube.png", engine::Point(0.5f, 0.5f));
            tube->setPosition(engine::Point(size.width / 2, size.height + 4));
            zombie->addChild(tube, 1);
            engine::Sprite* gauge = picture("enemys/lifeGuage.png", engine::Point(0.0f, 0.5f));
            const engine::Size tubeSize = tube->getContentSize(), gaugeSize = gauge->getContentSize();
            gauge->setPosition(engine::Point((tubeSize.width - gaugeSize.width) / 2, tubeSize.height / 2));
            gauge->setScaleX(1.0f - 0.12f * static_cast<float>((n++ * 5) % 7));
            tube->addChild(gauge);
            const float dx = s.stepColumn == 0 ? 0 : (s.stepColumn < 0 ? -1.0f : 1.0f) * 40;
            const float dy = s.stepRow == 0 ? 0 : (s.stepRow < 0 ? 1.0f : -1.0f) * 40;
            pace(zombie, engine::Point(dx * 0.5f, dy * 0.5f), SECONDS_PER_TILE * 0.5f);
        }
    }
    // The fallen, along the grass under the tower rows, with the coin each kill drops.
    for (int i = 0; i < 6; ++i) {
        const SEnemyInfo* info = enemies->getEnemyData(KINDS[i]);
        if (!info) continue;
        const engine::Point at = tileCentre(1.0f + 2.0f * static_cast<float>(i), 13.4f);
        addReplay(std::string("enemys/") + KINDS[i] + "Die__000.png", m_map, at,
                  engine::Point(info->ax, info->ay), ZOMBIE_Z - 1);
        addReplay("UI/game/coinDrop__000.png", m_map, engine::Point(at.x + 18, at.y + 30),
                  engine::Point(0.5f, 0.5f), ZOMBIE_Z);
    }
}

// The napalm's burning ground, which no tower leaves: the towers' own hazards come from the
// live battle.
void DemoShowcase::layNapalm() {
    engine::Sprite* area = picture("effects/napalmActiveArea__000.png", engine::Point(0.5f, 0.5f));
    area->setPosition(tileCentre(18.0f, 10.0f));
    m_map->addChild(area, HAZARD_Z);
}

// The ring as a tap on the free plot at the bottom right opens it: the range of the first
// arrow tower, the wooden hoop, and the four towers that can be built, each with its price.
void DemoShowcase::openRing() {
    TowerCenter::instance();
    STileTypeData* plot = nullptr;
    for (STileTypeData* area : m_map->getTileDatasByType(TILE_TOWER_AREA))
        if (area->column > 10 && area->row >= 6) plot = area;
    if (!plot || !towerAt(0, 0)) return;
    const engine::Point centre = blockCentre(plot->column, plot->row);
    engine::Sprite* range = picture("UI/game/towerRange.png", engine::Point(0.5f, 0.5f));
    range->setScale(2.0f * static_cast<float>(towerAt(0, 0)->atkRang) / range->getContentSize().width);
    range->setPosition(centre);
    m_map->addChild(range, RING_Z);
    engine::Sprite* cursor = picture("effects/activeTileCursor.png", engine::Point(0.5f, 0.5f));
    cursor->setScale(2.0f);
    cursor->setColor(engine::Color3B(120, 255, 120));
    cursor->setPosition(centre);
    m_map->addChild(cursor, RING_Z + 1);
    engine::Sprite* ring = picture("UI/game/towerRing.png", engine::Point(0.5f, 0.5f));
    ring->setPosition(centre);
    m_map->addChild(ring, RING_Z + 2);
    const float r = 80.0f * 0.7071f;
    const engine::Point offsets[] = {{-r, r}, {r, r}, {-r, -r}, {r, -r}};
    for (size_t kind = 0; kind < 4; ++kind) {
        const STowerData* tower = towerAt(kind, 0);
        if (!tower) continue;
        engine::Sprite* button = picture("UI/game/" + tower->name + "Build.png", engine::Point(0.5f, 0.5f));
        const engine::Point at(centre.x + offsets[kind].x, centre.y + offsets[kind].y);
        button->setPosition(at);
        m_map->addChild(button, RING_Z + 3);
        char cost[16];
        std::snprintf(cost, sizeof cost, "%d", tower->cost);
        engine::LabelBMFont* price = engine::LabelBMFont::create(cost, "fonts/fontTallow30.fnt");
        price->setScale(0.7f);
        price->setColor(engine::Color3B(255, 255, 0));
        price->setPosition(engine::Point(at.x, at.y - 24));
        m_map->addChild(price, RING_Z + 4);
    }
}

// The battle screen's frame and counters over the map, as a level in its third wave shows
// them: hearts, wave, coins, the speed and pause buttons and the five item buttons with their
// counts (the engineer's used up, so it shows disabled).
void DemoShowcase::addHud() {
    const engine::Size win = engine::Director::instance()->getWinSize();
    const auto add = [this](const std::string& name, engine::Point at, engine::Point anchor) {
        engine::Sprite* sprite = picture(name, anchor);
        sprite->setPosition(at);
        addChild(sprite, 10);
        return sprite;
    };
    engine::Sprite* bottom = add("UI/game/frameBottom.png", {0, 0}, {0, 0});
    engine::Sprite* top = add("UI/game/frameTop.png", {0, 0}, {0, 0});
    top->setPositionY(win.height - top->getContentSize().height);
    const float frameH = bottom->getContentSize().height;
    add("UI/game/frameLeft.png", {0, frameH}, {0, 0});
    engine::Sprite* right = add("UI/game/frameRight.png", {0, frameH}, {0, 0});
    right->setPositionX(win.width - right->getContentSize().width);
    const auto label = [this](const std::string& text, const char* font, engine::Point at,
                              engine::Point anchor, float scale) {
        engine::LabelBMFont* l = engine::LabelBMFont::create(text, font);
        l->setAnchorPoint(anchor);
        l->setScale(scale);
        l->setColor(engine::Color3B(255, 255, 0));
        l->setPosition(at);
        addChild(l, 11);
    };
    add("UI/game/lifeHeart.png", {53, 593}, {0.5f, 0.5f});
    label("20", "fonts/fontTallow35.fnt", {55, 595}, {0.5f, 0.5f}, 1.0f);
    label("Wave 3/12", "fonts/Font_Yellow_45.fnt", {83, 593}, {0.0f, 0.5f}, 0.9f);
    add("UI/game/BigCoin.png", {40, 43}, {0.5f, 0.5f});
    label("1250", "fonts/Font_Yellow_45.fnt", {73, 36}, {0.0f, 0.5f}, 0.9f);
    engine::Sprite* speed = add("UI/game/buttonx1.png", {0, 0}, {0.5f, 0.5f});
    const engine::Size button = speed->getContentSize();
    speed->setPosition(win.width - button.width / 2 + 5, win.height - button.height / 2);
    add("UI/game/buttonPause.png", {win.width - button.width / 2 + 5, button.height / 2 - 10}, {0.5f, 0.5f});
    const char* const items[] = {"itemEngineer", "itemConstructor", "itemFirework", "itemNapalm", "itemHeal"};
    const int counts[] = {0, 2, 1, 3, 5};
    for (int k = 0; k < 5; ++k) {
        const float x = std::trunc(win.width - button.width - (button.width / 2 + 4) -
                                   static_cast<float>(k) * (button.width + 4));
        const std::string stem = std::string("UI/game/") + items[k];
        add(stem + (counts[k] ? ".png" : "Disable.png"), {x, button.height / 2}, {0.5f, 0.5f});
        label(std::to_string(counts[k]), "fonts/fontTallow35.fnt", {x + 30, button.height / 2 - 10},
              {0.5f, 0.5f}, 1.0f);
    }
}

void DemoShowcase::addReplay(const std::string& name, engine::Node* parent, const engine::Point& position,
                             const engine::Point& anchor, int z) {
    // Staggered, so at any moment some play from the start and others are half-way.
    const float age = std::fmod(0.37f * static_cast<float>(m_replays.size()), REPLAY_SECONDS);
    m_replays.push_back(Replay{name, position, anchor, z, parent, nullptr, age});
    show(m_replays.back());
}

void DemoShowcase::show(Replay& replay) {
    if (replay.shown) replay.shown->removeFromParentAndCleanup(true);
    engine::Sprite* sprite = picture(replay.name, replay.anchor);
    sprite->setPosition(replay.position);
    replay.parent->addChild(sprite, replay.z);
    replay.shown = sprite;
}

// Pictures that play once are made again, so a long look still sees them move.
void DemoShowcase::replayAll(float dt) {
    for (Replay& replay : m_replays) {
        replay.age += dt;
        if (replay.age < REPLAY_SECONDS) continue;
        replay.age = 0;
        show(replay);
    }
}

} // namespace desktop
