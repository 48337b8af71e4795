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
from roadchecks import runs_apart, walked
from roadgrid import COLS, ROWS  # noqa: F401 (the field's size, as levelgen reads it)
from roadshapes import Network, lay_branch, lay_loop, lay_main, lay_side, lay_spiral, one_way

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
