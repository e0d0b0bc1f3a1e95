"""Backgrounds: 1600 x 1000 scenes in layered flat shapes with soft light.
They keep the cast's rounded forms but a quieter outline (tinted, thinner),
so the characters in front always read first."""

import math
import random

from art import INK, WHITE, blob, circle, ellipse, fmt, g, line, path, rect, sparkle_d, heart_d
from props import branch, firework, bush

W, H = 1600, 1000


def sky(d, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if not mid else [(0, top), (0.55, mid), (1, bottom)]
    return rect(0, 0, W, H, 0, d.linear(stops), stroke=None)


def hill(d, y, amp, colour, light, seed=0, edge=None, waves=2.0):
    rnd = random.Random(seed)
    pts = []
    phase = rnd.uniform(0, 6)
    for i in range(0, 17):
        x = i * 100
        yy = y + amp * math.sin(i / 16 * math.pi * waves + phase) + rnd.uniform(-8, 8)
        pts.append((x, yy))
    dd = f"M0,{H} L0,{fmt(pts[0][1])} "
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dd += f"Q{fmt(x0 + 50)},{fmt((y0 + y1) / 2 - 6)} {fmt(x1)},{fmt(y1)} "
    dd += f"L{W},{H} Z"
    fill = d.linear([(0, light), (1, colour)])
    return path(dd, fill, edge or "none", 4 if edge else 0.01)


def cloud(x, y, s=1.0, colour="#FFFFFF", opacity=1.0, edge="#C9DAFB"):
    parts = [blob(((-60, 10, 40), (-10, -18, 56), (50, 0, 44), (90, 18, 28), (-96, 26, 24), (-40, 26, 24),
                   (20, 26, 24), (60, 28, 22)), colour, edge, 3)]
    return g(parts, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})", opacity=opacity)


def sun(d, x, y, r, colour="#FFD34D", glow="#FFF1B8"):
    halo = d.radial([(0, glow, 0.9), (0.5, glow, 0.35), (1, glow, 0)])
    return circle(x, y, r * 3, halo, stroke=None) + circle(x, y, r, d.linear([(0, "#FFF1B8"), (1, colour)]), "#F5B70A", 4)


def moon(d, x, y, r):
    halo = d.radial([(0, "#DCE6FF", 0.5), (1, "#DCE6FF", 0)])
    return (circle(x, y, r * 3, halo, stroke=None) + circle(x, y, r, "#F4F1D8", "#C9C2A0", 3)
            + circle(x + r * 0.3, y - r * 0.2, r * 0.18, "#E2DDBE", stroke=None)
            + circle(x - r * 0.35, y + r * 0.3, r * 0.12, "#E2DDBE", stroke=None))


def stars(n, seed, top=0, bottom=600, colour="#FFFFFF"):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(top + 10, bottom)
        r = rnd.choice((2, 2.5, 3, 4))
        if i % 7 == 0:
            out.append(path(sparkle_d(x, y, r * 3.5), colour, stroke=None, extra=' opacity="0.9"'))
        else:
            out.append(circle(x, y, r, colour, stroke=None, extra=f' opacity="{fmt(rnd.uniform(0.5, 1))}"'))
    return "".join(out)


def flowers(seed, y0, y1, n=40, colours=("#FFFFFF", "#FF9DB8", "#FFD34D", "#B59CFF")):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        r = 5 + (y - y0) / max(1, (y1 - y0)) * 7
        c = colours[i % len(colours)]
        for k in range(5):
            a = math.radians(k * 72)
            out.append(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.7, c, stroke=None))
        out.append(circle(x, y, r * 0.5, "#F5B70A", stroke=None))
    return "".join(out)


def grass_tufts(seed, y0, y1, n, colour):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        s = 0.6 + (y - y0) / max(1, y1 - y0)
        out.append(line(f"M{fmt(x - 10 * s)},{fmt(y)} q2,{fmt(-16 * s)} {fmt(-4 * s)},{fmt(-26 * s)} "
                        f"M{fmt(x)},{fmt(y)} q0,{fmt(-20 * s)} {fmt(4 * s)},{fmt(-32 * s)} "
                        f"M{fmt(x + 10 * s)},{fmt(y)} q0,{fmt(-14 * s)} {fmt(8 * s)},{fmt(-22 * s)}", colour, 4 * s))
    return "".join(out)


def tree(d, x, y, s=1.0, dark=False):
    leaf = d.material("leafDark" if dark else "leaf")
    edge = "#1C6530" if not dark else "#0E3A22"
    parts = [rect(-14, -20, 28, 120, 10, d.material("wood", "linear"), "#7E4E24", 4)]
    parts.append(blob(((-50, -60, 56), (44, -70, 60), (0, -120, 70), (-10, -40, 60)), leaf, edge, 4))
    return g(parts, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})")


def fireflies(seed, n, y0=300, y1=950):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(y0, y1)
        out.append(circle(x, y, 14, "#FFE27A", stroke=None, extra=' opacity="0.18"') + circle(x, y, 4.5, "#FFF3B0", stroke=None))
    return "".join(out)


def window(d, x, y, w, h, view, bars=False, frame="#8D7FD6", sill=True, cross=True):
    """A window showing `view` (svg drawn in a w x h box at 0,0)."""
    clip = d.clip(f'<rect x="0" y="0" width="{w}" height="{h}" rx="18"/>')
    parts = [rect(-22, -22, w + 44, h + 44, 30, d.linear([(0, frame), (1, "#4D3F92")]), INK, 5),
             f'<g clip-path="{clip}">{view}</g>']
    if cross:
        parts += [line(f"M{w / 2},0 L{w / 2},{h} M0,{h / 2} L{w},{h / 2}", frame, 16),
                  line(f"M{w / 2},0 L{w / 2},{h} M0,{h / 2} L{w},{h / 2}", INK, 3, 0.35)]
    parts += [rect(0, 0, w, h, 18, "none", INK, 4)]
    if bars:
        for i in range(1, 6):
            bx = w * i / 6
            parts.append(line(f"M{fmt(bx)},-10 L{fmt(bx)},{h + 10}", INK, 12) + line(f"M{fmt(bx)},-10 L{fmt(bx)},{h + 10}", "#C9A33A", 6))
    if sill:
        parts.append(rect(-40, h + 14, w + 80, 30, 12, d.linear([(0, "#B59CFF"), (1, "#6B5BB8")]), INK, 4))
    # Glass shine.
    parts.append(path(f"M{fmt(w * 0.08)},{fmt(h * 0.4)} L{fmt(w * 0.3)},{fmt(h * 0.08)} L{fmt(w * 0.38)},{fmt(h * 0.08)} "
                      f"L{fmt(w * 0.12)},{fmt(h * 0.46)} Z", WHITE, stroke=None, extra=' opacity="0.22"'))
    return g(parts, transform=f"translate({fmt(x)},{fmt(y)})")


def garden_view(d, w, h, night=False):
    if night:
        parts = [rect(0, 0, w, h, 0, d.linear([(0, "#1A2148"), (1, "#3A3A86")]), stroke=None),
                 circle(w * 0.72, h * 0.3, 40, "#F4F1D8", stroke=None)]
        for i in range(18):
            parts.append(circle((i * 73) % w, (i * 41) % (h * 0.5), 2.5, WHITE, stroke=None))
        parts.append(path(f"M0,{h * 0.7} Q{w * 0.3},{h * 0.55} {w * 0.6},{h * 0.68} T{w},{h * 0.62} L{w},{h} L0,{h} Z",
                          "#1E3A3A", stroke=None))
        return "".join(parts)
    parts = [rect(0, 0, w, h, 0, d.linear([(0, "#8EC5FF"), (1, "#D9F0FF")]), stroke=None),
             circle(w * 0.78, h * 0.24, 36, "#FFE27A", stroke=None),
             cloud(w * 0.3, h * 0.22, 0.55, edge="none"),
             path(f"M0,{h * 0.62} Q{w * 0.3},{h * 0.5} {w * 0.6},{h * 0.6} T{w},{h * 0.56} L{w},{h} L0,{h} Z",
                  d.linear([(0, "#8EE39E"), (1, "#3FBF55")]), stroke=None),
             path(f"M0,{h * 0.8} Q{w * 0.4},{h * 0.7} {w},{h * 0.78} L{w},{h} L0,{h} Z", "#2F9E48", stroke=None)]
    rnd = random.Random(3)
    for i in range(14):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(h * 0.72, h * 0.95)
        parts.append(circle(x, y, 7, ("#FF9DB8", "#FFFFFF", "#FFD34D")[i % 3], stroke=None))
    parts.append(g(tree(d, 0, 0, 0.7), transform=f"translate({w * 0.2},{h * 0.55})"))
    return "".join(parts)


def room(d, night=True, gloomy=False):
    """The owner's room: walls, floor, a window, a lamp. The cage is not part
    of it; scenes place the cage picture themselves."""
    if night:
        wall = d.linear([(0, "#241C4A"), (1, "#3A2F6E")])
        floor = d.linear([(0, "#2A2150"), (1, "#140F2E")])
        stripe = "#2E2560"
    else:
        wall = d.linear([(0, "#8E8BA8"), (1, "#B5B2C8")])
        floor = d.linear([(0, "#7D7896"), (1, "#5C5876")])
        stripe = "#A29FBA"
    parts = [rect(0, 0, W, H, 0, wall, stroke=None)]
    for i in range(0, W, 80):
        parts.append(rect(i, 0, 36, 760, 0, stripe, stroke=None, extra=' opacity="0.55"'))
    parts.append(rect(0, 740, W, 30, 0, "#1B1640" if night else "#6E6A88", stroke=None))
    parts.append(rect(0, 770, W, 230, 0, floor, stroke=None))
    for i in range(-2, 12):
        parts.append(line(f"M{i * 160},1000 L{i * 160 + 120},770", "#000000", 3, 0.15))
    # Window.
    if night:
        view = garden_view(d, 420, 300, night=True)
    else:
        view = (rect(0, 0, 420, 300, 0, d.linear([(0, "#6E7792"), (1, "#AEB6C8")]), stroke=None)
                + cloud(110, 90, 0.7, "#7D879E", 1, "#5C6585") + cloud(300, 70, 0.6, "#8E97B3", 1, "#5C6585"))
        for i in range(26):
            x, y = (i * 53) % 420, (i * 37) % 300
            view += line(f"M{x},{y} l-8,22", "#DDEFFF", 3, 0.7)
    parts.append(window(d, 1040, 170, 420, 300, view, bars=False))
    # Heavy curtains, half drawn: the room keeps the outside at a distance.
    cloth = d.linear([(0, "#8D4A8E" if night else "#B089B4"), (1, "#5A2E66" if night else "#8A6A92")], 0, 0, 1, 0)
    for x0, sign in ((1000, 1), (1500, -1)):
        parts.append(path(f"M{x0},120 L{x0 + sign * 110},120 C{x0 + sign * 70},300 {x0 + sign * 90},420 {x0 + sign * 60},560 "
                          f"L{x0},560 Z", cloth, INK, 4))
        for k in (30, 60):
            parts.append(line(f"M{x0 + sign * k},130 C{x0 + sign * (k - 10)},300 {x0 + sign * k},440 {x0 + sign * (k - 6)},550",
                              "#000000", 3, 0.18))
    parts.append(rect(970, 104, 560, 22, 11, d.material("wood", "linear"), INK, 4))
    # A wall clock and a framed picture of a bird on a branch: what he misses.
    parts.append(circle(440, 200, 54, d.material("white"), INK, 5) + line("M440,200 L440,166 M440,200 L466,212", INK, 5))
    parts.append(rect(560, 170, 150, 110, 10, d.material("wood", "linear"), INK, 4)
                 + rect(574, 184, 122, 82, 4, d.linear([(0, "#8EC5FF"), (1, "#CFEAFF")]), stroke=None)
                 + line("M580,250 Q634,236 690,246", "#7E4E24", 6)
                 + circle(636, 230, 12, "#1E6BFF", INK, 2.5))
    # A floor lamp with warm light, the only warm thing in the room.
    glow = d.radial([(0, "#FFD98A", 0.55 if night else 0.25), (1, "#FFD98A", 0)])
    parts.append(circle(240, 330, 300, glow, stroke=None))
    parts.append(line("M240,360 L240,760", INK, 12) + line("M240,360 L240,760", "#5C6585", 6))
    parts.append(ellipse(240, 764, 60, 14, "#3A4263", INK, 4))
    parts.append(path("M170,360 L310,360 L280,260 L200,260 Z", d.linear([(0, "#FFE7A3"), (1, "#F6C453")]), INK, 5))
    # A shelf with a glowing screen: the feed that keeps him here.
    parts.append(rect(560, 420, 300, 22, 8, d.material("wood", "linear"), INK, 4))
    parts.append(rect(600, 330, 120, 90, 12, "#2A3150", INK, 4) + rect(612, 342, 96, 66, 6, "#57C4FF", stroke=None,
                                                                       extra=' opacity="0.9"'))
    parts.append(path(heart_d(660, 372, 14), WHITE, stroke=None))
    parts.append(rect(760, 360, 40, 60, 6, "#EE4459", INK, 4) + rect(800, 380, 30, 40, 6, "#F5B70A", INK, 4))
    # A rug.
    parts.append(ellipse(800, 900, 420, 70, "#4D3F92" if night else "#8D86B0", INK, 4, ' opacity="0.9"'))
    parts.append(ellipse(800, 900, 340, 48, "none", "#8B5CFF" if night else "#B5B2C8", 6, ' opacity="0.8"'))
    if night:
        parts.append(rect(0, 0, W, H, 0, d.radial([(0, "#000000", 0), (1, "#05040F", 0.55)], 0.5, 0.5, 0.75),
                          stroke=None))
    else:
        parts.append(rect(0, 0, W, H, 0, "#5C6276", stroke=None, extra=' opacity="0.12"'))
    return "".join(parts)


def build(d, name):
    fn = BACKGROUNDS[name]
    d.add(fn(d))


def meadow(d, night=False):
    if night:
        parts = [sky(d, "#0B1030", "#2B2A6E", "#1A2148"), stars(90, 1, 0, 560), moon(d, 1240, 200, 64)]
        hills = [("#1E3A4A", "#27506A"), ("#17453A", "#22604C"), ("#123A2C", "#1B5A40")]
    else:
        parts = [sky(d, "#5FA8FF", "#DDF1FF", "#A8D4FF"), sun(d, 1280, 190, 80), cloud(300, 180, 1.0), cloud(880, 120, 0.8),
                 cloud(1500, 300, 0.6)]
        hills = [("#7BC98A", "#A9E6B4"), ("#4FB863", "#7CD48D"), ("#3FA94F", "#63C873")]
    parts.append(hill(d, 560, 40, hills[0][0], hills[0][1], 1, waves=1.4))
    parts.append(tree(d, 240, 560, 0.8, night) + tree(d, 1420, 580, 0.7, night))
    parts.append(hill(d, 650, 36, hills[1][0], hills[1][1], 2, waves=2.2))
    parts.append(hill(d, 780, 28, hills[2][0], hills[2][1], 3, waves=1.6))
    if night:
        parts.append(fireflies(4, 26))
        parts.append(grass_tufts(5, 800, 980, 40, "#0F3526"))
    else:
        parts.append(flowers(6, 700, 980, 60))
        parts.append(grass_tufts(5, 800, 980, 40, "#2B953E"))
    return "".join(parts)


def forest_edge(d):
    parts = [sky(d, "#7DB8FF", "#E6F4FF"), sun(d, 300, 140, 60), cloud(1100, 150, 0.7)]
    parts.append(hill(d, 520, 20, "#4E9E63", "#7CC98E", 11, waves=3))
    for i, x in enumerate(range(-40, 1700, 150)):
        parts.append(tree(d, x, 560 + (i % 2) * 40, 1.2 + (i % 3) * 0.15, True))
    parts.append(hill(d, 720, 26, "#3FA94F", "#6CCB7B", 12, waves=1.8))
    parts.append(path("M700,1000 C760,880 860,800 1000,740 L1080,740 C980,810 920,900 900,1000 Z", "#E2C99A", "#B7773E", 4))
    parts.append(bush(d, 1300, 700, 1.4) + bush(d, 180, 760, 1.1))
    parts.append(flowers(13, 800, 980, 36))
    parts.append(rect(0, 0, W, H, 0, d.linear([(0, "#000000", 0), (1, "#0B3318", 0.18)]), stroke=None))
    return "".join(parts)


def cliff_sunset(d):
    parts = [sky(d, "#5A3FA0", "#FFB36B", "#FF7A8A"), sun(d, 520, 600, 110, "#FF9A2E", "#FFD0A0")]
    parts.append(cloud(300, 260, 0.8, "#FFB8C8", 0.8, "#E0608A") + cloud(1100, 200, 1.0, "#FFB8C8", 0.8, "#E0608A"))
    parts.append(rect(0, 640, W, 360, 0, d.linear([(0, "#6B4FA8"), (1, "#2B2A6E")]), stroke=None))
    for i in range(8):
        parts.append(line(f"M{420 - i * 20},{670 + i * 30} l{200 + i * 40},0", "#FFD0A0", 5, 0.6 - i * 0.06))
    parts.append(path("M880,1000 L880,560 C960,520 1100,500 1220,520 C1360,540 1500,520 1600,500 L1600,1000 Z",
                      d.linear([(0, "#5A3B6E"), (1, "#2A1C3E")]), INK, 5))
    parts.append(path("M880,560 C960,520 1100,500 1220,520 C1360,540 1500,520 1600,500 L1600,540 C1480,560 1340,570 1200,556 "
                      "C1080,546 960,560 880,600 Z", "#4FB863", INK, 4))
    parts.append(grass_tufts(21, 520, 560, 0, "#2B953E"))
    return "".join(parts)


def open_sky(d):
    parts = [sky(d, "#3D8BFF", "#E3F1FF", "#8EC5FF"), sun(d, 1320, 160, 70)]
    for x, y, s in ((200, 220, 1.1), (760, 140, 0.8), (1200, 420, 1.0), (380, 620, 0.9), (980, 760, 1.2),
                    (1500, 700, 0.7), (80, 880, 0.8)):
        parts.append(cloud(x, y, s))
    return "".join(parts)


def window_view_garden(d):
    parts = [rect(0, 0, W, H, 0, d.linear([(0, "#3A2F6E"), (1, "#5A4B8E")]), stroke=None)]
    for i in range(0, W, 80):
        parts.append(rect(i, 0, 36, 800, 0, "#4A3E82", stroke=None, extra=' opacity="0.55"'))
    parts.append(rect(0, 800, W, 200, 0, d.linear([(0, "#2A2150"), (1, "#140F2E")]), stroke=None))
    parts.append(window(d, 360, 120, 880, 560, garden_view(d, 880, 560), bars=True))
    sun_in = d.radial([(0, "#FFF1B8", 0.35), (1, "#FFF1B8", 0)])
    parts.append(ellipse(800, 880, 600, 120, sun_in, stroke=None))
    return "".join(parts)


def split_world(d):
    left = room(d, night=True)
    right = meadow(d, night=False)
    clip_l = d.clip('<path d="M0,0 L820,0 L760,180 L860,360 L740,560 L840,760 L780,1000 L0,1000 Z"/>')
    clip_r = d.clip('<path d="M820,0 L1600,0 L1600,1000 L780,1000 L840,760 L740,560 L860,360 L760,180 Z"/>')
    crack = "M820,0 L760,180 L860,360 L740,560 L840,760 L780,1000"
    glow = d.radial([(0, "#FFF6CF", 0.9), (1, "#FFF6CF", 0)], 0.5, 0.5, 0.5)
    return (f'<g clip-path="{clip_l}">{left}</g><g clip-path="{clip_r}">{right}</g>'
            + ellipse(800, 500, 180, 560, glow, stroke=None) + line(crack, "#FFF6CF", 26) + line(crack, WHITE, 8)
            + "".join(path(sparkle_d(x, y, r), "#FFE27A", "#B98600", 3) for x, y, r in
                      ((860, 240, 26), (720, 480, 20), (880, 660, 30), (760, 860, 18))))


def celebration(d):
    parts = [sky(d, "#0B1030", "#3A2F7E", "#1A2148"), stars(60, 7, 0, 700)]
    for x, y, s, cols in ((340, 260, 1.4, ("#FFD34D", "#FF7AB6", "#FFFFFF")), (1180, 200, 1.7, ("#7FD4FF", "#FFD34D", "#FFFFFF")),
                          (760, 420, 1.1, ("#FF7AB6", "#B59CFF", "#FFFFFF")), (1460, 520, 0.9, ("#8EE39E", "#FFD34D", "#FFFFFF")),
                          (120, 560, 0.8, ("#B59CFF", "#7FD4FF", "#FFFFFF"))):
        parts.append(firework(d, x, y, s, cols))
    parts.append(hill(d, 780, 30, "#14233E", "#1E3658", 31, waves=1.5))
    for i in range(0, W, 90):
        h = 60 + (i * 37) % 90
        parts.append(rect(i + 10, 820 - h, 60, h + 30, 6, "#182A4A", "#0B1030", 3))
        for wy in range(int(830 - h), 820, 30):
            parts.append(rect(i + 24, wy, 12, 14, 2, "#FFD98A", stroke=None, extra=' opacity="0.8"'))
    parts.append(rect(0, 840, W, 160, 0, d.linear([(0, "#14233E"), (1, "#0B1030")]), stroke=None))
    parts.append(fireflies(33, 18, 700, 980))
    return "".join(parts)


def sunrise(d):
    parts = [sky(d, "#6FA3FF", "#FFD9A0", "#FFB8C8"), sun(d, 800, 640, 120, "#FFB340", "#FFE7B0")]
    rays = d.radial([(0, "#FFF1B8", 0.4), (1, "#FFF1B8", 0)])
    parts.append(circle(800, 640, 700, rays, stroke=None))
    parts.append(cloud(300, 260, 0.9, "#FFFFFF", 0.85, "#FFC4A0") + cloud(1250, 300, 1.1, "#FFFFFF", 0.85, "#FFC4A0"))
    parts.append(hill(d, 640, 40, "#7A6FB8", "#A59CCB", 41, waves=1.3))
    parts.append(rect(0, 640, W, 60, 0, "#FFE7D0", stroke=None, extra=' opacity="0.45"'))
    parts.append(hill(d, 740, 34, "#4FA062", "#8ED49A", 42, waves=2.0))
    parts.append(hill(d, 850, 24, "#3F9A52", "#6CCB7B", 43, waves=1.4))
    parts.append(flowers(44, 880, 990, 30))
    return "".join(parts)


def home_branch(d, night=False):
    if night:
        parts = [sky(d, "#0B1030", "#2B2A6E", "#1A2148"), stars(80, 51, 0, 700), moon(d, 1300, 180, 60)]
        leaves_tint = 0.35
    else:
        parts = [sky(d, "#5FA8FF", "#E6F6FF", "#A8D4FF"), sun(d, 1320, 160, 70), cloud(380, 200, 0.9),
                 cloud(1000, 300, 0.7)]
        leaves_tint = 0
    parts.append(hill(d, 780, 30, "#7BC98A" if not night else "#17453A", "#A9E6B4" if not night else "#22604C", 52, waves=1.3))
    parts.append(hill(d, 880, 20, "#4FB863" if not night else "#123A2C", "#7CD48D" if not night else "#1B5A40", 53, waves=1.8))
    # The great tree on the left and its branch across: home.
    parts.append(path("M-40,1000 C40,760 60,500 20,0 L260,0 C230,380 240,700 300,1000 Z",
                      d.linear([(0, "#B7773E"), (1, "#7E4E24")], 0, 0, 1, 0), INK, 5))
    parts.append(line("M120,200 C140,400 130,600 170,900", "#7E4E24", 6, 0.6))
    parts.append(branch(d, 200, 700, 1640, 640, leaves=True, thick=64))
    parts.append(branch(d, 1000, 680, 1400, 500, leaves=True, thick=26))
    leaf = d.material("leafDark" if night else "leaf")
    edge = "#1C6530" if not night else "#0E3A22"
    parts.append(blob(((120, 60, 150), (330, -20, 130), (560, 40, 110), (420, 90, 80)), leaf, edge, 5))
    parts.append(blob(((1480, -30, 140), (1600, 120, 110), (1300, 40, 90), (1400, 110, 70)), leaf, edge, 5))
    # A small nest where the branch forks.
    parts.append(path("M1180,640 C1180,700 1360,700 1360,640 Z", d.material("wood", "linear"), INK, 5))
    for i in range(6):
        parts.append(line(f"M{1186 + i * 28},{646 + (i % 2) * 10} q16,14 32,0", "#7E4E24", 4, 0.8))
    parts.append(ellipse(1250, 636, 16, 12, "#F4F8FF", INK, 4) + ellipse(1284, 634, 16, 12, "#FFE9EC", INK, 4))
    if night:
        parts.append(fireflies(55, 24, 300, 950))
        parts.append(rect(0, 0, W, H, 0, "#0B1030", stroke=None, extra=f' opacity="{leaves_tint * 0.4}"'))
    return "".join(parts)


def sunburst(d):
    parts = [rect(0, 0, W, H, 0, d.radial([(0, "#FFE7A3"), (0.5, "#F5B70A"), (1, "#8B5CFF")], 0.5, 0.5, 0.75), stroke=None)]
    for i in range(24):
        a = i * 15
        parts.append(g(path("M0,0 L-90,-1200 L90,-1200 Z", "#FFFFFF", stroke=None, extra=' opacity="0.14"'),
                       transform=f"translate(800,520) rotate({a})"))
    parts.append(circle(800, 520, 260, d.radial([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)]), stroke=None))
    rnd = random.Random(61)
    for _ in range(30):
        x, y, r = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40), rnd.uniform(8, 22)
        parts.append(path(sparkle_d(x, y, r), "#FFFFFF", stroke=None, extra=' opacity="0.85"'))
    return "".join(parts)


BACKGROUNDS = {
    "bg_01_free_meadow_day": lambda d: meadow(d, False),
    "bg_02_free_meadow_night": lambda d: meadow(d, True),
    "bg_03_trapped_room_night": lambda d: room(d, True),
    "bg_04_trapped_room_gloomy_day": lambda d: room(d, False, True),
    "bg_05_forest_edge": forest_edge,
    "bg_06_cliff_sunset": cliff_sunset,
    "bg_07_open_sky": open_sky,
    "bg_08_window_view_garden": window_view_garden,
    "bg_09_split_world": split_world,
    "bg_10_celebration_fireworks_night": celebration,
    "bg_11_sunrise_morning": sunrise,
    "bg_12_home_branch_day": lambda d: home_branch(d, False),
    "bg_13_home_branch_night": lambda d: home_branch(d, True),
    "bg_14_achievement_sunburst": sunburst,
}
