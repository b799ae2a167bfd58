"""Nine-slice panel pieces at their size in the 1080-wide layout.

SLICES gives each piece's fixed borders (left, top, right, bottom) in pixels:
the corners keep their size, the edges stretch one way, the middle both ways.
docs/art-style.md lists the same table.
"""
import palette as P
from icons import hand, play, star_points
from portraits import lighter
from svg import circle, document, ellipse, group, line, path, polygon, rect

INK = P.INK
W = 6


def card(w, h, fill=P.CARD, shade=P.CARD_EDGE, rx=36, drop=10, stroke=True):
    out = [rect(W / 2, drop + W / 2, w - W, h - drop - W, rx, fill=shade)]
    out.append(rect(W / 2, W / 2, w - W, h - drop - W, rx, fill=fill, stroke=INK if stroke else None, width=W if stroke else None))
    return out


def button(w, h, face, shade):
    # The advert mark is not part of any button face: the advert buttons carry "Icon/Video" as a
    # child, so it keeps its shape however the face is sliced.
    drop = 14
    return [rect(W / 2, drop, w - W, h - drop - W / 2, 40, fill=shade, stroke=INK, width=W),
            rect(W / 2, W / 2, w - W, h - drop - W, 40, fill=face, stroke=INK, width=W),
            rect(28, 16, w - 56, 16, 8, fill="#FFFFFF", opacity=0.35)]


def popup(w, h):
    head = 120
    out = card(w, h)
    out.append(path(f"M {W / 2},{head} L {W / 2},{36 + W / 2} Q {W / 2},{W / 2} {36 + W / 2},{W / 2} "
                    f"L {w - 36 - W / 2},{W / 2} Q {w - W / 2},{W / 2} {w - W / 2},{36 + W / 2} L {w - W / 2},{head} Z",
                    fill=P.PRIMARY, stroke=INK, width=W))
    out.append(rect(30, 20, w - 60, 14, 7, fill="#FFFFFF", opacity=0.35))
    out.append(rect(24, head + 24, w - 48, h - head - 58, 24, fill=P.ROW))
    return out


def bar(w, h, fill, inset=False):
    if inset:
        return [rect(W / 2, W / 2, w - W, h - W, (h - W) / 2, fill="#E9D6C0", stroke=INK, width=W),
                rect(12, 10, w - 24, 8, 4, fill="#D6BFA6")]
    return [rect(0, 0, w, h, h / 2, fill=fill), rect(12, 6, w - 24, h * 0.25, h * 0.12, fill="#FFFFFF", opacity=0.4)]


def row(w, h, fill=P.ROW, edge=P.CARD_EDGE, strip=None):
    out = [rect(3, 3, w - 6, h - 6, 28, fill=fill, stroke=edge, width=4)]
    if strip:
        out.append(rect(14, 18, 12, h - 36, 6, fill=strip))
    return out


def tab(w, h, face, active):
    d = f"M {W / 2},{h} L {W / 2},{36} Q {W / 2},{W / 2} {36},{W / 2} L {w - 36},{W / 2} Q {w - W / 2},{W / 2} {w - W / 2},{36} L {w - W / 2},{h}"
    out = [path(d + " Z", fill=face, stroke=INK, width=W)]
    if active:
        out.append(rect(24, 16, w - 48, 12, 6, fill="#FFFFFF", opacity=0.4))
    else:
        out.append(rect(0, h - 8, w, 8, 0, fill=P.INK, opacity=0.15))
    return out


def badge():
    return [circle(24, 24, 21, fill=P.ERROR, stroke="#FFFFFF", width=5), circle(17, 17, 5, fill="#FFFFFF", opacity=0.5)]


def star_marker():
    # A milestone of the weekly star bar: white, so the screen tints it gold once it is reached.
    return [polygon(star_points(32, 34, 28, 12), fill="#FFFFFF", stroke=INK, width=4)]


def prop_button():
    # A round button: flat shade under the face, the face, one highlight; the prop icon is drawn on it.
    return [circle(64, 70, 56, fill=P.CARD_EDGE, stroke=INK, width=W),
            circle(64, 62, 56, fill=P.CARD, stroke=INK, width=W),
            circle(64, 62, 44, fill=P.BG_DEEP),
            ellipse(46, 30, 16, 7, fill="#FFFFFF", opacity=0.5)]


def seat_glow():
    # The ring that lights up the free seat under a lifted portrait.
    return [circle(64, 64, 58, fill=P.ACCENT, opacity=0.35), circle(64, 64, 56, fill=None, stroke=P.ACCENT, width=8)]


def seat_wrong():
    # A wrong drop: the seat flashes red with a cross.
    return [circle(64, 64, 58, fill=P.ERROR, opacity=0.45), circle(64, 64, 56, fill=None, stroke=P.ERROR, width=8),
            line(40, 40, 88, 88, stroke="#FFFFFF", width=18), line(88, 40, 40, 88, stroke="#FFFFFF", width=18),
            line(40, 40, 88, 88, stroke=P.ERROR_SHADE, width=10), line(88, 40, 40, 88, stroke=P.ERROR_SHADE, width=10)]


def lift_shadow():
    # The flat shadow under a lifted portrait.
    return [ellipse(64, 32, 60, 28, fill=P.INK, opacity=0.3)]


def person_card():
    w, h = 180, 230
    out = card(w, h, rx=28)
    out.append(rect(14, 14, w - 28, w - 28, 22, fill=P.BG))
    out.append(rect(14, h - 66, w - 28, 40, 14, fill=P.BG_DEEP))
    return out


def time_box(face=P.INK):
    w, h = 280, 100
    out = [rect(W / 2, W / 2, w - W, h - W, (h - W) / 2, fill=face, stroke=INK, width=W),
           circle(50, 50, 34, fill="#FFFFFF", stroke=INK, width=4),
           line(50, 50, 50, 28, INK, 6), line(50, 50, 66, 58, INK, 6)]
    return out


def currency_pill():
    w, h = 300, 84
    return [rect(W / 2, W / 2, w - W, h - W, (h - W) / 2, fill="#FFFFFF", stroke=INK, width=W),
            circle(w - 42, h / 2, 26, fill=P.SUCCESS, stroke=INK, width=4),
            line(w - 42, h / 2 - 12, w - 42, h / 2 + 12, "#FFFFFF", 7), line(w - 54, h / 2, w - 30, h / 2, "#FFFFFF", 7)]


def difficult_banner():
    w, h = 1080, 240
    return [polygon([(0, 60), (120, 60), (90, 120), (120, 180), (0, 180)], fill=P.ERROR_SHADE, stroke=INK, width=W),
            polygon([(1080, 60), (960, 60), (990, 120), (960, 180), (1080, 180)], fill=P.ERROR_SHADE, stroke=INK, width=W),
            rect(80, 30, 920, 180, 30, fill=P.ERROR, stroke=INK, width=W),
            rect(110, 50, 860, 16, 8, fill="#FFFFFF", opacity=0.3),
            polygon(star_points(160, 120, 36, 15), fill=P.ACCENT, stroke=INK, width=4),
            polygon(star_points(920, 120, 36, 15), fill=P.ACCENT, stroke=INK, width=4)]


def toggle(on):
    # The round knob of a switch; the track under it changes colour (Bar_Bg off, Bar_Fill_Green on).
    out = [circle(40, 43, 33, fill=P.INK, opacity=0.2),
           circle(40, 39, 33, fill="#FFFFFF", stroke=INK, width=W),
           ellipse(30, 26, 10, 6, fill=P.BG_DEEP)]
    out.append(circle(40, 39, 11, fill=P.SUCCESS if on else P.DISABLED))
    return out


def check(on):
    # A check box (the win panel's "watch for five times" choice): a white square, ticked when on.
    out = [rect(4, 4, 72, 72, 18, fill="#FFFFFF", stroke=INK, width=W)]
    if on:
        out.append(path("M 20,40 L 34,54 L 60,24", stroke=P.SUCCESS, width=10))
    return out


def logo():
    # The game's emblem (the app icon: a smiling guest on a blue seat with a green tick) over the
    # left end of a white plate; the game writes its title on the plate.
    w, h = 760, 280
    plate = [rect(200, 74, 550, 150, 40, fill=P.PRIMARY_SHADE, stroke=INK, width=W),
             rect(200, 60, 550, 150, 40, fill="#FFFFFF", stroke=INK, width=W),
             rect(250, 74, 460, 14, 7, fill=P.BG_DEEP)]
    emblem = [rect(10, 10, 236, 236, 52, fill=P.PRIMARY, stroke=INK, width=8),
              rect(40, 26, 176, 18, 9, fill="#FFFFFF", opacity=0.45),
              rect(76, 188, 18, 38, 6, fill=INK), rect(162, 188, 18, 38, 6, fill=INK),
              rect(66, 104, 124, 78, 26, fill=P.SECONDARY, stroke=INK, width=7),
              path("M 96,160 C 96,136 110,126 128,126 C 146,126 160,136 160,160 Z", fill="#FFFFFF", stroke=INK, width=6),
              circle(128, 94, 34, fill="#FFDDC1", stroke=INK, width=7),
              path("M 94,92 C 92,62 112,54 128,54 C 150,54 164,64 162,92 C 152,78 140,72 124,72 C 110,74 100,80 94,92 Z",
                   fill="#3B2A22", stroke=INK, width=5),
              circle(116, 98, 5, fill=INK), circle(140, 98, 5, fill=INK),
              path("M 119,111 Q 128,119 137,111", stroke=INK, width=5),
              rect(50, 160, 156, 36, 18, fill=P.SECONDARY_SHADE, stroke=INK, width=7),
              circle(196, 70, 32, fill=P.SUCCESS, stroke=INK, width=7),
              path("M 180,70 L 192,82 L 213,59", stroke="#FFFFFF", width=9)]
    return plate + [group(emblem, transform=f"translate(4 {(h - 256) / 2})")]


def handle():
    return [circle(32, 34, 26, fill=P.INK, opacity=0.2), circle(32, 30, 26, fill="#FFFFFF", stroke=INK, width=W),
            circle(32, 30, 10, fill=P.PRIMARY)]


def road(fill):
    return [rect(0, 0, 200, 28, 14, fill=fill, stroke=INK, width=4)]


def home_bg():
    w, h = 1080, 2340
    out = [rect(0, 0, w, h, 0, fill=P.BG)]
    for x, y, r, c in [(120, 260, 180, P.BG_DEEP), (980, 520, 240, P.BG_DEEP), (60, 1300, 220, "#FFE9CC"),
                       (1000, 1700, 200, "#FFE9CC"), (540, 2260, 360, P.BG_DEEP)]:
        out.append(circle(x, y, r, fill=c))
    for x, y in [(300, 640), (780, 980), (220, 1820), (860, 2060), (640, 380)]:
        out.append(polygon(star_points(x, y, 22, 9), fill=P.ACCENT, opacity=0.5))
    return out


# name: (width, height, items, slice borders left, top, right, bottom or None for fixed size)
PIECES = {
    "Card": (240, 240, card(240, 240), (48, 48, 48, 58)),
    "Card_Inner": (160, 160, row(160, 160, fill=P.ROW, edge=P.CARD_EDGE), (36, 36, 36, 36)),
    "Button_Primary": (320, 128, button(320, 128, P.PRIMARY, P.PRIMARY_SHADE), (56, 48, 56, 62)),
    "Button_Secondary": (320, 128, button(320, 128, P.SECONDARY, P.SECONDARY_SHADE), (56, 48, 56, 62)),
    "Button_Red": (320, 128, button(320, 128, P.ERROR, P.ERROR_SHADE), (56, 48, 56, 62)),
    "Button_Disabled": (320, 128, button(320, 128, P.DISABLED, P.DISABLED_SHADE), (56, 48, 56, 62)),
    "Button_Advert": (320, 128, button(320, 128, P.ADVERT, P.ADVERT_SHADE), (56, 48, 56, 62)),
    "Popup_Frame": (640, 720, popup(640, 720), (60, 150, 60, 70)),
    "Bar_Bg": (240, 48, bar(240, 48, None, inset=True), (26, 22, 26, 22)),
    "Bar_Fill": (240, 36, bar(240, 36, P.PRIMARY), (20, 16, 20, 16)),
    "Bar_Fill_Green": (240, 36, bar(240, 36, P.SUCCESS), (20, 16, 20, 16)),
    "Bar_Fill_Star": (240, 36, bar(240, 36, P.ACCENT), (20, 16, 20, 16)),
    "ListRow": (480, 140, row(480, 140, fill=P.ROW), (40, 40, 40, 40)),
    "ClueRow": (300, 100, row(300, 100, fill="#FFFFFF", strip=P.LINK), (40, 32, 32, 32)),
    "ClueRow_Done": (300, 100, row(300, 100, fill="#EAF7EC", edge="#BFE5C6", strip=P.SUCCESS), (40, 32, 32, 32)),
    "Tab_On": (240, 110, tab(240, 110, P.CARD, True), (40, 40, 40, 20)),
    "Tab_Off": (240, 110, tab(240, 110, P.SECONDARY, False), (40, 40, 40, 20)),
    "Badge_RedPoint": (48, 48, badge(), None),
    "Star_Marker": (64, 64, star_marker(), None),
    "PropButton": (128, 128, prop_button(), None),
    "SeatGlow": (128, 128, seat_glow(), None),
    "SeatWrong": (128, 128, seat_wrong(), None),
    "LiftShadow": (128, 64, lift_shadow(), None),
    "PersonCard": (180, 230, person_card(), (40, 40, 40, 80)),
    "TimeBox": (280, 100, time_box(), (100, 40, 50, 40)),
    "TimeBox_Urgent": (280, 100, time_box(P.ERROR), (100, 40, 50, 40)),
    "CurrencyPill": (300, 84, currency_pill(), (42, 36, 90, 36)),
    "Banner_Difficult": (1080, 240, difficult_banner(), (200, 0, 200, 0)),
    "Toggle_Off": (80, 80, toggle(False), None),
    "Toggle_On": (80, 80, toggle(True), None),
    "Check_Off": (80, 80, check(False), None),
    "Check_On": (80, 80, check(True), None),
    "Slider_Handle": (64, 64, handle(), None),
    "Logo": (760, 280, logo(), None),
    "Road_Line": (200, 28, road(P.DISABLED), (14, 14, 14, 14)),
    "Road_LineProgress": (200, 28, road(P.SUCCESS), (14, 14, 14, 14)),
    "Home_Bg": (1080, 2340, home_bg(), None),
}


def build(write, root):
    for name, (w, h, items, _) in PIECES.items():
        write(root, f"Art/Panel/{name}.svg", document(w, h, items))
    return len(PIECES)


def slice_table():
    lines = ["| piece | size (px) | slice left, top, right, bottom |", "|---|---|---|"]
    for name, (w, h, _, s) in PIECES.items():
        lines.append(f"| Art/Panel/{name} | {w} × {h} | {', '.join(map(str, s)) if s else 'fixed size'} |")
    return "\n".join(lines)
