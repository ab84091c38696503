#!/usr/bin/env python3
"""Looks for orders of play that leave a level unfinishable, straight from its Tiled map.

    tools/softlock-check.py --all                  # every map in data/maps/
    tools/softlock-check.py data/maps/X.tmj ...    # the maps named

The player is modelled on the map's cells: the floor is walkable, walls and closed doors are
not; a door opens once its card is held. Plates, teleport pads and sealing triggers cannot be
walked over without setting them off. A search visits every situation the player can bring
about (where he stands, the cards he holds, the seals closed, the plates stepped on) and asks of
each one whether the exit can still be reached with every counted enemy killed, assuming he has
killed nothing yet. An enemy counts as reachable only where the player can stand within 6 units
of it with nothing in between (its sight is its only sense, and what the player cannot see he
cannot shoot); a spawner's enemies appear where the spawner stands once its plate is stepped on.

Where the level has a route for the bot (data/scenes/<Map>.route.json), every counted enemy must
also come within sight of some point of the route (half a unit nearer, for the walker's
wobble): an enemy only a search of the dark finds is
one a player walking the level leaves behind.

A survival arena (docs/survival-arenas.md) is a map with spawn points (`SpawnPoint`) and no
exit, since the exit unlocks the level after it by scene index. There the question is instead
whether every spawn point, supply spot (`SupplySpot`) and lamp post (`LampPost`) stays reachable
from every situation, and each spawn point must be hidden from the start: off the screen at the
camera's farthest zoom and behind a wall, with room round it for what comes out of it.

On every map, floor with neither floor nor wall beside it (the map's edge, or a cell left
empty) is a way off the map, and a failure.

A failure is one line per map naming the objects, the moves that lead there and what is then
out of reach; the exit status is 1. A map that cannot be read is an error line and status 2.
"""

from __future__ import annotations

import argparse
import json
import math
import sys
from collections import deque
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIGHT = 6.0
# Nobody walks a route's exact line, and spawners scatter what they make: the route must come
# this much nearer than an enemy's sight.
ROUTE_MARGIN = 0.5
PLAYER_RADIUS = 0.3

# Trigger zones of the templates, in units, where a map object is a point.
ZONE_SIZE = {
    "Trigger": (1.0, 1.0),
    "InvisibleWallTrigger": (2.0, 1.0),
    "TeleportPlayer": (0.8, 0.8),
    "TeleportTrigger": (0.8, 0.8),
    "Exit": (1.2, 1.2),
}
PAD_TARGET = {"TeleportPlayer": "TeleportPlayer.teleportTarget",
              "TeleportTrigger": "TeleportTrigger.teleportDestination"}
# The templates' own children where a map leaves the reference unset (game axes, y up).
PAD_DEFAULT_OFFSET = (4.0, 0.0)
SEAL_DEFAULT_OFFSET = (0.0, -1.5)
SEAL_SIZE = (3.0, 1.0)
DOOR_SIZE = (3.0, 1.0)
TEMPLATES = ROOT / "data" / "templates"
CARDS = ("Pass_Red", "Pass_Green", "Pass_Blue")
# What a survival arena's waves and drops need to reach.
ARENA_SPOTS = ("SpawnPoint", "SupplySpot", "LampPost")
# Half the screen's extent round the start at the farthest zoom (8 units back, a field of view of
# 80 degrees across the narrow side: 6.7 by 14.9 on a 20:9 phone), plus some lead for the aim.
START_VIEW = (15.5, 7.5)


class MapError(Exception):
    pass


def is_enemy(kind: str, depth: int = 0) -> bool:
    """Whether the template is tagged Enemy, itself or through the template it varies."""
    try:
        root = json.loads((TEMPLATES / f"{kind}.json").read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return False
    if "tag" in root or "template" not in root or depth > 4:
        return root.get("tag") == "Enemy"
    return is_enemy(root["template"], depth + 1)


class Thing:
    def __init__(self, obj: dict):
        self.id = obj["id"]
        self.kind = obj.get("class") or obj.get("type") or ""
        self.name = obj.get("name") or self.kind
        self.props = {p["name"]: p["value"] for p in obj.get("properties", [])}
        w, h = obj.get("width", 0) / 32.0, obj.get("height", 0) / 32.0
        self.is_zone = not obj.get("point") and w > 0 and h > 0
        # Map axes (y down), in cells.
        self.x = obj["x"] / 32.0 + (w / 2 if self.is_zone else 0)
        self.y = obj["y"] / 32.0 + (h / 2 if self.is_zone else 0)
        self.size = (w, h) if self.is_zone else ZONE_SIZE.get(self.kind, (0.0, 0.0))
        self.rotation = float(self.props.get("rotation", -obj.get("rotation", 0)))


class Level:
    def __init__(self, path: Path):
        self.path = path
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            raise MapError(f"{path}: cannot be read: {error}") from error
        self.w, self.h = data.get("width", 0), data.get("height", 0)
        props = {p["name"]: p["value"] for p in data.get("properties", [])}
        self.origin = (float(props.get("originX", 0)), float(props.get("originY", 0)))
        layers = {layer["name"]: layer for layer in data.get("layers", [])}
        if "Floor" not in layers:
            raise MapError(f"{path}: no tile layer \"Floor\"")
        floor = layers["Floor"]["data"]
        walls = layers["Walls"]["data"] if "Walls" in layers else [0] * len(floor)
        self.open = {(i % self.w, i // self.w) for i, (f, wall) in enumerate(zip(floor, walls))
                     if f and not wall}
        self.walls = {(i % self.w, i // self.w) for i, wall in enumerate(walls) if wall}
        self.things = [Thing(o) for layer in data["layers"] if layer["type"] == "objectgroup"
                       for o in layer["objects"]]
        self.by_id = {t.id: t for t in self.things}
        self.where = {t.id: (t.x, t.y) for t in self.things}

        def of(*kinds):
            return [t for t in self.things if t.kind in kinds]

        players = of("Player")
        exits = of("Exit")
        self.spawn_points = of("SpawnPoint")
        self.is_arena = bool(self.spawn_points)
        if self.is_arena and exits:
            raise MapError(f"{path}: a survival arena (it has SpawnPoints) must have no Exit: "
                           f"{', '.join(self.label(e) for e in exits)}")
        if len(players) != 1 or (len(exits) != 1 and not self.is_arena):
            raise MapError(f"{path}: needs one Player and one Exit")
        self.start = self.cell(players[0].x, players[0].y)
        self.exit = exits[0] if exits else None
        self.exit_cells = self.zone_cells(self.exit) if self.exit else frozenset()
        self.spots = of(*ARENA_SPOTS)
        self.cards = of(*CARDS)
        self.doors = [(d, self.box_cells(d.x, d.y, DOOR_SIZE, d.rotation)) for d in of("Door")]
        self.seals = []
        for seal in of("InvisibleWallTrigger"):
            at = self.place(seal, "InvisibleWallTrigger.wallSpawnLocation", SEAL_DEFAULT_OFFSET)
            self.seals.append((seal, self.zone_cells(seal), at, self.box_cells(*at, SEAL_SIZE, 0)))
        self.pads = []
        for pad in of(*PAD_TARGET):
            at = self.place(pad, PAD_TARGET[pad.kind], PAD_DEFAULT_OFFSET)
            self.pads.append((pad, self.zone_cells(pad), at))
        self.plates = [(p, self.zone_cells(p)) for p in of("Trigger")]
        plate_ids = {p.id for p, _ in self.plates}
        self.enemies = [(e, 1, None) for e in self.things if is_enemy(e.kind)]
        for spawner in of("SpawnerPoint"):
            limit = int(spawner.props.get("SpawnerPoint.limit", 3))
            plate = spawner.props.get("SpawnerPoint.trigger")
            if plate not in (None, 0) and plate not in plate_ids:
                raise MapError(f"{path}: object \"{spawner.name}\" (id {spawner.id}): "
                               f"its trigger (id {plate}) is not a Trigger")
            if limit > 0:
                self.enemies.append((spawner, limit, plate or None))
        things = [(self.exit, self.exit_cells)] if self.exit else []
        things += [(c, self.zone_cells(c)) for c in self.cards]
        things += [(s, {self.cell(s.x, s.y)}) for s in self.spots]
        for thing, cells in things:
            if not cells & self.open:
                raise MapError(f"{path}: object \"{thing.name}\" (id {thing.id}) stands in a wall")

    def cell(self, x, y):
        return (int(math.floor(x)), int(math.floor(y)))

    def world_to_map(self, x, y):
        return (float(x) - self.origin[0], self.origin[1] - float(y))

    def world(self, x, y):
        return (self.origin[0] + x, self.origin[1] - y)

    def at(self, thing_or_xy) -> str:
        x, y = (thing_or_xy.x, thing_or_xy.y) if isinstance(thing_or_xy, Thing) else thing_or_xy
        wx, wy = self.world(x, y)
        return f"({wx:g}, {wy:g})"

    def label(self, thing: Thing) -> str:
        return f"\"{thing.name}\" (id {thing.id}) at {self.at(thing)}"

    def place(self, thing: Thing, field: str, offset):
        ref = thing.props.get(field)
        if ref not in (None, 0):
            if ref not in self.where:
                raise MapError(f"{self.path}: object \"{thing.name}\" (id {thing.id}): "
                               f"property \"{field}\" names no object (id {ref})")
            return self.where[ref]
        a = math.radians(thing.rotation)
        ox = offset[0] * math.cos(a) - offset[1] * math.sin(a)
        oy = offset[0] * math.sin(a) + offset[1] * math.cos(a)
        return (thing.x + ox, thing.y - oy)

    def box_cells(self, x, y, size, rotation):
        """Cells a solid box covers: every cell a point well inside it falls in."""
        a = math.radians(rotation)
        cos, sin = math.cos(a), math.sin(a)
        hx, hy = size[0] / 2 - 0.05, size[1] / 2 - 0.05
        cells = set()
        steps = 8
        for i in range(steps + 1):
            for j in range(steps + 1):
                lx, ly = -hx + 2 * hx * i / steps, -hy + 2 * hy * j / steps
                # Game axes turn counter-clockwise; the map's y points down.
                cells.add(self.cell(x + lx * cos - ly * sin, y - (lx * sin + ly * cos)))
        return frozenset(cells)

    def zone_cells(self, thing: Thing):
        """Cells where the player's body touches a trigger zone when he stands in the middle."""
        hx, hy = thing.size[0] / 2 + PLAYER_RADIUS, thing.size[1] / 2 + PLAYER_RADIUS
        cells = set()
        for cx in range(int(math.floor(thing.x - hx)), int(math.floor(thing.x + hx)) + 1):
            for cy in range(int(math.floor(thing.y - hy)), int(math.floor(thing.y + hy)) + 1):
                if abs(cx + 0.5 - thing.x) < hx and abs(cy + 0.5 - thing.y) < hy:
                    cells.add((cx, cy))
        if not cells:
            cells.add(self.cell(thing.x, thing.y))
        return frozenset(cells)


class Search:
    """Every situation the player can bring about, and whether each can still be finished."""

    def __init__(self, level: Level):
        self.level = level
        self.regions = {}
        self.sights = {}

    # A situation: (a cell of the player's region, cards held, seals closed, plates stepped on).
    def blocked(self, cards, seals):
        level = self.level
        cells = set()
        for door, covered in level.doors:
            if door.props.get("Door.Pass", "") and door.props.get("Door.Pass") not in cards:
                cells |= covered
        for seal, _, _, covered in level.seals:
            if seal.id in seals:
                cells |= covered
        return cells

    def forced(self, seals, plates):
        """Cells the player cannot cross without setting something off, and what."""
        level = self.level
        out = {}
        for pad, cells, _ in level.pads:
            for c in cells:
                out.setdefault(c, ("pad", pad))
        for seal, cells, _, _ in level.seals:
            if seal.id not in seals:
                for c in cells:
                    out.setdefault(c, ("seal", seal))
        for plate, cells in level.plates:
            if plate.id not in plates:
                for c in cells:
                    out.setdefault(c, ("plate", plate))
        return out

    def region(self, seeds, cards, seals, plates):
        key = (min(seeds), cards, seals, plates)
        if key in self.regions:
            return self.regions[key]
        level = self.level
        blocked = self.blocked(cards, seals)
        forced = self.forced(seals, plates)
        inside, edge = set(), {}
        todo = deque(c for c in seeds if c in level.open and c not in blocked)
        inside.update(todo)
        while todo:
            x, y = todo.popleft()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in inside or n not in level.open or n in blocked:
                    continue
                if n in forced:
                    kind, thing = forced[n]
                    edge.setdefault(thing.id, (kind, thing))
                    continue
                inside.add(n)
                todo.append(n)
        result = (frozenset(inside), edge)
        for c in inside:
            self.regions[(c, cards, seals, plates)] = result
        return result

    def clear(self, a, b, blocked):
        level = self.level
        steps = max(1, int(math.dist(a, b) / 0.1))
        for i in range(1, steps):
            t = i / steps
            c = level.cell(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            if c not in level.open or c in blocked:
                return False
        return True

    def seen(self, inside, cards, seals):
        """The enemies (and spawners) some spot of the region sees within sight."""
        key = (min(inside), cards, seals)
        if key in self.sights:
            return self.sights[key]
        blocked = self.blocked(cards, seals)
        seen = set()
        for enemy, _, _ in self.level.enemies:
            p = (enemy.x, enemy.y)
            for c in inside:
                spot = (c[0] + 0.5, c[1] + 0.5)
                if math.dist(spot, p) <= SIGHT and self.clear(spot, p, blocked):
                    seen.add(enemy.id)
                    break
        self.sights[key] = frozenset(seen)
        return self.sights[key]

    def moves(self, state):
        """(what the player does, the situation after it)."""
        level = self.level
        seeds, cards, seals, plates = state
        inside, edge = self.region(seeds, cards, seals, plates)
        for card in level.cards:
            pass_name = card.props.get("PassCard.Pass", card.kind.split("_", 1)[1])
            if pass_name not in cards and level.zone_cells(card) & inside:
                yield (f"take {level.label(card)}",
                       (seeds, cards | {pass_name}, seals, plates))
        for kind, thing in sorted(edge.values(), key=lambda e: e[1].id):
            if kind == "pad":
                target = next(at for pad, _, at in level.pads if pad.id == thing.id)
                land = level.cell(*target)
                yield (f"step on {level.label(thing)}, landing at {level.at(target)}",
                       (frozenset([land]), cards, seals, plates))
            elif kind == "seal":
                cells = next(c for s, c, _, _ in level.seals if s.id == thing.id)
                wall = next(at for s, _, at, _ in level.seals if s.id == thing.id)
                yield (f"walk into {level.label(thing)}, which closes the wall at {level.at(wall)}",
                       (cells, cards, seals | {thing.id}, plates))
            else:
                cells = next(c for p, c in level.plates if p.id == thing.id)
                yield (f"step on {level.label(thing)}", (cells, cards, seals, plates | {thing.id}))

    def canonical(self, state):
        seeds, cards, seals, plates = state
        inside, _ = self.region(seeds, cards, seals, plates)
        if not inside:
            return None
        return (frozenset([min(inside)]), cards, seals, plates)

    def reachable(self):
        start = (frozenset([self.level.start]), frozenset(), frozenset(), frozenset())
        start = self.canonical(start)
        parents = {start: None}
        order = [start]
        todo = deque([start])
        while todo:
            state = todo.popleft()
            for move, after in self.moves(state):
                after = self.canonical(after)
                if after is None or after in parents:
                    continue
                parents[after] = (state, move)
                order.append(after)
                todo.append(after)
        return order, parents

    def killable(self, state):
        seeds, cards, seals, plates = state
        inside, _ = self.region(seeds, cards, seals, plates)
        seen = self.seen(inside, cards, seals)
        return frozenset(e.id for e, _, plate in self.level.enemies
                         if e.id in seen and (plate is None or plate in plates))

    def finishable(self, state):
        """Whether, having killed nothing yet, the player can still kill all and reach the exit.
        Returns (True, None) or (False, what is out of reach)."""
        level = self.level
        everyone = frozenset(e.id for e, _, _ in level.enemies)
        cards_ever, enemies_ever, exit_ever = set(), set(), False
        start = (state, self.killable(state))
        visited = {start}
        todo = deque([start])
        while todo:
            at, killed = todo.popleft()
            seeds, cards, seals, plates = at
            inside, _ = self.region(seeds, cards, seals, plates)
            cards_ever |= cards
            enemies_ever |= killed
            if inside & level.exit_cells:
                exit_ever = True
                if killed == everyone:
                    return True, None
            for _, after in self.moves(at):
                after = self.canonical(after)
                if after is None:
                    continue
                nxt = (after, killed | self.killable(after))
                if nxt not in visited:
                    visited.add(nxt)
                    todo.append(nxt)
        lost = []
        for card in level.cards:
            if card.kind.split("_", 1)[1] not in cards_ever:
                lost.append(level.label(card))
        for enemy, count, _ in level.enemies:
            if enemy.id not in enemies_ever:
                what = f"{count} enemies of " if enemy.kind == "SpawnerPoint" else ""
                lost.append(what + level.label(enemy))
        if not exit_ever:
            lost.append(level.label(level.exit))
        return False, lost

    def arena_finishable(self, state):
        """Whether every spot of the arena can still be reached. Returns (True, None) or
        (False, what is out of reach)."""
        level = self.level
        wanted = {s.id: level.cell(s.x, s.y) for s in level.spots}
        reached = set()
        visited = {state}
        todo = deque([state])
        while todo and len(reached) < len(wanted):
            at = todo.popleft()
            inside, _ = self.region(*at)
            reached |= {i for i, c in wanted.items() if c in inside}
            for _, after in self.moves(at):
                after = self.canonical(after)
                if after is not None and after not in visited:
                    visited.add(after)
                    todo.append(after)
        lost = [level.label(s) for s in level.spots if s.id not in reached]
        return (not lost), (lost or None)


def leaks(level: Level) -> list[str]:
    """Floor that borders neither floor nor wall: nothing stops the player walking off the map there."""
    out = sorted({(x, y) for x, y in level.open
                  for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
                  if n not in level.open and n not in level.walls})
    if not out:
        return []
    cells = ", ".join(level.at((x + 0.5, y + 0.5)) for x, y in out[:5])
    more = f" and {len(out) - 5} more" if len(out) > 5 else ""
    return [f"{level.path}: the floor has no wall beside it at {cells}{more}: a way off the map"]


def hidden_spawn_points(level: Level, search: Search) -> list[str]:
    """Spawn points the player sees from the start, or too cramped for a group to come out of."""
    start = (level.start[0] + 0.5, level.start[1] + 0.5)
    seen, cramped = [], []
    for spawn in level.spawn_points:
        at = (spawn.x, spawn.y)
        on_screen = all(abs(at[i] - start[i]) <= START_VIEW[i] for i in (0, 1))
        if on_screen or search.clear(start, at, set()):
            seen.append(level.label(spawn))
        cx, cy = level.cell(*at)
        if any((cx + dx, cy + dy) not in level.open for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            cramped.append(level.label(spawn))
    problems = []
    if seen:
        problems.append(f"{level.path}: spawn points in sight of the start: {', '.join(seen)}")
    if cramped:
        problems.append(f"{level.path}: spawn points without a free cell on every side: {', '.join(cramped)}")
    return problems


def route_points(level: Level, route: Path):
    """The route's walking line in map cells, every quarter unit, leaving out what a pad skips."""
    try:
        waypoints = json.loads(route.read_text(encoding="utf-8"))["waypoints"]
        points = [level.world_to_map(*w["at"]) for w in waypoints]
    except (OSError, ValueError, KeyError, TypeError) as error:
        raise MapError(f"{route}: cannot be read: {error!r}") from error
    start = (level.start[0] + 0.5, level.start[1] + 0.5)
    line = []
    for a, b in zip([start] + points, points):
        steps = max(1, int(math.dist(a, b) / 0.25))
        for i in range(steps + 1):
            p = (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
            if level.cell(*p) in level.open:
                line.append(p)
    return line


def unseen_from_route(level: Level, search: "Search", route: Path) -> list[str]:
    line = route_points(level, route)
    lost = []
    for enemy, count, _ in level.enemies:
        p = (enemy.x, enemy.y)
        near = SIGHT - ROUTE_MARGIN
        if not any(math.dist(q, p) <= near and search.clear(q, p, set()) for q in line):
            what = f"{count} enemies of " if enemy.kind == "SpawnerPoint" else ""
            lost.append(what + level.label(enemy))
    if not lost:
        return []
    return [f"{level.path}: the route {route.name} never comes within {SIGHT - ROUTE_MARGIN:g} units in sight "
            f"of {', '.join(lost)}"]


def check(path: Path) -> list[str]:
    level = Level(path)
    search = Search(level)
    route = ROOT / "data" / "scenes" / (path.stem + ".route.json")
    problems = leaks(level)
    problems += unseen_from_route(level, search, route) if route.exists() else []
    if level.is_arena:
        problems += hidden_spawn_points(level, search)
    finishable = search.arena_finishable if level.is_arena else search.finishable
    order, parents = search.reachable()
    for state in order:
        ok, lost = finishable(state)
        if ok:
            continue
        steps = []
        while parents[state] is not None:
            state, move = parents[state]
            steps.append(move)
        steps.reverse()
        moves = "; ".join(f"{i + 1}. {m}" for i, m in enumerate(steps))
        when = f"softlock: after {moves}" if moves else "softlock at the start"
        return problems + [f"{path}: {when}: out of reach: {', '.join(lost)}"]
    return problems


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("maps", nargs="*", type=Path)
    parser.add_argument("--all", action="store_true", help="every map in data/maps/")
    args = parser.parse_args(argv)
    maps = list(args.maps)
    if args.all:
        maps += sorted((ROOT / "data" / "maps").glob("*.tmj"))
    if not maps:
        parser.error("name maps or give --all")
    status = 0
    for path in maps:
        try:
            failures = check(path)
        except MapError as error:
            print(error, file=sys.stderr)
            status = 2
            continue
        except (KeyError, TypeError, ValueError) as error:
            print(f"{path}: cannot be read: {error!r}", file=sys.stderr)
            status = 2
            continue
        for line in failures:
            print(line)
        if failures and status == 0:
            status = 1
        if not failures:
            print(f"{path}: no softlock")
    return status


if __name__ == "__main__":
    sys.exit(main())
