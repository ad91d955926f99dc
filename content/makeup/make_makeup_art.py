#!/usr/bin/env python3
"""Writes the makeup screen's pictures into content/sprites/makeup: the cream tube and its tray,
the tissue box and tissue, the lipstick parts, the palette, its pans and the brush, the page
locks and the reward chest. Parts that come in colours are drawn white and tinted in the game.
Run it from anywhere; it rewrites every file."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "sprites", "makeup")
INK = "#6b4a5a"


def svg(w, h, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><!-- {comment} --><g stroke-linecap="round" '
            f'stroke-linejoin="round">{body}</g></svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


# False lashes over the doll's eyes, drawn in the face layers' box (content/dolls/dolls.json).
FACE = "120 190 260 170"
LASH_STYLES = {
    "classic": [(-13, -8), (-6, -12)],
    "long": [(-16, -10), (-9, -17), (0, -19)],
    "curl": [(-14, -4), (-8, -14), (2, -18)],
    "wing": [(-18, -6), (-12, -12), (-4, -16)],
}
# The eye shade palette's colours, in the book's order (content/makeup/makeup_book.cpp).
EYE_SHADES = ["#a98be0", "#6fb4e8", "#6fcaa0", "#e9b949", "#ea6f93", "#b64f86"]
LASHES = [("classic", INK), ("long", INK), ("curl", INK), ("wing", INK),
          ("long", "#7a4fc0"), ("curl", "#3c7fc4"), ("wing", "#d2557f"), ("classic", "#b8862c")]


def lashes(style, colour):
    strands = LASH_STYLES[style]
    out = []
    for mirror in (False, True):
        def x(v):
            return 500 - v if mirror else v
        out.append(f'<path d="M{x(157)} 256 Q{x(176)} 218 {x(216)} 239" fill="none" '
                   f'stroke="{colour}" stroke-width="9"/>')
        for i, (dx, dy) in enumerate(strands):
            bx, by = 160 + 10 * i, 247 - 8 * i
            tip = (bx + dx, by + dy)
            if style == "curl":
                out.append(f'<path d="M{x(bx)} {by} Q{x(bx + dx - 6)} {by + dy / 2} {x(tip[0])} '
                           f'{tip[1]}" fill="none" stroke="{colour}" stroke-width="5"/>')
            else:
                out.append(f'<path d="M{x(bx)} {by} L{x(tip[0])} {tip[1]}" fill="none" '
                           f'stroke="{colour}" stroke-width="5"/>')
        if style == "wing":
            out.append(f'<path d="M{x(214)} 240 L{x(228)} 226" fill="none" stroke="{colour}" '
                       f'stroke-width="7"/>')
    return "".join(out)


def face_svg(body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="260" height="170" viewBox="{FACE}">'
            f'<!-- {comment} --><g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    s = f'stroke="{INK}" stroke-width="5"'
    # ---- cream tube: a soft squeeze tube lying on its tray
    write("cream_tube", svg(300, 120, (
        f'<path d="M40 30 L220 18 Q236 60 220 102 L40 90 Q28 60 40 30 Z" fill="#bfe7f2" {s}/>'
        f'<path d="M60 42 L200 34" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.8"/>'
        f'<rect x="220" y="38" width="40" height="44" rx="8" fill="#f6a5c0" {s}/>'
        f'<rect x="258" y="46" width="28" height="28" rx="6" fill="#f27ba0" {s}/>'
        f'<path d="M40 30 L30 60 L40 90" fill="#e6f6fa" {s}/>'
        f'<circle cx="120" cy="60" r="16" fill="#ffffff" {s}/>'
        f'<path d="M112 60 Q120 50 128 60 Q120 70 112 60" fill="#f27ba0"/>'), "cream tube"))
    write("tube_tray", svg(360, 160, (
        f'<rect x="10" y="40" width="340" height="100" rx="40" fill="#fdeef4" {s}/>'
        f'<rect x="30" y="58" width="300" height="64" rx="30" fill="#f9d6e3"/>'), "tube tray"))
    # ---- tissue box and tissue
    write("tissue_box", svg(300, 200, (
        f'<rect x="12" y="60" width="276" height="130" rx="22" fill="#c9b8f0" {s}/>'
        f'<rect x="70" y="50" width="160" height="34" rx="16" fill="#8f79d8" {s}/>'
        f'<circle cx="70" cy="140" r="14" fill="#ffffff" opacity="0.7"/>'
        f'<circle cx="230" cy="140" r="14" fill="#ffffff" opacity="0.7"/>'
        f'<path d="M120 140 Q150 118 180 140" fill="none" stroke="#ffffff" stroke-width="8"/>'),
        "tissue box"))
    write("tissue", svg(160, 140, (
        f'<path d="M20 120 Q10 60 40 20 Q80 40 120 10 Q150 60 140 120 Z" fill="#ffffff" {s}/>'
        f'<path d="M50 60 Q80 80 110 50" fill="none" stroke="#e3dcf5" stroke-width="6"/>'),
        "folded tissue"))
    write("tissue_sheet", svg(240, 220, (
        f'<path d="M20 40 Q60 10 120 30 Q180 10 220 40 Q230 120 210 200 Q120 180 30 200 '
        f'Q10 120 20 40 Z" fill="#ffffff" {s}/>'
        f'<path d="M60 90 Q120 120 180 90" fill="none" stroke="#ece6f8" stroke-width="8"/>'),
        "unfolded tissue"))
    # ---- lipstick: case, bullet (white, tinted), cap
    write("lipstick_case", svg(100, 110, (
        f'<rect x="12" y="30" width="76" height="76" rx="10" fill="#f5c86a" {s}/>'
        f'<rect x="22" y="6" width="56" height="30" rx="6" fill="#fbe3a8" {s}/>'
        f'<path d="M30 50 L30 92" stroke="#ffffff" stroke-width="8" opacity="0.6"/>'),
        "lipstick case"))
    write("lipstick_bullet", svg(70, 80, (
        f'<path d="M8 78 L8 30 Q8 6 50 4 Q62 4 62 20 L62 78 Z" fill="#ffffff" {s}/>'
        f'<path d="M20 70 L20 34" stroke="#ffffff" stroke-width="7" opacity="0.7"/>'),
        "lipstick bullet, white: tinted"))
    write("lipstick_cap", svg(100, 120, (
        f'<rect x="10" y="6" width="80" height="108" rx="14" fill="#ffffff" {s}/>'
        f'<rect x="24" y="20" width="14" height="80" rx="7" fill="#ffffff" opacity="0.9"/>'),
        "lipstick cap, white: tinted"))
    # ---- palettes
    card = f'<rect x="10" y="10" width="420" height="300" rx="46" fill="#fff7ef" {s}/>'
    well = '<rect x="26" y="26" width="388" height="268" rx="34" fill="#fbe8ef"/>'
    write("palette", svg(440, 320, card + well, "palette"))
    write("pan", svg(110, 110, (
        f'<circle cx="55" cy="55" r="48" fill="#ffffff" {s}/>'
        f'<path d="M30 40 Q44 24 62 24" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.8"/>'),
        "palette pan, white: tinted"))
    write("pan_rim", svg(110, 110, (
        f'<circle cx="55" cy="55" r="48" fill="none" {s}/>'
        f'<path d="M30 40 Q44 24 62 24" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.8"/>'),
        "palette pan rim and shine"))
    # The chest shows the eye shades as the book will: the palette with its six pans filled.
    pans = "".join(
        f'<circle cx="{220 + (i % 3 - 1) * 130}" cy="{160 + (1 if i >= 3 else -1) * 57.5}" '
        f'r="43.6" fill="{colour}" stroke="{INK}" stroke-width="4.5"/>'
        for i, colour in enumerate(EYE_SHADES))
    write("eye_shades_reward", svg(440, 320, card + well + pans, "the eye shade palette, filled"))
    write("brush", svg(70, 220, (
        f'<path d="M26 214 L22 90 L48 90 L44 214 Z" fill="#b58be0" {s}/>'
        f'<rect x="18" y="70" width="34" height="30" rx="6" fill="#dfe3ea" {s}/>'
        f'<path d="M30 200 L28 110" stroke="#ffffff" stroke-width="5" opacity="0.6"/>'),
        "brush handle"))
    write("brush_tip", svg(70, 90, (
        f'<path d="M18 86 Q6 40 35 4 Q64 40 52 86 Z" fill="#ffffff" {s}/>'), "brush tip, white"))
    # ---- page locks
    write("lock_panel", svg(460, 700, (
        f'<rect x="6" y="6" width="448" height="688" rx="30" fill="#f3eefb" '
        f'stroke="#c9b8f0" stroke-width="6"/>'
        f'<rect x="26" y="26" width="408" height="648" rx="20" fill="none" '
        f'stroke="#e2d8f6" stroke-width="4"/>'), "locked side, drawn see-through"))
    write("padlock", svg(160, 190, (
        f'<path d="M44 86 L44 58 Q44 16 80 16 Q116 16 116 58 L116 86" fill="none" '
        f'stroke="{INK}" stroke-width="16"/>'
        f'<path d="M44 86 L44 58 Q44 16 80 16 Q116 16 116 58 L116 86" fill="none" '
        f'stroke="#dfe3ea" stroke-width="8"/>'
        f'<rect x="18" y="80" width="124" height="100" rx="20" fill="#f5c86a" {s}/>'
        f'<circle cx="80" cy="122" r="12" fill="{INK}"/><rect x="75" y="126" width="10" height="28" '
        f'rx="4" fill="{INK}"/>'), "padlock"))
    write("level_pill", svg(220, 80, (
        f'<rect x="6" y="6" width="208" height="68" rx="34" fill="#f27ba0" {s}/>'
        f'<path d="M40 40 L54 26 L68 40 L54 54 Z" fill="#ffffff"/>'), "level badge"))
    # ---- the reward chest
    write("chest_inside", svg(420, 260, (
        f'<rect x="20" y="20" width="380" height="220" rx="30" fill="#8f5fb8" {s}/>'
        f'<ellipse cx="210" cy="60" rx="150" ry="30" fill="#fff3a8" opacity="0.7"/>'), "chest inside"))
    write("chest_front", svg(420, 220, (
        f'<path d="M10 20 L410 20 L390 210 L30 210 Z" fill="#f27ba0" {s}/>'
        f'<path d="M10 20 L410 20 L404 70 L16 70 Z" fill="#f5c86a" {s}/>'
        f'<rect x="180" y="50" width="60" height="70" rx="12" fill="#f5c86a" {s}/>'
        f'<circle cx="210" cy="80" r="10" fill="{INK}"/>'
        f'<path d="M60 110 L60 190 M360 110 L360 190" stroke="#ffffff" stroke-width="10" opacity="0.5"/>'),
        "chest front"))
    write("chest_lid", svg(440, 200, (
        f'<path d="M20 190 Q20 20 220 20 Q420 20 420 190 Z" fill="#f27ba0" {s}/>'
        f'<path d="M20 190 L420 190 L420 150 L20 150 Z" fill="#f5c86a" {s}/>'
        f'<path d="M200 40 L240 40 L240 190 L200 190 Z" fill="#f5c86a" {s}/>'), "chest lid"))
    write("glow", svg(600, 600, "".join(
        f'<path d="M300 300 L{300 + 290 * c:.0f} {300 + 290 * d:.0f} L{300 + 290 * e:.0f} '
        f'{300 + 290 * f:.0f} Z" fill="#fff3a8" opacity="0.55"/>'
        for c, d, e, f in [(__import__("math").cos(a), __import__("math").sin(a),
                            __import__("math").cos(a + 0.2), __import__("math").sin(a + 0.2))
                           for a in [i * 0.5236 for i in range(12)]]), "rotating glow"))
    write("padlock_open", svg(160, 190, (
        f'<path d="M44 86 L44 40 Q44 0 80 0 Q116 0 116 40" fill="none" stroke="{INK}" '
        f'stroke-width="16" transform="translate(-20 -10) rotate(-15 80 60)"/>'
        f'<rect x="18" y="80" width="124" height="100" rx="20" fill="#f5c86a" {s}/>'
        f'<circle cx="80" cy="122" r="12" fill="{INK}"/>'), "padlock, open"))
    for i, (style, colour) in enumerate(LASHES):
        write(f"lashes_{i}", face_svg(lashes(style, colour), f"false lashes, {style}"))
    # The chest's lashes: the long pair, enlarged on a card, as dark lashes on its dimmed
    # screen would not show.
    write("lashes_reward", svg(440, 320, (
        f'{card}<g transform="translate(-180 -211.2) scale(1.6)">{lashes("long", INK)}</g>'),
        "the long lashes on a card"))


if __name__ == "__main__":
    main()
