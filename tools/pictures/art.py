"""Shared drawing vocabulary of the mascot pictures: the palette (from the
mascot tokens), materials (a soft three-stop fill every shape uses), the one
outline, and small shape helpers. Every picture is composed from these, so
the whole set keeps one hand."""

import math

# Mascot token colours (QuobiTokens.Palette / QuobiColors) and the tints drawn
# from them. Keep new colours here, never in a picture.
INK = "#1B2347"          # outline: the mascot ink, a touch deeper
INK_SOFT = "#3A4470"
WHITE = "#FFFFFF"
QUOBI = "#1E6BFF"
QUOBI_DEEP = "#134FC4"
GOLD = "#F5B70A"
GOLD_DEEP = "#B98600"
LEAF = "#3FBF55"
LEAF_DEEP = "#2B953E"
CORAL = "#FF7A66"
DANGER = "#EE4459"
VIOLET = "#8B5CFF"
TRAP = "#6B5BB8"          # the trapped world's accent
SOFT_BLUE = "#E3EDFF"
SOFT_PINK = "#FFE9EC"
NIGHT = "#0F1430"

# A material is (light, base, deep): the fill runs from the light top-left to
# the deep lower edge, which is the set's one shading rule.
MATERIALS = {
    "blue": ("#6FA3FF", QUOBI, QUOBI_DEEP),
    "blueDeep": ("#3D7DF0", QUOBI_DEEP, "#0E3A94"),
    "belly": ("#FFFFFF", "#EEF4FF", "#C9DAFB"),
    "pink": ("#FFC2D2", "#FF8FAE", "#DE5F86"),
    "pinkDeep": ("#FF9DB8", "#E8698F", "#B94770"),
    "cream": ("#FFFFFF", "#FFF3F5", "#F6CBD6"),
    "beak": ("#FFE07A", GOLD, "#D98E00"),
    "feet": ("#FFB0A2", CORAL, "#D9503C"),
    "gold": ("#FFE68A", GOLD, GOLD_DEEP),
    "goldPale": ("#FFF6CF", "#FFE38A", "#E8B530"),
    "leaf": ("#8EE39E", LEAF, LEAF_DEEP),
    "leafDark": ("#4FAF62", "#2F8F45", "#1C6530"),
    "red": ("#FF9AA6", DANGER, "#B92B3E"),
    "pinkHeart": ("#FFC4D6", "#FF6F9C", "#D94677"),
    "violet": ("#B59CFF", VIOLET, "#5A31C9"),
    "hoodie": ("#9C8EE0", TRAP, "#4D3F92"),
    "skin": ("#FFE6D2", "#FFCFAE", "#E6A37E"),
    "skinRed": ("#FFB1A6", "#F2766C", "#C9483F"),
    "hair": ("#8A6350", "#5A3B2E", "#35211A"),
    "white": ("#FFFFFF", "#F6F8FD", "#D5DEEE"),
    "grey": ("#D9DEE8", "#AEB6C8", "#7D879E"),
    "steel": ("#8E97B3", "#5C6585", "#3A4263"),
    "wood": ("#D9A26A", "#B7773E", "#7E4E24"),
    "glass": ("#F4FBFF", "#DDEFFF", "#A9C9EE"),
    "screen": ("#9FE8FF", "#57C4FF", "#2A7BE0"),
    "cloudDark": ("#9AA3BC", "#6E7792", "#4C5470"),
    "coral": ("#FFB0A2", CORAL, "#D9503C"),
    "cyan": ("#8FF0F2", "#2EC4D6", "#168C9E"),
    "orange": ("#FFC27A", "#FF9A2E", "#D96C00"),
}

STROKE = 3.5


class Doc:
    """One SVG picture: its defs (gradients, clip paths) and body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = {}
        self.parts = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def material(self, name, kind="radial"):
        """The gradient id of a material; defined once per picture."""
        key = f"m-{name}-{kind}"
        if key not in self.defs:
            light, base, deep = MATERIALS[name]
            if kind == "radial":
                self.defs[key] = (
                    f'<radialGradient id="{key}" cx="0.36" cy="0.28" r="0.9" fx="0.32" fy="0.22">'
                    f'<stop offset="0" stop-color="{light}"/><stop offset="0.55" stop-color="{base}"/>'
                    f'<stop offset="1" stop-color="{deep}"/></radialGradient>')
            else:
                self.defs[key] = (
                    f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="{light}"/><stop offset="0.6" stop-color="{base}"/>'
                    f'<stop offset="1" stop-color="{deep}"/></linearGradient>')
        return f"url(#{key})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.uid("lg")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        u = f' gradientUnits="{units}"' if units else ""
        self.defs[gid] = f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{s}</linearGradient>'
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        gid = self.uid("rg")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        u = f' gradientUnits="{units}"' if units else ""
        self.defs[gid] = f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{u}>{s}</radialGradient>'
        return f"url(#{gid})"

    def blur(self, amount):
        key = f"blur-{amount}"
        if key not in self.defs:
            self.defs[key] = (f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%">'
                              f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{key})"

    def clip(self, shape):
        cid = self.uid("cp")
        self.defs[cid] = f'<clipPath id="{cid}">{shape}</clipPath>'
        return f"url(#{cid})"

    def add(self, *svg):
        self.parts.extend(svg)

    def text(self):
        defs = "".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"><defs>{defs}</defs>{"".join(self.parts)}</svg>')


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def g(content, transform=None, opacity=None, extra=""):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None and opacity != 1:
        attrs += f' opacity="{fmt(opacity)}"'
    return f"<g{attrs}{extra}>{''.join(content) if isinstance(content, list) else content}</g>"


def shape(tag, fill, stroke, sw, extra, attrs):
    a = " ".join(f'{k}="{fmt(v) if isinstance(v, (int, float)) else v}"' for k, v in attrs.items())
    st = f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<{tag} {a} fill="{fill}"{st}{extra}/>'


def path(d, fill, stroke=INK, width=STROKE, extra=""):
    return shape("path", fill, stroke, width, extra, {"d": d})


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=STROKE, extra=""):
    return shape("ellipse", fill, stroke, width, extra, {"cx": cx, "cy": cy, "rx": rx, "ry": ry})


def circle(cx, cy, r, fill, stroke=INK, width=STROKE, extra=""):
    return shape("circle", fill, stroke, width, extra, {"cx": cx, "cy": cy, "r": r})


def rect(x, y, w, h, r, fill, stroke=INK, width=STROKE, extra=""):
    return shape("rect", fill, stroke, width, extra, {"x": x, "y": y, "width": w, "height": h, "rx": r})


def line(d, color=INK, width=STROKE, opacity=1):
    op = f' opacity="{fmt(opacity)}"' if opacity != 1 else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def gloss(cx, cy, rx, ry, rot=-30, opacity=0.45):
    """The set's highlight: a soft white oval on the lit side of a shape."""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#FFFFFF" '
            f'opacity="{fmt(opacity)}" transform="rotate({rot} {fmt(cx)} {fmt(cy)})"/>')


def shadow(cx, cy, rx, ry=None, opacity=0.18):
    """The ground shadow under standing figures."""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry or rx * 0.18)}" '
            f'fill="{INK}" opacity="{fmt(opacity)}"/>')


def heart_d(cx, cy, s):
    """A heart of width about 2s centred at (cx, cy)."""
    p = lambda x, y: f"{fmt(cx + x * s)},{fmt(cy + y * s)}"
    return (f"M{p(0, 0.95)} C{p(-0.35, 0.62)} {p(-1, 0.22)} {p(-1, -0.28)} "
            f"C{p(-1, -0.78)} {p(-0.42, -0.98)} {p(0, -0.52)} "
            f"C{p(0.42, -0.98)} {p(1, -0.78)} {p(1, -0.28)} "
            f"C{p(1, 0.22)} {p(0.35, 0.62)} {p(0, 0.95)} Z")


def star_d(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def sparkle_d(cx, cy, r, thin=0.22):
    """A four-pointed twinkle with curved sides."""
    t = r * thin
    return (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + t)},{fmt(cy - t)} {fmt(cx + r)},{fmt(cy)} "
            f"Q{fmt(cx + t)},{fmt(cy + t)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - t)},{fmt(cy + t)} {fmt(cx - r)},{fmt(cy)} "
            f"Q{fmt(cx - t)},{fmt(cy - t)} {fmt(cx)},{fmt(cy - r)} Z")


def rot(deg, cx, cy):
    return f"rotate({fmt(deg)} {fmt(cx)} {fmt(cy)})"


def blob(circles, fill, edge=INK, width=STROKE):
    """Overlapping circles read as one soft shape: all outlines first, then
    all fills, so only the outer edge keeps a line (bushes, clouds, puffs)."""
    out = [circle(x, y, r, edge, edge, width * 2) for x, y, r in circles]
    out += [circle(x, y, r, fill, stroke=None) for x, y, r in circles]
    return "".join(out)
