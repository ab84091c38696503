#!/usr/bin/python3
"""Writes the web build's fonts: DejaVu cut down to the characters the game can show.

    tools/font-subset.py DATA_FOLDER OUT_FOLDER FONT.ttf...

Every character of the game's texts (the translations and every string in the scenes and
templates) is kept, and with them the blocks a new text may come to need: Latin with its
extensions and IPA (a pseudo-locale's letters), Cyrillic, punctuation, currency signs, a few
arrows and shapes. The desktop reads Debian's full fonts.
"""

import json
import pathlib
import subprocess
import sys

BLOCKS = [
    (0x0020, 0x007E), (0x00A0, 0x02AF), (0x0400, 0x052F), (0x2000, 0x206F), (0x20A0, 0x20BF),
    (0x2122, 0x2122), (0x2190, 0x2195), (0x25A0, 0x25CF), (0xFFFD, 0xFFFD),
]


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


def used_characters(data):
    found = set()
    for path in sorted(data.rglob("*")):
        if path.suffix == ".po":
            found.update(path.read_text(encoding="utf-8"))
        elif path.suffix in (".json", ".tmj"):
            try:
                document = json.loads(path.read_text(encoding="utf-8"))
            except (ValueError, UnicodeDecodeError) as error:
                sys.exit(f"font-subset: {path}: {error}")
            for text in strings(document):
                found.update(text)
    return {ord(c) for c in found if ord(c) >= 0x20}


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    data, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    codes = used_characters(data)
    for first, last in BLOCKS:
        codes.update(range(first, last + 1))
    unicodes = ",".join(f"U+{c:04X}" for c in sorted(codes))
    out.mkdir(parents=True, exist_ok=True)
    for font in sys.argv[3:]:
        target = out / pathlib.Path(font).name
        subprocess.run([sys.executable, "-m", "fontTools.subset", font, f"--unicodes={unicodes}", f"--output-file={target}",
                        "--layout-features=*"], check=True)


if __name__ == "__main__":
    main()
