#!/usr/bin/python3
"""Builds the application's font folders from what scripts/setup.sh fetched.

Fonts/   the product look: Noto Serif Display SemiCondensed and Inter from the
         Debian packages, IBM Plex Mono from its npm package.
FontsV3/ the mascot look: Fredoka, Baloo 2, Nunito and Hind from their npm
         packages.

The npm packages ship each weight split into per-script subsets (latin,
latin-ext, devanagari, ...). Qt keeps one file per family and style, so the
subsets of one weight are merged into one TrueType file here; otherwise a
Hindi text would lose either its Latin digits or its Devanagari letters.

Both folders get a generated fonts.json: "fonts" lists every file with the
face name the code asks for and what the file really holds (PostScript name,
family, style, OS/2 weight and width class, italic, and its size in bytes),
so the application registers a face without opening it first; "families"
lists the licence notices. Licence texts are copied from the packages.

Usage: fonts.py --cache DIR --out DIR   (re-runs are skipped while nothing changed)
       fonts.py --describe FILE...      (prints the record of each font file as JSON)
"""

import argparse
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

from fontTools.merge import Merger, Options
from fontTools.ttLib import TTFont

NOTO_DIR = "/usr/share/fonts/truetype/noto"
INTER_DIR = "/usr/share/fonts/opentype/inter"

# npm package, version: kept in step with the pins in scripts/setup.sh.
PACKAGES = {
    "fredoka": "5.3.1",
    "baloo-2": "5.3.0",
    "nunito": "5.3.0",
    "hind": "5.3.0",
    "ibm-plex-mono": "5.3.2",
}

# Family shown in the notices, its source, and the subsets merged per weight.
NPM_FAMILIES = {
    "ibm-plex-mono": ("IBM Plex Mono", ["latin", "latin-ext", "cyrillic", "cyrillic-ext"]),
    "fredoka": ("Fredoka", ["latin", "latin-ext"]),
    "baloo-2": ("Baloo 2", ["latin", "latin-ext", "devanagari", "vietnamese"]),
    "nunito": ("Nunito", ["latin", "latin-ext", "cyrillic", "cyrillic-ext", "vietnamese"]),
    "hind": ("Hind", ["latin", "latin-ext", "devanagari"]),
}

# (folder, output file, face the code asks for, source)
# source is ("deb", path) or ("npm", package, weight)
FILES = [
    ("Fonts", "NotoSerifDisplay-SemiCondensedLight.ttf", "NotoSerifDisplay-SemiCondensedLight",
     ("deb", f"{NOTO_DIR}/NotoSerifDisplay-SemiCondensedLight.ttf")),
    ("Fonts", "NotoSerifDisplay-SemiCondensed.ttf", "NotoSerifDisplay-SemiCondensed",
     ("deb", f"{NOTO_DIR}/NotoSerifDisplay-SemiCondensed.ttf")),
    ("Fonts", "NotoSerifDisplay-SemiCondensedLightItalic.ttf", "NotoSerifDisplay-SemiCondensedLightItalic",
     ("deb", f"{NOTO_DIR}/NotoSerifDisplay-SemiCondensedLightItalic.ttf")),
    ("Fonts", "NotoSerifDisplay-SemiCondensedItalic.ttf", "NotoSerifDisplay-SemiCondensedItalic",
     ("deb", f"{NOTO_DIR}/NotoSerifDisplay-SemiCondensedItalic.ttf")),
    ("Fonts", "Inter-Regular.otf", "Inter-Regular", ("deb", f"{INTER_DIR}/Inter-Regular.otf")),
    ("Fonts", "Inter-Medium.otf", "Inter-Medium", ("deb", f"{INTER_DIR}/Inter-Medium.otf")),
    ("Fonts", "Inter-SemiBold.otf", "Inter-SemiBold", ("deb", f"{INTER_DIR}/Inter-SemiBold.otf")),
    ("Fonts", "IBMPlexMono-Regular.ttf", "IBMPlexMono", ("npm", "ibm-plex-mono", 400)),
    ("Fonts", "IBMPlexMono-Medium.ttf", "IBMPlexMono-Medm", ("npm", "ibm-plex-mono", 500)),
]
for _family, _stem in (("fredoka", "Fredoka"), ("baloo-2", "Baloo2"), ("nunito", "Nunito"), ("hind", "Hind")):
    for _weight, _style in ((400, "Regular"), (600, "SemiBold"), (700, "Bold")):
        FILES.append(("FontsV3", f"{_stem}-{_style}.ttf", f"{_stem}-{_style}", ("npm", _family, _weight)))

DEB_FAMILIES = [
    # family, Debian package, first file (for version and copyright)
    ("Noto Serif Display", "fonts-noto-extra", f"{NOTO_DIR}/NotoSerifDisplay-SemiCondensed.ttf"),
    ("Inter", "fonts-inter", f"{INTER_DIR}/Inter-Regular.otf"),
]


def fail(message):
    print(f"fonts: {message}", file=sys.stderr)
    sys.exit(1)


def tarball(cache, package):
    return os.path.join(cache, f"fontsource-{package}-{PACKAGES[package]}.tgz")


def member(cache, package, name):
    """Reads one named file of a package; never extracts paths from the archive."""
    path = tarball(cache, package)
    try:
        with tarfile.open(path, "r:gz") as tar:
            info = tar.getmember(f"package/{name}")
            if not info.isfile():
                fail(f"{name} in {os.path.basename(path)} is not a file")
            return tar.extractfile(info).read()
    except (OSError, KeyError, tarfile.TarError) as error:
        fail(f"cannot read {name} from {path}: {error}")


def name_record(font, name_id):
    record = font["name"].getDebugName(name_id)
    return record.strip() if record else ""


def font_version(font):
    """The face's version number ("2.003"), without the tools' notes that name record 5 often carries."""
    match = re.search(r"\d+(?:\.\d+)+", name_record(font, 5))
    if match:
        return match.group(0)
    return f"{font['head'].fontRevision:.3f}" if "head" in font else ""


def face_record(data):
    """What the application needs to know of a face without opening it."""
    font = TTFont(io.BytesIO(data))
    os2 = font["OS/2"] if "OS/2" in font else None
    if os2 is not None:
        # FreeType reads italic (or oblique) from fsSelection when the table is there.
        italic = bool(os2.fsSelection & (1 | 1 << 9))
    else:
        italic = bool(font["head"].macStyle & 2)
    return {
        "postscript": name_record(font, 6),
        "family": name_record(font, 16) or name_record(font, 1),
        "style": name_record(font, 2),
        "weight": os2.usWeightClass if os2 is not None else 0,
        "width": os2.usWidthClass if os2 is not None else 0,
        "italic": italic,
        "bytes": len(data),
    }


def merged_font(cache, package, weight):
    subsets = NPM_FAMILIES[package][1]
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for subset in subsets:
            data = member(cache, package, f"files/{package}-{subset}-{weight}-normal.woff2")
            font = TTFont(io.BytesIO(data))
            font.flavor = None
            part = os.path.join(tmp, f"{subset}.ttf")
            font.save(part)
            parts.append(part)
        merged = Merger(options=Options(drop_tables=[])).merge(parts)
        out = io.BytesIO()
        merged.save(out)
        return out.getvalue()


def deb_version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                              check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def inputs_digest(cache):
    digest = hashlib.sha256()
    with open(__file__, "rb") as script:
        digest.update(script.read())
    for package in sorted(PACKAGES):
        path = tarball(cache, package)
        digest.update(path.encode())
        if os.path.exists(path):
            with open(path, "rb") as data:
                digest.update(hashlib.sha256(data.read()).digest())
    for _folder, _file, _face, source in FILES:
        if source[0] == "deb" and os.path.exists(source[1]):
            stat = os.stat(source[1])
            digest.update(f"{source[1]}:{stat.st_size}:{int(stat.st_mtime)}".encode())
    return digest.hexdigest()


def build(cache, out):
    stage = out + ".new"
    shutil.rmtree(stage, ignore_errors=True)
    for folder in ("Fonts", "FontsV3"):
        os.makedirs(os.path.join(stage, folder))

    listed = {"Fonts": [], "FontsV3": []}
    for folder, file_name, face, source in FILES:
        if source[0] == "deb":
            if not os.path.exists(source[1]):
                fail(f"{source[1]} is missing; install the Debian font packages first")
            with open(source[1], "rb") as src:
                data = src.read()
        else:
            data = merged_font(cache, source[1], source[2])
        with open(os.path.join(stage, folder, file_name), "wb") as dst:
            dst.write(data)
        listed[folder].append({"file": file_name, "face": face, **face_record(data)})

    notices = []
    for family, package, sample in DEB_FAMILIES:
        font = TTFont(sample)
        licence_file = f"{family.replace(' ', '')}-LICENCE.txt"
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", os.path.join(stage, "Fonts", licence_file))
        notices.append({
            "family": family,
            "version": font_version(font),
            "licence": "SIL Open Font License 1.1",
            "licence_file": licence_file,
            "copyright": name_record(font, 0),
            "source": f"Debian package {package} {deb_version(package)}".strip(),
        })
    for package, (family, _subsets) in NPM_FAMILIES.items():
        licence_file = f"{family.replace(' ', '')}-LICENCE.txt"
        with open(os.path.join(stage, "Fonts", licence_file), "wb") as dst:
            dst.write(member(cache, package, "LICENSE"))
        meta = json.loads(member(cache, package, "package.json"))
        font = TTFont(io.BytesIO(merged_font(cache, package, 400)))
        notices.append({
            "family": family,
            "version": font_version(font),
            "licence": "SIL Open Font License 1.1" if meta.get("license") == "OFL-1.1" else str(meta.get("license", "")),
            "licence_file": licence_file,
            "copyright": name_record(font, 0),
            "source": f"npm package @fontsource/{package} {PACKAGES[package]}",
        })

    mascot = {"fonts": listed["FontsV3"]}
    product = {"families": notices, "fonts": listed["Fonts"]}
    for folder, content in (("Fonts", product), ("FontsV3", mascot)):
        with open(os.path.join(stage, folder, "fonts.json"), "w", encoding="utf-8") as dst:
            json.dump(content, dst, indent=2, ensure_ascii=False)
            dst.write("\n")

    shutil.rmtree(out, ignore_errors=True)
    os.rename(stage, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", help="folder with the fetched npm tarballs")
    parser.add_argument("--out", help="folder that receives Fonts/ and FontsV3/")
    parser.add_argument("--describe", nargs="+", metavar="FILE", help="print the record of each font file")
    args = parser.parse_args()
    if args.describe:
        records = []
        for path in args.describe:
            try:
                with open(path, "rb") as src:
                    records.append({"file": os.path.basename(path), **face_record(src.read())})
            except Exception as error:  # a damaged file must name itself, whatever fontTools raises
                fail(f"cannot describe {path}: {error}")
        json.dump(records, sys.stdout, indent=2, ensure_ascii=False)
        sys.stdout.write("\n")
        return
    if not args.cache or not args.out:
        parser.error("--cache and --out are needed to build the font folders")
    cache, out = os.path.abspath(args.cache), os.path.abspath(args.out)

    digest = inputs_digest(cache)
    stamp = os.path.join(out, ".inputs")
    if os.path.exists(stamp):
        with open(stamp, encoding="utf-8") as current:
            if current.read().strip() == digest:
                return
    for package in PACKAGES:
        if not os.path.exists(tarball(cache, package)):
            fail(f"{tarball(cache, package)} is missing; run scripts/setup.sh")
    build(cache, out)
    with open(stamp, "w", encoding="utf-8") as done:
        done.write(digest + "\n")
    print(f"fonts: built {out}")


if __name__ == "__main__":
    main()
