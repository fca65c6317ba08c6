/*
 * Implements a straight line as a thin class over the TarvekPrimSegment helpers, which take the
 * object itself and work on its public fields. Reading, copying, mirroring, scaling and colouring
 * all go through them, and the arrowed line calls the same ones. Only the two stroke width setters
 * and the drawing sequence are written out here.
 */
#include "ctarvekprimline.h"

#include "tarvekprimsegment_p.h"

#include <QPainter>
#include <QXmlStreamReader>

CTarvekPrimLine::CTarvekPrimLine(CTarvekState* state, CSchCustomElementState* customState)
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
    primType = PrimLine;
}

CTarvekPrimLine::~CTarvekPrimLine() = default;

void CTarvekPrimLine::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimLine::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

void CTarvekPrimLine::read(const Attributes& attrs)
{
    TarvekPrimSegment::read(this, attrs);
}

void CTarvekPrimLine::copyFromPrim(CTarvekPrim* source)
{
    TarvekPrimSegment::copyFrom(this, source);
}

void CTarvekPrimLine::serialize(QDomElement element)
{
    TarvekPrimSegment::serialize(this, element);
}

void CTarvekPrimLine::setXMirror()
{
    TarvekPrimSegment::mirror(this);
}

void CTarvekPrimLine::updateScale()
{
    TarvekPrimSegment::updateScale(this);
}

void CTarvekPrimLine::updateColor()
{
    TarvekPrimSegment::updateColor(this);
}

void CTarvekPrimLine::updateColor_CustomElement()
{
    // Custom elements get the same colouring as ordinary ones, so a change to the helper affects
    // both.
    TarvekPrimSegment::updateColor(this);
}

void CTarvekPrimLine::setBlinkingStrokeWidth(float width)
{
    penWidth = width * scale;
}

void CTarvekPrimLine::setDefaultStrokeWidth()
{
    // Goes back to the width from the colour properties after setBlinkingStrokeWidth has replaced
    // it; a strokeWidth of 2 at scale 1.5 gives 3.
    penWidth = colorProps.strokeWidth * scale;
}

void CTarvekPrimLine::draw(QPainter* painter)
{
    if (!painter || !visible)
        return;
    // Runs before the pen and line are built, since both are computed from this object.
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimSegment::segmentPen(this));
    // QLine holds integer coordinates, so the line is drawn between whole pixels.
    const QLine line = TarvekPrimSegment::pixelLine(this);
    painter->drawLines(&line, 1);
}
