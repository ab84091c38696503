#!/usr/bin/env python3
"""Fails, naming the file and the line, where the game or the bot calls the JSON parser itself
instead of reading through ParseJsonText (src/platform/store/JsonText.h), which alone refuses
duplicate keys, deep nesting and broken UTF-8 and cuts what it quotes.

    tools/check-json-readers.py [FILE...]   (default: every C++ file below src/)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
READER = ROOT / "src/platform/store/JsonText.cpp"

# json::parse, Json::parse, nlohmann::ordered_json::sax_parse, json::accept, and a stream read
# into a value (`file >> root`) through the library's operator.
CALL = re.compile(r"::\s*(parse|sax_parse|accept|from_cbor|from_msgpack|from_ubjson|from_bson)\s*\(")
STREAM = re.compile(r"\bnlohmann::(?:ordered_)?json\b.*>>|>>\s*\w*[Jj]son\b")


def strip_comments(line):
    return line.split("//", 1)[0]


def main(argv):
    files = [pathlib.Path(a).resolve() for a in argv] or sorted(
        p for p in (ROOT / "src").rglob("*") if p.suffix in (".cpp", ".h"))
    found = []
    for path in files:
        if path == READER:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = strip_comments(line)
            if CALL.search(code) or STREAM.search(code):
                found.append(f"{path.relative_to(ROOT)}:{number}: calls the JSON parser directly; "
                             f"read through ParseJsonText (platform/store/JsonText.h): {line.strip()}")
    for line in found:
        print(line, file=sys.stderr)
    if found:
        return 1
    print(f"check-json-readers: none of {len(files)} files calls the JSON parser but JsonText.cpp")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
