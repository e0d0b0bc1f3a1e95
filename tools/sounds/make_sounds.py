#!/usr/bin/env python3
"""Synthesises the mascot's sounds at build time.

One family of timbres: a soft bell (a sine with two quiet inharmonic
partials), a round pluck, filtered breath noise and short chirps, tuned to
one pentatonic scale. Writes <out>/SoundsV3/sfx_<name>.wav for every effect
and mood_<mood>.wav for every mood loop (each loop is exactly its length,
with every tail wrapped round to its start, so it repeats without a seam),
and copies the catalogue sounds.json beside them. Python's standard library
only; a clip whose recipe did not change is not written again."""

import argparse
import array
import hashlib
import math
import os
import random
import shutil
import sys
import wave

RATE = 22050
PEAK = 0.55  # soft: the loudest sample of any clip


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


class Clip:
    """A mono buffer of floats; loops wrap what runs past their end."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.s = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        n = self.n
        s = self.s
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            s[i] += v * gain

    def samples(self):
        top = max(1e-9, max(abs(v) for v in self.s))
        scale = PEAK / top
        out = array.array("h", (int(max(-1.0, min(1.0, v * scale)) * 32767) for v in self.s))
        if sys.byteorder == "big":
            out.byteswap()
        return out


def env(k, n, attack, release):
    """Attack and release in samples; smooth (raised cosine) at both ends."""
    if k < attack:
        return 0.5 - 0.5 * math.cos(math.pi * k / attack)
    if k > n - release:
        r = (n - k) / release
        return max(0.0, 0.5 - 0.5 * math.cos(math.pi * r))
    return 1.0


def bell(freq, seconds, decay=4.0, bright=0.25):
    n = int(seconds * RATE)
    w = 2 * math.pi * freq / RATE
    out = []
    for k in range(n):
        e = math.exp(-decay * k / RATE) * env(k, n, 40, 200)
        out.append(e * (math.sin(w * k) + bright * math.sin(2.76 * w * k) * math.exp(-3 * decay * k / RATE)
                        + 0.5 * bright * math.sin(5.4 * w * k) * math.exp(-6 * decay * k / RATE)))
    return out


def pluck(freq, seconds, decay=7.0):
    n = int(seconds * RATE)
    w = 2 * math.pi * freq / RATE
    out = []
    for k in range(n):
        e = math.exp(-decay * k / RATE) * env(k, n, 30, 300)
        out.append(e * (math.sin(w * k) + 0.3 * math.sin(2 * w * k) + 0.12 * math.sin(3 * w * k)))
    return out


def glide(f0, f1, seconds, shape=1.0, vibrato=0.0, vib_rate=0.0, attack=0.01, release=0.04, tone=0.15):
    """A sine whose pitch moves from f0 to f1: chirps, pops, boings."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for k in range(n):
        t = k / max(1, n - 1)
        f = f0 + (f1 - f0) * (t ** shape)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vib_rate * k / RATE)
        phase += 2 * math.pi * f / RATE
        out.append(env(k, n, max(1, int(attack * RATE)), max(1, int(release * RATE)))
                   * (math.sin(phase) + tone * math.sin(2 * phase)))
    return out


def breath(seconds, lo=0.02, hi=0.3, sweep=None, seed=1, attack=0.3, release=0.5):
    """Noise through a one-pole low-pass whose cut-off may sweep."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for k in range(n):
        t = k / max(1, n - 1)
        a = lo + (hi - lo) * (sweep(t) if sweep else 1.0)
        y += a * (rnd.uniform(-1, 1) - y)
        out.append(y * env(k, n, max(1, int(attack * n)), max(1, int(release * n))))
    return out


def hum(freq, seconds, attack=0.1, release=0.2, wobble=0.0):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for k in range(n):
        f = freq * (1 + wobble * math.sin(2 * math.pi * 5 * k / RATE))
        phase += 2 * math.pi * f / RATE
        out.append(env(k, n, int(attack * RATE), int(release * RATE))
                   * (math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase)))
    return out


# The scale everything is tuned to: C major pentatonic around C5.
C5 = 72
PENTA = [0, 2, 4, 7, 9]


def note(step, octave=0):
    return midi(C5 + 12 * (octave + step // 5) + PENTA[step % 5])


# ---- Effects --------------------------------------------------------------------------

def chirp_syllable(f0, f1, seconds=0.07):
    return glide(f0, f1, seconds, shape=0.7, attack=0.004, release=0.02, tone=0.08)


def fx_tap():
    c = Clip(0.06)
    c.add(0, glide(1400, 900, 0.05, attack=0.001, release=0.03, tone=0.0))
    return c


def fx_tick():
    c = Clip(0.03)
    c.add(0, glide(2600, 2200, 0.018, attack=0.0005, release=0.012, tone=0.0))
    return c


def fx_pop():
    c = Clip(0.12)
    c.add(0, glide(380, 1100, 0.09, shape=0.5, attack=0.002, release=0.04))
    return c


def fx_chirp():
    c = Clip(0.25)
    c.add(0, chirp_syllable(2200, 3600, 0.07))
    c.add(0.1, chirp_syllable(2400, 3900, 0.08))
    return c


def fx_chirp2():
    c = Clip(0.3)
    c.add(0, chirp_syllable(3600, 2600, 0.08))
    c.add(0.12, chirp_syllable(3300, 2200, 0.1))
    return c


def fx_giggle():
    c = Clip(0.55)
    for i in range(5):
        f = 1500 + 140 * (i % 2) - 60 * i
        c.add(i * 0.09, glide(f * 1.3, f, 0.06, attack=0.003, release=0.02), 0.9 - i * 0.1)
    return c


def fx_trill():
    c = Clip(0.5)
    for i in range(8):
        c.add(i * 0.055, chirp_syllable(note(8 + (i % 2)) * 1.0, note(8 + (i % 2)) * 1.08, 0.05), 0.8)
    return c


def fx_love():
    c = Clip(1.0)
    c.add(0, bell(note(2), 0.9, 3.5), 0.9)
    c.add(0.16, bell(note(4), 0.8, 3.5), 0.9)
    c.add(0.32, bell(note(7), 0.7, 4.0, 0.4), 0.6)
    return c


def fx_hearts():
    c = Clip(0.9)
    for i, st in enumerate((5, 7, 9)):
        c.add(i * 0.12, bell(note(st), 0.6, 5.0, 0.35), 0.7)
    return c


def fx_scared():
    c = Clip(0.4)
    c.add(0, glide(900, 2400, 0.22, shape=0.6, vibrato=0.04, vib_rate=28, attack=0.005))
    c.add(0.2, glide(2200, 2000, 0.12, vibrato=0.05, vib_rate=30), 0.5)
    return c


def fx_wake():
    c = Clip(0.7)
    for i, st in enumerate((0, 2, 4)):
        c.add(i * 0.1, pluck(note(st), 0.45), 0.8)
    c.add(0.3, chirp_syllable(2400, 3400, 0.08), 0.6)
    return c


def fx_grumpy():
    c = Clip(0.5)
    c.add(0, hum(160, 0.45, 0.02, 0.15, wobble=0.03))
    return c


def fx_sigh():
    c = Clip(0.9)
    c.add(0, breath(0.85, 0.02, 0.12, sweep=lambda t: 1 - t, attack=0.25, release=0.5), 1.0)
    c.add(0.05, glide(520, 380, 0.7, attack=0.15, release=0.3, tone=0.2), 0.25)
    return c


def fx_sad():
    c = Clip(1.1)
    for i, m in enumerate((C5 + 7, C5 + 3, C5)):
        c.add(i * 0.28, bell(midi(m), 0.7, 3.0, 0.15), 0.8)
    return c


def fx_sadsting():
    c = Clip(1.6)
    for i, m in enumerate((C5 + 3, C5 + 2, C5 - 1)):
        c.add(i * 0.35, glide(midi(m), midi(m) * 0.99, 0.7, vibrato=0.008, vib_rate=5, attack=0.04, release=0.4), 0.7)
    c.add(0.7, bell(midi(C5 - 12), 0.9, 2.0, 0.1), 0.4)
    return c


def fx_whoosh():
    c = Clip(0.45)
    c.add(0, breath(0.42, 0.02, 0.5, sweep=lambda t: math.sin(math.pi * t), seed=3, attack=0.4, release=0.5))
    return c


def fx_swish():
    c = Clip(0.25)
    c.add(0, breath(0.22, 0.05, 0.7, sweep=lambda t: t, seed=4, attack=0.3, release=0.6))
    return c


def fx_net():
    c = Clip(0.45)
    c.add(0, breath(0.3, 0.03, 0.5, sweep=lambda t: math.sin(math.pi * t), seed=5, attack=0.4, release=0.4))
    c.add(0.26, glide(700, 300, 0.12, attack=0.002, release=0.08), 0.5)
    return c


def fx_boing():
    c = Clip(0.6)
    c.add(0, glide(220, 240, 0.55, vibrato=0.25, vib_rate=11, attack=0.003, release=0.3, tone=0.3))
    return c


def fx_thud():
    c = Clip(0.2)
    c.add(0, glide(120, 55, 0.18, attack=0.002, release=0.12, tone=0.1))
    return c


def fx_hmm():
    c = Clip(0.6)
    c.add(0, hum(220, 0.25, 0.03, 0.08), 0.8)
    c.add(0.25, hum(196, 0.32, 0.04, 0.15), 0.8)
    return c


def fx_chuckle():
    c = Clip(0.5)
    for i in range(3):
        c.add(i * 0.13, hum(180 - i * 12, 0.09, 0.01, 0.05, wobble=0.02), 0.9)
    return c


def fx_rattle():
    c = Clip(0.5)
    rnd = random.Random(9)
    for i in range(9):
        c.add(i * 0.045 + rnd.uniform(0, 0.01), bell(rnd.uniform(1800, 2600), 0.08, 40, 0.5), 0.6)
    return c


def fx_clink():
    c = Clip(0.4)
    c.add(0, bell(2637, 0.35, 9.0, 0.5))
    c.add(0.03, bell(3951, 0.25, 12.0, 0.3), 0.4)
    return c


def fx_sparkle():
    c = Clip(0.8)
    for i, st in enumerate((7, 9, 10, 12, 14)):
        c.add(i * 0.07, bell(note(st), 0.4, 8.0, 0.4), 0.5)
    return c


def fx_ping():
    c = Clip(0.5)
    c.add(0, bell(note(7), 0.45, 6.0, 0.3))
    return c


def fx_chime():
    c = Clip(1.3)
    for i, st in enumerate((0, 2, 4, 7)):
        c.add(i * 0.14, bell(note(st), 1.0, 2.5, 0.3), 0.6)
    return c


def fx_happy():
    c = Clip(0.8)
    for i, st in enumerate((0, 2, 3, 5)):
        c.add(i * 0.08, pluck(note(st), 0.4), 0.8)
    return c


def fx_fanfare():
    c = Clip(1.5)
    for i, st in enumerate((0, 2, 3)):
        c.add(i * 0.12, hum(note(st - 5), 0.16, 0.01, 0.06), 0.6)
    for st in (0, 2, 3, 5):
        c.add(0.38, hum(note(st - 5), 1.0, 0.02, 0.6), 0.35)
    c.add(0.38, bell(note(5), 1.0, 2.5, 0.3), 0.5)
    return c


def fx_danger():
    c = Clip(0.7)
    for i in range(4):
        c.add(i * 0.16, hum(midi(58 + (i % 2)), 0.14, 0.01, 0.05), 0.8)
    return c


def fx_buzz():
    c = Clip(0.45)
    for i in range(2):
        c.add(i * 0.22, hum(150, 0.16, 0.01, 0.04, wobble=0.05), 0.8)
    return c


EFFECTS = {
    "tap": fx_tap, "pop": fx_pop, "chirp": fx_chirp, "chirp2": fx_chirp2, "giggle": fx_giggle, "love": fx_love,
    "trill": fx_trill, "scared": fx_scared, "wake": fx_wake, "grumpy": fx_grumpy, "sigh": fx_sigh, "sad": fx_sad,
    "whoosh": fx_whoosh, "boing": fx_boing, "thud": fx_thud, "hmm": fx_hmm, "chuckle": fx_chuckle,
    "rattle": fx_rattle, "clink": fx_clink, "sparkle": fx_sparkle, "ping": fx_ping, "chime": fx_chime,
    "happy": fx_happy, "danger": fx_danger, "sadsting": fx_sadsting, "fanfare": fx_fanfare, "buzz": fx_buzz,
    "tick": fx_tick, "swish": fx_swish, "net": fx_net, "hearts": fx_hearts,
}


# ---- Mood loops -------------------------------------------------------------------------

LOOP_SECONDS = 8.0


def pad(clip, freqs, gain):
    """A held chord for the whole loop; each pitch rounded so that a whole
    number of cycles fits, which keeps the loop seamless."""
    n = clip.n
    for f in freqs:
        f = round(f * LOOP_SECONDS) / LOOP_SECONDS
        w = 2 * math.pi * f / RATE
        for k in range(n):
            swell = 0.75 + 0.25 * math.sin(2 * math.pi * k / n)
            clip.s[k] += gain * swell * (math.sin(w * k) + 0.2 * math.sin(2 * w * k))


def melody(clip, steps, beat, start=0.0, voice=pluck, gain=0.6, length=0.6, octave=0):
    for i, st in enumerate(steps):
        if st is None:
            continue
        clip.add(start + i * beat, voice(note(st, octave), length), gain)


def loop_free():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(48), midi(55), midi(64)], 0.12)
    melody(c, [0, 2, 4, 7, 4, 2, 5, 4, 0, 2, 4, 9, 7, 4, 2, None], 0.5, gain=0.6)
    melody(c, [7, None, 9, None, 7, None, 5, None], 1.0, 0.25, voice=lambda f, s: bell(f, s, 4, 0.3), gain=0.25,
           octave=1)
    return c


def loop_watching():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(45), midi(52)], 0.12)
    melody(c, [0, None, None, 2, None, None, 1, None], 1.0, voice=lambda f, s: bell(f * 0.75, s, 3, 0.2),
           gain=0.5, length=1.0)
    return c


def loop_creeping():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(43)], 0.1)
    steps = [0, None, 1, None, 0, None, 1, 2, 0, None, 1, None, 3, None, 2, None]
    for i, st in enumerate(steps):
        if st is not None:
            c.add(i * 0.5, pluck(midi(55 + [0, 1, 3, 6][st]), 0.25, 14), 0.7)
    return c


def loop_chase():
    c = Clip(LOOP_SECONDS, loop=True)
    beat = LOOP_SECONDS / 32
    bass = [0, 0, 3, 0, 0, 3, 2, 1] * 4
    for i, st in enumerate(bass):
        c.add(i * beat, pluck(midi(45 + [0, 3, 5, 7][st]), 0.2, 12), 0.7)
    for i in range(0, 32, 4):
        c.add(i * beat, breath(0.08, 0.3, 0.6, seed=i, attack=0.05, release=0.7), 0.5)
    melody(c, [7, 5, 4, 5, 7, None, 9, 7], beat * 4, voice=lambda f, s: hum(f, 0.22, 0.01, 0.08), gain=0.25,
           octave=-1)
    return c


def loop_caged():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(45), midi(48), midi(52)], 0.08)
    box = lambda f, s: bell(f, s, 3.5, 0.45)  # noqa: E731
    for i, m in enumerate([69, 72, 76, 74, 72, None, 69, 71, 72, None, 67, 69, None, None, 64, None]):
        if m:
            c.add(i * 0.5, box(midi(m + 12), 0.9), 0.35)
    return c


def loop_hooked():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(50), midi(57)], 0.1)
    beat = LOOP_SECONDS / 32
    arp = [62, 65, 69, 72, 69, 65] * 6
    for i in range(32):
        m = arp[i]
        tone = bell(midi(m), 0.3, 8, 0.5)
        trem = [v * (0.7 + 0.3 * math.sin(2 * math.pi * 8 * k / RATE)) for k, v in enumerate(tone)]
        c.add(i * beat, trem, 0.35)
    return c


def loop_focus():
    c = Clip(LOOP_SECONDS, loop=True)
    pad(c, [midi(48), midi(55), midi(60), midi(67)], 0.1)
    for t, st in ((0.0, 4), (3.0, 2), (5.5, 7)):
        c.add(t, bell(note(st), 2.5, 1.5, 0.2), 0.25)
    return c


LOOPS = {
    "free": loop_free, "watching": loop_watching, "creeping": loop_creeping, "chase": loop_chase,
    "caged": loop_caged, "hooked": loop_hooked, "focus": loop_focus,
}

RECIPE_VERSION = "1"


def write_wav(path, clip):
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(clip.samples().tobytes())
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="stage folder (gets SoundsV3/)")
    ap.add_argument("--catalog", required=True, help="the sounds catalogue (SoundsV3/sounds.json)")
    ap.add_argument("--stamp", help="file touched when everything was written")
    args = ap.parse_args()

    folder = os.path.join(args.out, "SoundsV3")
    os.makedirs(folder, exist_ok=True)
    # Clips are written only when this script changed since they were made.
    with open(os.path.abspath(__file__), "rb") as f:
        recipe = RECIPE_VERSION + ":" + hashlib.sha256(f.read()).hexdigest()
    marker = os.path.join(folder, ".recipe")
    fresh = not (os.path.isfile(marker) and open(marker).read() == recipe)
    wanted = {f"sfx_{n}.wav": fn for n, fn in EFFECTS.items()}
    wanted.update({f"mood_{n}.wav": fn for n, fn in LOOPS.items()})
    made = 0
    for name, fn in wanted.items():
        path = os.path.join(folder, name)
        if fresh or not os.path.isfile(path):
            write_wav(path, fn())
            made += 1
    shutil.copyfile(args.catalog, os.path.join(folder, "sounds.json"))
    for leaf in os.listdir(folder):
        if leaf not in wanted and leaf not in ("sounds.json", ".recipe"):
            os.remove(os.path.join(folder, leaf))
    with open(marker, "w") as f:
        f.write(recipe)
    print(f"make_sounds: {len(EFFECTS)} effects and {len(LOOPS)} mood loops ({made} made anew)")
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
