#!/usr/bin/env python3
"""The Tiled level converter: a small map to its scene, broken maps to one error line each, the
committed maps to their committed scenes, and mutated maps to a scene or an error, never a crash."""
import copy
import importlib.util
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
module_file = importlib.util.spec_from_file_location("tiled_level", os.path.join(ROOT, "tools", "tiled-level.py"))
tiled = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(tiled)

TEMPLATES = {
    "Crate": {"version": 2, "tag": "Crate", "position": [0, 0, -1],
              "components": [{"type": "Gadget", "count": 1}],
              "children": [{"name": "Lid", "components": [{"type": "Marker"}]}]},
    "Pad": {"version": 2, "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1]}]},
}


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def point(oid, name, kind, x, y, props=()):
    return {"id": oid, "name": name, "type": kind, "x": x, "y": y, "width": 0, "height": 0, "rotation": 0,
            "point": True, "visible": True, "properties": list(props)}


# 4 x 3 cells of 10 pixels, the top-left corner at (0, 3) in the world: walls along the top row
# and down the left column (an L: two colliders), floor beside them.
MAP = {
    "type": "map", "orientation": "orthogonal", "infinite": False, "width": 4, "height": 3,
    "tilewidth": 10, "tileheight": 10,
    "properties": [prop("originX", "float", 0), prop("originY", "float", 3)],
    "tilesets": [{"firstgid": 1, "tiles": [
        {"id": 0, "properties": [prop("sprite", "string", "sprite:floor"), prop("sortingOrder", "int", -10)]},
        {"id": 1, "properties": [prop("sprite", "string", "sprite:wall")]}]}],
    "layers": [
        {"type": "tilelayer", "name": "Floor", "width": 4, "height": 3, "data": [0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0]},
        {"type": "tilelayer", "name": "Walls", "width": 4, "height": 3, "data": [2, 2, 2, 2, 2, 0, 0, 0, 2, 0, 0, 0]},
        {"type": "objectgroup", "name": "Things", "objects": [
            point(1, "Crate 1", "Crate", 15, 15, [
                prop("Gadget.label", "string", "big"), prop("Gadget.path", "string", "json:[[1, 2]]"),
                prop("Gadget.count", "int", 3), prop("Gadget.speed", "float", 1.5),
                prop("Gadget.armed", "bool", True), prop("Gadget.tint", "color", "#80FF0000"),
                prop("Gadget.door", "object", 3), prop("Lid/Marker.number", "int", 2),
                prop("Gadget.marker", "object", 0), prop("tag", "string", "Big"), prop("rotation", "float", 90)]),
            # Tiled 1.8 keeps the class in "type", later versions in "class".
            {"id": 2, "name": "", "class": "Crate", "x": 25, "y": 15, "width": 0, "height": 0, "point": True,
             "properties": [prop("parent", "object", 1), prop("z", "float", 2)]},
            # A rectangle 20 x 10 pixels turned 90 degrees clockwise about its top-left corner.
            {"id": 3, "name": "Pad big", "type": "Pad", "x": 30, "y": 0, "width": 20, "height": 10, "rotation": 90},
        ]},
    ],
}

EXPECTED = {"version": 2, "objects": [
    {"name": "Floor", "children": [
        {"name": "Floor 1.5,1.5", "position": [1.5, 1.5],
         "components": [{"type": "Sprite", "sprite": "sprite:floor", "sortingOrder": -10}]},
        {"name": "Floor 2.5,1.5", "position": [2.5, 1.5],
         "components": [{"type": "Sprite", "sprite": "sprite:floor", "sortingOrder": -10}]}]},
    {"name": "Walls", "children": [
        {"name": f"Wall {x},{y}", "tag": "Wall", "position": [x, y],
         "components": [{"type": "Sprite", "sprite": "sprite:wall", "sortingOrder": 0}]}
        for x, y in [(0.5, 0.5), (0.5, 1.5), (0.5, 2.5), (1.5, 2.5), (2.5, 2.5), (3.5, 2.5)]]},
    {"name": "Wall Colliders", "children": [
        {"name": "Wall Collider 1", "tag": "Wall", "position": [2, 2.5],
         "components": [{"type": "BoxCollider", "size": [4, 1]}]},
        {"name": "Wall Collider 2", "tag": "Wall", "position": [0.5, 1],
         "components": [{"type": "BoxCollider", "size": [1, 2]}]}]},
    {"template": "Crate", "name": "Crate 1", "position": [1.5, 1.5, -1], "rotation": 90, "tag": "Big",
     "overrides": {"Gadget.label": "big", "Gadget.path": [[1, 2]], "Gadget.count": 3, "Gadget.speed": 1.5,
                   "Gadget.armed": True, "Gadget.tint": "#FF000080", "Gadget.door": "@Pad big",
                   "Lid/Marker.number": 2, "Gadget.marker": None},
     # One cell east in the world is one cell south of the parent, turned a quarter.
     "children": [{"template": "Crate", "name": "Crate", "position": [0, -1, 2], "rotation": -90}]},
    # Its centre: 10 pixels down and 5 to the left of the corner; 1 x 2 cells across.
    {"template": "Pad", "name": "Pad big", "position": [2.5, 2], "rotation": -90,
     "overrides": {"BoxCollider.size": [2, 1]}},
]}


class TiledLevelTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.templates = os.path.join(self.dir, "templates")
        os.mkdir(self.templates)
        for name, t in TEMPLATES.items():
            with open(os.path.join(self.templates, name + ".json"), "w") as f:
                json.dump(t, f)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def convert(self, data):
        path = os.path.join(self.dir, "Level.tmj")
        with open(path, "w") as f:
            f.write(data if isinstance(data, str) else json.dumps(data))
        return tiled.Converter(path, self.templates).convert(), path

    def test_a_map_becomes_the_expected_scene(self):
        scene, _ = self.convert(MAP)
        self.assertEqual(scene, EXPECTED)
        # The written text is the same value.
        self.assertEqual(json.loads(tiled.dumps(scene)), EXPECTED)

    def test_a_broken_property_is_one_line_naming_the_map_the_object_and_the_property(self):
        cases = [
            (prop("colour", "string", "red"), "property \"colour\": unknown; an object has parent, tag"),
            (prop("Gadget.door", "object", 99), "property \"Gadget.door\": refers to no object of the map (id 99)"),
            (prop("Gadget.tint", "color", "red"), "property \"Gadget.tint\": expected a colour #AARRGGBB, got \"red\""),
            (prop("Gadget.path", "string", "json:[1,"), "property \"Gadget.path\": \"json:\" is followed by no JSON"),
            (prop("Door.Pass", "string", "Red"), "property \"Door.Pass\": the template's root has no Door"),
            (prop("Hinge/Marker.number", "int", 1), "property \"Hinge/Marker.number\": the template has no object"),
            (prop("Gadget.", "int", 1), "property \"Gadget.\": expected \"Component.field\""),
            (prop("Gadget.sprite", "file", "wall.png"), "property \"Gadget.sprite\": a property of type \"file\""),
            (prop("active", "int", 1), "property \"active\": expected true or false, got 1"),
            (prop("parent", "object", 1), "property \"parent\": refers to no instance it can sit in"),
        ]
        for broken, message in cases:
            with self.subTest(message):
                data = copy.deepcopy(MAP)
                data["layers"][2]["objects"][0]["properties"].append(broken)
                with self.assertRaises(tiled.MapError) as caught:
                    self.convert(data)
                lines = str(caught.exception).split("\n")
                self.assertEqual(len(lines), 1, lines)
                path = os.path.join(self.dir, "Level.tmj")
                self.assertTrue(lines[0].startswith(f"{path}: object \"Crate 1\" (id 1): {message}"), lines[0])

    def test_broken_maps_say_what_is_wrong(self):
        data = copy.deepcopy(MAP)
        data["layers"][2]["objects"].append(point(7, "Box 1", "Crate", 0, 0))
        data["layers"][2]["objects"].append(point(8, "Ghost", "Ghost", 0, 0))
        data["layers"][2]["objects"].append(point(9, "", "", 0, 0))
        data["layers"].append({"type": "tilelayer", "name": "Roof", "width": 1, "height": 1, "data": [1]})
        data["properties"].append(prop("gravity", "float", 1))
        with self.assertRaises(tiled.MapError) as caught:
            self.convert(data)
        path = os.path.join(self.dir, "Level.tmj")
        self.assertEqual(str(caught.exception).split("\n"), [
            f"{path}: map: property \"gravity\": unknown; a map has originX and originY",
            f"{path}: layer \"Roof\": unknown tile layer; a level's are \"Floor\" and \"Walls\"",
            f"{path}: object \"Box 1\" (id 7): an instance's name begins with its template's name \"Crate\"",
            f"{path}: object \"Ghost\" (id 8): no template \"Ghost\" in "
            + os.path.relpath(self.templates, tiled.ROOT),
            f"{path}: object \"\" (id 9): names no template; set its class (Tiled 1.8: type) to a template's name",
        ])
        # Two objects with one id: references to it could not be told apart.
        data = copy.deepcopy(MAP)
        data["layers"][2]["objects"][1]["id"] = 1
        with self.assertRaises(tiled.MapError) as caught:
            self.convert(data)
        self.assertEqual(str(caught.exception), f"{path}: object \"\": id 1: expected an id of its own")
        with self.assertRaises(tiled.MapError) as caught:
            self.convert("{\"type\": \"map\",")
        self.assertIn("the map is not JSON", str(caught.exception))

    def test_the_five_causes_of_tracebacks_are_one_line_each(self):
        # Each once gave a Python traceback: OverflowError, RecursionError (twice),
        # UnicodeEncodeError, or a scene with NaN in it that the game then refused.
        path = os.path.join(self.dir, "Level.tmj")
        crate = f"{path}: object \"Crate 1\" (id 1): "

        def object_prop(p):
            return lambda d: d["layers"][2]["objects"][0]["properties"].append(p)

        def chain(d):
            # Crate 1 in Crate 1000 in ... in Crate 2: deeper than the game nests objects.
            objects = d["layers"][2]["objects"]
            for i in range(2, 1002):
                objects.append(point(1000 + i, f"Crate {i}", "Crate", 0, 0, [prop("parent", "object", 1000 + i + 1)]))
            objects[-1]["properties"] = []
            objects[0]["properties"].append(prop("parent", "object", 1002))

        cases = [
            ("a huge x", lambda d: d["layers"][2]["objects"][0].update(x=10 ** 400),
             crate + "x: expected a number of pixels, got 1000000000000000000000000000000000000000"),
            ("a huge layer offset", lambda d: d["layers"][0].update(x=10 ** 400),
             f"{path}: layer \"Floor\": x and y: expected whole numbers of cells"),
            ("a huge float property", lambda d: d["properties"].append(prop("originX", "float", 10 ** 400)) or
             d["properties"].pop(0), f"{path}: map: property \"originX\": expected a number, got 1000000000"),
            ("a huge tile width", lambda d: d.update(tilewidth=10 ** 400),
             f"{path}: tilewidth and tileheight: expected sizes in pixels"),
            ("infinity", lambda d: d["layers"][2]["objects"][0].update(y=float("inf")),
             f"{path}: the map is not JSON: Infinity is no JSON number"),
            ("a number beyond a double", lambda d: d["layers"][2]["objects"][0].update(y="@1e400@"),
             f"{path}: the map is not JSON: the number 1e400 is out of range"),
            ("json:NaN", object_prop(prop("Gadget.speed", "string", "json:NaN")),
             crate + "property \"Gadget.speed\": \"json:\" is followed by no JSON value the game reads "
             "(NaN is no JSON number)"),
            ("deeply nested json:", object_prop(prop("Gadget.path", "string", "json:" + "[" * 100000 + "]" * 100000)),
             crate + "property \"Gadget.path\": \"json:\" is followed by a value nested deeper than 256 levels"),
            ("json: nested past the game's limit", object_prop(prop("Gadget.path", "string", "json:" + "[" * 300 + "]" * 300)),
             crate + "property \"Gadget.path\": \"json:\" is followed by no JSON value the game reads"),
            ("a deep parent chain", chain, "property \"parent\": parents nest deeper than 100 levels"),
            ("a lone surrogate", object_prop(prop("Gadget.label", "string", "\ud800")),
             f"{path}: the map is not JSON: layers[2].objects[0].properties[11].value: \"\\ud800\" is not text"),
            ("a duplicate key", lambda d: d.update(properties="@dup@"),
             f"{path}: the map is not JSON: duplicate key \"name\""),
        ]
        for what, change, line in cases:
            with self.subTest(what):
                data = copy.deepcopy(MAP)
                change(data)
                text = json.dumps(data).replace('"@1e400@"', "1e400").replace(
                    '"@dup@"', '[{"name": "originX", "type": "float", "value": 0, "name": "originX"}]')
                with self.assertRaises(tiled.MapError) as caught:
                    self.convert(text)
                lines = str(caught.exception).split("\n")
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(line, lines[0])
                self.assertTrue(lines[0].startswith(path), lines[0])

    def test_a_map_that_fails_leaves_no_scene_and_no_temporary(self):
        data = copy.deepcopy(MAP)
        data["layers"][2]["objects"][0]["name"] = "Crate \ud800"
        path = os.path.join(self.dir, "Level.tmj")
        with open(path, "w") as f:
            json.dump(data, f)
        out = os.path.join(self.dir, "Level.json")
        run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "tiled-level.py"), path, "--templates",
                              self.templates, "--output", out], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertNotIn("Traceback", run.stderr)
        self.assertEqual(len(run.stderr.strip().split("\n")), 1, run.stderr)
        self.assertEqual(sorted(os.listdir(self.dir)), ["Level.tmj", "templates"])

    def test_every_committed_scene_is_what_its_map_converts_to(self):
        folder = os.path.join(ROOT, "data", "maps")
        maps = sorted(f for f in os.listdir(folder) if f.endswith(".tmj"))
        self.assertIn("Tutorial.tmj", maps)
        for name in maps:
            with self.subTest(name):
                text = tiled.scene_text(os.path.join(folder, name), os.path.join(ROOT, "data", "templates"))
                with open(tiled.scene_path(name, os.path.join(ROOT, "data", "scenes")), encoding="utf-8") as f:
                    self.assertTrue(f.read() == text,
                                    f"data/scenes/ differs from data/maps/{name}: run tools/tiled-level.py --all")

    def test_each_drawn_levels_look_is_the_one_the_level_settings_give(self):
        sys.path.insert(0, os.path.join(ROOT, "tools"))
        import level_settings
        maps = sorted(n[:-4] for n in os.listdir(os.path.join(ROOT, "data", "maps")) if n.endswith(".tmj"))
        self.assertIn("KillFrenzy", maps)
        for name in maps:
            with self.subTest(name):
                with open(os.path.join(ROOT, "data", "scenes", name + ".json"), encoding="utf-8") as f:
                    scene = json.load(f)
                volume = [o for o in scene["objects"] if o.get("name") == "Post Processing"]
                self.assertEqual(len(volume), 1)
                self.assertEqual(volume[0]["overrides"]["PostProcessVolume.profile"], level_settings.PROFILES[name])
                self.assertEqual(len([o for o in scene["objects"] if o.get("template") == "Render Settings"]), 1)

    def test_each_drawn_levels_floor_texts_have_their_entry_in_every_language(self):
        # An entry missing from a language leaves that language's players the English text; the
        # English entry must say what the map says, or a language change rewrites the level.
        def entries(path):
            found, ctxt, key, text, field = {}, None, None, [], None
            with open(path, encoding="utf-8") as f:
                for line in f.read().splitlines() + [""]:
                    for name in ("msgctxt", "msgid", "msgstr"):
                        if line.startswith(name + " "):
                            field = name
                            value = json.loads(line[len(name) + 1:])
                            if name == "msgctxt":
                                ctxt, key, text = value, None, []
                            elif name == "msgid":
                                key = value
                            else:
                                text = [value]
                            break
                    else:
                        if line.startswith('"') and field == "msgstr":
                            text.append(json.loads(line))
                        elif not line.strip() and key is not None:
                            found[(ctxt, key)] = "".join(text)
                            key, field = None, None
            return found

        locales = {n: entries(os.path.join(ROOT, "data", "locale", n))
                   for n in sorted(os.listdir(os.path.join(ROOT, "data", "locale"))) if n.endswith(".po")}
        self.assertIn("en.po", locales)
        maps = sorted(n[:-4] for n in os.listdir(os.path.join(ROOT, "data", "maps")) if n.endswith(".tmj"))
        seen = 0
        for name in maps:
            with open(os.path.join(ROOT, "data", "scenes", name + ".json"), encoding="utf-8") as f:
                scene = json.load(f)
            for o in scene["objects"]:
                ref = o.get("overrides", {}).get("LocalizeTextMesh.localizedString")
                if not ref:
                    continue
                seen += 1
                table, key = ref[len("string:"):].split("/", 1)
                with self.subTest(name, text=o["name"]):
                    for locale, found in locales.items():
                        self.assertTrue((table, key) in found, f"{locale} has no {table}/{key}")
                        self.assertTrue(found[(table, key)], f"{locale}: {table}/{key} is empty")
                    self.assertEqual(locales["en.po"][(table, key)], o["overrides"]["TextMesh.text"])
        self.assertGreater(seen, 20)

    def test_mutated_maps_give_a_scene_or_errors_and_nothing_else(self):
        # A seeded random-mutation loop: values swapped for other kinds, members dropped.
        rng = random.Random(18)
        # With a seed of each cause that once gave a traceback: huge integers, infinity, a
        # lone surrogate, a deeply nested "json:" value and "json:NaN" (deep parent chains come
        # from the "parent" mutation below).
        odd = [None, True, -1, 0, 1, 2, 3, 1e300, float("nan"), "", "json:{", "#12", [], {}, [1, "x"], {"id": 1},
               2 ** 40, "Crate", "a/b", 10 ** 400, -10 ** 400, float("inf"), "\ud800", "json:NaN",
               "json:" + "[" * 5000 + "]" * 5000]
        causes = set()

        def mutate(node):
            if isinstance(node, dict) and node:
                key = rng.choice(list(node))
                if rng.random() < 0.2:
                    del node[key]
                elif rng.random() < 0.5 and isinstance(node[key], (dict, list)):
                    mutate(node[key])
                else:
                    node[key] = copy.deepcopy(rng.choice(odd))
            elif isinstance(node, list) and node:
                i = rng.randrange(len(node))
                if isinstance(node[i], (dict, list)) and rng.random() < 0.7:
                    mutate(node[i])
                else:
                    node[i] = copy.deepcopy(rng.choice(odd))

        def chain(data):
            # Every object the parent of the one before it, over a long run of copies.
            objects = data["layers"][2]["objects"]
            first = rng.randint(100, 2000)
            for i in range(first):
                objects.append(point(100 + i, f"Crate {i}", "Crate", i, 0, [prop("parent", "object", 101 + i)]))

        def cause(data, error):
            text = json.dumps(data)
            for name, seen in (("huge", "1" + "0" * 300 in text), ("infinity", "Infinity" in text),
                               ("surrogate", "\\ud800" in text), ("nested", "[[[[[[[[" in text),
                               ("nan", "json:NaN" in text), ("chain", "parents nest deeper" in error)):
                if seen:
                    causes.add(name)

        for _ in range(2000):
            data = copy.deepcopy(MAP)
            if rng.random() < 0.02:
                chain(data)
            for _ in range(rng.randint(1, 4)):
                mutate(data)
            try:
                self.convert(data)
                cause(data, "")
            except tiled.MapError as e:
                self.assertTrue(str(e))
                cause(data, str(e))
        # The seed reaches each cause at least once.
        self.assertEqual(causes, {"huge", "infinity", "surrogate", "nested", "nan", "chain"})


if __name__ == "__main__":
    unittest.main()
