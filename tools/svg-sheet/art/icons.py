"""Icons on a 128 x 128 grid: 8 px margin, 6 px outline, flat fills, one highlight."""
import math

import palette as P
from portraits import darker, lighter
from svg import circle, document, ellipse, group, line, path, polygon, rect

S = 128
W = 6
INK = P.INK


def icon(items):
    return document(S, S, items)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shine(x, y, w=14, h=8, rot=-30):
    return ellipse(x, y, w, h, fill="#FFFFFF", opacity=0.55) if rot == 0 else \
        group([ellipse(0, 0, w, h, fill="#FFFFFF", opacity=0.55)], transform=f"translate({x} {y}) rotate({rot})")


# ---------------------------------------------------------------- currencies

def bacon(lean=P.BACON, fat=P.BACON_FAT, dark=P.BACON_DARK, extra=()):
    wave = "M 14,46 C 34,30 50,58 70,42 C 90,26 100,48 114,34 L 114,80 C 100,94 90,72 70,88 C 50,104 34,76 14,92 Z"
    out = [path(wave, fill=lean, stroke=INK, width=W)]
    out.append(path("M 16,62 C 34,48 50,76 70,60 C 90,44 100,66 112,52", stroke=fat, width=9))
    out.append(path("M 16,78 C 34,64 50,92 70,76 C 90,60 100,82 112,68", stroke=dark, width=5, opacity=0.5))
    out += list(extra)
    return out


def diamond():
    return [polygon([(34, 26), (94, 26), (116, 52), (64, 110), (12, 52)], fill=P.DIAMOND, stroke=INK, width=W),
            polygon([(34, 26), (48, 52), (12, 52)], fill=P.DIAMOND_LIGHT),
            polygon([(94, 26), (116, 52), (80, 52)], fill=P.DIAMOND_DARK),
            polygon([(48, 52), (80, 52), (64, 110)], fill=P.DIAMOND_LIGHT),
            polygon([(80, 52), (116, 52), (64, 110)], fill=P.DIAMOND_DARK),
            path("M 12,52 L 116,52 M 34,26 L 48,52 L 64,26 L 80,52 L 94,26 M 48,52 L 64,110 L 80,52", stroke=INK, width=4),
            polygon([(34, 26), (94, 26), (116, 52), (64, 110), (12, 52)], stroke=INK, width=W)]


def ticket():
    d = ("M 14,36 L 114,36 L 114,52 A 12 12 0 0 0 114,76 L 114,92 L 14,92 L 14,76 A 12 12 0 0 0 14,52 Z")
    return [path(d, fill=P.ACCENT, stroke=INK, width=W),
            line(86, 42, 86, 86, INK, 3),
            polygon([(44, 50), (44, 78), (68, 64)], fill=P.ERROR, stroke=INK, width=4)]


def chair_icon(colour=P.WOOD):
    return [rect(30, 14, 68, 44, 14, fill=colour, stroke=INK, width=W),
            rect(22, 58, 84, 24, 10, fill=lighter(colour, 0.25), stroke=INK, width=W),
            line(34, 84, 30, 114, INK, W), line(94, 84, 98, 114, INK, W),
            line(44, 24, 84, 24, lighter(colour, 0.4), 5)]


def prop_seat():
    return chair_icon(P.PRIMARY) + [circle(96, 34, 20, fill=P.ACCENT, stroke=INK, width=5),
                                    polygon(star_points(96, 34, 12, 5), fill="#FFFFFF")]


def magnifier(glass=P.DIAMOND_LIGHT):
    return [line(78, 78, 110, 110, INK, 18), line(78, 78, 108, 108, P.WOOD, 8),
            circle(54, 54, 36, fill=glass, stroke=INK, width=W),
            path("M 34,48 Q 38,34 52,30", stroke="#FFFFFF", width=6)]


def prop_condition():
    # A clue note under a magnifier.
    return [rect(14, 16, 70, 88, 12, fill="#FFFFFF", stroke=INK, width=W),
            line(28, 38, 68, 38, P.INK_SOFT, 5), line(28, 54, 60, 54, P.INK_SOFT, 5), line(28, 70, 52, 70, P.INK_SOFT, 5)] + \
           [group(magnifier(), transform="translate(34 30) scale(0.72)")]


# ---------------------------------------------------------------- buttons and menus

def gear():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(group([rect(-11, -56, 22, 24, 5, fill=P.SECONDARY, stroke=INK, width=W)], transform=f"translate(64 64) rotate({a})"))
    return teeth + [circle(64, 64, 38, fill=P.SECONDARY, stroke=INK, width=W), circle(64, 64, 14, fill=P.CARD, stroke=INK, width=W)]


def shop():
    return [path("M 18,48 L 110,48 L 102,110 L 26,110 Z", fill=P.PRIMARY, stroke=INK, width=W),
            path("M 42,50 L 42,36 A 22 22 0 0 1 86,36 L 86,50", stroke=INK, width=W),
            rect(18, 44, 92, 16, 6, fill=P.PRIMARY_SHADE, stroke=INK, width=W),
            polygon(star_points(64, 84, 16, 7), fill=P.ACCENT, stroke=INK, width=3)]


def tasks():
    out = [rect(22, 18, 84, 98, 14, fill="#FFFFFF", stroke=INK, width=W),
           rect(44, 10, 40, 18, 8, fill=P.PRIMARY, stroke=INK, width=W)]
    for i, y in enumerate((48, 70, 92)):
        out.append(rect(34, y - 7, 14, 14, 4, fill=P.SUCCESS if i < 2 else "#FFFFFF", stroke=INK, width=4))
        out.append(line(58, y, 92, y, P.INK_SOFT, 6))
    return out


def story():
    return [path("M 64,28 C 48,18 26,18 12,24 L 12,104 C 26,98 48,98 64,108 Z", fill="#FFFFFF", stroke=INK, width=W),
            path("M 64,28 C 80,18 102,18 116,24 L 116,104 C 102,98 80,98 64,108 Z", fill="#FFFFFF", stroke=INK, width=W),
            line(64, 30, 64, 106, INK, W),
            path("M 24,44 Q 38,40 52,44 M 24,60 Q 38,56 52,60 M 76,44 Q 90,40 104,44", stroke=P.INK_SOFT, width=4),
            path("M 84,18 L 84,58 L 94,50 L 104,58 L 104,18", fill=P.ERROR, stroke=INK, width=4)]


def rank():
    return [rect(12, 66, 32, 46, 6, fill=P.DIAMOND_LIGHT, stroke=INK, width=W),
            rect(48, 44, 32, 68, 6, fill=P.ACCENT, stroke=INK, width=W),
            rect(84, 78, 32, 34, 6, fill=P.PRIMARY, stroke=INK, width=W),
            polygon(star_points(64, 24, 16, 7), fill=P.ACCENT, stroke=INK, width=4)]


def lock(body=P.ACCENT):
    return [path("M 40,58 L 40,42 A 24 24 0 0 1 88,42 L 88,58", stroke=INK, width=14),
            path("M 40,58 L 40,42 A 24 24 0 0 1 88,42 L 88,58", stroke="#C9BBAE", width=6),
            rect(22, 54, 84, 62, 16, fill=body, stroke=INK, width=W),
            circle(64, 80, 9, fill=INK), rect(60, 82, 8, 18, 3, fill=INK)]


def skull():
    return [path("M 64,14 C 28,14 16,40 18,62 C 19,76 28,82 34,86 L 34,104 C 34,110 40,114 46,114 L 82,114 "
                 "C 88,114 94,110 94,104 L 94,86 C 100,82 109,76 110,62 C 112,40 100,14 64,14 Z",
                 fill="#FFFFFF", stroke=INK, width=W),
            ellipse(44, 62, 14, 15, fill=INK), ellipse(84, 62, 14, 15, fill=INK),
            polygon([(64, 74), (56, 90), (72, 90)], fill=INK),
            line(52, 100, 52, 114, INK, 4), line(64, 100, 64, 114, INK, 4), line(76, 100, 76, 114, INK, 4)]


def difficult():
    # Skull on a red flame: the mark of a difficult level.
    flame = ("M 64,6 C 74,26 100,34 106,66 C 112,98 90,122 64,122 C 38,122 16,98 22,68 C 26,50 38,44 40,28 "
             "C 50,38 52,46 54,52 C 56,36 58,20 64,6 Z")
    return [path(flame, fill=P.ERROR, stroke=INK, width=W),
            path("M 64,40 C 70,56 90,62 90,86 C 90,104 78,112 64,112 C 50,112 38,104 38,86 C 38,70 52,64 64,40 Z", fill=P.ACCENT),
            group(skull(), transform="translate(34 58) scale(0.47)")]


def close():
    return [circle(64, 64, 50, fill=P.ERROR, stroke=INK, width=W),
            line(44, 44, 84, 84, "#FFFFFF", 12), line(84, 44, 44, 84, "#FFFFFF", 12)]


def back():
    return [circle(64, 64, 50, fill=P.SECONDARY, stroke=INK, width=W),
            path("M 72,36 L 44,64 L 72,92", stroke="#FFFFFF", width=14)]


def tick(colour=P.SUCCESS):
    return [circle(64, 64, 50, fill=colour, stroke=INK, width=W),
            path("M 38,66 L 56,84 L 92,46", stroke="#FFFFFF", width=14)]


def heart(fill=P.ERROR, hollow=False):
    d = "M 64,112 C 30,88 12,68 12,44 C 12,26 26,14 42,14 C 52,14 60,20 64,28 C 68,20 76,14 86,14 C 102,14 116,26 116,44 C 116,68 98,88 64,112 Z"
    if hollow:
        return [path(d, fill="#E7DCD2", stroke=INK, width=W)]
    return [path(d, fill=fill, stroke=INK, width=W), shine(38, 38, 10, 6, -35)]


def timer():
    return [rect(52, 6, 24, 14, 5, fill=P.INK_SOFT, stroke=INK, width=5),
            line(98, 28, 106, 20, INK, 10),
            circle(64, 70, 48, fill="#FFFFFF", stroke=INK, width=W),
            path("M 64,70 L 64,22 A 48 48 0 0 1 106,46 Z", fill=P.ACCENT, stroke=INK, width=4),
            line(64, 70, 64, 38, INK, 7), line(64, 70, 86, 80, INK, 7), circle(64, 70, 6, fill=INK)]


def play():
    return [circle(64, 64, 50, fill=P.ADVERT, stroke=INK, width=W),
            polygon([(50, 38), (50, 90), (92, 64)], fill="#FFFFFF", stroke=INK, width=4)]


def video():
    # The advert mark: a film camera with a play triangle.
    return [rect(10, 34, 82, 60, 14, fill=P.ADVERT, stroke=INK, width=W),
            polygon([(92, 54), (118, 38), (118, 90), (92, 74)], fill=P.ADVERT_SHADE, stroke=INK, width=W),
            polygon([(40, 48), (40, 80), (66, 64)], fill="#FFFFFF")]


def advert_mark():
    # The play mark on the green face of an advert button: white on the green, so it reads there.
    return [circle(64, 64, 50, fill="#FFFFFF", stroke=INK, width=W),
            polygon([(52, 40), (52, 88), (90, 64)], fill=P.ADVERT, stroke=INK, width=5)]


def hand(skin="#FFDDC1", cuff=P.SECONDARY):
    # A pointing hand, finger up-left; used by tutorials to point at a control.
    return [path("M 38,16 C 38,8 52,8 52,16 L 52,56 L 56,56 C 56,48 70,48 70,56 L 72,58 C 72,50 86,50 86,58 L 88,62 "
                 "C 88,54 102,54 102,62 L 102,92 C 102,108 90,118 74,118 L 62,118 C 50,118 42,112 36,102 L 16,72 "
                 "C 12,64 22,56 30,62 L 38,72 Z", fill=skin, stroke=INK, width=W),
            path("M 56,56 L 56,74 M 72,58 L 72,74 M 88,62 L 88,76", stroke=INK, width=4),
            rect(58, 112, 36, 12, 4, fill=cuff, stroke=INK, width=4)]


def music(on=True):
    out = [path("M 44,92 L 44,28 L 100,16 L 100,80", stroke=INK, width=W + 4),
           path("M 44,92 L 44,28 L 100,16 L 100,80", stroke=P.PRIMARY, width=W - 2),
           ellipse(34, 94, 16, 12, fill=P.PRIMARY, stroke=INK, width=W),
           ellipse(90, 82, 16, 12, fill=P.PRIMARY, stroke=INK, width=W)]
    return out + ([] if on else off_bar())


def sound(on=True):
    out = [path("M 14,48 L 40,48 L 70,22 L 70,106 L 40,80 L 14,80 Z", fill=P.SECONDARY, stroke=INK, width=W)]
    if on:
        out += [path("M 86,44 Q 98,64 86,84", stroke=INK, width=W), path("M 98,30 Q 120,64 98,98", stroke=INK, width=W)]
    return out + ([] if on else off_bar())


def vibrate(on=True):
    out = [rect(38, 14, 52, 100, 12, fill=P.INK_SOFT, stroke=INK, width=W),
           rect(46, 26, 36, 68, 4, fill=P.DIAMOND_LIGHT),
           circle(64, 104, 4, fill="#FFFFFF")]
    if on:
        out += [path("M 24,40 L 14,52 L 24,64 L 14,76 L 24,88", stroke=INK, width=5),
                path("M 104,40 L 114,52 L 104,64 L 114,76 L 104,88", stroke=INK, width=5)]
    return out + ([] if on else off_bar())


def off_bar():
    return [line(20, 108, 108, 20, INK, 14), line(20, 108, 108, 20, P.ERROR, 7)]


def share():
    return [line(38, 64, 88, 34, INK, W), line(38, 64, 88, 94, INK, W),
            circle(36, 64, 18, fill=P.SECONDARY, stroke=INK, width=W),
            circle(92, 32, 18, fill=P.PRIMARY, stroke=INK, width=W),
            circle(92, 96, 18, fill=P.ADVERT, stroke=INK, width=W)]


def sign_in():
    return [rect(14, 24, 100, 90, 16, fill="#FFFFFF", stroke=INK, width=W),
            path("M 14,54 L 14,40 Q 14,24 30,24 L 98,24 Q 114,24 114,40 L 114,54 Z", fill=P.ERROR, stroke=INK, width=W),
            rect(34, 12, 10, 24, 5, fill=P.INK_SOFT, stroke=INK, width=4),
            rect(84, 12, 10, 24, 5, fill=P.INK_SOFT, stroke=INK, width=4),
            path("M 42,82 L 56,96 L 86,66", stroke=P.SUCCESS, width=10)]


def gift(box=P.ERROR, ribbon=P.ACCENT):
    return [rect(18, 52, 92, 62, 10, fill=box, stroke=INK, width=W),
            rect(12, 38, 104, 24, 8, fill=lighter(box, 0.15), stroke=INK, width=W),
            rect(56, 38, 16, 76, 2, fill=ribbon, stroke=INK, width=4),
            path("M 64,38 C 44,10 20,22 34,36 Z M 64,38 C 84,10 108,22 94,36 Z", fill=ribbon, stroke=INK, width=5)]


def plus(colour=P.SECONDARY):
    return [circle(64, 64, 50, fill=colour, stroke=INK, width=W),
            line(64, 38, 64, 90, "#FFFFFF", 14), line(38, 64, 90, 64, "#FFFFFF", 14)]


def minus(colour=P.SECONDARY):
    return [circle(64, 64, 50, fill=colour, stroke=INK, width=W), line(38, 64, 90, 64, "#FFFFFF", 14)]


def question(on=True):
    # The seat prop's marker on a free seat; crossed out, the wrong-drop reasons switched off.
    return [circle(64, 64, 50, fill=P.ACCENT, stroke=INK, width=W),
            path("M 46,50 Q 46,30 64,30 Q 84,30 84,48 Q 84,60 70,66 Q 64,70 64,80", stroke=INK, width=12),
            circle(64, 98, 8, fill=INK)] + ([] if on else off_bar())


def privacy():
    return [path("M 64,10 L 108,26 L 108,60 C 108,88 90,106 64,118 C 38,106 20,88 20,60 L 20,26 Z",
                 fill=P.SUCCESS, stroke=INK, width=W),
            path("M 42,64 L 58,80 L 88,48", stroke="#FFFFFF", width=12)]


def home():
    return [polygon([(64, 12), (118, 60), (104, 60), (104, 112), (24, 112), (24, 60), (10, 60)], fill=P.PRIMARY, stroke=INK, width=W),
            rect(52, 74, 24, 38, 6, fill=P.WOOD, stroke=INK, width=5)]


def star(fill=P.ACCENT, empty=False):
    pts = star_points(64, 68, 56, 25)
    if empty:
        return [polygon(pts, fill="#E7DCD2", stroke=INK, width=W)]
    # The glint is an opaque pale yellow: a translucent white one came out as a grey smudge on the
    # small, rotated stars of the win panel.
    return [polygon(pts, fill=fill, stroke=INK, width=W),
            polygon(star_points(64, 68, 34, 15), fill=lighter(fill, 0.45)),
            group([ellipse(0, 0, 9, 5, fill=lighter(fill, 0.8))], transform="translate(48 46) rotate(-30)")]


def star_box(body, band, opened=False):
    out = []
    if opened:
        out += [polygon(star_points(64, 30, 22, 10), fill=P.ACCENT, stroke=INK, width=5),
                line(30, 22, 40, 32, P.ACCENT, 6), line(98, 22, 88, 32, P.ACCENT, 6)]
        out.append(path("M 14,56 L 26,36 L 114,44 L 110,60 Z", fill=lighter(body, 0.15), stroke=INK, width=W))
    out.append(rect(16, 58, 96, 58, 10, fill=body, stroke=INK, width=W))
    if not opened:
        out.append(rect(10, 40, 108, 28, 10, fill=lighter(body, 0.15), stroke=INK, width=W))
        out.append(rect(56, 40, 16, 28, 2, fill=band, stroke=INK, width=4))
    out.append(rect(56, 58, 16, 58, 2, fill=band, stroke=INK, width=4))
    out.append(polygon(star_points(64, 88, 14, 6), fill=P.ACCENT, stroke=INK, width=3))
    return out


def level_node(state):
    if state == "done":
        return [circle(64, 70, 50, fill=P.SUCCESS_SHADE, stroke=INK, width=W),
                circle(64, 62, 50, fill=P.SUCCESS, stroke=INK, width=W),
                path("M 34,40 Q 46,24 66,22", stroke="#FFFFFF", width=7, opacity=0.7)]
    if state == "current":
        return [circle(64, 64, 60, fill=P.ACCENT, opacity=0.45),
                circle(64, 70, 48, fill=P.PRIMARY_SHADE, stroke=INK, width=W),
                circle(64, 62, 48, fill=P.PRIMARY, stroke=INK, width=W),
                path("M 36,40 Q 48,26 66,24", stroke="#FFFFFF", width=7, opacity=0.7)]
    return [circle(64, 70, 50, fill=P.DISABLED_SHADE, stroke=INK, width=W),
            circle(64, 62, 50, fill=P.DISABLED, stroke=INK, width=W)]


def id_badge():
    # Background of a seat number; the number itself is drawn by the game.
    return [circle(64, 64, 54, fill="#FFFFFF", stroke=INK, width=W), circle(64, 64, 42, stroke=P.PRIMARY, width=6)]


def difficult_info():
    # Tag under a difficult node; the game writes its text on the red part.
    return [path("M 4,40 L 124,40 L 114,64 L 124,88 L 4,88 L 14,64 Z", fill=P.ERROR, stroke=INK, width=W)]


# ---------------------------------------------------------------- grades, attributes

def grade(colour, points):
    return [polygon([(64, 6), (116, 36), (116, 92), (64, 122), (12, 92), (12, 36)], fill=colour, stroke=INK, width=W),
            polygon([(64, 22), (102, 44), (102, 84), (64, 106), (26, 84), (26, 44)], fill=lighter(colour, 0.3)),
            polygon(star_points(64, 66, 30 if points == 5 else 26, 13, points), fill="#FFFFFF", stroke=INK, width=4)]


def speed():
    return [polygon([(70, 8), (24, 72), (58, 72), (48, 120), (104, 50), (68, 50), (82, 8)], fill=P.ACCENT, stroke=INK, width=W),
            line(8, 40, 26, 40, INK, 6), line(4, 62, 18, 62, INK, 6), line(10, 84, 24, 84, INK, 6)]


def exp():
    return [polygon(star_points(52, 70, 44, 20), fill=P.DIAMOND, stroke=INK, width=W),
            polygon([(98, 14), (122, 44), (108, 44), (108, 74), (88, 74), (88, 44), (74, 44)], fill=P.SUCCESS, stroke=INK, width=5)]


def hourglass():
    return [rect(24, 8, 80, 16, 6, fill=P.WOOD, stroke=INK, width=W),
            rect(24, 104, 80, 16, 6, fill=P.WOOD, stroke=INK, width=W),
            path("M 34,24 L 94,24 C 94,52 70,56 70,64 C 70,72 94,76 94,104 L 34,104 C 34,76 58,72 58,64 C 58,56 34,52 34,24 Z",
                 fill=P.DIAMOND_LIGHT, stroke=INK, width=W),
            path("M 46,40 L 82,40 C 78,52 66,56 64,60 C 62,56 50,52 46,40 Z", fill=P.ACCENT),
            path("M 40,98 C 46,84 60,80 64,78 C 68,80 82,84 88,98 Z", fill=P.ACCENT)]


def gold_coin():
    return [circle(64, 68, 50, fill=P.ACCENT_SHADE, stroke=INK, width=W),
            circle(64, 60, 50, fill=P.ACCENT, stroke=INK, width=W),
            circle(64, 60, 34, stroke=P.ACCENT_SHADE, width=5),
            polygon(star_points(64, 60, 20, 9), fill=lighter(P.ACCENT, 0.5), stroke=P.ACCENT_SHADE, width=3)]


# ---------------------------------------------------------------- skins

BACON_SKINS = [
    dict(),                                                                         # classic
    dict(lean="#D9534A", fat="#FFF1E6", dark="#8E2E28",                             # thick cut, two fat bands
         extra=[path("M 16,46 C 34,34 50,62 70,46 C 90,30 100,52 112,40", stroke="#FFF1E6", width=7),
                path("M 14,46 C 34,30 50,58 70,42 C 90,26 100,48 114,34", stroke=INK, width=W)]),
    dict(extra=[circle(x, y, 3, fill=INK) for x, y in [(30, 60), (52, 70), (78, 54), (96, 64), (44, 86), (88, 80)]]),  # peppered
    dict(lean="#F2B441", fat="#FFF3C4", dark="#C98A1E", extra=[polygon(star_points(98, 26, 12, 5), fill="#FFFFFF", stroke=INK, width=3)]),  # golden
    dict(lean="#F27CA8", fat="#FFE3F0", dark="#C24C7E", extra=[path("M 64,108 C 50,98 44,92 44,86 C 44,80 50,78 54,80 C 58,82 62,84 64,88 C 66,84 70,82 74,80 C 78,78 84,80 84,86 C 84,92 78,98 64,108 Z", fill=P.ERROR, stroke=INK, width=3)]),  # sweet heart
    dict(lean="#8E6BB5", fat="#E6DAF5", dark="#5E4488"),                            # midnight
]
PAN_SKINS = [("#3B3B4F", P.WOOD), (P.ERROR, P.WOOD_DARK), (P.SECONDARY, "#FFFFFF"), (P.SUCCESS, P.WOOD), (P.ACCENT, P.INK), ("#C0C6CC", P.ERROR)]
HAND_SKINS = [("#FFDDC1", P.SECONDARY), ("#FFFFFF", P.ERROR), ("#E9B28A", P.SUCCESS), ("#8F5B3C", P.ACCENT), ("#9FB3C8", "#6E86A0"), (P.ACCENT, P.ERROR)]


def pan(body, handle):
    return [rect(82, 58, 44, 14, 7, fill=handle, stroke=INK, width=W),
            circle(54, 64, 46, fill=body, stroke=INK, width=W),
            circle(54, 64, 34, fill=darker(body, 0.25) if body != "#3B3B4F" else "#565670"),
            circle(54, 64, 14, fill="#FFFFFF", stroke=INK, width=3),
            circle(54, 64, 7, fill=P.ACCENT),
            path("M 28,46 Q 36,34 50,32", stroke="#FFFFFF", width=5, opacity=0.6)]


# ---------------------------------------------------------------- build

def build(write, root):
    files = {
        "Icon/Currency/Coin": bacon(),
        "Icon/Currency/Diamond": diamond(),
        "Icon/Currency/ADTicket": ticket(),
        "Icon/Currency/Prop_Seat": prop_seat(),
        "Icon/Currency/Prop_Condition": prop_condition(),
        "Icon/Setting": gear(), "Icon/Shop": shop(), "Icon/Task": tasks(), "Icon/Story": story(), "Icon/Rank": rank(),
        "Icon/Lock": lock(), "Icon/Difficult": difficult(), "Icon/Skull": skull(), "Icon/ID": id_badge(),
        "Icon/DifficultInfo": difficult_info(),
        "Icon/LevelNode_Done": level_node("done"), "Icon/LevelNode_Current": level_node("current"),
        "Icon/LevelNode_Locked": level_node("locked"),
        "Icon/Star": star(), "Icon/Star_Empty": star(empty=True),
        "Icon/StarBox_1": star_box(P.WOOD, P.ERROR), "Icon/StarBox_2": star_box(P.SECONDARY, P.ACCENT),
        "Icon/StarBox_3": star_box(P.ERROR, P.ACCENT), "Icon/StarBox_Open": star_box(P.WOOD, P.ERROR, opened=True),
        "Icon/Close": close(), "Icon/Back": back(), "Icon/Tick": tick(), "Icon/Heart": heart(),
        "Icon/Heart_Empty": heart(hollow=True), "Icon/Timer": timer(), "Icon/Play": play(), "Icon/Video": video(),
        "Icon/AdvertMark": advert_mark(),
        "Icon/Hand": hand(), "Icon/Music": music(), "Icon/Music_Off": music(False), "Icon/Sound": sound(),
        "Icon/Sound_Off": sound(False), "Icon/Vibrate": vibrate(), "Icon/Vibrate_Off": vibrate(False),
        "Icon/Share": share(), "Icon/SignIn": sign_in(), "Icon/Gift": gift(), "Icon/Plus": plus(), "Icon/Minus": minus(),
        "Icon/Question": question(), "Icon/Question_Off": question(False), "Icon/Privacy": privacy(), "Icon/Home": home(),
        "Icon/Grade/Grade_0": grade(P.SECONDARY, 4), "Icon/Grade/Grade_1": grade("#8E7CF0", 5),
        "Icon/Grade/Grade_2": grade(P.ACCENT_SHADE, 6),
        "Icon/Attribute/AddMoveSpeedScale": speed(), "Icon/Attribute/AddEXPScale": exp(),
        "Icon/Attribute/GameTime": hourglass(), "Icon/Attribute/Coin": gold_coin(),
    }
    for i, kw in enumerate(BACON_SKINS, start=1):
        files[f"Icon/Skin/Skin_Bacon_icon_{i:02d}"] = bacon(**kw)
    for i, (body, handle) in enumerate(PAN_SKINS, start=1):
        files[f"Icon/Skin/Skin_Pan_icon_0{i}"] = pan(body, handle)
    for i, (skin, cuff) in enumerate(HAND_SKINS, start=1):
        files[f"Icon/Skin/Skin_Hand_icon_0{i}"] = hand(skin, cuff)
    for name, items in files.items():
        write(root, name + ".svg", icon(items))
    return len(files)
