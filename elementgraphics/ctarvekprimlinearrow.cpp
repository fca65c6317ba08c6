/*
 * Draws a line with a filled triangular head at its second end point. Everything up to the shaft
 * matches the plain line and uses the same TarvekPrimSegment helpers. draw then restyles the pen,
 * sets a brush and calls drawArrow, which relies on both being set and on sx1 to sy2 and penWidth
 * being current.
 */
#include "ctarvekprimlinearrow.h"

#include "tarvekprimsegment_p.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <cmath>
CTarvekPrimLineArrow::CTarvekPrimLineArrow(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState)
    , x1(0.0f)
    , y1(0.0f)
    , x2(0.0f)
    , y2(0.0f)
    , visible(true)
    , sx1(0.0f)
    , sx2(0.0f)
    , sy1(0.0f)
    , sy2(0.0f)
    , penColor(0, 0, 0)
    , penWidth(0.0f)
    , oblique(false)
{
    primType = PrimLineArrow;
}

CTarvekPrimLineArrow::~CTarvekPrimLineArrow() = default;

void CTarvekPrimLineArrow::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimLineArrow::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

void CTarvekPrimLineArrow::read(const Attributes& attrs)
{
    TarvekPrimSegment::read(this, attrs);
}

void CTarvekPrimLineArrow::copyFromPrim(CTarvekPrim* source)
{
    TarvekPrimSegment::copyFrom(this, source);
}

void CTarvekPrimLineArrow::serialize(QDomElement element)
{
    TarvekPrimSegment::serialize(this, element);
}

void CTarvekPrimLineArrow::setXMirror()
{
    TarvekPrimSegment::mirror(this);
}

void CTarvekPrimLineArrow::updateScale()
{
    TarvekPrimSegment::updateScale(this);
}

void CTarvekPrimLineArrow::updateColor()
{
    TarvekPrimSegment::updateColor(this);
}

void CTarvekPrimLineArrow::updateColor_CustomElement()
{
    TarvekPrimSegment::updateColor(this);
}

void CTarvekPrimLineArrow::setBlinkingStrokeWidth(float width)
{
    penWidth = width * scale;
}

void CTarvekPrimLineArrow::setDefaultStrokeWidth()
{
    penWidth = colorProps.strokeWidth * scale;
}

void CTarvekPrimLineArrow::draw(QPainter* painter)
{
    if (!painter || !visible)
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    QPen pen = TarvekPrimSegment::segmentPen(this);
    painter->setPen(pen);
    const QLine line = TarvekPrimSegment::pixelLine(this);
    painter->drawLines(&line, 1);
    // The shaft may use another pen style, but the outline of the small head has to be unbroken.
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    // Filled in the pen colour so that the head is solid; the brush stays set on the painter
    // afterwards.
    painter->setBrush(QBrush(penColor, Qt::SolidPattern));
    drawArrow(painter);
}

void CTarvekPrimLineArrow::drawArrow(QPainter* painter)
{
    if (!painter)
        return;
    // Side of the head in pixels. Thin pens get 2 extra so the head stays visible: width 0 gives
    // 2, width 1 gives 4, and width 3 gives 6.
    const float side = penWidth > 2.0f ? 2.0f * penWidth : 2.0f * penWidth + 2.0f;
    const double d = side;
    const double ex = sx2;
    const double ey = sy2;
    // The vector runs from the tip back to the start, because the head opens towards the shaft.
    const double dx = double(sx1) - ex;
    const double dy = double(sy1) - ey;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Used when both ends coincide, where dividing by length would fail; the head then looks like
    // that of a line running to the right.
    double a = M_PI;
    if (length != 0.0) {
        a = std::acos(dx / length);
        // acos covers only half a turn, so the sign of dy picks the other half.
        if (dy >= 0.0)
            a = 2.0 * M_PI - a;
    }
    // An equilateral triangle with its tip on the end point. For a line from (0,0) to (10,0) with
    // pen width 3, a is pi and d is 6, so the back corners fall near (4.8,-3) and (4.8,3).
    const QPointF head[3] = {
        QPointF(ex, ey),
        QPointF(ex + d * std::sin(a + M_PI / 3.0), ey + d * std::cos(a + M_PI / 3.0)),
        QPointF(ex + d * std::sin(a + 2.0 * M_PI / 3.0), ey + d * std::cos(a + 2.0 * M_PI / 3.0)),
    };
    // Coordinates out of any sane range (a file saying "inf" or "nan") give no head.
    for (const QPointF& p : head) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
    }
    painter->drawPolygon(head, 3, Qt::OddEvenFill);
}
