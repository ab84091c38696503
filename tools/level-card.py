#!/usr/bin/env python3
"""Draws a level's card for the main menu's level screen from its map: data/art/level_N.svg.

    tools/level-card.py            every level in data/project.json that has a map
    tools/level-card.py KillFrenzy

The card is the map from above on a 100 x 100 plate: floor, walls, the exit (green), the spawners
(red), the player's start (white), and the level's number in a corner. Run it after changing a map.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TINT = {2: "#5a3434", 3: "#262c40", 4: "#2f4a3a", 5: "#5a4a2c", 6: "#4a2c44", 1: "#3a3f4a"}


def card(scene, number):
    with open(os.path.join(ROOT, "data", "maps", scene + ".tmj"), encoding="utf-8") as f:
        m = json.load(f)
    w, h, tw, th = m["width"], m["height"], m["tilewidth"], m["tileheight"]
    cells = {}
    for layer in m["layers"]:
        if layer.get("type") == "tilelayer":
            for i, gid in enumerate(layer["data"]):
                if gid:
                    cells[(i % w, i // w)] = layer["name"]
    scale = 84.0 / max(w, h)
    ox = 8 + (84 - w * scale) / 2
    oy = 8 + (84 - h * scale) / 2
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">',
           f'  <!-- Level card {number}, drawn by tools/level-card.py from data/maps/{scene}.tmj. -->',
           f'  <rect x="2" y="2" width="96" height="96" rx="10" fill="{TINT.get(number, "#3a3f4a")}" '
           'stroke="#e8dcc0" stroke-opacity="0.35" stroke-width="2"/>']
    for kind, colour in (("Floor", "#1d1e22"), ("Walls", "#c9c2b0")):
        # one rectangle per run of cells in a row keeps the file small
        for y in range(h):
            x = 0
            while x < w:
                if cells.get((x, y)) == kind:
                    start = x
                    while x < w and cells.get((x, y)) == kind:
                        x += 1
                    out.append(f'  <rect x="{ox + start * scale:.2f}" y="{oy + y * scale:.2f}" '
                               f'width="{(x - start) * scale:.2f}" height="{scale:.2f}" fill="{colour}"/>')
                else:
                    x += 1
    marks = {"Exit": ("#7ad36a", 2.6), "SpawnerPoint": ("#d8463c", 1.6), "Player": ("#f2efe8", 2.2)}
    for layer in m["layers"]:
        for o in layer.get("objects", []):
            if o.get("type") in marks:
                colour, r = marks[o["type"]]
                cx = ox + o["x"] / tw * scale + (o.get("width", 0) / tw * scale) / 2
                cy = oy + o["y"] / th * scale + (o.get("height", 0) / th * scale) / 2
                out.append(f'  <circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="{colour}"/>')
    out.append('  <circle cx="84" cy="84" r="11" fill="#15161a" fill-opacity="0.7"/>')
    out.append('  <text x="84" y="89" font-family="DejaVu Sans" font-weight="bold" font-size="14" '
               f'text-anchor="middle" fill="#e8dcc0">{number}</text>')
    out.append("</svg>")
    path = os.path.join(ROOT, "data", "art", f"level_{number}.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print("level-card: wrote " + os.path.relpath(path, ROOT))


def main(argv):
    with open(os.path.join(ROOT, "data", "project.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    wanted = argv or [s for s in scenes[1:7] if os.path.exists(os.path.join(ROOT, "data", "maps", s + ".tmj"))]
    for scene in wanted:
        if scene not in scenes[1:7]:
            print(f"level-card: {scene} is not one of the levels 1 to 6 in data/project.json", file=sys.stderr)
            return 1
        card(scene, scenes.index(scene))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
