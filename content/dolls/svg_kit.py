"""Small SVG kit for the dolls and the wardrobe: shapes drawn in the doll's canvas (500 x 1000,
y down, the doll standing in the middle), painted from a palette by role, written cropped to a
box so that every picture of a layer lines up with the body.

An element is a dict: {"d": path} or {"e": (cx, cy, rx, ry)} for a filled shape,
{"line": path, "w": width} for a stroked line, {"cap": path, "w": width} for a limb-like stroke
with an outline. "role" names the palette entry; "ink": False drops the outline; "op" sets the
opacity."""

INK = "#6b4a5a"
INK_W = 5


def box_attr(box, pad=0):
    x0, y0, x1, y1 = box
    x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    w, h = x1 - x0, y1 - y0
    return f'width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}"'


def _op(el):
    return f' opacity="{el["op"]}"' if "op" in el else ""


def _shape(el, fill, stroke, width):
    st = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    if "d" in el:
        return f'<path d="{el["d"]}" fill="{fill}"{st}{_op(el)}/>'
    cx, cy, rx, ry = el["e"]
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{st}{_op(el)}/>'


def paint(elements, palette):
    out = []
    for el in elements:
        colour = palette.get(el.get("role", "main"), el.get("role"))
        if "line" in el:
            out.append(f'<path d="{el["line"]}" fill="none" stroke="{colour}" '
                       f'stroke-width="{el.get("w", 4)}"{_op(el)}/>')
        elif "cap" in el:
            w = el.get("w", 40)
            if el.get("ink", True):
                out.append(f'<path d="{el["cap"]}" fill="none" stroke="{INK}" '
                           f'stroke-width="{w + 2 * INK_W}"/>')
            out.append(f'<path d="{el["cap"]}" fill="none" stroke="{colour}" stroke-width="{w}"{_op(el)}/>')
        else:
            ink = el.get("ink", True)
            out.append(_shape(el, colour, INK if ink else None, INK_W))
    return "".join(out)


def backing(elements, width=30):
    """The white sticker edge: every shape grown by `width`, in white."""
    out = []
    for el in elements:
        if el.get("back") is False:
            continue
        if "line" in el:
            out.append(f'<path d="{el["line"]}" fill="none" stroke="#ffffff" '
                       f'stroke-width="{el.get("w", 4) + width}"/>')
        elif "cap" in el:
            out.append(f'<path d="{el["cap"]}" fill="none" stroke="#ffffff" '
                       f'stroke-width="{el.get("w", 40) + width + 2 * INK_W}"/>')
        else:
            out.append(_shape(el, "#ffffff", "#ffffff", width + INK_W))
    return "".join(out)


def svg(box, body, pad=0, comment=""):
    note = f"<!-- {comment} -->" if comment else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" {box_attr(box, pad)}>{note}'
            f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>\n')


def mirror(path_elements):
    """The same elements mirrored about the doll's centre line (x = 250)."""
    import re

    def flip_path(d):
        tokens = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", d)
        out, cmd, idx = [], "", 0
        for t in tokens:
            if t.isalpha():
                cmd, idx = t, 0
                out.append(t)
                continue
            v = float(t)
            # Absolute commands only; x is every even number (A arcs are not used).
            if cmd in "MLQCTS" and idx % 2 == 0:
                v = 500 - v
            elif cmd == "H":
                v = 500 - v
            idx += 1
            out.append(f"{v:g}")
        return " ".join(out)

    res = []
    for el in path_elements:
        el = dict(el)
        for key in ("d", "line", "cap"):
            if key in el:
                el[key] = flip_path(el[key])
        if "e" in el:
            cx, cy, rx, ry = el["e"]
            el["e"] = (500 - cx, cy, rx, ry)
        res.append(el)
    return res


def both(elements):
    return elements + mirror(elements)
