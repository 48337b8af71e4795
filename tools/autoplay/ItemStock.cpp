/*
 * Maps an item index from 0 to 4 onto its count in the shared GlobalVariable store, read afresh on
 * each call; other indexes give 0.
 */
#include "ItemStock.h"

#include "progress/GlobalVariable.h"

namespace autoplay {

int itemStock(int item) {
    GlobalVariable* store = GlobalVariable::instance();
    switch (item) {
    case 0:
        return store->getItemHealCount();
    case 1:
        return store->getItemNapalmCount();
    case 2:
        return store->getItemFireworkCount();
    case 3:
        return store->getItemConstuctorCount();
    case 4:
        return store->getItemEngineerCount();
    default:
        return 0;
    }
}

} // namespace autoplay
