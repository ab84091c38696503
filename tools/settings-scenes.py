#!/usr/bin/env python3
"""Writes data/scenes/Settings.json (graphics) and data/scenes/Customise.json (colours).

Both lay their panel out from the top-left corner at a fixed size in window pixels, so it fits
a 412-pixel-wide phone as well as a desktop window, and leave the rest of the screen to a small
lit scene that shows the effects (and the pack colour) behind it.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PANEL_W = 380
TEXT = "#F2E8D0"
MUTED = "#B8B0A0"
PANEL = [0.06, 0.07, 0.09, 0.86]
ROW = "#2A2D35"
ACCENT = "#C8503C"


def frame(x, y, w, h, anchor=(0, 1), pivot=(0, 1)):
    return {"type": "RectFrame", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def fill(inset_x=0, inset_y=0, shift_x=0):
    return {"type": "RectFrame", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [shift_x, 0], "sizeDelta": [-inset_x, -inset_y]}


def label(text, size, align="MiddleLeft", color=TEXT, entry=None):
    out = [{"type": "Label", "text": text, "fontSize": size, "alignment": align, "color": color, "wrap": False}]
    if entry:
        out.append({"type": "LocalizedLabel", "entry": "string:Settings/" + entry})
    return out


def text_object(name, x, y, w, h, text, size, entry=None, align="MiddleLeft", color=TEXT):
    return {"name": name, "components": [frame(x, y, w, h)] + label(text, size, align, color, entry)}


def back_button(path, y):
    return {"name": "Back", "components": [frame(16, y, PANEL_W - 32, 44), {"type": "Image", "color": ACCENT},
                                           {"type": "Button"}, {"type": "ReturnToMainMenu"}],
            "children": [{"name": "Caption", "components": [fill()] + label("Back", 20, "MiddleCenter", entry="back")}]}


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -6],
            "components": [{"type": "Camera", "isMain": True, "backgroundColor": "#101114"}, {"type": "LimitFps"}]}


def sprite_object(name, sprite, at, order=0, rotation=0, extra=None, color=None):
    components = [{"type": "Sprite", "sprite": "sprite:" + sprite, "sortingOrder": order}]
    if color:
        components[0]["color"] = color
    components += extra or []
    out = {"name": name, "position": list(at), "components": components}
    if rotation:
        out["rotation"] = rotation
    return out


def backdrop(with_pack=False):
    """A lit corner of a level: floor, a wall, the player facing two zombies, a lamp and sparks."""
    objects = []
    floor = {"name": "Floor", "children": []}
    for x in range(-8, 9):
        for y in range(-9, 9):
            floor["children"].append(sprite_object(f"Floor {x},{y}", "floor", (x, y), order=-10))
    objects.append(floor)
    walls = {"name": "Walls", "children": [sprite_object(f"Wall {x}", "wall", (x, -4), order=1) for x in range(-8, 9)]}
    objects.append(walls)
    objects.append({"name": "Ambient", "components": [
        {"type": "Light2D", "kind": "Global", "color": "#B8C0D8", "intensity": 0.45}]})
    objects.append({"name": "Lamp", "position": [1.5, -1.5], "components": [
        {"type": "Light2D", "kind": "Point", "color": "#FFE2B0", "intensity": 1.0, "range": 5, "innerRadius": 1.2}]})
    objects.append({"name": "Lamp 2", "position": [4.5, 1], "components": [
        {"type": "Light2D", "kind": "Point", "color": "#A8C8FF", "intensity": 0.8, "range": 4, "innerRadius": 1}]})
    pack = [{"type": "SpriteColorUpdater"}] if with_pack else []
    objects.append(sprite_object("Player", "player_body", (0, -2), order=5, extra=pack))
    objects.append(sprite_object("Player Gun", "gun_ak", (0.3, -2), order=6))
    objects.append(sprite_object("Zombie 1", "zombie", (2.2, -1.4), order=4, rotation=180))
    objects.append(sprite_object("Zombie 2", "zombie", (3.6, -2.3), order=4, rotation=200))
    objects.append(sprite_object("Zombie 3", "zombie", (4.8, 0.8), order=4, rotation=160))
    # Sparks fly all the time, so motion blur, bloom and the grain have something to work on.
    objects.append({"name": "Sparks", "position": [0.75, -2], "components": [{
        "type": "ParticleSystem", "looping": True, "rateOverTime": 40, "startLifetime": [0.3, 0.6],
        "startSpeed": [2, 4], "startSize": [0.05, 0.1], "startColor": "#FFC060", "alphaOverLifetime": [1, 0],
        "coneAngle": 20, "additive": True, "lit": False, "sortingOrder": 8, "simulationSpace": "World"}]})
    objects.append(sprite_object("Flash", "muzzle_flash", (0.75, -2), order=7, color=[1, 0.93, 0.6, 1],
                                 extra=[]))
    objects[-1]["components"][0]["lit"] = False
    return objects


def settings_scene():
    toggles = [("Motion Blur", "motion_blur", "motionBlurToggle"),
               ("Colour Adjustments", "color_adjustments", "colorAdjustmentsToggle"),
               ("Vignette", "vignette", "vignetteToggle"),
               ("Bloom", "bloom", "bloomToggle"),
               ("Film Grain", "film_grain", "filmGrainToggle"),
               ("Chromatic Aberration", "chromatic_aberration", "chromaticAberrationToggle"),
               ("Lens Distortion", "lens_distortion", "lensDistortionToggle"),
               ("Half Resolution", "half_resolution", "renderResolutionToggle")]
    children = [text_object("Title", 16, -12, PANEL_W - 32, 40, "Graphics", 28, "graphics_title")]
    fields = {}
    y = -60
    for caption, entry, field in toggles:
        name = caption
        path = f"Settings UI/Panel/{name}"
        children.append({"name": name, "components": [
            frame(16, y, PANEL_W - 32, 40), {"type": "Image", "color": ROW},
            {"type": "Toggle", "isOn": True, "graphic": f"@{path}/Box/Check:Image"}],
            "children": [
                {"name": "Box", "components": [frame(8, -8, 24, 24), {"type": "Image", "color": "#DDDDDD",
                                                                       "raycastTarget": False}],
                 "children": [{"name": "Check", "components": [fill(8, 8), {"type": "Image", "color": ACCENT,
                                                                             "raycastTarget": False}]}]},
                {"name": "Caption", "components": [fill(48, 0, 20)] + label(caption, 18, entry=entry)}]})
        fields[field] = f"@{path}:Toggle"
        y -= 46
    children.append(back_button("Settings UI/Panel", y - 6))
    panel_h = -(y - 6) + 44 + 16
    panel = {"name": "Panel", "components": [frame(16, -16, PANEL_W, panel_h), {"type": "Image", "color": PANEL}],
             "children": children}
    ui = {"name": "Settings UI", "components": [{"type": "Canvas", "sortOrder": 0},
                                                dict({"type": "PostProcessingToggles"}, **fields)],
          "children": [panel]}
    volume = {"name": "Post Processing", "components": [{"type": "PostProcessVolume", "profile": {
        "motionBlur": {"intensity": 0.45},
        "colorAdjustments": {"postExposure": 0.15, "contrast": 22, "colorFilter": "#FFF0DC", "saturation": 20},
        "vignette": {"intensity": 0.45, "smoothness": 0.4},
        "bloom": {"threshold": 0.6, "intensity": 1.6, "scatter": 0.7},
        "filmGrain": {"intensity": 0.35, "response": 0.8},
        "chromaticAberration": {"intensity": 0.35},
        "lensDistortion": {"intensity": -0.3, "scale": 0.93}}}]}
    return {"version": 1, "objects": [camera(), volume] + backdrop() + [ui]}


PACKS = [("#FF5733", "Red"), ("#00FF00", "Green"), ("#0000FF", "Blue"),
         ("#FFD700", "Gold"), ("#8A2BE2", "Violet"), ("#FFFFFF", "White")]
FLASH = [("Default", "#FFEE00", 0.45), ("White", "#FFFFFF", 0.93), ("Safety Orange", "#FF6D00", 0.75),
         ("Red", "#FF0500", 0.67), ("Razzmatazz", "#FF005D", 0.74), ("Hollywood Cerise", "#FF00B2", 0.68),
         ("Electric Purple", "#9600FF", 0.83), ("Blue", "#2600FF", 0.75), ("Navy Blue", "#0058FF", 0.75),
         ("Deep Sky Blue", "#00C8FF", 0.80), ("Bright Turquoise", "#00FFE4", 0.45), ("Lime", "#17FF00", 0.65),
         ("Chartreuse Yellow", "#EEFF00", 0.86)]


def rgba(hex_color, alpha):
    return [int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [alpha]


def customise_scene():
    base = "Customise UI/Panel"
    children = [text_object("Title", 16, -12, PANEL_W - 32, 40, "Customise", 28, "customise_title"),
                text_object("Pack Heading", 16, -58, PANEL_W - 32, 28, "Pack colour", 18, "pack_heading", color=MUTED)]
    size, gap = 50, 8
    for i, (hex_color, name) in enumerate(PACKS):
        x = 16 + i * (size + gap)
        children.append({"name": f"Pack {name}", "components": [
            frame(x, -92, size, size), {"type": "Image", "color": hex_color}, {"type": "Button"},
            {"type": "ChangeSpriteColorButton", "hexColor": hex_color, "colorName": name,
             "colorChangeText": f"@{base}/Equipped:Label"}]})
    children.append(text_object("Equipped", 16, -150, PANEL_W - 32, 28, "", 17))
    children.append(text_object("Flash Heading", 16, -196, PANEL_W - 32, 28, "Muzzle flash", 18, "flash_heading",
                                color=MUTED))
    children.append({"name": "Flash Colour", "components": [
        frame(16, -230, PANEL_W - 32 - 56, 40), {"type": "Image", "color": ROW},
        {"type": "Dropdown", "options": [n for n, _, _ in FLASH], "captionText": f"@{base}/Flash Colour/Caption:Label",
         "listColor": "#30343C"}],
        "children": [{"name": "Caption", "components": [fill(16, 0)] + label("Default", 17)}]})
    previews = []
    for i, (name, hex_color, alpha) in enumerate(FLASH):
        previews.append({"name": f"Preview {i}", "components": [
            frame(PANEL_W - 16 - 40, -230, 40, 40), {"type": "Image", "sprite": "sprite:muzzle_flash",
                                                      "color": rgba(hex_color, alpha), "raycastTarget": False}]})
    children += previews
    # Long colour names take a second line rather than running out of the panel.
    chosen = text_object("Flash Chosen", 16, -280, PANEL_W - 32, 44, "", 15, align="UpperLeft")
    chosen["components"][1]["wrap"] = True
    children.append(chosen)
    children.append(back_button(base, -332))
    # The dropdown component lives on the panel, so its references are plain paths.
    ui = {"name": "Customise UI", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        {"name": "Panel", "components": [
            frame(16, -16, PANEL_W, 392), {"type": "Image", "color": PANEL},
            {"type": "ChangeParticleColorDropdown", "colorDropdown": f"@{base}/Flash Colour:Dropdown",
             "colorChangeText": f"@{base}/Flash Chosen:Label",
             "previewImages": [f"@{base}/Preview {i}" for i in range(len(FLASH))]}],
         "children": children}]}
    return {"version": 1, "objects": [camera()] + backdrop(with_pack=True) + [ui]}


def write(name, scene):
    path = os.path.join(ROOT, "data", "scenes", name + ".json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("settings-scenes: wrote " + path)


if __name__ == "__main__":
    write("Settings", settings_scene())
    write("Customise", customise_scene())
