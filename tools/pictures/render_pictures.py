#!/usr/bin/env python3
"""Renders the mascot pictures at build time.

Composes every picture's SVG from the shared parts (catalogue.py), renders it
with rsvg-convert, and writes the stage the build copies beside each program:

  <out>/ImagesV3/<name>.png        the manifest pictures
  <out>/ImagesV3/manifest.json     generated from the files just written
  <out>/MoodsV3/quobi-<id>.webp    one per mood id of the widget mood table
  <out>/MoodsV3/widget-moods.json  that table, copied

A picture whose SVG did not change since the last run is not rendered again
(the cache folder keeps each SVG beside its PNG)."""

import argparse
import concurrent.futures
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys

# The build reads the source tree; it leaves nothing in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import catalogue  # noqa: E402

MOOD_FILE = re.compile(r"^quobi-[a-z-]+\.webp$")
# Raised when the rendering itself changes in a way the SVG text does not show.
RENDER_VERSION = "1"


def render(svg_text, px, cache, stem, rsvg, finish, kind):
    """The finished file of one SVG at `px` wide, from the cache when nothing
    that goes into it changed."""
    key = hashlib.sha256(f"{RENDER_VERSION}|{px}|{kind}|{svg_text}".encode()).hexdigest()
    svg_path = os.path.join(cache, stem + ".svg")
    png_path = os.path.join(cache, stem + ".png")
    out_path = os.path.join(cache, stem + ".out")
    key_path = os.path.join(cache, stem + ".key")
    if os.path.isfile(out_path) and os.path.isfile(key_path):
        with open(key_path) as f:
            if f.read().strip() == key:
                with open(out_path, "rb") as f:
                    return f.read(), False
    with open(svg_path, "w") as f:
        f.write(svg_text)
    subprocess.run([rsvg, "--width", str(px), "--keep-aspect-ratio", "--output", png_path, svg_path],
                   check=True)
    with open(png_path, "rb") as f:
        out = finish(f.read())
    with open(out_path, "wb") as f:
        f.write(out)
    with open(key_path, "w") as f:
        f.write(key)
    return out, True


def finish_png(data, opaque):
    """Backgrounds lose their alpha channel; cut-outs keep it."""
    im = Image.open(io.BytesIO(data))
    im.load()
    if opaque:
        im = im.convert("RGB")
    out = io.BytesIO()
    im.save(out, "PNG", compress_level=6)
    return out.getvalue()


def to_webp(data):
    im = Image.open(io.BytesIO(data))
    im.load()
    out = io.BytesIO()
    im.save(out, "WEBP", quality=90, method=4, exact=False)
    return out.getvalue()


def write_if_changed(path, data):
    if os.path.isfile(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def mood_ids(table_path):
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    ids = [m["id"] for m in table["moods"]]
    return ids


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="stage folder (gets ImagesV3/ and MoodsV3/)")
    ap.add_argument("--cache", required=True, help="folder kept between runs")
    ap.add_argument("--moods", required=True, help="the widget mood table (MoodsV3/widget-moods.json)")
    ap.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 2))
    ap.add_argument("--stamp", help="file touched when everything was written")
    args = ap.parse_args()

    ids = mood_ids(args.moods)
    missing = [i for i in ids if i not in catalogue.MOODS]
    unused = [i for i in catalogue.MOODS if i not in ids]
    bad = [i for i in ids if not MOOD_FILE.match(f"quobi-{i}.webp")]
    if missing or unused or bad:
        sys.exit(f"render_pictures: mood table and drawings differ: no drawing for {missing}, "
                 f"not in the table {unused}, ids that make no valid file name {bad}")

    images = os.path.join(args.out, "ImagesV3")
    moods = os.path.join(args.out, "MoodsV3")
    for folder in (images, moods, args.cache):
        os.makedirs(folder, exist_ok=True)

    jobs = []
    for name, (role, px, build) in sorted(catalogue.PICTURES.items()):
        jobs.append(("image", name, role, px, build))
    for mood_id in ids:
        jobs.append(("mood", mood_id, "mood", catalogue.MOOD_PX, catalogue.MOODS[mood_id]))

    def run(job):
        kind, name, role, px, build = job
        stem = name if kind == "image" else f"mood-{name}"
        if kind == "image":
            finish = lambda data: finish_png(data, role == "background")  # noqa: E731
            path = os.path.join(images, name + ".png")
        else:
            finish = to_webp
            path = os.path.join(moods, f"quobi-{name}.webp")
        out, fresh = render(build().text(), px, args.cache, stem, args.rsvg, finish, role)
        write_if_changed(path, out)
        return kind, name, role, path, fresh

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(run, jobs))

    entries = []
    keep_images, keep_moods = {"manifest.json"}, {"widget-moods.json"}
    for kind, name, role, path, _ in results:
        base = os.path.basename(path)
        if kind == "mood":
            keep_moods.add(base)
            continue
        keep_images.add(base)
        with open(path, "rb") as f:
            data = f.read()
        im = Image.open(io.BytesIO(data))
        entries.append({
            "name": name, "file": base, "group": catalogue.set_of(name), "role": role,
            "width": im.width, "height": im.height, "alpha": im.mode in ("RGBA", "LA", "PA"),
            "bytes": len(data), "sha256": hashlib.sha256(data).hexdigest(),
        })
    # The table travels with its pictures, so the stage's MoodsV3 is whole.
    with open(args.moods, "rb") as f:
        write_if_changed(os.path.join(moods, "widget-moods.json"), f.read())
    manifest = {"version": 3, "count": len(entries), "images": entries}
    write_if_changed(os.path.join(images, "manifest.json"),
                     (json.dumps(manifest, indent=1, sort_keys=False) + "\n").encode())
    # Pictures dropped from the catalogue leave the stage too.
    for folder, keep in ((images, keep_images), (moods, keep_moods)):
        for leaf in os.listdir(folder):
            if leaf not in keep:
                os.remove(os.path.join(folder, leaf))

    fresh = sum(1 for r in results if r[4])
    print(f"render_pictures: {len(entries)} pictures and {len(ids)} mood pictures ({fresh} rendered anew)")
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
