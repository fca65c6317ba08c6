#!/usr/bin/env python3
"""Builds res/libBelmora.svg, the built-in element library of Tarvek.

The catalogue (sub-captions, enumerations, property templates, sections,
groups and element classes), the authored attributes of every element and
the drawing of each of its states are described here as data; the script
turns them into the XML file that the library compiles in as a resource.

    python3 tools/gen_libbelmora.py            # writes res/libBelmora.svg
    python3 tools/gen_libbelmora.py -o out.svg

Drawing conventions (element coordinates, y downwards):
  * switching apparatus stand upright, terminals "U" at the top centre and
    "D" at the bottom centre of the box;
  * outlines carry no "stroke" so the host's colour calls reach them; a
    figure that is filled in one state and hollow in another is the usual
    on/off cue (filled = on);
  * polygons repeat their first point so that the open outline closes;
  * circles are ellipses with equal radii, arcs are paths of M, C, A and z.
"""

import argparse
import os
import sys
from xml.sax.saxutils import quoteattr, escape

# ---------------------------------------------------------------------------
# Primitive constructors. Each returns (tag, [(attr, value)...], text).


def num(v):
    if isinstance(v, float) and not v.is_integer():
        return ("%.4f" % v).rstrip("0")
    return "%d" % int(v)


def _paint(fill, stroke, extra):
    a = []
    if fill is not None:
        a.append(("fill", fill))
    if stroke is not None:
        a.append(("stroke", stroke))
    a.extend(extra)
    return a


def L(x1, y1, x2, y2, stroke=None, width=None):
    a = [("x1", num(x1)), ("y1", num(y1)), ("x2", num(x2)), ("y2", num(y2))]
    if stroke is not None:
        a.append(("stroke", stroke))
    if width is not None:
        a.append(("stroke-width", width))
    return ("line", a, None)


def R(x, y, w, h, fill="none", stroke=None):
    a = [("x", num(x)), ("y", num(y)), ("width", num(w)), ("height", num(h))]
    return ("rect", a + _paint(fill, stroke, []), None)


def E(cx, cy, r, fill="none", stroke=None, opacity=None):
    a = [("cx", num(cx)), ("cy", num(cy)), ("rx", num(r)), ("ry", num(r))]
    extra = [("opacity", opacity)] if opacity is not None else []
    return ("ellipse", a + _paint(fill, stroke, extra), None)


def _pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def PG(*points, fill="none", stroke=None):
    pts = list(points)
    if pts[0] != pts[-1]:
        pts.append(pts[0])
    return ("polygon", [("points", _pts(pts))] + _paint(fill, stroke, []), None)


def PL(*points, stroke=None):
    return ("polyline", [("points", _pts(points)), ("fill", "none")] + _paint(None, stroke, []), None)


def P(d, fill="none", stroke=None):
    return ("path", [("d", d)] + _paint(fill, stroke, []), None)


def T(x, y, text, size=10):
    return ("text", [("x", num(x)), ("y", num(y)), ("fill", "none"),
                     ("font-family", "Arial"), ("font-size", "%d" % size)], text)


def USE(href):
    return ("use", [("xlink:href", href)], None)


# ---------------------------------------------------------------------------
# Reusable drawing pieces.

def leads(cx, h, top, bottom):
    """Connection leads from the terminals to the body of an upright symbol."""
    return [L(cx, 0, cx, top), L(cx, bottom, cx, h)]


def hollow(on):
    """Filled when closed, hollow when open: the usual on/off cue of a body."""
    return None if on else "none"


def socket(cx, y, up):
    """Plug-in contact of withdrawable apparatus: a cup on the lead."""
    if up:
        return P("M %d %d A 5 5 0 0 1 %d %d" % (cx - 5, y, cx + 5, y))
    return P("M %d %d A 5 5 0 0 0 %d %d" % (cx - 5, y, cx + 5, y))


def knife(cx, top, bottom, h, on, dx=-8):
    """A disconnector: bar at the fixed contact, blade hinged at the bottom contact.

    Closed, lead, blade and lead are one straight line; open, the blade swings
    out from the lower terminal."""
    bar = L(cx - 5, top, cx + 5, top)
    if on:
        return [L(cx, 0, cx, h), bar]
    return [L(cx, 0, cx, top), bar, L(cx, h, cx + dx, top + 2)]


def ground_bars(cx, y, bars=3):
    """Earth: bars shortening downwards; the small symbol of an earthing switch has two."""
    return [L(cx - 7, y, cx + 7, y), L(cx - 4, y + 3, cx + 4, y + 3), L(cx - 1, y + 6, cx + 1, y + 6)][:bars]


def sine(cx, cy):
    """The alternating-current wave inside a machine circle."""
    return P("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s" % (
        num(cx - 6), num(cy), num(cx - 4), num(cy - 5), num(cx - 1), num(cy - 5), num(cx), num(cy),
        num(cx + 1), num(cy + 5), num(cx + 4), num(cy + 5), num(cx + 6), num(cy)))


# ---------------------------------------------------------------------------
# Element drawings: each returns [(state, [primitives]), ...]; the state id is
# "<element-class>_<state>".

def one(*prims):
    return [("normal", list(prims))]


def on_off(fn):
    return [("on", fn(True)), ("off", fn(False))]


def through_or_leads(cx, h, top, bottom, on):
    """A filled body hides the lead behind it, so a closed symbol needs one line, an open one two."""
    return [L(cx, 0, cx, h)] if on else leads(cx, h, top, bottom)


def d_breaker(on):
    return through_or_leads(13, 22, 4, 18, on) + [R(6, 4, 14, 14, fill=hollow(on))]


def d_load_break(on):
    # a knife with the arc-chute semicircle at the fixed contact
    return knife(13, 5, 17, 22, on) + [P("M 10 5 A 3 3 0 0 0 16 5", fill=hollow(on))]


def d_sliding_switch(on):
    # withdrawable breaker, 52 high: sockets on both leads around the breaker
    prims = [L(13, 0, 13, 52)] if on else [L(13, 0, 13, 19), L(13, 33, 13, 52)]
    return prims + [socket(13, 11, False), R(6, 19, 14, 14, fill=hollow(on)), socket(13, 41, True)]


def d_sliding_knife(release):
    def fn(on):
        prims = knife(13, 19, 33, 52, on) + [socket(13, 11, False), socket(13, 41, True)]
        if release:
            # the overcurrent release of an automat: an arc at the fixed contact
            prims += [P("M 10 19 A 3 3 0 0 0 16 19")]
        return prims
    return fn


def d_chassis_3phase(on):
    # three-phase withdrawable carriage: three pairs of sockets on the carriage bars,
    # engaged when rolled in, apart when rolled out
    gap = -3 if on else 5
    prims = [L(2, 0, 30, 0), L(2, 52, 30, 52)]
    for cx in (6, 16, 26):
        # each phase is one figure: its lead from the bar (a straight cubic) and its socket
        upper = 22 - gap
        lower = 30 + gap
        prims.append(P("M %d 0 C %d 8 %d 16 %d %d M %d %d A 4 4 0 0 0 %d %d" % (
            cx, cx, cx, cx, upper, cx - 4, upper - 4, cx + 4, upper - 4)))
        prims.append(P("M %d 52 C %d 44 %d 36 %d %d M %d %d A 4 4 0 0 1 %d %d" % (
            cx, cx, cx, cx, lower, cx - 4, lower + 4, cx + 4, lower + 4)))
    return prims


def d_half_chassis(on):
    # half of a carriage: one socket on the lead, engaged or apart
    if on:
        return [L(13, 0, 13, 22), socket(13, 11, False), socket(13, 11, True)]
    return [L(13, 0, 13, 22), socket(13, 7, False), socket(13, 15, True)]


def d_apu(on):
    # automatic power unit: breaker square with the reclosing arc beside it
    return through_or_leads(13, 22, 4, 18, on) + [R(6, 4, 14, 14, fill=hollow(on)), P("M 22 6 A 4 4 0 0 1 22 16")]


def d_tcim(on):
    # fictitious switch of the network model: a square crossed by its diagonal
    return through_or_leads(13, 22, 7, 15, on) + [R(9, 7, 8, 8, fill=hollow(on))]


def d_disconnector(on):
    return knife(13, 5, 17, 22, on)


def d_knife_switch(on):
    # knife switch: the blade with its handle
    return knife(13, 5, 17, 22, on) + [L(13, 11, 18, 11) if on else L(9, 11, 13, 14)]


def d_knife_switch_3_single(on):
    # three-pole knife switch in single-line form: one blade, three pole strokes
    return knife(13, 5, 17, 22, on) + [L(15, 9, 19, 7), L(15, 12, 19, 10), L(15, 15, 19, 13)]


def d_knife_switch_3(on):
    # three-pole knife switch: three blades and their coupling
    prims = []
    for cx in (5, 13, 21):
        prims += [L(cx, 0, cx, 22)] if on else [L(cx, 22, cx - 4, 5)]
    return prims + [L(3, 11, 23, 11) if on else L(1, 12, 19, 12)]


def d_starter(on):
    # starter: a contactor contact, the arc at the fixed contact
    return knife(13, 5, 17, 22, on) + [P("M 13 5 A 3 3 0 0 1 13 11")]


def d_reverse_starter(on):
    prims = []
    for cx in (8, 18):
        prims += [L(cx, 0, cx, 22)] if on else [L(cx, 0, cx, 5), L(cx, 22, cx - 5, 7)]
        prims += [P("M %d 5 A 3 3 0 0 1 %d 11" % (cx, cx))]
    return prims


def d_3pos(state):
    # three-position switch: the blade on the line contact, open, or on the earth contact
    if state == "on":
        return [L(13, 0, 13, 22), L(8, 5, 18, 5), L(18, 13, 24, 13)]
    blade = {"off": L(13, 22, 6, 8), "ground": L(13, 22, 21, 13)}[state]
    return [L(13, 0, 13, 5), L(8, 5, 18, 5), L(18, 13, 24, 13), blade]


def d_ground_simple():
    return [L(10, 0, 10, 8)] + ground_bars(10, 8)


def d_ground_disconnector(on):
    # earthing switch, 44 high: a knife to the earth bars
    if on:
        prims = [L(13, 0, 13, 36), L(8, 12, 18, 12)]
    else:
        prims = [L(13, 0, 13, 12), L(8, 12, 18, 12), L(13, 36, 5, 14)]
    return prims + ground_bars(13, 36, 2)


def d_unground_shortcup(on):
    # short-circuiter of an isolated-neutral network: a knife closing two leads
    return knife(13, 5, 17, 22, on) + [L(13, 17, 21, 17)]


def d_short_circuiting(on):
    # short-circuiter, 44 high: a knife with the closing arrow-head, to earth
    if on:
        prims = [L(13, 0, 13, 36), L(8, 12, 18, 12)]
    else:
        prims = [L(13, 0, 13, 12), L(8, 12, 18, 12), L(13, 36, 5, 14)]
    return prims + [PG((10, 24), (13, 18), (16, 24), fill=hollow(on))] + ground_bars(13, 36, 2)


def d_protected_switch(on):
    # a knife with the fuse-link arc of its protection at the moving contact
    return knife(13, 5, 17, 22, on) + [P("M 16 9 A 3 3 0 0 1 16 15", fill=hollow(on))]


def d_otdelitel(on):
    # isolating switch: a knife with the stroke of its opening spring across the blade
    return knife(13, 5, 17, 22, on) + [L(10, 14, 16, 10) if on else L(6, 16, 12, 13)]


def d_disconnector_fuse(on):
    # fuse-disconnector: a knife above the fuse in the same lead
    fuse = R(10, 12, 6, 8)
    if on:
        return [L(13, 0, 13, 22), L(8, 4, 18, 4), fuse]
    return [L(13, 0, 13, 4), L(8, 4, 18, 4), L(13, 12, 6, 5), L(13, 12, 13, 22), fuse]


def d_fuse():
    return [L(8, 0, 8, 24), R(5, 5, 6, 14)]


def d_fuse_trolley(on):
    return [L(8, 0, 8, 32), socket(8, 6, False), R(5, 10, 6, 12, fill=hollow(on)), socket(8, 26, True)]


def d_point(visible):
    if visible:
        return [E(4, 4, 3, fill=None)]
    # a hidden point keeps its catch area but paints nothing
    return [E(4, 4, 3, fill=None, stroke="none", opacity="0")]


def d_winding(state):
    if state == "star":
        return [L(10, 10, 10, 2), L(10, 10, 3, 16), L(10, 10, 17, 16)]
    if state == "starNull":
        return [L(10, 10, 10, 2), L(10, 10, 3, 16), L(10, 10, 17, 16), L(10, 10, 10, 19)]
    return [PG((10, 2), (17, 16), (3, 16))]


ARRESTER_BOX = PG((4, 6), (12, 6), (12, 24), (4, 24))
# the spark gap inside the arrester: two arcs facing each other
SPARK_GAP = P("M 5 12 A 3 3 0 0 0 11 12 M 5 18 A 3 3 0 0 1 11 18")
DISCHARGER_BASE = [L(8, 0, 8, 10), ARRESTER_BOX, SPARK_GAP, L(8, 20, 8, 28)] + ground_bars(8, 28, 2)


def d_control_switch(state, autoreturn):
    # control key: the handle of the key in its position
    end = {"otkl": (4, 6), "neutral": (10, 3), "vkl": (16, 6)}[state]
    prims = [E(10, 12, 8), L(10, 12, end[0], end[1])]
    if autoreturn:
        prims.append(PL((4, 22), (10, 19), (16, 22)))
    return prims


def d_apv(on):
    # automatic reclosing: a circle with the reclose arrow; out of service, the arrow is struck through
    prims = [E(10, 10, 8), PL((6, 12), (10, 6), (14, 12))]
    return prims if on else prims + [L(4, 16, 16, 4)]


def bay(kinds):
    """A composite bay in service: apparatus stacked on one vertical lead, 22 per apparatus."""
    # one lead runs through the whole bay; the filled breaker squares cover it
    prims = [L(13, 0, 13, 22 * len(kinds))]
    y = 0
    for k in kinds:
        if k == "Q":           # breaker
            prims += [R(6, y + 4, 14, 14, fill=None)]
        elif k == "QS":        # disconnector, closed
            prims += [L(8, y + 5, 18, y + 5)]
        elif k == "QW":        # load-break switch, closed
            prims += [L(8, y + 5, 18, y + 5), P("M 10 %d A 3 3 0 0 0 16 %d" % (y + 5, y + 5), fill=None)]
        elif k == "QSG":       # earthing switch on a side branch, open
            prims += [L(13, y + 8, 20, y + 8), L(20, y + 8, 24, y + 14), L(17, y + 16, 23, y + 16)]
        elif k == "TA":        # current transformer on the lead
            prims += [E(13, y + 11, 5)]
        elif k == "F":         # fuse
            prims += [R(10, y + 4, 6, 14)]
        elif k == "X":         # withdrawable contacts
            prims += [socket(13, y + 9, False), socket(13, y + 13, True)]
        y += 22
    return prims


def d_tp_set(kinds):
    y = 22 * len(kinds)
    return one(*(bay(kinds) + [E(13, y + 7, 6), E(13, y + 17, 6)]))



# The catalogue.

SUBCAPTIONS = [
    ("FontCaption", "Шрифт", "Lib", "FontDialog"),
    ("PodpisPositionCaption", "Положение подписи", "Lib", "string"),
]

# name, desc, ref, view, schemeTable, (min, max, step) or None, states
ENUMS = [
    ("VoltageClassEnum", "Класс напряжения", "Scheme", "Dialog", "VoltageClass", None, []),
    ("DetailLevelEnum", "Уровень детализации", "Scheme", "Dialog", "DetailLevel", None, []),
    ("ScaleEnum", "Масштаб", "Lib", "SpinBox", "", (-8, 8, 1), []),
    ("MirrorEnum", "Зеркально", "Lib", "Check", "", None, []),
    ("RotationEnum", "Угол поворота", "Lib", "Combo", "", None,
     [("0", "0"), ("90", "90"), ("180", "180"), ("270", "270")]),
    ("FontFamilyEnum", "Шрифт", "Lib", "Combo", "", None, []),
    ("FontSizeEnum", "Размер шрифта", "Lib", "ComboEdit", "", None, []),
    ("FontStyleEnum", "Начертание", "Lib", "Combo", "", None,
     [("normal", "нормальный"), ("italic", "курсив")]),
    ("FontWeightEnum", "Насыщенность", "Lib", "Combo", "", None,
     [("normal", "нормальный"), ("bold", "жирный")]),
    ("FontUnderlineEnum", "Подчеркивание", "Lib", "Check", "", None, []),
    ("VisibilityEnum", "Видимость", "Lib", "Check", "", None, []),
    ("PodpisOrientationEnum", "Ориентация подписи", "Lib", "Combo", "", None,
     [("NORMAL", "нормальная"), ("REVERSED", "перевернуто"), ("VERTUP", "снизу-вверх"),
      ("VERTDOWN", "сверху-вниз")]),
    ("PodpisPositionEnum", "Положение подписи", "Lib", "Combo", "", None,
     [("LEFT", "слева"), ("RIGHT", "справа"), ("TOP", "сверху"), ("BOTTOM", "снизу"), ("CENTER", "в центре")]),
    ("PenStyleEnum", "Стиль линии", "Lib", "Combo", "", None,
     [("solid", "сплошная"), ("dash", "штриховая"), ("dot", "пунктирная"), ("dash-dot", "штрихпунктирная"),
      ("dash-dot-dot", "штрихпунктирпунктирная")]),
    ("BrushStyleEnum", "Стиль заливки", "Lib", "Combo", "", None,
     [("HorPattern", "Горизонтальные линии"), ("VerPattern", "Вертикальные линии"),
      ("BDiagPattern", "Обратные диагональные"), ("FDiagPattern", "Прямые диагональные"),
      ("CrossPattern", "Решетка"), ("DiagCrossPattern", "Ромбы")]),
    ("PodpisAlignmentEnum", "Выравнивание подписи", "Lib", "Combo", "", None,
     [("LEFT", "слева"), ("ABSLEFT", "слева от нуля"), ("RIGHT", "справа"), ("ABSRIGHT", "справа от нуля"),
      ("TOP", "сверху"), ("BOTTOM", "снизу"), ("CENTER", "в центре")]),
]

# id, desc, type, ref, default, subCaption
VIEW = ("Вид", "Property_View")
PODPIS = ("Подпись", "Property_Podpis")
ELEMENT = ("Элемент", "Property_Tech")
SCHEME = ("Схема", "Property_Tech")
IDENT = ("Идентификация", "Property_Tech")
TECH = ("Технология", "Property_Tech_2")

TEMPLATES = [
    ("Property_View", "Вид элемента", VIEW, [
        ("visibility", "Видимость", "enum", "VisibilityEnum", "yes", ""),
        ("rotation", "Угол поворота", "enum", "RotationEnum", "0", ""),
        ("scale", "Масштаб", "enum", "ScaleEnum", "1", ""),
        ("mirror", "Зеркально", "enum", "MirrorEnum", "no", ""),
        ("color", "Цвет", "color", "", "voltage-class", ""),
        ("bgColor", "Цвет заполнения", "color", "", "transparent", ""),
        ("opacity", "Прозрачность заполнения", "float", "", "1.0", ""),
        ("brushStyle", "Стиль заливки", "enum", "BrushStyleEnum", "", ""),
        ("line_color", "Цвет линии", "color", "", "voltage-class", ""),
        ("line_width", "Толщина линии", "float", "", "1", ""),
        ("line_style", "Стиль линии", "enum", "PenStyleEnum", "solid", ""),
        ("blinking", "Мигание", "enum", "VisibilityEnum", "no", ""),
    ]),
    ("Property_Podpis", "Подпись элемента", PODPIS, [
        ("visibility", "Видимость подписи", "enum", "VisibilityEnum", "yes", ""),
        ("podpis_text", "Текст подписи", "string", "", "%disp_name%", ""),
        ("podpis_color", "Цвет подписи", "color", "", "TEXT_COLOR", ""),
        ("podpis_color_bkg", "Цвет фона подписи", "color", "", "transparent", ""),
        ("podpis_font_family", "Шрифт подписи", "enum", "FontFamilyEnum", "Arial", "FontCaption"),
        ("podpis_font_size", "Размер шрифта подписи", "enum", "FontSizeEnum", "10", "FontCaption"),
        ("podpis_font_style", "Начертание подписи", "enum", "FontStyleEnum", "normal", "FontCaption"),
        ("podpis_font_weight", "Насыщенность подписи", "enum", "FontWeightEnum", "normal", "FontCaption"),
        ("podpis_font_underline", "Подчеркивание подписи", "enum", "FontUnderlineEnum", "no", "FontCaption"),
        ("podpis_scale", "Масштаб подписи", "enum", "ScaleEnum", "1", "PodpisPositionCaption"),
        ("podpis_orientation", "Ориентация подписи", "enum", "PodpisOrientationEnum", "NORMAL",
         "PodpisPositionCaption"),
        ("podpis_position", "Положение подписи", "enum", "PodpisPositionEnum", "BOTTOM", "PodpisPositionCaption"),
    ]),
    ("Property_Element", "Свойства элемента", ELEMENT, [
        ("voltage_class", "Класс напряжения", "enum", "VoltageClassEnum", "", ""),
        ("detail_level", "Уровень детализации", "enum", "DetailLevelEnum", "", ""),
        ("state", "Положение", "string", "", "on", ""),
        ("nominal", "Номинал", "string", "", "", ""),
        ("text", "Текст", "string", "", "", ""),
    ]),
    ("Property_Scheme", "Размещение на схеме", SCHEME, [
        ("Page", "Страница", "string", "", "", ""),
        ("Layer", "Слой", "string", "", "", ""),
        ("Link", "Связь", "string", "", "", ""),
    ]),
    ("Property_Id", "Идентификация", IDENT, [
        ("id", "Идентификатор", "int", "", "0", ""),
        ("mRID", "Идентификатор CIM", "string", "", "", ""),
        ("disp_name", "Диспетчерское имя", "string", "", "", ""),
        ("disp_num", "Диспетчерский номер", "string", "", "", ""),
        ("Element", "Элемент", "string", "", "", ""),
    ]),
    ("Property_Tech", "Технологические данные", TECH, [
        ("signal_decimal", "Знаков после запятой", "int", "", "2", ""),
    ]),
]

EQUIP_TPL = ["Property_View", "Property_Podpis", "Property_Element", "Property_Scheme", "Property_Id"]
GRAPH_TPL = ["Property_View", "Property_Scheme"]
MEAS_TPL = EQUIP_TPL + ["Property_Tech"]

KA_SIZES = {"chassis_3Phase": (32, 52), "sliding_disconnector": (26, 52), "sliding_switch": (26, 52),
            "sliding_automat": (26, 52), "groundDisconnector": (26, 44), "shortCircuitingSwitch": (26, 44)}


def E_(cls, desc, gt, w, h, states, cim="", terms="UD", tpl=None, own=(), ostrel=None, klass=None):
    return dict(cls=cls, desc=desc, gt=gt, w=w, h=h, states=states, cim=cim, terms=terms,
                tpl=EQUIP_TPL if tpl is None else tpl, own=list(own), ostrel=ostrel, klass=klass)


def ka(cls, desc, states, cim="", own=()):
    w, h = KA_SIZES.get(cls, (26, 22))
    return E_(cls, desc, "KA", w, h, states, cim=cim, own=own)


OWN_TEXT = [("text", "Текст", "string", "", "Текст", "Вид", "Property_View")]
OWN_TROLLEY = [("position_trolley", "Положение тележки", "string", "", "on", "Элемент", "Property_Tech")]
OWN_VALUE = [("value", "Значение", "float", "", "0", "Технология", "Property_Tech_2")]

G = "GRAPHICS"
RED = "rgb(255,0,0)"
GREY = "rgb(128,128,128)"
MG = "MISC_GRAPHICS"
ME = "MISC_EQUIP"

SECTIONS = [
    ("GraphicalElements", "Графические элементы", None, [
        ("GraphicPrimitive", "Графические примитивы", [
            E_("static-line", "Линия", G, 40, 4, one(L(0, 2, 40, 2)), terms="LR", tpl=GRAPH_TPL),
            E_("static-arrow", "Стрелка", G, 40, 10, one(L(0, 5, 32, 5), PG((32, 1), (40, 5), (32, 9), fill=None)),
               terms="LR", tpl=GRAPH_TPL, klass="static-line"),
            E_("static-rectangle", "Прямоугольник", G, 40, 30, one(R(0, 0, 40, 30)), terms="", tpl=GRAPH_TPL),
            E_("static-rectangle-okoshko", "Прямоугольник с окном", G, 40, 30,
               one(R(0, 0, 40, 30), R(6, 6, 28, 18, fill=None)), terms="", tpl=GRAPH_TPL),
            E_("static-ellipse", "Эллипс", G, 40, 40, one(E(20, 20, 19)), terms="", tpl=GRAPH_TPL),
            E_("static-polygon", "Многоугольник", G, 40, 30, one(PG((0, 30), (12, 2), (30, 0), (40, 30))),
               terms="", tpl=GRAPH_TPL),
            E_("static-arc", "Дуга", G, 40, 22, one(P("M 2 20 A 18 18 0 0 1 38 20")), terms="", tpl=GRAPH_TPL),
            E_("static-pie", "Сектор", G, 40, 40,
               one(L(20, 20, 39, 20), L(20, 20, 20, 39), P("M 39 20 A 19 19 0 0 1 20 39")), terms="", tpl=GRAPH_TPL),
            E_("static-segment", "Сегмент", G, 10, 10,
               one(P("M 8.3146 6.5663 A 2.0 2.0 0 0 0 6.5663 8.3146 z", fill=None)), terms="", tpl=GRAPH_TPL),
        ]),
        ("Text", "Текст", [
            E_("static-text", "Текст", G, 60, 20, one(L(2, 3, 14, 3), L(8, 3, 8, 17)), terms="", tpl=GRAPH_TPL,
               own=OWN_TEXT),
            E_("static-text-frame", "Текст в рамке", G, 60, 20,
               one(PG((0, 0), (60, 0), (60, 20), (0, 20)), L(4, 4, 16, 4), L(10, 4, 10, 16)),
               terms="", tpl=GRAPH_TPL, own=OWN_TEXT),
            E_("icon-automation", "Значок автоматики", G, 24, 24,
               one(E(12, 12, 11), L(6, 20, 12, 4), L(12, 4, 18, 20)), terms="", tpl=GRAPH_TPL),
        ]),
        ("Image", "Изображения", [
            E_("picture-bkg", "Фоновый рисунок", G, 40, 30,
               one(PG((2, 28), (14, 12), (22, 22), (28, 16), (38, 28)), E(30, 7, 4, fill=None)),
               terms="", tpl=GRAPH_TPL),
            E_("picture-file", "Рисунок из файла", G, 30, 36,
               one(PG((0, 0), (20, 0), (30, 10), (30, 36), (0, 36)), L(20, 0, 20, 10), L(20, 10, 30, 10)),
               terms="", tpl=GRAPH_TPL),
        ]),
        ("Map", "Карта", [
            E_("boloto-polygon", "Болото", MG, 40, 30,
               one(PG((2, 15), (10, 2), (30, 3), (38, 16), (28, 28), (8, 27)),
                   L(10, 11, 20, 11), L(18, 19, 28, 19)), terms="", tpl=GRAPH_TPL),
            E_("picture-village", "Населенный пункт", MG, 30, 30,
               one(PG((5, 15), (15, 5), (25, 15), (25, 28), (5, 28))), terms="", tpl=GRAPH_TPL),
            E_("brook-line", "Ручей", MG, 40, 10,
               one(P("M 0 5 C 5 0 10 0 15 5 C 20 10 25 10 30 5 C 33 2 37 2 40 5")), terms="LR", tpl=GRAPH_TPL),
            E_("ovrag-polygon", "Овраг", MG, 40, 30,
               one(PG((2, 10), (38, 10), (30, 24), (10, 24)), L(12, 10, 14, 15), L(28, 10, 26, 15)), terms="", tpl=GRAPH_TPL),
            E_("railway-line", "Железная дорога", MG, 40, 6,
               one(L(0, 3, 40, 3), L(13, 0, 13, 6), L(27, 0, 27, 6)),
               terms="LR", tpl=GRAPH_TPL),
            E_("way-line", "Дорога", MG, 40, 6, one(L(0, 0, 40, 0), L(0, 6, 40, 6)), terms="LR", tpl=GRAPH_TPL),
        ]),
    ]),
    ("Container", "Контейнеры", [
        E_("container", "Контейнер", "CONTAINER", 60, 40, one(R(0, 0, 60, 40)), terms="",
           tpl=GRAPH_TPL + ["Property_Id"]),
        E_("container-substation", "Подстанция (контейнер)", "CONTAINER", 60, 40,
           one(R(0, 0, 60, 40), L(6, 8, 54, 8)), cim="Substation", terms="", tpl=GRAPH_TPL + ["Property_Id"]),
    ], None),
    ("KA", "Коммутационные аппараты", None, [
        ("Breaker", "Выключатели", [
            ka("breaker", "Выключатель", on_off(d_breaker), cim="Breaker"),
            ka("loadBreakSwitch", "Выключатель нагрузки", on_off(d_load_break), cim="LoadBreakSwitch"),
            ka("sliding_switch", "Выкатной выключатель", on_off(d_sliding_switch), cim="Breaker", own=OWN_TROLLEY),
            ka("chassis_3Phase", "Трехфазная тележка", on_off(d_chassis_3phase), own=OWN_TROLLEY),
            ka("half_chassis", "Полутележка", on_off(d_half_chassis), own=OWN_TROLLEY),
            ka("sliding_automat", "Выкатной автомат", on_off(d_sliding_knife(True)), cim="Breaker",
               own=OWN_TROLLEY),
            ka("automatic_power_unit", "Автоматический выключатель", on_off(d_apu), cim="Breaker"),
            ka("TCIMSwitch", "Фиктивный коммутатор", on_off(d_tcim), cim="Switch"),
        ]),
        ("Disconnector", "Разъединители", [
            ka("disconnector", "Разъединитель", on_off(d_disconnector), cim="Disconnector"),
            ka("sliding_disconnector", "Выкатной разъединитель", on_off(d_sliding_knife(False)),
               cim="Disconnector", own=OWN_TROLLEY),
            ka("knife_switch", "Рубильник", on_off(d_knife_switch), cim="Switch"),
            ka("_knife_switch_3", "Рубильник трехполюсный (однолинейный)", on_off(d_knife_switch_3_single),
               cim="Switch"),
            ka("knife_switch_3", "Рубильник трехполюсный", on_off(d_knife_switch_3), cim="Switch"),
            ka("starter", "Пускатель", on_off(d_starter), cim="Switch"),
            ka("reverse-starter", "Реверсивный пускатель", on_off(d_reverse_starter), cim="Switch"),
            ka("3x_position_ca", "Трехпозиционный коммутационный аппарат",
               [(s, d_3pos(s)) for s in ("on", "off", "ground")], cim="Switch"),
        ]),
        ("Ground", "Заземление", [
            E_("ground", "Заземление", "KA", 20, 16, one(*d_ground_simple()), cim="Ground", terms="U"),
            ka("groundDisconnector", "Заземляющий нож", on_off(d_ground_disconnector), cim="GroundDisconnector"),
        ]),
        ("Switch", "Короткозамыкатели и отделители", [
            ka("ungroundShortcup", "Короткозамыкатель в сети с изолированной нейтралью", on_off(d_unground_shortcup),
               cim="Switch"),
            ka("shortCircuitingSwitch", "Короткозамыкатель", on_off(d_short_circuiting), cim="GroundDisconnector"),
            ka("protected_switch", "Защищенный выключатель", on_off(d_protected_switch), cim="ProtectedSwitch"),
            ka("otdelitel", "Отделитель", on_off(d_otdelitel), cim="Disconnector"),
            ka("disconnectorFuse", "Разъединитель с предохранителем", on_off(d_disconnector_fuse), cim="Fuse"),
        ]),
        ("Fuse", "Предохранители", [
            E_("fuse", "Предохранитель", "KA", 16, 24, one(*d_fuse()), cim="Fuse"),
            E_("fuse_trolley", "Выкатной предохранитель", "KA", 16, 32, on_off(d_fuse_trolley), cim="Fuse",
               own=OWN_TROLLEY),
        ]),
    ]),
    ("Connection", "Соединения", None, [
        ("Line", "Линии", [
            E_("bus_line", "Ошиновка", "LINE", 40, 4, one(L(0, 2, 40, 2)), cim="ACLineSegment", terms="LR"),
            E_("air_line_2chain", "Двухцепная воздушная линия", "LINE", 40, 10,
               one(L(0, 2, 40, 2), L(0, 8, 40, 8)), cim="ACLineSegment", terms="LR"),
            E_("air_line", "Воздушная линия", "LINE", 40, 4, one(L(0, 2, 40, 2)), cim="ACLineSegment", terms="LR"),
            E_("cable_line", "Кабельная линия", "LINE", 40, 8, one(L(0, 4, 40, 4), L(20, 0, 20, 8)),
               cim="ACLineSegment", terms="LR"),
            E_("connection-line", "Соединительная линия", "LINE", 40, 4, one(L(0, 2, 40, 2)), terms="LR"),
            E_("object_link", "Связь с объектом", "LINE", 40, 10,
               one(L(0, 5, 32, 5), PG((32, 1), (40, 5), (32, 9), fill=None)), terms="L"),
        ]),
        ("BusBar", "Шины", [
            E_("busExt", "Шина", "BUS", 60, 4, one(L(0, 2, 60, 2, width="4")), cim="BusbarSection", terms="LR"),
        ]),
        ("Connection", "Соединители", [
            E_("point", "Точка соединения", "BUS", 8, 8, [("visible", d_point(True)), ("hidden", d_point(False))],
               cim="ConnectivityNode", terms="UDLR"),
            E_("connector", "Соединитель", "LINE", 10, 10, one(E(5, 5, 4)), cim="Junction", terms="UD"),
            E_("connector_arrow", "Соединитель со стрелкой", "LINE", 20, 10,
               one(L(0, 5, 12, 5), PG((12, 1), (20, 5), (12, 9), fill=None)), terms="L"),
            E_("intersection", "Пересечение линий", "LINE", 20, 20,
               one(L(0, 10, 20, 10), L(10, 0, 10, 6), L(10, 14, 10, 20), P("M 10 6 A 4 4 0 0 1 10 14")),
               terms="UDLR"),
            E_("razvilka", "Развилка", "LINE", 20, 20, one(L(0, 10, 20, 10), L(10, 10, 10, 20), E(10, 10, 2, fill=None)),
               cim="Junction", terms="LRD"),
            E_("kreplenie", "Крепление", ME, 16, 8, one(L(0, 8, 16, 8), L(8, 0, 8, 8)), terms="U"),
            E_("tower", "Опора", ME, 20, 24, one(PG((4, 24), (8, 2), (12, 2), (16, 24)), L(0, 6, 20, 6)), terms=""),
            E_("tower_electro", "Опора ЛЭП", ME, 20, 24,
               one(PL((4, 24), (8, 2), (12, 2), (16, 24)), L(0, 6, 20, 6)), terms=""),
            E_("tower_stand", "Стойка", ME, 20, 24, one(L(10, 2, 10, 24), L(4, 24, 16, 24)), terms=""),
        ]),
    ]),
    ("Transfomer", "Трансформаторы", [
        E_("transformer_vdt", "Вольтодобавочный трансформатор", "TRANSFORMER", 30, 44,
           one(*(leads(15, 44, 4, 40) + [E(15, 14, 10), E(15, 30, 10), L(4, 38, 26, 6)])), cim="PowerTransformer"),
        E_("transformer_power", "Силовой трансформатор", "TRANSFORMER", 30, 44,
           one(*(leads(15, 44, 4, 40) + [E(15, 14, 10), E(15, 30, 10)])), cim="PowerTransformer"),
        E_("measuring_transformer", "Трансформатор напряжения", "MEASURE", 24, 36,
           one(*(leads(12, 36, 3, 33) + [E(12, 11, 8), E(12, 25, 8)])), cim="PotentialTransformer"),
        E_("current_transformer", "Трансформатор тока", "MEASURE", 20, 30, one(L(10, 0, 10, 30), E(10, 15, 6)),
           cim="CurrentTransformer"),
        E_("winding_connection", "Схема соединения обмоток", "TRANSFORMER", 20, 20,
           [(s, d_winding(s)) for s in ("star", "starNull", "delta")], terms=""),
        E_("transformer_point", "Нейтраль трансформатора", "TRANSFORMER", 10, 10, one(E(5, 5, 2, fill=None)),
           terms="D"),
    ], None),
    ("Reactor", "Реакторы и компенсация", [
        E_("seriesCompensator", "Продольная компенсация", ME, 26, 22,
           one(L(0, 11, 10, 11), L(10, 3, 10, 19), L(16, 3, 16, 19), L(16, 11, 26, 11)),
           cim="SeriesCompensator", terms="LR"),
        E_("shuntReactor", "Шунтирующий реактор", ME, 24, 36,
           # a three-quarter turn with the winding led out of its centre
           one(L(12, 0, 12, 9), P("M 3 18 A 9 9 0 1 0 12 9"), L(3, 18, 12, 18), L(12, 18, 12, 36)),
           cim="ShuntCompensator"),
        E_("synchronious_machine", "Синхронный компенсатор", "GENERATION", 30, 30,
           one(L(15, 0, 15, 2), E(15, 15, 13), sine(15, 15)), cim="SynchronousMachine", terms="U"),
        E_("discharger", "Разрядник", ME, 16, 30,
           one(L(8, 0, 8, 10), ARRESTER_BOX, SPARK_GAP, L(8, 20, 8, 30))),
        E_("dischargerGround", "Разрядник с заземлением", ME, 16, 36, [], terms="U"),  # states added in build()
        E_("opn", "ОПН", ME, 16, 30,
           one(L(8, 0, 8, 6), PG((4, 6), (12, 6), (12, 24), (4, 24)), PL((8, 8), (6, 12), (10, 16), (8, 22)),
               L(8, 24, 8, 30))),
        E_("inducting_equipment", "Индуктивность", ME, 16, 26,
           one(L(8, 0, 8, 4), P("M 8 4 A 3 3 0 0 1 8 10 A 3 3 0 0 1 8 16 A 3 3 0 0 1 8 22"), L(8, 22, 8, 26))),
        E_("acdc_converter", "Преобразователь", ME, 30, 30,
           # a square split by its diagonal: the wave above it, the direct-current bars below
           one(L(3, 3, 27, 3), L(27, 3, 27, 27), L(27, 27, 3, 27), L(3, 27, 3, 3), L(3, 27, 27, 3), sine(11, 10),
               L(15, 21, 23, 21)), cim="ACDCConverter"),
        E_("synchronousMachine_BSK", "Статический компенсатор", ME, 30, 30,
           one(L(15, 0, 15, 13), E(15, 15, 13), L(9, 13, 21, 13), L(9, 17, 21, 17)),
           cim="StaticVarCompensator", terms="U"),
        E_("capacitor", "Конденсаторная батарея", ME, 26, 22,
           one(L(13, 0, 13, 9), L(5, 9, 21, 9), L(5, 13, 21, 13), L(13, 13, 13, 22)), cim="ShuntCompensator"),
        E_("zagrad_filter", "Заградительный фильтр", ME, 30, 20,
           # line trap: a coil in the line with its tuning capacitor across it
           one(L(0, 8, 6, 8), P("M 6 8 A 3 3 0 0 1 12 8 A 3 3 0 0 1 18 8 A 3 3 0 0 1 24 8"), L(24, 8, 30, 8),
), terms="LR"),
    ], None),
    ("Mix", "Разное", [
        E_("cableBox", "Кабельная муфта", ME, 20, 18, one(L(10, 0, 10, 6), PG((4, 18), (10, 6), (16, 18))),
           cim="Junction", terms="U"),
        E_("cable_split", "Кабельная соединительная муфта", ME, 20, 20,
           # cable joint: two cones nose to nose, drawn as one crossed outline
           one(L(0, 10, 4, 10), PG((4, 4), (16, 16), (16, 4), (4, 16)), L(16, 10, 20, 10)),
           cim="Junction", terms="LR"),
        E_("scheme_otdelitel", "Разделитель схемы", ME, 28, 20,
           one(L(0, 10, 8, 10), L(8, 4, 8, 16), L(20, 4, 20, 16), L(20, 10, 28, 10)), terms="LR"),
        E_("tiristor", "Тиристор", ME, 20, 30,
           one(L(10, 0, 10, 30), PG((4, 9), (16, 9), (10, 19), fill=None), L(4, 19, 16, 19), L(13, 19, 18, 25))),
        E_("resistor", "Резистор", ME, 12, 30, one(L(6, 0, 6, 6), R(2, 6, 8, 18), L(6, 24, 6, 30))),
        E_("symbol_AVR_1", "АВР одностороннего действия", "RZA", 30, 16,
           # automatic transfer: the transfer arrow between two inputs
           one(L(4, 2, 4, 14), L(26, 2, 26, 14), L(4, 8, 20, 8), PG((20, 5), (26, 8), (20, 11), fill=None)),
           terms=""),
        E_("symbol_AVR_2", "АВР двустороннего действия", "RZA", 30, 16,
           one(L(4, 2, 4, 14), L(26, 2, 26, 14), L(4, 8, 20, 8), PG((20, 5), (26, 8), (20, 11), fill=None),
               L(4, 8, 9, 5), L(4, 8, 9, 11)), terms=""),
    ], None),
    ("Generation", "Генерация", [
        E_("synchronousMachine", "Генератор", "GENERATION", 30, 30, one(L(15, 0, 15, 2), E(15, 15, 13), sine(15, 15)),
           cim="SynchronousMachine", terms="U"),
        E_("dizel_ES", "Дизельная электростанция", "GENERATION", 30, 30,
           # a generator driven by its engine
           one(L(15, 0, 15, 2), E(15, 15, 13), sine(15, 15), P("M 22 22 A 4 4 0 1 0 22 8")),
           cim="SynchronousMachine", terms="U"),
        E_("electro-motor", "Электродвигатель", "GENERATION", 30, 30, one(L(15, 0, 15, 2), E(15, 15, 13),
                                                                          T(0, 7, "M", 12)),
           cim="AsynchronousMachine", terms="U"),
        E_("battary", "Аккумуляторная батарея", "GENERATION", 20, 22,
           one(L(10, 0, 10, 9), L(3, 9, 17, 9), L(6, 13, 14, 13), L(10, 13, 10, 22)), cim="BatteryUnit"),
        # operating drive: the drive housing under its link to the apparatus
        E_("privod", "Привод", ME, 20, 16, one(L(10, 0, 10, 6), P("M 2 16 A 8 8 0 0 1 18 16"), L(2, 16, 18, 16)),
           terms="U"),
    ], None),
    ("Controls", "Управление и измерения", [
        E_("digital_device", "Цифровой прибор", "MEASURE", 40, 20,
           [("P", [PG((0, 0), (40, 0), (40, 20), (0, 20)), T(0, 3, "W", 10)]),
            ("Q", [PG((0, 0), (40, 0), (40, 20), (0, 20)), T(0, 3, "var", 10)])],
           cim="Analog", terms="", tpl=MEAS_TPL, own=OWN_VALUE),
        E_("histogram_device", "Гистограмма", "MEASURE", 40, 30,
           one(PL((4, 28), (4, 18), (12, 18), (12, 10), (20, 10), (20, 14),
                                                     (28, 14), (28, 6), (36, 6), (36, 28))),
           cim="Analog", terms="", tpl=MEAS_TPL, own=OWN_VALUE),
        E_("tablo", "Табло", "RZA", 40, 20, one(PG((0, 0), (40, 0), (40, 20), (0, 20))), terms="", tpl=MEAS_TPL),
        E_("tablo-RZandA", "Табло РЗиА", "RZA", 40, 20,
           [("on", [R(0, 0, 40, 20, fill=None), L(4, 10, 36, 10)]), ("off", [R(0, 0, 40, 20), L(4, 10, 36, 10)])],
           terms="", tpl=MEAS_TPL),
        E_("automation", "Устройство автоматики", "RZA", 24, 24,
           one(R(0, 0, 24, 24), L(6, 16, 14, 8), L(14, 16, 18, 16)),
           terms=""),
        E_("power_system", "Энергосистема", "GENERATION", 30, 30,
           one(E(15, 15, 13), L(6, 24, 24, 6), L(11, 27, 27, 11)), cim="EnergySource", terms="U"),
        E_("tablo-button", "Кнопка табло", "RZA", 20, 20,
           [("on", [E(10, 10, 8, fill=None)]), ("off", [E(10, 10, 8)])], terms=""),
        E_("control-switch", "Ключ управления", "RZA", 20, 22,
           [(s, d_control_switch(s, False)) for s in ("otkl", "neutral", "vkl")], terms=""),
        E_("control-switch-autoreturn", "Ключ управления с самовозвратом", "RZA", 20, 24,
           [(s, d_control_switch(s, True)) for s in ("otkl", "neutral", "vkl")], terms=""),
        E_("control-button", "Кнопка управления", "RZA", 20, 20,
           one(E(10, 12, 7), L(10, 5, 10, 0), L(6, 0, 14, 0)), terms=""),
        E_("symbol_APV", "АПВ", "RZA", 20, 20, [("vveden", d_apv(True)), ("viveden", d_apv(False))], terms=""),
        E_("symbol_UTKZ", "Указатель тока короткого замыкания", "RZA", 20, 20,
           one(L(12, 0, 6, 10, stroke=RED), L(6, 10, 14, 10, stroke=RED), L(14, 10, 8, 20, stroke=RED)),
           cim="FaultIndicator", terms=""),
        E_("equipment", "Счетчик электроэнергии", "MEASURE", 30, 20,
           one(R(0, 0, 30, 20), T(0, 5, "Wh", 9)), cim="Meter", terms="", tpl=MEAS_TPL),
        E_("markDamage", "Место повреждения", MG, 20, 20, one(L(0, 0, 20, 20, stroke=RED), L(20, 0, 0, 20, stroke=RED)),
           terms=""),
    ], None),
    ("Substation", "Подстанции", [
        E_("substationPCT", "Распределительная подстанция", "CONTAINER", 40, 40,
           one(E(20, 20, 19), L(8, 14, 32, 14), L(14, 14, 14, 28), L(26, 14, 26, 28)),
           cim="Substation", terms="UD"),
        E_("substationTP", "Трансформаторная подстанция", "CONTAINER", 40, 40,
           one(E(20, 20, 19), E(20, 15, 7), E(20, 25, 7)), cim="Substation", terms="UD"),
        E_("substationTP_ZTP", "Закрытая трансформаторная подстанция", "CONTAINER", 40, 40,
           # a closed substation: the transformer under the roof of its building
           one(L(4, 12, 20, 2), L(20, 2, 36, 12), E(20, 18, 7), E(20, 28, 7)),
           cim="Substation", terms="UD"),
    ], None),
    ("Composite", "Составные элементы", None, [
        ("CompositeBay", "Ячейки", [
            E_("composite_20", "Ячейка: разъединитель, выключатель, разъединитель", ME, 26, 66,
               one(*bay(["QS", "Q", "QS"])), cim="Bay"),
            E_("composite_65", "Ячейка: выключатель, разъединитель", ME, 26, 44, one(*bay(["Q", "QS"])), cim="Bay"),
            E_("composite_66", "Ячейка: разъединитель, выключатель", ME, 26, 44, one(*bay(["QS", "Q"])), cim="Bay"),
            E_("composite_67", "Ячейка: выкатной выключатель", ME, 26, 66, one(*bay(["X", "Q", "X"])), cim="Bay"),
            E_("composite_68", "Ячейка: выключатель, трансформатор тока", ME, 26, 44, one(*bay(["Q", "TA"])),
               cim="Bay"),
            E_("composite_69", "Ячейка: выключатель нагрузки, предохранитель", ME, 26, 44, one(*bay(["QW", "F"])),
               cim="Bay"),
            E_("composite_70", "Ячейка: разъединитель, заземляющий нож", ME, 26, 44, one(*bay(["QS", "QSG"])),
               cim="Bay"),
            E_("composite_71", "Ячейка: выключатель, разъединитель, заземляющий нож", ME, 26, 66,
               one(*bay(["Q", "QS", "QSG"])), cim="Bay"),
            E_("composite_72", "Ячейка: разъединитель, предохранитель", ME, 26, 44, one(*bay(["QS", "F"])),
               cim="Bay"),
            E_("composite_84", "Ячейка: выключатель нагрузки", ME, 26, 22, one(*bay(["QW"])), cim="Bay"),
        ]),
        ("CompositeTP", "Комплектные ТП", [
            E_("compositeTP_74", "КТП: выключатель нагрузки, трансформатор", "TRANSFORMER", 26, 46,
               d_tp_set(["QW"]), cim="Bay", terms="U"),
            E_("compositeTP_80", "КТП: разъединитель, предохранитель, трансформатор", "TRANSFORMER", 26, 68,
               d_tp_set(["QS", "F"]), cim="Bay", terms="U"),
            E_("compositeTP_81", "КТП: выключатель, трансформатор", "TRANSFORMER", 26, 46,
               d_tp_set(["Q"]), cim="Bay", terms="U"),
        ]),
    ]),
    ("Mix2", "Разное 2", [
        E_("table", "Таблица", G, 60, 40,
           one(R(0, 0, 60, 40), L(0, 10, 60, 10, stroke=GREY), L(0, 20, 60, 20, stroke=GREY),
               L(0, 30, 60, 30, stroke=GREY), L(30, 0, 30, 40, stroke=GREY)), terms="", tpl=GRAPH_TPL),
        E_("table-cell", "Ячейка таблицы", G, 20, 10, one(R(0, 0, 20, 10)), terms="", tpl=GRAPH_TPL, own=OWN_TEXT),
        E_("podpis", "Подпись", MG, 40, 16, one(L(0, 15, 40, 15)), terms="",
           tpl=["Property_Podpis"], ostrel=-1),
        E_("mark", "Метка", MG, 16, 16, one(L(2, 16, 2, 1), PG((2, 1), (14, 5), (2, 9), fill=None)), terms="",
           tpl=["Property_View", "Property_Podpis"], ostrel=-1),
        E_("tempEquip", "Временное оборудование", ME, 20, 20,
           one(R(0, 0, 20, 20), L(0, 20, 20, 0)), terms="UD",
           ostrel=-1),
        E_("custom-element", "Пользовательский элемент", "USER", 30, 30,
           one(L(0, 0, 30, 0), L(30, 0, 30, 30), L(30, 30, 0, 30), L(0, 30, 0, 0)), terms=""),
        E_("perexodnik-polygon", "Переходник", G, 30, 20, one(PG((0, 4), (30, 0), (30, 20), (0, 16))), terms="LR",
           tpl=GRAPH_TPL),
        ka("power_switch", "Силовой выключатель", on_off(d_breaker), cim="Breaker"),
    ], None),
]


def discharger_ground_states():
    # The base drawing is its own state so that another state can refer to it;
    # the reference is kept beside a full copy of the drawing, since a "use"
    # draws nothing by itself.
    return [("baseDraw", DISCHARGER_BASE),
            ("normal", [USE("#dischargerGround_baseDraw")] + DISCHARGER_BASE)]


# ---------------------------------------------------------------------------
# Output.

def attrs(pairs):
    return "".join(" %s=%s" % (k, quoteattr(v)) for k, v in pairs)


def terminals(e):
    w, h = e["w"], e["h"]
    pos = {"U": (w // 2, 0), "D": (w // 2, h), "L": (0, h // 2), "R": (w, h // 2)}
    out = []
    for i, ori in enumerate(e["terms"], 1):
        x, y = pos[ori]
        out.append('<Terminal%s/>' % attrs([("id", str(i)), ("x", str(x)), ("y", str(y)), ("ori", ori)]))
    return out


def prop_line(p, scheme_tag=None):
    pid, desc, typ, ref, default, filt, tag = p
    return '<Property%s/>' % attrs([("id", pid), ("desc", desc), ("type", typ), ("ref", ref), ("default", default),
                                    ("displayFilter", filt), ("schemeTag", tag), ("access", "rw")])


def all_elements():
    for sec in SECTIONS:
        name, desc, direct, groups = sec
        for e in direct or []:
            yield e
        for g in groups or []:
            for e in g[2]:
                yield e


def assign_ostrel():
    n = 1
    for e in all_elements():
        if e["cls"] == "breaker":
            e["ostrel"] = 41
        elif e["ostrel"] is None:
            if n == 41:
                n += 1
            e["ostrel"] = n
            n += 1


def element_xml(e, out, ind):
    a = [("element-class", e["cls"]), ("class", e["klass"] or e["cls"]), ("desc", e["desc"]),
         ("groupType", e["gt"]), ("nameCIM", e["cim"]), ("typeOstrel", str(e["ostrel"])),
         ("width", str(e["w"])), ("height", str(e["h"]))]
    out.append(ind + "<LibElement%s>" % attrs(a))
    i2 = ind + "    "
    for t in terminals(e):
        out.append(i2 + t)
    for name, prims in e["states"]:
        sid = "%s_%s" % (e["cls"], name)
        out.append(i2 + "<State%s>" % attrs([("id", sid), ("state", name)]))
        for tag, pa, text in prims:
            if text is None:
                out.append(i2 + "    <%s%s/>" % (tag, attrs(pa)))
            else:
                out.append(i2 + "    <%s%s>%s</%s>" % (tag, attrs(pa), escape(text), tag))
        out.append(i2 + "</State>")
    if e["tpl"]:
        out.append(i2 + "<PropertyTemplates>")
        for tn in e["tpl"]:
            filt = next(t[2][0] for t in TEMPLATES if t[0] == tn)
            out.append(i2 + "    <Template%s/>" % attrs([("templateName", tn), ("displayFilter", filt)]))
        out.append(i2 + "</PropertyTemplates>")
    for p in e["own"]:
        out.append(i2 + prop_line(p))
    out.append(ind + "</LibElement>")


def build():
    next(e for e in all_elements() if e["cls"] == "dischargerGround")["states"] = discharger_ground_states()
    assign_ostrel()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
           ' version="2.0" width="100%" height="100%">',
           '    <title>Belmora</title>',
           '    <desc>Библиотека элементов однолинейных схем</desc>',
           '    <SubCaptions>']
    for name, desc, ref, view in SUBCAPTIONS:
        out.append('        <Caption%s/>' % attrs([("name", name), ("desc", desc), ("ref", ref), ("view", view)]))
    out.append('    </SubCaptions>')
    out.append('    <LibPropertyEnumerations>')
    for name, desc, ref, view, table, rng, states in ENUMS:
        a = [("name", name), ("desc", desc), ("ref", ref), ("view", view)]
        if table:
            a.append(("schemeTable", table))
        if rng:
            a += [("min", str(rng[0])), ("max", str(rng[1])), ("step", str(rng[2]))]
        if not states:
            out.append('        <Enum%s/>' % attrs(a))
            continue
        out.append('        <Enum%s>' % attrs(a))
        for v, d in states:
            out.append('            <State%s/>' % attrs([("value", v), ("desc", d)]))
        out.append('        </Enum>')
    out.append('    </LibPropertyEnumerations>')
    out.append('    <LibPropertyTemplates>')
    for name, desc, (filt, tag), props in TEMPLATES:
        out.append('        <Template%s>' % attrs([("templateName", name), ("desc", desc)]))
        for pid, pdesc, typ, ref, default, sub in props:
            out.append('            <Property%s/>' % attrs(
                [("id", pid), ("desc", pdesc), ("type", typ), ("ref", ref), ("default", default),
                 ("displayFilter", filt), ("schemeTag", tag), ("subCaption", sub), ("access", "rw")]))
        out.append('        </Template>')
    out.append('    </LibPropertyTemplates>')
    for name, desc, direct, groups in SECTIONS:
        a = [("name", name), ("desc", desc)]
        if name == "KA":
            a.append(("groupType", "KA"))
        out.append('    <LibSection%s>' % attrs(a))
        for e in direct or []:
            element_xml(e, out, "        ")
        for gname, gdesc, elems in groups or []:
            out.append('        <LibGroup%s>' % attrs([("name", gname), ("desc", gdesc)]))
            if gname == "Fuse":
                # a property description left over outside any element; readers pass over it
                out.append('            <Property%s/>' % attrs([("id", "fuse_type"), ("desc", "Тип предохранителя"),
                                                                ("type", "string")]))
            for e in elems:
                element_xml(e, out, "            ")
            out.append('        </LibGroup>')
        out.append('    </LibSection>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def totals():
    count = {}
    stroked_lines = 0
    for e in all_elements():
        for _, prims in e["states"]:
            for tag, pa, _ in prims:
                count[tag] = count.get(tag, 0) + 1
                if tag == "line" and any(k == "stroke" for k, _ in pa):
                    stroked_lines += 1
    return count, stroked_lines


EXPECTED = {"line": 329, "polyline": 8, "polygon": 28, "rect": 38, "ellipse": 45, "use": 1}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("-o", "--output", default=os.path.join(here, "..", "res", "libBelmora.svg"))
    ap.add_argument("--stats", action="store_true", help="print primitive totals and stop")
    args = ap.parse_args()
    text = build()
    count, stroked = totals()
    elements = list(all_elements())
    problems = []
    for tag, n in EXPECTED.items():
        if count.get(tag, 0) != n:
            problems.append("%s: %d, expected %d" % (tag, count.get(tag, 0), n))
    if count.get("line", 0) - stroked != 320:
        problems.append("lines without stroke: %d, expected 320" % (count.get("line", 0) - stroked))
    if len(elements) != 130:
        problems.append("elements: %d, expected 130" % len(elements))
    if args.stats or problems:
        print(count, "stroked lines:", stroked, "elements:", len(elements))
    if problems:
        print("totals off:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1
    if args.stats:
        return 0
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
