#!/usr/bin/env python3
"""docs/keys.md names every key the code reads, in a row that names the code reading it.

A key read is a `Key::Name` in src/ outside the engine's own key tables (platform/input), the
GUI's text-field keys (platform/gui) and the bot, which presses keys instead of reading them. The
reader is the class of the member function the use sits in (or of the file's first member
function, when the use is in a free helper of a class's file), else the free function it is in.
A row covers a read when its last cell names the reader or its file (without the extension) and
its first cell names the key by its
input-script name (platform/input/Key.cpp), or by "Arrows" or "Shift" for those pairs and fours.
"""
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SKIPPED = ("platform/input/", "platform/gui/", "bot/")
ALIASES = {
    "Arrows": ["Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow"],
    "Shift": ["Left Shift", "Right Shift"],
}
DEFINITION = re.compile(r"^[A-Za-z][\w:<>,*& ]*?\b(?:(\w+)::)?(~?\w+)\(")


def key_names(root):
    """Each enumerator of Key to its input-script name, from the enumeration and the name table."""
    header = (root / "src/platform/input/Key.h").read_text()
    body = re.search(r"enum class Key\b[^{]*\{(.*?)\};", header, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    enumerators = [e.split("=")[0].strip() for e in body.split(",") if e.strip()]
    table = (root / "src/platform/input/Key.cpp").read_text()
    names_block = re.search(r"kNames\[\]\s*=\s*\{(.*?)\};", table, re.S).group(1)
    names = [bytes(n, "utf-8").decode("unicode_escape") for n in re.findall(r'"((?:[^"\\]|\\.)*)"', names_block)]
    if len(enumerators) != len(names):
        raise SystemExit(f"Key.h has {len(enumerators)} keys, Key.cpp names {len(names)}")
    return dict(zip(enumerators, names))


def reads_in(text, stem):
    """(reader, enumerator, line) for every Key:: use in one source file."""
    lines = text.split("\n")
    first_class = next((m.group(1) for m in map(DEFINITION.match, lines) if m and m.group(1)), None)
    reader = None
    found = []
    for number, line in enumerate(lines, 1):
        m = DEFINITION.match(line)
        if m and not line.startswith(("namespace", "using", "return")):
            reader = m.group(1) or (first_class if first_class else m.group(2))
        code = line.split("//")[0]
        for key in re.findall(r"\bKey::(\w+)", code):
            found.append((reader or stem, key, number))
    return found


def rows_of(doc):
    """The cells of every table row of a Markdown text, header and rule rows left out."""
    rows = []
    for line in doc.split("\n"):
        if not line.startswith("|") or re.match(r"^\|[-| ]+\|$", line):
            continue
        cells = [c.strip().replace("`", "") for c in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        if cells and cells[0] != "Key":
            rows.append(cells)
    return rows


def names_key(cell, name):
    for alias, keys in ALIASES.items():
        if name in keys and re.search(rf"\b{alias}\b", cell):
            return True
    pattern = rf"(?<![A-Za-z0-9]){re.escape(name)}(?![A-Za-z0-9])"
    return re.search(pattern, cell.replace("\\\\", "\\")) is not None


def missing(doc, reads, names):
    """One line for every read no row of the doc covers."""
    rows = rows_of(doc)
    faults = []
    for where, reader, key in reads:
        stem = pathlib.PurePath(where.split(":")[0]).stem
        name = names.get(key)
        if name is None:
            faults.append(f"{where}: Key::{key} is no key of platform/input/Key.h")
            continue
        named = [row for row in rows if re.search(rf"\b({reader}|{stem})\b", row[-1])]
        if not any(names_key(row[0], name) for row in named):
            faults.append(f'{where}: {reader} reads "{name}", which no row of docs/keys.md gives it')
    return sorted(set(faults))


def tree_reads(root):
    reads = []
    for path in sorted((root / "src").rglob("*")):
        relative = path.relative_to(root / "src").as_posix()
        if path.suffix not in (".cpp", ".h") or relative.startswith(SKIPPED):
            continue
        for reader, key, line in reads_in(path.read_text(), path.stem):
            reads.append((f"src/{relative}:{line}", reader, key))
    return reads


class KeysDoc(unittest.TestCase):
    def test_a_read_without_its_row_is_named(self):
        names = {"F11": "F11", "Escape": "Escape", "LeftShift": "Left Shift", "Equals": "="}
        window = "\n".join([
            "int RunWindowed(int a) {",
            "  if (Input::Pressed(Key::F11)) Toggle();  // Key::Escape in a comment is no read",
            "}",
        ])
        menu = "\n".join([
            "bool Held() { return Input::Held(Key::LeftShift); }  // a helper of the file's class",
            "void Menu::Tick() {",
            "  if (Input::Pressed(Key::Escape)) Quit();",
            "  if (Input::Pressed(Key::Equals)) Cheat();",
            "}",
        ])
        reads = [(f"WindowedRun.cpp:{line}", reader, key) for reader, key, line in reads_in(window, "WindowedRun")]
        reads += [(f"Menu.cpp:{line}", reader, key) for reader, key, line in reads_in(menu, "Menu")]
        self.assertEqual([r[1:] for r in reads],
                         [("RunWindowed", "F11"), ("Menu", "LeftShift"), ("Menu", "Escape"), ("Menu", "Equals")])
        doc = "| Key | When | Effect | Component |\n|---|---|---|---|\n| Escape | menu | quit | `Menu` |\n"
        self.assertEqual(missing(doc, reads, names), [
            'Menu.cpp:1: Menu reads "Left Shift", which no row of docs/keys.md gives it',
            'Menu.cpp:4: Menu reads "=", which no row of docs/keys.md gives it',
            'WindowedRun.cpp:2: RunWindowed reads "F11", which no row of docs/keys.md gives it',
        ])
        # The same key in another reader's row does not count; "Shift" stands for both Shifts.
        doc += "| F11 | anywhere | full screen | `Window` |\n| Shift+Tab; = | menu | back; cheat | `Menu` |\n"
        self.assertEqual(missing(doc, reads, names),
                         ['WindowedRun.cpp:2: RunWindowed reads "F11", which no row of docs/keys.md gives it'])
        # A free function's read may be given to its file instead.
        doc += "| F11 | anywhere | full screen | the window (`WindowedRun`) |\n"
        self.assertEqual(missing(doc, reads, names), [])

    def test_every_key_the_code_reads_is_in_docs_keys_md(self):
        reads = tree_reads(ROOT)
        self.assertGreater(len(reads), 40, "the scan found too few key reads to be looking at src/")
        faults = missing((ROOT / "docs/keys.md").read_text(), reads, key_names(ROOT))
        self.assertEqual(faults, [], "\n" + "\n".join(faults))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
