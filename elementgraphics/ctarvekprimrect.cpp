/*
 * Reads, scales and paints an axis-aligned rectangle, leaving the box handling to the
 * TarvekPrimBox helpers. The unscaled box and radii come from the attributes; updateScale
 * refreshes the pen width and has updateCorners work out the drawing coordinates. In draw the fill
 * uses boxX to boxHeight and the outline uses sx1 to sy2, so both sets must be current before
 * painting. Colours reach the brush and pen through updateColor.
 */
#include "ctarvekprimrect.h"

#include "tarvekprimbox_p.h"

#include <QLine>
#include <QPainter>
#include <QRect>
#include <QXmlStreamReader>


using TarvekXml::truncToInt;

CTarvekPrimRect::CTarvekPrimRect(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState)
    , x(0.0f)
    , y(0.0f)
    , width(0.0f)
    , height(0.0f)
    , rx(0.0f)
    , ry(0.0f)
    , sx1(0.0f)
    , sy1(0.0f)
    , sx2(0.0f)
    , sy2(0.0f)
    , boxX(0.0f)
    , boxY(0.0f)
    , boxWidth(0.0f)
    , boxHeight(0.0f)
    , brushColor(0, 0, 0)
    , penColor(0, 0, 0)
    , penWidth(0.0f)
    , fillVisible(false)
    , strokeVisible(false)
{
    // The type tag is what CTarvekState reads to create a matching primitive when it copies a
    // state.
    primType = PrimRect;
}

CTarvekPrimRect::~CTarvekPrimRect() = default;

void CTarvekPrimRect::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimRect::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// A negative size or radius reads as 0.
void CTarvekPrimRect::read(const Attributes& attrs)
{
    TarvekPrimBox::readBox(this, attrs);
    // Clamping turns an rx of -3 into 0, while 4 stays 4.
    rx = qMax(0.0f, attrs.number(QLatin1String("rx")));
    ry = qMax(0.0f, attrs.number(QLatin1String("ry")));
    attrs.readPainting(&colorProps);
    TarvekPrimIo::readVisibility(colorProps, &fillVisible, &strokeVisible);
}

void CTarvekPrimRect::copyFromPrim(CTarvekPrim* source)
{
    const CTarvekPrimRect* other = TarvekPrimIo::sameKind(this, source);
    if (!other)
        return;
    // Plain values are assigned, so copying a rectangle onto itself changes nothing and needs no
    // guard.
    TarvekPrimBox::copyBox(this, other);
    rx = other->rx;
    ry = other->ry;
    fillVisible = other->fillVisible;
    strokeVisible = other->strokeVisible;
    colorProps.copyFromColorPaintingProperties(&source->colorProps);
}

void CTarvekPrimRect::serialize(QDomElement element)
{
    TarvekPrimBox::writeBox(this, element);
    element.setAttribute(QStringLiteral("rx"), TarvekPrimIo::formatNumber(rx));
    element.setAttribute(QStringLiteral("ry"), TarvekPrimIo::formatNumber(ry));
    colorProps.serialize(element);
}

void CTarvekPrimRect::setXMirror()
{
    TarvekPrimBox::mirror(this);
}

void CTarvekPrimRect::updateScale()
{
    penWidth = getStrokeWidthFromScale();
    // Runs again after a mirror or a change of scale, since draw reads the results and not the
    // model box.
    TarvekPrimBox::updateCorners(this);
}

void CTarvekPrimRect::updateColor()
{
    brushColor = colorProps.fillColor;
    penColor = colorProps.strokeColor;
}

void CTarvekPrimRect::updateColor_CustomElement()
{
    updateColor();
    // Set after reading, these override the visibility taken from the fill and stroke attributes.
    fillVisible = true;
    strokeVisible = true;
}

void CTarvekPrimRect::setBlinkingStrokeWidth(float w)
{
    // Lasts until updateScale puts the regular width back.
    penWidth = w * scale;
}

void CTarvekPrimRect::draw(QPainter* painter)
{
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::BevelJoin));
    if (fillVisible) {
        painter->setOpacity(colorProps.opacity);
        // fillRect paints the brush without an outline, so the pen set above does not touch it.
        painter->fillRect(QRect(truncToInt(boxX), truncToInt(boxY), truncToInt(boxWidth), truncToInt(boxHeight)),
                          QBrush(brushColor, Qt::SolidPattern));
        // Opacity applies to the fill; the edges below are painted at full opacity.
        painter->setOpacity(1.0);
    }
    // Corners are cut to whole pixels once, so neighbouring edges share exact end points. Corners
    // (10.6, 5.2) and (30.9, 15.8) give edges running (10, 5), (30, 5), (30, 15), (10, 15) and
    // back.
    const int left = truncToInt(sx1);
    const int top = truncToInt(sy1);
    const int right = truncToInt(sx2);
    const int bottom = truncToInt(sy2);
    const QLine edges[4] = {
        QLine(left, top, right, top),
        QLine(right, top, right, bottom),
        QLine(right, bottom, left, bottom),
        QLine(left, bottom, left, top),
    };
    for (const QLine& edge : edges)
        painter->drawLines(&edge, 1);
}
