#!/usr/bin/env python3
"""Writes the selection screen's pictures into content/sprites/selection/: per doll a card, an
eyelid, a sticker backing and a full figure, plus the peeling hand, the speech cloud and the
pills. Run from the repository root after changing a palette; the output is committed.

Every doll is drawn in one figure space (200 x 480, y down). On a card the figure is printed at
CARD_SCALE from (FIG_X, FIG_Y); the figure, eyelid and backing pictures are cut from the same
space, so they line up with the printed doll (the builder places them with the same numbers)."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "sprites", "selection")
INK = "#6b4a5a"
CARD_W, CARD_H = 320, 460
CARD_SCALE, FIG_X, FIG_Y = 0.79, 81, 26
EYELID_BOX = (62, 84, 138, 108)   # x0, y0, x1, y1 in figure space
BACK_PAD = 16

GIRLS = {
    "Doll_black": dict(skin="#e8b48f", hair="#3b2f3a", top="#c9b6f2", bottom="#f7a8c4",
                       shoes="#f27ba0", card="#efe4fd", dots="#dccbfa"),
    "Doll_golden": dict(skin="#ffe0c9", hair="#f3c64f", top="#a8e6cf", bottom="#ffc7a6",
                        shoes="#ff9f7a", card="#fff4cc", dots="#ffe59a"),
    "Doll_white": dict(skin="#9a6446", hair="#f6f2f8", top="#a9d6f5", bottom="#f59fa0",
                       shoes="#e9788a", card="#e2f1fb", dots="#c4e2f6"),
}
BOYS = {
    "Doll_black": dict(skin="#ffd9bf", hair="#3b2f3a", top="#9fd0f2", bottom="#8fa8d8",
                       shoes="#6b7fb8", card="#e0f6ec", dots="#bfead6"),
    "Doll_golden": dict(skin="#d9a07a", hair="#f3c64f", top="#f7a8a0", bottom="#d8c7a0",
                        shoes="#a8876a", card="#ffe9dc", dots="#ffd1b8"),
    "Doll_white": dict(skin="#8a5a3e", hair="#f6f2f8", top="#a8e6cf", bottom="#c9b6f2",
                       shoes="#9b86d6", card="#eee6fc", dots="#dacdf8"),
}


def shape(tag, attrs, fill, stroke=INK, width=5):
    a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<{tag} {a} fill="{fill}"{s}/>'


def figure_parts(p, boy):
    """The figure's shapes back to front, as (tag, attrs, fill) triples."""
    parts = []
    if not boy:  # long hair falls behind the shoulders
        parts.append(("path", {"d": "M44 92 Q40 30 100 28 Q160 30 156 92 L164 214 Q100 236 36 214 Z"},
                      p["hair"]))
    parts += [
        ("rect", {"x": 70, "y": 330, "width": 26, "height": 118, "rx": 12}, p["skin"]),
        ("rect", {"x": 104, "y": 330, "width": 26, "height": 118, "rx": 12}, p["skin"]),
        ("path", {"d": "M62 446 h38 v14 q0 12 -12 12 h-28 q-10 0 -10 -10 q0 -16 12 -16 z"}, p["shoes"]),
        ("path", {"d": "M138 446 h-38 v14 q0 12 12 12 h28 q10 0 10 -10 q0 -16 -12 -16 z"}, p["shoes"]),
        ("rect", {"x": 36, "y": 176, "width": 24, "height": 128, "rx": 12}, p["skin"]),
        ("rect", {"x": 140, "y": 176, "width": 24, "height": 128, "rx": 12}, p["skin"]),
        ("rect", {"x": 88, "y": 136, "width": 24, "height": 40, "rx": 8}, p["skin"]),
    ]
    if boy:
        parts += [
            ("path", {"d": "M64 268 h72 l6 84 h-40 l-2 -30 l-2 30 h-40 z"}, p["bottom"]),
            ("path", {"d": "M62 168 q38 -14 76 0 l30 26 l-16 26 l-14 -10 v64 h-76 v-64 l-14 10 l-16 -26 z"},
             p["top"]),
        ]
    else:
        parts += [
            ("path", {"d": "M70 262 h60 l24 86 q-54 14 -108 0 z"}, p["bottom"]),
            ("path", {"d": "M66 170 q34 -12 68 0 l4 100 h-76 z"}, p["top"]),
        ]
    parts += [
        ("circle", {"cx": 100, "cy": 92, "r": 56}, p["skin"]),
    ]
    if boy:
        parts.append(("path", {"d": "M42 94 Q38 28 100 30 Q164 28 158 94 Q150 62 122 58 Q104 76 70 66 Q52 72 42 94 Z"},
                      p["hair"]))
    else:
        parts.append(("path", {"d": "M42 100 Q36 26 100 28 Q166 26 158 100 Q148 60 112 52 Q96 74 58 70 Q46 80 42 100 Z"},
                      p["hair"]))
    return parts


def face(p):
    return "".join([
        shape("ellipse", {"cx": 82, "cy": 98, "rx": 9, "ry": 11}, INK, None),
        shape("ellipse", {"cx": 118, "cy": 98, "rx": 9, "ry": 11}, INK, None),
        shape("circle", {"cx": 85, "cy": 94, "r": 3.5}, "#ffffff", None),
        shape("circle", {"cx": 121, "cy": 94, "r": 3.5}, "#ffffff", None),
        shape("ellipse", {"cx": 70, "cy": 116, "rx": 9, "ry": 5}, "#f7a1b5", None) .replace("/>", ' opacity="0.7"/>'),
        shape("ellipse", {"cx": 130, "cy": 116, "rx": 9, "ry": 5}, "#f7a1b5", None).replace("/>", ' opacity="0.7"/>'),
        '<path d="M90 122 q10 9 20 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK,
    ])


def figure(p, boy):
    body = "".join(shape(t, a, f) for t, a, f in figure_parts(p, boy))
    return f'<g stroke-linejoin="round">{body}{face(p)}</g>'


def backing(p, boy, grow=24, colour="#ffffff"):
    """The white die-cut edge of the sticker: the figure's shapes grown, in one colour."""
    body = "".join(shape(t, a, colour, colour, grow) for t, a, f in figure_parts(p, boy))
    return f'<g stroke-linejoin="round">{body}</g>'


def svg(w, h, body, view=None, note=""):
    v = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{v}">'
            f'<!-- {note} -->{body}</svg>\n')


def card(p, boy):
    dots = "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="{p["dots"]}"/>'
        for y in range(40, 440, 44) for x in range(34 + (y // 44 % 2) * 22, 300, 44))
    shadow = backing(p, boy, 30, p["dots"])
    body = (
        f'<rect x="6" y="6" width="308" height="448" rx="34" fill="{p["card"]}" stroke="{INK}" stroke-width="6"/>'
        f'{dots}'
        f'<rect x="20" y="20" width="280" height="420" rx="24" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="14 10"/>'
        f'<g transform="translate({FIG_X + 3} {FIG_Y + 5}) scale({CARD_SCALE})">{shadow}</g>'
        f'<g transform="translate({FIG_X} {FIG_Y}) scale({CARD_SCALE})">{backing(p, boy)}{figure(p, boy)}</g>')
    return svg(CARD_W, CARD_H, body, note="selection card: the doll printed as a sticker")


def frame():
    star = "M0 -14 L4 -4 L14 0 L4 4 L0 14 L-4 4 L-14 0 L-4 -4 Z"
    body = (
        '<path d="M40 14 L130 14 L30 150 L14 150 L14 40 Q14 14 40 14 Z" fill="#ffffff" opacity="0.35"/>'
        f'<path transform="translate(278 52)" d="{star}" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
        f'<path transform="translate(44 404) scale(0.7)" d="{star}" fill="#ffe59a" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M250 412 q10 -14 20 0 q10 -14 20 0 q0 16 -20 26 q-20 -10 -20 -26 z" fill="#f27ba0" stroke="{INK}" stroke-width="3"/>')
    return svg(CARD_W, CARD_H, body, note="gloss and stickers over a card")


def eyelid(p):
    x0, y0, x1, y1 = EYELID_BOX
    body = "".join(
        f'<path d="M{cx - 12} {98} q12 -16 24 0 q-12 8 -24 0 z" fill="{p["skin"]}"/>'
        f'<path d="M{cx - 12} 98 q12 9 24 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        for cx in (82, 118))
    return svg(x1 - x0, y1 - y0, body, view=f"{x0} {y0} {x1 - x0} {y1 - y0}", note="closed eyes")


def full(p, boy):
    return svg(200, 480, figure(p, boy), note="the full figure")


def sticker(p, boy):
    pad = BACK_PAD
    body = (backing(p, boy, 30, "#e9d6df").replace("<g ", '<g transform="translate(4 6)" ')
            + backing(p, boy))
    return svg(200 + 2 * pad, 480 + 2 * pad, body, view=f"{-pad} {-pad} {200 + 2 * pad} {480 + 2 * pad}",
               note="the sticker's white backing behind the figure")


def hand_hold():
    body = (
        f'<path d="M40 120 q-12 -40 10 -70 l22 -30 q10 -12 20 -2 l-14 34 l40 -40 q12 -10 20 2 l-30 44 '
        f'l36 -26 q12 -6 16 6 l-34 34 l26 -12 q12 -2 12 10 l-40 32 q-20 30 -60 32 z" '
        f'fill="#ffe3cc" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<rect x="22" y="118" width="44" height="18" rx="9" fill="#f27ba0" transform="rotate(-28 44 127)"/>')
    return svg(180, 160, body, note="the hand that holds the doll while her backing peels off")


def cloud():
    body = (
        f'<path d="M290 60 L320 4 L350 60 Z" fill="#ffffff" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
        f'<rect x="20" y="52" width="600" height="196" rx="98" fill="#ffffff" stroke="{INK}" stroke-width="8"/>'
        f'<path d="M296 56 H344" stroke="#ffffff" stroke-width="12"/>'
        f'<circle cx="70" cy="88" r="10" fill="#f7a1b5"/><circle cx="570" cy="210" r="8" fill="#ffe59a"/>')
    return svg(640, 256, body, note="the doll's speech bubble, its tail pointing up at her")


def pill(fill):
    return svg(700, 120, f'<rect x="4" y="4" width="692" height="112" rx="56" fill="{fill}" stroke="{INK}" stroke-width="6"/>',
               note="a caption pill")


def arrow():
    body = (f'<path d="M40 6 h40 v60 h30 l-50 56 l-50 -56 h30 z" fill="#f27ba0" stroke="{INK}" '
            f'stroke-width="6" stroke-linejoin="round"/>')
    return svg(120, 130, body, note="swipe down")


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for group, dolls, boy in (("girl", GIRLS, False), ("boy", BOYS, True)):
        for doll, p in dolls.items():
            key = f"{group}_{doll[5:].lower()}"
            write(f"card_{key}", card(p, boy))
            write(f"eyelid_{key}", eyelid(p))
            write(f"full_{key}", full(p, boy))
            write(f"sticker_{key}", sticker(p, boy))
    write("card_frame", frame())
    write("hand_hold", hand_hold())
    write("speech_cloud", cloud())
    write("pill_rose", pill("#f27ba0"))
    write("pill_cream", pill("#fff7ef"))
    write("arrow_down", arrow())


if __name__ == "__main__":
    main()
