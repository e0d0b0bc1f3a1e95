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
    "money": ["MoneyRepliesFuzz", "TopupRepliesFuzz"],
    "wallet": ["MoneyRepliesFuzz", "TopupRepliesFuzz"],
    "account": ["AccountRepliesFuzz"],
    "accountdesks": ["AccountRepliesFuzz"],
    "selftest": ["AccountRepliesFuzz"],
    "settings": ["FeatureRepliesFuzz"],
    "focus": ["FeatureRepliesFuzz", "PassPromptsFuzz", "FocusRepliesFuzz"],
    "kit": ["FocusRepliesFuzz"],
    "setup": ["FeatureRepliesFuzz", "SetupRecordsFuzz"],
    "setupdesks": ["SetupRecordsFuzz", "SignedDocumentsFuzz"],
    "install": ["SignedDocumentsFuzz"],
    "scene": ["SignedDocumentsFuzz", "SceneAnchorsFuzz", "MascotMemoryFuzz"],
    "today": ["FeatureRepliesFuzz"],
    "widgets": ["FeatureRepliesFuzz", "WidgetSnapshotFuzz"],
    "todaydesks": ["WidgetMoodsFuzz"],
    "protection": ["EngineFilesFuzz", "FeatureRepliesFuzz", "PingRepliesFuzz"],
    "engine": ["EngineReplyFuzz", "PingRepliesFuzz"],
    "base": ["PrefsFileFuzz", "MascotMemoryFuzz"],
    "l10n": ["StringCatalogFuzz"],
    "design": ["LocalFilesFuzz"],
    "study": ["StudyRepliesFuzz"],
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
    print(f"corpus: {written} seeds under {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
