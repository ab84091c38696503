#!/usr/bin/env python3
"""Every floor text of every level with a route is read at its full size where the player walks:
the bot's route comes within half the text's sight (TEXTS' vis_dist, 1.8) of it, no text stands in
a wall, and the story texts stand clear of the start spot, off the player and his laser."""
import importlib.util
import math
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
module_file = importlib.util.spec_from_file_location("softlock_check", ROOT / "tools" / "softlock-check.py")
maps = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(maps)

# TEXTS shows the full size up to half its vis_dist.
FULL_SIZE_WITHIN = 1.8 / 2
# The player's body and the first lines of a story text must not overlap at the start.
CLEAR_OF_START = 1.2


class LevelHints(unittest.TestCase):
    def test_every_hint_reaches_full_size_along_the_route(self):
        routes = sorted((ROOT / "data" / "scenes").glob("*.route.json"))
        self.assertTrue(routes)
        for route in routes:
            path = ROOT / "data" / "maps" / route.name.replace(".route.json", ".tmj")
            if not path.exists():
                continue
            level = maps.Level(path)
            line = maps.route_points(level, route)
            start = (level.start[0] + 0.5, level.start[1] + 0.5)
            hints = [t for t in level.things if t.kind == "Hint"]
            self.assertTrue(hints, path.name)
            for hint in hints:
                with self.subTest(level=path.stem, hint=hint.name):
                    at = (hint.x, hint.y)
                    self.assertIn(level.cell(*at), level.open, f"{hint.name} stands in a wall")
                    nearest = min(math.dist(q, at) for q in line)
                    self.assertLessEqual(nearest, FULL_SIZE_WITHIN,
                                         f"{hint.name} at {level.at(hint)}: the route passes "
                                         f"{nearest:.2f} from it")
                    if hint.props.get("tag") == "Text":
                        self.assertGreaterEqual(math.dist(start, at), CLEAR_OF_START,
                                                f"{hint.name} stands on the start spot")


if __name__ == "__main__":
    unittest.main()
