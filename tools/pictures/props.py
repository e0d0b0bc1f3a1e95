"""Things of the mascot's world: props, app cards and effect particles, in
the cast's outline and shading. Each takes its centre and a scale, so a prop
drawn alone and the same prop in a character's wing are one drawing."""

import math

from art import INK, WHITE, blob, circle, ellipse, fmt, g, gloss, heart_d, line, path, rect, sparkle_d, star_d
from characters import coin, feather_mark


def at(x, y, s=1.0, angle=0):
    t = f"translate({fmt(x)},{fmt(y)})"
    if angle:
        t += f" rotate({fmt(angle)})"
    if s != 1:
        t += f" scale({fmt(s)})"
    return t


# ---- Cage -------------------------------------------------------------------

def cage_back(d, x, y, s=1.0):
    """The cage's back half: floor, back bars. Drawn before what sits inside."""
    gold = d.material("gold")
    parts = [ellipse(0, 92, 92, 18, "#000000", stroke=None, extra=' opacity="0.15"')]
    parts.append(path("M-84,80 L84,80 L84,70 L-84,70 Z", gold, width=3.2))
    parts.append(line("M-84,70 L-84,-10 C-84,-86 84,-86 84,-10 L84,70", "#B98600", 4, 0.5))
    for bx in (-56, -28, 0, 28, 56):
        top = -10 - math.sqrt(max(0, 84 ** 2 - bx ** 2)) * 0.9
        parts.append(line(f"M{bx},70 L{bx},{fmt(top + 4)}", "#B98600", 3, 0.45))
    # The perch the bird sits on.
    parts.append(rect(-60, 44, 120, 10, 5, d.material("wood"), width=3))
    return g(parts, transform=at(x, y, s))


def cage_front(d, x, y, s=1.0, door="closed", lock=False, broken=False, band=True):
    gold = d.material("gold")
    parts = []
    bars = (-75, -50, -25, 0, 25, 50, 75)
    for bx in bars:
        if broken and bx in (-25, 0, 25):
            if bx == 0:
                continue
            # Two bars bent apart where the bird broke through.
            sign = -1 if bx < 0 else 1
            parts.append(line(f"M{bx},84 C{bx},40 {bx + sign * 34},20 {bx + sign * 26},-20 "
                              f"C{bx + sign * 18},-50 {bx},-60 {bx},-76", INK, 9))
            parts.append(line(f"M{bx},84 C{bx},40 {bx + sign * 34},20 {bx + sign * 26},-20 "
                              f"C{bx + sign * 18},-50 {bx},-60 {bx},-76", "#F5B70A", 4.2))
            continue
        top = -10 - math.sqrt(max(0, 88 ** 2 - bx ** 2)) * 0.92
        parts.append(line(f"M{bx},84 L{bx},{fmt(top)}", INK, 7))
        parts.append(line(f"M{bx},84 L{bx},{fmt(top)}", "#F5B70A", 3.2))
    # Dome, rings and base.
    parts.append(line("M-88,84 L-88,-10 C-88,-92 88,-92 88,-10 L88,84", INK, 10))
    parts.append(line("M-88,84 L-88,-10 C-88,-92 88,-92 88,-10 L88,84", "#FFD34D", 5))
    parts.append(path("M-96,78 L96,78 Q100,78 100,84 L100,96 Q100,102 94,102 L-94,102 Q-100,102 -100,96 L-100,84 Q-100,78 -96,78 Z",
                      gold))
    if band:
        parts.append(path("M-90,-8 L90,-8 L90,2 L-90,2 Z", gold, width=3))
    parts.append(line("M0,-86 L0,-98", INK, 8))
    parts.append(circle(0, -110, 12, "none", INK, 8))
    parts.append(circle(0, -110, 12, "none", "#F5B70A", 4))
    parts.append(line("M0,-86 L0,-98", "#F5B70A", 3.6))
    parts.append(gloss(-60, 86, 22, 4, 0, 0.5))
    if door == "open":
        # The door hangs open on its hinge to the right.
        parts.append(g([rect(0, -2, 60, 78, 6, "none", INK, 9), rect(0, -2, 60, 78, 6, "none", "#F5B70A", 4),
                        line("M20,-2 L20,76 M40,-2 L40,76", INK, 7), line("M20,-2 L20,76 M40,-2 L40,76", "#F5B70A", 3)],
                       transform="translate(90,4) skewY(12) scale(0.7,1)"))
    else:
        parts.append(rect(-36, 4, 72, 76, 8, "none", INK, 4))
    if lock:
        parts.append(padlock(d, 40, 66, 0.3))
    return g(parts, transform=at(x, y, s))


def padlock(d, x, y, s=1.0, open_=False):
    gold = d.material("gold")
    shackle = ("M-30,-6 L-30,-38 C-30,-74 30,-74 30,-38 L30,-6" if not open_ else
               "M-30,-6 L-30,-38 C-30,-74 30,-74 30,-38 L30,-30")
    parts = [line(shackle, INK, 20), line(shackle, "#D9DEE8", 11), line(shackle, WHITE, 3, 0.7),
             rect(-48, -12, 96, 80, 18, gold, width=4),
             path("M0,14 m-9,0 a9,9 0 1,1 18,0 a9,9 0 0,1 -4,7 l3,16 l-16,0 l3,-16 a9,9 0 0,1 -4,-7 z", "#5A3B00",
                  stroke=None),
             gloss(-26, 6, 12, 6, -30, 0.6)]
    return g(parts, transform=at(x, y, s))


# ---- Small props ----------------------------------------------------------------

def golden_feather(d, x, y, s=1.0, angle=30):
    m = d.material("gold")
    vane = ("M0,-96 C30,-70 40,-20 24,30 C16,54 6,66 0,72 C-6,66 -18,52 -24,28 C-38,-22 -30,-68 0,-96 Z")
    notch = "M24,-4 L10,2 M-26,-12 L-12,-6 M22,24 L8,28"
    parts = [path(vane, m, width=5),
             line("M0,-80 C2,-30 2,30 0,104", "#8A6400", 5), line(notch, "#B98600", 4),
             gloss(-12, -44, 9, 26, 10, 0.55)]
    return g(parts, transform=at(x, y, s, angle))


def glowing_phone(d, x, y, s=1.0, angle=0, screen="hearts"):
    glow = d.radial([(0, "#7FD4FF", 0.75), (0.55, "#57C4FF", 0.25), (1, "#57C4FF", 0)])
    parts = [ellipse(0, 0, 110, 130, glow, stroke=None),
             rect(-48, -88, 96, 176, 20, "#2A3150", width=4),
             rect(-40, -74, 80, 146, 10, d.material("screen", "linear"), stroke=None)]
    if screen == "hearts":
        parts += [path(heart_d(0, -18, 18), WHITE, stroke=None),
                  rect(-28, 18, 56, 8, 4, WHITE, stroke=None, extra=' opacity="0.8"'),
                  rect(-28, 34, 38, 8, 4, WHITE, stroke=None, extra=' opacity="0.6"'),
                  circle(24, -50, 9, "#EE4459", width=2.5), ]
    parts += [rect(-14, -84, 28, 5, 2.5, "#11152B", stroke=None),
              gloss(-22, -40, 8, 30, 10, 0.35)]
    return g(parts, transform=at(x, y, s, angle))


def alarm_clock(d, x, y, s=1.0):
    red = d.material("red")
    parts = [line("M-44,64 L-58,84 M44,64 L58,84", INK, 8),
             path("M-66,-52 C-70,-86 -30,-96 -20,-72 Z", d.material("gold"), width=4),
             path("M66,-52 C70,-86 30,-96 20,-72 Z", d.material("gold"), width=4),
             line("M-20,-92 L20,-92 M0,-92 L0,-78", INK, 6),
             circle(0, 0, 78, red, width=4.5),
             circle(0, 0, 60, d.material("white"), width=3.5)]
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = (48, 56) if i % 3 else (42, 56)
        parts.append(line(f"M{fmt(r1 * math.cos(a))},{fmt(r1 * math.sin(a))} L{fmt(r2 * math.cos(a))},{fmt(r2 * math.sin(a))}",
                          INK, 3.5 if i % 3 else 5))
    parts += [line("M0,0 L0,-36", INK, 6), line("M0,0 L26,14", INK, 5), circle(0, 0, 6, d.material("gold"), width=2.5),
              gloss(-36, -40, 18, 9, -40, 0.5)]
    return g(parts, transform=at(x, y, s))


def bush(d, x, y, s=1.0):
    leaf = d.material("leaf")
    dark = d.material("leafDark")
    parts = [ellipse(0, 86, 130, 14, INK, stroke=None, extra=' opacity="0.15"')]
    parts.append(blob(((-80, 40, 52), (80, 42, 50), (-40, -30, 50), (46, -36, 52)), dark, width=4))
    parts.append(blob(((-40, -4, 58), (40, -12, 60), (0, 40, 70), (-96, 58, 36), (98, 60, 34), (0, -30, 50)), leaf,
                      width=4))
    for lx, ly, a in ((-50, -30, -30), (30, -50, 20), (60, 10, 40), (-10, 20, -10), (-80, 30, -50)):
        parts.append(line(f"M{lx},{ly} q8,-10 16,-4", "#2B953E", 3.5, 0.8))
    for fx_, fy in ((-30, 30), (56, -26), (-72, 10)):
        parts.append(circle(fx_, fy, 6, "#FFE9EC", width=2.2) + circle(fx_, fy, 2.4, "#F5B70A", stroke=None))
    parts.append(gloss(-40, -44, 24, 10, -20, 0.3))
    return g(parts, transform=at(x, y, s))


def branch(d, x1, y1, x2, y2, leaves=True, thick=18):
    mid = ((x1 + x2) / 2, (y1 + y2) / 2 - 10)
    dd = f"M{fmt(x1)},{fmt(y1)} Q{fmt(mid[0])},{fmt(mid[1] + 8)} {fmt(x2)},{fmt(y2)}"
    parts = [line(dd, INK, thick + 7), line(dd, "#B7773E", thick), line(dd, "#D9A26A", thick * 0.3, 0.7)]
    if leaves:
        for t, side in ((0.18, -1), (0.42, 1), (0.7, -1), (0.9, 1)):
            lx = x1 + (x2 - x1) * t
            ly = y1 + (y2 - y1) * t - 6
            a = -40 if side < 0 else 200
            parts.append(g(path("M0,0 C10,-16 34,-18 46,-8 C34,6 12,8 0,0 Z", d.material("leaf"), width=3),
                           transform=at(lx, ly - thick * 0.3, max(1.0, thick / 20), a if side < 0 else -150)))
    return "".join(parts)


def twig(d, x1, y1, x2, y2, thick=8):
    """A thin twig off a branch's end, tapering to a leaf."""
    dd = f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}"
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    leaf = g(path("M0,0 C8,-12 26,-14 36,-6 C26,4 10,6 0,0 Z", d.material("leaf"), width=3),
             transform=at(x2, y2, 0.8, angle - 20))
    return "".join([line(dd, INK, thick + 6), line(dd, "#B7773E", thick), leaf])


def net_between(d, hoop, grip, s=1.0):
    """A net whose hoop is at `hoop` and whose handle ends in the hand at `grip`."""
    dx, dy = grip[0] - hoop[0], grip[1] - hoop[1]
    length = math.hypot(dx, dy) / s + 16
    return net(d, hoop[0], hoop[1], s, math.degrees(math.atan2(dy, dx)), length)


def net(d, x, y, s=1.0, angle=0, length=190):
    """A butterfly net: handle to the right of the hoop."""
    handle = f"M14,0 L{fmt(length)},0"
    parts = [line(handle, INK, 14), line(handle, "#B7773E", 8)]
    parts.append(path("M0,-44 C-60,-40 -110,20 -90,70 C-60,90 -20,70 0,44", "#FFFFFF", width=3.5,
                      extra=' fill-opacity="0.55"'))
    for i in range(1, 5):
        parts.append(line(f"M0,{-44 + i * 17} C-30,{-30 + i * 22} -60,{-10 + i * 22} -86,{20 + i * 12}", "#9AA3BC", 2, 0.8))
    for i in range(1, 4):
        parts.append(line(f"M{-i * 24},{-40 + i * 6} C{-i * 28},0 {-i * 24},40 {-i * 14},{60 + i * 6}", "#9AA3BC", 2, 0.8))
    parts.append(ellipse(0, 0, 14, 46, "none", INK, 10))
    parts.append(ellipse(0, 0, 14, 46, "none", "#AEB6C8", 5))
    return g(parts, transform=at(x, y, s, angle))


def treat_bowl(d, x, y, s=1.0):
    parts = [path("M-46,-6 L46,-6 C44,26 26,40 0,40 C-26,40 -44,26 -46,-6 Z", d.material("violet"), width=4)]
    for cx, cy, c in ((-24, -14, "pinkHeart"), (-4, -20, "gold"), (16, -16, "cyan"), (32, -10, "red"), (6, -8, "leaf"),
                      (-14, -4, "orange")):
        parts.insert(0, circle(cx, cy, 10, d.material(c), width=3))
    parts.append(line("M-46,-6 L46,-6", INK, 4))
    parts.append(gloss(-24, 10, 10, 4, -10, 0.5))
    parts.append(path(sparkle_d(40, -34, 10), "#FFE27A", "#B98600", 2))
    return g(parts, transform=at(x, y, s))


def letter(d, x, y, s=1.0, angle=0):
    parts = [path("M-52,-40 L52,-40 L52,44 L-52,44 Z", d.material("white"), width=4),
             path("M-52,-40 L0,2 L52,-40", "none", width=3.5),
             line("M-34,14 L18,14 M-34,26 L30,26", "#AEB6C8", 4),
             path(heart_d(34, -12, 9), d.material("red"), width=2.5)]
    return g(parts, transform=at(x, y, s, angle))


def open_letter(d, x, y, s=1.0, angle=0):
    parts = [path("M-50,-56 L50,-56 L50,56 L-50,56 Z", d.material("white"), width=4)]
    for i, w in enumerate((70, 60, 74, 48, 66)):
        parts.append(line(f"M-34,{-32 + i * 16} l{w},0", "#AEB6C8", 4.2))
    parts.append(circle(30, 38, 9, d.material("red"), width=2.5))
    return g(parts, transform=at(x, y, s, angle))


def coin_jar(d, x, y, coins, s=1.0):
    glass = d.linear([(0, "#FFFFFF", 0.85), (0.25, "#E8F3FF", 0.5), (0.75, "#D5E8FF", 0.45), (1, "#B9D6F8", 0.7)], 0, 0, 1, 0)
    parts = [ellipse(0, 108, 96, 12, INK, stroke=None, extra=' opacity="0.15"')]
    body = "M-70,-52 C-92,-40 -92,-10 -90,30 C-88,86 -72,106 0,106 C72,106 88,86 90,30 C92,-10 92,-40 70,-52 Z"
    parts.append(path(body, d.material("glass"), stroke=None, extra=' opacity="0.55"'))
    clip = d.clip(f'<path d="{body}"/>')
    stack = []
    spots = [(-38, 86, -6), (34, 88, 8), (0, 80, 0), (-56, 62, 14), (54, 60, -12), (-20, 52, 8), (22, 48, -8),
             (-4, 22, 4)]
    for cx, cy, a in spots[:coins]:
        stack.append(g(coin(d, 0, 0, 22), transform=f"translate({cx},{cy}) scale(1,0.55) rotate({a})"))
        stack.append(g(coin(d, 0, 0, 22), transform=f"translate({cx},{cy - 6}) scale(1,0.85) rotate({a})"))
    parts.append(f'<g clip-path="{clip}">{"".join(stack)}</g>')
    parts.append(path(body, glass, width=4.5, extra=' fill-opacity="0.35"'))
    parts.append(path("M-62,-30 C-70,0 -70,50 -56,84", "none", WHITE, 7, extra=' opacity="0.75"'))
    parts.append(rect(-78, -76, 156, 28, 10, d.material("wood", "linear"), width=4))
    parts.append(line("M-70,-62 L70,-62", "#7E4E24", 2.5, 0.6))
    parts.append(g(feather_mark(16), transform="translate(0,28)") if coins == 0 else "")
    return g(parts, transform=at(x, y, s))


def wing_trophy(d, x, y, s=1.0):
    gold = d.material("gold")
    parts = [ellipse(0, 118, 88, 12, INK, stroke=None, extra=' opacity="0.15"')]
    for side in (-1, 1):
        w = ("M0,0 C-30,-10 -80,-40 -96,-86 C-80,-84 -70,-74 -66,-66 C-70,-84 -62,-96 -52,-100 "
             "C-48,-84 -44,-76 -38,-70 C-40,-86 -30,-96 -22,-98 C-18,-70 -12,-40 0,0 Z")
        # One wing each side of the cup, the right one the left one mirrored.
        parts.append(g(path(w, gold, width=4), transform=f"translate({34 * side},{-20}) scale({-side},1)"))
    parts.append(path("M-52,-70 L52,-70 C52,-10 30,14 0,16 C-30,14 -52,-10 -52,-70 Z", gold, width=4.5))
    parts.append(path("M-12,14 L12,14 L16,56 L-16,56 Z", gold, width=4))
    parts.append(rect(-56, 56, 112, 22, 6, d.material("gold"), width=4))
    parts.append(rect(-70, 78, 140, 30, 8, d.material("hoodie"), width=4))
    parts.append(path(star_d(0, -32, 22, 10), "#FFF3C4", "#B98600", 3))
    parts.append(gloss(-30, -50, 10, 18, 10, 0.55))
    return g(parts, transform=at(x, y, s))


# ---- App cards (the feeds that hook the bird) ---------------------------------------

CARD_COLOURS = {
    "video": ["#FF5A5F", "#E0223B"],
    "likes": ["#FF7AB6", "#8B5CFF"],
    "cart": ["#FFB340", "#FF7A1A"],
    "short": ["#7A5CFF", "#FF4F8B"],
    "bell": ["#4C8DFF", "#134FC4"],
}


def card(d, kind, size=160):
    """A rounded app card of `size` centred at 100,100 in a 200 box."""
    top, bottom = CARD_COLOURS[kind]
    fill = d.linear([(0, top), (1, bottom)], 0, 0, 0.6, 1)
    h = size / 2
    parts = [rect(100 - h, 100 - h + 4, size, size, 34, INK, stroke=None, extra=' opacity="0.2"'),
             rect(100 - h, 100 - h, size, size, 34, fill, width=4),
             path(f"M{fmt(100 - h + 16)},{fmt(100 - h + 40)} Q{fmt(100 - h + 18)},{fmt(100 - h + 16)} "
                  f"{fmt(100 - h + 44)},{fmt(100 - h + 14)}", "none", WHITE, 6, extra=' opacity="0.45"')]
    c = 100
    if kind == "video":
        parts += [rect(c - 46, c - 32, 92, 64, 20, WHITE, stroke=None),
                  path(f"M{c - 12},{c - 18} L{c + 20},{c} L{c - 12},{c + 18} Z", "#E0223B", stroke=None)]
    elif kind == "likes":
        parts += [path(heart_d(c, c + 4, 36), WHITE, stroke=None),
                  rect(c + 12, c - 52, 44, 26, 13, "#EE4459", WHITE, 3),
                  path(heart_d(c + 34, c - 39, 7), WHITE, stroke=None)]
    elif kind == "cart":
        parts += [line(f"M{c - 50},{c - 36} L{c - 34},{c - 36} L{c - 22},{c + 18} L{c + 34},{c + 18} L{c + 44},{c - 20} L{c - 30},{c - 20}",
                       WHITE, 9),
                  circle(c - 16, c + 36, 9, WHITE, stroke=None), circle(c + 28, c + 36, 9, WHITE, stroke=None)]
    elif kind == "short":
        parts += [rect(c - 30, c - 50, 60, 100, 14, WHITE, stroke=None),
                  path(f"M{c - 9},{c - 16} L{c + 15},{c} L{c - 9},{c + 16} Z", "#7A5CFF", stroke=None),
                  line(f"M{c + 44},{c - 30} l0,16 M{c + 44},{c + 12} l0,16", WHITE, 6, 0.8)]
    elif kind == "bell":
        parts += [path(f"M{c},{c - 46} C{c - 30},{c - 46} {c - 34},{c - 14} {c - 36},{c + 16} L{c - 46},{c + 28} "
                       f"L{c + 46},{c + 28} L{c + 36},{c + 16} C{c + 34},{c - 14} {c + 30},{c - 46} {c},{c - 46} Z", WHITE,
                       stroke=None),
                  circle(c, c + 38, 10, WHITE, stroke=None),
                  circle(c + 34, c - 40, 15, "#EE4459", WHITE, 4)]
    return "".join(parts)


# ---- Effects ---------------------------------------------------------------------------

def broken_heart(d, x, y, s):
    left = g(path(heart_d(0, 0, s), d.material("red"), width=s * 0.12), extra=f' clip-path="{d.clip(_half(-1, s))}"')
    right = g(path(heart_d(0, 0, s), d.material("red"), width=s * 0.12), extra=f' clip-path="{d.clip(_half(1, s))}"')
    return g([g(left, transform=f"translate({fmt(-s * 0.08)},0) rotate(-8)"),
              g(right, transform=f"translate({fmt(s * 0.08)},0) rotate(8)")], transform=at(x, y))


def _half(side, s):
    zig = (f"M0,{fmt(-s * 0.52)} L{fmt(-s * 0.14)},{fmt(-s * 0.2)} L{fmt(s * 0.12)},{fmt(s * 0.1)} "
           f"L{fmt(-s * 0.08)},{fmt(s * 0.4)} L0,{fmt(s * 1.1)}")
    edge = fmt(side * s * 1.4)
    return f'<path d="{zig} L{edge},{fmt(s * 1.1)} L{edge},{fmt(-s * 1.2)} L0,{fmt(-s * 1.2)} Z"/>'


def storm_cloud(d, x, y, s=1.0):
    m = d.material("cloudDark")
    parts = [path("M-8,30 L-24,64 L-6,62 L-18,96 L18,52 L0,54 L12,30 Z", d.material("gold"), width=3.5)]
    parts.append(blob(((-46, 0, 32), (-10, -22, 40), (34, -6, 34), (58, 14, 22), (0, 14, 36), (-64, 18, 20),
                       (-30, 22, 20), (30, 22, 20)), m, width=4))
    for rx_, ry_ in ((-50, 56), (40, 60), (60, 46)):
        parts.append(line(f"M{rx_},{ry_} l-6,14", "#8FD3FF", 4.5))
    parts.append(gloss(-20, -40, 18, 7, -15, 0.35))
    return g(parts, transform=at(x, y, s))


def confetti(d, x, y, s=1.0):
    colours = ["#F5B70A", "#EE4459", "#1E6BFF", "#3FBF55", "#8B5CFF", "#FF7AB6", "#2EC4D6"]
    parts = []
    import random
    rnd = random.Random(7)
    for i in range(22):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(14, 86)
        px, py = r * math.cos(a), r * math.sin(a)
        c = colours[i % len(colours)]
        kind = i % 3
        if kind == 0:
            parts.append(rect(px - 5, py - 9, 10, 18, 3, c, width=2.2, extra=f' transform="rotate({rnd.randint(0, 180)} {fmt(px)} {fmt(py)})"'))
        elif kind == 1:
            parts.append(circle(px, py, 6, c, width=2.2))
        else:
            parts.append(line(f"M{fmt(px - 10)},{fmt(py)} q5,-8 10,0 t10,0", INK, 7.5) + line(f"M{fmt(px - 10)},{fmt(py)} q5,-8 10,0 t10,0", c, 3.6))
    return g(parts, transform=at(x, y, s))


def firework(d, x, y, s=1.0, colours=("#FFD34D", "#FF7AB6", "#7FD4FF")):
    parts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        c = colours[i % len(colours)]
        r1, r2 = 22, 74 if i % 2 else 88
        parts.append(line(f"M{fmt(r1 * math.cos(a))},{fmt(r1 * math.sin(a))} L{fmt(r2 * math.cos(a))},{fmt(r2 * math.sin(a))}", c, 6))
        parts.append(circle(r2 * math.cos(a) * 1.08, r2 * math.sin(a) * 1.08, 4.5, c, stroke=None))
    parts.append(path(sparkle_d(0, 0, 18), "#FFFFFF", stroke=None))
    return g(parts, transform=at(x, y, s))


def starburst(d, x, y, s=1.0):
    rays = []
    for i in range(12):
        a = i * 30
        rays.append(g(path("M0,-20 L10,-96 L-10,-96 Z", "#FFE27A", stroke=None, extra=' opacity="0.8"'), transform=f"rotate({a})"))
    return g(rays + [path(star_d(0, 0, 60, 28, 8), d.material("gold"), width=4),
                     path(star_d(0, 0, 30, 16, 8), "#FFF6CF", stroke=None), gloss(-14, -18, 10, 5, -30, 0.7)],
             transform=at(x, y, s))


def speed_lines(x, y, s=1.0, colour="#FFFFFF"):
    parts = []
    for i, (ly, ln) in enumerate(((-50, 150), (-24, 190), (0, 120), (26, 170), (52, 110))):
        parts.append(line(f"M{-ln / 2},{ly} L{ln / 2},{ly}", INK, 12, 0.25))
        parts.append(line(f"M{-ln / 2},{ly} L{ln / 2},{ly}", colour, 7))
    return g(parts, transform=at(x, y, s))


def dust_puff(d, x, y, s=1.0):
    m = d.material("white")
    parts = []
    parts.append(blob(((-48, 20, 26), (-14, 0, 36), (26, -6, 32), (54, 18, 24), (4, 26, 30), (-30, 36, 18), (40, 38, 16)),
                      m, "#9AA3BC", 4))
    parts.append(circle(-70, -14, 8, m, "#9AA3BC", 3) + circle(78, -10, 10, m, "#9AA3BC", 3))
    return g(parts, transform=at(x, y, s))


def motion_arcs(x, y, s=1.0, colour="#1E6BFF"):
    parts = []
    for i, r in enumerate((40, 64, 88)):
        parts.append(line(f"M{-r * 0.8},{-r * 0.6} A{r},{r} 0 0 1 {r * 0.8},{-r * 0.6}", colour, 8 - i * 1.5, 1 - i * 0.22))
    return g(parts, transform=at(x, y, s))


def sparkles_cluster(x, y, s=1.0):
    return g([path(sparkle_d(0, 0, 44), "#FFE27A", "#B98600", 4), path(sparkle_d(52, -40, 22), "#FFFFFF", "#B98600", 3),
              path(sparkle_d(-46, 38, 18), "#FFE27A", "#B98600", 3), circle(48, 40, 6, "#FFE27A", "#B98600", 2.5),
              circle(-44, -44, 5, "#FFFFFF", "#B98600", 2.5)], transform=at(x, y, s))


def double_notes(x, y, s=1.0, fill="#8B5CFF"):
    d = ("M-30,40 L-30,-30 L40,-48 L40,24")
    beam = "M-30,-30 L40,-48 L40,-30 L-30,-12 Z"
    return g([line(d, INK, 10), line(d, fill, 4.5), path(beam, fill, width=3.5),
              ellipse(-42, 40, 16, 12, fill, width=3.5, extra=' transform="rotate(-20 -42 40)"'),
              ellipse(28, 24, 16, 12, fill, width=3.5, extra=' transform="rotate(-20 28 24)"')], transform=at(x, y, s))
