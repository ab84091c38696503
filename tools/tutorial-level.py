#!/usr/bin/env python3
"""Writes data/scenes/Tutorial.json, level 1, from the plan below and the templates.

Scenes hold their objects written out, so the level is made here: rooms and corridors as floor
rectangles (the walls are every cell that touches the floor), and the objects as instances of
the templates in data/templates/, renamed, with their own references following the new name.
A template that is not there yet leaves a marked spot ("Spot <template> ...") where it goes.

    tools/tutorial-level.py            (from the project's root; rewrites the scene)
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_settings  # noqa: E402  (beside this file)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEMPLATES = os.path.join(ROOT, "data", "templates")

# Floor rectangles, (x0, y0, x1, y1) inclusive, west to east: the rooms and the gaps between them.
FLOOR = [
    (-3, -3, 3, 3),    # 1 start: walking
    (4, -1, 7, 1),     # corridor
    (8, -3, 17, 3),    # 2 aiming, shooting, reloading
    (18, -1, 18, 1),
    (19, -3, 26, 5),   # 3 pick-ups and the blue card
    (27, -1, 27, 1),   # the blue door
    (28, -3, 37, 3),   # 4 the trigger plate and a spawner
    (38, -1, 38, 1),
    (39, -3, 48, 3),   # 5 the turret
    (49, -1, 49, 1),
    (50, -3, 61, 3),   # 6 the mine, and the exit
]

# Hints on the way, each where the player passes within reach of its text.
HINTS = [
    ("Hint Move", (-1.0, 0.8), "Drag the joystick (bottom left)\nor press W A S D to walk"),
    ("Hint Aim", (8.6, 0.8), "Your gun aims at the nearest\nenemy that no wall hides"),
    ("Hint Shoot", (9.4, -0.8), "Hold FIRE (bottom right)\nor Space to shoot"),
    ("Hint Reload", (12.2, 0.8), "Tap RELOAD (above FIRE)\nor press R to reload"),
    ("Hint Pick-ups", (19.8, -0.8), "Pick-ups: ammunition refills\nyour reserve, health heals you"),
    ("Hint Card", (23.6, 3.7), "A pass card opens the doors\nof its colour"),
    ("Hint Door", (25.6, -0.8), "The blue door opens when you\ncome near with the blue card"),
    ("Hint Trigger", (29.2, 0.8), "Plates like this one set\nsomething off: be ready"),
    ("Hint Turret", (40.6, 0.8), "Tap TURRET (or E) to place\nyour turret: it shoots on its own"),
    ("Hint Turret Pick-up", (47.0, -1.2), "A turret pick-up gives you\na new turret"),
    ("Hint Mine", (51.6, 0.8), "Tap MINE (or Q) to lay a mine\nin front of you; place your\nnew turret too"),
    ("Hint Mine Pick-up", (56.6, 1.3), "Mine pick-ups refill your mines"),
    ("Hint Exit", (59.6, -0.6), "The exit opens once every\nenemy of the level is dead"),
]

LIGHTS = [(0, 0), (12.5, 0), (22.5, 1), (32.5, 0), (43.5, 0), (55.5, 0)]


def load(name):
    path = os.path.join(TEMPLATES, name + ".json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def renamed(value, old, new):
    """The template's references to its own objects, made to follow the instance's name."""
    if isinstance(value, dict):
        return {k: renamed(v, old, new) for k, v in value.items()}
    if isinstance(value, list):
        return [renamed(v, old, new) for v in value]
    if isinstance(value, str):
        if value == "@" + old or value.startswith(("@" + old + "/", "@" + old + ":")):
            return "@" + new + value[len(old) + 1:]
    return value


def component(obj, kind):
    for c in obj.get("components", []):
        if c["type"] == kind:
            return c
    return None


def child(obj, name):
    for c in obj.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError(name)


def spot(template, name, at):
    marked = {"name": "Spot " + template + " " + name, "position": list(at)}
    if template != "HUD":  # the HUD has no place in the world
        marked["components"] = [{"type": "Sprite", "sprite": "sprite:trigger_pad", "color": "#FF00FF80",
                                  "sortingOrder": -4}]
    return marked


def instance(template, name, at, fields=None, rotation=None):
    """The template written out as `name` at `at`; `fields` sets component fields by type."""
    tmpl = load(template)
    if tmpl is None:
        return spot(template, name, at)
    obj = copy.deepcopy(tmpl)
    obj.pop("version", None)
    old = obj.pop("name", template)
    obj = renamed(obj, old, name)
    ordered = {"name": name}
    ordered.update(obj)
    ordered["position"] = list(at)
    if rotation is not None:
        ordered["rotation"] = rotation
    for kind, values in (fields or {}).items():
        c = component(ordered, kind)
        if c is None:
            sys.exit(f"tutorial-level: template {template} has no {kind}")
        c.update(values)
    return ordered


def cells(rects):
    out = set()
    for x0, y0, x1, y1 in rects:
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                out.add((x, y))
    return out


def floor_and_walls():
    floor = cells(FLOOR)
    walls = set()
    for x, y in floor:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in floor:
                    walls.add((x + dx, y + dy))
    tiles = [{"name": f"Floor {x},{y}", "position": [x, y],
              "components": [{"type": "Sprite", "sprite": "sprite:floor", "sortingOrder": -10}]}
             for x, y in sorted(floor)]
    blocks = [{"name": f"Wall {x},{y}", "tag": "Wall", "position": [x, y],
               "components": [{"type": "BoxCollider", "size": [1, 1]},
                              {"type": "Sprite", "sprite": "sprite:wall", "sortingOrder": 1}]}
              for x, y in sorted(walls)]
    return {"name": "Floor", "children": tiles}, {"name": "Walls", "children": blocks}


def player(hud):
    """The player with its camera and lamp; the HUD hands the pass-card icons over itself."""
    p = instance("player", "Player", (-1, 0))
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -6],
              "components": [{"type": "Camera", "isMain": True, "backgroundColor": "#15161A"}]}
    p["children"].append(camera)
    p["children"].append({"name": "Lamp", "components": [
        {"type": "Light2D", "kind": "Point", "color": "#FFF4DC", "intensity": 0.7, "range": 4.5, "innerRadius": 1}]})
    component(child(p, "AimPivot"), "PlayerAIM")["Camera"] = "@Player/Main Camera"
    weapon = component(child(child(p, "AimPivot"), "Weapon"), "PlayerShooting")
    for field in ("Turret_1", "Mine"):  # what the weapon places, where the template leaves it out
        if load(field) is not None:
            weapon.setdefault(field, "template:" + field)
    own = component(p, "Player")
    own["backgroundMusic1"] = "sound:music"
    if not hud:
        # Until the HUD has the icons, they ride with the camera as in the test level.
        camera["children"] = [
            {"name": f"Pass{i}", "active": False, "position": [-5.4 + 0.5 * (i - 1), 3.0, 6],
             "components": [{"type": "Sprite", "sprite": f"sprite:pass_{colour}", "sortingOrder": 20, "lit": False}]}
            for i, colour in ((1, "red"), (2, "blue"), (3, "green"))]
        for i in range(1, 4):
            own[f"Pass{i}"] = f"@Player/Main Camera/Pass{i}"
    return p


def hint(name, at, text):
    h = instance("Hint", name, at)
    if h["name"].startswith("Spot "):
        # Until the hint template is here: the text at its full size, always shown.
        return {"name": name, "position": list(at), "components": [
            {"type": "TextMesh", "lit": False, "text": text, "characterSize": 0.1, "fontSize": 40,
             "color": "#E8DCC0", "sortingOrder": 30}]}
    mesh = component(h, "TextMesh")
    if mesh is None:
        sys.exit("tutorial-level: the Hint template has no TextMesh")
    mesh["text"] = text
    return h


def spawner(name, at, trigger, limit, every=1.5):
    # Turned west: a zombie that has not seen the player yet shambles along its heading, towards
    # where the player comes from.
    return instance("SpawnerPoint", name, at, {"SpawnerPoint": {
        "trigger": "@" + trigger, "Enemy": "template:Zombie", "limit": limit, "delay": 1, "spawn_time": every}},
        rotation=180)


def main():
    hud = load("HUD") is not None
    floor, walls = floor_and_walls()
    objects = [floor, walls]
    objects.append({"name": "Ambient", "components": [
        {"type": "Light2D", "kind": "Global", "color": "#B8C0D8", "intensity": 0.55}]})
    for i, at in enumerate(LIGHTS, 1):
        objects.append({"name": f"Room Light {i}", "position": list(at), "components": [
            {"type": "Light2D", "kind": "Point", "color": "#FFE2B0", "intensity": 0.6, "range": 7, "innerRadius": 2}]})
    objects.append(player(hud))
    objects.append(instance("HUD", "HUD", (0, 0)))
    objects += [hint(*h) for h in HINTS]

    # 2: one zombie, far enough off to be shot before it arrives.
    objects.append(instance("Zombie", "Zombie 1", (16, 1.5), rotation=180))
    # 3: a rifleman by the card, whose shots give the health pick-up its use; supplies (taken only
    # when needed: ammunition once a reload has used some, health when hurt) and the card.
    objects.append(instance("Rifleman", "Rifleman 1", (25.5, 3), rotation=180))
    objects.append(instance("Bonus_Ammo", "Ammo 1", (20.5, 0.5)))
    objects.append(instance("Bonus_HP", "HP 1", (22, -0.6)))
    objects.append(instance("Pass_Blue", "Pass Blue", (24, 4.5), {"PassCard": {"Pass": "Blue"}}))
    # Turned a quarter, so its leaves slide apart along the wall of the gap.
    objects.append(instance("Door", "Door Blue", (27, 0), {"Door": {"Pass": "Blue"}}, rotation=90))
    # 4: a plate past the door sets the spawner going.
    objects.append(instance("Trigger", "Trigger 1", (30, 0)))
    objects.append(spawner("Spawner 1", (36, 1.5), "Trigger 1", 3))
    # 5: the turret.
    objects.append(instance("Trigger", "Trigger 2", (44, 0)))
    objects.append(spawner("Spawner 2", (46.5, 1.5), "Trigger 2", 3))
    objects.append(instance("Bonus_Turret", "Turret 1", (47.5, -2)))
    # 6: the mine, a wave big enough to reach it, the mine pick-up and the exit.
    objects.append(instance("Trigger", "Trigger 3", (55, 0)))
    objects.append(spawner("Spawner 3", (58.5, -1), "Trigger 3", 5, every=1.0))
    objects.append(instance("Bonus_Mine", "Mine 1", (57, 2)))
    objects.append(instance("Exit", "Exit", (60.5, 0.5)))

    scene = level_settings.settle("Tutorial", {"version": 1, "objects": objects})
    path = os.path.join(ROOT, "data", "scenes", "Tutorial.json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    spots = [o["name"] for o in objects if o["name"].startswith("Spot ")]
    print(f"tutorial-level: wrote {path}" + (f"; spots still to fill: {', '.join(spots)}" if spots else ""))


if __name__ == "__main__":
    main()
