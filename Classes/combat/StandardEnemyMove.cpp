// One step of a StandardEnemy: a new straight run when the tile says so, the held effects,
// burning, and the walk to the end of the run, where the gate may be.
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/StandardEnemy.h"
#include "combat/StandardEnemyPrivate.h"
#include "data/SEnemyInfo.h"

#include <algorithm>
#include <cmath>

namespace {
// Burning is counted per second, as burningRate × 60 hit points: at 60 steps a second and
// ×1 each step costs exactly burningRate, and the total no longer depends on the step size.
constexpr float kBurnStepsPerSecond = 60.0f;

bool isEndPoint(const TileMapLayer* layer, int column, int row) {
    const STileTypeData* tile = layer->getTileTypeData(column, row);
    return tile && tile->function == TILE_END_POINT;
}
} // namespace

EDirection StandardEnemy::directionAt(int column, int row) const {
    if (!d->field || column < 0 || row < 0 || column >= d->layer->getColumnCount() ||
        row >= d->layer->getRowCount())
        return DIRECTION_NONE;
    return d->field[column][row];
}

void StandardEnemy::processMove(float dt) {
    engine::Sprite* sprite = getSprite();
    if (!sprite || !d->layer) return;
    engine::Point p = sprite->getPosition();
    const int c = d->layer->getColumnIndex(p.x), r = d->layer->getRowIndex(p.y);
    const EDirection here = directionAt(c, r);

    if (d->arrived && here != d->direction) {
        if (here == DIRECTION_NONE) {
            // Standing on the gate (or on a tile that leads nowhere, which holds it for good).
            if (isEndPoint(d->layer, c, r)) {
                escape();
                return;
            }
        } else {
            d->arrived = false;
            d->target =
                p + getTargetPoint(c, r, d->field, d->layer->getTileWidth(), d->layer->getTileHeight());
            d->direction = here;
            setState(getState());
        }
    }

    float factor = 1, burn = 0;
    bool slowed = false;
    for (auto it = d->effects.begin(); it != d->effects.end();) {
        if (isCountdownOver(it->time)) {
            if (it->effect == EFFECT_BURN) removeBurnSprite();
            it = d->effects.erase(it);
            continue;
        }
        it->time -= dt;
        if (it->effect == EFFECT_BURN) {
            burn = it->value;
            createBurnSprite();
        } else {
            factor = std::min(factor, it->value);
            slowed = true;
        }
        ++it;
    }
    if (!slowed && getState() == ENEMY_STATE_SLOW) setState(ENEMY_STATE_WALK);
    if (burn > 0 && upHpAndState(-burn * kBurnStepsPerSecond * dt, true)) return;

    if (d->arrived) return;
    const float step = getSpeed() * dt * factor;
    float ux = 0, uy = 0;
    switch (d->direction) {
    case DIRECTION_LEFT:
        ux = -1;
        break;
    case DIRECTION_RIGHT:
        ux = 1;
        break;
    case DIRECTION_UP:
        uy = 1;
        break;
    case DIRECTION_DOWN:
        uy = -1;
        break;
    default:
        break;
    }
    const bool reaches = (ux != 0 && std::fabs(step) >= std::fabs(d->target.x - p.x)) ||
                         (uy != 0 && std::fabs(step) >= std::fabs(d->target.y - p.y));
    if (reaches) {
        p = d->target;
        d->arrived = true;
        sprite->setPosition(p);
        // The gate counts on the tile the run started from and on the one it ends on: a step
        // longer than half a tile jumps straight onto the gate's centre.
        if (isEndPoint(d->layer, c, r) ||
            isEndPoint(d->layer, d->layer->getColumnIndex(p.x), d->layer->getRowIndex(p.y)))
            escape();
        return;
    }
    p.x += ux * step;
    p.y += uy * step;
    sprite->setPosition(p);
}

void StandardEnemy::escape() {
    storeState(ENEMY_STATE_ESCAPED);
    markDestroyed();
    clearAllTarget();
    if (BattleHost* host = findBattleHost(d->layer)) host->addHearts(-d->info->atk);
}
