#!/usr/bin/env python3
"""Fails, naming the file, the line and the include, where a source file reaches past its
library's boundary:

- a file of src/ includes only its own library's headers and those of the libraries it links
  (their PUBLIC links too), as src/CMakeLists.txt names them: the build refuses the same
  include, this says why before anything compiles, and it names a file no library holds;
- SDL, GL, Box2D and Dear ImGui appear only in the platform modules that wrap them (BACKENDS);
- nothing outside its own module includes a module's private header (*Impl.h);
- every include of src/ names its folder from src/ ("player/Player.h").

The layer picture is src/CMakeLists.txt's: a new module or folder is a shamble_library() call
there and needs nothing here.

    tools/check-includes.py [FILE...]   (default: every C++ file below src/, tests/ and bench/)
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
BUILD_FILE = "src/CMakeLists.txt"

# The platform modules that wrap a library, and the library's headers.
BACKENDS = {
    "SDL": (re.compile(r"^SDL[^/]*\.h$|^SDL2/"), ["input/sdl", "audio/sdl", "render/gl", "window"]),
    "GL": (re.compile(r"^(epoxy|GL|GLES\d?)/"), ["render/gl"]),
    "Box2D": (re.compile(r"^box2d/"), ["physics"]),
    "Dear ImGui": (re.compile(r"^imgui[^/]*\.h$|^backends/imgui"), ["gui", "render/gl"]),
}

# Tests and benchmarks of a backend module use its library directly, and the pixel tests read
# their frames back through GL.
LIBRARY_USERS_OUTSIDE_SRC = ["tests/platform/", "tests/render/", "bench/render/"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CALL = re.compile(r"\b(shamble_library|shamble_executable)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"DIRS", "FILES", "EXCLUDE", "PUBLIC", "PRIVATE", "LINK"}


class Library:
    def __init__(self, name):
        self.name = name
        self.lists = {key: [] for key in KEYWORDS}
        self.sources = []  # an executable's main()


def read_libraries(text):
    """The shamble_library() and shamble_executable() calls of the build file, by name."""
    text = re.sub(r"#[^\n]*", "", text)
    libraries = {}
    for kind, body in CALL.findall(text):
        words = body.split()
        library = Library(words[0])
        key = None
        for word in words[1:]:
            if word in KEYWORDS:
                key = word
            elif key is None and kind == "shamble_executable":
                library.sources.append(word[: -len(".cpp")])
            elif key is not None:
                library.lists[key].append(word)
        libraries[library.name] = library
    return libraries


def owners(libraries):
    """Each library's files as stems below src/ ("player/Player") -> library."""
    owner = {}
    for library in libraries.values():
        stems = set(library.sources) | set(library.lists["FILES"])
        for folder in library.lists["DIRS"]:
            for path in (SRC / folder).glob("*"):
                if path.suffix in (".cpp", ".h"):
                    stems.add(f"{folder}/{path.stem}")
        for stem in stems - set(library.lists["EXCLUDE"]):
            owner[stem] = library.name
    return owner


def reach(libraries):
    """What each library's files may include: its own headers, those of the libraries it links
    and, through them, of what those link PUBLIC (LINK for an executable)."""
    public = {}

    def exported(name):
        if name not in public:
            public[name] = {name}
            if name in libraries:
                for dep in libraries[name].lists["PUBLIC"]:
                    public[name] |= exported(dep)
        return public[name]

    allowed = {}
    for name, library in libraries.items():
        seen = {name}
        for key in ("PUBLIC", "PRIVATE", "LINK"):
            for dep in library.lists[key]:
                seen |= exported(dep)
        allowed[name] = seen
    return allowed


LIBRARIES = read_libraries((ROOT / BUILD_FILE).read_text(encoding="utf-8"))
OWNER = owners(LIBRARIES)
ALLOWED = reach(LIBRARIES)


def stem_of(path):
    return path.rsplit(".", 1)[0]


def wrapper_module(inside):
    """The platform folder that may wrap a library: 'render/gl' for platform/render/gl/GlUi.h."""
    parts = inside.split("/")
    return "/".join(parts[1:-1]) if parts[0] == "platform" else None


def check_file(rel, lines):
    faults = []
    in_src = rel.startswith("src/")
    inside = rel[len("src/") :] if in_src else None
    own = OWNER.get(stem_of(inside)) if in_src else None
    if in_src and own is None:
        faults.append(f"{rel}: in no library of {BUILD_FILE} (a shamble_library's DIRS or FILES)")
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
                    if wrapper_module(inside) not in modules:
                        fault(f"{library} belongs to platform/{{{','.join(modules)}}}")
                elif not any(rel.startswith(p) for p in LIBRARY_USERS_OUTSIDE_SRC):
                    fault(f"{library} is included only by the platform and its own tests")
            continue
        target = OWNER.get(stem_of(name))
        if name.endswith("Impl.h") and (SRC / name).is_file():
            if not in_src or pathlib.PurePath(name).parent != pathlib.PurePath(inside).parent:
                fault("a module's private header; include its public one")
                continue
        if not in_src or own is None:
            continue
        if "/" not in name:
            fault("name the header's folder from src/ (\"player/Player.h\")")
        elif target is not None and target not in ALLOWED[own]:
            fault(f"{own} may not use {target}: {BUILD_FILE} gives it no link to it")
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
    print(f"check-includes: {len(files)} files keep their boundaries ({len(LIBRARIES)} targets)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
