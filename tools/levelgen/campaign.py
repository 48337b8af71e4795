"""The campaign in one place: each world's look and the shape of its 18 roads, and the one model
every level's numbers come from. docs/campaign.md explains the model; levelgen.py --tables
prints the tables that page shows.
"""
import math
import os

# Levels written by hand (they follow the same model): levelgen leaves their sources alone. A
# level taken out of the generated campaign to be drawn by hand is added here.
HAND_WRITTEN = {1, 2, 3}
HEARTS = 20
# The numbers of enemys/enemys.xml the model reads, in the order the kinds arrive.
ENEMY_HP = {"zombie": 60, "runner": 40, "crawler": 22, "batzombie": 50, "brute": 450, "boss": 2200,
            "bogling": 16, "drowned": 180, "mummy": 560, "outlaw": 90, "wraith": 120, "knight": 300,
            "frostgiant": 1400}
ENEMY_SPEED = {"zombie": 30, "runner": 62, "crawler": 40, "batzombie": 48, "brute": 18, "boss": 12,
               "bogling": 70, "drowned": 22, "mummy": 20, "outlaw": 80, "wraith": 56, "knight": 32,
               "frostgiant": 14}
# The heavy kinds come from the third wave on; the bosses end a wave on top of its hit points.
HEAVY = {"brute", "drowned", "mummy", "knight"}
BOSSES = {"boss", "frostgiant"}
# Zombies of a column keep this far apart on the road (points), the big ones further, so the
# pictures do not stand in a heap; it sets the shortest delay between two of them.
SPACING = {"zombie": 33, "runner": 33, "crawler": 30, "batzombie": 33, "brute": 36, "boss": 40,
           "bogling": 26, "drowned": 36, "mummy": 36, "outlaw": 33, "wraith": 36, "knight": 34,
           "frostgiant": 44}


# A horde walks closer than a column of strangers: the spacing above shrunk by this much, which
# sets how many hit points a road can bring a second.
CROWDING = 0.6


def min_delay(kind):
    return max(0.3, round(CROWDING * SPACING[kind] / ENEMY_SPEED[kind], 1))

# ---- the worlds -----------------------------------------------------------------------------

WORLDS = [
    {
        "name": "Ashen Fields",
        "tilesets": [("world1", "world1.png", 480, 400), ("trees", "trees.png", 160, 160),
                     ("graves", "graves.png", 160, 160)],
        "palette": {"share1": 0.6, 1: {"single": list(range(16))},
                    2: {"single": [2, 3, 6, 7, 11, 12, 13, 14, 15], "tall": [0, 1], "fence": (9, 8, 10)}},
        "titles": ["The farm road", "Through the churchyard", "Where the roads meet", "The mill lane",
                   "Two gates of the orchard", "Wings over the barley", "The drovers' track",
                   "Old Tom's hedges", "The sexton's fork", "Crossroads of crows", "The brute at the ford",
                   "The split at the chapel", "Three lanes to the gatehouse", "The long furrow",
                   "Where the carts turned back", "Ashes on three roads", "The bell that would not ring",
                   "The Grave Lord rises"],
        # starts, then the shape (see layout), f: a fork to two gates, o: a one-way lane
        "layouts": ["1w", "1wo", "2w", "1n", "2w", "1p", "2c", "2wo", "2wf", "1l", "1s", "2nf", "3c",
                    "2lo", "2ef", "3w", "3no", "2p"],
    },
    {
        "name": "Mirewater Fen",
        "tilesets": [("world2", "world2.png", 480, 400), ("reeds", "reeds.png", 160, 160),
                     ("swampwood", "swampwood.png", 160, 160)],
        "palette": {"share1": 0.55, 1: {"single": [2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15], "tall": [0, 1]},
                    2: {"single": [2, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15], "tall": [0, 1]}},
        "titles": ["The boathouse path", "Duckboards", "Two creeks", "The eel-catchers' fork",
                   "One way over the mire", "Three landings", "The willow split", "Lantern bog",
                   "The ferryman's detour", "Frogspawn crossing", "The drowned mill", "Reed maze",
                   "Sunken chapel", "The peat cutters' road", "Heron's fork", "Will-o'-the-wisps",
                   "The black pool", "The fen's last night"],
        "layouts": ["1e", "1no", "2w", "2wf", "1p", "3c", "2ef", "1l", "2sf", "3w", "3nf", "2l", "3e",
                    "3cf", "2p", "3s", "3lf", "3c"],
    },
    {
        "name": "Sunscorch Town",
        "tilesets": [("world3", "world3.png", 480, 400), ("cacti", "cacti.png", 160, 160),
                     ("adobe", "adobe.png", 160, 160)],
        "palette": {"share1": 0.5, 1: {"single": [2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15], "tall": [0, 1]},
                    2: {"single": [2, 3, 6, 7, 11, 12, 13, 14, 15], "tall": [0, 1], "fence": (9, 8, 10)}},
        "titles": ["Main street", "The dry wash", "Stagecoach junction", "The saloon's back door",
                   "High noon", "Three trails in", "The water tower fork", "Dust devils",
                   "The assayer's office", "Mesa road", "The bell tower split", "Tumbleweed alley",
                   "The jailhouse", "Rattlesnake pass", "The cattle pens", "The mine railway",
                   "Sundown", "The burning town"],
        "layouts": ["1s", "2wo", "2n", "2ef", "3c", "3e", "1p", "3lo", "3nf", "3w", "3sf", "2l", "3p",
                    "3cf", "3no", "3wf", "3lf", "3c"],
    },
    {
        "name": "Frostgate City",
        "tilesets": [("world4", "world4.png", 480, 400), ("icerocks", "icerocks.png", 160, 160),
                     ("ruins", "ruins.png", 160, 160)],
        "palette": {"share1": 0.45, 1: {"single": [2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15], "tall": [0, 1]},
                    2: {"single": [2, 3, 6, 7, 11, 12, 13, 14, 15], "tall": [0, 1], "fence": (9, 8, 10)}},
        "titles": ["The frozen avenue", "Lamplighters' lane", "Two bridges", "The market fork",
                   "Icicle row", "Three boulevards", "The cathedral split", "Snowbound square",
                   "The broken aqueduct", "Statue garden", "The tram depot", "Frost on the railings",
                   "The crystal palace", "Avenue of the fallen", "The twin gates", "Blizzard",
                   "The last lamp", "Frostgate"],
        "layouts": ["1n", "2eo", "2s", "2wf", "3c", "3lo", "3ef", "3p", "3nf", "3w", "3cf", "3so", "3l",
                    "3sf", "3e", "3po", "3lf", "3c"],
    },
]

# ---- the model --------------------------------------------------------------------------------


def world_of(n):
    return (n - 1) // 18 + 1, (n - 1) % 18 + 1  # W 1..4, i 1..18


# The shapes of a layout code's second letter: w from the west edge to a gate on the east, e the
# other way, n from the north edge to the south, s the other way, c a gate inside the field, p a
# spiral wound round a gate in the middle, l a roundabout the horde runs three sides of. Further
# starts come in from the other edges and join the road or run into a gate of the field.
SHAPE_WORDS = {"w": "west to east", "e": "east to west", "n": "north to south", "s": "south to north",
               "c": "a gate in the field", "p": "a spiral", "l": "a roundabout"}


def layout(n):
    W, i = world_of(n)
    code = WORLDS[W - 1]["layouts"][i - 1]
    starts = int(code[0])
    shape = {"code": code, "starts": starts, "kind": code[1], "gates": 2 if "f" in code else 1,
             "oneway": "o" in code}
    # the more starts, the shorter each road; later worlds give the towers less road
    base = {1: (46, 60), 2: (38, 50), 3: (32, 44)}[starts]
    shape["length"] = (base[0] - 2 * (W - 1), base[1] - 2 * (W - 1))
    shape["side"] = (12, 24) if starts == 2 else (9, 20)
    shape["decorations"] = 2 + (W >= 3)
    return shape


def waves(n):
    W, i = world_of(n)
    return 5 + min(i - 1, 5)


def budget(n):
    W, i = world_of(n)
    return 220 + 40 * (i - 1) + 150 * (W - 1)


def star_score(n):
    W, i = world_of(n)
    return (10, 15, 19 if n <= 2 else 18 - (W - 1) // 2)


def reward(n):
    b = 25 + 5 * n
    return (b, 5 * ((3 * b // 2) // 5), 2 * b)


def plots(n):
    W, i = world_of(n)
    return 7 + (i - 1) // 4 + (W - 1)


# Gem prices of the tower levels (gameProperty.xml towerUpgradeGem), [level][kind] with kinds
# arrow, slow, bomb, machine; a new player owns level 1 of every kind.
TOWER_GEMS = [[5, 5, 5, 5], [10, 12, 14, 14], [25, 28, 32, 32], [28, 30, 35, 35]]
# The order a player buys them in: each kind's second level while its first is still new, then
# the tops. The ledger opens each one at the first level whose earlier three-star wins pay it.
BUY_ORDER = [(1, 0), (1, 1), (1, 2), (1, 3), (2, 0), (2, 1), (2, 2), (2, 3), (3, 0), (3, 1), (3, 2),
             (3, 3)]
ITEM_OPENS = [2, 3, 5, 9, 14]  # heal, napalm, firework, constructor, engineer
# Two or three new kinds in every later world, each with a question the player must answer:
# the Fen's boglings (a swarm quicker than the shells) and the drowned (two hearts each),
# Sunscorch Town's mummies (only a top tower stops them) and outlaws (the fastest), Frostgate
# City's wraiths (quick flyers, two hearts), ice knights (an armoured column) and the frost
# giant, the mini-boss at the end of its hardest waves.
KIND_OPENS = [("zombie", 1), ("runner", 2), ("crawler", 3), ("batzombie", 6), ("brute", 11),
              ("boss", 18), ("bogling", 21), ("drowned", 25), ("mummy", 39), ("outlaw", 43),
              ("wraith", 57), ("knight", 61), ("frostgiant", 64)]
WORLD_COST = [0, 25, 50, 80]  # worlds.xml
START_GEMS = 10  # variableMaster.xml


def gem_bonus(n):
    # The Ashen Fields pay the twelve tower levels a new player lacks and the second world;
    # later worlds pay the next world and a stock of items (a napalm is 5 gems).
    W, i = world_of(n)
    return 3 + (2 if W == 1 else 1) * (i - 1)


def ledger():
    """Level by level: the gems in hand before the level and what they bought for it."""
    opens = [[1, 1, 2, 3], [0] * 4, [0] * 4, [0] * 4]  # the mortar comes with the runners, the gun with the crawlers
    gems, queue, rows = START_GEMS, list(BUY_ORDER), []
    for n in range(1, 73):
        W, i = world_of(n)
        bought = []
        if i == 1 and W > 1:
            gems -= WORLD_COST[W - 1]
            bought.append("world %d (%d)" % (W, WORLD_COST[W - 1]))
        while n > 1 and queue and gems >= TOWER_GEMS[queue[0][0]][queue[0][1]]:
            lv, kd = queue.pop(0)
            gems -= TOWER_GEMS[lv][kd]
            opens[lv][kd] = n
            bought.append("%s %d (%d)" % (["arrow", "slow", "bomb", "machine"][kd], lv + 1, TOWER_GEMS[lv][kd]))
        assert gems >= 0, n
        rows.append((n, gems, bought))
        gems += gem_bonus(n)
        if i == 18 and W < 4:
            assert not queue and gems >= WORLD_COST[W], (n, gems)
    return opens, rows


TOWER_OPENS, LEDGER = ledger()


def tower_flags(n):
    return [1 if TOWER_OPENS[level][kind] <= n else 0 for level in range(4) for kind in range(4)]


def item_flags(n):
    return [1 if o <= n else 0 for o in ITEM_OPENS]


def kinds_by(n):
    return [k for k, o in KIND_OPENS if o <= n]


def new_kind(n):
    for k, o in KIND_OPENS:
        if o == n:
            return k
    return None


def boss_level(n):
    W, i = world_of(n)
    return i == 18 or (W >= 3 and i == 12)


# Damage a second of one tower at the best level of each tier (reload and shooters of towers.xml
# and the weapons' atk, the bomb's counted once though it hits a crowd).
TIER_DPS = {1: 13, 2: 22, 3: 35, 4: 42}


def capacity(n):
    """What the plots could put out if every one held a tower of the best level open by then."""
    top = max(lv + 1 for lv in range(4) for kd in range(4) if TOWER_OPENS[lv][kd] <= n)
    return plots(n) * TIER_DPS[top]


def pressure(n):
    """The share of that capacity the first wave asks for, in hit points arriving a second. It
    climbs along each world, and each world starts a little above where the last one began."""
    W, i = world_of(n)
    return 0.6 + 0.05 * (W - 1) + 0.025 * (i - 1)


def wave_seconds(k):
    return 14 + k


def read_calibration():
    """The per-level factors on the hordes' hit points that calibrate.py fitted to the planning
    bot's plays: the model above says how a level's pressure grows, the factor what a level's
    road and plots make of it (a spiral's inner plots see the horde three times, a fork halves
    it)."""
    factors = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "calibration.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 2:
                factors[int(words[0])] = float(words[1])
    return factors


CALIBRATION = read_calibration()


# Damage a second a coin buys in the opening: an archer post, the cheapest strong tower.
DPS_PER_COIN = 12 / 70


def opening_power(n):
    """What the level's budget puts on the road before the first kill pays."""
    return budget(n) * DPS_PER_COIN


def wave_rate(n, k):
    # The first wave asks for what the budget buys, the last for what every plot could put out
    # at the best level open, and a little more: the kills between pay for the towers the
    # next wave needs, and a level is lost or won on its last waves, not its first.
    # The ramp is slow at first, while a fresh defence grows, and steep at the end.
    ramp = (k / (waves(n) - 1)) ** 2
    opening, late = 0.7 * opening_power(n), capacity(n) * (1 + 0.1 * k)
    power = opening + (late - opening) * ramp
    return pressure(n) * power * CALIBRATION.get(n, 1.0)


def wave_hp(n, k, count):
    return wave_rate(n, k) * wave_seconds(k)


def mix(n, k, count, p, kinds, new, rng):
    """Which kinds make up wave k at start p, with their shares of the wave's hit points."""
    last = k == count - 1
    # the heavy kinds take a growing share, so later waves are tougher rather than endless
    # bombs clear a crowd, arrows a heavy: the heavy kinds take a growing share so neither wins alone
    # bombs clear a slow crowd and miss the quick, arrows and guns take the quick and the heavy
    # one at a time: the quick and the heavy take a growing share so neither wins alone
    weights = {"zombie": 3.0, "runner": 2.0 + 0.04 * n, "crawler": max(0.4, 1.6 - 0.03 * n),
               "batzombie": 1.6 + 0.04 * n, "brute": 1.8 + 0.08 * (n - 11),
               "bogling": 2.4, "drowned": 1.6 + 0.03 * (n - 25), "mummy": 1.2 + 0.04 * (n - 39),
               "outlaw": 1.8 + 0.03 * (n - 43), "wraith": 1.8 + 0.03 * (n - 57),
               "knight": 1.6 + 0.03 * (n - 61)}
    # the second start brings the quick and the many, the third the heavy
    if p == 1:
        weights.update(runner=2.6, crawler=2.6, batzombie=2.4, zombie=1.2, bogling=3.0, outlaw=2.6,
                       wraith=2.4)
    elif p == 2:
        weights.update(zombie=3.0, brute=2.6 + 0.08 * (n - 11), runner=1.0, drowned=2.4, mummy=2.0,
                       knight=2.4)
    pool = [kd for kd in kinds if kd not in BOSSES and (kd not in HEAVY or k >= 2)]
    out = []
    if k == 0:
        out.append(("zombie", 1.0))
        if new and new not in BOSSES and new not in HEAVY:
            out.append((new, 0.6))
        return out
    if new and new not in BOSSES and k >= 1:
        out.append((new, 1.0 + 0.1 * k))
    picks = rng.sample(pool, min(len(pool), 2 + (k % 2)))
    for kd in picks:
        if kd not in [o[0] for o in out]:
            out.append((kd, weights[kd]))
    if boss_level(n) and last and p == 0:
        out.append(("boss", 0.0))
    if giant_wave(n, k, count) and p == 0:
        out.append(("frostgiant", 0.0))
    return out


def giant_wave(n, k, count):
    """The frost giant ends the last two waves of Frostgate City's levels from its first, and
    the last three of the level that introduces it."""
    first = dict(KIND_OPENS)["frostgiant"]
    return n >= first and k >= count - (3 if n == first else 2)


def print_tables():
    """The level table of docs/campaign.md: the model's numbers, what each level opens, the gem
    ledger, and the factor calibrate.py fitted on each generated level's hordes."""
    names = ["arrow", "slow", "bomb", "machine"]
    items = ["heal", "napalm", "firework", "constructor", "engineer"]
    print("| level | world, # | roads | waves | budget | stars at | reward | gems | new zombie | opens | gems in hand, after buying | horde × |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for n, before, bought in LEDGER:
        W, i = world_of(n)
        code = WORLDS[W - 1]["layouts"][i - 1]
        opened = [names[kd] + " " + str(lv + 1) for lv in range(4) for kd in range(4)
                  if TOWER_OPENS[lv][kd] == n and n > 1]
        opened += [items[j] for j, o in enumerate(ITEM_OPENS) if o == n]
        print("| %d | %s %d | %s | %d | %d | %s | %s | %d | %s | %s | %d%s | %s |" % (
            n, WORLDS[W - 1]["name"], i, code, waves(n), budget(n), ", ".join(map(str, star_score(n))),
            ", ".join(map(str, reward(n))), gem_bonus(n), new_kind(n) or "", ", ".join(opened),
            before, (" (" + ", ".join(bought) + ")") if bought else "",
            "" if n in HAND_WRITTEN else "%.2f" % CALIBRATION.get(n, 1.0)))
