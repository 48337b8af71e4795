#include "battlefield/CollisionPass.h"

#include "battlefield/PathEngineQuadTree.h"
#include "battlefield/TileObject.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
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

bool eligible(TileObject* a, TileObject* b, bool sameKindToo) {
    if (a == b || a->getDestroy() || b->getDestroy()) return false;
    return sameKindToo || a->getTileFunction() != b->getTileFunction();
}

void tell(TileObject* a, TileObject* b, CollisionPassStats* stats) {
    if (stats) ++stats->hits;
    a->onCollideWithTileObject(b->getTileObjectId());
    b->onCollideWithTileObject(a->getTileObjectId());
}

// One examination of an ordered pair, as the straightforward pass makes it. sameKindToo: the
// parent-against-child comparison, where kinds do not matter.
void examine(TileObject* a, TileObject* b, bool sameKindToo, CollisionPassStats* stats) {
    if (!eligible(a, b, sameKindToo)) return;
    if (stats) ++stats->boxTests;
    if (a->GetBoundingBox()->Collide(b->GetBoundingBox())) tell(a, b, stats);
}

// One node's turn pair by pair: its parent's objects against its own, then its own among
// themselves.
void plainTurn(QuadTree* node, const std::vector<TileObject*>& nodeObjects, CollisionPassStats* stats) {
    if (QuadTree* parent = node->GetParent()) {
        const std::vector<TileObject*> parentObjects = tileObjectsOf(parent);
        for (TileObject* a : parentObjects) {
            if (a->getDestroy()) continue;
            for (TileObject* b : nodeObjects) examine(a, b, true, stats);
        }
    }
    if (nodeObjects.size() > 1) {
        for (TileObject* a : nodeObjects) {
            if (a->getDestroy()) continue;
            for (TileObject* b : nodeObjects) examine(a, b, false, stats);
        }
    }
}

void plainNode(QuadTree* node, CollisionPassStats* stats) {
    if (!node) return;
    plainTurn(node, tileObjectsOf(node), stats);
    for (int i = 0; i < 4; ++i) plainNode(node->SubNode(i), stats);
}

// Below this many objects a node's rows test every node object; building cells would cost more.
constexpr size_t kGridThreshold = 24;
// Coarse cells: a kept box is tested in a nanosecond or two without a branch, while every
// cell a large box covers costs a pass over the node's bit set.
constexpr int kMaxCellsPerSide = 32;
constexpr int kMinCellShift = 6; // cells of at least 64 × 64

// A box as four plain numbers, kept beside the grid so that testing a candidate does not have
// to reach into the object.
struct Box {
    int minX, minY, maxX, maxY;
    explicit Box(const Rectangle* r)
        : minX(r->GetMinX()), minY(r->GetMinY()), maxX(r->GetMaxX()), maxY(r->GetMaxY()) {}
    // Without a branch: whether a callback moved a box is anyone's guess.
    bool operator==(const Box& o) const {
        return ((minX ^ o.minX) | (minY ^ o.minY) | (maxX ^ o.maxX) | (maxY ^ o.maxY)) == 0;
    }
    // As Rectangle::Collide.
    bool collides(const Box& o) const {
        return (maxX >= o.minX) & (o.maxX >= minX) & (maxY >= o.minY) & (o.maxY >= minY);
    }
};

struct CellSpan {
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1; // empty: filed nowhere
    bool operator==(const CellSpan& o) const = default;
};

// The lists a pass's node turns fill, kept from step to step: a step allocates nothing once the
// field has been this crowded before. One set per pass running at once (a callback may run a
// pass of its own); the turns of one pass come one after the other.
struct TurnBuffers {
    std::vector<TileObject*> nodeObjects, parentObjects;
    std::vector<Box> boxes;
    std::vector<ETileObjectFunction> kinds;
    std::vector<char> ownRule, live;
    std::vector<size_t> overlaps;
    std::vector<QuadObject*> log, logged;
    std::vector<std::uint64_t> bits, scratch;
    std::vector<CellSpan> filed;
    std::unordered_map<const QuadObject*, int> first;
    std::vector<int> nextSame;
};

class BufferLease {
public:
    BufferLease() {
        if (depth() == pool().size()) pool().push_back(std::make_unique<TurnBuffers>());
        m_buffers = pool()[depth()++].get();
    }
    ~BufferLease() { --depth(); }
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;
    TurnBuffers& buffers() { return *m_buffers; }

private:
    static std::vector<std::unique_ptr<TurnBuffers>>& pool() {
        thread_local std::vector<std::unique_ptr<TurnBuffers>> sets;
        return sets;
    }
    static size_t& depth() {
        thread_local size_t running = 0;
        return running;
    }
    TurnBuffers* m_buffers;
};

// One bit set of node-object indices per cell; an object is filed in every cell its box
// covers, so OR-ing the sets of the cells a box covers gives, in index order, every object
// that can collide with it. The cells are laid out once, from the boxes at the start of the
// node's turn; a box that later reaches beyond them is filed in the border cells, which keeps
// the answer a superset. A box turned inside out only collides with boxes that overlap its
// normalised extent, so it is filed by that.
class CellGrid {
public:
    CellGrid(const std::vector<Box>& boxes, const std::vector<char>& live, TurnBuffers& buffers)
        : m_words((boxes.size() + 63) / 64), m_bits(buffers.bits), m_filed(buffers.filed),
          m_scratch(buffers.scratch) {
        m_filed.assign(boxes.size(), CellSpan{});
        std::int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
        for (const Box& b : boxes) {
            minX = std::min<std::int64_t>(minX, std::min(b.minX, b.maxX));
            minY = std::min<std::int64_t>(minY, std::min(b.minY, b.maxY));
            maxX = std::max<std::int64_t>(maxX, std::max(b.minX, b.maxX));
            maxY = std::max<std::int64_t>(maxY, std::max(b.minY, b.maxY));
        }
        m_originX = minX;
        m_originY = minY;
        // Power-of-two cells: finding a box's cells is then a shift, not a division.
        m_shiftX = shiftFor(maxX - minX);
        m_shiftY = shiftFor(maxY - minY);
        m_columns = static_cast<int>(((maxX - minX) >> m_shiftX) + 1);
        m_rows = static_cast<int>(((maxY - minY) >> m_shiftY) + 1);
        m_bits.assign(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows) * m_words, 0);
        m_scratch.assign(m_words, 0);
        for (size_t i = 0; i < boxes.size(); ++i)
            if (live[i]) file(i, cellsOf(boxes[i]));
    }

    CellSpan cellsOf(const Box& b) const {
        return {column(std::min(b.minX, b.maxX)), row(std::min(b.minY, b.maxY)),
                column(std::max(b.minX, b.maxX)), row(std::max(b.minY, b.maxY))};
    }
    const CellSpan& filedAt(size_t index) const { return m_filed[index]; }

    // Moves an object to the cells given (an empty span takes it out).
    void refile(size_t index, const CellSpan& cells) {
        forCells(m_filed[index], [&](std::uint64_t* cell) { cell[index / 64] &= ~bit(index); });
        file(index, cells);
    }

    // Gathers into the scratch set every object filed in one of the cells, from index `from` on.
    void gather(const CellSpan& cells, size_t from) {
        const size_t firstWord = from / 64;
        if (firstWord >= m_words) return;
        std::fill(m_scratch.begin() + static_cast<std::ptrdiff_t>(firstWord), m_scratch.end(), 0);
        // The cells never overlap the scratch set: saying so lets the compiler OR whole vectors.
        std::uint64_t* __restrict scratch = m_scratch.data();
        const size_t words = m_words;
        forCells(cells, [&](const std::uint64_t* __restrict cell) {
            for (size_t w = firstWord; w < words; ++w) scratch[w] |= cell[w];
        });
        m_scratch[firstWord] &= ~std::uint64_t(0) << (from % 64);
    }
    void addCandidate(size_t index) { m_scratch[index / 64] |= bit(index); }
    // Visits every gathered index at or after `from`, in order.
    template <typename Visit> void forEachCandidate(size_t from, Visit visit) const {
        if (from / 64 >= m_words) return;
        const std::uint64_t* scratch = m_scratch.data();
        std::uint64_t bits = scratch[from / 64] & (~std::uint64_t(0) << (from % 64));
        for (size_t w = from / 64;;) {
            for (; bits; bits &= bits - 1) visit(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
            if (++w == m_words) return;
            bits = scratch[w];
        }
    }

private:
    static std::uint64_t bit(size_t index) { return std::uint64_t(1) << (index % 64); }
    static int shiftFor(std::int64_t extent) {
        int shift = kMinCellShift;
        while ((extent >> shift) >= kMaxCellsPerSide) ++shift;
        return shift;
    }

    void file(size_t index, const CellSpan& cells) {
        m_filed[index] = cells;
        forCells(cells, [&](std::uint64_t* cell) { cell[index / 64] |= bit(index); });
    }
    template <typename Visit> void forCells(const CellSpan& c, Visit visit) {
        for (int r = c.r0; r <= c.r1; ++r) {
            std::uint64_t* rowStart =
                &m_bits[static_cast<size_t>(r) * static_cast<size_t>(m_columns) * m_words];
            for (int col = c.c0; col <= c.c1; ++col) visit(rowStart + static_cast<size_t>(col) * m_words);
        }
    }
    // Shifting a negative offset rounds down, so the cell numbers grow with the coordinate.
    int column(int x) const {
        return static_cast<int>(std::clamp<std::int64_t>((x - m_originX) >> m_shiftX, 0, m_columns - 1));
    }
    int row(int y) const {
        return static_cast<int>(std::clamp<std::int64_t>((y - m_originY) >> m_shiftY, 0, m_rows - 1));
    }

    std::int64_t m_originX = 0, m_originY = 0;
    int m_shiftX = kMinCellShift, m_shiftY = kMinCellShift;
    int m_columns = 1, m_rows = 1;
    size_t m_words;
    std::vector<std::uint64_t>& m_bits; // cell after cell, row after row, m_words words each
    std::vector<CellSpan>& m_filed;
    std::vector<std::uint64_t>& m_scratch;
};

// A crowded node's turn in the fast pass, calling back exactly as the straightforward pass.
// Nothing but a callback can change a box while the pass runs, so between two callbacks the
// boxes kept beside the grid are the boxes GetBoundingBox would give. After each callback the
// boxes that may have changed are fetched again and re-filed before the next examination: the
// pair that was just told (whatever their callbacks did to their own boxes) and every object
// the change log names (a box set by hand, a picture set or taken away, by whoever).
class FastNodeTurn {
public:
    // withGrid: file the boxes in cells, for a crowded node; without, every node object is a
    // candidate of every row, tested against the boxes kept here.
    FastNodeTurn(const std::vector<TileObject*>& objects, bool withGrid, CollisionPassStats* stats,
                 TurnBuffers& buffers)
        : m_objects(objects), m_boxes(buffers.boxes), m_kinds(buffers.kinds), m_ownRule(buffers.ownRule),
          m_stats(stats), m_overlaps(buffers.overlaps), m_log(buffers.log), m_logged(buffers.logged),
          m_first(buffers.first), m_nextSame(buffers.nextSame) {
        m_boxes.clear();
        m_ownRule.clear();
        m_kinds.clear();
        m_log.clear();
        if (!m_first.empty()) m_first.clear(); // clearing an empty map would still wipe every bucket
        m_nextSame.clear();
        for (TileObject* object : objects) {
            const Rectangle* box = object->GetBoundingBox();
            m_boxes.emplace_back(box);
            m_ownRule.push_back(!object->handsOutStoredBox(box));
            m_kinds.push_back(object->getTileFunction());
        }
        if (withGrid) {
            // A destroyed object never comes back, so it need not be filed at all.
            buffers.live.clear();
            for (TileObject* object : objects) buffers.live.push_back(!object->getDestroy());
            m_grid.emplace(m_boxes, buffers.live, buffers);
        }
        m_overlaps.resize(objects.size() + 2);
    }

    // Installs the turn's change log for the callbacks to write into; end() puts the earlier
    // one back.
    void begin() { m_outerLog = QuadObject::setBoxChangeLog(&m_log); }
    void end() { QuadObject::setBoxChangeLog(m_outerLog); }

    // The parent's objects against every node object, of any kind.
    void parentRows(const std::vector<TileObject*>& parentObjects) {
        for (TileObject* a : parentObjects)
            m_grid ? row<true>(a, m_objects.size(), true) : row<false>(a, m_objects.size(), true);
    }
    // Every node object against every node object of another kind.
    void nodeRows() {
        for (size_t i = 0; i < m_objects.size(); ++i)
            m_grid ? row<true>(m_objects[i], i, false) : row<false>(m_objects[i], i, false);
    }

private:
    // One object's examinations, in node order. indexA: its place in the node, or the object
    // count for a parent object.
    template <bool kGrid> void row(TileObject* a, size_t indexA, bool anyKind) {
        if (a->getDestroy()) return;
        const Rectangle* fetchedA = a->GetBoundingBox();
        Box boxA(fetchedA);
        const bool ownRuleA = indexA < m_objects.size() ? false : !a->handsOutStoredBox(fetchedA);
        CellSpan cells;
        if (kGrid) {
            cells = m_grid->cellsOf(boxA);
            m_grid->gather(cells, 0);
        }
        const ETileObjectFunction kindA = a->getTileFunction();
        // The overlapping candidates are listed first from the kept boxes alone, without a
        // branch that guesses; the list holds until a callback changes a kept box, the
        // candidates or a's box, and is then listed again from the next index on.
        for (size_t from = 0;;) {
            listOverlaps<kGrid>(a, boxA, kindA, anyKind, from);
            m_changed = false;
            size_t k = 0;
            for (; k < m_listed; ++k) {
                const size_t j = m_overlaps[k];
                __builtin_prefetch(m_objects[m_overlaps[k + 2]]); // the list ends in two valid indices
                TileObject* b = m_objects[j];
                if (b->getDestroy()) continue;
                m_log.clear(); // what fetching boxes may have logged is no change
                const std::uint64_t scene = engine::Node::sceneVersion();
                tell(a, b, m_stats);
                // Nothing logged and no node touched (made, moved, re-parented or destroyed, a
                // battlefield among them): a stored or picture box is as it was.
                const bool quiet = m_log.empty() && engine::Node::sceneVersion() == scene;
                // Quiet, and neither box has a rule of its own: nothing to fetch again.
                if (!quiet || m_ownRule[j] || (indexA < m_objects.size() && m_ownRule[indexA]))
                    afterCallback(indexA, j, quiet);
                if (a->getDestroy()) return; // the rest of its row would be skipped anyway
                // A node object's kept box changes only with m_changed; a parent object's only
                // in a loud callback or by its own rule.
                const bool mayHaveMoved = indexA < m_objects.size() ? m_changed : !quiet || ownRuleA;
                const Box nowA = !mayHaveMoved               ? boxA
                                 : indexA < m_objects.size() ? m_boxes[indexA]
                                                             : Box(a->GetBoundingBox());
                if (!(nowA == boxA)) {
                    boxA = nowA;
                    m_changed = true;
                    // Only an object listed twice is in its parent and in this node at once.
                    if (indexA == m_objects.size()) refileAll(a, j);
                    const CellSpan nowCells = kGrid ? m_grid->cellsOf(boxA) : cells;
                    if (!(nowCells == cells)) {
                        cells = nowCells; // a's reach moved: the rest of its row has other candidates
                        m_grid->gather(cells, j + 1);
                    }
                }
                if (m_changed) break;
            }
            if (k == m_listed) return;
            from = m_overlaps[k] + 1;
        }
    }

    // Lists in m_overlaps, in node order from index `from` on, every candidate of another kind
    // (of any kind with anyKind) whose kept box overlaps a's.
    template <bool kGrid>
    void listOverlaps(const TileObject* a, const Box& boxA, ETileObjectFunction kindA, bool anyKind,
                      size_t from) {
        const size_t count = m_objects.size();
        size_t* out = m_overlaps.data(); // room for every node object and two more
        size_t listed = 0;
        long long tests = 0;
        TileObject* const* objects = m_objects.data();
        const Box* boxes = m_boxes.data();
        const ETileObjectFunction* kinds = m_kinds.data();
        auto examine = [&](size_t j) {
            const bool compared = (anyKind | (kinds[j] != kindA)) & (objects[j] != a);
            tests += compared;
            out[listed] = j;
            listed += compared & boxA.collides(boxes[j]);
        };
        if constexpr (kGrid)
            m_grid->forEachCandidate(from, examine);
        else
            for (size_t j = from; j < count; ++j) examine(j);
        m_listed = listed;
        out[listed] = out[listed + 1] = 0; // for looking ahead past the end
        if (m_stats) m_stats->boxTests += tests;
    }

    [[gnu::always_inline]] void afterCallback(size_t indexA, size_t indexB, bool quiet) {
        if (!m_log.empty()) {
            m_logged.clear();
            m_logged.swap(m_log);
            // A pass run from inside a callback must still hear of what its callbacks did.
            if (m_outerLog) m_outerLog->insert(m_outerLog->end(), m_logged.begin(), m_logged.end());
            for (QuadObject* object : m_logged) refileAll(static_cast<TileObject*>(object), indexB);
        }
        if (indexA < m_objects.size()) refile(indexA, indexB, quiet);
        refile(indexB, indexB, quiet);
        m_log.clear(); // the fetches above are no change either
    }

    // Brings the object at index (and its other entries, should it be listed twice) up to
    // date. Entries after `current` join the current row's candidates: they may have come
    // into its reach.
    void refile(size_t index, size_t current, bool quiet) {
        TileObject* object = m_objects[index];
        // A destroyed object may stay where it is filed: every examination skips it anyway, and
        // taking it out would make the row list its candidates again (bullets die by hundreds).
        if (object->getDestroy() || (quiet && !m_ownRule[index])) return;
        const Rectangle* box = object->GetBoundingBox();
        m_ownRule[index] = !object->handsOutStoredBox(box);
        if (Box(box) == m_boxes[index]) return;
        refileAll(object, current);
    }

    void refileAll(TileObject* object, size_t current) {
        m_changed = true; // kept boxes or candidates may differ now
        indexObjects();
        auto found = m_first.find(object);
        if (found == m_first.end()) return; // not in this node
        const Box box(object->GetBoundingBox());
        const CellSpan cells = object->getDestroy() || !m_grid ? CellSpan{} : m_grid->cellsOf(box);
        for (int k = found->second; k >= 0; k = m_nextSame[static_cast<size_t>(k)]) {
            const size_t index = static_cast<size_t>(k);
            m_boxes[index] = box;
            if (!m_grid) continue; // every later index is a candidate already
            if (!(m_grid->filedAt(index) == cells)) m_grid->refile(index, cells);
            if (index > current) m_grid->addCandidate(index);
        }
    }

    // Where each object sits in the node; needed only once some box changes.
    void indexObjects() {
        if (!m_nextSame.empty() || m_objects.empty()) return;
        m_nextSame.assign(m_objects.size(), -1);
        m_first.reserve(m_objects.size());
        for (size_t i = m_objects.size(); i-- > 0;) {
            auto [it, inserted] = m_first.try_emplace(m_objects[i], static_cast<int>(i));
            if (!inserted) {
                m_nextSame[i] = it->second;
                it->second = static_cast<int>(i);
            }
        }
    }

    const std::vector<TileObject*>& m_objects;
    std::vector<Box>& m_boxes;
    std::vector<ETileObjectFunction>& m_kinds; // an object's kind never changes
    // The object's box comes from a rule of its own, not the stored box or its picture: only
    // fetching it again tells whether a callback changed it.
    std::vector<char>& m_ownRule;
    std::optional<CellGrid> m_grid;
    CollisionPassStats* m_stats;
    std::vector<size_t>& m_overlaps; // the current row's listed candidates, the first m_listed
    size_t m_listed = 0;
    bool m_changed = false; // since the row's list was made
    std::vector<QuadObject*>& m_log;
    std::vector<QuadObject*>& m_logged;
    std::vector<QuadObject*>* m_outerLog = nullptr;
    std::unordered_map<const QuadObject*, int>& m_first;
    std::vector<int>& m_nextSame;
};

// Copies a node's list: a callback may re-file objects in the tree while the turn runs.
void copyObjects(const QuadTree* node, std::vector<TileObject*>& list) {
    list.clear();
    for (QuadObject* object : node->objects()) list.push_back(static_cast<TileObject*>(object));
}

void fastNode(QuadTree* node, CollisionPassStats* stats, TurnBuffers& buffers) {
    if (!node) return;
    std::vector<TileObject*>& nodeObjects = buffers.nodeObjects;
    copyObjects(node, nodeObjects);
    QuadTree* parent = node->GetParent();
    // Nothing to compare: the straightforward turn would call nothing either.
    if (!nodeObjects.empty() && (parent || nodeObjects.size() > 1)) {
        FastNodeTurn turn(nodeObjects, nodeObjects.size() >= kGridThreshold, stats, buffers);
        turn.begin();
        if (parent) {
            copyObjects(parent, buffers.parentObjects);
            turn.parentRows(buffers.parentObjects);
        }
        if (nodeObjects.size() > 1) turn.nodeRows();
        turn.end();
    }
    for (int i = 0; i < 4; ++i) fastNode(node->SubNode(i), stats, buffers);
}

} // namespace

void collisionDetect(QuadTree* node, CollisionPassStats* stats) {
    plainNode(node, stats);
}

void collisionDetectFast(QuadTree* node, CollisionPassStats* stats) {
    BufferLease lease;
    fastNode(node, stats, lease.buffers());
}
