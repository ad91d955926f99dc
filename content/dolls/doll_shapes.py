"""The doll's body, face layers and hair shapes, in the doll canvas (500 x 1000, y down).

Anatomy: head centre (250, 235), 148 x 140 radii; shoulders at y 405; waist y 548; hips y 615;
ankles y 905; hands at (158, 612) and (342, 612); eyes at (190, 265) and (310, 265)."""

from svg_kit import both, mirror

FULL = (0, 0, 500, 1000)
FACE = (120, 190, 380, 360)
HAIR = (50, 25, 450, 640)
FACE_CENTRE = (250, 280)


def body(boy):
    torso = ("M200 405 Q250 392 300 405 Q314 440 310 480 Q302 520 296 548 Q306 580 308 615 "
             "L192 615 Q194 580 204 548 Q198 520 190 480 Q186 440 200 405 Z")
    if boy:
        torso = ("M198 405 Q250 394 302 405 Q312 450 306 500 Q302 540 302 560 L306 615 L194 615 "
                 "L198 560 Q198 540 194 500 Q188 450 198 405 Z")
    els = []
    els += [{"cap": "M226 600 L222 905", "w": 42, "role": "skin"},
            {"cap": "M274 600 L278 905", "w": 42, "role": "skin"}]
    els += both([{"e": (212, 918, 30, 15), "role": "skin"}])
    els += both([{"cap": "M196 428 Q172 515 160 600", "w": 34, "role": "skin"},
                 {"e": (158, 612, 21, 22), "role": "skin"}])
    els += [{"d": torso, "role": "skin"},
            {"d": "M228 350 L228 410 Q250 420 272 410 L272 350 Z", "role": "skin"},
            {"line": "M232 398 Q250 410 268 398", "w": 5, "role": "skinShade"}]
    els += both([{"e": (104, 252, 24, 30), "role": "skin"},
                 {"line": "M100 240 Q92 254 104 266", "w": 4, "role": "skinShade"}])
    els += [{"e": (250, 235, 148, 140), "role": "skin"}]
    return els + face_base(boy)


def face_base(boy):
    eye = [{"e": (190, 265, 30, 35), "role": "white"},
           {"e": (190, 267, 23, 28), "role": "iris", "ink": False},
           {"e": (191, 269, 11, 13), "role": "pupil", "ink": False},
           {"e": (199, 256, 8, 9), "role": "white", "ink": False},
           {"e": (182, 281, 4, 4), "role": "white", "ink": False},
           {"line": "M158 256 Q176 220 216 240", "w": 6, "role": "ink"},
           {"line": "M170 216 Q190 204 212 210" if not boy else "M168 214 Q190 202 214 208",
            "w": 6 if not boy else 8, "role": "brow"},
           {"e": (165, 314, 26, 14), "role": "cheek", "ink": False, "op": 0.35}]
    return both(eye) + [{"line": "M245 300 Q250 306 255 300", "w": 5, "role": "skinShade"}]


# ---- face layers (all cropped to FACE, so they share one place on the doll) ----------------------

def lips(full=False):
    if full:
        return [{"d": "M222 328 Q236 320 250 326 Q264 320 278 328 Q266 352 250 352 Q234 352 222 328 Z"},
                {"line": "M226 330 Q250 338 274 330", "w": 3, "role": "shade"},
                {"e": (240, 340, 6, 3), "role": "white", "ink": False, "op": 0.7}]
    return [{"d": "M226 328 Q250 336 274 328 Q262 350 250 350 Q238 350 226 328 Z"}]


def eyelids():
    return both([{"d": "M156 252 Q172 200 222 234 Q180 212 156 252 Z", "ink": False}])


EYELIDS = (140, 215, 360, 315)


def closed_eyes(boy):
    """The eyes shut: skin over each eye and its lid line, a lash curve below (cropped to
    EYELIDS)."""
    eye = [{"e": (190, 265, 37, 42), "role": "skin", "ink": False},
           {"line": "M160 266 Q190 290 220 266", "w": 6, "role": "ink"}]
    if not boy:
        eye += [{"line": "M168 276 L160 286", "w": 4, "role": "ink"},
                {"line": "M190 282 L190 294", "w": 4, "role": "ink"}]
    return both(eye)


def lashes():
    return both([{"line": "M157 256 Q176 218 216 239", "w": 9, "role": "ink"},
                 {"line": "M160 247 L147 239", "w": 5, "role": "ink"},
                 {"line": "M166 238 L157 226", "w": 5, "role": "ink"}])


def lenses():
    return both([{"e": (190, 267, 23, 28), "role": "main", "ink": False},
                 {"e": (190, 273, 16, 18), "role": "shade", "ink": False, "op": 0.5},
                 {"e": (191, 269, 11, 13), "role": "pupil", "ink": False},
                 {"e": (199, 256, 8, 9), "role": "white", "ink": False},
                 {"e": (182, 281, 4, 4), "role": "white", "ink": False}])


def freckles():
    dots = [(168, 300), (180, 308), (160, 312), (174, 318), (188, 300)]
    return both([{"e": (x, y, 3.5, 3.5), "role": "main", "ink": False} for x, y in dots])


def blush_defs():
    """Soft cheeks: radial gradients in user space (bounding-box units come out flat)."""
    out = []
    for i, cx in enumerate((165, 335)):
        out.append(f'<radialGradient id="cheek{i}" gradientUnits="userSpaceOnUse" cx="{cx}" '
                   f'cy="312" r="34"><stop offset="0%" stop-color="#ffffff" stop-opacity="1"/>'
                   f'<stop offset="70%" stop-color="#ffffff" stop-opacity="0.8"/>'
                   f'<stop offset="100%" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    shapes = "".join(f'<ellipse cx="{cx}" cy="312" rx="34" ry="20" fill="url(#cheek{i})"/>'
                     for i, cx in enumerate((165, 335)))
    return f"<defs>{''.join(out)}</defs>{shapes}"


# ---- hair (cropped to HAIR) ----------------------------------------------------------------------

FRINGE = ("Q310 208 290 186 Q270 210 250 182 Q230 210 210 186 Q190 208 164 192")


def hair(shape):
    shine = {"line": "M168 128 Q206 102 248 100", "w": 12, "role": "light", "op": 0.8}
    if shape == "long":
        main = ("M98 250 Q92 84 250 80 Q408 84 402 250 L408 548 Q396 584 370 572 Q360 590 340 566 "
                "L344 330 Q336 262 336 192 " + FRINGE +
                " Q164 262 156 330 L160 566 Q140 590 130 572 Q104 584 92 548 Z")
        strands = [{"line": "M120 300 L118 540", "w": 4, "role": "shade"},
                   {"line": "M380 300 L382 540", "w": 4, "role": "shade"}]
        return [{"d": main}] + strands + [shine]
    if shape == "buns":
        buns = both([{"e": (138, 110, 52, 50)}, {"line": "M112 100 Q130 86 150 90", "w": 6,
                                                  "role": "light", "op": 0.8}])
        main = ("M100 262 Q92 92 250 86 Q408 92 400 262 Q404 330 384 356 Q366 350 358 300 "
                "Q352 240 336 192 " + FRINGE + " Q148 240 142 300 Q134 350 116 356 Q96 330 100 262 Z")
        return buns + [{"d": main}, shine,
                       {"e": (138, 150, 14, 10), "role": "accent"}, {"e": (362, 150, 14, 10), "role": "accent"}]
    if shape == "bob":
        main = ("M96 270 Q90 86 250 82 Q410 86 404 270 Q410 360 372 380 Q352 372 350 330 "
                "Q346 250 336 192 " + FRINGE + " Q154 250 150 330 Q148 372 128 380 Q90 360 96 270 Z")
        return [{"d": main}, shine, {"e": (352, 170, 22, 14), "role": "accent"},
                {"e": (352, 170, 7, 7), "role": "light", "ink": False}]
    if shape == "curly":
        puffs = [(120, 200, 44), (112, 270, 40), (124, 334, 36), (150, 120, 50), (206, 92, 52),
                 (250, 84, 52)]
        els = []
        for x, y, r in puffs:
            els.append({"e": (x, y, r, r)})
        els = both(els)
        els.append({"d": "M140 206 Q150 120 250 116 Q350 120 360 206 Q330 184 300 200 Q276 176 250 196 "
                         "Q224 176 200 200 Q170 184 140 206 Z"})
        els += both([{"line": "M116 190 Q126 176 140 180", "w": 5, "role": "light", "op": 0.8},
                     {"line": "M196 78 Q212 68 230 72", "w": 6, "role": "light", "op": 0.8}])
        return els
    if shape == "short":
        main = ("M104 250 Q96 92 250 86 Q404 92 396 250 Q388 260 380 236 Q372 206 352 196 "
                "L336 214 L318 188 L296 212 L276 184 L256 210 L236 182 L214 210 L194 186 "
                "L172 214 L150 196 Q128 206 120 236 Q112 260 104 250 Z")
        return [{"d": main}, shine]
    if shape == "swept":
        main = ("M102 252 Q94 84 256 80 Q410 90 398 252 Q390 262 382 232 Q376 196 350 186 "
                "Q300 216 232 206 Q186 200 170 176 Q150 214 126 226 Q112 262 102 252 Z")
        quiff = {"d": "M170 176 Q190 110 280 104 Q240 130 232 160 Q200 150 170 176 Z", "role": "shade"}
        return [{"d": main}, quiff, shine]
    raise ValueError(shape)


HAIR_SHAPES = ["long", "buns", "bob", "curly", "short", "swept"]


# ---- the doll's own base clothes ------------------------------------------------------------------

def base_top(boy):
    if boy:
        return [{"d": "M198 404 Q250 394 302 404 L330 450 L312 466 L306 452 L304 600 L196 600 "
                      "L194 452 L188 466 L170 450 Z"},
                {"line": "M230 404 Q250 420 270 404", "w": 5, "role": "shade"}]
    return [{"d": "M206 430 Q250 440 294 430 L300 470 Q298 520 294 548 L300 596 L200 596 "
                  "L206 548 Q202 520 200 470 Z"},
            {"line": "M214 430 L212 408", "w": 6, "role": "shade"},
            {"line": "M286 430 L288 408", "w": 6, "role": "shade"},
            {"e": (250, 444, 9, 7), "role": "accent"}]


def base_bottom(boy):
    if boy:
        return [{"d": "M194 590 L306 590 L312 700 L258 704 L250 650 L242 704 L188 700 Z"},
                {"line": "M196 604 L304 604", "w": 4, "role": "shade"}]
    return [{"d": "M194 590 L306 590 Q314 640 306 662 L256 666 L250 640 L244 666 L194 662 "
                  "Q186 640 194 590 Z"},
            {"line": "M200 602 L300 602", "w": 4, "role": "shade"}]
