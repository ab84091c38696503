#!/usr/bin/env python3
"""Fails, naming the file, the line and the include, where a source file reaches past its
library's boundary:

- the platform never includes a game header, and a platform module includes only the modules
  below it (MODULES);
- SDL, GL, Box2D and Dear ImGui appear only in the platform modules that wrap them (BACKENDS);
- the game and the bot include the platform only through the modules' public headers, never a
  backend module nor an *Impl.h;
- the game never includes the program (app/) or the bot (bot/).

    tools/check-includes.py [FILE...]   (default: every C++ file below src/, tests/ and bench/)
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each platform module and the modules it may include directly; what those may include, it
# may too. A new module needs a line here, or its includes are refused.
MODULES = {
    "core": [],
    "store": ["core"],
    "data": ["core", "store"],
    "input": ["core", "store"],
    "locale": ["core", "data", "store"],
    "ui": ["core", "data", "input", "locale"],
    "runtime": ["core", "input", "store", "ui"],
    "physics": ["core", "data"],
    "render": ["core", "data", "input", "locale", "store", "ui"],
    "gui": ["core", "input", "ui"],
    "audio": ["core", "data", "store"],
    "system": ["core"],
    "adservice": ["runtime"],
    "input/sdl": ["input"],
    "audio/sdl": ["audio"],
    "render/gl": ["render", "gui", "store", "ui"],
    "window": ["runtime", "input/sdl", "render/gl", "system"],
}

# The platform modules that wrap a library, and the library's headers.
BACKENDS = {
    "SDL": (re.compile(r"^SDL[^/]*\.h$|^SDL2/"), ["input/sdl", "audio/sdl", "render/gl", "window"]),
    "GL": (re.compile(r"^(epoxy|GL|GLES\d?)/"), ["render/gl"]),
    "Box2D": (re.compile(r"^box2d/"), ["physics"]),
    "Dear ImGui": (re.compile(r"^imgui[^/]*\.h$|^backends/imgui"), ["gui", "render/gl"]),
}

# Modules whose headers only the program (app/) wires in.
BACKEND_MODULES = ["input/sdl", "audio/sdl", "render/gl", "window"]

# Tests and benchmarks of a backend module use its library directly, and the pixel tests read
# their frames back through GL.
LIBRARY_USERS_OUTSIDE_SRC = ["tests/platform/", "tests/render/", "bench/render/"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def closure():
    allowed = {}

    def reach(module, seen):
        for dep in MODULES[module]:
            if dep not in seen:
                seen.add(dep)
                reach(dep, seen)
        return seen

    for module in MODULES:
        allowed[module] = reach(module, {module})
    return allowed


ALLOWED = closure()


def module_of(path):
    """The platform module of 'platform/render/gl/GlUi.h': 'render/gl'."""
    parts = path.split("/")[1:-1]
    for length in (2, 1):
        name = "/".join(parts[:length])
        if len(parts) >= length and name in MODULES:
            return name
    return None


def check_file(rel, lines):
    faults = []
    in_src = rel.startswith("src/")
    inside = rel[len("src/") :] if in_src else None
    top = inside.split("/")[0] if in_src else None
    own_module = module_of(inside) if in_src and top == "platform" else None
    for number, text in enumerate(lines, 1):
        match = INCLUDE.match(text)
        if not match:
            continue
        kind, name = match.groups()

        def fault(why):
            faults.append(f"{rel}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}: {why}")

        if kind == "<":
            for library, (pattern, modules) in BACKENDS.items():
                if not pattern.search(name):
                    continue
                if in_src:
                    if own_module not in modules:
                        fault(f"{library} belongs to platform/{{{','.join(modules)}}}")
                elif not any(rel.startswith(p) for p in LIBRARY_USERS_OUTSIDE_SRC):
                    fault(f"{library} is included only by the platform and its own tests")
            continue
        if not in_src:
            continue
        target_top = name.split("/")[0]
        if top == "platform":
            if own_module is None:
                if not any(f.startswith(f"{rel}:") for f in faults):
                    fault(f"{inside} is in no platform module known to tools/check-includes.py (MODULES)")
            elif target_top != "platform":
                fault("the platform never includes a game or program header")
            else:
                target = module_of(name)
                if target is None:
                    fault("not a platform module known to tools/check-includes.py")
                elif target not in ALLOWED[own_module]:
                    fault(f"platform/{own_module} may not include platform/{target} (a module above it)")
            continue
        if target_top == "platform" and top != "app":
            target = module_of(name)
            if target in BACKEND_MODULES:
                fault(f"platform/{target} is a backend module: only app/ wires it in")
            elif name.endswith("Impl.h"):
                fault("a module's private header; include its public one")
        if top not in ("app", "bot") and target_top in ("app", "bot"):
            fault(f"the game never includes {target_top}/")
    return faults


def tracked_files():
    out = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "src", "tests", "bench"],
        cwd=ROOT,
        capture_output=True,
        text=True,
        check=True,
    ).stdout.split()
    return [f for f in out if f.endswith((".cpp", ".h", ".cc", ".hpp", ".c")) and (ROOT / f).is_file()]


def main(argv):
    files = [str(pathlib.Path(a).resolve().relative_to(ROOT)) for a in argv] if argv else tracked_files()
    faults = []
    for rel in files:
        faults += check_file(rel, (ROOT / rel).read_text(encoding="utf-8", errors="replace").splitlines())
    if faults:
        print(f"check-includes: {len(faults)} include(s) across a boundary:", file=sys.stderr)
        for line in faults:
            print("  " + line, file=sys.stderr)
        return 1
    print(f"check-includes: {len(files)} files keep their boundaries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
