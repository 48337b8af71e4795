#!/usr/bin/env python3
"""Writes the campaign's level sources from the per-world description in campaign.py.

    tools/levelgen/levelgen.py [N ...]     write every generated level, or only levels N
    tools/levelgen/levelgen.py --tables    print the level table of docs/campaign.md

For every level but the hand-written ones (campaign.HAND_WRITTEN: 1 to 3) it writes the
readable map source tools/mapc/levels/levelN.map (compiled to resources/worlds/maps/levelN.json
by tools/make-assets.sh) and the level document resources/worlds/levels/levelN.xml. The
hand-written levels stay as they are; the numbers of all 72 follow the one model in
docs/campaign.md, which this script prints as tables (--tables). Everything is seeded by the level number, so running it twice writes the same bytes.
"""
import os
import random
import sys

sys.dont_write_bytecode = True  # keep tools/levelgen free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign as C  # noqa: E402
import roads as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
COLS, ROWS = R.COLS, R.ROWS


def under_hud(c, r):
    return r == 0 or r == ROWS - 1 or (r < 2 and (c < 5 or c >= COLS - 5))


class PlotsShort(Exception):
    """The roads left no room for every plot the model asks for."""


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
    for s, c, r in cands + cands:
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
    if len(chosen) < plots or placed < decorations:
        raise PlotsShort("%d of %d plots, %d of %d decorations" % (len(chosen), plots, placed, decorations))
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


# ---- the level document ----------------------------------------------------------------

def seconds_per_hp(mix):
    total = sum(w for kind, w in mix if kind not in C.BOSSES)
    return sum(w / total * C.min_delay(kind) / C.ENEMY_HP[kind] for kind, w in mix if kind not in C.BOSSES)


def heavier(mix, rate, kinds, k):
    """Gives the densest heavy kind the level knows (the one bringing most hit points a second
    in a column: brutes, later mummies or knights) the share that lets the wave's hit points
    arrive at its rate with the zombies of a column still apart: a fast wave of walkers alone
    would be one long heap. The first two waves stay light, as the heavy kinds come from the
    third wave on."""
    heavies = [kind for kind in kinds if kind in C.HEAVY]
    if not heavies or k < 2:
        return mix
    need, allowed = seconds_per_hp(mix), 1.0 / rate
    if need <= allowed:
        return mix
    dense = min(heavies, key=lambda kind: C.min_delay(kind) / C.ENEMY_HP[kind])
    heavy = C.min_delay(dense) / C.ENEMY_HP[dense]
    total = sum(w for kind, w in mix if kind not in C.BOSSES)
    share = 10.0 if allowed <= heavy else min(10.0, (need - allowed) / (allowed - heavy))
    out = [(kind, w / total) for kind, w in mix if kind != dense]
    out.append((dense, share + sum(w / total for kind, w in mix if kind == dense)))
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
            mix = heavier(mix, rate, kinds, k)
            # a wave that cannot arrive in time even so is cut to three times its planned length
            hp = min(hp, 3 * C.wave_seconds(k) / seconds_per_hp(mix))
            rate = max(rate, hp / (3 * C.wave_seconds(k)))
            total = sum(w for _, w in mix)
            enemies = []
            for kind, w in mix:
                if kind in C.BOSSES:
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
            for boss in sorted(C.BOSSES):
                if any(kind == boss for kind, _ in mix):
                    wave.append((boss, 2.0))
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


def edge_of(cell):
    c, r = cell
    return "west" if c <= 1 else "east" if c >= COLS - 2 else "north" if r <= 1 else \
        "south" if r >= ROWS - 2 else "field"


def stagger(net):
    """When each start sets out: a horde that joins another's road leaves so that the heads of
    both reach the meeting point together (walkers cover a tile in 4/3 s)."""
    begins = []
    for i, road in enumerate(net.roads):
        begin = 3
        for j in range(i):
            other = net.roads[j]["walk"]
            index = {cell: k for k, cell in enumerate(other)}
            meet = next((k for k, cell in enumerate(road["walk"]) if cell in index), None)
            if meet is not None:
                lag = (index[road["walk"][meet]] - meet) * 40 / 30.0
                begin = max(2, min(20, round(begins[j] + lag)))
                break
        begins.append(begin)
    return begins


def describe(net, shape):
    """The layout in words, for the comments of the two documents."""
    starts = [edge_of(road["cells"][0]) for road in net.roads]
    gates = ["%s (gate %d)" % ("inside the field" if edge_of(cell) == "field" else "on the %s edge" %
                               edge_of(cell), i + 1) for i, (name, cell) in enumerate(sorted(net.gates.items()))]
    words = "%d start%s (%s), %s %s" % (len(starts), "" if len(starts) == 1 else "s", ", ".join(starts),
                                        "gates" if len(gates) > 1 else "the gate", " and ".join(gates))
    kind = {"p": "; a spiral", "l": "; a roundabout", "c": ""}.get(shape["kind"], "")
    if len(net.roads) > 1:
        kind += "; the roads merge"
    if shape["gates"] == 2:
        kind += "; a fork"
    if shape["oneway"]:
        kind += "; a one-way lane"
    return words + kind


def lay_out(n, shape):
    """Roads, plots and decorations, trying again with the next seed until every plot the
    model asks for finds a place; a level that cannot is an error, not a smaller level."""
    W = (n - 1) // 18
    for attempt in range(80):
        rng = random.Random((1000 + n) * 100 + attempt)
        net = R.build_roads(shape, rng)
        try:
            chosen, decorations = place_blocks(net.grid, rng, C.plots(n), shape["decorations"])
        except PlotsShort:
            continue
        scenery = place_scenery(net.grid, rng, C.WORLDS[W]["palette"], 34 + rng.randint(0, 8))
        return rng, net, chosen, decorations, scenery
    raise RuntimeError("level %d: no layout of %r holds its %d plots" % (n, shape["code"], C.plots(n)))


def build_level(n):
    world, index = (n - 1) // 18, (n - 1) % 18
    shape = C.layout(n)
    rng, net, chosen, decorations, scenery = lay_out(n, shape)
    starts = []
    for road, begin in zip(net.roads, stagger(net)):
        length = len(road["walk"]) - 2
        starts.append({"cell": road["cells"][0], "begin": begin, "len": length, "gate": road["gate"],
                       "id": road["id"],
                       "what": "the %s start, %d tiles to gate %s" % (
                           edge_of(road["cells"][0]), length, "1" if road["gate"] == "A" else "2")})
    total = sum(s["len"] for s in starts)
    for s in starts:
        # the longest road gets the largest share: it gives the towers the most time
        s["share"] = (0.5 + 0.5 * s["len"] / (total / len(starts))) / len(starts)
    norm = sum(s["share"] for s in starts)
    for s in starts:
        s["share"] /= norm
    title = C.WORLDS[world]["titles"][index]
    words = describe(net, shape)
    lvl = {"n": n, "world": world, "index": index, "title": title, "starts": starts,
           "map_comment": ["%s; roads of %s tiles; %d plots, %d decorations." %
                           (words, ", ".join(str(s["len"]) for s in starts), len(chosen), decorations)],
           "comment": ["%s %d, %s: %s." % (C.WORLDS[world]["name"], index + 1, title.lower(), words), None],
           "plots": len(chosen), "shape": words}
    points = wave_list(lvl, rng)
    sent = [k for k in C.ENEMY_HP if any(kind == k for p in points for w in p for kind, _ in w)]
    lvl["comment"][1] = "Zombies: %s%s." % (", ".join(sent), "; new: " + C.new_kind(n) if C.new_kind(n) else "")
    lvl["enemies"] = sum(len(w) for p in points for w in p)
    return lvl, write_map(lvl, net.grid, scenery), write_xml(lvl, points)


def main():
    args = sys.argv[1:]
    if "--tables" in args:
        C.print_tables()
        return
    only = [int(a) for a in args if a.isdigit()]
    for n in range(1, 73):
        if n in C.HAND_WRITTEN or (only and n not in only):
            continue
        lvl, map_text, xml_text = build_level(n)
        with open(os.path.join(ROOT, "tools/mapc/levels/level%d.map" % n), "w") as f:
            f.write(map_text)
        with open(os.path.join(ROOT, "resources/worlds/levels/level%d.xml" % n), "w") as f:
            f.write(xml_text)
        print("level %d: %s; %d plots, %d zombies" % (n, lvl["shape"], lvl["plots"], lvl["enemies"]))


if __name__ == "__main__":
    main()
