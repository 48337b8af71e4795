#!/usr/bin/env python3
"""Writes the campaign's level sources from the per-world description in campaign.py.

    tools/levelgen/levelgen.py [N ...]     write every generated level, or only levels N
    tools/levelgen/levelgen.py --tables    print the level table of docs/campaign.md

For every level from 4 to 72 it writes the readable map source tools/mapc/levels/levelN.map
(compiled to resources/worlds/maps/levelN.json by tools/make-assets.sh) and the level document
resources/worlds/levels/levelN.xml. Levels 1 to 3 were written by hand and stay as they are; the
numbers of all 72 follow the one model in docs/campaign.md, which this script prints as tables
(--tables). Everything is seeded by the level number, so running it twice writes the same bytes.
"""
import os
import random
import sys

sys.dont_write_bytecode = True  # keep tools/levelgen free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign as C  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
COLS, ROWS = 24, 16
RIGHT, LEFT, UP, DOWN = (1, 0), (-1, 0), (0, -1), (0, 1)
ARROW = {RIGHT: ">", LEFT: "<", UP: "^", DOWN: "v"}


def under_hud(c, r):
    return r == 0 or r == ROWS - 1 or (r < 2 and (c < 5 or c >= COLS - 5))


def interior(c, r):
    # Roads keep one column in from the sides (the castle pictures of wide windows cover the
    # outer one) and off the HUD's rows and row 14 under the item buttons.
    return 2 <= c <= 21 and 2 <= r <= 13


class Grid:
    def __init__(self):
        self.g = [["."] * COLS for _ in range(ROWS)]

    def get(self, c, r):
        return self.g[r][c] if 0 <= c < COLS and 0 <= r < ROWS else " "

    def set(self, c, r, ch):
        self.g[r][c] = ch

    def is_road(self, c, r):
        return self.get(c, r) not in ".TdeX "


def neighbours(c, r):
    return [(c + 1, r), (c - 1, r), (c, r - 1), (c, r + 1)]


def walk(grid, start, first_dir, length, rng, finish):
    """A random road from start (already a road cell) that never runs beside another road.
    finish(cell, dir, path) returns the cells that close the road when it may end at cell."""
    path = [start]
    cur, d = start, first_dir
    taken = {start}
    seg = rng.randint(2, 4)
    while len(path) < length[1]:
        if seg == 0:
            options = [d, (d[1], d[0]), (-d[1], -d[0])]
            weights = [2, 3, 3]
            pick = rng.choices(options, weights)[0]
            d = pick
            seg = rng.randint(2, 6)
        nxt = (cur[0] + d[0], cur[1] + d[1])
        if len(path) >= length[0]:
            end = finish(nxt, d, path, taken)
            if end is not None:
                return path + end
        if not interior(*nxt) or nxt in taken or grid.is_road(*nxt):
            return None
        for n in neighbours(*nxt):
            if n != cur and (n in taken or grid.is_road(*n)):
                return None
        path.append(nxt)
        taken.add(nxt)
        cur = nxt
        seg -= 1
    return None


def free_around(grid, cell, taken, allow):
    for n in neighbours(*cell):
        if n in allow:
            continue
        if n in taken or grid.is_road(*n):
            return False
    return True


def gate_finish(grid, rows, gate_char):
    def finish(nxt, d, path, taken):
        # the road reaches column 21 heading east and the gate stands at column 22
        c, r = nxt
        if d != RIGHT or c != 21 or r not in rows:
            return None
        gate = (22, r)
        if grid.is_road(*nxt) or nxt in taken:
            return None
        if not free_around(grid, nxt, taken, {path[-1], gate}):
            return None
        if not free_around(grid, gate, taken, {nxt}):
            return None
        return [nxt, gate]
    return finish


def join_finish(grid, road, lo, hi):
    """Closes a side road onto road[lo:hi] at a straight cell, meeting it square on."""
    index = {cell: i for i, cell in enumerate(road)}

    def finish(nxt, d, path, taken):
        ahead = (nxt[0] + d[0], nxt[1] + d[1])
        i = index.get(ahead)
        if i is None or not (lo <= i < hi):
            return None
        a, b = road[i - 1], road[i + 1]
        horizontal = a[1] == b[1]
        vertical = a[0] == b[0]
        if not (horizontal and d[0] == 0) and not (vertical and d[1] == 0):
            return None
        if not interior(*nxt) or grid.is_road(*nxt) or nxt in taken:
            return None
        if not free_around(grid, nxt, taken, {path[-1], ahead}):
            return None
        return [nxt]
    return finish


def draw(grid, cells, ch="#"):
    for c, r in cells:
        if grid.get(c, r) == ".":
            grid.set(c, r, ch)


def direction(a, b):
    return (b[0] - a[0], b[1] - a[1])


def road_from_west(grid, rng, length, gate_rows, gate_char, start_rows):
    for _ in range(4000):
        r = rng.choice(start_rows)
        start = (1, r)
        if grid.is_road(*start) or any(grid.is_road(*n) for n in neighbours(*start)):
            continue
        path = walk(grid, (2, r), RIGHT, length, rng, gate_finish(grid, gate_rows, gate_char))
        if path:
            return [start] + path
    return None


def side_road(grid, rng, road, length, lo, hi, north):
    for _ in range(6000):
        if north:
            start = (rng.randint(6, 17), 1)
            first = (start[0], 2)
            d = DOWN
        else:
            start = (1, rng.randint(2, 13))
            first = (2, start[1])
            d = RIGHT
        if grid.is_road(*start) or grid.is_road(*first):
            continue
        if any(grid.is_road(*n) for n in neighbours(*first) if n != start):
            continue
        path = walk(grid, first, d, length, rng, join_finish(grid, road, lo, hi))
        if path:
            return [start] + path
    return None


def branch_road(grid, rng, road, lo, hi, length, gate_rows):
    """A road leaving road[lo:hi] sideways for a second gate on the east side."""
    for _ in range(6000):
        i = rng.randrange(lo, hi)
        c, r = road[i]
        a, b = road[i - 1], road[i + 1]
        if a[1] == b[1] == r:
            dirs = [UP, DOWN]
        elif a[0] == b[0] == c:
            dirs = [RIGHT]
        else:
            continue
        d = rng.choice(dirs)
        first = (c + d[0], r + d[1])
        if not interior(*first) or grid.is_road(*first):
            continue
        if any(grid.is_road(*n) for n in neighbours(*first) if n != (c, r)):
            continue
        path = walk(grid, first, d, length, rng, gate_finish(grid, gate_rows, "B"))
        if path:
            return path
    return None


def make_roads(shape, rng):
    """Roads for a layout: 'starts' start points, 'gates' gates (a fork when two), optional
    one-way stretch. Returns the grid and the roads (each start's path to its gate)."""
    starts, gates = shape["starts"], shape["gates"]
    for attempt in range(200):
        grid = Grid()
        lo, hi = shape["length"]
        main = road_from_west(grid, rng, (lo, hi), list(range(3, 13)), "A", list(range(3, 13)))
        if not main:
            continue
        draw(grid, main[1:-1])
        grid.set(*main[0], "1")
        grid.set(*main[-1], "A")
        roads = [{"cells": main, "gate": "A", "id": "1"}]
        ok = True
        branch = None
        if gates == 2:
            blen = (6, max(8, len(main) // 2))
            branch = branch_road(grid, rng, main, len(main) // 3, len(main) - 6, blen,
                                 [r for r in range(3, 13) if abs(r - main[-1][1]) >= 3])
            if not branch:
                continue
            draw(grid, branch[:-1])
            grid.set(*branch[-1], "B")
        for s in range(1, starts):
            north = (s % 2 == 1) if shape.get("north", True) else False
            join_hi = len(main) - 5
            if branch:
                # the second horde joins the main road before the fork so it takes the branch
                fork_index = next(i for i, cell in enumerate(main)
                                  if any(n == branch[0] for n in neighbours(*cell)))
                join_hi = fork_index - 2
            slen = shape.get("side", (10, 26))
            side = side_road(grid, rng, main, slen, 4, max(5, join_hi), north)
            if not side:
                ok = False
                break
            # with a fork the second horde takes the branch to gate 2, any third the main road
            start_id = "2" if (branch and s == 1) else "1"
            draw(grid, side[1:])
            grid.set(*side[0], start_id)
            roads.append({"cells": side, "gate": "B" if start_id == "2" else "A", "id": start_id})
        if not ok:
            continue
        if gates == 2 and starts < 2:
            continue
        if shape.get("oneway"):
            if not one_way(grid, roads, rng):
                continue
        return grid, roads, branch
    raise RuntimeError("no road layout for %r" % shape)


def one_way(grid, roads, rng):
    """Turns a straight stretch of a side road (or of the main road) into a one-way lane in
    the direction its zombies walk."""
    candidates = []
    for road in roads[1:] + roads[:1]:
        cells = road["cells"]
        for i in range(2, len(cells) - 6):
            run = cells[i:i + 4]
            d = direction(run[0], run[1])
            if all(direction(run[j], run[j + 1]) == d for j in range(3)):
                # keep one ordinary tile before and after, and no junction inside
                if all(sum(grid.is_road(*n) for n in neighbours(*c)) == 2 for c in run) and \
                        direction(cells[i - 1], run[0]) == d and direction(run[-1], cells[i + 4]) == d:
                    candidates.append((run, d))
        if candidates:
            break
    if not candidates:
        return False
    run, d = rng.choice(candidates)
    for c, r in run:
        grid.set(c, r, ARROW[d])
    return True


def block_free(grid, c, r, taken):
    for dc in (0, 1):
        for dr in (0, 1):
            cc, rr = c + dc, r + dr
            if grid.get(cc, rr) != "." or under_hud(cc, rr) or (cc, rr) in taken:
                return False
    return True


def sees(grid, c, r, reach=125):
    """Road tiles whose centres lie within reach of a 2 × 2 block's centre."""
    x, y = (c + 1) * 40, (r + 1) * 40
    n = 0
    for rr in range(ROWS):
        for cc in range(COLS):
            if grid.is_road(cc, rr):
                px, py = cc * 40 + 20, rr * 40 + 20
                if (px - x) ** 2 + (py - y) ** 2 <= reach * reach:
                    n += 1
    return n


def place_blocks(grid, rng, plots, decorations):
    cands = []
    for r in range(2, 13):
        for c in range(1, 22):
            if block_free(grid, c, r, set()):
                s = sees(grid, c, r)
                if s >= 3:
                    cands.append((s, c, r))
    rng.shuffle(cands)
    cands.sort(key=lambda t: -t[0])
    taken = set()
    chosen = []

    def claim(c, r, ch):
        for dc in (0, 1):
            for dr in (0, 1):
                grid.set(c + dc, r + dr, ch)
        # keep a tile of ground round every block so each one reads as its own
        for dc in range(-1, 3):
            for dr in range(-1, 3):
                taken.add((c + dc, r + dr))

    # The best spots first, then a few weaker ones: more plots than the coins can fill, of
    # uneven worth, so where to build stays a choice.
    strong = plots - max(2, plots // 3)
    for s, c, r in cands:
        if len(chosen) >= strong:
            break
        if block_free(grid, c, r, taken):
            claim(c, r, "T")
            chosen.append((s, c, r))
    # decorations sit on spots a tower would like
    placed = 0
    for s, c, r in cands:
        if placed >= decorations:
            break
        if block_free(grid, c, r, taken) and rng.random() < 0.5:
            claim(c, r, "de"[placed % 2])
            placed += 1
    weak = [t for t in cands if t[0] <= (cands[0][0] * 2) // 3] if cands else []
    rng.shuffle(weak)
    for s, c, r in weak + cands:
        if len(chosen) >= plots:
            break
        if block_free(grid, c, r, taken):
            claim(c, r, "T")
            chosen.append((s, c, r))
    return chosen, placed


def place_scenery(grid, rng, palette, count):
    """Clusters of scenery on the bare ground: a few groves or yards, and loose pieces."""
    placed = []
    used = set()

    def free(c, r):
        return (grid.get(c, r) == "." and not under_hud(c, r) and 1 <= r <= 13 and
                (c, r) not in used)

    def put(s, local, c, r):
        placed.append((s, local, c, r))
        used.add((c, r))

    centres = [(rng.randint(1, 22), rng.randint(2, 12)) for _ in range(5)]
    tries = 0
    while len(placed) < count and tries < 4000:
        tries += 1
        cx, cy = rng.choice(centres)
        c = max(0, min(23, cx + rng.randint(-3, 3)))
        r = max(1, min(13, cy + rng.randint(-2, 2)))
        if tries % 3 == 0:
            c, r = rng.randint(0, 23), rng.randint(1, 13)
        kind = rng.random()
        s = 1 if rng.random() < palette["share1"] else 2
        pal = palette[s]
        if kind < 0.12 and pal.get("tall") and free(c, r) and free(c, r + 1) and r + 1 <= 13:
            top = rng.choice(pal["tall"])
            put(s, top, c, r)
            put(s, top + 4, c, r + 1)
        elif kind < 0.17 and pal.get("fence"):
            n = rng.randint(3, 5)
            if all(free(c + k, r) for k in range(n)) and c + n <= 24:
                left, mid, right = pal["fence"]
                put(s, left, c, r)
                for k in range(1, n - 1):
                    put(s, mid, c + k, r)
                put(s, right, c + n - 1, r)
        elif free(c, r):
            put(s, rng.choice(pal["single"]), c, r)
    return placed


def mirror(grid):
    swap = {">": "<", "<": ">"}
    for r in range(ROWS):
        grid.g[r] = [swap.get(ch, ch) for ch in reversed(grid.g[r])]


# ---- the level document ----------------------------------------------------------------

def seconds_per_hp(mix):
    total = sum(w for kind, w in mix if kind != "boss")
    return sum(w / total * C.min_delay(kind) / C.ENEMY_HP[kind] for kind, w in mix if kind != "boss")


def heavier(mix, rate, kinds):
    """Gives the brutes the share that lets the wave's hit points arrive at its rate with the
    zombies of a column still apart: a fast wave of walkers alone would be one long heap."""
    if "brute" not in kinds:
        return mix
    need, allowed = seconds_per_hp(mix), 1.0 / rate
    if need <= allowed:
        return mix
    heavy = C.min_delay("brute") / C.ENEMY_HP["brute"]
    total = sum(w for kind, w in mix if kind != "boss")
    share = 10.0 if allowed <= heavy else min(10.0, (need - allowed) / (allowed - heavy))
    out = [(kind, w / total) for kind, w in mix if kind != "brute"]
    out.append(("brute", share + sum(w / total for kind, w in mix if kind == "brute")))
    return out


def wave_list(lvl, rng):
    """The waves at every start: one set of waves, each start its share of the level's pressure.
    A zombie follows the one before after a delay in step with its hit points, so the hit
    points arrive at an even rate through the wave."""
    n = lvl["n"]
    waves = C.waves(n)
    kinds = C.kinds_by(n)
    new = C.new_kind(n)
    points = []
    for p, start in enumerate(lvl["starts"]):
        share = start["share"]
        point_waves = []
        for k in range(waves):
            hp = C.wave_hp(n, k, waves) * share
            rate = hp / C.wave_seconds(k)
            mix = C.mix(n, k, waves, p, kinds, new, rng)
            mix = heavier(mix, rate, kinds)
            # a wave that cannot arrive in time even so is cut to twice its planned length
            hp = min(hp, 2 * C.wave_seconds(k) / seconds_per_hp(mix))
            rate = max(rate, hp / (2 * C.wave_seconds(k)))
            total = sum(w for _, w in mix)
            enemies = []
            for kind, w in mix:
                if kind == "boss":
                    continue
                count = max(1, round(hp * w / total / C.ENEMY_HP[kind]))
                delay = max(C.min_delay(kind), C.ENEMY_HP[kind] / rate)
                enemies.append([(kind, round(delay, 1))] * count)
            # the kinds take turns in small groups, so a wave is not one kind then another
            wave = []
            while any(enemies):
                for group in enemies:
                    wave += group[:4]
                    del group[:4]
            if any(kind == "boss" for kind, _ in mix):
                wave.append(("boss", 2.0))
            point_waves.append(wave)
        points.append(point_waves)
    return points


def write_xml(lvl, points):
    n = lvl["n"]
    lines = ['<?xml version="1.0"?>',
             '<iScript scml_version="1.0" generator="Quenforth" version="1.0">',
             "\t<!--"]
    for text in lvl["comment"]:
        lines.append("\t" + text)
    lines.append("\tWritten by tools/levelgen from tools/levelgen/campaign.py; the numbers follow the")
    lines.append("\tmodel of docs/campaign.md. towers is level-major (level 1 of arrow, slow, bomb and")
    lines.append("\tmachine, then level 2 of each); items are heal, napalm, firework, constructor, engineer.")
    lines.append("\t-->")
    guide = C.new_kind(n) or ""
    lines.append('\t<level map="level%d.json" hp="%d" budget="%d" guideEnemy="%s"' %
                 (n, C.HEARTS, C.budget(n), guide))
    lines.append('\t\ttowers="%s" items="%s"' % (",".join(map(str, C.tower_flags(n))),
                                                 ",".join(map(str, C.item_flags(n)))))
    lines.append('\t\tstarScore="%s" rewordCoin="%s" gemBonus="%d">' % (
        ",".join(map(str, C.star_score(n))), ",".join(map(str, C.reward(n))), C.gem_bonus(n)))
    for start, waves in zip(lvl["starts"], points):
        lines.append("\t\t<!-- %s -->" % start["what"])
        lines.append('\t\t<point indexX="%d" indexY="%d" beginTime="%g">' %
                     (start["cell"][0], start["cell"][1], start["begin"]))
        for wave in waves:
            lines.append("\t\t\t<wave>")
            for kind, delay in wave:
                lines.append('\t\t\t\t<enemy name="%s" delay="%g" />' % (kind, delay))
            lines.append("\t\t\t</wave>")
        lines.append("\t\t</point>")
    lines.append("\t</level>")
    lines.append("</iScript>")
    return "\n".join(lines) + "\n"


def write_map(lvl, grid, scenery):
    w = C.WORLDS[lvl["world"]]
    out = ["# %s, level %d (campaign level %d): %s" % (w["name"], lvl["index"] + 1, lvl["n"],
                                                       lvl["title"])]
    for text in lvl["map_comment"]:
        out.append("# " + text)
    out.append("# Written by tools/levelgen; edit tools/levelgen/campaign.py and run it again.")
    out.append("tilesize 40 40")
    for name, image, wd, ht in w["tilesets"]:
        out.append("tileset %s %s %d %d" % (name, image, wd, ht))
    out.append("ground 5")
    out.append("# scenery: place SET LOCAL COLUMN ROW, set 1 the %s, set 2 the %s" %
               (w["tilesets"][1][0], w["tilesets"][2][0]))
    for s, local, c, r in scenery:
        out.append("place %d %d %d %d" % (s, local, c, r))
    out.append("map")
    for row in grid.g:
        out.append("".join(row))
    out.append("end")
    return "\n".join(out) + "\n"


def build_level(n):
    rng = random.Random(1000 + n)
    world, index = (n - 1) // 18, (n - 1) % 18
    shape = C.layout(n)
    grid, roads, branch = make_roads(shape, rng)
    # walking distances to the meeting points, for the stagger of the hordes
    main = roads[0]["cells"]
    starts = []
    main_len = len(main) - 2
    lengths = [main_len]
    for road in roads[1:]:
        cells = road["cells"]
        join = cells[-1]
        ahead = next(c for c in neighbours(*join) if c in main and c != cells[-2])
        j = main.index(ahead)
        rest = len(main) - 1 - j
        if road["gate"] == "B":
            fork = next(i for i, cell in enumerate(main) if any(x == branch[0] for x in neighbours(*cell)))
            rest = (fork - j) + len(branch)
        lengths.append(len(cells) - 1 + rest)
        road["meet"] = (len(cells), j)
    base_begin = 3
    for i, road in enumerate(roads):
        if i == 0:
            begin = base_begin
        else:
            # set out so the heads of both hordes reach the meeting point together
            side_len, j = road["meet"]
            lag = (j - side_len) * 40 / 30.0
            begin = max(2, min(20, round(base_begin + lag)))
        starts.append({"cell": road["cells"][0], "begin": begin, "len": lengths[i],
                       "gate": road["gate"], "id": road["id"]})
    total = sum(s["len"] for s in starts)
    for i, s in enumerate(starts):
        # the longest road gets the largest share: it gives the towers the most time
        s["share"] = (0.5 + 0.5 * s["len"] / (total / len(starts))) / len(starts)
    norm = sum(s["share"] for s in starts)
    for s in starts:
        s["share"] /= norm
    if shape.get("mirror"):
        mirror(grid)
        for s in starts:
            s["cell"] = (COLS - 1 - s["cell"][0], s["cell"][1])
    chosen, decorations = place_blocks(grid, rng, C.plots(n), shape.get("decorations", 2))
    scenery = place_scenery(grid, rng, C.WORLDS[world]["palette"], 34 + rng.randint(0, 8))
    edge_w = "east" if shape.get("mirror") else "west"
    edge_g = "west" if shape.get("mirror") else "east"
    for i, s in enumerate(starts):
        where = "north edge" if s["cell"][1] == 1 else edge_w + " side"
        s["what"] = "the %s start, %d tiles to gate %s" % (where, s["len"], "1" if s["gate"] == "A" else "2")
    title = C.WORLDS[world]["titles"][index]
    oneway = " with a one-way lane" if shape.get("oneway") else ""
    shape = ("%d start%s, %s%s" % (len(starts), "" if len(starts) == 1 else "s",
                                    "a fork to two gates on the %s side" % edge_g if branch
                                    else "one gate on the %s side" % edge_g, oneway))
    lvl = {"n": n, "world": world, "index": index, "title": title, "starts": starts,
           "map_comment": ["%s; roads of %s tiles; %d plots, %d decorations." %
                           (shape, ", ".join(str(s["len"]) for s in starts), len(chosen), decorations)],
           "comment": ["%s %d, %s: %s." % (C.WORLDS[world]["name"], index + 1, title.lower(), shape),
                       None],
           "plots": len(chosen), "shape": shape}
    points = wave_list(lvl, rng)
    sent = [k for k in C.ENEMY_HP if any(kind == k for p in points for w in p for kind, _ in w)]
    lvl["comment"][1] = "Zombies: %s%s." % (", ".join(sent), "; new: " + C.new_kind(n) if C.new_kind(n) else "")
    lvl["enemies"] = sum(len(w) for p in points for w in p)
    return lvl, write_map(lvl, grid, scenery), write_xml(lvl, points)


def main():
    args = sys.argv[1:]
    if "--tables" in args:
        C.print_tables()
        return
    only = [int(a) for a in args if a.isdigit()]
    for n in range(C.FIRST_GENERATED, 73):
        if only and n not in only:
            continue
        lvl, map_text, xml_text = build_level(n)
        with open(os.path.join(ROOT, "tools/mapc/levels/level%d.map" % n), "w") as f:
            f.write(map_text)
        with open(os.path.join(ROOT, "resources/worlds/levels/level%d.xml" % n), "w") as f:
            f.write(xml_text)
        print("level %d: %s; %d plots, %d zombies" % (n, lvl["shape"], lvl["plots"], lvl["enemies"]))


if __name__ == "__main__":
    main()
