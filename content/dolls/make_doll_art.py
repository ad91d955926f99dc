#!/usr/bin/env python3
"""Writes the dolls' and the wardrobe's pictures and tables from the shapes in doll_shapes.py and
content/wardrobe/wardrobe_shapes.py: every shape in every colour of its set, once as the picture
the doll wears (cropped to its layer's box, so it lines up with the body) and once as a sticker
(the same picture on a white sticker edge). Run it after changing a shape or a palette:

    python3 content/dolls/make_doll_art.py

Outputs: content/sprites/dolls/**, content/sprites/wardrobe/**, content/dolls/dolls.json,
content/wardrobe/wardrobe.json."""

import json, os, shutil, sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(CONTENT, "wardrobe"))

import doll_shapes as ds  # noqa: E402
import wardrobe_shapes as ws  # noqa: E402
from svg_kit import INK, backing, paint, svg  # noqa: E402

FIXED = {"white": "#ffffff", "ink": INK, "pupil": "#3b2a35"}

# The battle themes, in the order of their colour index; the story books mix them freely.
THEMES = {
    "black": {"main": "#5e5670", "shade": "#463f56", "light": "#8a82a0", "accent": "#f7a8c4"},
    "blue": {"main": "#9fd0f5", "shade": "#6fb0e6", "light": "#d6edfd", "accent": "#fff0a0"},
    "green": {"main": "#a6e3bf", "shade": "#72c597", "light": "#d8f5e4", "accent": "#ffc2d6"},
    "orange": {"main": "#ffc094", "shade": "#f49a60", "light": "#ffe2cc", "accent": "#fff3a8"},
    "pink": {"main": "#f9aecb", "shade": "#ea7fa6", "light": "#fdd9e6", "accent": "#fff3a8"},
    "purple": {"main": "#c9aef2", "shade": "#a283db", "light": "#e8dcfb", "accent": "#ffd1e6"},
    "red": {"main": "#f48f95", "shade": "#de636c", "light": "#fcc9cc", "accent": "#fff6f0"},
    "white": {"main": "#fbf8f4", "shade": "#e3d9d3", "light": "#ffffff", "accent": "#f7a8c4"},
    "yellow": {"main": "#ffe58a", "shade": "#f3c74b", "light": "#fff6cc", "accent": "#f7a8c4"},
}
HAIR_COLOURS = {
    "black": {"main": "#3d3441", "shade": "#2a232e", "light": "#6c6070", "accent": "#f7a8c4"},
    "brown": {"main": "#9a6446", "shade": "#784a32", "light": "#c48d6b", "accent": "#fff3a8"},
    "golden": {"main": "#f8d673", "shade": "#e3b24a", "light": "#fff1b8", "accent": "#f7a8c4"},
    "white": {"main": "#f4f0f2", "shade": "#d9d0d8", "light": "#ffffff", "accent": "#c9aef2"},
    "pink": {"main": "#f7a8c8", "shade": "#e07ea6", "light": "#fdd6e6", "accent": "#fff3a8"},
    "lilac": {"main": "#c3aaf0", "shade": "#9d82d8", "light": "#e6dcfb", "accent": "#fff3a8"},
}
MESS = {
    "mud": {"main": "#b59a74", "shade": "#7f6548", "light": "#d8c4a0", "accent": "#9fb87a"},
    "slime": {"main": "#b5d98a", "shade": "#7fae55", "light": "#dcf0c0", "accent": "#c9aef2"},
    "trash": {"main": "#b8b4bc", "shade": "#86808c", "light": "#dedbe0", "accent": "#f4c07a"},
}
# The special dresses, one per level number in level order: the gown's colour and shape and the
# hairdo and crown that come with it. The id keeps colour and shape: "Special_gala_pink" is the
# pink gown, "Special_party_red" the red party dress.
SPECIAL = [
    ("pink", "gown", "long", "golden", "tiara"), ("purple", "gown", "long", "white", "tiara"),
    ("blue", "gown", "long", "brown", "tiara"), ("red", "party", "curly", "black", "flowers"),
    ("yellow", "sundress", "buns", "brown", "flowers"), ("green", "gown", "swept", "golden", "tiara"),
    ("orange", "party", "bob", "brown", "flowers"), ("white", "gown", "long", "lilac", "tiara"),
    ("black", "party", "swept", "golden", "tiara"), ("purple", "sundress", "curly", "pink", "flowers"),
    ("blue", "party", "buns", "golden", "flowers"), ("pink", "sundress", "swept", "brown", "tiara"),
    ("red", "gown", "long", "golden", "tiara"),
]
# The makeup pictures the face layers take (the makeup tools choose among them).
MAKEUP = {
    "rose": "#ea6f93", "coral": "#f4836b", "berry": "#b64f86", "peach": "#f6a07f",
    "lilac": "#a98be0", "sky": "#6fb4e8", "mint": "#6fcaa0", "gold": "#e9b949",
}
NATURAL_LID = "#f2c6d2"
STICKER_SHADOW = "#e9d6df"

DOLLS = [
    # id, object name, boy, skin, skin shade, iris, brow, hair shape, hair colour, base colours, lips
    ("Doll_black", "Doll_black", False, "#9c6644", "#7b4d31", "#5a3a2a", "#2e2430", "curly", "black",
     ("pink", "purple"), "#b8636e"),
    ("Doll_golden", "Doll_golden", False, "#f3cba6", "#dca783", "#4f8fcf", "#a8744a", "long", "golden",
     ("green", "orange"), "#e98f96"),
    ("Doll_white", "Doll_white", False, "#ffe4d4", "#f1c1aa", "#8a6bc9", "#b59aa8", "buns", "white",
     ("blue", "pink"), "#ee94a0"),
    ("Doll_black", "Boy_black", True, "#8a5a3c", "#6c432b", "#4a3226", "#2a2230", "short", "black",
     ("yellow", "blue"), "#a8645e"),
    ("Doll_golden", "Boy_golden", True, "#f0c7a0", "#d8a47e", "#5b9a6a", "#a8744a", "swept", "golden",
     ("red", "black"), "#d98c84"),
    ("Doll_white", "Boy_white", True, "#ffe2d0", "#efbfa6", "#5f86c7", "#b59aa8", "swept", "white",
     ("purple", "white"), "#e0908c"),
]

SHADOW_BOX = (130, 910, 370, 960)
BASE_TOP_BOX = (160, 395, 340, 610)
BASE_BOTTOM_BOX = (175, 580, 325, 715)
FACE_LAYERS = ["EyeShades", "EyeLashes", "FaceBlush", "Lipstick", "EyeLenses", "Freckles",
               "DefaultLipstick", "EyeShadesDefault", "FaceBlushDefault", "faceTarget"]
NAILS = [("ThumbNail", (172, 606)), ("PointerFingerNail", (160, 628)), ("MiddleFingerNail", (150, 624)),
         ("RingFingerNail", (142, 616)), ("PinkyFingerNail", (138, 604))]
KIND_TO_LAYER = {"OnePieceDress": "LongDress", "Vail": "vail"}

written = 0


def write(rel, text):
    global written
    path = os.path.join(CONTENT, "sprites", rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    written += 1


def wear_and_sticker(rel, box, elements, palette, comment):
    pal = {**FIXED, **palette}
    write(rel, svg(box, paint(elements, pal), comment=comment))
    write(rel + "_sticker", svg(box, backing(elements) + paint(elements, pal), pad=22,
                                comment=comment + ", as a sticker"))


def doll_palette(skin, shade, iris, brow):
    return {**FIXED, "skin": skin, "skinShade": shade, "iris": iris, "brow": brow, "cheek": "#f39aae"}


def main():
    for sub in ("dolls", "wardrobe"):
        shutil.rmtree(os.path.join(CONTENT, "sprites", sub), ignore_errors=True)

    # ---- the wardrobe ----
    kinds = []
    for kind, (box, shapes, build) in ws.KINDS.items():
        colours = MESS if kind == "DisgustingDress" else THEMES
        items = []
        for shape in shapes:
            for colour, palette in colours.items():
                rel = f"wardrobe/{kind}/{shape}_{colour}"
                wear_and_sticker(rel, box, build(shape), palette, f"{kind} {shape}, {colour}")
                items.append({"id": f"{kind}_{shape}_{colour}", "shape": shape, "colour": colour,
                              "sticker": rel + "_sticker", "worn": rel})
        kinds.append({"kind": kind, "layer": KIND_TO_LAYER.get(kind, kind), "box": list(box),
                      "items": items})
    hair_items = []
    for shape in ds.HAIR_SHAPES:
        for colour, palette in HAIR_COLOURS.items():
            rel = f"wardrobe/Hair/{shape}_{colour}"
            wear_and_sticker(rel, ds.HAIR, ds.hair(shape), palette, f"Hair {shape}, {colour}")
            hair_items.append({"id": f"Hair_{shape}_{colour}", "shape": shape, "colour": colour,
                               "sticker": rel + "_sticker", "worn": rel})
    kinds.append({"kind": "Hair", "layer": "Hair", "box": list(ds.HAIR), "items": hair_items})
    # The special dresses of the video reward: a whole look, hairdo included, on the full canvas.
    special = []
    for colour, gown, hairdo, hair_colour, crown in SPECIAL:
        name = f"{'gala' if gown == 'gown' else gown}_{colour}"
        rel = f"wardrobe/Gala/{name}"
        parts = [(ws.one_piece(gown), THEMES[colour]), (ds.hair(hairdo), HAIR_COLOURS[hair_colour]),
                 (ws.vail(crown)[2:], THEMES[colour])]
        look = "".join(paint(els, {**FIXED, **pal}) for els, pal in parts)
        edge = "".join(backing(els) for els, _ in parts)
        write(rel, svg(ds.FULL, look, comment=f"special dress, {colour}"))
        write(rel + "_sticker", svg(ds.FULL, edge + look, pad=22, comment=f"special dress, {colour}, as a sticker"))
        special.append({"id": f"Special_{name}", "colour": colour, "sticker": rel + "_sticker",
                        "worn": rel})
    with open(os.path.join(CONTENT, "wardrobe", "wardrobe.json"), "w") as f:
        json.dump({"canvas": [500, 1000], "kinds": kinds, "special": special}, f, indent=1)
        f.write("\n")

    # ---- the face layers, shared by every doll ----
    face = "dolls/face/"
    write(face + "lips", svg(ds.FACE, paint(ds.lips(), FIXED | {"main": "#ffffff"}),
                             comment="natural lips, white: the layer's colour tints them"))
    write(face + "eyelids", svg(ds.FACE, paint(ds.eyelids(), {"main": NATURAL_LID}),
                                comment="the natural eyelid shade"))
    write(face + "eyelids_white", svg(ds.FACE, paint(ds.eyelids(), {"main": "#ffffff"}),
                                      comment="eyelids, white: tinted by the layer"))
    write(face + "blush", svg(ds.FACE, ds.blush_defs(), comment="cheeks, white: tinted by the layer"))
    write(face + "freckles", svg(ds.FACE, paint(ds.freckles(), {"main": "#b07a5a"}), comment="freckles"))
    write(face + "lashes", svg(ds.FACE, paint(ds.lashes(), FIXED), comment="long lashes"))
    for name, colour in MAKEUP.items():
        shade = {"main": colour, "shade": colour, **{k: v for k, v in FIXED.items()}}
        write(face + f"lipstick_{name}", svg(ds.FACE, paint(ds.lips(full=True), shade),
                                              comment=f"lipstick, {name}"))
        write(face + f"eyeshade_{name}", svg(ds.FACE, paint(ds.eyelids(), {"main": colour}),
                                              comment=f"eye shade, {name}"))
        write(face + f"lenses_{name}", svg(ds.FACE, paint(ds.lenses(), FIXED | {"main": colour, "shade": INK}),
                                            comment=f"lenses, {name}"))

    write("dolls/shadow", svg(SHADOW_BOX, '<ellipse cx="250" cy="935" rx="110" ry="18" fill="#c98aa3" opacity="0.6"/>',
                              comment="the soft shadow under the doll"))

    # ---- the dolls ----
    dolls = []
    for (did, obj, boy, skin, shade, iris, brow, hair_shape, hair_colour, base, lips) in DOLLS:
        pal = doll_palette(skin, shade, iris, brow)
        top_pal = {**FIXED, **THEMES[base[0]]}
        bottom_pal = {**FIXED, **THEMES[base[1]]}
        hair_pal = {**FIXED, **HAIR_COLOURS[hair_colour]}
        root = f"dolls/{obj}/"
        body = paint(ds.body(boy), pal)
        write(root + "body", svg(ds.FULL, body, comment=f"{obj}: body and face"))
        write(root + "top", svg(BASE_TOP_BOX, paint(ds.base_top(boy), top_pal), comment="own top"))
        write(root + "bottom", svg(BASE_BOTTOM_BOX, paint(ds.base_bottom(boy), bottom_pal),
                                   comment="own bottom"))
        write(root + "hair", svg(ds.HAIR, paint(ds.hair(hair_shape), hair_pal), comment="own hair"))
        figure = (body + paint(ds.eyelids(), {"main": NATURAL_LID}) +
                  paint(ds.lips(), FIXED | {"main": lips}) +
                  ("" if boy else paint(ds.lashes(), FIXED)) +
                  paint(ds.base_bottom(boy), bottom_pal) + paint(ds.base_top(boy), top_pal) +
                  paint(ds.hair(hair_shape), hair_pal))
        write(root + "full", svg(ds.FULL, figure, comment=f"{obj}: the whole figure"))
        write(root + "portrait", svg((40, 20, 460, 470), figure, comment=f"{obj}: head and shoulders"))
        # The selection card prints this very figure; its die-cut edge and closed eyes come
        # from the same shapes, so a card can never show another doll than the book's.
        outline = ds.body(boy) + ds.base_bottom(boy) + ds.base_top(boy) + ds.hair(hair_shape)
        shadow = backing(outline).replace("#ffffff", STICKER_SHADOW)
        write(root + "sticker", svg(ds.FULL, f'<g transform="translate(6 10)">{shadow}</g>' +
                                    backing(outline), comment=f"{obj}: the sticker's white edge"))
        write(root + "eyelid", svg(ds.EYELIDS, paint(ds.closed_eyes(boy), pal),
                                   comment=f"{obj}: closed eyes, for the card's blink"))
        dolls.append({"id": did, "object": obj, "boy": boy, "lips": lips,
                      "body": root + "body", "top": root + "top", "bottom": root + "bottom",
                      "hair": root + "hair", "full": root + "full", "portrait": root + "portrait",
                      "sticker": root + "sticker", "eyelid": root + "eyelid",
                      "lashes": not boy})

    layers = {k["layer"]: k["box"] for k in kinds}
    for name in FACE_LAYERS:
        layers[name] = list(ds.FACE)
    for name, (x, y) in NAILS:
        layers[name] = [x - 8, y - 8, x + 8, y + 8]
    layers["defaultTop"] = list(BASE_TOP_BOX)
    layers["defaultBottom"] = list(BASE_BOTTOM_BOX)
    layers["body"] = list(ds.FULL)
    layers["Shadow"] = list(SHADOW_BOX)
    layers["specialDress"] = list(ds.FULL)
    with open(os.path.join(HERE, "dolls.json"), "w") as f:
        json.dump({"canvas": [500, 1000], "pixelsPerUnit": 100, "layers": layers,
                   "eyelids": list(ds.EYELIDS), "dolls": dolls,
                   "makeup": list(MAKEUP)}, f, indent=1)
        f.write("\n")
    print(f"wrote {written} pictures")


if __name__ == "__main__":
    main()
