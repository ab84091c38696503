#!/usr/bin/env python3
"""Converts levels drawn in Tiled (data/maps/<Name>.tmj) into the game's scenes (data/scenes/<Name>.json).

    tools/tiled-level.py data/maps/Tutorial.tmj     writes data/scenes/Tutorial.json
    tools/tiled-level.py --all                      every map in data/maps/
    tools/tiled-level.py --check --all              writes nothing; fails when a scene differs from its map
    tools/tiled-level.py --tileset                  redraws data/maps/tiles.png from data/art/

The tile layers "Floor" and "Walls" become one sprite object per cell; the walls' colliders are
merged into as few rectangles as cover them. Every object of the object layers is an instance of
the template its class (Tiled 1.8: its type) names, at the object's place, with its custom
properties as overrides. docs/levels.md lists every property this tool reads.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE_VERSION = 2
FLIP_BITS = 0xE0000000  # Tiled keeps a tile's flips in the top bits of its id
MEMBERS = ("parent", "tag", "layer", "active", "rotation", "scale", "z")


# Far beyond any map: a bigger number only overflows the arithmetic (10**400 pixels).
LARGEST = 1e9
# As deep as the game reads: JSON values nest 256 levels, objects 100 (docs/scenes.md).
MAX_JSON_DEPTH = 256
MAX_PARENTS = 100


class MapError(Exception):
    pass


def is_number(v, largest=LARGEST):
    """A number (not a boolean) that is finite and no bigger than `largest`; never overflows."""
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        return False
    if isinstance(v, int):
        return -largest <= v <= largest
    return math.isfinite(v) and abs(v) <= largest


def refuse_duplicates(pairs):
    """json's hook: two equal keys in one object are refused, as the game refuses them."""
    out = {}
    for key, value in pairs:
        if key in out:
            raise ValueError(f"duplicate key {json.dumps(key)}")
        out[key] = value
    return out


def refuse_constant(name):
    raise ValueError(f"{name} is no JSON number")


def finite_float(text):
    value = float(text)
    if not math.isfinite(value):
        raise ValueError(f"the number {text[:40]} is out of range")
    return value


def strict_json(text):
    """JSON as the game reads it: no NaN or Infinity, no number beyond a double, no duplicate key,
    no string that is not text (a lone surrogate), at most MAX_JSON_DEPTH levels deep."""
    value = json.loads(text, object_pairs_hook=refuse_duplicates, parse_constant=refuse_constant,
                       parse_float=finite_float)
    problem = check_value(value)
    if problem:
        raise ValueError(problem)
    return value


def check_value(value):
    """What is wrong with a loaded value, walked without recursion: a string (or key) that
    cannot be written as UTF-8, or nesting beyond MAX_JSON_DEPTH. None when nothing is."""
    stack = [(value, "", 0)]
    while stack:
        node, where, depth = stack.pop()
        if depth > MAX_JSON_DEPTH:
            return f"{where or 'the value'}: nested deeper than {MAX_JSON_DEPTH} levels"
        if isinstance(node, dict):
            for key, item in node.items():
                if not is_text(key):
                    return f"{where or 'the value'}: a key that is not text (a lone surrogate)"
                stack.append((item, f"{where}.{key}" if where else key, depth + 1))
        elif isinstance(node, list):
            stack += [(item, f"{where}[{i}]", depth + 1) for i, item in enumerate(node)]
        elif isinstance(node, str) and not is_text(node):
            return f"{where or 'the value'}: {json.dumps(node)[:48]} is not text (a lone surrogate)"
    return None


def is_text(s):
    try:
        s.encode("utf-8")
        return True
    except UnicodeEncodeError:
        return False


class Converter:
    def __init__(self, path, templates):
        self.path = path
        self.templates = templates
        self.errors = []
        self.cache = {}

    def error(self, line):
        self.errors.append(f"{self.path}: {line}")

    # --- the map and its tilesets -------------------------------------------------------------

    def load_json(self, path, what):
        try:
            with open(path, encoding="utf-8") as f:
                return strict_json(f.read())
        except OSError as e:
            raise MapError(f"{path}: cannot open {what}: {e.strerror}")
        except RecursionError:
            raise MapError(f"{path}: {what} is not JSON: nested deeper than {MAX_JSON_DEPTH} levels")
        except ValueError as e:
            # UnicodeDecodeError is one: bytes that are not UTF-8.
            raise MapError(f"{path}: {what} is not JSON: {e}")

    def tiles(self, data):
        """Tile id -> its properties, over every tileset of the map."""
        out = {}
        sets = data.get("tilesets", [])
        if not isinstance(sets, list):
            raise MapError(f"{self.path}: tilesets: expected a list")
        for i, ts in enumerate(sets):
            if not isinstance(ts, dict) or not isinstance(ts.get("firstgid"), int):
                raise MapError(f"{self.path}: tilesets[{i}]: expected a tileset with a firstgid")
            first = ts["firstgid"]
            if "source" in ts:
                source = os.path.join(os.path.dirname(self.path), str(ts["source"]))
                ts = self.load_json(source, "the tileset")
                if not isinstance(ts, dict):
                    raise MapError(f"{source}: expected a tileset")
            for tile in ts.get("tiles", []) if isinstance(ts.get("tiles"), list) else []:
                if isinstance(tile, dict) and isinstance(tile.get("id"), int):
                    out[first + tile["id"]] = self.properties(tile, f"tile {tile['id']}")
        return out

    def properties(self, thing, where):
        props = thing.get("properties", [])
        if not isinstance(props, list):
            self.error(f"{where}: properties: expected a list")
            return {}
        out = {}
        for p in props:
            if not isinstance(p, dict) or not isinstance(p.get("name"), str) or "value" not in p:
                self.error(f"{where}: expected properties with a name and a value")
                continue
            out[p["name"]] = (p.get("type", "string"), p["value"])
        return out

    def number(self, props, name, where, default):
        kind, value = props.get(name, ("float", default))
        if kind not in ("int", "float") or not is_number(value):
            self.error(f"{where}: property \"{name}\": expected a number, got {json.dumps(value)}")
            return default
        return value

    # --- templates ---------------------------------------------------------------------------------

    def template(self, name):
        if name not in self.cache:
            path = os.path.join(self.templates, name + ".json")
            try:
                with open(path, encoding="utf-8") as f:
                    self.cache[name] = strict_json(f.read())
            except (OSError, ValueError, RecursionError):
                self.cache[name] = None
        return self.cache[name]

    @staticmethod
    def template_object(tmpl, path):
        """The object of a template at a path below its root ("AimPivot/Weapon"), or None."""
        node = tmpl
        for part in path.split("/") if path else []:
            kids = [c for c in node.get("children", []) if isinstance(c, dict) and c.get("name") == part]
            if len(kids) != 1:
                return None
            node = kids[0]
        return node

    def check_override(self, tmpl, key, where):
        dot = key.rfind(".")
        if dot <= 0 or dot == len(key) - 1:
            self.error(f"{where}: expected \"Component.field\" or \"Path/Component.field\"")
            return False
        if "template" in tmpl:
            return True  # a template placing a template: the game checks what lies inside
        target = key[:dot]
        path, _, kind = target.rpartition("/")
        node = self.template_object(tmpl, path)
        if node is None:
            self.error(f"{where}: the template has no object \"{path}\"")
            return False
        if kind not in [c.get("type") for c in node.get("components", []) if isinstance(c, dict)]:
            self.error(f"{where}: " + (f"\"{path}\"" if path else "the template's root") + f" has no {kind}")
            return False
        return True

    # --- values ------------------------------------------------------------------------------------

    def value(self, kind, value, where, ids):
        if kind == "string":
            if not isinstance(value, str):
                self.error(f"{where}: expected text, got {json.dumps(value)}")
                return None
            if value.startswith("json:"):
                try:
                    return strict_json(value[5:])
                except RecursionError:
                    self.error(f"{where}: \"json:\" is followed by a value nested deeper than {MAX_JSON_DEPTH} levels")
                    return None
                except ValueError as e:
                    self.error(f"{where}: \"json:\" is followed by no JSON value the game reads ({e}): "
                               f"{json.dumps(value[5:45])}")
                    return None
            return value
        if kind == "bool":
            if not isinstance(value, bool):
                self.error(f"{where}: expected true or false, got {json.dumps(value)}")
                return None
            return value
        if kind in ("int", "float"):
            if not is_number(value, 1e300 if kind == "float" else 2 ** 53):
                self.error(f"{where}: expected a number, got {json.dumps(value)[:40]}")
                return None
            return value
        if kind == "color":
            # Tiled writes #AARRGGBB (or #RRGGBB); the game reads #RRGGBBAA.
            text = value if isinstance(value, str) else ""
            digits = text[1:]
            if not text.startswith("#") or len(digits) not in (6, 8) or \
                    any(c not in "0123456789abcdefABCDEF" for c in digits):
                self.error(f"{where}: expected a colour #AARRGGBB, got {json.dumps(value)}")
                return None
            return "#" + (digits[2:] + digits[:2] if len(digits) == 8 else digits + "FF").upper()
        if kind == "object":
            if value == 0:
                return None
            if not isinstance(value, int) or isinstance(value, bool) or value not in ids:
                self.error(f"{where}: refers to no object of the map (id {json.dumps(value)})")
                return None
            return ("ref", value)
        self.error(f"{where}: a property of type {json.dumps(kind)} means nothing to a level")
        return None

    # --- the level ---------------------------------------------------------------------------------

    def convert(self):
        data = self.load_json(self.path, "the map")
        if not isinstance(data, dict) or data.get("type", "map") != "map":
            raise MapError(f"{self.path}: expected a Tiled map")
        if data.get("orientation") != "orthogonal" or data.get("infinite"):
            raise MapError(f"{self.path}: only finite orthogonal maps become levels")
        tw, th = data.get("tilewidth"), data.get("tileheight")
        if not is_number(tw, 65536) or not is_number(th, 65536) or not isinstance(tw, int) or \
                not isinstance(th, int) or tw <= 0 or th <= 0:
            raise MapError(f"{self.path}: tilewidth and tileheight: expected sizes in pixels")
        props = self.properties(data, "map")
        for name in props:
            if name not in ("originX", "originY"):
                self.error(f"map: property \"{name}\": unknown; a map has originX and originY")
        ox = self.number(props, "originX", "map", 0)
        oy = self.number(props, "originY", "map", 0)
        self.world = lambda px, py: (ox + px / tw, oy - py / th)
        self.tw, self.th = tw, th
        tiles = self.tiles(data)

        layers = data.get("layers", [])
        if not isinstance(layers, list):
            raise MapError(f"{self.path}: layers: expected a list")
        floor, walls, objects = {}, {}, []
        for layer in layers:
            if not isinstance(layer, dict):
                self.error("layers: expected layers")
                continue
            name = layer.get("name", "")
            if layer.get("type") == "tilelayer":
                if name not in ("Floor", "Walls"):
                    self.error(f"layer \"{name}\": unknown tile layer; a level's are \"Floor\" and \"Walls\"")
                    continue
                self.cells(layer, tiles, floor if name == "Floor" else walls, data)
            elif layer.get("type") == "objectgroup":
                found = layer.get("objects", [])
                if not isinstance(found, list) or not all(isinstance(o, dict) for o in found):
                    self.error(f"layer \"{name}\": objects: expected a list of objects")
                    continue
                objects += [(name, o) for o in found]
            elif layer.get("type") != "imagelayer":
                self.error(f"layer \"{name}\": a {layer.get('type')} cannot be read")
        scene = [self.cell_objects("Floor", "Floor", floor, None)]
        scene.append(self.cell_objects("Walls", "Wall", walls, "Wall"))
        scene.append(self.colliders(walls))
        scene += self.instances(objects)
        if self.errors:
            raise MapError("\n".join(self.errors))
        return {"version": SCENE_VERSION, "objects": scene}

    def cells(self, layer, tiles, out, data):
        width, height = layer.get("width"), layer.get("height")
        cells = layer.get("data")
        where = f"layer \"{layer.get('name')}\""
        if layer.get("encoding", "csv") != "csv" or not isinstance(cells, list) or not isinstance(width, int) or \
                not isinstance(height, int) or len(cells) != width * height:
            self.error(f"{where}: expected the tiles as a plain list (the map's layer format CSV)")
            return
        dx, dy = layer.get("x", 0), layer.get("y", 0)
        if not isinstance(dx, int) or not isinstance(dy, int) or not is_number(dx) or not is_number(dy):
            self.error(f"{where}: x and y: expected whole numbers of cells")
            return
        for i, gid in enumerate(cells):
            if not isinstance(gid, int) or gid == 0:
                continue
            tile = gid & ~FLIP_BITS
            col, row = i % width + dx, i // width + dy
            props = tiles.get(tile)
            if props is None or "sprite" not in props:
                self.error(f"{where}: the tile at column {col}, row {row} has no \"sprite\" property in its tileset")
                continue
            sprite = self.value(*props["sprite"], f"{where}: tile {tile - 1}: property \"sprite\"", {})
            order = self.number(props, "sortingOrder", f"{where}: tile {tile - 1}", 0)
            x, y = self.world((col + 0.5) * self.tw, (row + 0.5) * self.th)
            out[(clean(x), clean(y))] = (col, row, sprite, order)

    @staticmethod
    def cell_objects(root, prefix, cells, tag):
        children = []
        for (x, y) in sorted(cells):
            _, _, sprite, order = cells[(x, y)]
            child = {"name": f"{prefix} {num(x)},{num(y)}"}
            if tag:
                child["tag"] = tag
            child["position"] = [x, y]
            child["components"] = [{"type": "Sprite", "sprite": sprite, "sortingOrder": order}]
            children.append(child)
        return {"name": root, "children": children}

    def colliders(self, walls):
        """Rectangles covering the wall cells: runs along each row, stacked while they line up."""
        by_cell = {(c, r) for (c, r, _, _) in walls.values()}
        runs = {}
        for r in sorted({r for _, r in by_cell}):
            cols = sorted(c for c, rr in by_cell if rr == r)
            start = None
            for i, c in enumerate(cols):
                if start is None:
                    start = c
                if i + 1 == len(cols) or cols[i + 1] != c + 1:
                    runs.setdefault(r, []).append((start, c))
                    start = None
        boxes = []  # [c0, c1, r0, r1]
        open_boxes = {}
        for r in sorted(runs):
            still = {}
            for run in runs[r]:
                box = open_boxes.get(run)
                if box is not None and box[3] == r - 1:
                    box[3] = r
                else:
                    box = [run[0], run[1], r, r]
                    boxes.append(box)
                still[run] = box
            open_boxes = still
        children = []
        for i, (c0, c1, r0, r1) in enumerate(sorted(boxes, key=lambda b: (b[2], b[0])), 1):
            x, y = self.world((c0 + c1 + 1) / 2 * self.tw, (r0 + r1 + 1) / 2 * self.th)
            children.append({"name": f"Wall Collider {i}", "tag": "Wall", "position": [clean(x), clean(y)],
                             "components": [{"type": "BoxCollider", "size": [c1 - c0 + 1, r1 - r0 + 1]}]})
        return {"name": "Wall Colliders", "children": children}

    def place(self, obj, where):
        """The object's centre in the world and its turn (degrees counter-clockwise)."""
        def coord(key):
            v = obj.get(key, 0)
            if v is None:
                return 0
            if not is_number(v):
                self.error(f"{where}: {key}: expected a number of pixels, got {json.dumps(v)[:40]}")
                return 0
            return v
        x, y, w, h, turn = (coord(k) for k in ("x", "y", "width", "height", "rotation"))
        if obj.get("point"):
            w = h = 0
        # Tiled turns a shape clockwise about its top-left corner (a tile: its bottom-left).
        a = math.radians(turn)
        cx, cy = w / 2, (-h / 2 if "gid" in obj else h / 2)
        px = x + cx * math.cos(a) - cy * math.sin(a)
        py = y + cx * math.sin(a) + cy * math.cos(a)
        wx, wy = self.world(px, py)
        return clean(wx), clean(wy), -turn, (w / self.tw, h / self.th)

    def instances(self, objects):
        ids = {}
        before = len(self.errors)
        for _, obj in objects:
            oid = obj.get("id")
            if not isinstance(oid, int) or isinstance(oid, bool) or oid in ids:
                self.error(f"object \"{obj.get('name')}\": id {json.dumps(oid)}: expected an id of its own")
            else:
                ids[oid] = obj
        if len(self.errors) != before:
            return []  # references could not be told apart
        placed = {}  # id -> (instance, world x, world y, turn, parent id)
        order = []
        for layer, obj in objects:
            kind = obj.get("class") or obj.get("type") or ""
            name = obj.get("name") or kind
            if not isinstance(kind, str) or not isinstance(name, str):
                self.error(f"object (id {obj.get('id')}): its name and class must be text")
                continue
            where = f"object \"{name}\" (id {obj.get('id')})"
            for shape in ("polygon", "polyline", "text"):
                if shape in obj:
                    self.error(f"{where}: a {shape} cannot be placed; use a point or a rectangle")
            if not kind:
                self.error(f"{where}: names no template; set its class (Tiled 1.8: type) to a template's name")
                continue
            tmpl = self.template(kind)
            if tmpl is None:
                self.error(f"{where}: no template \"{kind}\" in {os.path.relpath(self.templates, ROOT)}")
                continue
            if not name.startswith(kind):
                self.error(f"{where}: an instance's name begins with its template's name \"{kind}\"")
                continue
            x, y, turn, size = self.place(obj, where)
            inst = {"template": kind, "name": name}
            members, overrides, parent = {}, {}, None
            props = self.properties(obj, where)
            for key, (ptype, raw) in props.items():
                at = f"{where}: property \"{key}\""
                if "." in key:
                    if self.check_override(tmpl, key, at):
                        value = self.value(ptype, raw, at, ids)
                        if value is not None or ptype == "object":
                            overrides[key] = value
                    continue
                if key not in MEMBERS:
                    self.error(f"{at}: unknown; an object has " + ", ".join(MEMBERS) +
                               " and overrides \"Component.field\"")
                    continue
                value = self.value(ptype, raw, at, ids)
                if key == "parent":
                    if ptype != "object":
                        self.error(f"{at}: expected an object reference")
                    elif value is not None:
                        parent = value[1]
                elif key == "tag" and not isinstance(value, str) or \
                        key == "layer" and (not isinstance(value, (str, int)) or isinstance(value, bool)) or \
                        key == "active" and not isinstance(value, bool) or \
                        key in ("rotation", "scale", "z") and (not isinstance(value, (int, float)) or
                                                               isinstance(value, bool)):
                    if value is not None:
                        self.error(f"{at}: expected {MEMBER_KINDS[key]}, got {json.dumps(value)}")
                else:
                    members[key] = value
            if "rotation" in members:
                turn = members.pop("rotation")
            root_box = next((c for c in tmpl.get("components", []) if isinstance(c, dict) and
                             c.get("type") == "BoxCollider"), None)
            if size != (0, 0) and root_box is not None and "BoxCollider.size" not in overrides:
                if [clean(size[0]), clean(size[1])] != root_box.get("size"):
                    overrides["BoxCollider.size"] = [clean(size[0]), clean(size[1])]
            template_pos = tmpl.get("position", [0, 0])
            z = members.pop("z", template_pos[2] if isinstance(template_pos, list) and len(template_pos) == 3 else 0)
            inst["_world"] = (x, y, z)
            inst.update(members)
            inst["_turn"] = turn
            if overrides:
                # In name order, as Tiled lists (and saves) properties.
                inst["overrides"] = dict(sorted(overrides.items()))
            placed[obj.get("id")] = (inst, parent, where)
            order.append(obj.get("id"))

        # A chain of parents deeper than the game nests objects: said once, by its deepest
        # object, and the chain is left out (whatever walks it below recurses).
        for oid in order:
            up, depth, seen = placed[oid][1], 0, {oid}
            while up in placed and up not in seen and depth <= MAX_PARENTS:
                seen.add(up)
                up, depth = placed[up][1], depth + 1
            if depth > MAX_PARENTS:
                self.error(f"{placed[oid][2]}: property \"parent\": parents nest deeper than {MAX_PARENTS} levels")
                return []

        def path(oid, seen=()):
            inst, parent, where = placed[oid]
            if parent is None:
                return inst["name"]
            if parent in seen or parent not in placed:
                return None
            up = path(parent, seen + (oid,))
            return None if up is None else up + "/" + inst["name"]

        roots = []
        for oid in order:
            inst, parent, where = placed[oid]
            if parent is not None and path(oid) is None:
                # Said once, by the objects whose own parent is wrong: one missing, or a loop.
                up, seen = parent, {oid}
                while up in placed and up not in seen and placed[up][1] is not None:
                    seen.add(up)
                    up = placed[up][1]
                if up not in placed or up == oid:
                    self.error(f"{where}: property \"parent\": refers to no instance it can sit in")
                continue
            for key, value in list(inst.get("overrides", {}).items()):
                if isinstance(value, tuple):
                    target = path(value[1]) if value[1] in placed else None
                    if target is None:
                        self.error(f"{where}: property \"{key}\": refers to an object that is no instance")
                    inst["overrides"][key] = "@" + (target or "")
            x, y, z = inst["_world"]
            turn = inst["_turn"]
            if parent is not None:
                # Placed in the world in Tiled; a child sits relative to its parent.
                p = placed[parent][0]
                px, py, _ = p["_world"]
                a = math.radians(-p["_turn"])
                dx, dy = x - px, y - py
                x, y = dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)
                turn -= p["_turn"]
            inst["_local"] = (clean(x), clean(y), z, clean(normal(turn)))
            (roots if parent is None else placed[parent][0].setdefault("children", [])).append(inst)

        def finish(inst):
            x, y, z, turn = inst.pop("_local")
            inst.pop("_world")
            inst.pop("_turn")
            out = {"template": inst.pop("template"), "name": inst.pop("name")}
            out["position"] = [x, y] if z == 0 else [x, y, z]
            if turn:
                out["rotation"] = turn
            kids = inst.pop("children", [])
            out.update(inst)
            if kids:
                out["children"] = [finish(k) for k in kids]
            return out

        return [finish(i) for i in roots]


MEMBER_KINDS = {"tag": "text", "layer": "a layer name or number", "active": "true or false",
                "rotation": "a number", "scale": "a number", "z": "a number"}


def clean(v):
    """Pixel arithmetic leaves 0.7999999; six decimals are finer than anything in a level."""
    v = round(v, 6)
    return int(v) if v == int(v) else v


def normal(turn):
    turn = math.fmod(turn, 360.0)
    return turn + 360 if turn <= -180 else turn - 360 if turn > 180 else turn


def num(v):
    return str(v)


def dumps(value, indent=0):
    """JSON with each small object on one line, so a level reads (and diffs) a line per thing."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 150 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 1) for v in value) + "\n" + " " * indent + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()) + \
        "\n" + " " * indent + "}"


def scene_text(map_path, templates):
    return dumps(Converter(map_path, templates).convert()) + "\n"


def scene_path(map_path, scenes):
    return os.path.join(scenes, os.path.splitext(os.path.basename(map_path))[0] + ".json")


def draw_tileset(art, out):
    """The tileset image: the game's own floor and wall, 32 pixels a cell."""
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i, sprite in enumerate(("floor", "wall")):
            png = os.path.join(tmp, f"{i}.png")
            subprocess.run(["rsvg-convert", "-w", "32", "-h", "32", "-o", png,
                            os.path.join(art, sprite + ".svg")], check=True)
            names.append(png)
        subprocess.run(["convert", *names, "+append", "-define", "png:exclude-chunks=date,time", out],
                       check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("maps", nargs="*", help="maps to convert (.tmj)")
    parser.add_argument("--all", action="store_true", help="every map in data/maps/")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a scene differs")
    parser.add_argument("--templates", default=os.path.join(ROOT, "data", "templates"))
    parser.add_argument("--scenes", default=os.path.join(ROOT, "data", "scenes"), help="where scenes go")
    parser.add_argument("--output", "-o", help="the scene file (one map only; - for the standard output)")
    parser.add_argument("--tileset", action="store_true", help="redraw data/maps/tiles.png from data/art/")
    args = parser.parse_args()
    if args.tileset:
        draw_tileset(os.path.join(ROOT, "data", "art"), os.path.join(ROOT, "data", "maps", "tiles.png"))
        return 0
    maps = list(args.maps)
    if args.all:
        folder = os.path.join(ROOT, "data", "maps")
        maps += sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".tmj"))
    if not maps or (args.output and len(maps) != 1):
        parser.error("name one map with --output, or maps, or --all")
    failed = False
    for m in maps:
        try:
            text = scene_text(m, args.templates)
        except MapError as e:
            print(e, file=sys.stderr)
            failed = True
            continue
        out = args.output or scene_path(m, args.scenes)
        if args.check:
            try:
                with open(out, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print(f"{out} differs from what {m} converts to: run tools/tiled-level.py {m}", file=sys.stderr)
                failed = True
        elif out == "-":
            sys.stdout.write(text)
        else:
            # Encoded before the temporary is made, and the temporary removed on any failure:
            # nothing half-written, nor an empty one, is left beside the scene.
            try:
                data = text.encode("utf-8")
                with open(out + ".tmp", "wb") as f:
                    f.write(data)
                os.replace(out + ".tmp", out)
            except (OSError, UnicodeEncodeError) as e:
                if os.path.exists(out + ".tmp"):
                    os.remove(out + ".tmp")
                print(f"{out}: cannot be written: {e}", file=sys.stderr)
                failed = True
                continue
            print(f"tiled-level: wrote {os.path.relpath(out)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
