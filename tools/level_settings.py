#!/usr/bin/env python3
"""The settings every play scene carries, written into the scene files and the player template.

- a post-processing volume with ApplyPostProcessingEffects and the level's own profile;
- RenderResolutionPersistence and LimitFps;
- ParticleColorUpdater on every gun's muzzle flash and SpriteColorUpdater on the player's body
  (in the player template, and in a scene that carries a written-out player).

Run it after changing a profile or the player template: it is idempotent, and it keeps each
file's indentation. The levels drawn in Tiled (data/maps/, docs/levels.md) are not touched: a map
places the templates "Post Processing" and "Render Settings" itself, the profile as an override.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def profile(blur, exposure, contrast, tint, saturation, vignette, smooth, threshold, bloom, scatter,
            grain, aberration, lens, scale, hue=0):
    return {
        "motionBlur": {"intensity": blur},
        "colorAdjustments": {"postExposure": exposure, "contrast": contrast, "colorFilter": tint,
                             "hueShift": hue, "saturation": saturation},
        "vignette": {"intensity": vignette, "smoothness": smooth},
        "bloom": {"threshold": threshold, "intensity": bloom, "scatter": scatter},
        "filmGrain": {"intensity": grain, "response": 0.8},
        "chromaticAberration": {"intensity": aberration},
        "lensDistortion": {"intensity": lens, "scale": scale},
    }


# Each level's look; all seven effects are present, so the graphics screen switches every one.
PROFILES = {
    # Warm room lights and a gentle first level: a light touch everywhere, bloom only on the
    # lamps and the flashes. The tutorial's map carries this profile in its "Post Processing"
    # object (PostProcessVolume.profile); change the two together.
    "Tutorial": profile(0.2, 0.1, 10, "#FFF4E6", 5, 0.3, 0.5, 0.75, 0.8, 0.6, 0.15, 0.12, -0.12, 0.97),
    # The drawn levels carry their profile in their map's "Post Processing" object, as the
    # tutorial does. The arena of waves: hot and hard, strong bloom on the flashes.
    "KillFrenzy": profile(0.3, 0.05, 20, "#FFE8D8", 0, 0.38, 0.45, 0.65, 1.1, 0.65, 0.2, 0.18, -0.15, 0.96),
    # The dark: pushed exposure, cold and grainy, a heavy vignette so the lamps' pools glow.
    "WalkTheDark": profile(0.25, 0.35, 18, "#D8E2FF", -20, 0.5, 0.5, 0.55, 1.4, 0.7, 0.35, 0.15, -0.2, 0.95),
    # The base: clean steel and a green cast, a lighter touch.
    "FearfulFray": profile(0.2, 0.05, 15, "#E8FFF0", -5, 0.32, 0.45, 0.7, 0.9, 0.6, 0.15, 0.12, -0.12, 0.97),
    # The siege: dusty amber, washed-out colours.
    "StillCare": profile(0.25, 0.1, 16, "#FFEBC8", -15, 0.36, 0.45, 0.7, 1.0, 0.6, 0.25, 0.15, -0.15, 0.96),
    # The finale: red-tinged, closer, the strongest distortion.
    "LostByTurns": profile(0.35, 0.15, 24, "#FFDCDC", -10, 0.45, 0.5, 0.6, 1.3, 0.7, 0.3, 0.25, -0.25, 0.94),
    # The survival arenas (docs/survival-arenas.md). The yard: open sky at dusk, warm and dusty.
    "Yard": profile(0.25, 0.1, 16, "#FFEEDD", -5, 0.34, 0.45, 0.7, 1.0, 0.6, 0.2, 0.15, -0.12, 0.97),
    # The core: bunker steel, a cold green cast, tight.
    "Core": profile(0.3, 0.05, 20, "#E4F4EC", -10, 0.4, 0.45, 0.65, 1.1, 0.65, 0.25, 0.18, -0.18, 0.96),
    # The lamps: the dark level's look, so the pools glow and the rest sinks away.
    "Lamps": profile(0.25, 0.35, 18, "#E0E4FF", -20, 0.5, 0.5, 0.55, 1.4, 0.7, 0.35, 0.15, -0.2, 0.95),
    # The arena: cold, grittier and closer, so the flashes and blasts glow against it.
    "CombatTest": profile(0.3, 0.0, 22, "#E6EEFF", -10, 0.42, 0.45, 0.65, 1.2, 0.65, 0.25, 0.2, -0.2, 0.95),
    # The test level stays near neutral, so what it shows reads as the level itself.
    "TestLevel": profile(0.25, 0.0, 12, "#FFFFFF", 10, 0.35, 0.45, 0.7, 1.0, 0.6, 0.2, 0.15, -0.15, 0.97),
}

SETTINGS_OBJECTS = ("Post Processing", "Render Settings")


def level_objects(name):
    return [
        {"name": "Post Processing", "components": [
            {"type": "PostProcessVolume", "profile": PROFILES[name]},
            {"type": "ApplyPostProcessingEffects"}]},
        {"name": "Render Settings", "components": [
            {"type": "RenderResolutionPersistence"}, {"type": "LimitFps"}]},
    ]


def has(obj, kind):
    return any(c.get("type") == kind for c in obj.get("components", []))


def tint_player(obj, path):
    """The muzzle flashes and the body of a player tree rooted at `obj` (reference path `path`)."""
    if has(obj, "Player") and not has(obj, "SpriteColorUpdater"):
        obj["components"].append({"type": "SpriteColorUpdater"})

    def walk(o, at):
        if o.get("name") == "Flash" and has(o, "ParticleSystem") and not has(o, "ParticleColorUpdater"):
            o["components"].append({"type": "ParticleColorUpdater", "particleSystem": "@" + at + ":ParticleSystem"})
        for child in o.get("children", []):
            walk(child, at + "/" + child["name"])

    walk(obj, path)


def settle(scene_name, scene):
    """The scene's settings objects (replaced when there) and its player's colour updaters."""
    objects = [o for o in scene["objects"] if o.get("name") not in SETTINGS_OBJECTS]
    for o in objects:
        if o.get("tag") == "Player":
            tint_player(o, o["name"])
    scene["objects"] = objects + level_objects(scene_name)
    return scene


def indent_of(text):
    second = text.split("\n")[1]
    return len(second) - len(second.lstrip(" "))


def rewrite(path, change):
    with open(path) as f:
        text = f.read()
    data = change(json.loads(text))
    with open(path, "w") as f:
        json.dump(data, f, indent=indent_of(text), ensure_ascii=False)
        f.write("\n")


def main():
    def player(t):
        tint_player(t, "Player")
        return t

    rewrite(os.path.join(ROOT, "data", "templates", "Player.json"), player)
    for name in PROFILES:
        if os.path.exists(os.path.join(ROOT, "data", "maps", name + ".tmj")):
            continue  # tools/tiled-level.py writes it from its map
        rewrite(os.path.join(ROOT, "data", "scenes", name + ".json"), lambda s, n=name: settle(n, s))
    print("level-settings: wrote the player template and " + ", ".join(n for n in PROFILES if n != "Tutorial"))


if __name__ == "__main__":
    sys.exit(main())
