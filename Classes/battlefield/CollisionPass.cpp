#include "battlefield/CollisionPass.h"

#include "battlefield/PathEngineQuadTree.h"
#include "battlefield/TileObject.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using PathEngine::QuadObject;
using PathEngine::QuadTree;
using PathEngine::Rectangle;

std::vector<TileObject*> tileObjectsOf(const QuadTree* node) {
    std::vector<TileObject*> list;
    list.reserve(node->objects().size());
    for (QuadObject* object : node->objects()) list.push_back(static_cast<TileObject*>(object));
    return list;
}

// One examination of an ordered pair. sameKindToo: the parent-against-child comparison,
// where kinds do not matter.
void examine(TileObject* a, TileObject* b, bool sameKindToo, CollisionPassStats* stats) {
    if (a == b || a->getDestroy() || b->getDestroy()) return;
    if (!sameKindToo && a->getTileFunction() == b->getTileFunction()) return;
    if (stats) ++stats->boxTests;
    Rectangle* boxA = a->GetBoundingBox();
    if (!boxA->Collide(b->GetBoundingBox())) return;
    if (stats) ++stats->hits;
    a->onCollideWithTileObject(b->getTileObjectId());
    b->onCollideWithTileObject(a->getTileObjectId());
}

// Below this many objects a node is compared pair by pair; building cells would cost more.
constexpr size_t kGridThreshold = 24;
constexpr int kMaxCellsPerSide = 64;
constexpr std::int64_t kMinCellSize = 32;

// Buckets of object indices by the cells their boxes cover, built from a snapshot of the
// boxes. Asking for the cells of a box gives, in ascending index order, every object whose
// snapshot box could collide with it.
class CellGrid {
public:
    explicit CellGrid(const std::vector<TileObject*>& objects) : m_stamp(objects.size(), 0) {
        std::vector<Span> spans;
        spans.reserve(objects.size());
        std::int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
        for (TileObject* object : objects) {
            Span s = spanOf(object->GetBoundingBox());
            spans.push_back(s);
            minX = std::min(minX, s.x0);
            minY = std::min(minY, s.y0);
            maxX = std::max(maxX, s.x1);
            maxY = std::max(maxY, s.y1);
        }
        m_originX = minX;
        m_originY = minY;
        m_cellW = std::max(kMinCellSize, (maxX - minX) / kMaxCellsPerSide + 1);
        m_cellH = std::max(kMinCellSize, (maxY - minY) / kMaxCellsPerSide + 1);
        m_columns = static_cast<int>((maxX - minX) / m_cellW + 1);
        m_rows = static_cast<int>((maxY - minY) / m_cellH + 1);
        // Counting first, then filling, keeps every cell's indices ascending and in one array.
        m_start.assign(static_cast<size_t>(m_columns * m_rows + 1), 0);
        for (const Span& s : spans) forCells(s, [&](size_t cell) { ++m_start[cell + 1]; });
        for (size_t i = 1; i < m_start.size(); ++i) m_start[i] += m_start[i - 1];
        m_entries.resize(static_cast<size_t>(m_start.back()));
        std::vector<int> fill(m_start.begin(), m_start.end() - 1);
        for (size_t i = 0; i < spans.size(); ++i)
            forCells(spans[i], [&](size_t cell) {
                m_entries[static_cast<size_t>(fill[cell]++)] = static_cast<int>(i);
            });
    }

    // Candidate indices for a box, ascending, each once.
    const std::vector<int>& candidates(Rectangle* box) {
        m_found.clear();
        if (++m_query == 0) { // the stamps wrapped: start them over
            std::fill(m_stamp.begin(), m_stamp.end(), 0u);
            m_query = 1;
        }
        Span s = spanOf(box);
        if (s.x1 < m_originX || s.y1 < m_originY) return m_found;
        forCells(s, [&](size_t cell) {
            for (int k = m_start[cell]; k < m_start[cell + 1]; ++k) {
                const int index = m_entries[static_cast<size_t>(k)];
                if (m_stamp[static_cast<size_t>(index)] == m_query) continue;
                m_stamp[static_cast<size_t>(index)] = m_query;
                m_found.push_back(index);
            }
        });
        std::sort(m_found.begin(), m_found.end());
        return m_found;
    }

private:
    struct Span {
        std::int64_t x0, y0, x1, y1;
    };

    // A box turned inside out still only collides with boxes that overlap its normalised
    // extent, so the normalised extent is a safe bucket.
    static Span spanOf(const Rectangle* b) {
        return {std::min<std::int64_t>(b->GetMinX(), b->GetMaxX()),
                std::min<std::int64_t>(b->GetMinY(), b->GetMaxY()),
                std::max<std::int64_t>(b->GetMinX(), b->GetMaxX()),
                std::max<std::int64_t>(b->GetMinY(), b->GetMaxY())};
    }

    template <typename Visit> void forCells(const Span& s, Visit visit) const {
        const int c0 = clampColumn(s.x0), c1 = clampColumn(s.x1);
        const int r0 = clampRow(s.y0), r1 = clampRow(s.y1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(static_cast<size_t>(r * m_columns + c));
    }
    int clampColumn(std::int64_t x) const {
        return static_cast<int>(std::clamp<std::int64_t>((x - m_originX) / m_cellW, 0, m_columns - 1));
    }
    int clampRow(std::int64_t y) const {
        return static_cast<int>(std::clamp<std::int64_t>((y - m_originY) / m_cellH, 0, m_rows - 1));
    }

    std::int64_t m_originX = 0, m_originY = 0, m_cellW = 1, m_cellH = 1;
    int m_columns = 1, m_rows = 1;
    std::vector<int> m_start;
    std::vector<int> m_entries;
    std::vector<unsigned> m_stamp;
    unsigned m_query = 0;
    std::vector<int> m_found;
};

void passNode(QuadTree* node, bool fast, CollisionPassStats* stats) {
    if (!node) return;
    const std::vector<TileObject*> nodeObjects = tileObjectsOf(node);
    const bool useGrid = fast && nodeObjects.size() >= kGridThreshold;
    std::optional<CellGrid> grid;
    if (useGrid) grid.emplace(nodeObjects);

    if (QuadTree* parent = node->GetParent()) {
        const std::vector<TileObject*> parentObjects = tileObjectsOf(parent);
        for (TileObject* a : parentObjects) {
            if (a->getDestroy()) continue;
            if (grid) {
                for (int index : grid->candidates(a->GetBoundingBox()))
                    examine(a, nodeObjects[static_cast<size_t>(index)], true, stats);
            } else {
                for (TileObject* b : nodeObjects) examine(a, b, true, stats);
            }
        }
    }
    if (nodeObjects.size() > 1) {
        for (TileObject* a : nodeObjects) {
            if (a->getDestroy()) continue;
            if (grid) {
                for (int index : grid->candidates(a->GetBoundingBox()))
                    examine(a, nodeObjects[static_cast<size_t>(index)], false, stats);
            } else {
                for (TileObject* b : nodeObjects) examine(a, b, false, stats);
            }
        }
    }
    for (int i = 0; i < 4; ++i) passNode(node->SubNode(i), fast, stats);
}

} // namespace

void collisionDetect(QuadTree* node, CollisionPassStats* stats) {
    passNode(node, false, stats);
}

void collisionDetectFast(QuadTree* node, CollisionPassStats* stats) {
    passNode(node, true, stats);
}
