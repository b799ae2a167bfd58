"""Head-and-shoulders portraits for the ten person kinds.

Every portrait is a 256 x 256 bust on a rounded-square backdrop. The kinds are
told apart by silhouette (hair shape, ears, beards, horns, hats), the portraits
inside one kind by hair, skin tone, clothes and accessories.
"""
import math

import palette as P
from svg import circle, document, ellipse, group, line, path, polygon, rect

SIZE = 256
R = 44          # backdrop corner radius
W = 6           # outline width at 256 px
INK = P.OUTLINE


def darker(hex_colour, amount=0.18):
    c = hex_colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{max(0, int(v * (1 - amount))):02X}" for v in rgb)


def lighter(hex_colour, amount=0.35):
    c = hex_colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{min(255, int(v + (255 - v) * amount)):02X}" for v in rgb)


# ---------------------------------------------------------------- frame

def backdrop(colour):
    return rect(0, 0, SIZE, SIZE, R, fill=colour)


def ring(colour):
    # Drawn last, so hair and shoulders end cleanly at the frame.
    return rect(W / 2, W / 2, SIZE - W, SIZE - W, R - W / 2, stroke=darker(colour, 0.28), width=W)


def bottom_corner_y(x):
    """Lowest y of the backdrop at x inside the bottom-left corner (x < R)."""
    dx = R - x
    return SIZE - R + math.sqrt(max(0.0, R * R - dx * dx))


def body(top, edge, colour, shoulder=40):
    """Shoulders from the neck base (y=top) out to x=edge, ending on the frame."""
    yb = bottom_corner_y(edge)
    l, r = edge, SIZE - edge
    d = (f"M {l},{yb:.1f} C {l},{top + 30} {l + shoulder * 0.6:.0f},{top + 4} {128 - 52},{top} "
         f"L {128 + 52},{top} C {r - shoulder * 0.6:.0f},{top + 4} {r},{top + 30} {r},{yb:.1f} "
         f"A {R} {R} 0 0 1 {SIZE - R},{SIZE} L {R},{SIZE} A {R} {R} 0 0 1 {l},{yb:.1f} Z")
    return path(d, fill=colour, stroke=INK, width=W)


# ---------------------------------------------------------------- geometry per age

class Build:
    """Head and body proportions for adults, children and the elderly."""

    def __init__(self, age):
        self.age = age
        if age == "kid":
            self.cx, self.cy, self.rx, self.ry = 128, 122, 60, 58
            self.body_top, self.edge, self.eye_y, self.eye_dx, self.eye_r = 196, 40, 128, 24, 8
            self.mouth_y, self.neck_w = 154, 26
        else:
            self.cx, self.cy, self.rx, self.ry = 128, 114, 52, 60
            self.body_top, self.edge, self.eye_y, self.eye_dx, self.eye_r = 196, 14, 118, 21, 6.5
            self.mouth_y, self.neck_w = 148, 34

    @property
    def top(self):
        return self.cy - self.ry

    @property
    def chin(self):
        return self.cy + self.ry


def neck(b, skin):
    w = b.neck_w
    return rect(128 - w / 2, b.chin - 22, w, b.body_top - b.chin + 30, 8, fill=skin, stroke=INK, width=W)


def head(b, skin):
    return ellipse(b.cx, b.cy, b.rx, b.ry, fill=skin, stroke=INK, width=W)


def ears(b, skin):
    y = b.eye_y + 4
    return [ellipse(b.cx - b.rx, y, 11, 15, fill=skin, stroke=INK, width=W),
            ellipse(b.cx + b.rx, y, 11, 15, fill=skin, stroke=INK, width=W)]


def eyes(b, style="dot"):
    out = []
    for s in (-1, 1):
        x = b.cx + s * b.eye_dx
        y = b.eye_y
        if style == "happy":
            out.append(path(f"M {x - 8},{y + 2} Q {x},{y - 8} {x + 8},{y + 2}", stroke=INK, width=5))
        elif style == "wink" and s == 1:
            out.append(path(f"M {x - 8},{y} L {x + 8},{y}", stroke=INK, width=5))
        else:
            out.append(ellipse(x, y, b.eye_r, b.eye_r * 1.25, fill=INK))
            out.append(circle(x + b.eye_r * 0.35, y - b.eye_r * 0.45, b.eye_r * 0.38, fill="#FFFFFF"))
    return out


def brows(b, colour, style="soft"):
    out = []
    y = b.eye_y - (20 if b.age != "kid" else 22)
    for s in (-1, 1):
        x = b.cx + s * b.eye_dx
        if style == "bushy":
            out.append(path(f"M {x - 13},{y + 3} Q {x},{y - 8} {x + 13},{y + 3} Q {x},{y - 2} {x - 13},{y + 3} Z",
                            fill=colour, stroke=INK, width=3))
        elif style == "flat":
            out.append(line(x - 10, y, x + 10, y, INK, 5))
        else:
            out.append(path(f"M {x - 9},{y + 2} Q {x},{y - 4} {x + 9},{y + 2}", stroke=INK, width=4))
    return out


def mouth(b, style="smile", colour="#E0544A"):
    y, x = b.mouth_y, b.cx
    if style == "open":
        return [path(f"M {x - 14},{y - 3} Q {x},{y + 20} {x + 14},{y - 3} Z", fill=colour, stroke=INK, width=4)]
    if style == "grin":
        return [path(f"M {x - 17},{y - 4} Q {x},{y + 16} {x + 17},{y - 4} Z", fill="#FFFFFF", stroke=INK, width=4)]
    if style == "small":
        return [ellipse(x, y, 5, 4, fill=colour, stroke=INK, width=3)]
    if style == "lips":
        return [path(f"M {x - 12},{y - 2} Q {x},{y + 12} {x + 12},{y - 2} Q {x},{y + 2} {x - 12},{y - 2} Z",
                     fill=colour, stroke=INK, width=3)]
    return [path(f"M {x - 12},{y - 2} Q {x},{y + 10} {x + 12},{y - 2}", stroke=INK, width=5)]


def blush(b, opacity=0.55):
    y = b.eye_y + 20
    return [ellipse(b.cx - b.eye_dx - 10, y, 10, 6, fill=P.BLUSH, opacity=opacity),
            ellipse(b.cx + b.eye_dx + 10, y, 10, 6, fill=P.BLUSH, opacity=opacity)]


def nose(b, skin):
    return [path(f"M {b.cx - 4},{b.eye_y + 22} Q {b.cx},{b.eye_y + 27} {b.cx + 4},{b.eye_y + 22}",
                 stroke=darker(skin, 0.35), width=4)]


def glasses(b, frame=INK, shape="round"):
    y, out = b.eye_y, []
    for s in (-1, 1):
        x = b.cx + s * b.eye_dx
        if shape == "square":
            out.append(rect(x - 15, y - 12, 30, 24, 6, fill="#FFFFFF", stroke=frame, width=4, opacity=None))
        else:
            out.append(circle(x, y, 15, fill="#FFFFFF", stroke=frame, width=4))
    out.append(path(f"M {b.cx - 6},{y - 2} Q {b.cx},{y - 7} {b.cx + 6},{y - 2}", stroke=frame, width=4))
    # The lenses hide the eyes; draw them again on top.
    for s in (-1, 1):
        out.append(circle(b.cx + s * b.eye_dx, y, 5, fill=INK))
    return out


def wrinkles(b):
    out = []
    for s in (-1, 1):
        x = b.cx + s * (b.eye_dx + 18)
        out.append(path(f"M {x},{b.eye_y - 4} l {s * 6},{4}", stroke=INK, width=3))
        out.append(path(f"M {x},{b.eye_y + 4} l {s * 6},{-2}", stroke=INK, width=3))
    out.append(path(f"M {b.cx - 14},{b.top + 26} Q {b.cx},{b.top + 22} {b.cx + 14},{b.top + 26}", stroke=INK, width=3))
    return out


# ---------------------------------------------------------------- clothes

def clothes(b, style, colour, extra=None):
    top = b.body_top
    out = [body(top, b.edge, colour)]
    dark = darker(colour, 0.25)
    if style == "tee":
        out.append(path(f"M 102,{top + 1} Q 128,{top + 22} 154,{top + 1}", stroke=INK, width=W))
    elif style == "shirt":
        out.append(polygon([(102, top), (128, top + 26), (110, top + 36), (94, top + 8)], fill="#FFFFFF", stroke=INK, width=4))
        out.append(polygon([(154, top), (128, top + 26), (146, top + 36), (162, top + 8)], fill="#FFFFFF", stroke=INK, width=4))
        if extra:
            out.append(polygon([(128, top + 26), (121, top + 36), (128, 256), (135, top + 36)], fill=extra, stroke=INK, width=4))
    elif style == "suit":
        out.append(polygon([(104, top), (128, 256), (152, top)], fill="#FFFFFF", stroke=INK, width=4))
        out.append(polygon([(116, top + 12), (128, top + 20), (140, top + 12), (128, top + 4)], fill=extra or P.ERROR, stroke=INK, width=3))
        out.append(polygon([(124, top + 18), (118, 256), (138, 256), (132, top + 18)], fill=extra or P.ERROR, stroke=INK, width=3))
        out.append(path(f"M 96,{top + 2} L 124,256 M 160,{top + 2} L 132,256", stroke=INK, width=4))
    elif style == "hoodie":
        out.append(path(f"M 82,{top + 4} Q 128,{top + 40} 174,{top + 4} Q 128,{top + 22} 82,{top + 4} Z", fill=dark, stroke=INK, width=4))
        out.append(line(116, top + 22, 114, top + 44, INK, 4))
        out.append(line(140, top + 22, 142, top + 44, INK, 4))
    elif style == "vneck":
        out.append(path(f"M 104,{top} L 128,{top + 30} L 152,{top}", fill="none", stroke=INK, width=W))
        out.append(path(f"M 40,{top + 34} L 60,{top + 50} M 216,{top + 34} L 196,{top + 50}", stroke=dark, width=5))
    elif style == "cardigan":
        out.append(path(f"M 106,{top} L 128,{top + 24} L 150,{top} Z", fill=extra or "#FFFFFF", stroke=INK, width=4))
        out.append(line(128, top + 24, 128, 256, INK, 4))
        for i in range(2):
            out.append(circle(120, top + 36 + i * 14, 3.5, fill=INK))
    elif style == "dress":
        out.append(path(f"M 92,{top + 2} Q 128,{top + 30} 164,{top + 2}", stroke=INK, width=W))
        out.append(path(f"M 70,{top + 30} Q 128,{top + 50} 186,{top + 30}", stroke=dark, width=5))
    elif style == "stripes":
        out.append(path(f"M 102,{top + 1} Q 128,{top + 20} 154,{top + 1}", stroke=INK, width=W))
        for i in range(2):
            y = top + 22 + i * 14
            out.append(path(f"M {b.edge + 8},{y} L {256 - b.edge - 8},{y}", stroke=extra or "#FFFFFF", width=7))
    elif style == "overall":
        out.append(path(f"M 102,{top + 1} Q 128,{top + 20} 154,{top + 1}", stroke=INK, width=W))
        out.append(rect(92, top + 22, 72, 60, 10, fill=extra or "#3F7FBF", stroke=INK, width=4))
        out.append(circle(102, top + 32, 4, fill=P.ACCENT))
        out.append(circle(154, top + 32, 4, fill=P.ACCENT))
    return out


def neckline_skin(b, skin, style):
    # The skin visible inside a round or V neckline sits above the clothes.
    top = b.body_top
    if style in ("tee", "stripes", "overall", "dress"):
        w = 26 if style != "dress" else 36
        return [path(f"M {128 - w},{top} Q 128,{top + 20} {128 + w},{top} Z", fill=skin)]
    if style == "vneck":
        return [polygon([(106, top), (128, top + 28), (150, top)], fill=skin)]
    return []


# ---------------------------------------------------------------- hair styles
# Each style gives (back, front): back is drawn before the body, front over the face.

def hair(style, b, colour):
    cx, top, rx, cy = b.cx, b.top, b.rx, b.cy
    L, Rr = cx - rx, cx + rx
    st = dict(fill=colour, stroke=INK, width=W)
    back, front = [], []
    if style == "crop":
        front.append(path(f"M {L - 2},{cy + 2} C {L - 8},{top + 8} {cx - 30},{top - 10} {cx},{top - 8} "
                          f"C {cx + 34},{top - 10} {Rr + 8},{top + 8} {Rr + 2},{cy + 2} "
                          f"C {Rr - 6},{top + 40} {cx + 20},{top + 30} {cx},{top + 28} "
                          f"C {cx - 24},{top + 30} {L + 6},{top + 40} {L - 2},{cy + 2} Z", **st))
    elif style == "sidepart":
        front.append(path(f"M {L - 2},{cy + 4} C {L - 10},{top} {cx - 20},{top - 16} {cx + 10},{top - 10} "
                          f"C {Rr + 4},{top - 6} {Rr + 10},{top + 20} {Rr + 2},{cy + 4} "
                          f"C {Rr - 4},{top + 36} {cx + 30},{top + 22} {cx - 10},{top + 20} "
                          f"C {cx - 30},{top + 30} {L + 4},{top + 44} {L - 2},{cy + 4} Z", **st))
        front.append(path(f"M {cx - 12},{top - 4} Q {cx - 16},{top + 10} {cx - 10},{top + 20}", stroke=INK, width=4))
    elif style == "spiky":
        pts = [(L - 2, cy + 2), (L - 6, top + 20), (L + 6, top + 4), (cx - 34, top - 18), (cx - 16, top - 2),
               (cx - 2, top - 24), (cx + 12, top - 4), (cx + 32, top - 20), (cx + 34, top + 2), (Rr + 6, top + 4),
               (Rr + 2, cy + 2), (Rr - 8, top + 34), (cx + 20, top + 26), (cx, top + 32), (cx - 22, top + 26),
               (L + 8, top + 34)]
        front.append(polygon(pts, **st))
    elif style == "curly":
        for i, (dx, dy, r) in enumerate([(-48, 0, 18), (-38, -24, 20), (-16, -38, 21), (10, -40, 21),
                                         (34, -30, 20), (50, -6, 18), (-50, 24, 14), (52, 22, 14)]):
            front.append(circle(cx + dx, top + 28 + dy, r, **st))
        front.append(ellipse(cx, top + 18, rx - 6, 22, fill=colour))
    elif style == "buzz":
        front.append(path(f"M {L + 1},{cy - 6} C {L},{top + 6} {cx - 24},{top - 2} {cx},{top - 2} "
                          f"C {cx + 24},{top - 2} {Rr},{top + 6} {Rr - 1},{cy - 6} "
                          f"C {Rr - 10},{top + 24} {cx + 20},{top + 16} {cx},{top + 16} "
                          f"C {cx - 20},{top + 16} {L + 10},{top + 24} {L + 1},{cy - 6} Z", **st))
    elif style == "quiff":
        front.append(path(f"M {L - 2},{cy} C {L - 6},{top + 10} {cx - 40},{top - 6} {cx - 10},{top - 12} "
                          f"C {cx + 10},{top - 30} {cx + 50},{top - 26} {Rr + 4},{top + 6} "
                          f"C {Rr + 8},{top + 24} {Rr + 4},{cy - 10} {Rr + 2},{cy} "
                          f"C {Rr - 6},{top + 36} {cx + 20},{top + 30} {cx},{top + 26} "
                          f"C {cx - 20},{top + 30} {L + 6},{top + 40} {L - 2},{cy} Z", **st))
    elif style == "long":
        back.append(path(f"M {L - 10},{cy - 10} C {L - 20},{top - 10} {Rr + 20},{top - 10} {Rr + 10},{cy - 10} "
                         f"L {Rr + 20},{b.body_top + 30} Q {cx},{b.body_top + 44} {L - 20},{b.body_top + 30} Z", **st))
        front.append(path(f"M {L - 4},{cy + 10} C {L - 10},{top} {cx - 20},{top - 14} {cx + 6},{top - 12} "
                          f"C {Rr},{top - 10} {Rr + 12},{top + 20} {Rr + 4},{cy + 10} "
                          f"C {Rr - 10},{top + 40} {cx + 20},{top + 24} {cx + 4},{top + 18} "
                          f"C {cx - 14},{top + 34} {L + 6},{top + 40} {L - 4},{cy + 10} Z", **st))
    elif style == "bob":
        back.append(path(f"M {L - 14},{cy + 40} C {L - 26},{top - 6} {Rr + 26},{top - 6} {Rr + 14},{cy + 40} "
                         f"Q {Rr + 10},{cy + 52} {Rr - 6},{cy + 50} L {L + 6},{cy + 50} Q {L - 10},{cy + 52} {L - 14},{cy + 40} Z", **st))
        front.append(path(f"M {L - 6},{cy + 6} C {L - 8},{top} {cx - 20},{top - 12} {cx},{top - 12} "
                          f"C {cx + 20},{top - 12} {Rr + 8},{top} {Rr + 6},{cy + 6} "
                          f"L {Rr - 4},{top + 34} Q {cx},{top + 40} {L + 4},{top + 34} Z", **st))
    elif style == "ponytail":
        back.append(path(f"M {Rr - 6},{top + 30} C {Rr + 40},{top + 10} {Rr + 40},{cy + 40} {Rr + 16},{cy + 70} "
                         f"C {Rr + 26},{cy + 30} {Rr + 10},{top + 40} {Rr - 6},{top + 40} Z", **st))
        front.append(path(f"M {L - 2},{cy + 2} C {L - 8},{top + 4} {cx - 30},{top - 12} {cx},{top - 10} "
                          f"C {cx + 34},{top - 12} {Rr + 8},{top + 4} {Rr + 2},{cy + 2} "
                          f"C {Rr - 8},{top + 30} {cx + 14},{top + 20} {cx - 4},{top + 18} "
                          f"C {cx - 20},{top + 30} {L + 6},{top + 40} {L - 2},{cy + 2} Z", **st))
        front.append(circle(Rr - 2, top + 34, 7, fill=P.ERROR, stroke=INK, width=4))
    elif style == "topbun":
        back.append(circle(cx, top - 10, 24, **st))
        front.append(path(f"M {L - 2},{cy} C {L - 6},{top + 4} {cx - 30},{top - 6} {cx},{top - 6} "
                          f"C {cx + 30},{top - 6} {Rr + 6},{top + 4} {Rr + 2},{cy} "
                          f"C {Rr - 10},{top + 26} {cx + 20},{top + 18} {cx},{top + 16} "
                          f"C {cx - 20},{top + 18} {L + 10},{top + 26} {L - 2},{cy} Z", **st))
    elif style == "wavy":
        back.append(path(f"M {L - 8},{cy - 20} C {L - 30},{top - 10} {Rr + 30},{top - 10} {Rr + 8},{cy - 20} "
                         f"Q {Rr + 30},{cy + 10} {Rr + 14},{cy + 30} Q {Rr + 34},{cy + 60} {Rr + 10},{b.body_top + 26} "
                         f"L {L - 10},{b.body_top + 26} Q {L - 34},{cy + 60} {L - 14},{cy + 30} Q {L - 30},{cy + 10} {L - 8},{cy - 20} Z", **st))
        front.append(path(f"M {L - 4},{cy + 4} C {L - 8},{top} {cx - 10},{top - 16} {cx + 10},{top - 10} "
                          f"C {Rr + 2},{top - 4} {Rr + 8},{top + 20} {Rr + 4},{cy + 4} "
                          f"C {Rr - 20},{top + 30} {cx - 10},{top + 30} {cx - 20},{top + 14} "
                          f"C {cx - 30},{top + 34} {L + 6},{top + 34} {L - 4},{cy + 4} Z", **st))
    elif style == "pigtails":
        for s in (-1, 1):
            x = cx + s * (rx + 18)
            back.append(ellipse(x, cy + 14, 20, 30, **st))
            front.append(circle(cx + s * (rx + 2), cy - 16, 8, fill=P.ERROR, stroke=INK, width=4))
        front.insert(0, path(f"M {L - 2},{cy} C {L - 8},{top + 4} {cx - 30},{top - 10} {cx},{top - 10} "
                             f"C {cx + 30},{top - 10} {Rr + 8},{top + 4} {Rr + 2},{cy} "
                             f"C {Rr - 6},{top + 34} {cx + 30},{top + 30} {cx},{top + 30} "
                             f"C {cx - 30},{top + 30} {L + 6},{top + 34} {L - 2},{cy} Z", **st))
    elif style == "twinbuns":
        for s in (-1, 1):
            back.append(circle(cx + s * (rx - 6), top + 4, 22, **st))
        front.append(path(f"M {L - 2},{cy} C {L - 8},{top + 4} {cx - 30},{top - 10} {cx},{top - 10} "
                          f"C {cx + 30},{top - 10} {Rr + 8},{top + 4} {Rr + 2},{cy} "
                          f"L {Rr - 6},{top + 30} Q {cx},{top + 40} {L + 6},{top + 30} Z", **st))
    elif style == "bangs":
        back.append(path(f"M {L - 10},{cy} C {L - 24},{top - 8} {Rr + 24},{top - 8} {Rr + 10},{cy} "
                         f"L {Rr + 12},{b.body_top + 20} Q {cx},{b.body_top + 30} {L - 12},{b.body_top + 20} Z", **st))
        front.append(path(f"M {L - 4},{cy + 6} C {L - 8},{top} {cx - 30},{top - 12} {cx},{top - 12} "
                          f"C {cx + 30},{top - 12} {Rr + 8},{top} {Rr + 4},{cy + 6} "
                          f"L {Rr - 6},{top + 38} L {cx + 20},{top + 32} L {cx},{top + 40} L {cx - 20},{top + 32} "
                          f"L {L + 6},{top + 38} Z", **st))
    elif style == "bald":
        for s in (-1, 1):
            front.append(path(f"M {cx + s * (rx + 4)},{cy + 10} C {cx + s * (rx + 14)},{cy - 20} {cx + s * (rx - 4)},{top + 16} "
                              f"{cx + s * (rx - 18)},{top + 14} C {cx + s * (rx - 14)},{cy - 16} {cx + s * (rx - 4)},{cy - 4} "
                              f"{cx + s * (rx + 4)},{cy + 10} Z", **st))
    elif style == "combover":
        front.append(path(f"M {L},{cy - 4} C {L - 4},{top + 10} {cx - 10},{top - 4} {cx + 20},{top + 2} "
                          f"C {Rr},{top + 8} {Rr + 6},{top + 30} {Rr + 2},{cy - 4} "
                          f"C {Rr - 14},{top + 26} {cx},{top + 12} {L},{cy - 4} Z", **st))
    elif style == "oldbun":
        back.append(circle(cx, top - 6, 26, **st))
        back.append(path(f"M {cx - 20},{top - 10} Q {cx},{top - 22} {cx + 20},{top - 10}", stroke=darker(colour, 0.25), width=4))
        front.append(path(f"M {L - 4},{cy + 8} C {L - 8},{top} {cx - 30},{top - 8} {cx},{top - 8} "
                          f"C {cx + 30},{top - 8} {Rr + 8},{top} {Rr + 4},{cy + 8} "
                          f"C {Rr - 4},{top + 30} {cx + 26},{top + 18} {cx},{top + 22} "
                          f"C {cx - 26},{top + 18} {L + 4},{top + 30} {L - 4},{cy + 8} Z", **st))
        front.append(path(f"M {cx},{top + 20} Q {cx - 20},{top + 4} {L + 8},{top + 24} M {cx},{top + 20} Q {cx + 20},{top + 4} {Rr - 8},{top + 24}",
                          stroke=darker(colour, 0.25), width=3))
    elif style == "oldcurls":
        for dx, dy, r in [(-50, 10, 17), (-40, -16, 18), (-18, -30, 19), (8, -32, 19), (32, -22, 18), (50, 2, 17),
                          (-54, 36, 14), (54, 30, 14)]:
            front.append(circle(cx + dx, top + 30 + dy, r, **st))
        front.append(ellipse(cx, top + 16, rx - 10, 16, fill=colour))
    elif style == "cap":
        cap = P.CLOTHES[hash(colour) % len(P.CLOTHES)]
        front.append(path(f"M {L - 4},{cy - 4} C {L - 6},{top - 20} {Rr + 6},{top - 20} {Rr + 4},{cy - 4} Z", fill=colour, stroke=INK, width=W))
        front.append(path(f"M {L - 2},{cy - 8} C {L - 2},{top - 24} {Rr + 2},{top - 24} {Rr + 2},{cy - 8} Z", fill=P.SECONDARY, stroke=INK, width=W))
        front.append(path(f"M {cx - 6},{cy - 10} Q {Rr + 40},{cy - 20} {Rr + 40},{cy - 2} Q {Rr + 10},{cy + 2} {cx - 6},{cy - 10} Z", fill=darker(P.SECONDARY, 0.2), stroke=INK, width=W))
        front.append(circle(cx, top - 6, 6, fill=P.ACCENT, stroke=INK, width=3))
        del cap
    return back, front


def beard(b, style, colour):
    cx, chin = b.cx, b.chin
    if style == "full":
        return [path(f"M {cx - 52},{b.cy} C {cx - 54},{chin + 20} {cx - 20},{chin + 34} {cx},{chin + 34} "
                     f"C {cx + 20},{chin + 34} {cx + 54},{chin + 20} {cx + 52},{b.cy} "
                     f"C {cx + 40},{b.mouth_y - 10} {cx + 20},{b.mouth_y - 12} {cx},{b.mouth_y - 8} "
                     f"C {cx - 20},{b.mouth_y - 12} {cx - 40},{b.mouth_y - 10} {cx - 52},{b.cy} Z",
                     fill=colour, stroke=INK, width=W),
                path(f"M {cx - 10},{b.mouth_y + 4} Q {cx},{b.mouth_y + 10} {cx + 10},{b.mouth_y + 4}", stroke=INK, width=4)]
    if style == "goatee":
        return [path(f"M {cx - 14},{chin - 12} Q {cx},{chin + 22} {cx + 14},{chin - 12} Z", fill=colour, stroke=INK, width=4)]
    if style == "stubble":
        return [path(f"M {cx - 44},{b.cy + 20} C {cx - 36},{chin + 4} {cx + 36},{chin + 4} {cx + 44},{b.cy + 20} "
                     f"C {cx + 30},{chin - 10} {cx - 30},{chin - 10} {cx - 44},{b.cy + 20} Z", fill=colour, opacity=0.35)]
    if style == "long":
        return [path(f"M {cx - 46},{b.cy + 10} C {cx - 50},{chin + 30} {cx - 10},{chin + 56} {cx},{chin + 60} "
                     f"C {cx + 10},{chin + 56} {cx + 50},{chin + 30} {cx + 46},{b.cy + 10} "
                     f"C {cx + 30},{b.mouth_y} {cx - 30},{b.mouth_y} {cx - 46},{b.cy + 10} Z", fill=colour, stroke=INK, width=W)]
    return []


def moustache(b, colour, style="walrus"):
    y, cx = b.mouth_y - 8, b.cx
    if style == "thin":
        return [path(f"M {cx - 16},{y + 4} Q {cx},{y - 6} {cx + 16},{y + 4} Q {cx},{y + 2} {cx - 16},{y + 4} Z", fill=colour, stroke=INK, width=3)]
    return [path(f"M {cx},{y - 4} C {cx - 14},{y - 8} {cx - 30},{y} {cx - 28},{y + 12} C {cx - 18},{y + 6} {cx - 8},{y + 8} {cx},{y + 4} "
                 f"C {cx + 8},{y + 8} {cx + 18},{y + 6} {cx + 28},{y + 12} C {cx + 30},{y} {cx + 14},{y - 8} {cx},{y - 4} Z",
                 fill=colour, stroke=INK, width=4)]


# ---------------------------------------------------------------- people

def person(age, skin, hair_style, hair_colour, outfit, outfit_colour, backdrop_colour,
           outfit_extra=None, eye_style="dot", mouth_style="smile", brow_style="soft",
           beard_style=None, moustache_style=None, glasses_shape=None, lips=None,
           earrings=None, extras_front=(), old=False, freckles=False, cheeks=True):
    b = Build("kid" if age == "kid" else "adult")
    back, front = hair(hair_style, b, hair_colour)
    layers = [backdrop(backdrop_colour)] + back
    layers += [neck(b, skin)] + clothes(b, outfit, outfit_colour, outfit_extra) + neckline_skin(b, skin, outfit)
    layers += ears(b, skin) + [head(b, skin)]
    if cheeks:
        layers += blush(b, 0.45 if old else 0.55)
    if freckles:
        for s in (-1, 1):
            for dx, dy in [(0, 0), (8, 4), (-6, 6)]:
                layers.append(circle(b.cx + s * (b.eye_dx + 8) + dx, b.eye_y + 18 + dy, 2.2, fill=darker(skin, 0.35)))
    layers += eyes(b, eye_style)
    if old:
        layers += wrinkles(b)
    layers += nose(b, skin)
    if beard_style:
        layers += beard(b, beard_style, hair_colour if beard_style != "stubble" else INK)
    if lips:
        layers += mouth(b, "lips", lips)
    elif beard_style != "full":
        layers += mouth(b, mouth_style)
    if moustache_style:
        layers += moustache(b, hair_colour, moustache_style)
    layers += front
    layers += brows(b, hair_colour, brow_style)
    if glasses_shape:
        layers += glasses(b, shape=glasses_shape)
    if earrings:
        for s in (-1, 1):
            layers.append(circle(b.cx + s * b.rx, b.eye_y + 26, 6, fill=earrings, stroke=INK, width=3))
    layers += list(extras_front)
    layers.append(ring(backdrop_colour))
    return layers


def pearls(y=206):
    return [circle(128 + dx, y + abs(dx) * -0.1 + (dx * dx) * 0.004, 5, fill="#FFFFFF", stroke=INK, width=2.5)
            for dx in range(-36, 37, 12)]


def shawl(colour):
    return [path(f"M 20,240 C 40,204 80,196 100,204 L 128,252 L 156,204 C 176,196 216,204 236,240 "
                 f"L 236,256 L 20,256 Z", fill=colour, stroke=INK, width=W)]


def men():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("adult", S[0], "sidepart", H["black"], "shirt", C[0], B[1], outfit_extra=P.ERROR),
        person("adult", S[2], "spiky", H["brown"], "hoodie", C[2], B[0]),
        person("adult", S[4], "buzz", H["black"], "tee", C[1], B[2], beard_style="full", brow_style="flat"),
        person("adult", S[1], "quiff", H["blond"], "suit", "#4A5A7A", B[3], outfit_extra=C[5], mouth_style="grin"),
        person("adult", S[3], "curly", H["dark"], "vneck", C[3], B[5], glasses_shape="square"),
        person("adult", S[5], "crop", H["black"], "tee", C[4], B[4], beard_style="goatee", moustache_style="thin"),
    ]


def women():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("adult", S[0], "long", H["black"], "dress", C[7], B[0], lips="#E0544A", earrings=P.ACCENT),
        person("adult", S[2], "bob", H["brown"], "tee", C[0], B[2], lips="#D9485F"),
        person("adult", S[1], "ponytail", H["chestnut"], "vneck", C[2], B[3], lips="#E0544A", eye_style="happy"),
        person("adult", S[4], "topbun", H["dark"], "shirt", C[5], B[1], lips="#C2413D", earrings=P.SECONDARY),
        person("adult", S[3], "wavy", H["auburn"], "dress", C[3], B[5], lips="#D9485F", glasses_shape="round"),
        person("adult", S[5], "long", H["dark"], "cardigan", C[1], B[4], lips="#C2413D", outfit_extra="#FFF4E3", earrings="#FFFFFF"),
    ]


def boys():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("kid", S[0], "spiky", H["black"], "stripes", C[0], B[5], mouth_style="open"),
        person("kid", S[2], "cap", H["brown"], "tee", C[4], B[2], mouth_style="grin", freckles=True),
        person("kid", S[1], "crop", H["blond"], "overall", C[5], B[1], outfit_extra="#3F7FBF"),
        person("kid", S[4], "curly", H["black"], "tee", C[2], B[0], mouth_style="open", glasses_shape="round"),
        person("kid", S[3], "buzz", H["brown"], "hoodie", C[1], B[3], eye_style="wink", mouth_style="grin"),
        person("kid", S[5], "sidepart", H["dark"], "shirt", C[3], B[4], outfit_extra=P.ERROR),
    ]


def girls():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("kid", S[0], "pigtails", H["black"], "dress", C[7], B[1], mouth_style="open"),
        person("kid", S[2], "twinbuns", H["brown"], "tee", C[5], B[3]),
        person("kid", S[1], "bangs", H["blond"], "stripes", C[0], B[2], mouth_style="open", outfit_extra="#FFFFFF"),
        person("kid", S[4], "pigtails", H["dark"], "overall", C[1], B[5], freckles=True, outfit_extra=C[3]),
        person("kid", S[3], "bob", H["auburn"], "dress", C[2], B[0], eye_style="happy",
               extras_front=[path("M 160,78 L 184,66 L 184,90 Z M 160,78 L 136,66 L 136,90 Z", fill=P.ERROR, stroke=INK, width=4),
                             circle(160, 78, 6, fill=P.ERROR, stroke=INK, width=4)]),
        person("kid", S[5], "twinbuns", H["black"], "stripes", C[3], B[4], mouth_style="grin", outfit_extra=C[5]),
    ]


def old_men():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("adult", S[0], "bald", H["white"], "cardigan", "#9C7A5B", B[0], old=True, brow_style="bushy",
               moustache_style="walrus", glasses_shape="round"),
        person("adult", S[2], "combover", H["grey"], "vneck", C[6], B[2], old=True, brow_style="bushy", beard_style="long"),
        person("adult", S[4], "bald", H["grey"], "shirt", "#7FA36B", B[1], old=True, brow_style="bushy",
               beard_style="full", outfit_extra=None),
        person("adult", S[1], "combover", H["white"], "suit", "#6B5A4A", B[3], old=True, brow_style="bushy",
               moustache_style="walrus", glasses_shape="square", outfit_extra=C[6]),
        person("adult", S[3], "bald", H["silver"], "tee", C[3], B[5], old=True, brow_style="bushy", eye_style="happy",
               beard_style="goatee"),
        person("adult", S[5], "buzz", H["white"], "cardigan", "#5B7FA6", B[4], old=True, brow_style="bushy",
               moustache_style="walrus", outfit_extra="#FFFFFF"),
    ]


def old_women():
    S, H, C, B = P.SKINS, P.HAIR, P.CLOTHES, P.BACKDROPS
    return [
        person("adult", S[0], "oldbun", H["grey"], "cardigan", C[7], B[1], old=True, glasses_shape="round",
               extras_front=pearls(), outfit_extra="#FFFFFF"),
        person("adult", S[2], "oldcurls", H["white"], "dress", C[3], B[0], old=True, eye_style="happy",
               extras_front=pearls()),
        person("adult", S[1], "oldbun", H["white"], "tee", C[2], B[3], old=True, extras_front=shawl("#C75B7A")),
        person("adult", S[4], "oldcurls", H["silver"], "cardigan", "#8E6BB5", B[2], old=True, glasses_shape="square",
               outfit_extra="#FFF4E3"),
        person("adult", S[3], "oldbun", H["silver"], "dress", C[0], B[5], old=True, eye_style="happy", earrings=P.ACCENT,
               extras_front=shawl("#E0A040")),
        person("adult", S[5], "oldcurls", H["grey"], "tee", C[4], B[4], old=True, glasses_shape="round",
               extras_front=pearls()),
    ]


# ---------------------------------------------------------------- animals

def animal_body(colour, collar=None, tag=None):
    b = Build("kid")
    out = [body(208, 36, colour, shoulder=60)]
    out.append(path("M 100,212 Q 128,236 156,212", stroke=darker(colour, 0.2), width=5))
    if collar:
        out.append(path("M 82,206 Q 128,232 174,206", stroke=INK, width=18))
        out.append(path("M 82,206 Q 128,232 174,206", stroke=collar, width=10))
    if tag:
        out.append(circle(128, 230, 11, fill=tag, stroke=INK, width=4))
        out.append(line(121, 230, 135, 230, INK, 3))
    del b
    return out


def cat(fur, back, accent=None, pattern=None, eye="dot", belly=None, bell=P.ACCENT, eye_colour=None):
    cx, cy = 128, 130
    out = [backdrop(back)]
    out += animal_body(fur, collar=P.ERROR if bell else None, tag=bell)
    inner = "#FFB4B4"
    for s in (-1, 1):
        out.append(polygon([(cx + s * 30, cy - 44), (cx + s * 62, cy - 94), (cx + s * 70, cy - 26)], fill=fur, stroke=INK, width=W))
        out.append(polygon([(cx + s * 40, cy - 46), (cx + s * 60, cy - 78), (cx + s * 62, cy - 40)], fill=inner))
    out.append(ellipse(cx, cy, 72, 60, fill=fur, stroke=INK, width=W))
    if pattern == "tabby":
        for dx in (-14, 0, 14):
            out.append(path(f"M {cx + dx},{cy - 58} L {cx + dx * 0.8},{cy - 38}", stroke=accent, width=7))
        for s in (-1, 1):
            out.append(path(f"M {cx + s * 72},{cy - 4} L {cx + s * 52},{cy - 2} M {cx + s * 70},{cy + 14} L {cx + s * 52},{cy + 10}", stroke=accent, width=6))
    elif pattern == "patch":
        out.append(path(f"M {cx + 8},{cy - 59} C {cx + 50},{cy - 58} {cx + 72},{cy - 30} {cx + 71},{cy - 4} C {cx + 40},{cy} {cx + 16},{cy - 20} {cx + 8},{cy - 59} Z", fill=accent))
        out.append(ellipse(cx, cy, 72, 60, stroke=INK, width=W))
    elif pattern == "mask":
        out.append(ellipse(cx, cy + 12, 40, 30, fill=accent))
    if belly:
        out.append(ellipse(cx, cy + 26, 34, 22, fill=belly))
    for s in (-1, 1):
        x = cx + s * 28
        if eye == "happy":
            out.append(path(f"M {x - 10},{cy - 4} Q {x},{cy - 16} {x + 10},{cy - 4}", stroke=INK, width=5))
        else:
            out.append(ellipse(x, cy - 8, 11, 13, fill=eye_colour or "#F4D35E", stroke=INK, width=4))
            out.append(ellipse(x, cy - 8, 4, 10, fill=INK))
    out.append(polygon([(cx - 8, cy + 10), (cx + 8, cy + 10), (cx, cy + 19)], fill="#F27C8A", stroke=INK, width=3))
    out.append(path(f"M {cx},{cy + 19} Q {cx - 8},{cy + 30} {cx - 16},{cy + 24} M {cx},{cy + 19} Q {cx + 8},{cy + 30} {cx + 16},{cy + 24}", stroke=INK, width=4))
    for s in (-1, 1):
        for dy in (-4, 8):
            out.append(line(cx + s * 34, cy + 16 + dy * 0.6, cx + s * 86, cy + 10 + dy, INK, 3))
    out.append(ring(back))
    return out


def dog(fur, back, ear="flop", ear_colour=None, muzzle="#FFF4E3", spots=None, tongue=True, collar=P.SECONDARY, patch=None,
        mask=None):
    cx, cy = 128, 126
    out = [backdrop(back)]
    out += animal_body(fur, collar=collar, tag=P.ACCENT)
    ec = ear_colour or darker(fur, 0.25)
    if ear == "point":
        for s in (-1, 1):
            out.append(polygon([(cx + s * 24, cy - 50), (cx + s * 56, cy - 96), (cx + s * 66, cy - 30)], fill=ec, stroke=INK, width=W))
            out.append(polygon([(cx + s * 34, cy - 50), (cx + s * 54, cy - 80), (cx + s * 58, cy - 42)], fill="#FFD2C2"))
    out.append(ellipse(cx, cy, 64, 60, fill=fur, stroke=INK, width=W))
    if patch:
        out.append(ellipse(cx - 28, cy - 12, 20, 18, fill=patch))
    if mask:
        # A pale face mask with brow spots, as on sled dogs.
        out.append(path(f"M {cx},{cy - 40} C {cx - 16},{cy - 20} {cx - 56},{cy - 20} {cx - 58},{cy + 20} "
                        f"C {cx - 40},{cy + 56} {cx + 40},{cy + 56} {cx + 58},{cy + 20} "
                        f"C {cx + 56},{cy - 20} {cx + 16},{cy - 20} {cx},{cy - 40} Z", fill=mask))
        out.append(ellipse(cx - 24, cy - 30, 7, 5, fill=mask))
        out.append(ellipse(cx + 24, cy - 30, 7, 5, fill=mask))
    if spots:
        for x, y, r in [(cx + 34, cy - 34, 9), (cx - 40, cy + 16, 7), (cx + 10, cy - 46, 6)]:
            out.append(circle(x, y, r, fill=spots))
    if ear == "flop":
        for s in (-1, 1):
            out.append(path(f"M {cx + s * 40},{cy - 50} C {cx + s * 82},{cy - 56} {cx + s * 92},{cy + 10} {cx + s * 72},{cy + 30} "
                            f"C {cx + s * 62},{cy + 6} {cx + s * 52},{cy - 20} {cx + s * 40},{cy - 50} Z", fill=ec, stroke=INK, width=W))
    elif ear == "fluffy":
        for s in (-1, 1):
            for dy in (-30, -6, 18):
                out.append(circle(cx + s * 66, cy + dy, 18, fill=ec, stroke=INK, width=W))
        out.append(circle(cx, cy - 60, 26, fill=ec, stroke=INK, width=W))
    out.append(ellipse(cx, cy + 24, 36, 28, fill=muzzle, stroke=INK, width=4))
    for s in (-1, 1):
        x = cx + s * 24
        out.append(ellipse(x, cy - 10, 7, 8.5, fill=INK))
        out.append(circle(x + 2.5, cy - 13, 2.8, fill="#FFFFFF"))
    out.append(ellipse(cx, cy + 12, 13, 9, fill=INK))
    out.append(circle(cx - 4, cy + 9, 3, fill="#FFFFFF", opacity=0.6))
    if tongue:
        out.append(path(f"M {cx - 9},{cy + 34} Q {cx - 10},{cy + 52} {cx},{cy + 52} Q {cx + 10},{cy + 52} {cx + 9},{cy + 34} Z", fill="#F27C8A", stroke=INK, width=4))
    out.append(path(f"M {cx},{cy + 20} L {cx},{cy + 30} M {cx - 16},{cy + 30} Q {cx - 8},{cy + 38} {cx},{cy + 30} Q {cx + 8},{cy + 38} {cx + 16},{cy + 30}", stroke=INK, width=4))
    out.append(ring(back))
    return out


def cats():
    B = P.BACKDROPS
    return [
        cat("#F5A25D", B[1], accent="#D9773A", pattern="tabby", belly="#FFE7CF"),
        cat("#4A4046", B[5], eye_colour="#9BE08A", belly=None),
        cat("#FFFFFF", B[3], accent="#F5A25D", pattern="patch", eye="happy"),
        cat("#B9B4B0", B[2], accent="#8C8580", pattern="tabby", belly="#EEEAE6", bell=None),
        cat("#F6E7D0", B[4], accent="#6B5040", pattern="mask", eye_colour="#7FC8F0"),
        cat("#2E2A2E", B[0], accent="#FFFFFF", pattern="mask", eye_colour="#F4D35E", bell=P.SECONDARY),
    ]


def dogs():
    B = P.BACKDROPS
    return [
        dog("#E8A25A", B[2], ear="point", ear_colour="#E8A25A", muzzle="#FFF4E3"),            # shiba-like
        dog("#FFFFFF", B[1], ear="flop", ear_colour="#8A5A3C", patch="#C88A5A", collar=P.ERROR),
        dog("#F2EFEA", B[3], ear="fluffy", ear_colour="#F2EFEA", tongue=False, collar=P.ADVERT),
        dog("#FFFFFF", B[5], ear="flop", ear_colour="#3B3B3B", spots="#3B3B3B", muzzle="#FFFFFF"),
        dog("#7D8791", B[0], ear="point", ear_colour="#5E6873", muzzle="#FFFFFF", collar=P.PRIMARY, mask="#F4F4F4"),
        dog("#C9A27E", B[4], ear="flop", ear_colour="#5A4638", muzzle="#6B5646", tongue=True, collar=P.ACCENT),
    ]


# ---------------------------------------------------------------- monsters and specials

def monster(skin, back, eyes_n=2, horns=None, mouth_style="fangs", spikes=False, antenna=False, belly=None, shape="round"):
    cx, cy = 128, 124
    out = [backdrop(back)]
    out.append(body(206, 30, skin, shoulder=60))
    if belly:
        out.append(path("M 80,256 Q 80,214 128,212 Q 176,214 176,256 Z", fill=belly, stroke=INK, width=4))
    if horns == "curl":
        for s in (-1, 1):
            out.append(path(f"M {cx + s * 34},{cy - 50} C {cx + s * 40},{cy - 100} {cx + s * 86},{cy - 96} {cx + s * 76},{cy - 66} "
                            f"C {cx + s * 70},{cy - 80} {cx + s * 56},{cy - 76} {cx + s * 52},{cy - 44} Z", fill="#FFF1D0", stroke=INK, width=W))
    elif horns == "spike":
        for s in (-1, 1):
            out.append(polygon([(cx + s * 26, cy - 56), (cx + s * 44, cy - 104), (cx + s * 54, cy - 46)], fill="#FFF1D0", stroke=INK, width=W))
    if antenna:
        for s in (-1, 1):
            out.append(path(f"M {cx + s * 20},{cy - 56} Q {cx + s * 30},{cy - 90} {cx + s * 44},{cy - 96}", stroke=INK, width=W))
            out.append(circle(cx + s * 44, cy - 96, 10, fill=P.ACCENT, stroke=INK, width=4))
    if spikes:
        for dx in (-36, 0, 36):
            out.append(polygon([(cx + dx - 16, cy - 50), (cx + dx, cy - 84), (cx + dx + 16, cy - 50)], fill=darker(skin, 0.2), stroke=INK, width=W))
    if shape == "blob":
        out.append(path(f"M {cx - 70},{cy + 50} C {cx - 80},{cy - 40} {cx - 40},{cy - 66} {cx},{cy - 66} "
                        f"C {cx + 40},{cy - 66} {cx + 80},{cy - 40} {cx + 70},{cy + 50} "
                        f"Q {cx + 50},{cy + 66} {cx + 30},{cy + 52} Q {cx},{cy + 68} {cx - 30},{cy + 52} Q {cx - 50},{cy + 66} {cx - 70},{cy + 50} Z",
                        fill=skin, stroke=INK, width=W))
    else:
        out.append(ellipse(cx, cy, 70, 64, fill=skin, stroke=INK, width=W))
    out.append(ellipse(cx - 40, cy + 20, 10, 6, fill=P.BLUSH, opacity=0.6))
    out.append(ellipse(cx + 40, cy + 20, 10, 6, fill=P.BLUSH, opacity=0.6))
    if eyes_n == 1:
        out.append(circle(cx, cy - 14, 24, fill="#FFFFFF", stroke=INK, width=W))
        out.append(circle(cx + 3, cy - 12, 11, fill=INK))
        out.append(circle(cx + 7, cy - 17, 4, fill="#FFFFFF"))
    else:
        xs = [cx - 26, cx + 26] if eyes_n == 2 else [cx - 32, cx, cx + 32]
        for i, x in enumerate(xs):
            y = cy - 14 - (10 if eyes_n == 3 and i == 1 else 0)
            out.append(circle(x, y, 14, fill="#FFFFFF", stroke=INK, width=5))
            out.append(circle(x + 2, y + 2, 6.5, fill=INK))
    my = cy + 24
    if mouth_style == "fangs":
        out.append(path(f"M {cx - 30},{my - 4} Q {cx},{my + 24} {cx + 30},{my - 4} Z", fill="#7A2E3A", stroke=INK, width=5))
        out.append(polygon([(cx - 20, my - 2), (cx - 12, my - 2), (cx - 16, my + 10)], fill="#FFFFFF", stroke=INK, width=2.5))
        out.append(polygon([(cx + 12, my - 2), (cx + 20, my - 2), (cx + 16, my + 10)], fill="#FFFFFF", stroke=INK, width=2.5))
    elif mouth_style == "teeth":
        out.append(rect(cx - 30, my - 6, 60, 18, 8, fill="#FFFFFF", stroke=INK, width=5))
        for dx in (-10, 10):
            out.append(line(cx + dx, my - 6, cx + dx, my + 12, INK, 3))
    else:
        out.append(path(f"M {cx - 22},{my} Q {cx},{my + 16} {cx + 22},{my}", stroke=INK, width=W))
        out.append(polygon([(cx + 8, my + 8), (cx + 16, my + 5), (cx + 13, my + 16)], fill="#FFFFFF", stroke=INK, width=2.5))
    out.append(ring(back))
    return out


def monsters():
    B = P.BACKDROPS
    return [
        monster("#8FD46A", B[3], eyes_n=1, horns="spike"),
        monster("#A98BE8", B[5], eyes_n=3, antenna=True, mouth_style="smile"),
        monster("#F08A6A", B[2], eyes_n=2, horns="curl", mouth_style="teeth", belly="#FFD5B8"),
        monster("#5EC7C0", B[0], eyes_n=2, spikes=True, shape="blob"),
        monster("#F2C14E", B[4], eyes_n=1, antenna=True, mouth_style="teeth"),
        monster("#E36A9A", B[1], eyes_n=3, horns="spike", shape="blob", mouth_style="fangs"),
    ]


def robot(back):
    out = [backdrop(back)]
    out.append(body(206, 30, "#9FB3C8", shoulder=40))
    out.append(rect(98, 216, 60, 34, 8, fill="#6E86A0", stroke=INK, width=4))
    out.append(circle(114, 233, 6, fill=P.ERROR))
    out.append(circle(142, 233, 6, fill=P.ADVERT))
    out.append(line(128, 56, 128, 28, INK, W))
    out.append(circle(128, 26, 11, fill=P.ERROR, stroke=INK, width=5))
    out.append(rect(112, 176, 32, 34, 4, fill="#6E86A0", stroke=INK, width=W))
    for s in (-1, 1):
        out.append(rect(128 + s * 76 - 12, 96, 24, 40, 8, fill="#6E86A0", stroke=INK, width=W))
    out.append(rect(56, 54, 144, 128, 30, fill="#C6D4E2", stroke=INK, width=W))
    out.append(rect(74, 80, 108, 58, 20, fill="#2F3A4A", stroke=INK, width=5))
    for s in (-1, 1):
        out.append(circle(128 + s * 26, 108, 12, fill="#7FE3FF"))
    out.append(rect(100, 152, 56, 12, 6, fill="#6E86A0", stroke=INK, width=4))
    out.append(ring(back))
    return out


def astronaut(back, skin):
    b = Build("adult")
    out = [backdrop(back)]
    out.append(body(200, 14, "#F4F4F4"))
    out.append(rect(100, 214, 56, 30, 8, fill="#C9D1DA", stroke=INK, width=4))
    out.append(circle(114, 229, 5, fill=P.ERROR))
    out.append(circle(142, 229, 5, fill=P.SECONDARY))
    out.append(circle(128, 118, 84, fill="#F4F4F4", stroke=INK, width=W))
    out.append(ellipse(128, 122, 62, 58, fill="#2F3A56", stroke=INK, width=W))
    out.append(ellipse(128, 124, 46, 48, fill=skin))
    out += [ellipse(108, 120, 6, 7.5, fill=INK), ellipse(148, 120, 6, 7.5, fill=INK)]
    out += mouth(b, "grin")
    out.append(path("M 100,88 Q 118,74 140,80", stroke="#FFFFFF", width=7, opacity=0.8))
    out.append(ring(back))
    return out


def ghost(back):
    out = [backdrop(back)]
    out.append(path("M 46,256 L 46,120 C 46,50 210,50 210,120 L 210,256 Z", fill="#FFFFFF", stroke=INK, width=W))
    out.append(path("M 46,200 Q 20,190 26,168 Q 40,186 48,176", fill="#FFFFFF", stroke=INK, width=W))
    out.append(path("M 210,200 Q 236,190 230,168 Q 216,186 208,176", fill="#FFFFFF", stroke=INK, width=W))
    out.append(ellipse(104, 118, 13, 17, fill=INK))
    out.append(ellipse(152, 118, 13, 17, fill=INK))
    out.append(circle(108, 112, 4.5, fill="#FFFFFF"))
    out.append(circle(156, 112, 4.5, fill="#FFFFFF"))
    out.append(ellipse(128, 158, 12, 15, fill="#7A2E3A", stroke=INK, width=4))
    out.append(ellipse(84, 146, 10, 6, fill=P.BLUSH, opacity=0.6))
    out.append(ellipse(172, 146, 10, 6, fill=P.BLUSH, opacity=0.6))
    out.append(ring(back))
    return out


def crown():
    pts = [(84, 60), (88, 22), (108, 44), (128, 14), (148, 44), (168, 22), (172, 60)]
    return [polygon(pts, fill=P.ACCENT, stroke=INK, width=W),
            circle(128, 44, 6, fill=P.ERROR, stroke=INK, width=3),
            circle(102, 52, 4, fill=P.SECONDARY), circle(154, 52, 4, fill=P.SECONDARY)]


def wizard_hat(colour):
    return [path("M 56,72 Q 128,86 200,72 L 196,84 Q 128,100 60,84 Z", fill=colour, stroke=INK, width=W),
            path("M 80,76 Q 120,-16 166,10 Q 140,20 170,76 Z", fill=colour, stroke=INK, width=W),
            polygon([(120, 40), (124, 50), (134, 50), (126, 56), (129, 66), (120, 60), (111, 66), (114, 56), (106, 50), (116, 50)],
                    fill=P.ACCENT, stroke=INK, width=2)]


def ninja_portrait(back, skin):
    # A full hood: only the eye slit shows skin; the headband tails give the silhouette.
    cloth = "#3B3B4F"
    out = [backdrop(back), body(196, 14, cloth)]
    out.append(path("M 100,197 L 128,226 L 156,197", stroke="#5A5A72", width=5))
    out.append(path("M 176,92 Q 222,74 232,104 Q 212,92 190,104 Z", fill=P.ERROR, stroke=INK, width=4))
    out.append(path("M 178,100 Q 214,112 218,142 Q 200,118 184,112 Z", fill=P.ERROR, stroke=INK, width=4))
    out.append(ellipse(128, 116, 58, 66, fill=cloth, stroke=INK, width=W))
    out.append(path("M 72,92 Q 128,78 184,92 L 184,106 Q 128,92 72,106 Z", fill=P.ERROR, stroke=INK, width=4))
    out.append(rect(82, 110, 92, 30, 15, fill=skin, stroke=INK, width=4))
    out.append(path("M 96,116 L 116,121 M 160,116 L 140,121", stroke=INK, width=4))
    out += [ellipse(107, 126, 6, 7, fill=INK), ellipse(149, 126, 6, 7, fill=INK)]
    out.append(ring(back))
    return out


def pirate_hat():
    return [path("M 50,78 C 70,20 186,20 206,78 Q 128,60 50,78 Z", fill="#3B3B4F", stroke=INK, width=W),
            circle(128, 52, 10, fill="#FFFFFF", stroke=INK, width=3),
            path("M 118,40 L 138,64 M 138,40 L 118,64", stroke=INK, width=3)]


def eyepatch():
    return [path("M 78,92 L 178,132", stroke=INK, width=4),
            ellipse(150, 120, 15, 13, fill=INK)]


def specials():
    S, H, B = P.SKINS, P.HAIR, P.BACKDROPS
    king = person("adult", S[1], "crop", H["brown"], "suit", "#B53A4A", B[5], outfit_extra=P.ACCENT,
                  beard_style="full", extras_front=crown())
    wizard = person("adult", S[0], "bald", H["white"], "vneck", "#5B5BC2", B[4], old=True, brow_style="bushy",
                    beard_style="long", extras_front=wizard_hat("#5B5BC2"))
    ninja = ninja_portrait(B[2], S[2])
    pirate = person("adult", S[3], "crop", H["black"], "stripes", P.ERROR, B[1], outfit_extra="#FFFFFF",
                    beard_style="stubble", mouth_style="grin", extras_front=eyepatch() + pirate_hat())
    return [robot(B[1]), astronaut(B[0], S[2]), ghost(B[4]), king, wizard, ninja, pirate]


FOLDERS = {
    "Nan": men, "Nv": women, "Mao": cats, "Gou": dogs, "GuaiWu": monsters,
    "LaoTou": old_men, "LaoNai": old_women, "NanHai": boys, "NvHai": girls, "TeShu": specials,
}


def build(write, root):
    """Writes Icon/Character/<Folder>/<Folder>_<n>.svg for every kind; returns the count."""
    count = 0
    for folder, make in FOLDERS.items():
        for i, layers in enumerate(make(), start=1):
            write(root, f"Icon/Character/{folder}/{folder}_{i}.svg", document(SIZE, SIZE, layers))
            count += 1
    return count
