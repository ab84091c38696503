#!/usr/bin/env python3
"""The include check: its picture read from the build file, and the faults it names."""
import importlib.util
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
module_file = importlib.util.spec_from_file_location("check_includes", ROOT / "tools" / "check-includes.py")
check = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(check)


class ReadsTheBuildFile(unittest.TestCase):
    BUILD = """
    # a comment naming shamble_library(ghost DIRS ghost) is no library
    shamble_library(low DIRS low)
    shamble_library(mid DIRS mid EXCLUDE mid/Seam PUBLIC low PRIVATE hidden)
    shamble_library(hidden DIRS hidden)
    shamble_library(top DIRS top FILES mid/Seam
      PRIVATE mid)
    shamble_executable(program top/main.cpp LINK top)
    """

    def test_public_links_travel_and_private_ones_stay(self):
        libraries = check.read_libraries(self.BUILD)
        self.assertEqual(sorted(libraries), ["hidden", "low", "mid", "program", "top"])
        self.assertEqual(libraries["top"].lists["FILES"], ["mid/Seam"])
        self.assertEqual(libraries["program"].sources, ["top/main"])
        allowed = check.reach(libraries)
        self.assertEqual(allowed["mid"], {"mid", "low", "hidden"})
        self.assertEqual(allowed["top"], {"top", "mid", "low"})  # not mid's private link
        self.assertEqual(allowed["program"], {"program", "top"})  # top links mid privately


class NamesEachFault(unittest.TestCase):
    CASES = [
        # file, include, the fault's words (None: no fault)
        ("src/world/Enemy.cpp", '"menus/MainMenu.h"', "shamble_world may not use shamble_menus"),
        ("src/platform/core/World.cpp", '"player/Player.h"', "shamble_core may not use shamble_player"),
        ("src/player/Player.cpp", '"platform/window/Window.h"', "shamble_player may not use shamble_window"),
        ("src/hud/HintText.cpp", '"level/Finish.h"', None),
        ("src/menus/MainMenu.cpp", '"ads/ShowsPrices.h"', None),
        ("src/state/ProgramState.cpp", '"app/GameTypes.h"', "shamble_state may not use shamble_assembly"),
        ("src/player/Player.cpp", "<SDL.h>", "SDL belongs to platform/"),
        ("src/platform/physics/Body.cpp", "<box2d/box2d.h>", None),
        ("tests/game/PlayerTest.cpp", "<box2d/box2d.h>", "Box2D is included only by the platform"),
        ("src/world/Enemy.cpp", '"platform/physics/PhysicsWorldImpl.h"', "private header"),
        ("src/world/Enemy.cpp", '"Enemy.h"', "name the header's folder"),
    ]

    def test_cases(self):
        for rel, include, words in self.CASES:
            with self.subTest(rel=rel, include=include):
                faults = check.check_file(rel, ["#include " + include])
                if words is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(f"{rel}:1: #include {include}", faults[0])
                    self.assertIn(words, faults[0])

    def test_a_file_no_library_holds(self):
        faults = check.check_file("src/newfolder/Thing.cpp", [])
        self.assertEqual(len(faults), 1)
        self.assertIn("in no library of src/CMakeLists.txt", faults[0])

    def test_the_tree_keeps_its_boundaries(self):
        self.assertEqual(check.main([]), 0)


if __name__ == "__main__":
    unittest.main()
