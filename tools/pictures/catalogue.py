"""Every picture the application names, as a composition of the shared
parts. A manifest picture is (set, role, box, pixels, draw); a mood picture
is drawn from the mood id of the widget mood table."""

from art import Doc, INK, WHITE, circle, ellipse, g, line, path, rect
from characters import (Bird, Owner, CX, CY, RY, anger, coin, crown, heart, music_note, nightcap, sparkle,
                        sweat, tear, zzz)
import props as P
import scenes

BIRD_BOX = (240, 240)


def bird_doc(bird, above="", held="", behind="", box=BIRD_BOX, before=""):
    d = Doc(*box)
    d.add(before)
    d.add(bird.svg(d, above=above(d) if callable(above) else above,
                   held=held(d) if callable(held) else held,
                   behind=behind(d) if callable(behind) else behind))
    return d


def moved(d, dx=0, dy=0, scale=1.0):
    """The picture's drawing moved (and scaled about its centre), to bring a pose
    that reaches past an edge wholly inside the picture."""
    cx, cy = d.width / 2, d.height / 2
    d.parts = [g("".join(d.parts), transform=f"translate({cx + dx},{cy + dy}) scale({scale}) translate({-cx},{-cy})")]
    return d


# ---- Quobi ----------------------------------------------------------------------

def notes(d, x=186, y=70):
    return music_note(x, y, 1.0, "#8B5CFF") + music_note(x + 22, y - 34, 0.7, "#FF6F9C")


def q_happy_singing():
    return bird_doc(Bird(eyes="happy", beak="open", wings=(26, 26), tilt=-4), above=lambda d: notes(d))


def q_sad_tear():
    return bird_doc(Bird(eyes="sad", brows="worried", wings=(2, 2), blush=0.25, squash=0.96, gaze=(0, 0.6)),
                    above=tear(94, 140, 1.1))


def q_scared():
    return bird_doc(Bird(eyes="wide", brows="worried", beak="o", wings=(120, 120), feet="tiptoe", squash=1.04),
                    above=sweat(186, 70, 1.1) + sweat(58, 84, 0.8) + line("M36,60 l-14,-10 M30,80 l-18,0 M204,58 l14,-12 M210,80 l18,0", INK, 4))


def q_lovestruck():
    return bird_doc(Bird(eyes="hearts", blush=0.95, wings=(-14, -14), tilt=6),
                    above=lambda d: heart(d, 190, 56, 14) + heart(d, 48, 44, 10, "red") + heart(d, 208, 100, 8))


def q_proud():
    return bird_doc(Bird(eyes="closed", beak="closed", wings=(-28, -28), squash=1.03, tilt=-3, gaze=(0, -1)),
                    above=sparkle(196, 64, 14) + sparkle(44, 74, 9))


def q_flying_free():
    # The spread wings reach past the left edge: the whole bird is drawn a little smaller and to the right.
    return moved(bird_doc(Bird(eyes="happy", beak="open", wings=(128, 128), feet="tucked", shadow=False, tilt=-8),
                          above=P.speed_lines(30, 190, 0.25, "#CFE2FF") + sparkle(200, 50, 10)), dx=10, scale=0.9)


def q_fleeing():
    return bird_doc(Bird(eyes="wide", brows="worried", beak="o", wings=(110, 70), feet="run", tilt=12, face=-14,
                         gaze=(-1, 0)),
                    above=sweat(194, 66) + P.speed_lines(-6, 150, 0.22, "#CFE2FF"))


def q_uneasy():
    return bird_doc(Bird(eyes="open", brows="worried", face=-12, gaze=(-1, 0.1), wings=(-4, -4), tilt=-2),
                    above=sweat(182, 84, 0.9))


def q_frozen():
    return bird_doc(Bird(eyes="wide", brows="worried", beak="o", wings=(-8, -8), squash=1.07, blush=0.1),
                    above=line("M34,110 l-12,0 M38,134 l-16,6 M206,110 l12,0 M202,134 l16,6 M100,40 l-4,-12 M140,40 l4,-12",
                               "#57C4FF", 4.5))


def in_cage(bird, extra=lambda d: "", glow=False):
    d = Doc(240, 260)
    if glow:
        d.add(ellipse(120, 150, 110, 110, d.radial([(0, "#B59CFF", 0.55), (1, "#8B5CFF", 0)]), stroke=None))
    d.add(P.cage_back(d, 120, 148, 1.0))
    d.add(g(bird.svg(d), transform="translate(36,50) scale(0.7)"))
    d.add(extra(d))
    # No ring across the bars here: it would cross his eyes.
    d.add(P.cage_front(d, 120, 148, 1.0, lock=True, band=False))
    return d


def q_in_cage_sad():
    return in_cage(Bird(eyes="sad", brows="worried", wings=(0, 0), blush=0.2, shadow=False),
                   lambda d: tear(102, 148, 0.8))


def q_in_cage_hypno():
    return in_cage(Bird(eyes="hypno", beak="o", wings=(14, 14), blush=0.6, shadow=False),
                   lambda d: P.glowing_phone(d, 176, 92, 0.3, 12), glow=True)


def q_breaking_free():
    d = Doc(240, 260)
    d.add(P.cage_back(d, 120, 160, 0.9))
    d.add(P.cage_front(d, 120, 160, 0.9, broken=True))
    b = Bird(eyes="happy", brows="determined", beak="open", wings=(140, 140), feet="tucked", shadow=False)
    d.add(g(b.svg(d), transform="translate(46,-6) scale(0.62)"))
    for x, y, r in ((40, 50, 12), (200, 40, 14), (212, 130, 9), (28, 140, 8)):
        d.add(sparkle(x, y, r))
    d.add(P.motion_arcs(120, 60, 0.7, "#FFD34D"))
    return d


def q_waving():
    return bird_doc(Bird(eyes="happy", beak="open", wings=(4, 150), tilt=-3),
                    above=line("M218,50 q10,14 4,30 M230,40 q14,22 6,46", "#1E6BFF", 4.5, 0.7))


def on_branch(d):
    # The branch ends inside the picture, in a twig with a leaf, never cut by an edge.
    return P.branch(d, 18, 214, 214, 207, leaves=True, thick=16) + P.twig(d, 206, 207, 218, 190)


def q_perched_singing():
    b = Bird(eyes="closed", beak="open", wings=(14, 14), shadow=False, tilt=-4)
    d = Doc(240, 240)
    d.add(g(b.svg(d, above=notes(d, 192, 66)), transform="translate(0,8)"))
    d.add(on_branch(d))
    return d


def q_victory():
    return bird_doc(Bird(eyes="happy", beak="grin", wings=(150, 60), feet="run", tilt=-10, blush=0.7),
                    above=sparkle(204, 58, 14) + sparkle(40, 60, 10) + sparkle(210, 150, 8) + music_note(30, 120, 0.7, "#FF6F9C"))


def q_worried():
    d = Doc(240, 240)
    b = Bird(eyes="open", brows="worried", gaze=(0.7, -0.8), wings=(4, -52), face=4)
    d.add(b.svg(d, above=circle(196, 70, 5, "#AEB6C8", INK, 2.5) + circle(210, 48, 8, "#AEB6C8", INK, 2.5)
                + ellipse(206, 20, 22, 14, WHITE, INK, 3) + line("M200,16 q6,-6 12,0 q0,6 -6,8 l0,3", INK, 3)))
    return d


def q_stop_trap():
    def badge(d):
        return (circle(196, 56, 24, d.material("red"), width=3.5)
                + line("M196,42 L196,60", WHITE, 6) + circle(196, 70, 3.4, WHITE, stroke=None))
    return bird_doc(Bird(eyes="open", brows="determined", beak="open", wings=(6, 104), face=6, tilt=4), above=badge)


def q_back_view():
    d = Doc(240, 240)
    b = Bird(back=True, wings=(6, 6), feet="none", shadow=False)
    d.add(ellipse(120, 214, 112, 26, d.linear([(0, "#8EE39E"), (1, "#3FBF55")]), INK, 3.5))
    d.add(line("M40,206 q6,-10 10,0 M180,204 q6,-10 10,0 M150,222 q5,-8 8,0", "#2B953E", 3))
    d.add(g(b.svg(d), transform="translate(0,10)"))
    d.add(sparkle(40, 50, 10) + sparkle(206, 72, 8))
    return d


def q_peeking():
    d = Doc(240, 160)
    b = Bird(eyes="open", gaze=(0.2, -0.2), wings=(-60, -60), feet="none", shadow=False)
    clip = d.clip('<rect x="0" y="0" width="240" height="126"/>')
    d.add(f'<g clip-path="{clip}">' + g(b.svg(d), transform="translate(0,-32)") + "</g>")
    d.add(rect(4, 120, 232, 36, 14, d.material("wood", "linear"), INK, 4))
    d.add(line("M20,132 L220,132", "#D9A26A", 3, 0.7))
    # Wing tips hook over the edge.
    for x in (70, 170):
        d.add(path(f"M{x - 16},124 C{x - 14},112 {x + 14},112 {x + 16},124 C{x + 8},134 {x - 8},134 {x - 16},124 Z",
                   d.material("blueDeep")))
    return d


def q_sleepy():
    return bird_doc(Bird(eyes="closed", wings=(-6, -6), squash=0.95, blush=0.6, feet="stand"),
                    above=lambda d: nightcap(d) + zzz(176, 66, 1.1))


def q_champion():
    def medal(d):
        return (path("M108,172 L100,150 L112,150 L120,166 L128,150 L140,150 L132,172 Z", d.material("red"), width=3)
                + coin(d, 120, 182, 15))
    return bird_doc(Bird(eyes="happy", beak="grin", wings=(150, 150), blush=0.7),
                    held=medal, above=lambda d: crown(d, CX, CY - RY + 4, 1.0, -6) + sparkle(36, 50, 12) + sparkle(206, 48, 12))


def q_running_panic():
    return bird_doc(Bird(eyes="wide", brows="worried", beak="wail", wings=(150, 130), feet="run", tilt=14, face=10,
                         gaze=(1, 0)),
                    above=lambda d: sweat(54, 60) + sweat(36, 88, 0.8) + P.dust_puff(d, 30, 206, 0.28))


def q_ducking():
    return bird_doc(Bird(eyes="squeeze", beak="closed", wings=(150, 150), squash=0.8, brows="worried", front_wings=True),
                    above=P.motion_arcs(120, 64, 0.9, "#9AA3BC"))


def q_back_to_freedom():
    # The spread wings reach past the left edge: the whole bird is drawn a little smaller and to the right.
    return moved(bird_doc(Bird(eyes="closed", beak="open", wings=(120, 140), feet="tucked", shadow=False, tilt=-14,
                               blush=0.7),
                          above=sparkle(44, 46, 12) + sparkle(206, 40, 14) + sparkle(24, 150, 8)
                          + line("M20,210 C60,190 90,214 130,196", "#8EE39E", 5, 0.8)), dx=10, scale=0.9)


def q_soaring():
    return bird_doc(Bird(eyes="open", gaze=(1, -0.3), beak="closed", wings=(96, 96), feet="tucked", shadow=False,
                         tilt=-12, face=8),
                    above=P.speed_lines(14, 150, 0.22, "#CFE2FF") + line("M150,28 q20,-8 40,0", WHITE, 5, 0.8))


def q_holding_coin():
    return bird_doc(Bird(eyes="happy", beak="open", wings=(-62, -62)), held=lambda d: coin(d, 120, 166, 34, -6),
                    above=sparkle(196, 70, 12))


def q_reading_letter():
    return bird_doc(Bird(eyes="open", gaze=(0, 1), brows="raised", wings=(-66, -66)),
                    held=lambda d: P.open_letter(d, 120, 170, 0.5, -4))


# ---- The girl ----------------------------------------------------------------------------

def girl(**kw):
    return Bird("girl", **kw)


def gl_hello():
    return bird_doc(girl(eyes="happy", beak="closed", wings=(140, 8), tilt=4, blush=0.7))


def gl_calling():
    return bird_doc(girl(eyes="open", brows="worried", beak="open", wings=(8, -70), face=10, gaze=(1, -0.2)),
                    above=g(P.motion_arcs(0, 0, 0.32, "#FF6F9C"), transform="translate(196,136) rotate(90)"))


def gl_worried_window():
    d = Doc(240, 240)
    view = rect(0, 0, 200, 200, 0, d.linear([(0, "#2A2F66"), (1, "#4A4A9E")]), stroke=None)
    inner = girl(eyes="open", brows="worried", gaze=(0, 0.3), wings=(-40, -70), shadow=False, blush=0.3).svg(d)
    view += g(inner, transform="translate(10,40) scale(0.75)")
    d.add(g(scenes.window(d, 0, 0, 200, 200, view, sill=True, cross=False), transform="translate(20,12)"))
    d.add(circle(204, 30, 12, "#F4F1D8", "#C9C2A0", 2.5))
    return d


def gl_kiss():
    return bird_doc(girl(eyes="wink", beak="closed", wings=(8, -58), face=8, blush=0.9, tilt=-4),
                    above=lambda d: heart(d, 196, 96, 13) + heart(d, 214, 56, 9))


def gl_laughing():
    return bird_doc(girl(eyes="squeeze", beak="grin", wings=(-40, -40), tilt=-8, blush=0.85),
                    above=P.double_notes(196, 60, 0.35, "#FF6F9C"))


def gl_perched_singing():
    b = girl(eyes="closed", beak="open", wings=(12, 12), shadow=False, tilt=4)
    d = Doc(240, 240)
    d.add(g(b.svg(d, above=music_note(184, 70, 1.0, "#FF6F9C") + music_note(206, 38, 0.7, "#8B5CFF")),
            transform="translate(0,8)"))
    d.add(on_branch(d))
    return d


def gl_crying():
    return bird_doc(girl(eyes="closed", brows="worried", beak="wail", wings=(-50, -50), blush=0.3, squash=0.96),
                    above=tear(88, 132, 1.0) + tear(152, 132, 1.0) + tear(78, 168, 0.7) + tear(164, 170, 0.7))


# ---- The couple ----------------------------------------------------------------------------------

def pair(q, gi, box=(360, 240), qpos=(0, 0, 1.0), gpos=(120, 0, 1.0), above=lambda d: "", under=lambda d: ""):
    d = Doc(*box)
    d.add(under(d))
    d.add(g(gi.svg(d), transform=f"translate({gpos[0]},{gpos[1]}) scale({gpos[2]})"))
    d.add(g(q.svg(d), transform=f"translate({qpos[0]},{qpos[1]}) scale({qpos[2]})"))
    d.add(above(d))
    return d


def cp_cheek():
    return pair(Bird(eyes="closed", beak="closed", wings=(8, 40), tilt=9, face=10, blush=0.9),
                girl(eyes="closed", beak="closed", wings=(40, 8), tilt=-9, face=-10, blush=0.9),
                qpos=(4, 0, 1.0), gpos=(128, 0, 1.0),
                above=lambda d: heart(d, 180, 40, 20) + heart(d, 130, 66, 9) + heart(d, 232, 70, 8))


def cp_flying():
    return pair(Bird(eyes="happy", beak="open", wings=(120, 120), feet="tucked", shadow=False, tilt=-10),
                girl(eyes="happy", beak="closed", wings=(120, 120), feet="tucked", shadow=False, tilt=-10),
                qpos=(10, 30, 0.82), gpos=(150, -10, 0.82),
                above=lambda d: heart(d, 182, 150, 12) + heart(d, 206, 178, 7) + heart(d, 160, 190, 5),
                under=lambda d: P.speed_lines(40, 210, 0.25, "#CFE2FF"))


def cp_snuggled():
    d = pair(Bird(eyes="closed", beak="closed", wings=(8, -30), tilt=8, face=8, blush=0.8, shadow=False),
             girl(eyes="closed", beak="closed", wings=(-30, 8), tilt=-8, face=-8, blush=0.8, shadow=False),
             qpos=(6, 2, 1.0), gpos=(126, 2, 1.0), above=lambda d: heart(d, 180, 40, 16))
    # The branch ends inside the picture, in a twig with a leaf, never cut by an edge.
    d.add(P.branch(d, 14, 216, 330, 208, leaves=True, thick=18))
    d.add(P.twig(d, 320, 208, 334, 188))
    return d


# ---- The owner -------------------------------------------------------------------------------------

OWNER_BOX = (260, 260)


def owner_doc(o, before=lambda d: "", after=lambda d: "", behind=lambda d: "", front=lambda d: ""):
    d = Doc(*OWNER_BOX)
    d.add(before(d))
    d.add(o.svg(d, behind=behind(d), front=front(d)))
    d.add(after(d))
    return d


def ow_peeking():
    o = Owner(eyes="half", brows="sly", mouth="smirk", gaze=(-1, 0), head_tilt=-10, lean=-6,
              arms=[((196, 190), (214, 150), (178, 104))])
    return owner_doc(o, after=lambda d: line("M40,64 l-14,-8 M34,88 l-18,0", INK, 4, 0.6))


FULL = dict(head=(130, 84), torso_len=100, scale=0.74, offset=(34, 6))


def ow_tiptoe():
    o = Owner(eyes="half", brows="sly", mouth="grin", gaze=(-1, 0.2), lean=-10, **FULL,
              legs=[((108, 222), (92, 262), (74, 300)), ((152, 222), (176, 258), (188, 296))],
              arms=[((70, 150), (40, 120), (52, 90)), ((190, 150), (220, 118), (206, 88))])
    d = Doc(*OWNER_BOX)
    d.add(o.svg(d))
    d.add(line("M206,222 l16,-6 M212,238 l18,0", INK, 3.5, 0.5))
    return d


def ow_lunging():
    o = Owner(eyes="wide", brows="angry", mouth="grit", gaze=(-1, 0), lean=-14, **dict(FULL, offset=(52, 6)),
              legs=[((108, 222), (66, 256), (34, 300)), ((152, 222), (196, 250), (228, 296))],
              arms=[((76, 150), (40, 130), (10, 104), "", "back"), ((184, 150), (120, 140), (70, 124))])
    d = Doc(*OWNER_BOX)
    d.add(o.svg(d, behind=P.net_between(d, (8, 30), (40, 112), 0.6)))
    d.add(P.speed_lines(226, 90, 0.24, "#CFE2FF"))
    return d


def ow_doting():
    o = Owner(eyes="heart", brows="raised", mouth="smile", blush=0.8, head_tilt=8,
              arms=[((60, 200), (70, 170), (108, 150)), ((200, 200), (190, 170), (150, 150))])
    return owner_doc(o, after=lambda d: heart(d, 40, 50, 18) + heart(d, 218, 40, 14) + heart(d, 228, 100, 9))


def ow_offering():
    o = Owner(eyes="happy", brows="raised", mouth="grin", gaze=(-1, 0), head_tilt=-6,
              arms=[((62, 196), (40, 190), (30, 168))])
    return owner_doc(o, front=lambda d: P.treat_bowl(d, 44, 150, 0.62))


def ow_handing_phone():
    o = Owner(eyes="open", brows="raised", mouth="smile", gaze=(-1, 0),
              arms=[((62, 196), (40, 186), (36, 160))])
    return owner_doc(o, front=lambda d: P.glowing_phone(d, 40, 120, 0.42, -10))


def ow_angry():
    o = Owner(eyes="angry", brows="angry", mouth="grit", red=True, blush=0,
              arms=[((60, 196), (26, 170), (34, 124)), ((200, 196), (234, 170), (226, 124))])
    return owner_doc(o, after=lambda d: anger(206, 46, 1.3) + anger(52, 40, 0.9) +
                     line("M116,20 q6,-10 12,0 M140,14 q6,-10 12,0", "#9AA3BC", 4, 0.8))


def ow_defeated():
    o = Owner(eyes="closed", brows="worried", mouth="frown", head=(130, 112), head_tilt=14, blush=0,
              arms=[((60, 210), (54, 236), (70, 256)), ((200, 210), (206, 236), (190, 256))])
    return owner_doc(o, after=lambda d: sweat(196, 66, 1.2) + P.storm_cloud(d, 60, 34, 0.36))


def ow_gloating():
    o = Owner(eyes="half", brows="sly", mouth="smirk", gaze=(-1, 0.4), head_tilt=-4,
              arms=[((60, 200), (100, 214), (170, 196)), ((200, 200), (160, 212), (96, 198))])
    return owner_doc(o, front=lambda d: P.glowing_phone(d, 214, 132, 0.36, 14))


def ow_walking_away():
    o = Owner(back=True, eyes="closed", **FULL,
              legs=[((110, 222), (106, 262), (96, 304)), ((150, 222), (160, 258), (176, 296))],
              arms=[((66, 150), (52, 190), (60, 226)), ((194, 150), (212, 186), (214, 222))])
    d = Doc(*OWNER_BOX)
    d.add(o.svg(d, front=P.net_between(d, (276, 296), (214, 222), 0.45)))
    return d


def ow_swinging_net():
    o = Owner(eyes="squint", brows="angry", mouth="grit", gaze=(1, 0), head_tilt=6,
              arms=[((60, 196), (30, 130), (70, 52)), ((200, 196), (232, 130), (196, 52))])
    d = Doc(*OWNER_BOX)
    d.add(o.svg(d, front=P.net_between(d, (110, 30), (200, 56), 0.5)))
    d.add(line("M226,120 C250,90 254,60 240,30 M210,140 C236,112 246,80 236,50", "#CFE2FF", 6, 0.9))
    return d


# ---- Props and cards -------------------------------------------------------------------------------

def prop_doc(box, draw):
    d = Doc(*box)
    d.add(draw(d))
    return d


def fx_doc(draw, box=(120, 120)):
    d = Doc(*box)
    d.add(draw(d))
    return d


def cage_empty(open_):
    def draw(d):
        return (P.cage_back(d, 120, 140, 1.0) + P.cage_front(d, 120, 140, 1.0, door="open" if open_ else "closed",
                                                          lock=not open_))
    return prop_doc((240, 260), draw)


def jar(n):
    return prop_doc((240, 240), lambda d: P.coin_jar(d, 120, 120, n, 0.95))


def card_pic(kind):
    return prop_doc((200, 200), lambda d: P.card(d, kind))


# ---- The manifest -------------------------------------------------------------------------------------

# name: (role, render width in pixels, builder)
PICTURES = {}


def _add(role, px, names):
    for name, fn in names.items():
        PICTURES[name] = (role, px, fn)


_add("background", 1600, {n: (lambda n=n: _bg(n)) for n in scenes.BACKGROUNDS})

_add("character", 720, {
    "quobi_01_happy_singing": q_happy_singing, "quobi_02_sad_tear": q_sad_tear, "quobi_04_scared": q_scared,
    "quobi_06_lovestruck": q_lovestruck, "quobi_07_proud": q_proud, "quobi_08_flying_free": q_flying_free,
    "quobi_09_fleeing_look_back": q_fleeing, "quobi_10_uneasy_glance_back": q_uneasy,
    "quobi_11_frozen_stiff": q_frozen, "quobi_14_in_cage_sad": q_in_cage_sad,
    "quobi_15_in_cage_hypnotised": q_in_cage_hypno, "quobi_16_breaking_free": q_breaking_free,
    "quobi_17_waving_hello": q_waving, "quobi_18_perched_singing": q_perched_singing,
    "quobi_19_victory_dance": q_victory, "quobi_20_worried_thinking": q_worried,
    "quobi_21_stop_thats_a_trap": q_stop_trap, "quobi_22_back_view_horizon": q_back_view,
    "quobi_23_peeking_over_edge": q_peeking, "quobi_24_sleepy": q_sleepy, "quobi_25_champion": q_champion,
    "quobi_26_running_panic": q_running_panic, "quobi_27_ducking_dodge": q_ducking,
    "quobi_28_back_to_freedom": q_back_to_freedom, "quobi_29_soaring": q_soaring,
    "quobi_31_holding_coin": q_holding_coin, "quobi_32_reading_letter": q_reading_letter,
    "girl_01_hello_smile": gl_hello, "girl_03_calling_him": gl_calling, "girl_04_worried_at_window": gl_worried_window,
    "girl_05_blowing_kiss": gl_kiss, "girl_06_laughing": gl_laughing, "girl_07_perched_singing": gl_perched_singing,
    "girl_08_crying_missing_him": gl_crying,
    "couple_01_cheek_to_cheek": cp_cheek, "couple_02_flying_together": cp_flying,
    "couple_03_snuggled_on_branch": cp_snuggled,
    "owner_02_peeking_watching": ow_peeking, "owner_03_tiptoe_creeping": ow_tiptoe,
    "owner_04_lunging_net": ow_lunging, "owner_05_doting_hearts": ow_doting, "owner_06_offering_treats": ow_offering,
    "owner_07_handing_phone": ow_handing_phone, "owner_08_angry_red": ow_angry, "owner_09_defeated": ow_defeated,
    "owner_10_gloating": ow_gloating, "owner_12_walking_away": ow_walking_away, "owner_13_swinging_net": ow_swinging_net,
})

_add("prop", 480, {
    "prop_01_gold_cage_locked": lambda: cage_empty(False),
    # The open door swings past the right edge: the cage is drawn a little smaller and to the left.
    "prop_02_gold_cage_door_open": lambda: moved(cage_empty(True), dx=-10, scale=0.9),
    "prop_05_golden_feather_streak": lambda: prop_doc((160, 160), lambda d: P.golden_feather(d, 80, 80, 0.66, 30)),
    # The spread wings stay inside the picture.
    "prop_06_golden_wing_trophy": lambda: prop_doc((240, 240), lambda d: P.wing_trophy(d, 120, 124, 0.86)),
    "prop_07_glowing_phone": lambda: prop_doc((200, 240), lambda d: P.glowing_phone(d, 100, 120, 0.95, -8)),
    "prop_09_crown": lambda: prop_doc((160, 120), lambda d: crown(d, 80, 70, 2.2, 0)),
    "prop_10_gold_coin": lambda: prop_doc((120, 120), lambda d: coin(d, 60, 60, 54)),
    "prop_11_alarm_clock": lambda: prop_doc((200, 200), lambda d: P.alarm_clock(d, 100, 104, 1.0)),
    "prop_12_gold_padlock": lambda: prop_doc((160, 180), lambda d: P.padlock(d, 80, 104, 1.15)),
    "prop_16_leafy_bush": lambda: prop_doc((320, 220), lambda d: P.bush(d, 160, 118, 1.05)),
    "prop_17_coin_jar_0": lambda: jar(0), "prop_18_coin_jar_2": lambda: jar(2),
    "prop_19_coin_jar_5": lambda: jar(5), "prop_20_coin_jar_8": lambda: jar(8),
})

_add("card", 320, {
    "card_01_video_play": lambda: card_pic("video"), "card_02_heart_likes": lambda: card_pic("likes"),
    "card_03_shopping_cart": lambda: card_pic("cart"), "card_04_short_video": lambda: card_pic("short"),
    "card_06_notification_bell": lambda: card_pic("bell"),
})

_add("effect", 240, {
    "fx_01_heart_pink": lambda: fx_doc(lambda d: heart(d, 60, 60, 46)),
    "fx_02_heart_red": lambda: fx_doc(lambda d: heart(d, 60, 60, 46, "red")),
    "fx_03_heart_broken": lambda: fx_doc(lambda d: P.broken_heart(d, 60, 60, 44)),
    "fx_04_music_note": lambda: fx_doc(lambda d: music_note(48, 92, 2.3, "#8B5CFF")),
    "fx_05_music_notes_double": lambda: fx_doc(lambda d: P.double_notes(60, 58, 0.9, "#FF6F9C")),
    "fx_06_sparkle": lambda: fx_doc(lambda d: sparkle(60, 60, 50)),
    "fx_07_sparkles_cluster": lambda: fx_doc(lambda d: P.sparkles_cluster(60, 60, 0.72)),
    "fx_08_sweat_drop": lambda: fx_doc(lambda d: sweat(60, 14, 5.2)),
    "fx_09_tear_drop": lambda: fx_doc(lambda d: tear(60, 14, 5.2)),
    "fx_10_zzz": lambda: fx_doc(lambda d: zzz(12, 82, 2.0)),
    "fx_11_anger_mark": lambda: fx_doc(lambda d: anger(60, 60, 3.6)),
    "fx_12_storm_cloud": lambda: fx_doc(lambda d: P.storm_cloud(d, 100, 66, 1.0), (200, 170)),
    "fx_13_confetti": lambda: fx_doc(lambda d: P.confetti(d, 60, 60, 0.62)),
    "fx_14_firework": lambda: fx_doc(lambda d: P.firework(d, 60, 60, 0.6)),
    "fx_15_speed_lines": lambda: fx_doc(lambda d: P.speed_lines(100, 60, 0.9, "#FFFFFF"), (200, 120)),
    "fx_16_dust_puff": lambda: fx_doc(lambda d: P.dust_puff(d, 60, 62, 0.62)),
    "fx_17_motion_arcs": lambda: fx_doc(lambda d: P.motion_arcs(60, 104, 0.62, "#1E6BFF")),
    "fx_18_gold_starburst": lambda: fx_doc(lambda d: P.starburst(d, 60, 60, 0.58)),
})


def _bg(name):
    d = Doc(scenes.W, scenes.H)
    scenes.build(d, name)
    return d


def set_of(name):
    return name.split("_", 1)[0]


# ---- Mood pictures ----------------------------------------------------------------------------------------

MOOD_PX = 336


def mood(bird, above=lambda d: "", held=lambda d: ""):
    return bird_doc(bird, above=above, held=held)


MOODS = {
    "okay-steady": lambda: mood(Bird(eyes="open", beak="closed", wings=(10, 10), blush=0.55)),
    "morning-stretch": lambda: mood(Bird(eyes="closed", beak="o", wings=(160, 160), squash=1.05),
                                    above=lambda d: scenes.sun(d, 206, 44, 20)),
    "night-owl": lambda: mood(Bird(eyes="half", beak="closed", wings=(-6, -6), blush=0.4),
                              above=lambda d: nightcap(d) + circle(206, 50, 16, "#F4F1D8", "#C9C2A0", 3)
                              + zzz(170, 70, 0.8)),
    "focus-zen": lambda: mood(Bird(eyes="closed", beak="closed", wings=(-52, -52), feet="none", blush=0.4),
                              above=lambda d: ellipse(120, 206, 72, 12, "#8B5CFF", stroke=None, extra=' opacity="0.25"')
                              + sparkle(46, 60, 9) + sparkle(196, 60, 9)),
    "happy-dance": lambda: mood(Bird(eyes="happy", beak="grin", wings=(140, 40), feet="run", tilt=-8, blush=0.7),
                                above=lambda d: music_note(196, 76, 0.9, "#FF6F9C") + sparkle(44, 56, 10)),
    "streak-fire": lambda: mood(Bird(eyes="closed", beak="closed", wings=(-28, -28), squash=1.03, gaze=(0, -1)),
                                above=lambda d: P.golden_feather(d, 200, 84, 0.38, 24)),
    "streak-legend": lambda: mood(Bird(eyes="star", beak="grin", wings=(150, 150), blush=0.7),
                                  above=lambda d: crown(d, CX, CY - RY + 4, 1.0, -6)),
    "near-limit": lambda: mood(Bird(eyes="open", brows="worried", gaze=(0.8, -0.2), beak="closed", wings=(2, 2)),
                               above=lambda d: P.alarm_clock(d, 198, 70, 0.3) + sweat(52, 88, 0.9)),
    "limit-reached": lambda: mood(Bird(eyes="open", brows="determined", beak="closed", wings=(-28, -28), blush=0.5),
                                  above=lambda d: P.padlock(d, 200, 78, 0.42)),
    "over-today": lambda: mood(Bird(eyes="sad", brows="worried", beak="closed", wings=(0, 0), blush=0.3, squash=0.96,
                                    gaze=(0, 0.5)), above=lambda d: tear(94, 140, 1.0)),
    "bounce-back": lambda: mood(Bird(eyes="open", brows="determined", beak="grin", wings=(8, 150), tilt=-3),
                                above=lambda d: sparkle(208, 40, 12)),
    "time-won": lambda: mood(Bird(eyes="happy", beak="open", wings=(-62, -62)),
                             held=lambda d: coin(d, 120, 166, 30, -6), above=lambda d: sparkle(196, 66, 12)),
    "hello-new": lambda: mood(Bird(eyes="happy", beak="open", wings=(4, 150), tilt=-3)),
    "weekend-chill": lambda: mood(Bird(eyes="closed", beak="closed", wings=(-20, 120), tilt=-6, blush=0.6),
                                  above=lambda d: _shades(d) + music_note(200, 70, 0.8, "#2EC4D6")),
    "side-eye": lambda: mood(Bird(eyes="half", brows="skeptic", gaze=(-1, 0), beak="closed", wings=(-28, -28),
                                  face=-6)),
}


def _shades(d):
    y = 122
    return (rect(78, y - 12, 34, 22, 9, INK, stroke=None) + rect(128, y - 12, 34, 22, 9, INK, stroke=None)
            + line(f"M112,{y - 4} L128,{y - 4}", INK, 4) + line(f"M84,{y - 6} l10,0", WHITE, 3, 0.6)
            + line(f"M134,{y - 6} l10,0", WHITE, 3, 0.6))
