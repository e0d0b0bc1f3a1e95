"""The cast, built from shared parts: Quobi and the girl are one bird with
different feathers; the owner is one person with different arms and faces.
A pose is a set of part choices, never a new drawing."""

import math

from art import (INK, STROKE, WHITE, circle, ellipse, fmt, g, gloss, heart_d, line, path, rect, rot,
                 shadow, sparkle_d, star_d, MATERIALS)

# Bird anchor points in its 240-unit box.
CX, CY, RX, RY = 120.0, 134.0, 64.0, 62.0
GROUND = 196.0
EYE_Y = 122.0
EYE_DX = 24.0
BEAK_Y = 139.0
RAISED = 75.0   # from this angle on a wing is drawn behind the body


class Bird:
    """Quobi (blue) or the girl (pink). Every field is a part choice."""

    def __init__(self, who="quobi", **kw):
        self.who = who
        self.body = "blue" if who == "quobi" else "pink"
        self.wing = "blueDeep" if who == "quobi" else "pinkDeep"
        self.belly = "belly" if who == "quobi" else "cream"
        self.eyes = "open"          # open happy closed wide sad half hypno hearts star squeeze wink teary
        self.gaze = (0.0, 0.0)      # -1..1 each way
        self.brows = None           # worried angry raised determined
        self.beak = "closed"        # closed open o wail grin
        self.blush = 0.5
        self.wings = (8.0, 8.0)     # degrees: 0 hangs down, 90 straight out, 150 up
        self.feet = "stand"         # stand tucked run tiptoe none
        self.face = 0.0             # shift of the face towards one side (3/4 turn)
        self.tilt = 0.0
        self.squash = 1.0
        self.back = False           # seen from behind
        self.shadow = True
        self.front_wings = False    # raised wings still in front (shielding the head)
        self.__dict__.update(kw)

    # ---- parts -------------------------------------------------------------

    def _tail(self, d):
        m = d.material(self.wing)
        parts = []
        for ang, ln in ((-16, 40), (4, 46), (24, 38)):
            parts.append(g(path("M0,-8 C14,-10 26,ln_-8 10,ln_ C4,ln_+2 -6,ln_-2 -8,ln_-10 C-12,20 -10,0 0,-8 Z"
                                .replace("ln_-8", fmt(ln - 8)).replace("ln_+2", fmt(ln + 2))
                                .replace("ln_-2", fmt(ln - 2)).replace("ln_-10", fmt(ln - 10))
                                .replace("ln_", fmt(ln)), m),
                           transform=f"translate(168,168) rotate({ang - 60})"))
        return "".join(parts)

    def _foot(self, x, y, angle=0):
        m = "url(#m-feet-radial)"
        d = "M-11,5 C-12,-1 -7,-3 -4,-2 L-3,-10 L3,-10 L4,-2 C7,-3 12,-1 11,5 C6,8 -6,8 -11,5 Z"
        return g(path(d, m), transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)})")

    def _feet(self, d):
        d.material("feet")
        if self.feet == "stand":
            return self._foot(104, GROUND - 2) + self._foot(136, GROUND - 2)
        if self.feet == "tiptoe":
            return self._foot(106, GROUND, 20) + self._foot(134, GROUND, -20)
        if self.feet == "run":
            return self._foot(92, GROUND - 8, 50) + self._foot(146, GROUND - 2, -30)
        if self.feet == "tucked":
            return self._foot(108, GROUND - 10, 70) + self._foot(132, GROUND - 10, 70)
        return ""

    def _wing(self, d, side, angle):
        m = d.material(self.wing)
        shape = ("M2,-8 C-18,-10 -32,12 -30,40 C-30,48 -24,56 -18,54 C-16,59 -9,61 -6,55 "
                 "C-2,58 4,54 4,47 C7,30 10,8 2,-8 Z")
        inner = line("M-12,8 C-18,20 -18,32 -16,44", self.__wing_line(), 2.2, 0.55)
        # A raised wing grows from the body's upper edge, behind it; a
        # lowered one lies along the side, in front.
        t = min(1.0, max(0.0, (angle - 40) / 80))
        inset = 15 - 12 * t
        sx = CX - RX + inset if side < 0 else CX + RX - inset
        sy = CY + 4 - 22 * t
        k = 0.8 + 0.22 * t
        flip = f" scale({fmt(k)},{fmt(k)})" if side < 0 else f" scale({fmt(-k)},{fmt(k)})"
        return g([path(shape, m, width=STROKE / k), inner],
                 transform=f"translate({fmt(sx)},{fmt(sy)}){flip} rotate({fmt(angle)})")

    def __wing_line(self):
        return MATERIALS[self.wing][2]

    def _tuft(self, d):
        m = d.material(self.body)
        x = CX + self.face * 0.4
        y = CY - RY + 6
        parts = []
        for ang, ln in ((-28, 22), (0, 30), (26, 20)):
            parts.append(g(path(f"M-7,2 C-8,-{fmt(ln * 0.5)} -3,-{fmt(ln)} 4,-{fmt(ln + 2)} "
                                f"C3,-{fmt(ln * 0.6)} 8,-6 7,2 Z", m),
                           transform=f"translate({fmt(x)},{fmt(y)}) rotate({ang})"))
        return "".join(parts)

    def _flower(self, d):
        """The girl's flower, worn over her left eye."""
        x, y = CX + 30 + self.face * 0.4, CY - RY + 12
        petals = []
        for i in range(5):
            petals.append(g(ellipse(0, -9, 6.5, 9, "url(#m-white-radial)", width=2.6),
                            transform=f"translate({fmt(x)},{fmt(y)}) rotate({i * 72})"))
        d.material("white")
        return "".join(petals) + circle(x, y, 5.5, d.material("gold"), width=2.4)

    def _eye(self, x, y, side):
        gx, gy = self.gaze
        kind = self.eyes
        if kind == "wink":
            kind = "happy" if side > 0 else "open"
        if kind == "teary":
            kind = "open"
        if kind == "sad":
            # Sad is open eyes cast down; the brows carry the rest.
            gx, gy = gx, max(gy, 0.6)
        if kind == "open" or kind == "sad":
            ex, ey = x + gx * 3, y + gy * 3
            parts = [ellipse(ex, ey, 11, 13.5, INK, stroke=None),
                     circle(ex - 3.4 + gx * 1.5, ey - 5 + gy * 1.5, 4.2, WHITE, stroke=None),
                     circle(ex + 4, ey + 5, 1.9, WHITE, stroke=None)]
            if self.who == "girl":
                ox = ex + side * 8
                parts.append(line(f"M{fmt(ox)},{fmt(ey - 8)} l{fmt(side * 6)},-5 M{fmt(ox + side * 2)},{fmt(ey - 3)} "
                                  f"l{fmt(side * 7)},-2", INK, 2.6))
            if self.eyes == "teary":
                parts.append(path(f"M{fmt(ex)},{fmt(ey + 12)} q-4,7 0,10 q4,-3 0,-10 Z", "#8FD3FF", width=2))
            return "".join(parts)
        if kind == "happy":
            s = line(f"M{fmt(x - 9)},{fmt(y + 3)} Q{fmt(x)},{fmt(y - 10)} {fmt(x + 9)},{fmt(y + 3)}", INK, 4.6)
            if self.who == "girl":
                s += line(f"M{fmt(x + side * 8)},{fmt(y)} l{fmt(side * 6)},-4", INK, 2.6)
            return s
        if kind == "closed":
            s = line(f"M{fmt(x - 9)},{fmt(y - 1)} Q{fmt(x)},{fmt(y + 8)} {fmt(x + 9)},{fmt(y - 1)}", INK, 4.2)
            if self.who == "girl":
                s += line(f"M{fmt(x + side * 8)},{fmt(y + 1)} l{fmt(side * 6)},3", INK, 2.6)
            return s
        if kind == "half":
            ex, ey = x + gx * 3, y + gy * 3 + 2
            return (path(f"M{fmt(ex - 10)},{fmt(ey)} A10,11 0 0 0 {fmt(ex + 10)},{fmt(ey)} Z", INK, stroke=None)
                    + circle(ex + 3, ey + 4, 2, WHITE, stroke=None)
                    + line(f"M{fmt(ex - 12)},{fmt(ey)} L{fmt(ex + 12)},{fmt(ey)}", INK, 3.4))
        if kind == "wide":
            return (circle(x, y, 13, WHITE, width=3) +
                    circle(x + gx * 4, y + gy * 4, 5, INK, stroke=None) +
                    circle(x + gx * 4 - 1.5, y + gy * 4 - 1.8, 1.6, WHITE, stroke=None))
        if kind == "hypno":
            spiral = f"M{fmt(x)},{fmt(y)}"
            for i in range(1, 26):
                a = i * 0.6
                r = i * 0.5
                spiral += f" L{fmt(x + r * math.cos(a * side))},{fmt(y + r * math.sin(a * side))}"
            return circle(x, y, 13.5, WHITE, width=3) + line(spiral, "#8B5CFF", 2.6)
        if kind == "hearts":
            return path(heart_d(x, y + 1, 11), "url(#m-red-radial)", width=2.6)
        if kind == "star":
            return path(star_d(x, y, 13, 6), "url(#m-gold-radial)", width=2.6)
        if kind == "squeeze":
            return line(f"M{fmt(x - 8 * side)},{fmt(y - 8)} L{fmt(x + 7 * side)},{fmt(y)} "
                        f"L{fmt(x - 8 * side)},{fmt(y + 8)}", INK, 4.4)
        return ""

    def _brow(self, x, y, side):
        k = self.brows
        if not k:
            return ""
        inner, outer = x - side * 10, x + side * 10
        if k == "worried":
            return line(f"M{fmt(outer)},{fmt(y - 14)} Q{fmt(x)},{fmt(y - 19)} {fmt(inner)},{fmt(y - 23)}", INK, 3.6)
        if k == "angry":
            return line(f"M{fmt(outer)},{fmt(y - 23)} L{fmt(inner)},{fmt(y - 15)}", INK, 4.2)
        if k == "determined":
            return line(f"M{fmt(outer)},{fmt(y - 22)} L{fmt(inner)},{fmt(y - 17)}", INK, 4)
        if k == "raised":
            return line(f"M{fmt(outer)},{fmt(y - 20)} Q{fmt(x)},{fmt(y - 27)} {fmt(inner)},{fmt(y - 21)}", INK, 3.4)
        if k == "skeptic":
            if side < 0:
                return line(f"M{fmt(outer)},{fmt(y - 22)} Q{fmt(x)},{fmt(y - 30)} {fmt(inner)},{fmt(y - 23)}", INK, 3.6)
            return line(f"M{fmt(outer)},{fmt(y - 17)} L{fmt(inner)},{fmt(y - 17)}", INK, 3.8)
        return ""

    def _beak(self, d):
        m = d.material("beak")
        x, y = CX + self.face, BEAK_Y
        k = self.beak
        if k == "closed":
            return path(f"M{fmt(x - 11)},{fmt(y - 3)} Q{fmt(x)},{fmt(y - 9)} {fmt(x + 11)},{fmt(y - 3)} "
                        f"Q{fmt(x + 4)},{fmt(y + 8)} {fmt(x)},{fmt(y + 11)} Q{fmt(x - 4)},{fmt(y + 8)} "
                        f"{fmt(x - 11)},{fmt(y - 3)} Z", m, width=3)
        size = {"o": 0.55, "open": 1.0, "grin": 1.0, "wail": 1.35}.get(k, 1.0)
        mh = 6 * size
        mouth = ellipse(x, y + 3 + mh * 0.5, 7.5 * size + 1, mh + 1, "#8E2A3B", width=3)
        tongue = ellipse(x, y + 3 + mh * 1.1, 4.5 * size, mh * 0.45, "#FF7A8A", stroke=None)
        upper = path(f"M{fmt(x - 12)},{fmt(y - 5)} Q{fmt(x)},{fmt(y - 12)} {fmt(x + 12)},{fmt(y - 5)} "
                     f"Q{fmt(x + 4)},{fmt(y + 3)} {fmt(x)},{fmt(y + 4)} Q{fmt(x - 4)},{fmt(y + 3)} "
                     f"{fmt(x - 12)},{fmt(y - 5)} Z", m, width=3)
        ly = y + 3 + mh * 1.6
        lower = path(f"M{fmt(x - 8)},{fmt(ly - 2)} Q{fmt(x)},{fmt(ly - 4)} {fmt(x + 8)},{fmt(ly - 2)} "
                     f"Q{fmt(x + 3)},{fmt(ly + 6)} {fmt(x)},{fmt(ly + 7)} Q{fmt(x - 3)},{fmt(ly + 6)} "
                     f"{fmt(x - 8)},{fmt(ly - 2)} Z", m, width=3)
        return mouth + (tongue if k != "o" else "") + lower + upper

    # ---- whole -------------------------------------------------------------

    def svg(self, d, above="", held="", behind=""):
        body_m = d.material(self.body)
        belly_m = d.material(self.belly)
        parts = [behind]
        if self.shadow and self.feet in ("stand", "tiptoe", "run"):
            parts.append(shadow(CX, GROUND + 3, 56, 7))
        if not self.back:
            parts.append(self._tail(d))
        parts.append(self._feet(d))
        body_d = (f"M{fmt(CX)},{fmt(CY - RY)} C{fmt(CX + RX * 0.62)},{fmt(CY - RY)} {fmt(CX + RX)},{fmt(CY - RY * 0.5)} "
                  f"{fmt(CX + RX)},{fmt(CY + 4)} C{fmt(CX + RX)},{fmt(CY + RY * 0.72)} {fmt(CX + RX * 0.6)},{fmt(CY + RY)} "
                  f"{fmt(CX)},{fmt(CY + RY)} C{fmt(CX - RX * 0.6)},{fmt(CY + RY)} {fmt(CX - RX)},{fmt(CY + RY * 0.72)} "
                  f"{fmt(CX - RX)},{fmt(CY + 4)} C{fmt(CX - RX)},{fmt(CY - RY * 0.5)} {fmt(CX - RX * 0.62)},{fmt(CY - RY)} "
                  f"{fmt(CX)},{fmt(CY - RY)} Z")
        if self.back:
            parts.append(self._tuft(d))
            parts.append(path(body_d, body_m))
            # A lighter nape and the folded wings seen from behind.
            parts.append(ellipse(CX, CY - 18, 34, 24, "#FFFFFF", stroke=None, extra=' opacity="0.12"'))
            parts.append(self._wing(d, -1, self.wings[0]))
            parts.append(self._wing(d, 1, self.wings[1]))
            tail = "M-14,0 C-16,22 -8,38 0,44 C8,38 16,22 14,0 Z"
            parts.append(g(path(tail, d.material(self.wing)), transform=f"translate({CX},{CY + 44})"))
            parts.append(gloss(CX - 28, CY - 34, 16, 9, -35, 0.35))
            return g(parts, transform=self._transform())
        if self.who == "quobi":
            parts.append(self._tuft(d))
        for side, angle in ((-1, self.wings[0]), (1, self.wings[1])):
            if angle >= RAISED and not self.front_wings:
                parts.append(self._wing(d, side, angle))
        parts.append(path(body_d, body_m))
        fx = self.face
        parts.append(path(f"M{fmt(CX - 42 + fx * 0.5)},{fmt(CY + 22)} C{fmt(CX - 40 + fx * 0.5)},{fmt(CY - 6)} "
                          f"{fmt(CX + 40 + fx * 0.5)},{fmt(CY - 6)} {fmt(CX + 42 + fx * 0.5)},{fmt(CY + 22)} "
                          f"C{fmt(CX + 40 + fx * 0.5)},{fmt(CY + 52)} {fmt(CX - 40 + fx * 0.5)},{fmt(CY + 52)} "
                          f"{fmt(CX - 42 + fx * 0.5)},{fmt(CY + 22)} Z", belly_m, stroke=None))
        # Three soft chest feathers keep the belly from reading as a plate.
        for dx in (-14, 0, 14):
            parts.append(line(f"M{fmt(CX + dx - 5 + fx * 0.5)},{fmt(CY + 30 + abs(dx) * 0.2)} "
                              f"q5,5 10,0", MATERIALS[self.belly][2], 2.4))
        parts.append(gloss(CX - 30, CY - 34, 17, 10, -35, 0.42))
        if self.who == "girl":
            parts.append(self._flower(d))
        # Face.
        ex1, ex2 = CX - EYE_DX + fx, CX + EYE_DX + fx
        if self.blush:
            for ex in (ex1 - 8, ex2 + 8):
                parts.append(ellipse(ex, BEAK_Y + 4, 9.5, 5.5, "#FF7A8A", stroke=None,
                                     extra=f' opacity="{fmt(self.blush)}"'))
        parts.append(self._eye(ex1, EYE_Y, -1))
        parts.append(self._eye(ex2, EYE_Y, 1))
        parts.append(self._brow(ex1, EYE_Y, -1))
        parts.append(self._brow(ex2, EYE_Y, 1))
        parts.append(self._beak(d))
        parts.append(held)
        for side, angle in ((-1, self.wings[0]), (1, self.wings[1])):
            if angle < RAISED or self.front_wings:
                parts.append(self._wing(d, side, angle))
        parts.append(above)
        return g(parts, transform=self._transform())

    def _transform(self):
        t = ""
        if self.tilt:
            t += rot(self.tilt, CX, GROUND)
        if self.squash != 1:
            t += f" translate({CX},{GROUND}) scale({fmt(2 - self.squash)},{fmt(self.squash)}) translate({-CX},{-GROUND})"
        return t or None


def crown(d, x=CX, y=CY - RY + 2, s=1.0, angle=-8):
    m = d.material("gold")
    body = ("M-24,8 L-28,-16 L-13,-4 L0,-24 L13,-4 L28,-16 L24,8 Z")
    gems = (circle(0, -1, 4, d.material("red"), width=2) + circle(-14, 2, 2.6, d.material("cyan"), width=1.8) +
            circle(14, 2, 2.6, d.material("cyan"), width=1.8))
    tips = "".join(circle(x_, y_, 3.4, m, width=2.2) for x_, y_ in ((-28, -18), (0, -27), (28, -18)))
    return g([path(body, m), tips, gems, gloss(-12, -6, 5, 2.5, -20, 0.6)],
             transform=f"translate({fmt(x)},{fmt(y)}) rotate({angle}) scale({fmt(s)})")


def nightcap(d, x=CX, y=CY - RY + 6):
    m = d.material("violet")
    cap = "M-40,8 C-36,-22 10,-44 44,-28 C30,-24 26,-14 22,-2 C6,8 -24,12 -40,8 Z"
    band = "M-44,4 C-20,14 20,12 36,-2 L38,8 C20,22 -20,24 -44,14 Z"
    return g([path(cap, m), path(band, d.material("white")), circle(46, -28, 8, d.material("white"))],
             transform=f"translate({fmt(x)},{fmt(y)}) rotate(-6)")


def coin(d, x, y, r, angle=0):
    m = d.material("gold")
    inner = circle(0, 0, r * 0.72, "none", GOLD_DEEP_STROKE, r * 0.07)
    mark = feather_mark(r * 0.55)
    return g([circle(0, 0, r, m, width=max(2.4, r * 0.085)), inner, mark, gloss(-r * 0.35, -r * 0.4, r * 0.28, r * 0.14, -35, 0.7)],
             transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)})")


GOLD_DEEP_STROKE = "#B98600"


def feather_mark(s):
    """The feather stamped on coins and the streak badge."""
    d = (f"M{fmt(-s * 0.2)},{fmt(s * 0.75)} C{fmt(-s * 0.55)},{fmt(s * 0.1)} {fmt(-s * 0.1)},{fmt(-s * 0.6)} "
         f"{fmt(s * 0.45)},{fmt(-s * 0.8)} C{fmt(s * 0.55)},{fmt(-s * 0.2)} {fmt(s * 0.2)},{fmt(s * 0.45)} "
         f"{fmt(-s * 0.2)},{fmt(s * 0.75)} Z")
    rib = f"M{fmt(-s * 0.3)},{fmt(s * 0.95)} L{fmt(s * 0.35)},{fmt(-s * 0.55)}"
    return path(d, "#FFE27A", "#B98600", max(1.6, s * 0.12)) + line(rib, "#B98600", max(1.4, s * 0.1))


def music_note(x, y, s, fill="#8B5CFF"):
    d = (f"M{fmt(x)},{fmt(y)} L{fmt(x)},{fmt(y - 26 * s)} L{fmt(x + 16 * s)},{fmt(y - 32 * s)} "
         f"L{fmt(x + 16 * s)},{fmt(y - 24 * s)} L{fmt(x + 4 * s)},{fmt(y - 20 * s)} L{fmt(x + 4 * s)},{fmt(y)} Z")
    return (path(d, fill, width=2.4 * s + 0.6) + ellipse(x - 3 * s, y, 8 * s, 6 * s, fill, width=2.4 * s + 0.6,
                                                          extra=f' transform="rotate(-20 {fmt(x - 3 * s)} {fmt(y)})"'))


def zzz(x, y, s=1.0, color="#8B5CFF"):
    out = []
    for i, k in enumerate((1.0, 0.75, 0.55)):
        zx, zy, w = x + i * 16 * s, y - i * 18 * s, 14 * s * k
        out.append(line(f"M{fmt(zx)},{fmt(zy)} l{fmt(w)},0 l{fmt(-w)},{fmt(w)} l{fmt(w)},0", color, 3.6 * s * k + 0.8))
    return "".join(out)


def tear(x, y, s=1.0):
    return path(f"M{fmt(x)},{fmt(y)} C{fmt(x - 7 * s)},{fmt(y + 10 * s)} {fmt(x - 6 * s)},{fmt(y + 17 * s)} "
                f"{fmt(x)},{fmt(y + 17 * s)} C{fmt(x + 6 * s)},{fmt(y + 17 * s)} {fmt(x + 7 * s)},{fmt(y + 10 * s)} "
                f"{fmt(x)},{fmt(y)} Z", "#8FD3FF", width=max(2.4, 2 * s ** 0.5)) + circle(x - 2 * s, y + 11 * s, 1.8 * s, WHITE, stroke=None)


def sweat(x, y, s=1.0):
    """Paler than a tear and tipped sideways, as if flung off."""
    return g(tear(0, 0, s).replace("#8FD3FF", "#CDEFFF"), transform=f"translate({fmt(x)},{fmt(y)}) rotate(24)")


def anger(x, y, s=1.0, color="#EE4459"):
    arcs = []
    for a in (0, 90, 180, 270):
        arcs.append(g(line("M3,-11 Q3,-3 11,-3", color, 4.2), transform=f"translate({fmt(x)},{fmt(y)}) rotate({a}) scale({fmt(s)})"))
    return "".join(arcs)


def sparkle(x, y, r, fill="#FFE27A"):
    return path(sparkle_d(x, y, r), fill, "#B98600", max(1.6, r * 0.12))


def heart(d, x, y, s, material="pinkHeart"):
    return path(heart_d(x, y, s), d.material(material), width=max(2.2, s * 0.09)) + gloss(x - s * 0.45, y - s * 0.35, s * 0.25, s * 0.14, -40, 0.6)


# ---- The owner ---------------------------------------------------------------

class Owner:
    """The owner: a person in a violet hoodie, shown to the chest unless
    `legs` are given. Arms are (shoulder, elbow, hand) in the 260 box."""

    def __init__(self, **kw):
        self.head = (130.0, 96.0)
        self.head_tilt = 0.0
        self.eyes = "open"        # open happy closed wide angry half squint heart
        self.gaze = (0.0, 0.0)
        self.brows = "calm"       # calm raised angry worried sly
        self.mouth = "smile"      # smile grin frown o smirk grit flat
        self.red = False
        self.blush = 0.35
        self.arms = []            # list of (shoulder, elbow, hand, item)
        self.legs = None          # list of (hip, knee, foot)
        self.torso = True
        self.torso_len = 140.0     # shorter for a whole figure on legs
        self.lean = 0.0
        self.scale = 1.0
        self.offset = (0.0, 0.0)
        self.back = False
        self.__dict__.update(kw)

    def _limb(self, pts, colour, w):
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        return (line(d, INK, w + 2 * STROKE) + line(d, colour, w))

    def _hand(self, d, x, y, r=12):
        return circle(x, y, r, d.material("skinRed" if self.red else "skin"))

    def _face(self, d, hx, hy):
        out = []
        ex = 18
        ey = hy + 4
        gx, gy = self.gaze
        for side in (-1, 1):
            x = hx + side * ex + gx * 3
            y = ey + gy * 3
            k = self.eyes
            if k in ("open", "angry", "worried"):
                out.append(ellipse(x, y, 5.5, 7, INK, stroke=None) + circle(x - 1.6, y - 2.4, 2, WHITE, stroke=None))
            elif k == "happy":
                out.append(line(f"M{fmt(x - 6)},{fmt(y + 2)} Q{fmt(x)},{fmt(y - 7)} {fmt(x + 6)},{fmt(y + 2)}", INK, 3.6))
            elif k == "closed":
                out.append(line(f"M{fmt(x - 6)},{fmt(y - 1)} Q{fmt(x)},{fmt(y + 6)} {fmt(x + 6)},{fmt(y - 1)}", INK, 3.6))
            elif k == "half":
                out.append(path(f"M{fmt(x - 6)},{fmt(y)} A6,7 0 0 0 {fmt(x + 6)},{fmt(y)} Z", INK, stroke=None)
                           + line(f"M{fmt(x - 7.5)},{fmt(y)} L{fmt(x + 7.5)},{fmt(y)}", INK, 3))
            elif k == "wide":
                out.append(circle(x, y, 8, WHITE, width=2.6) + circle(x + gx * 2, y + gy * 2, 3.2, INK, stroke=None))
            elif k == "heart":
                out.append(path(heart_d(x, y, 7.5), d.material("red"), width=2.2))
            elif k == "squint":
                out.append(line(f"M{fmt(x - 6 * side)},{fmt(y - 5)} L{fmt(x + 5 * side)},{fmt(y)} L{fmt(x - 6 * side)},{fmt(y + 5)}", INK, 3.6))
            b = self.brows
            inner, outer = x - side * 8, x + side * 8
            hair_c = "#4A3028"
            if b == "calm":
                out.append(line(f"M{fmt(outer)},{fmt(y - 13)} Q{fmt(x)},{fmt(y - 17)} {fmt(inner)},{fmt(y - 14)}", hair_c, 4))
            elif b == "raised":
                out.append(line(f"M{fmt(outer)},{fmt(y - 16)} Q{fmt(x)},{fmt(y - 22)} {fmt(inner)},{fmt(y - 17)}", hair_c, 4))
            elif b == "angry":
                out.append(line(f"M{fmt(outer)},{fmt(y - 17)} L{fmt(inner)},{fmt(y - 9)}", hair_c, 5))
            elif b == "worried":
                out.append(line(f"M{fmt(outer)},{fmt(y - 11)} L{fmt(inner)},{fmt(y - 17)}", hair_c, 4.4))
            elif b == "sly":
                yy = y - 15 if side < 0 else y - 11
                out.append(line(f"M{fmt(outer)},{fmt(yy)} L{fmt(inner)},{fmt(yy + (3 if side < 0 else -2))}", hair_c, 4.4))
        # Nose and cheeks.
        out.append(line(f"M{fmt(hx - 2)},{fmt(ey + 8)} q4,4 0,7", "#C98663", 3))
        if self.blush:
            for side in (-1, 1):
                out.append(ellipse(hx + side * 28, ey + 16, 8, 4.5, "#FF7A8A", stroke=None,
                                   extra=f' opacity="{fmt(self.blush)}"'))
        my = ey + 24
        m = self.mouth
        if m == "smile":
            out.append(line(f"M{fmt(hx - 11)},{fmt(my - 2)} Q{fmt(hx)},{fmt(my + 8)} {fmt(hx + 11)},{fmt(my - 2)}", INK, 3.4))
        elif m == "grin":
            out.append(path(f"M{fmt(hx - 15)},{fmt(my - 4)} Q{fmt(hx)},{fmt(my - 1)} {fmt(hx + 15)},{fmt(my - 4)} "
                            f"Q{fmt(hx + 12)},{fmt(my + 14)} {fmt(hx)},{fmt(my + 14)} Q{fmt(hx - 12)},{fmt(my + 14)} "
                            f"{fmt(hx - 15)},{fmt(my - 4)} Z", "#8E2A3B", width=3)
                       + path(f"M{fmt(hx - 12)},{fmt(my - 3)} Q{fmt(hx)},{fmt(my)} {fmt(hx + 12)},{fmt(my - 3)} "
                              f"L{fmt(hx + 11)},{fmt(my + 2)} Q{fmt(hx)},{fmt(my + 4)} {fmt(hx - 11)},{fmt(my + 2)} Z",
                              WHITE, stroke=None))
        elif m == "frown":
            out.append(line(f"M{fmt(hx - 10)},{fmt(my + 4)} Q{fmt(hx)},{fmt(my - 5)} {fmt(hx + 10)},{fmt(my + 4)}", INK, 3.4))
        elif m == "o":
            out.append(ellipse(hx, my + 2, 5, 6.5, "#8E2A3B", width=3))
        elif m == "smirk":
            out.append(line(f"M{fmt(hx - 10)},{fmt(my + 1)} Q{fmt(hx + 2)},{fmt(my + 5)} {fmt(hx + 13)},{fmt(my - 6)}", INK, 3.4))
        elif m == "grit":
            out.append(rect(hx - 13, my - 4, 26, 11, 4, WHITE, width=3) +
                       line(f"M{fmt(hx - 13)},{fmt(my + 1.5)} L{fmt(hx + 13)},{fmt(my + 1.5)} M{fmt(hx - 4)},{fmt(my - 4)} "
                            f"L{fmt(hx - 4)},{fmt(my + 7)} M{fmt(hx + 5)},{fmt(my - 4)} L{fmt(hx + 5)},{fmt(my + 7)}", INK, 2))
        elif m == "flat":
            out.append(line(f"M{fmt(hx - 8)},{fmt(my + 1)} L{fmt(hx + 8)},{fmt(my + 1)}", INK, 3.4))
        return "".join(out)

    def _head(self, d):
        hx, hy = self.head
        skin = d.material("skinRed" if self.red else "skin")
        hair = d.material("hair")
        parts = []
        if self.back:
            parts.append(ellipse(hx, hy, 50, 48, skin))
            parts.append(path(f"M{fmt(hx - 52)},{fmt(hy + 6)} C{fmt(hx - 56)},{fmt(hy - 50)} {fmt(hx + 56)},{fmt(hy - 50)} "
                              f"{fmt(hx + 52)},{fmt(hy + 6)} C{fmt(hx + 40)},{fmt(hy + 34)} {fmt(hx - 40)},{fmt(hy + 34)} "
                              f"{fmt(hx - 52)},{fmt(hy + 6)} Z", hair))
            parts.append(gloss(hx - 20, hy - 26, 14, 6, -20, 0.3))
            return g(parts, transform=rot(self.head_tilt, hx, hy + 40))
        for side in (-1, 1):
            parts.append(ellipse(hx + side * 49, hy + 8, 9, 12, skin))
        parts.append(ellipse(hx, hy, 50, 48, skin))
        # Hair: a soft cap with three fringe locks, one drawing for every pose.
        parts.append(path(f"M{fmt(hx - 52)},{fmt(hy + 2)} C{fmt(hx - 58)},{fmt(hy - 56)} {fmt(hx + 58)},{fmt(hy - 58)} "
                          f"{fmt(hx + 52)},{fmt(hy - 2)} C{fmt(hx + 44)},{fmt(hy - 20)} {fmt(hx + 30)},{fmt(hy - 24)} "
                          f"{fmt(hx + 22)},{fmt(hy - 22)} C{fmt(hx + 14)},{fmt(hy - 14)} {fmt(hx + 2)},{fmt(hy - 14)} "
                          f"{fmt(hx - 4)},{fmt(hy - 24)} C{fmt(hx - 14)},{fmt(hy - 12)} {fmt(hx - 30)},{fmt(hy - 12)} "
                          f"{fmt(hx - 36)},{fmt(hy - 22)} C{fmt(hx - 42)},{fmt(hy - 14)} {fmt(hx - 48)},{fmt(hy - 6)} "
                          f"{fmt(hx - 52)},{fmt(hy + 2)} Z", hair))
        parts.append(gloss(hx - 22, hy - 34, 14, 5, -18, 0.35))
        parts.append(self._face(d, hx, hy))
        return g(parts, transform=rot(self.head_tilt, hx, hy + 40))

    def _torso(self, d):
        hx, hy = self.head
        top = hy + 46
        ln = self.torso_len
        m = d.material("hoodie")
        body = (f"M{fmt(hx - 96)},{fmt(top + ln - 14)} C{fmt(hx - 96)},{fmt(top + 40)} {fmt(hx - 70)},{fmt(top + 6)} "
                f"{fmt(hx)},{fmt(top)} C{fmt(hx + 70)},{fmt(top + 6)} {fmt(hx + 96)},{fmt(top + 40)} "
                f"{fmt(hx + 96)},{fmt(top + ln - 14)} Q{fmt(hx + 96)},{fmt(top + ln)} {fmt(hx + 80)},{fmt(top + ln)} "
                f"L{fmt(hx - 80)},{fmt(top + ln)} Q{fmt(hx - 96)},{fmt(top + ln)} {fmt(hx - 96)},{fmt(top + ln - 14)} Z")
        parts = [path(body, m)]
        if not self.back:
            parts.append(path(f"M{fmt(hx - 40)},{fmt(top + 4)} C{fmt(hx - 30)},{fmt(top + 30)} {fmt(hx + 30)},{fmt(top + 30)} "
                              f"{fmt(hx + 40)},{fmt(top + 4)}", "#5A4BA6", width=3))
            parts.append(line(f"M{fmt(hx - 12)},{fmt(top + 22)} l-3,30 M{fmt(hx + 12)},{fmt(top + 22)} l3,30", WHITE, 3.2))
            pocket = top + min(96, ln - 44)
            parts.append(path(f"M{fmt(hx - 40)},{fmt(pocket)} L{fmt(hx + 40)},{fmt(pocket)} L{fmt(hx + 46)},{fmt(pocket + 36)} "
                              f"L{fmt(hx - 46)},{fmt(pocket + 36)} Z", "#5A4BA6", width=3))
        else:
            parts.append(path(f"M{fmt(hx - 44)},{fmt(top + 2)} C{fmt(hx - 46)},{fmt(top + 46)} {fmt(hx + 46)},{fmt(top + 46)} "
                              f"{fmt(hx + 44)},{fmt(top + 2)}", "#5A4BA6", width=3))
        return "".join(parts)

    def _arm(self, d, arm):
        shoulder, elbow, hand, item = (list(arm) + [None])[:4]
        parts = [self._limb([shoulder, elbow, hand], "#6B5BB8", 26)]
        parts.append(self._hand(d, hand[0], hand[1]))
        if item:
            parts.append(item)
        return "".join(parts)

    def svg(self, d, behind="", front=""):
        parts = [behind]
        if self.legs:
            for hip, knee, foot in self.legs:
                parts.append(self._limb([hip, knee, foot], "#3A4263", 28))
                parts.append(ellipse(foot[0] + 8, foot[1] + 4, 18, 10, d.material("steel")))
        back_arms = [a for a in self.arms if len(a) > 4 and a[4] == "back"]
        for a in back_arms:
            parts.append(self._arm(d, a))
        if self.torso:
            parts.append(self._torso(d))
        parts.append(self._head(d))
        for a in self.arms:
            if not (len(a) > 4 and a[4] == "back"):
                parts.append(self._arm(d, a))
        parts.append(front)
        ox, oy = self.offset
        t = f"translate({fmt(ox)},{fmt(oy)})"
        if self.scale != 1:
            t += f" scale({fmt(self.scale)})"
        if self.lean:
            t += " " + rot(self.lean, 130, 260)
        return g(parts, transform=t)
