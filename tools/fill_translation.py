#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a Qt Linguist .ts file from a table of translations.

    fill_translation.py [--keep-source] FILE.ts TABLE.tsv

TABLE.tsv holds one "context<TAB>source<TAB>translation" line per text ("\\n" for
a line break). A text with a count (%n) has its forms, singular first, apart by "|". Every message of FILE.ts found in the table gets that translation
and loses its "unfinished" mark. With --keep-source a message the table does not
list keeps its source as its translation (the Italian file: the program's texts
are Italian already, the table lists only the English ones). The messages left
without a translation are listed, and the exit status is 1 when there are any;
lines of the table that match no message are listed as unused.
"""
import sys
import xml.etree.ElementTree as ET


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                sys.exit(f"{path}:{number}: expected context<TAB>source<TAB>translation")
            context, source, translation = fields
            table[(context, source.replace("\\n", "\n"))] = translation.replace("\\n", "\n")
    return table


def main(argv):
    keep_source = "--keep-source" in argv
    ts_path, table_path = [a for a in argv if a != "--keep-source"]
    table = read_table(table_path)
    tree = ET.parse(ts_path)
    missing = []
    used = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            if (name, source) in table or keep_source:
                text = table.get((name, source), source)
                used.add((name, source))
                if message.get("numerus") == "yes":
                    # One form per plural of the language, the last repeated.
                    given = text.split("|")
                    for i, form in enumerate(forms):
                        form.text = given[min(i, len(given) - 1)]
                else:
                    translation.text = text
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished" or not (translation.text or any(f.text for f in forms)):
                missing.append(f"{name}\t{source}")
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    for context, source in sorted(set(table) - used):
        print(f"unused in {table_path}: {context}\t{source}")
    for m in missing:
        print(f"untranslated in {ts_path}: {m}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
