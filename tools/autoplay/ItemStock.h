// How many of an item (EUsableItemType order: heal, napalm, firework, constructor, engineer) the
// player holds, as the item row's count labels show it.
#pragma once

namespace autoplay {

constexpr int kItemKinds = 5;

int itemStock(int item);

} // namespace autoplay
