// What the next wave brings through one start point, shown beside it between waves and before
// the first: each kind's head with its count ("×12"), in the order the kinds first come.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

struct SStartPointData;

class WavePreview : public engine::Node {
public:
    // Autoreleased.
    static WavePreview* create();

    // The kinds and counts of `wave` at the start point, in their first-coming order; empty
    // for a wave that brings nothing there (or one the start point does not have).
    static std::vector<std::pair<std::string, int>> waveKinds(const SStartPointData& point, int wave);

    // Shows the start point's `wave` (hidden when it brings nothing there); rebuilt only when
    // the start point or the wave changes.
    void showWave(const SStartPointData& point, int wave);
    void hide();

    const std::vector<std::pair<std::string, int>>& getShownKinds() const { return m_kinds; }

private:
    WavePreview() = default;
    void build();

    const SStartPointData* m_point = nullptr;
    int m_wave = -1;
    std::vector<std::pair<std::string, int>> m_kinds;
};
