/*
 * Compiles a text grid into four tile layers, refusing maps whose roads are malformed, and prints
 * the result as Tiled JSON. compileMap runs a single-use MapCompilation, which checks that roads
 * keep apart, places every cell, adds scenery and then searches from end points back to their
 * starts. Placing a road tile also records its shape in m_shape, and the search depends on those
 * shapes, so it can only run once the whole grid is placed. The first error stops the work and
 * leaves its message in the caller's string. toJson expects a map that compiled successfully.
 */
#include "MapCompiler.h"

#include <deque>
#include <functional>
#include <sstream>

namespace mapc {
namespace {

// Bit flags, so a tile's exits are an OR of them: left and down make 1 + 8 = 9.
enum Exit { Left = 1, Right = 2, Up = 4, Down = 8 };

// Exits of each road shape, in the battlefield's numbering (0..14).
constexpr int kShapeExits[15] = {Right | Down,
                                 Left | Down,
                                 Right | Up,
                                 Left | Up,
                                 Right | Up | Down,
                                 Left | Up | Down,
                                 Left | Right | Down,
                                 Left | Right | Up,
                                 Left | Right,
                                 Up | Down,
                                 Left | Right | Up | Down,
                                 Left,
                                 Right,
                                 Up,
                                 Down};

bool isRoadChar(char c) {
    return c == '#' || c == '+' || (c >= '1' && c <= '9') || c == '<' || c == '>' || c == '^' || c == 'v';
}
bool joinsRoad(char c) {
    return isRoadChar(c) || (c >= 'A' && c <= 'I');
}

// Picks the shape for a set of exits. A dead end gets the straight piece along its axis, so the
// search may also leave it towards the side without road. Shapes 11 to 14 are never returned here;
// they belong to the one-way arrows. Every set of two or more exits has an entry in 0..10, which
// leaves -1 for no exits at all.
int shapeFromExits(int exits) {
    switch (exits) {
    case Left:
    case Right:
        return 8;
    case Up:
    case Down:
        return 9;
    default:
        break;
    }
    for (int s = 0; s <= 10; ++s)
        if (kShapeExits[s] == exits) return s;
    return -1;
}

// Tile of a start or end number from 1 to 9. Each group of three begins 12 tiles after the last: 1
// to 3 give 9 to 11, 4 to 6 give 21 to 23, 7 to 9 give 33 to 35.
int idMarker(int id) {
    return id <= 3 ? 8 + id : id <= 6 ? 17 + id : 26 + id;
}

// Counts from 0, unlike the positions in checkRunsApart, which give a source line and a column
// counted from 1.
std::string at(int column, int row) {
    return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

// Two runs of road laid side by side join into one wide road whose tiles all have three or four
// exits, and zombies cut across it; only a tile the source marks '+' may meet more than two
// others. Four road tiles in a square are two runs touching as well, whatever their marks say.
bool checkRunsApart(const MapSource& src, const std::function<char(int, int)>& cell, std::string& error) {
    // The callback is also asked about cells just outside the grid and must answer those with
    // something that is not road.
    auto where = [&](int c, int r) {
        return "line " + std::to_string(src.gridLine + r) + ", column " + std::to_string(c + 1);
    };
    for (int r = 0; r < src.rows(); ++r)
        for (int c = 0; c < src.columns(); ++c) {
            const char ch = cell(c, r);
            if (!isRoadChar(ch)) continue;
            // Looking only right and down is enough, because each square is met at its top-left
            // tile. A '+' gives no exemption here.
            if (isRoadChar(cell(c + 1, r)) && isRoadChar(cell(c, r + 1)) && isRoadChar(cell(c + 1, r + 1))) {
                error = where(c, r) + ": four road tiles in a square: two roads touch side by side";
                return false;
            }
            // End letters count as neighbours here, though not in the square test above.
            const int touching = joinsRoad(cell(c - 1, r)) + joinsRoad(cell(c + 1, r)) +
                                 joinsRoad(cell(c, r - 1)) + joinsRoad(cell(c, r + 1));
            if (touching > 2 && ch != '+') {
                error = where(c, r) + ": road touches " + std::to_string(touching) +
                        " others side by side; mark a junction with '+'";
                return false;
            }
        }
    return true;
}

// One map compiled: its grid read into the four layers, then every start walked to its end.
class MapCompilation {
public:
    // Members are initialised in the order they are declared, and layer() uses m_count, so m_cols,
    // m_rows and m_count must stay declared ahead of the layers. The three references have to
    // outlive the object.
    MapCompilation(const MapSource& src, CompiledMap& out, std::string& error)
        : m_src(src), m_out(out), m_error(error), m_cols(src.columns()), m_rows(src.rows()),
          m_count(static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows)), m_ground{"ground", layer()},
          m_areas{"areas", layer()}, m_scenery{"scenery", layer()}, m_ids{"ids", layer()},
          m_shape(m_count, -1), m_claimed(m_count, false) {}

    bool run() {
        // Clearing first and filling the layers last means a failed run leaves out without layers.
        m_out = CompiledMap();
        m_out.source = m_src;
        int gid = 1;
        for (const TileSetSource& t : m_src.tileSets) {
            m_out.firstGids.push_back(gid);
            // Each set's numbers start where the previous set's end, and 0 stays free for an empty
            // cell. A 640 x 320 image of 64-pixel tiles holds 10 * 5 = 50, so the first two sets
            // start at 1 and 51.
            gid += (t.imageWidth / m_src.tileWidth) * (t.imageHeight / m_src.tileHeight);
        }
        if (!checkRunsApart(
                m_src, [this](int c, int r) { return cell(c, r); }, m_error))
            return false;
        // Ground, road, block and number tiles are all taken from the first tile set.
        m_g0 = m_out.firstGids[0];
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_cols; ++c)
                if (!placeTile(c, r)) return false;
        if (!placeScenery()) return false;
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_cols; ++c)
                if (!checkStartReachesEnd(c, r)) return false;
        m_out.layers = {m_ground, m_areas, m_scenery, m_ids};
        return true;
    }

private:
    std::vector<int> layer() const { return std::vector<int>(m_count, 0); }

    // Cells outside the map read as blanks, so callers can look at neighbours along the edge
    // without checks of their own.
    char cell(int c, int r) const {
        return c >= 0 && r >= 0 && c < m_cols && r < m_rows
                   ? m_src.grid[static_cast<size_t>(r)][static_cast<size_t>(c)]
                   : ' ';
    }
    size_t index(int c, int r) const {
        return static_cast<size_t>(r) * static_cast<size_t>(m_cols) + static_cast<size_t>(c);
    }

    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    // The ground under every cell, and what the cell's letter puts on the other layers.
    bool placeTile(int c, int r) {
        const size_t i = index(c, r);
        const char ch = cell(c, r);
        m_ground.data[i] = m_g0 + m_src.groundTile;
        if (ch == '#' || ch == '+' || (ch >= '1' && ch <= '9')) {
            // An end letter next to the tile opens an exit too. Road to the left and below gives
            // 9, which is shape 1.
            int exits = (joinsRoad(cell(c - 1, r)) ? Left : 0) | (joinsRoad(cell(c + 1, r)) ? Right : 0) |
                        (joinsRoad(cell(c, r - 1)) ? Up : 0) | (joinsRoad(cell(c, r + 1)) ? Down : 0);
            if (exits == 0) return fail("road tile at " + at(c, r) + " touches no other road");
            m_shape[i] = shapeFromExits(exits);
            m_ground.data[i] = m_g0 + roadLocalForShape(m_shape[i]);
            // Start 5 gets marker 17 + 5 = 22 on the ids layer, above its road tile.
            if (ch >= '1' && ch <= '9') m_ids.data[i] = m_g0 + idMarker(ch - '0');
        } else if (ch == '>' || ch == '<' || ch == 'v' || ch == '^') {
            const int local = ch == '>' ? 36 : ch == '<' ? 37 : ch == 'v' ? 38 : 39;
            // An arrow has the single exit it points to, whatever lies around it. This makes it
            // one-way for the search: '>' can be left only to the right.
            m_shape[i] = ch == '>' ? 12 : ch == '<' ? 11 : ch == 'v' ? 14 : 13;
            m_ground.data[i] = m_g0 + local;
        } else if (ch >= 'A' && ch <= 'I') {
            // m_shape stays -1 for an end point, so no search passes through one.
            m_ground.data[i] = m_g0 + 27;
            m_ids.data[i] = m_g0 + idMarker(ch - 'A' + 1);
        } else if (std::string("Tasbmde").find(ch) != std::string::npos && !m_claimed[i]) {
            return placeBlock(c, r, ch);
        }
        return true;
    }

    // A 2 × 2 block, found from its top-left cell.
    bool placeBlock(int c, int r, char ch) {
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc) {
                const size_t k = index(c + dc, r + dr);
                // The cell test must come first: beyond the edge it reads a blank and fails, so an
                // index outside the map is never looked up in m_claimed. In a row of three equal
                // letters the third fails here, having no partner to its right.
                if (cell(c + dc, r + dr) != ch || m_claimed[k]) {
                    return fail(std::string("'") + ch + "' block at " + at(c, r) +
                                " is not a whole 2 x 2 block");
                }
                m_claimed[k] = true;
            }
        // Only the top-left cell receives tiles; the other three stay 0 on the areas and ids
        // layers.
        const size_t i = index(c, r);
        if (ch == 'd' || ch == 'e') {
            m_areas.data[i] = m_g0 + (ch == 'd' ? 68 : 70);
        } else {
            m_areas.data[i] = m_g0 + 44;
            if (ch != 'T') m_ids.data[i] = m_g0 + (ch == 'a' ? 46 : ch == 's' ? 47 : ch == 'b' ? 58 : 59);
        }
        return true;
    }

    bool placeScenery() {
        for (const Placement& p : m_src.scenery) {
            // A negative set number turns into a huge size_t, so this one comparison refuses it as
            // well.
            if (static_cast<size_t>(p.set) >= m_src.tileSets.size()) {
                return fail("scenery at " + at(p.column, p.row) + " uses tile set " + std::to_string(p.set) +
                            ", not declared");
            }
            if (p.column < 0 || p.row < 0 || p.column >= m_cols || p.row >= m_rows) {
                return fail("scenery at " + at(p.column, p.row) + " lies outside the map");
            }
            // With first numbers 1 and 51, local tile 3 of set 1 becomes 54. A later placement on
            // the same cell replaces an earlier one.
            m_scenery.data[index(p.column, p.row)] = m_out.firstGids[static_cast<size_t>(p.set)] + p.local;
        }
        return true;
    }

    // Every start must reach its end point the way enemies will: backwards from the end
    // point, a neighbour joins when its shape may be left towards the tile that reached it.
    bool checkStartReachesEnd(int c, int r) {
        const char ch = cell(c, r);
        if (ch < '1' || ch > '9') return true;
        // Start '3' belongs to end point 'C'.
        const char end = static_cast<char>('A' + (ch - '1'));
        int ec = -1, er = -1;
        // If the letter occurs more than once, the leftmost column wins, then the topmost row. The
        // break leaves only the inner loop; ec < 0 ends the outer one.
        for (int x = 0; x < m_cols && ec < 0; ++x) // column by column, as the battlefield searches
            for (int y = 0; y < m_rows; ++y)
                if (cell(x, y) == end) {
                    ec = x;
                    er = y;
                    break;
                }
        if (ec < 0) {
            return fail("start tile at " + at(c, r) + " walks to end point " + std::string(1, ch) +
                        ", which the map lacks");
        }
        if (!reachedFrom(ec, er)[index(c, r)]) {
            return fail("start tile at " + at(c, r) + " has no road to end point " + std::string(1, ch));
        }
        return true;
    }

    // Breadth-first search over the recorded shapes, marking every tile from which the end point
    // can be walked to. The end point itself is not marked.
    std::vector<bool> reachedFrom(int ec, int er) const {
        std::vector<bool> reached(m_count, false);
        std::deque<std::pair<int, int>> queue{{ec, er}};
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            const struct {
                // Each step names the exit the neighbour needs to come back here: the tile on the
                // left must have Right open.
                int dx, dy, exit;
            } steps[4] = {{-1, 0, Right}, {1, 0, Left}, {0, -1, Down}, {0, 1, Up}};
            for (const auto& s : steps) {
                int nx = x + s.dx, ny = y + s.dy;
                if (nx < 0 || ny < 0 || nx >= m_cols || ny >= m_rows) continue;
                size_t k = index(nx, ny);
                // The test for a negative shape comes before the table lookup, which -1 would
                // index out of range. Tiles are marked as they are queued, so none enters twice
                // and loops in the road end.
                if (reached[k] || m_shape[k] < 0 || !(kShapeExits[m_shape[k]] & s.exit)) continue;
                reached[k] = true;
                queue.emplace_back(nx, ny);
            }
        }
        return reached;
    }

    const MapSource& m_src;
    CompiledMap& m_out;
    std::string& m_error;
    const int m_cols, m_rows;
    const size_t m_count;
    CompiledLayer m_ground, m_areas, m_scenery, m_ids;
    std::vector<int> m_shape;
    std::vector<bool> m_claimed;
    int m_g0 = 0;
};

} // namespace

// Maps shapes 0 to 10 to tiles in groups that start at 0, 12 and 24; other values fall back to
// tile 0.
int roadLocalForShape(int shape) {
    static const int locals[11] = {0, 1, 2, 3, 12, 13, 14, 15, 24, 25, 26};
    return shape >= 0 && shape <= 10 ? locals[shape] : 0;
}

// Returns false with error set at the first problem; error is not written on success.
bool compileMap(const MapSource& src, CompiledMap& out, std::string& error) {
    return MapCompilation(src, out, error).run();
}

std::string toJson(const CompiledMap& map) {
    const MapSource& s = map.source;
    std::ostringstream j;
    j << "{\"compressionlevel\":-1,\"height\":" << s.rows() << ",\"infinite\":false,\"layers\":[";
    for (size_t l = 0; l < map.layers.size(); ++l) {
        const CompiledLayer& layer = map.layers[l];
        j << (l ? "," : "") << "\n{\"data\":[";
        // Tile numbers go out row by row, in the order index() lays them out.
        for (size_t i = 0; i < layer.data.size(); ++i) j << (i ? "," : "") << layer.data[i];
        j << "],\"height\":" << s.rows() << ",\"id\":" << l + 1 << ",\"name\":\"" << layer.name
          << "\",\"opacity\":1,\"type\":\"tilelayer\",\"visible\":true,\"width\":" << s.columns()
          << ",\"x\":0,\"y\":0}";
    }
    // Layer ids count from 1, so the next free one is the number of layers plus 1.
    j << "],\n\"nextlayerid\":" << map.layers.size() + 1
      << ",\"nextobjectid\":1,\"orientation\":\"orthogonal\",\"renderorder\":\"right-down\",\"tiledversion\":"
         "\"1.8.2\","
         "\"tileheight\":"
      << s.tileHeight << ",\"tilesets\":[";
    for (size_t t = 0; t < s.tileSets.size(); ++t) {
        const TileSetSource& ts = s.tileSets[t];
        int columns = ts.imageWidth / s.tileWidth;
        // Must stay the same sum as in MapCompilation::run, or tilecount would no longer match the
        // gaps between the firstgid values.
        int count = columns * (ts.imageHeight / s.tileHeight);
        j << (t ? "," : "") << "\n{\"columns\":" << columns << ",\"firstgid\":" << map.firstGids[t]
          << ",\"image\":\"" << ts.image << "\",\"imageheight\":" << ts.imageHeight
          << ",\"imagewidth\":" << ts.imageWidth << ",\"margin\":0,\"name\":\"" << ts.name
          << "\",\"spacing\":0,\"tilecount\":" << count << ",\"tileheight\":" << s.tileHeight
          << ",\"tilewidth\":" << s.tileWidth << "}";
    }
    j << "],\n\"tilewidth\":" << s.tileWidth
      << ",\"type\":\"map\",\"version\":\"1.8\",\"width\":" << s.columns() << "}\n";
    return j.str();
}

} // namespace mapc
