#include "DemoBattlefield.h"

#include "battlefield/TileMapLayer.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <string>

namespace desktop {

namespace {

const char* const MAP = "worlds/maps/battlefield.json";

// The battlefield's own z-orders for things standing on it: towers just under the zombies,
// so a zombie walking past a tower's foot is drawn in front of it.
constexpr int TOWER_Z = 2998;
constexpr int ZOMBIE_Z = 2999;

} // namespace

DemoBattlefield* DemoBattlefield::create() {
    DemoBattlefield* scene = new DemoBattlefield();
    scene->autorelease();
    return scene;
}

DemoBattlefield::DemoBattlefield() {
    const engine::Size win = engine::Director::instance()->getWinSize();
    m_map = new TileMapLayer(MAP, static_cast<int>(win.width), static_cast<int>(win.height));
    addChild(m_map);
    dressAreas();
    placeZombies();
}

// Every area gets what a level in progress would show: most are free plots, one is being
// built on, a few carry a finished tower of each kind, and decorations wait to be cleared.
void DemoBattlefield::dressAreas() {
    static const char* const towers[] = {"arrow2", "slow1", "bomb3", "machine4", "arrow4"};
    int next = 0, index = 0;
    for (STileTypeData* area : m_map->getTileDatasByType(TILE_TOWER_AREA)) {
        const int column = area->column, row = area->row;
        if (index == 1) {
            m_map->setProgressTower(column, row);
        } else if (index % 2 == 0 && next < static_cast<int>(std::size(towers))) {
            engine::Sprite* tower =
                createAnimationSprite(std::string("towers/") + towers[next++] + "idle__000.png", false, -1);
            tower->setAnchorPoint(engine::Point(0.5f, 0.0f));
            m_map->addSprite(tower, column + 1, row + 1, 0, TOWER_Z);
            tower->setPosition(m_map->getTilePosition(column + 1, row + 1));
        } else {
            m_map->setEmptyTower(column, row, 0);
        }
        ++index;
    }
    for (STileTypeData* decoration : m_map->getTileDatasByType(TILE_DECORATE))
        m_map->setDecorate(decoration->column, decoration->row, 0);
}

// One zombie of each kind on road tiles spread along the map, standing on the tile's middle.
void DemoBattlefield::placeZombies() {
    static const char* const kinds[] = {"zombie", "runner", "crawler", "brute", "batzombie", "boss"};
    const std::vector<STileTypeData*> road = m_map->getTileDatasByType(TILE_ROAD);
    if (road.empty()) return;
    const size_t step = road.size() / std::size(kinds);
    for (size_t i = 0; i < std::size(kinds); ++i) {
        size_t at = i * step + step / 2;
        // A zombie on the top row would stand half off the screen.
        while (at + 1 < road.size() && road[at]->row == 0) ++at;
        const STileTypeData* tile = road[at];
        engine::Sprite* zombie =
            createAnimationSprite(std::string("enemys/") + kinds[i] + "walk__000.png", false, -1);
        zombie->setAnchorPoint(engine::Point(0.5f, 0.2f));
        m_map->addSprite(zombie, tile->column, tile->row, 0, ZOMBIE_Z);
        const engine::Point corner = m_map->getTilePosition(tile->column, tile->row);
        zombie->setPosition(corner.x + static_cast<float>(m_map->getTileWidth()) / 2,
                            corner.y + static_cast<float>(m_map->getTileHeight()) / 2);
    }
}

} // namespace desktop
