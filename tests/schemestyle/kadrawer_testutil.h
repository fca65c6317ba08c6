#ifndef KADRAWER_TESTUTIL_H
#define KADRAWER_TESTUTIL_H

#include "cschtableka_state.h"
#include "recordingpaintdevice.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// Colours of the test drawer, each distinct so that a log names them.
const QColor kFrame(0, 0, 255);
const QColor kCross(255, 0, 0);
const QColor kFill(255, 255, 0);
const QColor kFlagA(0, 255, 0);
const QColor kBorderSel(255, 0, 255);
const QColor kFillSel(0, 255, 255);
const QColor kSlidingSel(128, 128, 128);

inline QString colourName(const QColor& c)
{
    if (!c.isValid())
        return QStringLiteral("invalid");
    return c.alpha() == 255 ? c.name() : c.name(QColor::HexArgb);
}

// "pen 2c #0000ff": width, "c" when cosmetic, colour, then anything that
// differs from QPen(colour): style, join, cap.
inline QString penText(const QPen& p)
{
    QString s = QStringLiteral("pen %1%2 %3").arg(p.width()).arg(p.isCosmetic() ? "c" : "").arg(colourName(p.color()));
    if (p.style() != Qt::SolidLine)
        s += QStringLiteral(" style%1").arg(int(p.style()));
    if (p.joinStyle() == Qt::MiterJoin)
        s += QStringLiteral(" miter");
    else if (p.joinStyle() != Qt::BevelJoin)
        s += QStringLiteral(" join%1").arg(int(p.joinStyle()));
    if (p.capStyle() != Qt::SquareCap)
        s += QStringLiteral(" cap%1").arg(int(p.capStyle()));
    return s;
}

inline QString brushText(const QBrush& b)
{
    if (b.style() == Qt::NoBrush)
        return QStringLiteral("brush none");
    if (b.style() == Qt::SolidPattern)
        return QStringLiteral("brush ") + colourName(b.color());
    return QStringLiteral("brush style%1").arg(int(b.style()));
}

inline QString num(qreal v)
{
    return QString::number(v, 'g', 10);
}

// The calls of a drawing as a log: "pen ...", "brush ..." and "aa on|off"
// whenever what a call is drawn with changes (antialiasing starts off), then
// the call: "line x1,y1,x2,y2" (integer lines), "fill x,y,w,h #colour"
// (fillRect), "rect x,y,w,h", "ellipse x,y,w,h", "poly x,y x,y ..."
// (winding). Anything else is logged as "other" and fails the comparison.
inline QString drawLog(const RecordingPaintDevice& dev)
{
    QStringList out;
    QString pen;
    QString brush;
    bool aa = false;
    for (const RecordedCall& c : dev.calls()) {
        if (c.antialiased() != aa) {
            aa = c.antialiased();
            out << (aa ? QStringLiteral("aa on") : QStringLiteral("aa off"));
        }
        const bool isFill = c.kind == RecordedCall::Rects && c.pen.style() == Qt::NoPen;
        if (!isFill && penText(c.pen) != pen) {
            pen = penText(c.pen);
            out << pen;
        }
        const bool usesBrush = c.kind == RecordedCall::Ellipse || c.kind == RecordedCall::Polygon
                               || (c.kind == RecordedCall::Rects && !isFill);
        if (usesBrush && brushText(c.brush) != brush) {
            brush = brushText(c.brush);
            out << brush;
        }
        if (c.kind == RecordedCall::Lines && c.integer) {
            for (const QLine& l : c.lines)
                out << QStringLiteral("line %1,%2,%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        } else if (c.kind == RecordedCall::Rects && c.integer && c.rects.size() == 1) {
            const QRect r = c.rects.first();
            const QString geometry = QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            out << (isFill ? QStringLiteral("fill ") + geometry + QLatin1Char(' ') + colourName(c.brush.color())
                           : QStringLiteral("rect ") + geometry);
        } else if (c.kind == RecordedCall::Ellipse && !c.integer) {
            const QRectF r = c.rectsF.first();
            out << QStringLiteral("ellipse %1,%2,%3,%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
        } else if (c.kind == RecordedCall::Polygon && !c.integer && c.mode == QPaintEngine::WindingMode) {
            QStringList points;
            for (const QPointF& p : c.pointsF)
                points << num(p.x()) + QLatin1Char(',') + num(p.y());
            out << QStringLiteral("poly ") + points.join(QLatin1Char(' '));
        } else {
            out << QStringLiteral("other");
        }
    }
    return out.join(QStringLiteral("; "));
}

// A drawer of a 26 x 22 box centred at (13, 11), frame blue, contact red,
// fill yellow, both widths 1, size 6, contact length 4, diameter 2, frame
// mode 2, then the changes of `setup`: blank-separated key=value pairs.
//   es ss rot X Y W H size hc wc wf wfm diam mask cross ka et dist m pos flagA
//   fill frame crossc (colour names or "transparent", "invalid")
//   bsel=<width> (border selection on), fsel=1 (fill selection on),
//   ssel=<width> (sliding selection on)
inline QColor setupColour(const QString& v)
{
    if (v == QLatin1String("transparent"))
        return QColor(0, 0, 0, 0);
    if (v == QLatin1String("invalid"))
        return QColor();
    return QColor(v);
}

inline void applySetup(CSchTableKA_State& d, const QString& setup)
{
    d.setSize(26, 22);
    d.centerX = 13;
    d.centerY = 11;
    d.colorFrame = kFrame;
    d.colorCross = kCross;
    d.colorFill = kFill;
    d.flagAColor = kFlagA;
    d.widthFrame = d.widthFrameBase = 1;
    d.widthCross = d.widthCrossBase = 1;
    d.widthFrameMode = 2;
    d.size = 6;
    d.heigthCross = 4;
    d.diametr = 2;
    d.elementType = -1;
    for (const QString& pair : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString v = pair.section(QLatin1Char('='), 1);
        const int i = v.toInt();
        if (key == QLatin1String("es")) d.elementScale = v.toFloat();
        else if (key == QLatin1String("ss")) d.schemeScale = v.toFloat();
        else if (key == QLatin1String("rot")) d.rotation = i;
        else if (key == QLatin1String("X")) d.centerX = i;
        else if (key == QLatin1String("Y")) d.centerY = i;
        else if (key == QLatin1String("W")) d.width = i;
        else if (key == QLatin1String("H")) d.height = i;
        else if (key == QLatin1String("size")) d.size = i;
        else if (key == QLatin1String("hc")) d.heigthCross = i;
        else if (key == QLatin1String("wc")) d.widthCross = i;
        else if (key == QLatin1String("wf")) d.widthFrame = i;
        else if (key == QLatin1String("wfm")) d.widthFrameMode = i;
        else if (key == QLatin1String("diam")) d.diametr = i;
        else if (key == QLatin1String("mask")) d.maskValue = i;
        else if (key == QLatin1String("cross")) d.crossValue = i;
        else if (key == QLatin1String("ka")) d.kaType = i;
        else if (key == QLatin1String("et")) d.elementType = i;
        else if (key == QLatin1String("dist")) d.distance = i;
        else if (key == QLatin1String("m")) d.mirror = i != 0;
        else if (key == QLatin1String("pos")) d.positionState = v;
        else if (key == QLatin1String("flagA")) d.flagA = i != 0;
        else if (key == QLatin1String("fill")) d.colorFill = setupColour(v);
        else if (key == QLatin1String("frame")) d.colorFrame = setupColour(v);
        else if (key == QLatin1String("crossc")) d.colorCross = setupColour(v);
        else if (key == QLatin1String("bsel")) d.setBorderSelectionKA(kBorderSel, i, true);
        else if (key == QLatin1String("fsel")) d.setColorFillSelectionKA(kFillSel, i != 0);
        else if (key == QLatin1String("ssel")) d.setSlidingSelectionKA(kSlidingSel, i, true);
        else qFatal("unknown setup key %s", qPrintable(key));
    }
}

// The log of one routine drawn on a recording device.
inline QString logOf(const QString& setup, const std::function<void(CSchTableKA_State&, QPainter*)>& draw)
{
    CSchTableKA_State d;
    applySetup(d, setup);
    RecordingPaintDevice dev;
    {
        QPainter p(&dev);
        draw(d, &p);
    }
    return drawLog(dev);
}

#endif // KADRAWER_TESTUTIL_H
