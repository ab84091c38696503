#!/usr/bin/env python3
"""Checks that every translation names the game's things with the words of the glossary.

For each term of the glossary's table "Terms" whose English form appears in an English entry
(data/locale/en.po), the same entry of every other language must hold that language's word or
one of the forms the glossary lists for it, unless the table "Exceptions" lists the entry with a
reason. Each fault is one line naming the file, the line, the entry (table/key) and the term.

    tools/check-glossary.py                          (data/locale/glossary.md and data/locale/*.po)
    tools/check-glossary.py --glossary G.md --locale DIR

How the glossary's cells are read is written in the glossary itself ("How the check reads the
table"). Exit status 0 when everything agrees, 1 with the faults on the standard error.
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NO_WORD = "—"
# German joins words: its forms also count inside a compound ("Waffenladen" holds "Waffe").
COMPOUNDING = {"de"}


class Fault(Exception):
    pass


# ---- PO files ----

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unquote(token, where):
    if len(token) < 2 or token[0] != '"' or token[-1] != '"':
        raise Fault(f"{where}: expected a quoted string")
    body, out, i = token[1:-1], bytearray(), 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        nxt = body[i + 1:i + 2]
        if nxt in _ESCAPES:
            out += _ESCAPES[nxt].encode("utf-8")
            i += 2
        elif nxt == "x":
            digits = re.match(r"[0-9a-fA-F]{1,2}", body[i + 2:])
            if not digits:
                raise Fault(f"{where}: \\x without hex digits")
            out.append(int(digits.group(0), 16))
            i += 2 + len(digits.group(0))
        elif nxt and nxt in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            raise Fault(f"{where}: unknown escape \\{nxt}")
    try:
        return out.decode("utf-8")
    except UnicodeDecodeError:
        raise Fault(f"{where}: the escapes do not spell UTF-8") from None


def read_po(path):
    """{(table, key): (text, line of its msgctxt)} of a PO file; the header and untranslated or
    fuzzy messages are left out."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise Fault(f"{path}: cannot be read ({e.strerror})") from None
    except UnicodeDecodeError:
        raise Fault(f"{path}: not UTF-8") from None
    entries, current, field, fuzzy = {}, {}, None, False

    def finish():
        nonlocal current, field, fuzzy
        if current.get("msgid") and current.get("msgstr") and not fuzzy:
            entries[(current.get("msgctxt"), current["msgid"])] = (current["msgstr"], current["line"])
        current, field, fuzzy = {}, None, False

    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        stripped = line.strip()
        keyword = re.match(r"(msgctxt|msgid|msgstr)\s+(\".*\")$", stripped)
        # A message ends at a blank line, a comment or the keyword that starts the next one.
        if "msgstr" in current and (not stripped or stripped.startswith("#") or
                                    (keyword and keyword.group(1) != "msgstr")):
            finish()
        if not stripped:
            continue
        if stripped.startswith("#"):
            if stripped.startswith("#,") and "fuzzy" in stripped:
                fuzzy = True
            continue
        if keyword:
            if not current:
                current["line"] = number
            current[keyword.group(1)] = unquote(keyword.group(2), where)
            field = keyword.group(1)
        elif stripped.startswith('"') and field:
            current[field] += unquote(stripped, where)
        elif re.match(r"(msgctxt|msgid|msgstr)\s", stripped) or stripped.startswith('"'):
            raise Fault(f"{where}: expected a quoted string")
        # msgid_plural and the like: the game refuses them; its own reader reports them.
    finish()
    return entries


# ---- The glossary ----

def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def without_notes(cell):
    return re.sub(r"\([^()]*\)", "", cell).strip()


def forms_of(cell):
    """The forms a cell lists, the glossary's word first; None for "no fixed word"."""
    text = without_notes(cell).replace("**", "")
    if text in ("", NO_WORD, "-"):
        return None
    forms = [f.strip() for f in text.split(",") if f.strip()]
    return forms or None


def read_glossary(path):
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise Fault(f"{path}: cannot be read ({e.strerror})") from None
    section, languages, terms, exceptions, faults = None, None, [], [], []
    header = None
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        if line.startswith("## "):
            section, header = line[3:].strip(), None
            continue
        if not line.lstrip().startswith("|") or section not in ("Terms", "Exceptions"):
            continue
        row = cells(line)
        if all(re.fullmatch(r":?-+:?", c) for c in row):
            continue  # the rule under the header
        if header is None:
            header = row
            if section == "Terms":
                languages = []
                for c in row[1:]:
                    code = re.search(r"\(([A-Za-z_]+)\)\s*$", c)
                    if not code:
                        faults.append(f"{where}: the column \"{c}\" names no language code, as in \"Deutsch (de)\"")
                        continue
                    languages.append(code.group(1))
            continue
        if len(row) != len(header):
            faults.append(f"{where}: {len(row)} cells in a table of {len(header)} columns")
            continue
        if section == "Terms":
            english = forms_of(row[0])
            if not english:
                faults.append(f"{where}: a term without an English word")
                continue
            words = {}
            for code, cell in zip(languages, row[1:]):
                words[code] = forms_of(cell)
            terms.append({"english": english, "words": words, "line": number})
        else:
            language, entry, term, reason = (row + ["", "", "", ""])[:4]
            if not reason:
                faults.append(f"{where}: the exception {language} {entry} \"{term}\" gives no reason")
                continue
            exceptions.append({"language": language, "entry": entry, "term": term, "line": number})
    if languages is None:
        faults.append(f"{path}: no table under \"## Terms\"")
    return languages or [], terms, exceptions, faults


# ---- Matching ----

def normalized(text):
    # Placeholders ("{money}") are the code's, not words.
    text = re.sub(r"\{\w*\}", " ", text.replace("\u2019", "'"))
    return re.sub(r"\s+", " ", text)


def pattern(form, inside_words=False):
    """A form in lower case matches in any case; one with capitals as written or in capitals
    throughout; one in capitals only so."""
    words = r"\s+".join(re.escape(w) for w in form.split())
    if inside_words and not form.isupper():
        return re.compile(words, re.IGNORECASE)
    edges = r"(?<!\w)" + "{}" + r"(?!\w)"
    if form == form.lower():
        return re.compile(edges.format(words), re.IGNORECASE)
    if form.isupper():
        return re.compile(edges.format(words))
    upper = r"\s+".join(re.escape(w) for w in form.upper().split())
    return re.compile(edges.format(f"(?:{words}|{upper})"))


def english_terms(text, terms):
    """The terms an English text names; a longer phrase ("gun shop") hides the shorter terms in
    it ("gun", "shop")."""
    spans = []
    for term in terms:
        for form in term["english"]:
            for m in pattern(form).finditer(text):
                spans.append((m.end() - m.start(), m.start(), m.end(), term))
    taken, named = [], []
    for length, start, end, term in sorted(spans, key=lambda s: (-s[0], s[1])):
        # Two terms on the same words both count ("MINE" is the button and a mine).
        if any(start < e and s < end and (s, e) != (start, end) for s, e in taken):
            continue
        taken.append((start, end))
        if term not in named:
            named.append(term)
    return named


def uses(text, forms, language):
    # A word split at a hyphen across two lines ("Granat-\nwerfer", "Lance-\ngrenades") is read
    # both joined and hyphenated.
    split = re.compile(r"-\n(?=\w)")
    readings = {normalized(split.sub("", text)), normalized(split.sub("-", text))}
    return any(pattern(f, language in COMPOUNDING).search(r) for f in forms for r in readings)


def check(glossary_path, locale_dir):
    faults = []
    try:
        languages, terms, exceptions, glossary_faults = read_glossary(glossary_path)
    except Fault as e:
        return [str(e)], 0
    faults += glossary_faults
    english_path = os.path.join(locale_dir, "en.po")
    try:
        english = read_po(english_path)
    except Fault as e:
        return faults + [str(e)], 0
    names = {t["english"][0]: t for t in terms}
    excused, used = {}, set()
    for e in exceptions:
        table_key = tuple(e["entry"].split("/", 1)) if "/" in e["entry"] else None
        where = f"{glossary_path}:{e['line']}"
        if e["language"] not in languages:
            faults.append(f"{where}: the exception names the language \"{e['language']}\", not a column of the terms")
        elif e["term"] not in names:
            faults.append(f"{where}: the exception names the term \"{e['term']}\", which the table of terms has not")
        elif not table_key or table_key not in english:
            faults.append(f"{where}: the exception names the entry \"{e['entry']}\", which en.po has not")
        else:
            excused[(e["language"], table_key, e["term"])] = where
    checked = 0
    for language in languages:
        path = os.path.join(locale_dir, language + ".po")
        try:
            translated = read_po(path)
        except Fault as e:
            faults.append(str(e))
            continue
        for table_key, (text, _) in english.items():
            if table_key not in translated:
                continue  # a missing entry is the locale tests' business
            words, line = translated[table_key]
            for term in english_terms(normalized(text), terms):
                forms = term["words"].get(language)
                if not forms:
                    continue
                checked += 1
                name = term["english"][0]
                key = (language, table_key, name)
                entry = f"{table_key[0]}/{table_key[1]}"
                if uses(words, forms, language):
                    if key in excused:
                        faults.append(f"{excused[key]}: the exception for {language} {entry} \"{name}\" is no "
                                      f"longer needed: the entry says \"{forms[0]}\"")
                        used.add(key)
                    continue
                if key in excused:
                    used.add(key)
                    continue
                others = f" (or {', '.join(forms[1:])})" if len(forms) > 1 else ""
                faults.append(f"{path}:{line}: {entry}: \"{name}\" is not translated with \"{forms[0]}\"{others}; "
                              f"use the glossary's word or list the entry under Exceptions in the glossary")
    for key, where in excused.items():
        if key not in used:
            faults.append(f"{where}: the exception for {key[0]} {key[1][0]}/{key[1][1]} \"{key[2]}\" is not "
                          f"needed: the English entry does not name the term")
    return faults, checked


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glossary", default=os.path.join(ROOT, "data", "locale", "glossary.md"))
    parser.add_argument("--locale", default=os.path.join(ROOT, "data", "locale"))
    args = parser.parse_args()
    # Paths as the project names them, when run from anywhere.
    os.chdir(ROOT)
    args.glossary, args.locale = os.path.relpath(args.glossary), os.path.relpath(args.locale)
    faults, checked = check(args.glossary, args.locale)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-glossary: {len(faults)} faults", file=sys.stderr)
        return 1
    print(f"check-glossary: {checked} uses of the glossary's terms agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
