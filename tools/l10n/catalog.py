#!/usr/bin/env python3
"""Keeps the English texts of resources/Localizable_v3.xcstrings.

The committed catalog is what the application reads; this script only edits
it in a stable form (sorted keys, two-space indent) so that diffs stay small.

  catalog.py merge TEXTS.tsv [--replace]  add the English of each row (key in the
                                          first column, English in the last);
                                          existing texts stay unless --replace
  catalog.py set KEY ENGLISH              add or replace one key's English
  catalog.py plural KEY ONE OTHER         give a key English plural variants
  catalog.py missing KEYS.txt             print the keys of a list that have no English
  catalog.py remove KEY...                drop keys that nothing reads any more
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOG = ROOT / "resources" / "Localizable_v3.xcstrings"


def load():
    if CATALOG.exists():
        return json.loads(CATALOG.read_text(encoding="utf-8"))
    return {"sourceLanguage": "en", "strings": {}, "version": "1.0"}


def save(catalog):
    text = json.dumps(catalog, ensure_ascii=False, indent=2, sort_keys=True)
    CATALOG.write_text(text + "\n", encoding="utf-8")


def unit(value):
    return {"stringUnit": {"state": "translated", "value": value}}


def english(catalog, key):
    return catalog["strings"].get(key, {}).get("localizations", {}).get("en")


def put(catalog, key, localization):
    entry = catalog["strings"].setdefault(key, {})
    entry.setdefault("localizations", {})["en"] = localization


def merge(path, replace):
    catalog = load()
    added = 0
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        key, text = cols[0], cols[-1]
        if key == "key" or len(cols) < 2 or text == "":
            continue
        if english(catalog, key) is None or replace:
            put(catalog, key, unit(text))
            added += 1
    save(catalog)
    print(f"{added} texts written", file=sys.stderr)


def main(argv):
    if len(argv) >= 2 and argv[0] == "merge":
        merge(argv[1], "--replace" in argv[2:])
    elif len(argv) == 3 and argv[0] == "set":
        catalog = load()
        put(catalog, argv[1], unit(argv[2]))
        save(catalog)
    elif len(argv) == 4 and argv[0] == "plural":
        catalog = load()
        put(catalog, argv[1], {"variations": {"plural": {"one": unit(argv[2]), "other": unit(argv[3])}}})
        save(catalog)
    elif len(argv) >= 2 and argv[0] == "remove":
        catalog = load()
        for key in argv[1:]:
            catalog["strings"].pop(key, None)
        save(catalog)
    elif len(argv) == 2 and argv[0] == "missing":
        catalog = load()
        for key in pathlib.Path(argv[1]).read_text(encoding="utf-8").split():
            if english(catalog, key) is None:
                print(key)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
