#!/usr/bin/env python3
"""Checks that every source file of a build compiles on its own includes.

The build compiles each target's files in batches with a shared precompiled
header, and both hide a missing include: a file may use what the header or an
earlier file of its batch brought in, and then fails in the builds that have
neither (the sanitizer and fuzz builds). For each file this lists what its own
includes reach (the preprocessor alone, cheap); a file that reaches all the
precompiled header reaches cannot lean on it, and a file of its own is no
batch. Every other file is compiled on its own, without the header; an error, or an
inline function used but never defined (which would fail to link), fails it.

    scripts/check-includes.py [build folder] [path...]

The build folder is build/test unless given; paths (files or folders of the
project) limit the check to the files under them.

NV_BUILD_JOBS sets the parallel jobs (all cores by default).
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/test")
only = [os.path.abspath(p) for p in sys.argv[2:]]
jobs = int(os.environ.get("NV_BUILD_JOBS") or os.cpu_count() or 2)
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

try:
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
except OSError as e:
    sys.exit(f"check-includes: no compile commands in {build} ({e.strerror}); build it first")

UNITY = re.compile(r'^#include "([^"]+)"', re.M)
PCH_HEADER = re.compile(r"^#include <([^>]+)>", re.M)


def own_command(arguments):
    """The compile without the precompiled header, output or dependency file."""
    out, skip, pch = [], False, None
    for i, a in enumerate(arguments):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a == "-include" and i + 1 < len(arguments) and arguments[i + 1].endswith("cmake_pch.hxx"):
            pch = arguments[i + 1]
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch", "-fpch-preprocess"):
            continue
        out.append(a)
    return out, pch


# (source, command without the source, precompiled header or None)
files = []
for entry in entries:
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command, pch = own_command(arguments)
    source = entry["file"]
    if source not in command:
        continue
    command = [a for a in command if a != source]
    if "/Unity/unity_" in source:
        with open(source) as f:
            originals = UNITY.findall(f.read())
    elif source.startswith(build + "/"):
        continue  # generated: moc output and the like
    else:
        originals = [source]
    for original in originals:
        if original.startswith(root + "/") and (not only or any(original == p or original.startswith(p + "/") for p in only)):
            files.append((original, command, entry["directory"], pch))


def reached(command, directory, source, extra=()):
    """The files the preprocessor reaches from `source`, by real path."""
    r = subprocess.run(command + list(extra) + ["-M", source], cwd=directory, capture_output=True, text=True)
    if r.returncode != 0:
        return None, r.stderr
    names = r.stdout.replace("\\\n", " ").split()[1:]
    return {os.path.realpath(os.path.join(directory, n)) for n in names}, ""


def forwards(path):
    """Whether a header holds nothing but includes of others."""
    try:
        if os.path.getsize(path) > 512:
            return False
        with open(path, errors="replace") as f:
            lines = [l.strip() for l in f]
    except OSError:
        return False
    return all(not l or l.startswith("#include") or l.startswith("//") for l in lines)


# What each precompiled header reaches, from the headers it names.
pch_reach = {}
with tempfile.TemporaryDirectory() as scratch:
    empty = os.path.join(scratch, "empty.cpp")
    open(empty, "w").close()
    for source, command, directory, pch in files:
        if pch is None or pch in pch_reach:
            continue
        with open(pch) as f:
            headers = PCH_HEADER.findall(f.read())
        extra = [x for h in headers for x in ("-include", h)]
        found, err = reached(command, directory, empty, extra)
        if found is None:
            sys.exit(f"check-includes: cannot read what {pch} reaches:\n{err}")
        # A header that only names another (Qt's <QHash> for "qhash.h") adds nothing itself.
        pch_reach[pch] = {h for h in found - {os.path.realpath(empty)} if not forwards(h)}


def check(item):
    source, command, directory, pch = item
    found, err = reached(command, directory, source)
    if found is None:
        return source, False, err
    if pch is None or pch_reach[pch] <= found:
        return source, None, ""  # leans on nothing the build adds
    # Compiled, not only parsed: GCC names an inline function used but never
    # defined (which then fails to link) only as it generates code, and only
    # with warnings from system headers on, since the declaration is Qt's.
    # The build itself holds the other warnings; unoptimised, no debug data.
    with tempfile.TemporaryDirectory() as scratch:
        plain = [a for a in command if a not in ("-gsplit-dwarf", "-Werror")]
        r = subprocess.run(plain + ["-Wsystem-headers", "-O0", "-g0", "-c", source, "-o", os.path.join(scratch, "unit.o")],
                           cwd=directory, capture_output=True, text=True)
    undefined = [line for line in r.stderr.splitlines() if "used but never defined" in line]
    if r.returncode != 0:
        return source, False, "\n".join(l for l in r.stderr.splitlines() if "error" in l) or r.stderr
    return source, not undefined, "\n".join(undefined)


failures, compiled = [], 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for source, result, err in pool.map(check, files):
        if result is not None:
            compiled += 1
        if result is False:
            failures.append((source, err))

print(f"check-includes: {len(files)} files, {compiled} compiled on their own includes, {len(failures)} failed")
for source, err in failures:
    print(f"\n{os.path.relpath(source, root)} does not compile on its own includes:")
    print("\n".join(err.strip().splitlines()[:12]))
sys.exit(1 if failures else 0)
