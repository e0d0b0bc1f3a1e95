#!/usr/bin/env python3
"""Builds the fuzzers' seed corpus from the JSON the tests already use.

Every raw string literal in tests/ that parses as JSON becomes a seed of the
fuzz target for its area; the engine-file seeds get the file-choosing first
byte of EngineFilesFuzz, one file after the other. Targets whose input is not
JSON take the plain string literals of their tests (adjacent pieces joined). Run it again after adding fixtures; the output is
committed under fuzz/corpus/<Target>/ and named by content digest.
"""
import hashlib
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[1]
OUT = ROOT / "fuzz" / "corpus"
RAW = re.compile(r'R"([a-z]*)\((.*?)\)\1"', re.S)
# One C++ string literal, and a run of adjacent ones.
PIECE = r'"(?:[^"\\\n]|\\.)*"'
PLAIN = re.compile(r'(?<![A-Za-z0-9_)])' + PIECE + r'(?:\s*' + PIECE + r')*')

# Test folder -> the targets whose decoders read such replies.
TARGETS = {
    "money": ["MoneyRepliesFuzz", "TopupRepliesFuzz", "DeskAnswersFuzz"],
    "wallet": ["MoneyRepliesFuzz", "TopupRepliesFuzz"],
    "account": ["AccountRepliesFuzz"],
    "accountdesks": ["AccountRepliesFuzz"],
    "selftest": ["AccountRepliesFuzz", "DeskAnswersFuzz"],
    "settings": ["FeatureRepliesFuzz"],
    "focus": ["FeatureRepliesFuzz", "PassPromptsFuzz", "FocusRepliesFuzz", "DeskAnswersFuzz"],
    "kit": ["FocusRepliesFuzz"],
    "setup": ["FeatureRepliesFuzz", "SetupRecordsFuzz"],
    "setupdesks": ["SetupRecordsFuzz", "SignedDocumentsFuzz"],
    "install": ["SignedDocumentsFuzz"],
    "scene": ["SignedDocumentsFuzz", "SceneAnchorsFuzz", "MascotMemoryFuzz"],
    "today": ["FeatureRepliesFuzz", "DeskAnswersFuzz"],
    "widgets": ["FeatureRepliesFuzz", "WidgetSnapshotFuzz"],
    "todaydesks": ["WidgetMoodsFuzz", "DeskAnswersFuzz"],
    "protection": ["EngineFilesFuzz", "FeatureRepliesFuzz", "PingRepliesFuzz"],
    "engine": ["EngineReplyFuzz", "PingRepliesFuzz"],
    "base": ["PrefsFileFuzz", "MascotMemoryFuzz"],
    "l10n": ["StringCatalogFuzz"],
    "design": ["LocalFilesFuzz"],
    "study": ["StudyRepliesFuzz", "DeskAnswersFuzz"],
    "support": ["SupportRepliesFuzz"],
    "growth": ["GrowthRepliesFuzz"],
    "widgetext": ["WidgetPrefsFuzz"],
    "platform": ["LocalMessagesFuzz"],
}
# Test files whose plain string literals are seeds of a target (its input is not JSON).
LITERALS = {
    "LocalMessagesFuzz": ["tests/platform/SingleInstanceTest.cpp", "tests/platform/RunningAppsTest.cpp",
                          "tests/core/install/RunLogTest.cpp", "tests/core/install/CertificateFileTest.cpp"],
    "LaunchArgumentsFuzz": ["tests/core/shell/AppRouterTest.cpp", "tests/gui/shell/AppDelegateTest.cpp",
                            "tests/core/focus/NVFocusPresetsTest.cpp", "tests/platform/SingleInstanceTest.cpp"],
    "EngineOwnerFuzz": ["tests/platform/TcpTableTest.cpp"],
    "RootRunInputsFuzz": ["tests/core/install/RelocateLookTest.cpp"],
}
# Shipped files that are seeds as they stand.
FILES = {
    "SetupRecordsFuzz": ["resources/setup/presets.json"],
    "SceneAnchorsFuzz": ["resources/scene/scene-anchors.json"],
    "WidgetMoodsFuzz": ["resources/MoodsV3/widget-moods.json"],
    "LocalFilesFuzz": ["src/app/norvale.desktop.in", "fuzz/seeds/norvale.identity"],
    "WidgetTextsFuzz": ["resources/Localizable_widgets.json"],
    "LocalMessagesFuzz": ["fuzz/seeds/certificate.pem"],
    "WidgetPrefsFuzz": ["fuzz/seeds/widget-prefs.json"],
    "GrowthRepliesFuzz": ["fuzz/seeds/house-ad.png"],
    "PrefsValuesFuzz": ["fuzz/seeds/prefs-values.json"],
    "MascotMemoryFuzz": ["fuzz/seeds/prefs-values.json"],
}
# Seeds of the targets whose first byte chooses the reader: (that byte, a file or the bytes themselves).
CHOSEN = {
    "OwnFilesFuzz": [(0, "fuzz/seeds/feedback-queue.json"), (1, "fuzz/seeds/widget-prefs.json"), (2, b""),
                     (2, b"1234\n"), (3, "fuzz/seeds/house-ad.png"), (4, "fuzz/seeds/house-ad.png")],
    "ResourceFilesFuzz": [(0, b"\x00\x01\x00\x00\x00\x01"), (1, "fuzz/seeds/fonts.json"),
                          (2, "resources/QuobiGlyph/menubar-medallion.svg"), (3, "fuzz/seeds/free-time.json"),
                          (4, b"RIFF\x24\x00\x00\x00WAVEfmt "), (5, b"#!/bin/sh\nexit 0\n")],
    "SystemAnswersFuzz": [(0, b"4242 (norvale) Z 1 4242"), (0, b"4242 (a) b) S 1"), (1, b'["yt","ig"]\n'),
                          (2, b"\x00org.freedesktop.appearance\x00\x00color-scheme\x00\x011"),
                          (2, b"\x00org.gnome.desktop.interface\x00\x00enable-animations\x00\x03\x01"),
                          (3, b"\x07\x03\x01"), (4, b"\x04body,body-markup"), (4, b"\x0142"), (4, b"\x00!\x00\x00nope"),
                          (5, b"\x10" + b"release" * 8)],
    "EnvironmentFuzz": [(None, b"/engine\n8123\n/standin\n2\n1\n/data\n/usr/share:relative\n/config\n/run\n/home\n"
                               b"\x00\nwayland-0\n:0\n"), (None, b"relative\n99999\n\n0\n\x00\nrelative\n")],
    "DeskRepliesFuzz": [(None, b'{"action":"deep","op":"get","ok":false,"code":"engine_error"}'),
                        (None, b'{"kind":"perf","level":"warn","name":"screen.render","component":"today","ms":12.5,'
                               b'"msg":"slow","attrs":{"screen":"today"}}')],
    "DeskAnswersFuzz": [(None, b'{"ok":true,"wallet":[{"purchase_id":"pur_abc123","money":true,"self_serve":true,'
                                b'"refundable_minor":500,"until":"2025-03-20T00:00:00Z"}],"status":"refunded"}'),
                        (None, b'{"ok":true,"active":true,"session":{"id":"s1","status":"running",'
                               b'"started_at":"2025-03-12T09:00:00Z","ends_at":"2025-03-12T10:00:00Z"}}')],
    "ClaimFolderFuzz": [(None, b"\x00\x00\x00\x00"), (None, b"\x01\xc0\x00\x00@"), (None, b"\x03\x00\x00\x00@"),
                        (None, b"\x06\x00\xed\x00"), (None, b"\x51\x00\xed\xed"), (None, b"\x7f\x00\xff\xff/run"),
                        (None, b"\x00\x00\x00\x00relative"), (None, b"\x08\x00\xc0@"), (None, b"\x02\x00\x00"),
                        (None, b"\x0a\x00\xc0@")],
    "StartArgumentsFuzz": [(None, b"--login-item"), (None, b"required\x00--print-namespace"), (None, b"notes"),
                           (None, "fuzz/seeds/certificate.pem")],
}
# Engine files as seeds of EngineFilesFuzz, with the index of the file each stands for.
ENGINE_FILE_SEEDS = {"fuzz/seeds/health.json": 2}
# The number of engine files EngineFilesFuzz chooses from.
ENGINE_FILES = 17


def seeds():
    for path in sorted((ROOT / "tests").rglob("*.cpp")):
        area = path.parent.name
        for match in RAW.finditer(path.read_text(encoding="utf-8")):
            text = match.group(2)
            try:
                json.loads(text)
            except ValueError:
                continue
            yield area, text.encode("utf-8")


def literal(run):
    """The bytes of a run of adjacent C++ string literals."""
    pieces = re.findall(PIECE, run)
    return b"".join(p[1:-1].encode("utf-8").decode("unicode_escape").encode("latin-1", "replace") for p in pieces)


def literal_seeds():
    for target, files in LITERALS.items():
        for file in files:
            for match in PLAIN.finditer((ROOT / file).read_text(encoding="utf-8")):
                blob = literal(match.group(0))
                if len(blob) >= 4:
                    yield target, blob


def main():
    written = 0
    engine_seeds = 0
    for area, data in seeds():
        for target in TARGETS.get(area, []):
            folder = OUT / target
            folder.mkdir(parents=True, exist_ok=True)
            # Each engine-file seed goes to the next file in turn.
            if target == "EngineFilesFuzz":
                variants = [bytes([engine_seeds % ENGINE_FILES]) + data]
                engine_seeds += 1
            else:
                variants = [data]
            for blob in variants:
                name = hashlib.sha256(blob).hexdigest()[:16]
                (folder / name).write_bytes(blob)
                written += 1
    for target, blob in literal_seeds():
        folder = OUT / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / hashlib.sha256(blob).hexdigest()[:16]).write_bytes(blob)
        written += 1
    for file, index in ENGINE_FILE_SEEDS.items():
        folder = OUT / "EngineFilesFuzz"
        blob = bytes([index]) + (ROOT / file).read_bytes()
        (folder / hashlib.sha256(blob).hexdigest()[:16]).write_bytes(blob)
        written += 1
    for target, files in FILES.items():
        folder = OUT / target
        folder.mkdir(parents=True, exist_ok=True)
        for file in files:
            blob = (ROOT / file).read_bytes()
            (folder / hashlib.sha256(blob).hexdigest()[:16]).write_bytes(blob)
            written += 1
    for target, seeds_ in CHOSEN.items():
        folder = OUT / target
        folder.mkdir(parents=True, exist_ok=True)
        for choice, source in seeds_:
            blob = source if isinstance(source, bytes) else (ROOT / source).read_bytes()
            if choice is not None:
                blob = bytes([choice]) + blob
            (folder / hashlib.sha256(blob).hexdigest()[:16]).write_bytes(blob)
            written += 1
    print(f"corpus: {written} seeds under {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
