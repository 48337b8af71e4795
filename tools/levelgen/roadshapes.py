"""The shapes a road network takes: the main road from its gate to a start, side roads joining it,
a branch to a second gate, a spiral, a loop, and a stretch turned one-way."""
from roadchecks import runs_apart
from roadgrid import (ARROW, DOWN, EDGES, LEFT, RIGHT, UP, Grid, direction, draw, edge_finish, gate_finish,
                      join_finish, neighbours, road_ok, step, turn_left, turn_right, walk)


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
