/*
 * Finds a battlefield's host by a checked cast of its parent.
 */
#include "combat/CombatInterfaces.h"

#include "engine/scene/Node.h"

BattleHost* findBattleHost(const engine::Node* battlefield) {
    if (!battlefield) return nullptr;
    return dynamic_cast<BattleHost*>(battlefield->getParent());
}
