// One step of a StandardEnemy: a new straight run when the tile says so, the held effects,
// burning, and the walk along its runs, where the gate may be.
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
    if (!getSprite() || !d->layer) return;
    if (!turnHere()) return;
    float factor = 1;
    if (holdEffects(dt, factor)) return;
    if (!d->arrived) walk(getSpeed() * dt * factor);
}

bool StandardEnemy::turnHere() {
    if (!d->arrived) return true;
    const engine::Point p = getSprite()->getPosition();
    const int c = d->layer->getColumnIndex(p.x), r = d->layer->getRowIndex(p.y);
    // Standing on a gate lets it out, even one it was born on (it never had a run to end).
    if (isEndPoint(d->layer, c, r)) {
        escape();
        return false;
    }
    const EDirection here = directionAt(c, r);
    // A tile that leads nowhere holds it for good.
    if (here == DIRECTION_NONE || here == d->direction) return true;
    d->arrived = false;
    d->target = p + getTargetPoint(c, r, d->field, d->layer->getTileWidth(), d->layer->getTileHeight());
    d->direction = here;
    setState(getState());
    return true;
}

bool StandardEnemy::holdEffects(float dt, float& factor) {
    float burn = 0;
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
    showEffectMarkers(burn > 0, slowed);
    // Killed by burning: it does not move in that step.
    return burn > 0 && upHpAndState(-burn * kBurnStepsPerSecond * dt, true);
}

void StandardEnemy::walk(float distance) {
    // A turn keeps the rest of the step: the time of a walk is its length over its speed,
    // however the steps fall on the road's corners.
    constexpr int kMostRunsInAStep = 4;
    for (int run = 0; run < kMostRunsInAStep && distance > 0 && !d->arrived; ++run) {
        engine::Point p = getSprite()->getPosition();
        const int c = d->layer->getColumnIndex(p.x), r = d->layer->getRowIndex(p.y);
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
            return;
        }
        const float left = ux != 0 ? std::fabs(d->target.x - p.x) : std::fabs(d->target.y - p.y);
        if (distance < left) {
            getSprite()->setPosition(engine::Point(p.x + ux * distance, p.y + uy * distance));
            return;
        }
        distance -= left;
        p = d->target;
        d->arrived = true;
        getSprite()->setPosition(p);
        // The gate counts on the tile the run started from and on the one it ends on: a step
        // longer than half a tile jumps straight onto the gate's centre.
        if (isEndPoint(d->layer, c, r) ||
            isEndPoint(d->layer, d->layer->getColumnIndex(p.x), d->layer->getRowIndex(p.y))) {
            escape();
            return;
        }
        if (!turnHere()) return;
    }
}

void StandardEnemy::escape() {
    storeState(ENEMY_STATE_ESCAPED);
    markDestroyed();
    clearAllTarget();
    if (BattleHost* host = findBattleHost(d->layer)) host->addHearts(-d->info->atk);
}
