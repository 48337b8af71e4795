"""What a laid network must pass: runs that never touch side by side, and every horde sent by the
game's own direction field along the way it was laid."""
import collections

from roadgrid import ARROW, COLS, DOWN, LEFT, RIGHT, ROWS, UP, neighbours, step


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
