"""Every wardrobe shape, drawn on the doll canvas (see content/dolls/doll_shapes.py for the
anatomy), with the box each kind is cropped to. Roles: main, shade, light, accent."""

import sys, os
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dolls"))
from svg_kit import both  # noqa: E402

SHORT_SLEEVE = "M200 418 Q186 452 180 482"
LONG_SLEEVE = "M198 424 Q174 510 166 572"


def sleeves(long, w=46, cuff=True):
    path = LONG_SLEEVE if long else SHORT_SLEEVE
    els = both([{"cap": path, "w": w}])
    if long and cuff:
        els += both([{"cap": "M168 566 L165 580", "w": w + 2, "role": "shade"}])
    return els


def torso(hem_y, flare=0, neck="round"):
    n = ("Q250 424 272 404" if neck == "round" else "L250 440 L272 404")
    return (f"M200 404 L228 404 {n} L300 404 Q316 444 310 484 Q300 524 298 548 "
            f"L{306 + flare} {hem_y} L{194 - flare} {hem_y} L202 548 Q200 524 190 484 "
            f"Q184 444 200 404 Z")


# ---- tops -----------------------------------------------------------------------------------------

def tops_small(shape):
    if shape == "tee":
        return sleeves(False) + [{"d": torso(604)},
                                 {"e": (250, 500, 24, 22), "role": "accent"},
                                 {"line": "M200 590 L300 590", "w": 4, "role": "shade"}]
    if shape == "blouse":
        return (both([{"e": (196, 428, 30, 28)}]) +
                [{"d": torso(560)},
                 {"d": "M202 548 L298 548 Q330 590 316 612 Q283 598 250 614 Q217 598 184 612 "
                       "Q170 590 202 548 Z", "role": "light"},
                 {"d": "M250 424 L222 410 L226 440 Z M250 424 L278 410 L274 440 Z", "role": "accent"},
                 {"e": (250, 426, 9, 9), "role": "accent"}])
    if shape == "sweater":
        return sleeves(True) + [{"d": torso(606)},
                                {"cap": "M196 598 L304 598", "w": 18, "role": "shade"},
                                {"d": "M250 520 Q226 494 236 480 Q246 470 250 484 Q254 470 264 480 "
                                      "Q274 494 250 520 Z", "role": "accent"}]
    raise ValueError(shape)


def tops_large(shape):
    if shape == "hoodie":
        return (sleeves(True) +
                [{"d": "M206 404 Q250 380 294 404 Q300 420 250 430 Q200 420 206 404 Z", "role": "shade"},
                 {"d": torso(742, flare=14)},
                 {"d": "M212 620 L288 620 L296 680 L204 680 Z", "role": "shade"},
                 {"line": "M238 430 L236 480", "w": 4, "role": "accent"},
                 {"line": "M262 430 L264 480", "w": 4, "role": "accent"}])
    if shape == "tunic":
        return (sleeves(False, 50) +
                [{"d": torso(730, flare=30, neck="v")},
                 {"cap": "M204 560 L296 560", "w": 20, "role": "accent"},
                 {"e": (250, 560, 14, 12), "role": "light"},
                 {"line": "M190 710 Q250 722 310 710", "w": 5, "role": "shade"}])
    if shape == "knitdress":
        return (sleeves(True) +
                [{"d": torso(720, flare=10)},
                 {"cap": "M226 400 L274 400", "w": 22, "role": "shade"},
                 {"line": "M224 450 L220 700", "w": 4, "role": "shade"},
                 {"line": "M250 450 L250 706", "w": 4, "role": "shade"},
                 {"line": "M276 450 L280 700", "w": 4, "role": "shade"},
                 {"cap": "M186 708 L314 708", "w": 18, "role": "shade"}])
    raise ValueError(shape)


def shirt(shape):
    if shape == "buttoned":
        return (sleeves(False, 44) +
                [{"d": torso(606)},
                 {"d": "M228 404 L250 430 L240 446 L216 414 Z M272 404 L250 430 L260 446 L284 414 Z",
                  "role": "light"},
                 {"line": "M250 430 L250 600", "w": 4, "role": "shade"}] +
                [{"e": (250, y, 5, 5), "role": "accent", "ink": False} for y in (470, 510, 550)])
    if shape == "polo":
        return (sleeves(False, 44) +
                [{"d": torso(606)},
                 {"d": "M226 402 L250 424 L274 402 L280 420 L250 440 L220 420 Z", "role": "light"},
                 {"cap": "M194 596 L306 596", "w": 12, "role": "shade"}])
    raise ValueError(shape)


def inner_vest(shape):
    body = ("M204 408 L232 408 L250 470 L268 408 L296 408 Q308 450 302 496 L300 600 "
            "L200 600 L198 496 Q192 450 204 408 Z")
    if shape == "knit":
        return [{"d": body},
                {"d": "M230 520 L250 500 L270 520 L250 540 Z M230 560 L250 540 L270 560 L250 580 Z",
                 "role": "accent"},
                {"cap": "M202 594 L298 594", "w": 14, "role": "shade"}]
    if shape == "puffer":
        return [{"d": body},
                {"line": "M200 480 L300 480", "w": 4, "role": "shade"},
                {"line": "M200 530 L300 530", "w": 4, "role": "shade"},
                {"line": "M250 470 L250 600", "w": 5, "role": "light"}]
    raise ValueError(shape)


# ---- bottoms --------------------------------------------------------------------------------------

def pants(shape):
    if shape == "jeans":
        return [{"d": "M194 584 L306 584 L310 892 L260 892 L250 660 L240 892 L190 892 Z"},
                {"line": "M196 604 L304 604", "w": 4, "role": "shade"},
                {"line": "M214 620 Q226 640 240 624", "w": 4, "role": "light"},
                {"line": "M286 620 Q274 640 260 624", "w": 4, "role": "light"},
                {"line": "M192 870 L240 870 M260 870 L308 870", "w": 4, "role": "shade"}]
    if shape == "flares":
        return [{"d": "M194 584 L306 584 L312 760 L330 900 L258 900 L250 660 L242 900 L170 900 "
                      "L188 760 Z"},
                {"cap": "M200 596 L300 596", "w": 14, "role": "accent"}]
    if shape == "joggers":
        return [{"d": "M192 584 L308 584 L306 860 L260 860 L250 660 L240 860 L194 860 Z"},
                {"cap": "M202 872 L236 872", "w": 26, "role": "shade"},
                {"cap": "M264 872 L298 872", "w": 26, "role": "shade"},
                {"line": "M300 620 L296 840", "w": 6, "role": "light"},
                {"line": "M200 620 L204 840", "w": 6, "role": "light"}]
    raise ValueError(shape)


def short(shape):
    if shape == "denim":
        return [{"d": "M194 584 L306 584 L314 706 L258 710 L250 650 L242 710 L186 706 Z"},
                {"line": "M196 604 L304 604", "w": 4, "role": "shade"},
                {"line": "M190 692 L240 696 M260 696 L310 692", "w": 4, "role": "light"}]
    if shape == "skirt":
        return [{"d": "M196 584 L304 584 L334 712 Q250 728 166 712 Z"},
                {"line": "M222 600 L204 714", "w": 4, "role": "shade"},
                {"line": "M250 600 L250 720", "w": 4, "role": "shade"},
                {"line": "M278 600 L296 714", "w": 4, "role": "shade"},
                {"cap": "M198 592 L302 592", "w": 14, "role": "accent"}]
    if shape == "bermuda":
        return [{"d": "M192 584 L308 584 L316 760 L260 764 L250 656 L240 764 L184 760 Z"},
                {"cap": "M190 748 L240 752", "w": 14, "role": "shade"},
                {"cap": "M260 752 L310 748", "w": 14, "role": "shade"}]
    raise ValueError(shape)


# ---- outer layers ---------------------------------------------------------------------------------

def open_front(hem_y, flare=0):
    left = (f"M200 400 L238 404 L244 {hem_y} L{192 - flare} {hem_y} L196 548 Q192 500 186 470 "
            f"Q182 430 200 400 Z")
    return both([{"d": left}])


def jacket(shape):
    if shape == "denim":
        return (sleeves(True, 50) + open_front(640) +
                both([{"d": "M238 404 L220 440 L206 410 Z", "role": "light"},
                      {"line": "M204 480 L236 480", "w": 4, "role": "shade"},
                      {"e": (226, 520, 5, 5), "role": "accent", "ink": False}]))
    if shape == "bomber":
        return (sleeves(True, 54) + open_front(620) +
                [{"cap": "M198 616 L240 616", "w": 18, "role": "shade"},
                 {"cap": "M260 616 L302 616", "w": 18, "role": "shade"},
                 {"e": (214, 470, 16, 14), "role": "accent"}])
    if shape == "cardigan":
        return (sleeves(True, 48) + open_front(650, flare=6) +
                [{"e": (236, y, 6, 6), "role": "accent"} for y in (450, 500, 550, 600)])
    raise ValueError(shape)


def coat(shape):
    if shape == "trench":
        return (sleeves(True, 54) + open_front(810, flare=26) +
                [{"cap": "M188 560 L312 560", "w": 18, "role": "shade"},
                 {"e": (250, 560, 14, 13), "role": "accent"}] +
                both([{"d": "M238 404 L214 452 L200 410 Z", "role": "light"},
                      {"e": (226, 500, 6, 6), "role": "accent"},
                      {"e": (226, 620, 6, 6), "role": "accent"}]))
    if shape == "puffer":
        return (sleeves(True, 60) + open_front(760, flare=14) +
                both([{"line": f"M{196 - i * 2} {y} L240 {y}", "w": 4, "role": "shade"}
                      for i, y in enumerate((470, 540, 610, 680))]) +
                [{"d": "M204 398 Q250 420 296 398 L300 420 Q250 444 200 420 Z", "role": "light"}])
    raise ValueError(shape)


def one_piece(shape):
    if shape == "gown":
        return (both([{"e": (198, 428, 34, 30)}]) +
                [{"d": "M204 410 Q250 428 296 410 L304 470 Q300 520 298 548 Q400 760 410 880 "
                       "Q250 910 90 880 Q100 760 202 548 Q200 520 196 470 Z"},
                 {"line": "M202 548 Q250 560 298 548", "w": 6, "role": "accent"},
                 {"line": "M220 600 Q190 740 170 872", "w": 4, "role": "shade"},
                 {"line": "M280 600 Q310 740 330 872", "w": 4, "role": "shade"},
                 {"line": "M250 570 L250 890", "w": 4, "role": "shade"}] +
                [{"e": (x, y, 8, 8), "role": "light", "ink": False}
                 for x, y in ((180, 760), (320, 700), (250, 820), (214, 660), (290, 800))])
    if shape == "sundress":
        return ([{"line": "M214 430 L212 404", "w": 8, "role": "shade"},
                 {"line": "M286 430 L288 404", "w": 8, "role": "shade"},
                 {"d": "M206 428 Q250 440 294 428 L300 470 Q298 520 296 548 Q350 660 360 752 "
                       "Q250 772 140 752 Q150 660 204 548 Q202 520 200 470 Z"},
                 {"cap": "M204 552 L296 552", "w": 14, "role": "accent"}] +
                [{"e": (x, y, 9, 9), "role": "light"} for x, y in
                 ((190, 640), (250, 690), (310, 640), (220, 730), (280, 730), (250, 610))])
    if shape == "party":
        return (sleeves(False, 40) +
                [{"d": "M202 410 Q250 428 298 410 L304 470 Q300 520 298 548 L306 600 L194 600 "
                       "L202 548 Q200 520 196 470 Z"},
                 {"d": "M194 590 L306 590 Q336 660 330 690 Q250 704 170 690 Q164 660 194 590 Z",
                  "role": "light"},
                 {"d": "M176 680 Q250 700 324 680 Q356 760 346 792 Q250 812 154 792 Q144 760 176 680 Z"},
                 {"cap": "M200 556 L300 556", "w": 12, "role": "accent"}])
    raise ValueError(shape)


# ---- feet -----------------------------------------------------------------------------------------

def shoes(shape):
    if shape == "sneakers":
        return both([{"d": "M186 900 Q190 884 222 886 Q244 890 246 912 L246 934 L178 934 Q172 914 186 900 Z"},
                     {"cap": "M180 930 L244 930", "w": 10, "role": "light"},
                     {"line": "M200 898 L224 902", "w": 4, "role": "accent"}])
    if shape == "maryjanes":
        return both([{"d": "M184 912 Q186 896 214 896 Q244 896 246 916 L246 934 L180 934 Z"},
                     {"line": "M196 900 L232 896", "w": 6, "role": "shade"},
                     {"e": (232, 898, 6, 6), "role": "accent"}])
    if shape == "boots":
        return both([{"d": "M198 800 L246 800 L246 934 L178 934 Q176 912 198 900 Z"},
                     {"cap": "M200 808 L244 808", "w": 14, "role": "light"},
                     {"line": "M178 924 L246 924", "w": 5, "role": "shade"}])
    raise ValueError(shape)


def socks(shape):
    if shape == "knee":
        return both([{"d": "M200 760 L244 760 L244 912 L202 912 Z"}] +
                    [{"line": f"M202 {y} L242 {y}", "w": 8, "role": "accent"}
                     for y in (790, 830, 870)])
    if shape == "frilly":
        return both([{"d": "M200 870 L244 870 L244 914 L202 914 Z"},
                     {"d": "M194 872 Q204 856 214 868 Q222 856 232 868 Q242 856 250 872 Z",
                      "role": "accent"}])
    raise ValueError(shape)


def skateboard(shape):
    deck = "M126 930 L374 930 Q396 934 390 950 Q384 962 366 962 L134 962 Q116 962 110 950 Q104 934 126 930 Z"
    els = [{"d": deck}, {"e": (170, 974, 14, 14), "role": "shade"}, {"e": (330, 974, 14, 14), "role": "shade"}]
    if shape == "stripes":
        els += [{"line": "M150 946 L350 946", "w": 8, "role": "accent"}]
    else:
        els += [{"e": (x, 946, 7, 7), "role": "accent", "ink": False} for x in (170, 210, 250, 290, 330)]
    return els


# ---- head ------------------------------------------------------------------------------------------

def glasses(shape):
    if shape == "round":
        return both([{"d": "M146 266 Q146 222 190 222 Q234 222 234 266 Q234 310 190 310 Q146 310 146 266 Z",
                      "role": "light", "op": 0.55},
                     {"line": "M146 266 Q146 222 190 222 Q234 222 234 266 Q234 310 190 310 Q146 310 146 266 Z",
                      "w": 8, "role": "main"},
                     {"line": "M146 262 L116 252", "w": 7, "role": "main"}]) + \
            [{"line": "M234 262 Q250 250 266 262", "w": 7, "role": "main"}]
    if shape == "hearts":
        heart = ("M190 310 Q140 276 146 246 Q152 220 178 226 Q188 230 190 242 Q192 230 202 226 "
                 "Q228 220 234 246 Q240 276 190 310 Z")
        return both([{"d": heart, "role": "shade", "op": 0.9},
                     {"line": "M160 246 Q166 236 176 236", "w": 5, "role": "light"},
                     {"line": "M146 250 L116 252", "w": 7, "role": "main"}]) + \
            [{"line": "M228 244 Q250 236 272 244", "w": 7, "role": "main"}]
    raise ValueError(shape)


def ear_muffs(shape):
    band = {"cap": "M104 236 Q96 78 250 72 Q404 78 396 236", "w": 18, "role": "shade"}
    if shape == "fluffy":
        return [band] + both([{"e": (100, 258, 44, 48)}, {"e": (92, 246, 14, 12), "role": "light", "ink": False}])
    if shape == "bunny":
        return [band] + both([{"d": "M150 120 Q110 20 140 14 Q176 16 176 110 Z"},
                              {"d": "M150 106 Q130 44 144 36 Q160 40 164 104 Z", "role": "accent", "ink": False},
                              {"e": (100, 258, 42, 46)}])
    raise ValueError(shape)


def hat(shape):
    if shape == "beret":
        return [{"d": "M110 150 Q120 40 250 40 Q392 44 396 140 Q380 170 250 166 Q130 170 110 150 Z"},
                {"cap": "M124 156 Q250 180 380 156", "w": 14, "role": "shade"},
                {"e": (250, 36, 10, 10), "role": "accent"}]
    if shape == "sunhat":
        return [{"e": (250, 150, 176, 36), "role": "main"},
                {"d": "M150 150 Q146 60 250 56 Q354 60 350 150 Z"},
                {"cap": "M152 134 Q250 150 348 134", "w": 16, "role": "accent"},
                {"e": (330, 124, 16, 16), "role": "light"}]
    raise ValueError(shape)


def wings(shape):
    if shape == "fairy":
        return both([{"d": "M240 460 Q120 330 40 380 Q10 460 120 520 Q40 600 90 660 Q160 700 240 520 Z",
                      "op": 0.85},
                     {"line": "M236 470 Q150 420 70 420", "w": 4, "role": "light"},
                     {"line": "M236 500 Q160 580 104 630", "w": 4, "role": "light"},
                     {"e": (110, 440, 12, 12), "role": "accent", "ink": False}])
    if shape == "angel":
        feathers = ("M240 450 Q160 360 60 390 Q20 420 60 440 Q10 470 70 490 Q30 520 90 530 "
                    "Q70 570 130 560 Q170 560 240 500 Z")
        return both([{"d": feathers},
                     {"line": "M220 470 Q150 440 80 440", "w": 4, "role": "shade"},
                     {"line": "M220 490 Q160 500 100 506", "w": 4, "role": "shade"}])
    raise ValueError(shape)


def vail(shape):
    veil = both([{"d": "M156 136 Q92 170 90 300 Q80 560 74 790 Q112 804 138 790 Q122 560 110 330 "
                       "Q100 220 156 136 Z", "role": "light", "op": 0.55}])
    if shape == "flowers":
        crown = [{"cap": "M126 150 Q250 96 374 150", "w": 12, "role": "shade"}]
        crown += [{"e": (x, y, 17, 17), "role": "accent"} for x, y in
                  ((150, 140), (196, 118), (250, 108), (304, 118), (350, 140))]
        crown += [{"e": (x, y, 6, 6), "role": "main", "ink": False} for x, y in
                  ((150, 140), (196, 118), (250, 108), (304, 118), (350, 140))]
        return veil + crown
    if shape == "tiara":
        return veil + [{"d": "M170 140 L196 96 L222 124 L250 76 L278 124 L304 96 L330 140 Q250 124 170 140 Z",
                        "role": "accent"},
                       {"e": (250, 104, 9, 9), "role": "main"}]
    raise ValueError(shape)


def bag(shape):
    # A handbag hanging from her right hand by its handle (a long strap from the shoulder read
    # as a stray line across the sticker).
    strap = {"cap": "M336 614 Q370 548 404 606", "w": 9, "role": "shade"}
    if shape == "round":
        return [strap, {"e": (370, 640, 52, 48)}, {"e": (370, 626, 20, 14), "role": "accent"}]
    if shape == "heart":
        return [strap, {"d": "M370 700 Q310 660 316 620 Q322 586 350 592 Q364 596 370 612 Q376 596 390 592 "
                             "Q418 586 424 620 Q430 660 370 700 Z"},
                {"line": "M336 616 Q342 604 354 606", "w": 5, "role": "light"}]
    raise ValueError(shape)


def disgusting(shape):
    """A sack costume with a hood over the hair: smelly, patched and splashed, still cute."""
    hood = ("M250 72 Q418 76 414 260 Q412 330 388 380 L112 380 Q88 330 86 260 Q82 76 250 72 Z "
            "M250 112 Q126 116 124 250 Q128 360 250 366 Q372 360 376 250 Q374 116 250 112 Z")
    els = [{"d": "M150 380 L350 380 Q410 600 414 880 Q250 900 86 880 Q90 600 150 380 Z"},
           {"d": hood, "role": "main"},
           {"d": "M170 520 L230 510 L236 570 L176 578 Z", "role": "light"},
           {"line": "M176 530 L228 522 M180 550 L232 546", "w": 3, "role": "shade"},
           {"d": "M290 700 L350 690 L356 752 L296 760 Z", "role": "accent"},
           {"d": "M120 800 Q130 770 160 780 Q190 760 200 800 Q180 830 150 820 Q126 830 120 800 Z",
            "role": "shade"},
           {"d": "M300 460 Q310 440 330 450 Q350 444 350 470 Q330 490 310 480 Z", "role": "shade"},
           {"line": "M200 858 L206 886 M250 862 L252 892 M300 858 L296 888", "w": 5, "role": "shade"},
           {"line": "M380 150 q10 -20 20 0 q10 20 20 0", "w": 3, "role": "shade"},
           {"e": (404, 120, 8, 6), "role": "ink", "ink": False},
           {"e": (398, 112, 6, 4), "role": "white", "op": 0.8, "ink": False},
           {"e": (410, 112, 6, 4), "role": "white", "op": 0.8, "ink": False}]
    return els


# kind name (BookItemType) -> (box, shapes, builder, palette set)
KINDS = {
    "TopsSmall": ((125, 380, 375, 630), ["tee", "blouse", "sweater"], tops_small),
    "TopsLarge": ((115, 375, 385, 760), ["hoodie", "tunic", "knitdress"], tops_large),
    "Shirt": ((125, 380, 375, 630), ["buttoned", "polo"], shirt),
    "InnerVest": ((180, 395, 320, 620), ["knit", "puffer"], inner_vest),
    "Pants": ((160, 570, 340, 915), ["jeans", "flares", "joggers"], pants),
    "Short": ((155, 570, 345, 780), ["denim", "skirt", "bermuda"], short),
    "Jacket": ((120, 385, 380, 660), ["denim", "bomber", "cardigan"], jacket),
    "Coat": ((110, 380, 390, 830), ["trench", "puffer"], coat),
    "OnePieceDress": ((80, 390, 420, 905), ["gown", "sundress", "party"], one_piece),
    "Shoes": ((165, 790, 335, 945), ["sneakers", "maryjanes", "boots"], shoes),
    "Socks": ((185, 745, 315, 925), ["knee", "frilly"], socks),
    "SkateBoard": ((95, 920, 405, 995), ["stripes", "dots"], skateboard),
    "Glasses": ((105, 210, 395, 320), ["round", "hearts"], glasses),
    "EarMuffs": ((50, 5, 450, 315), ["fluffy", "bunny"], ear_muffs),
    "Hat": ((70, 20, 430, 195), ["beret", "sunhat"], hat),
    "Wings": ((0, 320, 500, 720), ["fairy", "angel"], wings),
    "Vail": ((75, 70, 425, 805), ["flowers", "tiara"], vail),
    "Bag": ((305, 545, 435, 710), ["round", "heart"], bag),
    "DisgustingDress": ((75, 60, 425, 905), ["sack"], disgusting),
}
