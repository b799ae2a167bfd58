"""Tiny SVG writer: shapes as strings, one document per file.

Only what the game's rasteriser draws well is offered: flat fills, strokes,
rounded rectangles, paths, group transforms and group opacity.
"""
import pathlib

OUTLINE_JOIN = 'stroke-linejoin="round" stroke-linecap="round"'


def _attrs(fill=None, stroke=None, width=None, opacity=None, extra=""):
    parts = [f'fill="{fill}"' if fill else 'fill="none"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{width}" {OUTLINE_JOIN}')
    if opacity is not None:
        parts.append(f'opacity="{opacity}"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def f(v):
    """Short number text: 12.0 -> 12, 12.25 -> 12.25."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def rect(x, y, w, h, rx=0, fill=None, stroke=None, width=None, opacity=None):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {_attrs(fill, stroke, width, opacity)}/>'


def circle(cx, cy, r, fill=None, stroke=None, width=None, opacity=None):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_attrs(fill, stroke, width, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, opacity=None):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {_attrs(fill, stroke, width, opacity)}/>'


def path(d, fill=None, stroke=None, width=None, opacity=None):
    return f'<path d="{d}" {_attrs(fill, stroke, width, opacity)}/>'


def line(x1, y1, x2, y2, stroke, width):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round"/>'


def polygon(points, fill=None, stroke=None, width=None, opacity=None):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {_attrs(fill, stroke, width, opacity)}/>'


def group(items, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f"<g{t}{o}>" + "".join(items) + "</g>"


def document(width, height, items, view=None):
    vb = view or f"0 0 {width} {height}"
    body = "\n".join(items)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{vb}">\n'
            f"{body}\n</svg>\n")


def write(root, relpath, text):
    out = pathlib.Path(root) / relpath
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="utf-8")
    return out
