"""Writes the selection screen's pictures into content/sprites/selection/: per doll the card she is
printed on (its paper only: the doll, her sticker edge and her closed eyes are the doll's own
pictures, content/dolls/make_doll_art.py), plus the peeling hand, the speech cloud and the pills.
Run from the repository root after changing a palette; the output is committed."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "sprites", "selection")
INK = "#6b4a5a"
CARD_W, CARD_H = 320, 460

# Card paper and its dots, by doll.
GIRLS = {
    "Doll_black": dict(card="#efe4fd", dots="#dccbfa"),
    "Doll_golden": dict(card="#fff4cc", dots="#ffe59a"),
    "Doll_white": dict(card="#e2f1fb", dots="#c4e2f6"),
}
BOYS = {
    "Doll_black": dict(card="#e0f6ec", dots="#bfead6"),
    "Doll_golden": dict(card="#ffe9dc", dots="#ffd1b8"),
    "Doll_white": dict(card="#eee6fc", dots="#dacdf8"),
}


def svg(w, h, body, view=None, note=""):
    v = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{v}">'
            f'<!-- {note} -->{body}</svg>\n')


def stitched_edge(x, y, w, h, r):
    """A dashed rounded edge: dashes on the straight sides, solid corners (the SVG rasteriser
    draws stray lines when it dashes a bend)."""
    x1, y1 = x + w, y + h
    sides = f"M{x + r} {y} H{x1 - r} M{x1} {y + r} V{y1 - r} M{x1 - r} {y1} H{x + r} M{x} {y1 - r} V{y + r}"
    corners = (f"M{x} {y + r} A{r} {r} 0 0 1 {x + r} {y} M{x1 - r} {y} A{r} {r} 0 0 1 {x1} {y + r} "
               f"M{x1} {y1 - r} A{r} {r} 0 0 1 {x1 - r} {y1} M{x + r} {y1} A{r} {r} 0 0 1 {x} {y1 - r}")
    return (f'<g fill="none" stroke="#ffffff" stroke-width="6"><path d="{sides}" stroke-dasharray="14 10"/>'
            f'<path d="{corners}"/></g>')


def card(p):
    dots = "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="{p["dots"]}"/>'
        for y in range(40, 440, 44) for x in range(34 + (y // 44 % 2) * 22, 300, 44))
    star = "M0 -14 L4 -4 L14 0 L4 4 L0 14 L-4 4 L-14 0 L-4 -4 Z"
    body = (
        f'<rect x="6" y="6" width="308" height="448" rx="34" fill="{p["card"]}" stroke="{INK}" stroke-width="6"/>'
        f'{dots}{stitched_edge(20, 20, 280, 420, 24)}'
        '<path d="M40 14 L130 14 L30 150 L14 150 L14 40 Q14 14 40 14 Z" fill="#ffffff" opacity="0.35"/>'
        f'<path transform="translate(278 52)" d="{star}" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
        f'<path transform="translate(44 404) scale(0.7)" d="{star}" fill="#ffe59a" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M250 412 q10 -14 20 0 q10 -14 20 0 q0 16 -20 26 q-20 -10 -20 -26 z" fill="#f27ba0" stroke="{INK}" stroke-width="3"/>')
    return svg(CARD_W, CARD_H, body, note="a selection card's paper; the doll is printed over it")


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
    for group, dolls in (("girl", GIRLS), ("boy", BOYS)):
        for doll, p in dolls.items():
            write(f"card_{group}_{doll[5:].lower()}", card(p))
    write("hand_hold", hand_hold())
    write("speech_cloud", cloud())
    write("pill_rose", pill("#f27ba0"))
    write("pill_cream", pill("#fff7ef"))
    write("arrow_down", arrow())


if __name__ == "__main__":
    main()
