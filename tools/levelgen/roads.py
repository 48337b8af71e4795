"""The road network of a generated level: where its starts and gates stand and how the roads
between them run. A layout code names the shape (see campaign.layout); build_roads turns it into
a grid of map-source characters and checks that every horde walks the road it was meant to.

The rules every network keeps, so the map reads and plays as drawn:
- roads stay off the HUD: rows 2-13 inside columns 2-21, and not on row 2 under the top corners
  (a zombie's picture stands a tile and a half above its feet and would cover the counters);
  starts and gates stand one step further out, on the edges the HUD leaves free;
- two runs never touch side by side: only a marked junction ('+') meets more than two road tiles;
- every start reaches its gate, and the direction field (the same search the game runs) sends it
  along the way it was laid.
"""
import collections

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


# ---- the shapes ------------------------------------------------------------------------------


class Network:
    """The grid and, per start, the cells of its road in walking order (start first)."""

    def __init__(self):
        self.grid = Grid()
        self.roads = []  # {"cells": [...], "id": "1", "gate": "A"}
        self.junctions = set()
        self.gates = {}  # "A" -> cell

    def add_gate(self, name, cell):
        self.gates[name] = cell
        self.grid.set(*cell, name)

    def add_road(self, cells, start_id, gate):
        draw(self.grid, cells[1:])
        self.grid.set(*cells[0], start_id)
        self.roads.append({"cells": cells, "id": start_id, "gate": gate})

    def all_cells(self):
        return [c for road in self.roads for c in road["cells"]]


def pick_edge_cell(rng, side, grid):
    cells, inward = EDGES[side]
    free = [c for c in cells if not grid.used(*c) and not grid.used(*step(c, inward)) and
            all(not grid.joins(*n) for n in neighbours(*step(c, inward)) if n != c)]
    return rng.choice(free) if free else None


def road_from_gate(net, rng, gate_name, gate, inward, start_side, length):
    """The main road, laid from its gate out to a start on `start_side`; returned start first."""
    first = step(gate, inward)
    path = walk(net.grid, gate, first, inward, length, rng, edge_finish(net.grid, start_side))
    return list(reversed(path)) if path else None


def lay_main(net, rng, shape):
    gate_side, start_side = shape["gate"], shape["start"]
    for _ in range(3000):
        if gate_side == "inside":
            gate = (rng.randint(8, 15), rng.randint(5, 10))
            inward = rng.choice([RIGHT, LEFT, UP, DOWN])
        else:
            gate = pick_edge_cell(rng, gate_side, net.grid)
            inward = EDGES[gate_side][1]
        path = road_from_gate(net, rng, "A", gate, inward, start_side, shape["length"])
        if path:
            net.add_gate("A", gate)
            net.add_road(path, "1", "A")
            return True
    return False


def lay_side(net, rng, side, start_id, gate, lo, hi, length, to_gate=None):
    """A further start on `side` whose road joins the main road between lo and hi (walking
    order), or, with to_gate, runs into a gate that stands in the field."""
    main = net.roads[0]["cells"]
    for _ in range(3000):
        start = pick_edge_cell(rng, side, net.grid)
        if start is None:
            return False
        inward = EDGES[side][1]
        if to_gate is not None:
            finish = gate_finish(net.grid, to_gate)
        else:
            finish = join_finish(net.grid, main, lo, hi, net.junctions)
        path = walk(net.grid, start, step(start, inward), inward, length, rng, finish)
        if not path:
            continue
        cells = [start] + path
        if to_gate is None:
            ahead = step(cells[-1], direction(cells[-2], cells[-1]))
            net.junctions.add(ahead)
            net.grid.set(*ahead, "+")
        net.add_road(cells, start_id, gate)
        return True
    return False


def lay_branch(net, rng, side, lo, hi, length):
    """A fork: a road leaving the main road sideways for gate B on `side`."""
    main = net.roads[0]["cells"]
    grid = net.grid
    for _ in range(4000):
        i = rng.randrange(lo, hi)
        cell, a, b = main[i], main[i - 1], main[i + 1]
        if cell in net.junctions or any(n in net.junctions for n in neighbours(*cell)):
            continue
        if a[1] == b[1]:
            d = rng.choice([UP, DOWN])
        elif a[0] == b[0]:
            d = rng.choice([LEFT, RIGHT])
        else:
            continue
        first = step(cell, d)
        if not road_ok(*first) or grid.used(*first):
            continue
        if any(grid.joins(*n) for n in neighbours(*first) if n != cell):
            continue
        path = walk(grid, cell, first, d, length, rng, edge_finish(grid, side))
        if path:
            gate = path[-1]
            draw(grid, path[:-1])
            net.add_gate("B", gate)
            net.junctions.add(cell)
            grid.set(*cell, "+")
            return i, path
    return None


def spiral_cells(centre, first, clockwise, arms):
    """The cells of a square spiral wound outwards from `centre`, arm by arm."""
    cells, cur, d = [], centre, first
    for n in arms:
        for _ in range(n):
            cur = step(cur, d)
            cells.append(cur)
        d = turn_right(d) if clockwise else turn_left(d)
    return cells, d


def lay_spiral(net, rng, shape):
    """A road wound round its gate: the horde circles the middle of the field before it gets
    there, so towers inside the coils see it again and again."""
    for _ in range(3000):
        gate = (rng.randint(9, 14), rng.randint(6, 9))
        first = rng.choice([RIGHT, LEFT, UP, DOWN])
        clockwise = rng.random() < 0.5
        a, b = rng.randint(2, 3), rng.randint(2, 3)
        grow = rng.choice([(3, 3), (4, 3), (3, 3)])
        turns = rng.randint(5, 7)
        arms = []
        for k in range(turns):
            base, add = (a, grow[0]) if k % 2 == 0 else (b, grow[1])
            arms.append(base + add * (k // 2))
        cells, d = spiral_cells(gate, first, clockwise, arms)
        if not all(road_ok(*c) for c in cells):
            continue
        trial = Network()
        trial.add_gate("A", gate)
        draw(trial.grid, cells)
        if not runs_apart(trial.grid, set()):
            continue
        # the last coil runs on out to the edge the horde comes from
        length = (max(2, shape["length"][0] - len(cells)), 40)
        tail = walk(trial.grid, cells[-1], step(cells[-1], d), d, length, rng,
                    edge_finish(trial.grid, shape["start"]))
        if not tail:
            continue
        path = list(reversed(cells + tail))
        net.add_gate("A", gate)
        net.add_road(path, "1", "A")
        return True
    return False


def lay_loop(net, rng, shape):
    """A roundabout: the road comes in, runs three sides of a ring one way round and leaves
    beside where it came in; the short way between the two is a one-way lane against it, so
    the towers in and around the ring see the horde pass twice."""
    for _ in range(4000):
        w, h = rng.randint(7, 11), rng.randint(5, 7)
        x0, y0 = rng.randint(3, 20 - w), rng.randint(3, 12 - h)
        ring = ([(x, y0) for x in range(x0, x0 + w)] + [(x0 + w, y) for y in range(y0, y0 + h)] +
                [(x, y0 + h) for x in range(x0 + w, x0, -1)] + [(x0, y) for y in range(y0 + h, y0, -1)])
        if not all(road_ok(*c) for c in ring):
            continue
        if rng.random() < 0.5:
            ring.reverse()  # counter-clockwise
        k = len(ring)
        # the junctions sit on one straight side, the lane of `gap` tiles between them
        gap = rng.randint(2, 3)
        i1 = rng.randrange(k)
        i2 = (i1 - gap - 1) % k  # the exit, reached the long way round
        lane = [ring[(i2 + j) % k] for j in range(1, gap + 1)]
        span = [ring[(i2 + j) % k] for j in range(gap + 2)]
        corners = {(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)}
        if any(c in corners for c in span):
            continue
        j1, j2 = ring[i1], ring[i2]
        along = direction(ring[(i2 + 1) % k], ring[(i2 + 2) % k])
        centre = (x0 + w / 2.0, y0 + h / 2.0)
        out = (0, 1 if j1[1] > centre[1] else -1) if along[1] == 0 else (1 if j1[0] > centre[0] else -1, 0)
        inside = (-out[0], -out[1])
        trial = Network()
        draw(trial.grid, ring)
        for c in lane:
            trial.grid.set(*c, ARROW[along])
        trial.grid.set(*j1, "+")
        trial.grid.set(*j2, "+")
        if shape["gate"] == "inside":
            gate = step(j2, inside, 2)
            exit_cells = [step(j2, inside)]
            if trial.grid.used(*gate) or trial.grid.used(*exit_cells[0]):
                continue
        else:
            exit_path = walk(trial.grid, j2, step(j2, out), out, (2, 30), rng,
                             edge_finish(trial.grid, shape["gate"]))
            if not exit_path:
                continue
            gate, exit_cells = exit_path[-1], exit_path[:-1]
        draw(trial.grid, exit_cells)
        trial.grid.set(*gate, "A")
        entry = walk(trial.grid, j1, step(j1, out), out, (2, 30), rng, edge_finish(trial.grid, shape["start"]))
        if not entry:
            continue
        long_way = []
        j = i1
        while j != i2:
            long_way.append(ring[j])
            j = (j + 1) % k
        path = list(reversed(entry)) + long_way + [j2] + exit_cells + [gate]
        net.grid = trial.grid
        net.junctions |= {j1, j2}
        net.gates["A"] = gate
        net.add_road(path, "1", "A")
        return True
    return False


# ---- checks -------------------------------------------------------------------------------


def runs_apart(grid, junctions):
    """True when no two runs touch side by side: the rule mapc holds every source to."""
    for r in range(ROWS):
        for c in range(COLS):
            if not grid.is_road(c, r):
                continue
            if grid.is_road(c + 1, r) and grid.is_road(c, r + 1) and grid.is_road(c + 1, r + 1):
                return False
            if sum(grid.joins(*n) for n in neighbours(c, r)) > 2 and (c, r) not in junctions and \
                    grid.get(c, r) != "+":
                return False
    return True


def exits(grid, c, r):
    ch = grid.get(c, r)
    if ch in ARROW.values():
        return [d for d, a in ARROW.items() if a == ch]
    return [d for d in (LEFT, RIGHT, UP, DOWN) if grid.joins(*step((c, r), d))]


def direction_field(grid, gate):
    """The game's search: backwards from the gate, left, right, up and down in turn, a road tile
    takes the way towards the tile that reached it when its shape may be left that way."""
    field = {}
    queue = collections.deque([gate])
    while queue:
        c, r = queue.popleft()
        for n, towards in (((c - 1, r), RIGHT), ((c + 1, r), LEFT), ((c, r - 1), DOWN), ((c, r + 1), UP)):
            if n in field or not grid.is_road(*n) or towards not in exits(grid, *n):
                continue
            field[n] = towards
            queue.append(n)
    return field


def walked(grid, gates, start, gate_name):
    """The cells a horde from `start` walks to its gate, gate last; None when it never gets there."""
    field = direction_field(grid, gates[gate_name])
    path, cur = [start], start
    while cur != gates[gate_name]:
        if cur not in field or len(path) > COLS * ROWS:
            return None
        cur = step(cur, field[cur])
        path.append(cur)
    return path


def one_way(net, rng):
    """Turns a straight stretch of four tiles of a road into a one-way lane the way its horde
    walks, a tile of ordinary road before and after and no junction inside."""
    grid = net.grid
    candidates = []
    for road in net.roads[1:] + net.roads[:1]:
        cells = road["cells"]
        for i in range(2, len(cells) - 6):
            run = cells[i - 1:i + 5]
            d = direction(run[0], run[1])
            if all(direction(run[j], run[j + 1]) == d for j in range(5)) and \
                    all(grid.get(*c) == "#" and sum(grid.joins(*n) for n in neighbours(*c)) == 2
                        for c in run):
                candidates.append((run[1:5], d))
        if candidates:
            break
    if not candidates:
        return False
    run, d = rng.choice(candidates)
    for c, r in run:
        grid.set(c, r, ARROW[d])
    return True


SIDES = ["west", "north", "east", "south"]
SHAPES = {"w": ("west", "east"), "e": ("east", "west"), "n": ("north", "south"), "s": ("south", "north")}


def plan(shape, rng):
    """The sides of a layout: the main start, the main gate, and the further starts."""
    kind = shape["kind"]
    if kind in SHAPES:
        start, gate = SHAPES[kind]
    else:
        start = rng.choice(SIDES)
        gate = "inside" if kind in "cp" or rng.random() < 0.5 else \
            rng.choice([s for s in SIDES if s != start])
    others = [s for s in SIDES if s not in (start, gate)]
    rng.shuffle(others)
    extra = (others + [start, start])[:shape["starts"] - 1]
    return dict(shape, start=start, gate=gate, extra=extra)


def lay(shape, rng):
    """One attempt at a layout's network; None when this attempt did not fit."""
    net = Network()
    kind = shape["kind"]
    laid = lay_spiral(net, rng, shape) if kind == "p" else \
        lay_loop(net, rng, shape) if kind == "l" else lay_main(net, rng, shape)
    if not laid:
        return None
    main = net.roads[0]["cells"]
    fork = None
    if shape["gates"] == 2:
        sides = [s for s in SIDES if s != shape["gate"] and s not in shape["extra"][:1]]
        hi = len(main) - 6
        branch = lay_branch(net, rng, rng.choice(sides), len(main) // 3, hi,
                            (6, max(8, len(main) // 2))) if hi > len(main) // 3 else None
        if not branch:
            return None
        fork = branch[0]
    for s, side in enumerate(shape["extra"]):
        # with a fork the second horde joins before it and takes the branch to gate B
        to_b = fork is not None and s == 0
        start_id, gate = ("2", "B") if to_b else ("1", "A")
        hi = fork - 2 if to_b else len(main) - 4
        into_gate = net.gates["A"] if shape["gate"] == "inside" and not to_b and rng.random() < 0.6 \
            else None
        if not lay_side(net, rng, side, start_id, gate, 3, max(4, hi), shape["side"], into_gate):
            return None
    if shape["oneway"] and not one_way(net, rng):
        return None
    if not runs_apart(net.grid, net.junctions):
        return None
    for road in net.roads:
        road["walk"] = walked(net.grid, net.gates, road["cells"][0], road["gate"])
        if road["walk"] is None:
            return None
    return net


def build_roads(shape, rng, attempts=300):
    for _ in range(attempts):
        net = lay(plan(shape, rng), rng)
        if net:
            return net
    raise RuntimeError("no road network for %r" % shape)
