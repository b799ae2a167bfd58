"""Map furniture, top-down, at 100 px per world unit.

Pieces and sizes follow the seat layouts in docs/maps.md ("MapArt/<Scene>/<Piece>").
Chairs are drawn facing up: the backrest at the bottom edge, the open front at the
top; the seat object's rotation turns them to face their table.
"""
import palette as P
from icons import star_points
from portraits import darker, lighter
from svg import circle, document, ellipse, group, line, path, polygon, rect

U = 100
INK = P.INK
W = 5


def piece(w_units, h_units, items):
    return document(int(w_units * U), int(h_units * U), items)


# ---------------------------------------------------------------- seats

def chair(seat=P.WOOD_LIGHT, frame=P.WOOD, cushion=None, arms=False):
    out = [rect(14, 10, 122, 112, 20, fill=frame, stroke=INK, width=W),
           rect(24, 18, 102, 88, 16, fill=seat, stroke=INK, width=4)]
    if cushion:
        out.append(rect(34, 26, 82, 70, 18, fill=cushion, stroke=INK, width=4))
    # Front lip: a notch that points the way the sitter faces.
    out.append(polygon([(63, 18), (75, 6), (87, 18)], fill=frame, stroke=INK, width=4))
    if arms:
        out += [rect(6, 30, 18, 90, 8, fill=frame, stroke=INK, width=4), rect(126, 30, 18, 90, 8, fill=frame, stroke=INK, width=4)]
    out.append(rect(8, 108, 134, 34, 14, fill=darker(frame, 0.12), stroke=INK, width=W))  # backrest
    out.append(line(26, 118, 124, 118, lighter(frame, 0.35), 5))
    return out


def cushion():
    out = [rect(12, 12, 126, 126, 40, fill=P.PRIMARY, stroke=INK, width=W),
           rect(30, 30, 90, 90, 30, fill=lighter(P.PRIMARY, 0.3))]
    for x, y in [(30, 30), (120, 30), (30, 120), (120, 120)]:
        out.append(circle(x, y, 7, fill=P.ACCENT, stroke=INK, width=3))
    out.append(circle(75, 75, 6, fill=P.PRIMARY_SHADE))
    # A bolster along the back says which way the sitter faces.
    out.append(rect(16, 112, 118, 30, 15, fill=P.SECONDARY, stroke=INK, width=W))
    out.append(polygon([(63, 16), (75, 2), (87, 16)], fill=P.PRIMARY_SHADE, stroke=INK, width=4))
    return out


def bus_seat():
    return chair(seat="#6BA8E0", frame="#3F7FBF", cushion="#8EC2F0", arms=False) + \
        [rect(52, 122, 46, 12, 5, fill=P.ACCENT, stroke=INK, width=3)]


# ---------------------------------------------------------------- walls and doors

def door(w=2.4, h=1.0):
    px, py = w * U, h * U
    return [rect(0, py * 0.35, px, py * 0.3, 6, fill=P.WOOD_DARK, stroke=INK, width=W),
            rect(px * 0.2, py * 0.2, px * 0.6, py * 0.6, 10, fill=P.WOOD_LIGHT, stroke=INK, width=W),
            circle(px * 0.72, py * 0.5, 6, fill=P.ACCENT, stroke=INK, width=3),
            rect(px * 0.26, py * 0.32, px * 0.2, py * 0.36, 6, fill=P.WOOD, opacity=0.6)]


def window_h(w, h, frame="#FFFFFF", glass="#BFE6F6"):
    px, py = w * U, h * U
    out = [rect(4, 4, px - 8, py - 8, 16, fill=frame, stroke=INK, width=W),
           rect(18, 18, px - 36, py - 36, 10, fill=glass, stroke=INK, width=4)]
    panes = max(2, int(px // 170))
    for i in range(1, panes):
        x = 18 + (px - 36) * i / panes
        out.append(line(x, 18, x, py - 18, INK, 4))
    out.append(path(f"M 34,{py - 30} L {min(90, px * 0.3)},{30}", stroke="#FFFFFF", width=8, opacity=0.7))
    return out


def window_v(w, h, **kw):
    # A window on a side wall: the horizontal drawing turned a quarter.
    px, py = w * U, h * U
    return [group(window_h(h, w, **kw), transform=f"translate({px} 0) rotate(90)")]


# ---------------------------------------------------------------- floors

def planks(w, h, base, seam, step=100, stagger=True):
    px, py = int(w * U), int(h * U)
    out = [rect(0, 0, px, py, 0, fill=base)]
    for i, y in enumerate(range(step, py, step)):
        out.append(line(0, y, px, y, seam, 4))
    for i, y in enumerate(range(0, py, step)):
        off = (i % 2) * 170 if stagger else 0
        for x in range(off + 120, px, 340):
            out.append(line(x, y + 8, x, y + step - 8, seam, 4))
    return out


def tiles(w, h, a, b, step=100):
    px, py = int(w * U), int(h * U)
    out = [rect(0, 0, px, py, 0, fill=a)]
    for j, y in enumerate(range(0, py, step)):
        for i, x in enumerate(range(0, px, step)):
            if (i + j) % 2:
                out.append(rect(x, y, step, step, 0, fill=b))
    return out


def room_floor(w, h, base, seam, wall=P.WOOD_DARK, pattern="planks"):
    px, py = int(w * U), int(h * U)
    out = planks(w, h, base, seam) if pattern == "planks" else tiles(w, h, base, seam)
    out.append(rect(12, 12, px - 24, py - 24, 30, stroke=wall, width=24))
    return out


def grass(w, h):
    px, py = int(w * U), int(h * U)
    out = [rect(0, 0, px, py, 0, fill=P.GRASS)]
    spots = [(180, 240), (520, 150), (980, 300), (1150, 800), (240, 900), (700, 1060), (420, 620), (1040, 1100), (860, 540)]
    for x, y in spots:
        out.append(ellipse(x, y, 90, 50, fill=P.GRASS_DARK, opacity=0.45))
        out.append(path(f"M {x - 12},{y + 6} l 6,-18 l 6,18 l 6,-14 l 6,14", stroke=darker(P.GRASS_DARK, 0.15), width=4))
    for x, y, c in [(320, 420, "#FFFFFF"), (900, 180, P.ACCENT), (1160, 520, "#F8CFE0"), (140, 1100, "#FFFFFF"), (600, 300, P.ACCENT)]:
        for dx, dy in [(-8, 0), (8, 0), (0, -8), (0, 8)]:
            out.append(circle(x + dx, y + dy, 7, fill=c))
        out.append(circle(x, y, 5, fill=P.PRIMARY))
    return out


# ---------------------------------------------------------------- tables and furniture

def round_table(d, cloth=P.WOOD_LIGHT, edge=P.WOOD, decor=True, flowers=False, card=False):
    px = d * U
    c = px / 2
    out = [circle(c, c + 8, c - 6, fill=darker(edge, 0.2)),
           circle(c, c, c - 6, fill=edge, stroke=INK, width=W),
           circle(c, c, c - 24, fill=cloth, stroke=INK, width=4)]
    if decor:
        n = 8 if d > 3 else 6
        import math
        for i in range(n):
            a = math.radians(i * 360 / n - 90)
            x, y = c + (c - 62) * math.cos(a), c + (c - 62) * math.sin(a)
            out.append(circle(x, y, 26, fill="#FFFFFF", stroke=INK, width=3))
            out.append(circle(x, y, 15, fill=P.BG, stroke=P.CARD_EDGE, width=3))
    if card:
        # A plain table card where the map writes the table's name, a small posy above it.
        for dx, dy, fill in [(-12, -31, "#F27CA8"), (12, -31, "#F27CA8"), (0, -36, P.ACCENT)]:
            out.append(circle(c + dx, c + dy, 8, fill=fill, stroke=INK, width=2.5))
        out.append(rect(c - 58, c - 19, 116, 38, 10, fill=P.BG, stroke=P.CARD_EDGE, width=3))
    elif flowers:
        for dx, dy in [(-18, -10), (16, -14), (0, 14), (-4, -2)]:
            out.append(circle(c + dx, c + dy, 16, fill="#F27CA8", stroke=INK, width=3))
            out.append(circle(c + dx, c + dy, 6, fill=P.ACCENT))
    elif decor:
        out.append(circle(c, c, 40, fill=P.PRIMARY, stroke=INK, width=4))
        out.append(ellipse(c - 8, c - 6, 14, 10, fill=P.ACCENT))
        out.append(ellipse(c + 12, c + 8, 12, 8, fill=P.SUCCESS))
    return out


def blanket(w):
    px = w * U
    out = [rect(6, 6, px - 12, px - 12, 24, fill="#FFFFFF", stroke=INK, width=W)]
    step = (px - 12) / 6
    for i in range(6):
        out.append(rect(6 + i * step + step * 0.25, 6, step * 0.5, px - 12, 0, fill=P.ERROR, opacity=0.55))
        out.append(rect(6, 6 + i * step + step * 0.25, px - 12, step * 0.5, 0, fill=P.ERROR, opacity=0.55))
    out.append(rect(6, 6, px - 12, px - 12, 24, stroke=INK, width=W))
    # Basket and food in the middle, where no seat is.
    c = px / 2
    out += [rect(c - 50, c - 30, 100, 70, 14, fill=P.WOOD, stroke=INK, width=W),
            path(f"M {c - 40},{c - 30} Q {c},{c - 80} {c + 40},{c - 30}", stroke=INK, width=W),
            line(c - 50, c, c + 50, c, P.WOOD_DARK, 4),
            circle(c - 70, c + 60, 20, fill="#FFFFFF", stroke=INK, width=3), circle(c - 70, c + 60, 10, fill=P.ERROR),
            circle(c + 70, c + 60, 20, fill="#FFFFFF", stroke=INK, width=3), ellipse(c + 70, c + 60, 12, 8, fill=P.ACCENT)]
    return out


def tree(w):
    px = w * U
    c = px / 2
    out = [circle(c + 10, c + 14, c - 20, fill=darker(P.GRASS_DARK, 0.3), opacity=0.5)]
    for dx, dy, r in [(-50, -30, 80), (50, -40, 78), (-40, 50, 78), (50, 40, 82), (0, 0, 90)]:
        out.append(circle(c + dx, c + dy, r, fill="#6FB552", stroke=INK, width=W))
    for dx, dy in [(-30, -40), (40, 20), (-20, 50), (60, -30)]:
        out.append(circle(c + dx, c + dy, 14, fill=P.ERROR, stroke=INK, width=3))
    return out


def student_desk():
    return [rect(6, 6, 148, 58, 10, fill=P.WOOD_LIGHT, stroke=INK, width=W),
            rect(20, 16, 46, 36, 4, fill="#FFFFFF", stroke=INK, width=3),
            line(80, 30, 130, 30, P.SECONDARY, 6), circle(140, 30, 5, fill=P.ERROR)]


def blackboard():
    px, py = 700, 120
    return [rect(4, 4, px - 8, py - 8, 12, fill=P.WOOD, stroke=INK, width=W),
            rect(20, 16, px - 40, py - 44, 6, fill="#3E7358", stroke=INK, width=4),
            path("M 60,50 Q 100,30 140,56 M 200,40 L 300,40 M 200,62 L 260,62", stroke="#FFFFFF", width=5, opacity=0.7),
            rect(480, py - 26, 60, 12, 4, fill="#FFFFFF", stroke=INK, width=3)]


def office_desks():
    px, py = 860, 260
    out = [rect(6, 6, px - 12, py - 12, 18, fill="#E8E2D8", stroke=INK, width=W),
           line(10, py / 2, px - 10, py / 2, INK, 4)]
    for i in range(4):
        x = 100 + i * 200  # seat x -3, -1, 1, 3 relative to centre 430
        for top in (True, False):
            y = 30 if top else py - 78
            # Monitors face their sitter: the screen side towards the chair.
            out.append(rect(x - 44, y + (10 if top else 28), 88, 14, 5, fill="#3B3B4F", stroke=INK, width=3))
            out.append(rect(x - 30, y + (30 if top else 6), 60, 16, 4, fill="#FFFFFF", stroke=INK, width=3))
        out.append(circle(x + 70, 60, 12, fill="#FFFFFF", stroke=INK, width=3))
    out.append(circle(px - 40, py / 2, 26, fill=P.GRASS_DARK, stroke=INK, width=4))
    return out


def bus_body():
    px, py = 860, 1140
    out = [rect(6, 6, px - 12, py - 12, 90, fill="#FFC93C", stroke=INK, width=W),
           rect(40, 40, px - 80, py - 80, 60, fill="#D8D2C8", stroke=INK, width=4),
           rect(px / 2 - 60, 60, 120, py - 120, 20, fill="#C2BBAF")]
    for y in range(120, py - 80, 110):
        out.append(line(px / 2 - 50, y, px / 2 + 50, y, "#B0A89B", 4))
    for side in (18, px - 30):
        for y in range(140, py - 140, 190):
            out.append(rect(side, y, 12, 140, 6, fill="#BFE6F6", stroke=INK, width=3))
    out.append(rect(px / 2 - 200, 20, 400, 24, 10, fill="#BFE6F6", stroke=INK, width=3))
    return out


def driver():
    px, py = 160, 120
    return [rect(20, 50, 120, 64, 16, fill="#3F7FBF", stroke=INK, width=W),
            circle(80, 40, 34, stroke=INK, width=12), circle(80, 40, 34, stroke="#3B3B4F", width=6),
            line(80, 40, 80, 74, "#3B3B4F", 6), circle(80, 40, 8, fill="#3B3B4F")]


def bus_door():
    return [rect(4, 4, 42, 172, 10, fill="#BFE6F6", stroke=INK, width=W), line(25, 10, 25, 170, INK, 4)]


def screen():
    px, py = 1000, 100
    return [rect(4, 14, px - 8, 72, 20, fill="#3B3B4F", stroke=INK, width=W),
            rect(30, 26, px - 60, 48, 10, fill="#F2F7FF"),
            path(f"M 30,74 L 200,26 M 260,74 L 330,26", stroke="#FFFFFF", width=10, opacity=0.8)]


def hall(w, h, carpet, stripe, edge):
    px, py = int(w * U), int(h * U)
    out = [rect(0, 0, px, py, 0, fill=carpet)]
    for y in range(150, py, 190):
        out.append(rect(0, y, px, 20, 0, fill=stripe, opacity=0.5))
    out.append(rect(12, 12, px - 24, py - 24, 30, stroke=edge, width=24))
    return out


def exit_sign():
    return [rect(6, 20, 108, 70, 14, fill=P.SUCCESS, stroke=INK, width=W),
            path("M 30,56 L 70,56 M 56,40 L 74,56 L 56,72", stroke="#FFFFFF", width=9),
            rect(84, 34, 14, 42, 3, fill="#FFFFFF")]


def wedding_hall():
    px, py = 1300, 1200
    out = tiles(13, 12, "#FBEFF2", "#F6E1E8")
    out.append(rect(px / 2 - 90, 0, 180, py, 0, fill="#E5536A", opacity=0.85))  # aisle carpet
    for y in range(40, py, 120):
        out.append(circle(px / 2, y, 8, fill=P.ACCENT))
    out.append(rect(12, 12, px - 24, py - 24, 30, stroke="#E3B7C6", width=24))
    return out


def arch():
    px, py = 400, 120
    out = [path("M 20,110 Q 200,-40 380,110", stroke=INK, width=34), path("M 20,110 Q 200,-40 380,110", stroke=P.GRASS_DARK, width=22)]
    for i, x in enumerate(range(40, 380, 40)):
        y = 110 - (1 - ((x - 200) / 180) ** 2) * 74
        out.append(circle(x, y, 16, fill=["#F27CA8", "#FFFFFF", P.ACCENT][i % 3], stroke=INK, width=3))
    out.append(path("M 200,56 C 186,44 176,40 176,32 C 176,24 184,22 190,24 C 196,26 198,30 200,34 C 202,30 204,26 210,24 C 216,22 224,24 224,32 C 224,40 214,44 200,56 Z",
                    fill=P.ERROR, stroke=INK, width=3))
    return out


def wedding_table():
    # The table's name (主桌, 亲友桌, 同事桌) is written on its middle: a card there keeps it legible.
    out = round_table(2.6, cloth="#FFFFFF", edge="#F6D5DF", decor=True, card=True)
    return out


def train_floor():
    px, py = 1000, 800
    out = [rect(0, 0, px, py, 0, fill="#D9CBB8"), rect(100, 0, px - 200, py, 0, fill="#8E6BB5", opacity=0.35)]
    for x in range(140, px - 100, 80):
        out.append(line(x, 0, x, py, "#8E6BB5", 3))
    out.append(rect(12, 12, px - 24, py - 24, 30, stroke="#6E86A0", width=24))
    return out


def bench():
    # Drawn facing up like a chair: backrest along the bottom.
    px, py = 640, 140
    out = [rect(6, 6, px - 12, py - 30, 20, fill="#8E6BB5", stroke=INK, width=W)]
    for i in range(3):
        x = 100 + i * 200 + 20
        out.append(rect(x - 80, 16, 160, py - 56, 14, fill="#B69BDC", stroke=INK, width=3))
    out.append(rect(4, py - 40, px - 8, 36, 14, fill="#5E4488", stroke=INK, width=W))
    return out


def train_table():
    return [rect(10, 10, 140, 140, 16, fill="#FFFFFF", stroke=INK, width=W),
            rect(24, 24, 112, 112, 10, fill=P.WOOD_LIGHT),
            rect(40, 40, 34, 44, 8, fill=P.SECONDARY, stroke=INK, width=3),
            circle(104, 96, 18, fill="#FFFFFF", stroke=INK, width=3), circle(104, 96, 9, fill=P.WOOD_DARK)]


def train_door():
    return [rect(6, 6, 88, 288, 12, fill="#9FB3C8", stroke=INK, width=W),
            rect(26, 40, 48, 90, 8, fill="#BFE6F6", stroke=INK, width=3),
            circle(30, 170, 7, fill=P.ACCENT, stroke=INK, width=3)]


def sign_plate(w, h):
    # The light plate behind a sign's words (row numbers, doors, windows, table names).
    px, py = w * U, h * U
    return [rect(3, 3, px - 6, py - 6, min(px, py) / 2 - 3, fill="#FFF9F0", stroke=INK, width=4)]


PIECES = {
    "Common/Chair": (1.5, 1.5, chair()),
    "Common/Sign": (2.0, 0.6, sign_plate(2.0, 0.6)),
    "Common/SignTall": (0.6, 1.6, sign_plate(0.6, 1.6)),
    "Common/Door": (2.4, 1.0, door()),
    "Dining/Floor": (13, 12, room_floor(13, 12, "#F2D4AE", "#E2BC8E")),
    "Dining/Window": (7, 1.4, window_h(7, 1.4)),
    "Dining/Table": (3.8, 3.8, round_table(3.8)),
    "Picnic/Grass": (13, 12, grass(13, 12)),
    "Picnic/Tree": (3, 3, tree(3)),
    "Picnic/Blanket": (3.6, 3.6, blanket(3.6)),
    "Picnic/Cushion": (1.5, 1.5, cushion()),
    "Train/Floor": (10, 8, train_floor()),
    "Train/Window": (1.0, 5.0, window_v(1.0, 5.0)),
    "Train/Door": (1.0, 3.0, train_door()),
    "Train/Bench": (6.4, 1.4, bench()),
    "Train/Table": (1.6, 1.6, train_table()),
    "Office/Floor": (13, 12, room_floor(13, 12, "#C9D6E3", "#B7C6D6", wall="#6E86A0", pattern="tiles")),
    "Office/Window": (1.0, 6.0, window_v(1.0, 6.0)),
    "Office/Desks": (8.6, 2.6, office_desks()),
    "Classroom/Floor": (13, 12, room_floor(13, 12, "#EFE3CF", "#E2D2B8", wall="#9C7A5B")),
    "Classroom/Blackboard": (7, 1.2, blackboard()),
    "Classroom/Window": (0.8, 8.0, window_v(0.8, 8.0)),
    "Classroom/Desk": (1.6, 0.7, student_desk()),
    "Bus/Body": (8.6, 11.4, bus_body()),
    "Bus/Driver": (1.6, 1.2, driver()),
    "Bus/Door": (0.5, 1.8, bus_door()),
    "Bus/Seat": (1.5, 1.5, bus_seat()),
    "Cinema/Hall": (13, 12, hall(13, 12, "#7A2E3A", "#8E3A48", "#4A1E26")),
    "Cinema/Screen": (10, 1.0, screen()),
    "Cinema/Exit": (1.2, 1.0, exit_sign()),
    "Cinema/Seat": (1.5, 1.5, chair(seat="#E5536A", frame="#B53A4A", cushion="#F27C8A", arms=True)),
    "Wedding/Hall": (13, 12, wedding_hall()),
    "Wedding/Arch": (4, 1.2, arch()),
    "Wedding/Table": (2.6, 2.6, wedding_table()),
    "Wedding/Chair": (1.5, 1.5, chair(seat="#FFFFFF", frame="#F6D5DF", cushion="#FBEFF2")),
}


def build(write, root):
    for name, (w, h, items) in PIECES.items():
        write(root, f"MapArt/{name}.svg", piece(w, h, items))
    return len(PIECES)
