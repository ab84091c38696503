#!/usr/bin/env python3
"""The softlock check: small maps that trap the player in each way it knows, the same maps made
safe, and every committed map."""
import importlib.util
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout, redirect_stderr
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
module_file = importlib.util.spec_from_file_location("softlock_check", ROOT / "tools" / "softlock-check.py")
softlock = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(softlock)

# Two rooms joined by a corridor, west to east:
#   row 1:  # . . . . # . . . . . . . . #
# The west room is cells 1-4, the corridor 5 (a gap in the wall column), the east room 6-13.
ROWS = [
    "###############",
    "#....#........#",
    "#.............#",
    "#....#........#",
    "###############",
]


def prop(name, value, kind=None):
    kind = kind or {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


def thing(oid, kind, x, y, props=(), zone=None):
    """An object at cell (x, y)'s centre; zone (w, h) in cells makes it a rectangle."""
    o = {"id": oid, "name": f"{kind} {oid}", "type": kind, "rotation": 0, "visible": True,
         "properties": list(props)}
    if zone:
        w, h = zone
        o.update(x=(x + 0.5 - w / 2) * 32, y=(y + 0.5 - h / 2) * 32, width=w * 32, height=h * 32)
    else:
        o.update(x=(x + 0.5) * 32, y=(y + 0.5) * 32, width=0, height=0, point=True)
    return o


def level(objects, rows=ROWS):
    h, w = len(rows), len(rows[0])
    floor = [1] * (w * h)
    walls = [2 if c == "#" else 0 for row in rows for c in row]
    return {"width": w, "height": h, "tilewidth": 32, "tileheight": 32,
            "properties": [prop("originX", 0.0), prop("originY", 0.0)],
            "layers": [{"type": "tilelayer", "name": "Floor", "data": floor},
                       {"type": "tilelayer", "name": "Walls", "data": walls},
                       {"type": "objectgroup", "name": "Level",
                        "objects": [thing(1, "Player", 2, 2), thing(2, "Exit", 12, 2)] + objects}]}


def run(data):
    with tempfile.TemporaryDirectory() as home:
        path = Path(home) / "Fixture.tmj"
        path.write_text(json.dumps(data))
        return softlock.check(path)


# A card for a door across the corridor, a zombie, and ways to lose them.
DOOR = thing(10, "Door", 5, 2, [prop("Door.Pass", "Red"), prop("rotation", 90.0)])
CARD_WEST = thing(11, "Pass_Red", 1, 1)
# A seal that closes the corridor behind a player walking east: trigger at 7, wall at 5.
SEAL = [thing(20, "Room Light", 5, 2),
        thing(21, "InvisibleWallTrigger", 7, 2,
              [prop("InvisibleWallTrigger.wallSpawnLocation", 20, "object"), prop("rotation", 90.0)],
              zone=(1, 3))]
# A pad in the west room's corner to the east room, and one back.
PAD_EAST = [thing(30, "Room Light", 9, 2),
            thing(31, "TeleportPlayer", 1, 3, [prop("TeleportPlayer.teleportTarget", 30, "object")])]
PAD_BACK = [thing(32, "Room Light", 3, 2),
            thing(33, "TeleportPlayer", 13, 3, [prop("TeleportPlayer.teleportTarget", 32, "object")])]
ZOMBIE_WEST = thing(40, "Zombie", 1, 1)


# A survival arena: a west room where the player starts and an east room behind a wall with one
# gap (row 4), far beyond the screen's half-width from the start.
ARENA_ROWS = ["#" * 40] + ["#" + "." * 22 + "#" + "." * 15 + "#"] * 7 + ["#" * 40]
ARENA_ROWS[4] = "#" + "." * 38 + "#"


def arena(objects, rows=ARENA_ROWS):
    data = level([], rows)
    data["layers"][2]["objects"] = [thing(1, "Player", 2, 2)] + objects
    return data


def walled(rows, *cells):
    rows = list(rows)
    for x, y in cells:
        rows[y] = rows[y][:x] + "#" + rows[y][x + 1:]
    return rows


class SoftlockCheck(unittest.TestCase):
    def test_traps_are_found_and_named(self):
        # (what, objects, words the failure must hold; none: no softlock)
        cases = [
            ("an open level", [ZOMBIE_WEST], None),
            ("a door and its card on the near side", [DOOR, CARD_WEST], None),
            ("the card behind its own door",
             [DOOR, thing(11, "Pass_Red", 10, 1)], ["at the start", '"Pass_Red 11"', '"Exit 2"']),
            # Walked into before the zombie is dealt with, the seal leaves it behind.
            ("a seal closing off an enemy", [ZOMBIE_WEST] + SEAL,
             ['walk into "InvisibleWallTrigger 21"', '"Zombie 40"']),
            ("a seal with nothing behind it", SEAL, None),
            ("a one-way pad past an enemy", [ZOMBIE_WEST] + PAD_EAST + [
                thing(50, "Room Light", 5, 2)], None),
            ("a one-way pad from a closed room", [DOOR, ZOMBIE_WEST] + PAD_EAST,
             ['step on "TeleportPlayer 31"', '"Zombie 40"']),
            ("the same pad with one back", [DOOR, ZOMBIE_WEST] + PAD_EAST + PAD_BACK, None),
            # Its plate unstepped on, a spawner's enemies never come; behind a seal, never.
            ("a spawner behind a seal",
             SEAL + [thing(60, "Trigger", 2, 1),
                     thing(61, "SpawnerPoint", 1, 3, [prop("SpawnerPoint.trigger", 60, "object"),
                                                      prop("SpawnerPoint.limit", 4)])],
             ['4 enemies of "SpawnerPoint 61"']),
        ]
        for what, objects, words in cases:
            with self.subTest(what):
                found = run(level(objects))
                if words is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn("softlock", found[0])
                    for word in words:
                        self.assertIn(word, found[0])

    def test_survival_arenas(self):
        hidden = thing(10, "SpawnPoint", 33, 2)
        supply = thing(11, "SupplySpot", 10, 6)
        # A sealed cell of the east room, and a pad from the west room's corner with no way back.
        pocket = walled(ARENA_ROWS, *[(x, y) for x in (29, 30, 31) for y in (5, 7)], (29, 6), (31, 6))
        no_gap = walled(ARENA_ROWS, (23, 4))
        pad = [thing(30, "Room Light", 30, 4),
               thing(31, "TeleportPlayer", 1, 7, [prop("TeleportPlayer.teleportTarget", 30, "object")])]
        # (what, objects, rows, words the one failure must hold; none: it passes)
        cases = [
            ("spawn points hidden, every spot reachable", [hidden, supply], ARENA_ROWS, None),
            ("a spawn point the start sees down the row", [hidden, thing(12, "SpawnPoint", 20, 2)],
             ARENA_ROWS, ["in sight of the start", '"SpawnPoint 12"']),
            ("a spawn point on the screen, though behind a wall",
             [hidden, thing(12, "SpawnPoint", 15, 2)], walled(ARENA_ROWS, (12, 1), (12, 2), (12, 3)),
             ["in sight of the start", '"SpawnPoint 12"']),
            ("a spawn point in a corner", [hidden, thing(12, "SpawnPoint", 38, 7)], ARENA_ROWS,
             ["without a free cell", '"SpawnPoint 12"']),
            ("a supply spot walled in", [hidden, supply, thing(12, "SupplySpot", 30, 6)], pocket,
             ["softlock at the start", '"SupplySpot 12"']),
            ("a lamp left behind by a one-way pad", [hidden, thing(12, "LampPost", 10, 6)] + pad, no_gap,
             ['after 1. step on "TeleportPlayer 31"', '"LampPost 12"']),
        ]
        for what, objects, rows, words in cases:
            with self.subTest(what):
                found = run(arena(objects, rows))
                if words is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    for word in words:
                        self.assertIn(word, found[0])

    def test_a_gap_in_the_outer_wall(self):
        # Floor runs to the map's edge: nothing stops the player walking out of a level or an arena.
        def opened(rows):
            return [rows[0][:5] + "." + rows[0][6:]] + rows[1:]

        for what, data in [("level", level([], opened(ROWS))),
                           ("arena", arena([thing(10, "SpawnPoint", 33, 2)], opened(ARENA_ROWS)))]:
            with self.subTest(what):
                found = run(data)
                self.assertEqual(len(found), 1, found)
                self.assertIn("no wall beside it at (5.5, -0.5): a way off the map", found[0])

    def test_an_arena_has_no_exit_and_a_level_keeps_its_own(self):
        for what, objects, words in [
                ("an arena with an exit", [thing(10, "SpawnPoint", 33, 2), thing(2, "Exit", 12, 2)],
                 ["must have no Exit", '"Exit 2"']),
                ("neither an exit nor spawn points", [thing(11, "SupplySpot", 10, 6)], ["one Exit"])]:
            with self.subTest(what):
                with self.assertRaises(softlock.MapError) as raised:
                    run(arena(objects))
                for word in words:
                    self.assertIn(word, str(raised.exception))

    def test_an_enemy_nobody_comes_near(self):
        # A zombie walled into a pocket: no spot of the floor sees it, however near.
        rows = ["###############",
                "#.............#",
                "#.............#",
                "#......###....#",
                "#......#.#....#",
                "#......###....#",
                "###############"]
        pocket = thing(40, "Zombie", 8, 4)
        found = run(level([pocket], rows))
        self.assertEqual(len(found), 1, found)
        self.assertIn('"Zombie 40"', found[0])
        near = run(level([thing(40, "Zombie", 8, 1)], rows))
        self.assertEqual(near, [])

    def test_a_route_that_passes_an_enemy_by(self):
        data = level([thing(40, "Zombie", 1, 1)])
        with tempfile.TemporaryDirectory() as home:
            path = Path(home) / "Fixture.tmj"
            path.write_text(json.dumps(data))
            route = Path(home) / "Fixture.route.json"
            level_ = softlock.Level(path)
            search = softlock.Search(level_)
            # World y points up from the map's top edge: cell row 2's centre is y -2.5.
            route.write_text(json.dumps({"waypoints": [{"at": [12.5, -2.5]}]}))
            self.assertEqual(softlock.unseen_from_route(level_, search, route), [])
            level_.start = (9, 2)
            lost = softlock.unseen_from_route(level_, search, route)
            self.assertEqual(len(lost), 1)
            self.assertIn('"Zombie 40"', lost[0])

    def test_a_broken_map_is_one_line_and_status_2(self):
        with tempfile.TemporaryDirectory() as home:
            path = Path(home) / "Broken.tmj"
            path.write_text("{ not json")
            err = io.StringIO()
            with redirect_stdout(io.StringIO()), redirect_stderr(err):
                status = softlock.main([str(path)])
            self.assertEqual(status, 2)
            self.assertEqual(len(err.getvalue().splitlines()), 1)
            self.assertIn("Broken.tmj", err.getvalue())

    def test_every_committed_map(self):
        out = io.StringIO()
        with redirect_stdout(out), redirect_stderr(out):
            status = softlock.main(["--all"])
        self.assertEqual(status, 0, out.getvalue())


if __name__ == "__main__":
    unittest.main()
