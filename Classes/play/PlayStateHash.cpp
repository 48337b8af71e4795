/*
 * Feeds the level's counters and then its objects, one value at a time, into a running 64-bit
 * hash. The order of the calls is part of the result, so adding, removing or moving one changes
 * the hashes.
 */
#include "play/PlayStateHash.h"

#include "battlefield/ObjectManager.h"
#include "combat/StandardEnemy.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"

#include <cstring>

namespace {
// FNV-1a over the bytes of each value.
class Hasher {
public:
    // Hashes raw bytes, so a value's type and width count too. Types with padding do not belong
    // here, as their padding bytes may differ between equal values.
    template <class T> void add(T value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) m_hash = (m_hash ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};
} // namespace

std::uint64_t hashPlayState(const GameLayer& game) {
    Hasher h;
    h.add(game.getHearts());
    // Without a HUD the coins count as 0.
    h.add(game.getHud() ? game.getHud()->getCoins() : 0);
    h.add(game.getWave());
    h.add(game.getState());
    for (const auto& [id, object] : ObjectManager::instance()->getObjects()) {
        h.add(static_cast<int>(object->getTileFunction()));
        h.add(object->getDestroy());
        if (const engine::Sprite* sprite = object->getSprite()) {
            h.add(sprite->getPositionX());
            h.add(sprite->getPositionY());
        }
        if (const auto* enemy = dynamic_cast<const StandardEnemy*>(object)) {
            h.add(enemy->getHP());
            h.add(static_cast<int>(enemy->getState()));
        }
    }
    return h.value();
}
