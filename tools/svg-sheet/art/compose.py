"""Whole scenes put together from their pieces, as the seat layouts in docs/maps.md
place them; used for the daily-challenge pictures ("LevelIcon/"), the story
chapter pictures ("Icon/Plot/") and full-scene previews."""
import pathlib
import re

import palette as P
import portraits
import scenes
from svg import document, group, rect

NUM = r"(-?[0-9.]+)"
SEAT_ROW = re.compile(rf"^\| (\d+) \| \({NUM}, {NUM}\) \| [^|]+ \| {NUM} \|")
ART_ROW = re.compile(rf'^\| [^|]+ \| "MapArt/([^"]+)" \| \({NUM}, {NUM}\) \| {NUM} × {NUM} \| {NUM} \| {NUM} \|')
SECTION = re.compile(r"^### `(\w+)`")

# Area every scene's art stays inside, in world units (x -6.5..6.5, y -1.5..10.5).
LEFT, TOP, WIDTH, HEIGHT = -6.5, 10.5, 13.0, 12.0


def read_layouts(maps_md):
    """{scene: {"seats": [(id, x, y, rot)], "art": [(sprite, x, y, w, h, rot, order)]}} in file order."""
    layouts, current = {}, None
    for raw in pathlib.Path(maps_md).read_text(encoding="utf-8").splitlines():
        m = SECTION.match(raw)
        if m:
            current = layouts.setdefault(m.group(1), {"seats": [], "art": []})
            continue
        if current is None:
            continue
        m = SEAT_ROW.match(raw)
        if m:
            current["seats"].append((int(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4))))
            continue
        m = ART_ROW.match(raw)
        if m:
            g = m.groups()
            current["art"].append((g[0], *[float(v) for v in g[1:]]))
    return layouts


def seat_sprite(scene):
    return {"picnic": "Picnic/Cushion", "bus": "Bus/Seat", "cinema": "Cinema/Seat",
            "wedding": "Wedding/Chair"}.get(scene, "Common/Chair")


def place(items, sprite_w, sprite_h, x, y, w, h, rot):
    """A piece drawn at its own size, scaled to w x h units, centred on world (x, y), turned rot degrees
    counter-clockwise."""
    px, py = (x - LEFT) * scenes.U, (TOP - y) * scenes.U
    sx, sy = w * scenes.U / sprite_w, h * scenes.U / sprite_h
    t = (f"translate({px:.1f} {py:.1f}) rotate({-rot:g}) scale({sx:.4f} {sy:.4f}) "
         f"translate({-sprite_w / 2:.1f} {-sprite_h / 2:.1f})")
    return group(items, transform=t)


def scene_items(scene, layout, sitters=()):
    """Everything of a scene, back to front; sitters are portrait layer lists put on the first seats."""
    out = []
    for sprite, x, y, w, h, rot, order in sorted(layout["art"], key=lambda a: a[6]):
        pw, ph, items = scenes.PIECES[sprite]
        out.append(place(items, pw * scenes.U, ph * scenes.U, x, y, w, h, rot))
    pw, ph, chair = scenes.PIECES[seat_sprite(scene)]
    for _, x, y, rot in layout["seats"]:
        out.append(place(chair, pw * scenes.U, ph * scenes.U, x, y, 1.5, 1.5, rot))
    for (_, x, y, _rot), layers in zip(layout["seats"], sitters):
        # Portraits stay upright on their seat, as the game shows the cards.
        out.append(place(layers, portraits.SIZE, portraits.SIZE, x, y, 1.25, 1.25, 0))
    return out


def level_icon(scene, layout, back):
    """256 x 256: the whole room on a rounded backdrop."""
    scale = 232 / (WIDTH * scenes.U)
    h = HEIGHT * scenes.U * scale
    room = group(scene_items(scene, layout), transform=f"translate(12 {128 - h / 2:.1f}) scale({scale:.4f})")
    return document(256, 256, [rect(0, 0, 256, 256, 44, fill=back), room, portraits.ring(back)])


def plot_picture(scene, layout, sitters, focus):
    """512 x 288 chapter banner: a close view of the room with its people."""
    fx, fy, zoom = focus
    scale = zoom
    cx, cy = (fx - LEFT) * scenes.U, (TOP - fy) * scenes.U
    room = group(scene_items(scene, layout, sitters), transform=f"translate(256 144) scale({scale}) translate({-cx:.1f} {-cy:.1f})")
    return document(512, 288, [rect(0, 0, 512, 288, 0, fill=P.BG_DEEP), room,
                               rect(4, 4, 504, 280, 0, stroke=P.INK, width=8)])


def build(write, root, maps_md):
    layouts = read_layouts(maps_md)
    if not layouts:
        raise SystemExit(f"make_art: no scene layouts found in {maps_md}")
    count = 0
    for i, (scene, layout) in enumerate(layouts.items(), start=1):
        write(root, f"LevelIcon/{i}.svg", level_icon(scene, layout, P.BACKDROPS[i % len(P.BACKDROPS)]))
        count += 1
    F = portraits.FOLDERS
    chapters = [
        ("dining", [F["Nan"]()[0], F["LaoNai"]()[0], F["NvHai"]()[0], F["Nv"]()[1], F["NanHai"]()[2],
                    F["LaoTou"]()[0], F["Mao"]()[0], F["Nv"]()[3]], (0, 4.5, 0.42)),
        ("classroom", [F["NanHai"]()[i % 6] if i % 2 else F["NvHai"]()[i % 6] for i in range(16)], (0, 7.4, 0.5)),
        ("wedding", [F["Nan"]()[3], F["Nv"]()[0], F["LaoTou"]()[3], F["LaoNai"]()[1], F["Nan"]()[0], F["Nv"]()[2]], (0, 7.0, 0.56)),
        ("train", [F["LaoTou"]()[1], F["Gou"]()[0], F["LaoNai"]()[4], F["NvHai"]()[2], F["Nan"]()[1], F["TeShu"]()[0]], (-0.6, 4.5, 0.5)),
    ]
    for i, (scene, sitters, focus) in enumerate(chapters, start=1):
        if scene in layouts:
            write(root, f"Icon/Plot/Plot_{i}.svg", plot_picture(scene, layouts[scene], sitters, focus))
            count += 1
    return count


def previews(write, out_dir, maps_md):
    """Full-size scene pictures with every seat taken, for checking the art against the layouts."""
    layouts = read_layouts(maps_md)
    kinds = list(portraits.FOLDERS.values())
    for scene, layout in layouts.items():
        sitters = [kinds[i % len(kinds)]()[i % 6] for i in range(len(layout["seats"]))]
        items = scene_items(scene, layout, sitters)
        write(out_dir, f"{scene}.svg", document(int(WIDTH * 60), int(HEIGHT * 60), items,
                                                view=f"0 0 {int(WIDTH * scenes.U)} {int(HEIGHT * scenes.U)}"))
