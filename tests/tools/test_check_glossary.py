#!/usr/bin/env python3
"""The glossary check on small glossaries and PO files written for each case."""
import importlib.util
import os
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
module_file = importlib.util.spec_from_file_location("check_glossary", os.path.join(ROOT, "tools", "check-glossary.py"))
check_glossary = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(check_glossary)

TERMS = """# Test glossary

## Terms

| English | Deutsch (de) | Русский (ru) |
|---|---|---|
| enemy, enemies | Gegner, Gegnern | враг, врага, враги |
| gun, guns | Waffe, Waffen | оружие, оружия |
| gun shop | Waffenladen | оружейная |
| shop | Laden | оружейная, оружейной (not магазин) |
| FIRE (the button) | FEUER | ОГОНЬ |
| turret | Geschütz | турель |
| walk | — | идти |
"""


def po(entries):
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for (table, key), text in entries.items():
        out += [f'msgctxt "{table}"', f'msgid "{key}"', 'msgstr "' + text.replace(chr(10), "\\n") + '"', ""]
    return "\n".join(out)


class GlossaryCheck(unittest.TestCase):
    def run_check(self, english, german, russian=None, exceptions=""):
        with tempfile.TemporaryDirectory() as folder:
            glossary = os.path.join(folder, "glossary.md")
            with open(glossary, "w", encoding="utf-8") as f:
                f.write(TERMS + "\n## Exceptions\n\n| Language | Entry | Term | Reason |\n|---|---|---|---|\n" +
                        exceptions)
            for code, entries in (("en", english), ("de", german), ("ru", russian if russian is not None else {})):
                with open(os.path.join(folder, code + ".po"), "w", encoding="utf-8") as f:
                    f.write(po(entries))
            faults, _ = check_glossary.check(glossary, folder)
            return [fault.replace(folder + os.sep, "") for fault in faults]

    def test_a_translation_without_the_glossarys_word_is_one_line_naming_file_entry_and_term(self):
        faults = self.run_check({("Hints", "aim"): "Your gun aims at the nearest enemy"},
                                {("Hints", "aim"): "Deine Waffe zielt auf den nächsten Feind"})
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith('de.po:5: Hints/aim: "enemy" is not translated with "Gegner" '
                                             "(or Gegnern)"), faults[0])

    def test_which_words_count(self):
        cases = [
            # (English, German, Russian, faults expected)
            ("Two enemies", "Zwei Gegner", "Два врага", 0),  # a listed form
            ("Kill the enemies", "Besiege die Feinde", "Убей врагов", 2),  # a form the glossary does not list
            ("To the gun shop", "Zum Waffenladen", "В оружейную", 1),  # "оружейную" is not listed
            ("Gun shop", "Waffenladen", "Оружейная", 0),  # the phrase hides "gun" and "shop"
            ("The shop's guns", "Die Waffen im Laden", "Оружие в оружейной", 0),
            ("The shop's guns", "Die Ladenwaffen", "Оружие в магазине", 1),  # a German compound counts
            ("Hold FIRE", "Halte FEUER", "Держи кнопку ОГОНЬ", 0),
            ("Hold FIRE", "Halte Feuer", "Держи ОГНЁМ", 2),  # a button's name in capitals, undeclined
            ("The left button fires", "Die linke Taste feuert", "Левая кнопка стреляет", 0),  # not the button
            ("Place your TURRET", "Stell dein GESCHÜTZ auf", "Поставь ТУРЕЛЬ", 0),  # capitals of a word
            ("Walk on", "Geh weiter", "Иди дальше", 1),  # "—" leaves German free; Russian wants its word
            ("{gun} kept", "{gun} behalten", "{gun} сохранено", 0),  # placeholders are not words
            ("The enemy\nwaits", "Der\nGegner wartet", "Враг\nждёт", 0),  # line breaks are spaces
            ("The gun shop", "Der Waffen-\nladen", "Оружей-\nная", 0),  # a word split at a hyphen...
            ("Guns", "Lange-\nWaffen", "Ору-\nжие", 0),  # ...is read joined and hyphenated
        ]
        for english, german, russian, expected in cases:
            with self.subTest(english=english, german=german, russian=russian):
                faults = self.run_check({("T", "k"): english}, {("T", "k"): german}, {("T", "k"): russian})
                self.assertEqual(len(faults), expected, faults)

    def test_an_exception_with_its_reason_excuses_the_entry_and_one_without_is_a_fault(self):
        english = {("Hints", "aim"): "the nearest enemy"}
        german = {("Hints", "aim"): "der nächste Feind"}
        self.assertEqual(self.run_check(english, german, exceptions="| de | Hints/aim | enemy | a test |\n"), [])
        faults = self.run_check(english, german, exceptions="| de | Hints/aim | enemy | |\n")
        self.assertEqual(len(faults), 2, faults)
        self.assertIn("gives no reason", faults[0])

    def test_an_exception_no_longer_needed_or_naming_nothing_is_a_fault(self):
        english = {("Hints", "aim"): "the nearest enemy"}
        cases = [
            ("| de | Hints/aim | enemy | a test |\n", {("Hints", "aim"): "der nächste Gegner"}, "no longer needed"),
            ("| de | Hints/shoot | enemy | a test |\n", {("Hints", "aim"): "der nächste Gegner"}, "which en.po has not"),
            ("| de | Hints/aim | zombie | a test |\n", {("Hints", "aim"): "der nächste Gegner"}, "the term \"zombie\""),
            ("| de | Hints/aim | gun | a test |\n", {("Hints", "aim"): "der nächste Gegner"}, "does not name the term"),
        ]
        for exceptions, german, says in cases:
            with self.subTest(exceptions=exceptions):
                faults = self.run_check(english, german, exceptions=exceptions)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(says, faults[0])
                self.assertTrue(faults[0].startswith("glossary.md:"), faults[0])

    def test_a_broken_row_or_file_is_a_fault_not_a_crash(self):
        with tempfile.TemporaryDirectory() as folder:
            glossary = os.path.join(folder, "glossary.md")
            with open(glossary, "w", encoding="utf-8") as f:
                f.write(TERMS + "| door | Tür |\n")
            with open(os.path.join(folder, "en.po"), "w", encoding="utf-8") as f:
                f.write('msgctxt "T"\nmsgid "k"\nmsgstr "unterminated\n')
            faults, _ = check_glossary.check(glossary, folder)
            self.assertEqual(len(faults), 2, faults)
            self.assertIn("glossary.md:14: 2 cells in a table of 3 columns", faults[0])
            self.assertIn("en.po:3: expected a quoted string", faults[1])


if __name__ == "__main__":
    unittest.main()
