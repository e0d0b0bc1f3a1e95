#!/usr/bin/env python3
"""Checks that every source file of a build compiles on its own includes.

The build compiles each target's files in batches with a shared precompiled
header, and both hide a missing include: a file may use what the header or an
earlier file of its batch brought in, and then fails in the builds that have
neither (the sanitizer and fuzz builds). For each file this lists what its own
includes reach (the preprocessor alone, cheap). A file that reaches less than
the precompiled header reaches is compiled on its own, without the header.

The preprocessor cannot see what a file uses, so leaning on a batch-mate is
found by name: a file of a batch is compiled on its own too when it (or a
header of ours it reaches) names a type or namespace whose header it does not
reach while the precompiled header or an earlier file of its batch does. A
name's headers are Qt's for its class (<QTimer> for "qtimer.h") and ours that
define it. A header's own "class QPainter;" covers its pointers, references
and declarations, but not a template it hands the type to (QPointer<QDialog>);
a file's own code counts every use but a pointer parameter of a declared type.
What it misses: a function, macro, variable or "using namespace" that only a
batch-mate brings, and a member used through a pointer whose type the file
never names. An error, or an inline function used but never defined (which
would fail to link), fails the file; every other file is passed on the
preprocessor's word.

    scripts/check-includes.py [--stats] [build folder] [path...]

The build folder is build/test unless given; paths (files or folders of the
project) limit the check to the files under them. --stats compiles nothing and
prints, for each header a precompiled header names, how many of the files using
it reach that header on their own: a header nearly every file reaches costs the
check nothing, each other one sends files to a compile of their own.

What a file reached and that it compiled are kept in the user's cache folder
(norvale-check-includes), as the compiler cache keeps objects: a file whose
command and text, and every file it reached, are unchanged is neither
preprocessed nor compiled again, in this tree or a clone of it elsewhere.
CCACHE_DISABLE=1 turns this off with the compiler cache.

NV_BUILD_JOBS sets the parallel jobs (all cores by default).
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time
import zlib

started = time.monotonic()
args = sys.argv[1:]
stats = "--stats" in args
args = [a for a in args if a != "--stats"]
build = os.path.abspath(args[0] if args else "build/test")
only = [os.path.abspath(p) for p in args[1:]]
# The cores this process may use (as nproc counts them), not all the machine has.
jobs = int(os.environ.get("NV_BUILD_JOBS") or len(os.sched_getaffinity(0)) or 2)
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


class Unit:
    """One source file as the build compiles it: alone, or in a batch after `before`."""

    def __init__(self, source, command, directory, pch, before):
        self.source, self.command, self.directory, self.pch = source, command, directory, pch
        self.before = before  # the earlier files of its batch (a list shared by the batch), or None
        self.reach, self.error = None, ""
        self.key = None  # what the check's cache knows the file by (Memo.unit_key)


units = []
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
        batch = []
    elif source.startswith(build + "/"):
        continue  # generated: moc output and the like
    else:
        originals, batch = [source], None
    for original in originals:
        unit = Unit(original, command, entry["directory"], pch, None if batch is None else list(batch))
        if batch is not None:
            batch.append(unit)
        if original.startswith(root + "/") and (not only or any(original == p or original.startswith(p + "/") for p in only)):
            units.append(unit)


def reached(command, directory, source, extra=()):
    """The files the preprocessor reaches from `source`, by real path."""
    r = subprocess.run(command + list(extra) + ["-M", source], cwd=directory, capture_output=True, text=True)
    if r.returncode != 0:
        return None, r.stderr
    names = r.stdout.replace("\\\n", " ").split()[1:]
    return {os.path.realpath(os.path.join(directory, n)) for n in names}, ""


class Memo:
    """Earlier runs' findings, by what they depended on. Paths below the tree are kept
    relative to it, so a clone in another folder finds them too."""

    def __init__(self):
        home = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
        self.folder = None if os.environ.get("CCACHE_DISABLE") else os.path.join(home, "norvale-check-includes")
        self.digests, self.compilers = {}, {}
        self.hits = 0

    TREE = re.compile(re.escape(root) + r"(?=/|$)")

    @staticmethod
    def relative(text):
        return Memo.TREE.sub("<tree>", text)

    @staticmethod
    def absolute(text):
        return text.replace("<tree>", root)

    def digest(self, path):
        if path not in self.digests:
            try:
                with open(path, "rb") as f:
                    self.digests[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.digests[path] = None
        return self.digests[path]

    def key(self, *parts):
        return hashlib.sha256("\0".join(parts).encode()).hexdigest()

    def compiler(self, program):
        """The compiler's real path, size and time: a new compiler checks everything again."""
        if program not in self.compilers:
            path = os.path.realpath(program)
            try:
                stamp = os.stat(path)
                path += f":{stamp.st_size}:{stamp.st_mtime_ns}"
            except OSError:
                pass
            self.compilers[program] = path
        return self.compilers[program]

    def unit_key(self, unit):
        return self.key(self.compiler(unit.command[0]) if unit.command else "", *map(self.relative, unit.command),
                        self.relative(unit.directory), self.relative(unit.source), self.digest(unit.source) or "")

    def _path(self, key):
        return os.path.join(self.folder, key[:2], key)

    def load(self, key):
        if self.folder is None:
            return None
        try:
            with open(self._path(key), "rb") as f:
                found = json.loads(zlib.decompress(f.read()))
            os.utime(self._path(key))  # kept while in use; see prune()
        except (OSError, ValueError, zlib.error):
            return None
        return found

    def store(self, key, value):
        if self.folder is None:
            return
        path = self._path(key)
        try:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(path), delete=False) as f:
                f.write(zlib.compress(json.dumps(value).encode()))
            os.replace(f.name, path)
        except OSError:
            pass  # a cache that cannot be written only costs time

    def reach(self, unit):
        """What the file reaches, from an earlier run when nothing it reached has changed."""
        key = unit.key = self.unit_key(unit)
        found = self.load(key)
        if isinstance(found, dict) and isinstance(found.get("reach"), dict):
            files = {self.absolute(p): d for p, d in found["reach"].items()}
            if all(self.digest(p) == d for p, d in files.items()):
                self.hits += 1
                return set(files), ""
        files, err = reached(unit.command, unit.directory, unit.source)
        if files is not None:
            self.store(key, {"reach": {self.relative(p): self.digest(p) for p in files}})
        return files, err

    def compiled_key(self, unit):
        """Where an earlier run's word that the file, as it now is, compiled on its own includes is kept."""
        return self.key("compiled", unit.key, *sorted(f"{self.relative(p)}={self.digest(p)}" for p in unit.reach))

    def prune(self, days=30):
        """Drops what no run has used for a month."""
        if self.folder is None or not os.path.isdir(self.folder):
            return
        limit = time.time() - days * 86400
        for sub in os.scandir(self.folder):
            if sub.is_dir():
                for entry in os.scandir(sub.path):
                    try:
                        if entry.stat().st_mtime < limit:
                            os.unlink(entry.path)
                    except OSError:
                        pass


memo = Memo()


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


def header_reach(command, directory, headers):
    """What including `headers` reaches, less the headers that only name another."""
    with tempfile.TemporaryDirectory() as scratch:
        empty = os.path.join(scratch, "empty.cpp")
        open(empty, "w").close()
        found, err = reached(command, directory, empty, [x for h in headers for x in ("-include", h)])
        if found is None:
            sys.exit(f"check-includes: cannot read what {' '.join(headers)} reaches:\n{err}")
        # A header that only names another (Qt's <QHash> for "qhash.h") adds nothing itself.
        return {h for h in found - {os.path.realpath(empty)} if not forwards(h)}


# What each precompiled header reaches, from the headers it names.
pch_reach, pch_headers = {}, {}
for unit in units:
    if unit.pch is None or unit.pch in pch_reach:
        continue
    with open(unit.pch) as f:
        pch_headers[unit.pch] = PCH_HEADER.findall(f.read())
    pch_reach[unit.pch] = header_reach(unit.command, unit.directory, pch_headers[unit.pch])


def read_reach(unit):
    unit.reach, unit.error = memo.reach(unit)


# The earlier files of a batch may lie outside the paths asked for; their reach counts too.
wanted = {id(u) for u in units} | {id(m) for u in units for m in (u.before or [])}
everyone = {id(u): u for u in units} | {id(m): m for u in units for m in (u.before or [])}
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    list(pool.map(read_reach, [everyone[i] for i in wanted]))


def lacks_pch(unit):
    return unit.pch is not None and not pch_reach[unit.pch] <= unit.reach


def batch_supplies(unit):
    """What the precompiled header and the earlier files of its batch reach and it does not."""
    seen = set(pch_reach[unit.pch]) if unit.pch else set()
    for mate in unit.before:
        seen |= mate.reach or set()
    return seen - unit.reach


def print_stats():
    """Per precompiled header, how many of its files reach each header it names."""
    for pch, headers in pch_headers.items():
        mine = [u for u in units if u.pch == pch and u.reach is not None]
        whole = sum(1 for u in mine if not lacks_pch(u))
        print(f"\n{os.path.relpath(pch, build)}: {len(mine)} files, {whole} reach all of it")
        for header in headers:
            part = header_reach(mine[0].command, mine[0].directory, [header])
            print(f"  {sum(1 for u in mine if part <= u.reach):5d}  <{header}>")
    short = sum(1 for u in units if u.before is not None and u.reach is not None and batch_supplies(u))
    print(f"\n{short} files reach less than the header and the files before them in their batch")


if stats:
    print_stats()
    sys.exit(0)


TYPE = re.compile(r"[A-Z][A-Za-z0-9_]+")
WORD = re.compile(r"\b[A-Z][A-Za-z0-9_]+\b")
QUIET = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
# A type a header of ours defines (not only declares), or names as an alias.
DEFINES = re.compile(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(?:\w+::)*([A-Z]\w*)"
                     r"(?:\s+final)?\s*[:{]|\busing\s+([A-Z]\w*)\s*=")
# A namespace a header of ours opens ("namespace QuobiTokens::Typography {" opens both).
NAMESPACE = re.compile(r"\bnamespace\s+([\w:\s]+?)\s*\{")


def code(path):
    try:
        with open(path, errors="replace") as f:
            return QUIET.sub(" ", f.read())
    except OSError:
        return ""


def type_headers():
    """Type or namespace name -> the real headers that define it: Qt's headers
    that only name the real one (<QTimer> for "qtimer.h"), and the headers of ours."""
    headers = {}
    dirs = {b if a == "-isystem" else a[len("-isystem"):]
            for u in units for a, b in zip(u.command, u.command[1:] + [""]) if a.startswith("-isystem")}
    for d in sorted(dirs):
        try:
            names = os.listdir(d)
        except OSError:
            continue
        for name in names:
            path = os.path.join(d, name)
            if TYPE.fullmatch(name) and forwards(path):
                with open(path) as f:
                    m = re.fullmatch(r'#include "([^"]+)"\s*', f.read())
                if m:
                    headers.setdefault(name, set()).add(os.path.realpath(os.path.join(d, m.group(1))))
                    types.add(name)
    for top in ("src", "tests", "tools", "fuzz", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(".h"):
                    path = os.path.realpath(os.path.join(folder, name))
                    text = code(path)
                    for m in DEFINES.finditer(text):
                        headers.setdefault(m.group(1) or m.group(2), set()).add(path)
                        types.add(m.group(1) or m.group(2))
                    for m in NAMESPACE.finditer(text):
                        for n in re.split(r"\s*::\s*", m.group(1).strip()):
                            if TYPE.fullmatch(n):
                                headers.setdefault(n, set()).add(path)
                                spaces.add(n)
    return headers


types, spaces = set(), set()  # the names that are types, and those that are namespaces
declares = type_headers()
# "class QPainter;": the name is declared; only a use that needs the whole type needs its header.
FORWARD = re.compile(r"\b(?:class|struct)\s+([A-Z]\w*)\s*;")
QUALIFIER = re.compile(r"\b([A-Z]\w*)\s*::\s*$")
forward_cache, uses_cache = {}, {}


def forward(path):
    """The names a file declares without defining them as types."""
    if path not in forward_cache:
        forward_cache[path] = set(FORWARD.findall(code(path)))
    return forward_cache[path]


def uses(path):
    """The type names a file's code (not its comments or texts) mentions: those it
    may need whole, those it names only through a pointer or reference, and those
    it names as a template's argument (QPointer<QDialog> needs the whole type)."""
    if path not in uses_cache:
        text, whole, through, argument, pointer, other = code(path), set(), set(), set(), set(), set()
        declaring = {m.start(1) for m in FORWARD.finditer(text)}
        for m in WORD.finditer(text):
            n = m.group(0)
            if n not in declares or m.start() in declaring:
                continue
            q = QUALIFIER.search(text, max(0, m.start() - 60), m.start())
            if q and q.group(1) in types:
                continue  # a member type: its qualifier is the name that counts
            after = text[m.end():m.end() + 12]
            if n not in types and not re.match(r"\s*::", after):
                continue  # a namespace is only used as one, before "::"
            if n in types and re.match(r"\s*\*", after) and re.search(r"[(,]\s*(?:const\s+)?$", text[max(0, m.start() - 16):m.start()]):
                pointer.add(n)  # a pointer parameter (paintEvent(QPaintEvent*)), unless used otherwise too
                through.add(n)
                continue
            other.add(n)
            (through if re.match(r"\s*(?:const\s*)?[*&]", after) else whole).add(n)
            before = text[max(0, m.start() - 24):m.start()]
            if re.search(r"<\s*(?:const\s+)?$", before) and not re.search(r"_ptr\s*<\s*(?:const\s+)?$", before):
                argument.add(n)  # not a smart pointer's, which a private part (pimpl) holds incomplete
        uses_cache[path] = whole, through - whole, argument, pointer - other
    return uses_cache[path]


def leaned_on(unit):
    """The types the file or a header of ours it reaches names, whose header it does
    not reach, while the precompiled header or an earlier batch-mate does."""
    supplied = batch_supplies(unit)
    if not supplied:
        return set()
    source = os.path.realpath(unit.source)
    own = {source} | {h for h in unit.reach if h.startswith(root + "/")}
    declared = set().union(*(forward(h) for h in unit.reach | {source}))
    defined = {m.group(1) or m.group(2) for m in DEFINES.finditer(code(source))}
    found = set()
    for path in own:
        whole, through, argument, parameter = uses(path)
        if path == source or os.path.splitext(path)[0] == os.path.splitext(source)[0]:
            # The file (and its own header's) uses of a pointer's type reach through it,
            # but for a declared type taken only as a pointer parameter.
            named = (whole | through) - (parameter & declared)
        else:
            # A header that declares a type itself needs no more of it than that gives,
            # unless a template it names takes the type (QPointer<QDialog>).
            mine = forward(path)
            named = (whole - mine) | (argument & mine) | (through - mine - declared)
        for n in named:
            if n not in defined and declares[n].isdisjoint(unit.reach) and not declares[n].isdisjoint(supplied):
                found.add(n)
    return found


def check(unit):
    """None when the file needs no compile of its own, else whether it compiled, and why not."""
    if unit.reach is None:
        return False, unit.error, ""
    if lacks_pch(unit):
        why = "header"
    elif unit.before is not None and leaned_on(unit):
        why = "batch"
    else:
        return None, "", ""
    compiled_key = memo.compiled_key(unit)
    if memo.load(compiled_key) == {"compiled": True}:
        return True, "", why
    # Compiled, not only parsed: GCC names an inline function used but never
    # defined (which then fails to link) only as it generates code, and only
    # with warnings from system headers on, since the declaration is Qt's.
    # The build itself holds the other warnings; unoptimised, no debug data.
    with tempfile.TemporaryDirectory() as scratch:
        plain = [a for a in unit.command if a not in ("-gsplit-dwarf", "-Werror")]
        r = subprocess.run(plain + ["-Wsystem-headers", "-O0", "-g0", "-c", unit.source, "-o", os.path.join(scratch, "unit.o")],
                           cwd=unit.directory, capture_output=True, text=True)
    undefined = [line for line in r.stderr.splitlines() if "used but never defined" in line]
    if r.returncode != 0:
        # The assembler says "Error:", the compiler "error:"; a header named system_error is no error.
        said = [l for l in r.stderr.splitlines() if re.search(r"\berror\b", l, re.IGNORECASE)]
        return False, "\n".join(said) or r.stderr, why
    if not undefined:
        memo.store(compiled_key, {"compiled": True})
    return not undefined, "\n".join(undefined), why


failures, compiled = [], {"header": 0, "batch": 0}
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for unit, (result, err, why) in zip(units, pool.map(check, units)):
        if why:
            compiled[why] += 1
        if result is False:
            failures.append((unit.source, why, err))

cost = os.times()
print(f"check-includes: {len(units)} files, {compiled['header'] + compiled['batch']} compiled on their own includes"
      f" ({compiled['header']} reach less than the precompiled header, {compiled['batch']} name a type their batch"
      f" may supply), {len(failures)} failed ({time.monotonic() - started:.0f} s, "
      f"{cost.children_user + cost.children_system:.0f} CPU s; {memo.hits} files found as an earlier run left them)")
memo.prune()
for source, why, err in failures:
    where = " (it compiles in its batch)" if why == "batch" else ""
    print(f"\n{os.path.relpath(source, root)} does not compile on its own includes{where}:")
    print("\n".join(err.strip().splitlines()[:12]))
sys.exit(1 if failures else 0)
