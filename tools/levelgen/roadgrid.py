"""The field a road network is laid on: its size and the four ways, the cells a road may take,
the grid of map-source characters, and walking one run across it until a finish accepts it."""

COLS, ROWS = 24, 16
RIGHT, LEFT, UP, DOWN = (1, 0), (-1, 0), (0, -1), (0, 1)
ARROW = {RIGHT: ">", LEFT: "<", UP: "^", DOWN: "v"}
ROAD = set("#+<>^v123456789")
GATES = set("ABCDEFGHI")

# The cells a start or a gate may take on each edge, and the way into the field from there.
# The top corners hold the counters and the speed button, the bottom ones the coins and items.
EDGES = {
    "west": ([(1, r) for r in range(3, 14)], RIGHT),
    "east": ([(22, r) for r in range(3, 14)], LEFT),
    "north": ([(c, 1) for c in range(6, 18)], DOWN),
    "south": ([(c, 14) for c in range(4, 13)], UP),
}



def road_ok(c, r):
    if not (2 <= c <= 21 and 2 <= r <= 13):
        return False
    return not (r == 2 and (c < 5 or c >= 19))


def neighbours(c, r):
    return [(c + 1, r), (c - 1, r), (c, r - 1), (c, r + 1)]


def step(cell, d, k=1):
    return (cell[0] + d[0] * k, cell[1] + d[1] * k)


def direction(a, b):
    return (b[0] - a[0], b[1] - a[1])


def turn_left(d):
    return (d[1], -d[0])


def turn_right(d):
    return (-d[1], d[0])


class Grid:
    def __init__(self):
        self.g = [["."] * COLS for _ in range(ROWS)]

    def get(self, c, r):
        return self.g[r][c] if 0 <= c < COLS and 0 <= r < ROWS else " "

    def set(self, c, r, ch):
        self.g[r][c] = ch

    def is_road(self, c, r):
        return self.get(c, r) in ROAD

    def joins(self, c, r):
        ch = self.get(c, r)
        return ch in ROAD or ch in GATES

    def used(self, c, r):
        return self.get(c, r) != "."

    def copy(self):
        other = Grid()
        other.g = [row[:] for row in self.g]
        return other


def free_around(grid, cell, taken, allow):
    for n in neighbours(*cell):
        if n in allow:
            continue
        if n in taken or grid.joins(*n):
            return False
    return True


def walk(grid, prev, first, d, length, rng, finish):
    """A random road from `first` (entered from `prev`) heading `d` that never runs beside
    another road. finish(nxt, d, path, taken) returns the cells that close the road when it
    may end at nxt."""
    if not road_ok(*first) or grid.used(*first):
        return None
    if any(grid.joins(*n) for n in neighbours(*first) if n != prev):
        return None
    path, taken = [first], {first}
    cur, seg = first, rng.randint(2, 4)
    while len(path) < length[1]:
        if seg == 0:
            d = rng.choices([d, turn_left(d), turn_right(d)], [2, 3, 3])[0]
            seg = rng.randint(2, 6)
        nxt = step(cur, d)
        if len(path) >= length[0]:
            end = finish(nxt, d, path, taken)
            if end is not None:
                return path + end
        if not road_ok(*nxt) or nxt in taken or grid.used(*nxt):
            return None
        for n in neighbours(*nxt):
            if n != cur and (n in taken or grid.joins(*n)):
                return None
        path.append(nxt)
        taken.add(nxt)
        cur, seg = nxt, seg - 1
    return None


def edge_finish(grid, side):
    """Ends a road on an edge cell of `side`, arriving from the field."""
    cells, inward = EDGES[side]
    outward = (-inward[0], -inward[1])
    allowed = set(cells)

    def finish(nxt, d, path, taken):
        if d != outward or nxt not in allowed or grid.used(*nxt) or nxt in taken:
            return None
        if not free_around(grid, nxt, taken, {path[-1]}):
            return None
        return [nxt]
    return finish


def join_finish(grid, road, lo, hi, junctions):
    """Closes a road onto a straight cell of road[lo:hi], meeting it square on. The cell it
    meets becomes a junction."""
    index = {cell: i for i, cell in enumerate(road)}

    def finish(nxt, d, path, taken):
        ahead = step(nxt, d)
        i = index.get(ahead)
        if i is None or not (max(1, lo) <= i < min(hi, len(road) - 1)):
            return None
        if ahead in junctions or any(n in junctions for n in neighbours(*ahead)):
            return None
        a, b = road[i - 1], road[i + 1]
        if not ((a[1] == b[1] and d[0] == 0) or (a[0] == b[0] and d[1] == 0)):
            return None
        if grid.get(*ahead) not in "#":
            return None
        if not road_ok(*nxt) or grid.used(*nxt) or nxt in taken:
            return None
        if not free_around(grid, nxt, taken, {path[-1], ahead}):
            return None
        return [nxt]
    return finish


def gate_finish(grid, gate):
    """Closes a road onto a free side of a gate that stands inside the field."""
    def finish(nxt, d, path, taken):
        if step(nxt, d) != gate or not road_ok(*nxt) or grid.used(*nxt) or nxt in taken:
            return None
        if not free_around(grid, nxt, taken, {path[-1], gate}):
            return None
        return [nxt]
    return finish


def draw(grid, cells, ch="#"):
    for c, r in cells:
        if grid.get(c, r) == ".":
            grid.set(c, r, ch)
