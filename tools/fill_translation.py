#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a Qt Linguist .ts file from a table of translations.

    fill_translation.py FILE.ts TABLE.tsv

TABLE.tsv holds one "context<TAB>source<TAB>translation" line per text ("\\n" for
a line break). Every message of FILE.ts found in the table gets that translation
and loses its "unfinished" mark; the messages left without one are listed, and
the exit status is 1 when there are any.
"""
import sys
import xml.etree.ElementTree as ET


def main():
    ts_path, table_path = sys.argv[1], sys.argv[2]
    table = {}
    with open(table_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            context, source, translation = line.split("\t")
            table[(context, source.replace("\\n", "\n"))] = translation.replace("\\n", "\n")
    tree = ET.parse(ts_path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if (name, source) in table:
                translation.text = table[(name, source)]
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished":
                missing.append(f"{name}\t{source}")
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    for m in missing:
        print("untranslated:", m)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
