/*
 * Handles an ellipse the same way as the circle, but with two independent radii. Reading sets the
 * unscaled values, updateScale turns them into srx and sry, and draw paints from those. The steps
 * common to round shapes are delegated to TarvekPrimRound, while the radii are handled here
 * because their number differs between the shapes.
 */
#include "ctarvekprimellipse.h"
#include "tarvekprimio_p.h"
#include "tarvekprimround_p.h"

CTarvekPrimEllipse::CTarvekPrimEllipse(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), cx(0), cy(0), rx(0), ry(0), fillVisible(true), strokeVisible(true),
      scx(0), scy(0), srx(0), sry(0), penWidth(1)
{
    primType = PrimEllipse;
}

CTarvekPrimEllipse::~CTarvekPrimEllipse() = default;

void CTarvekPrimEllipse::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimEllipse::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// Negative radii are taken as read.
void CTarvekPrimEllipse::read(const Attributes& attrs)
{
    cx = attrs.number(QLatin1String("cx"));
    cy = attrs.number(QLatin1String("cy"));
    rx = attrs.number(QLatin1String("rx"));
    ry = attrs.number(QLatin1String("ry"));
    attrs.readPainting(&colorProps);
    TarvekPrimIo::readVisibility(colorProps, &fillVisible, &strokeVisible);
}

void CTarvekPrimEllipse::copyFromPrim(CTarvekPrim* source)
{
    // The radii are copied only when a source of usable kind comes back; srx and sry wait for the
    // next updateScale.
    if (CTarvekPrimEllipse* src = TarvekPrimRound::copyCommon(this, source)) {
        rx = src->rx;
        ry = src->ry;
    }
}

void CTarvekPrimEllipse::serialize(QDomElement element)
{
    // Writes the unscaled values, so a saved element does not depend on the current scale.
    element.setAttribute(QStringLiteral("cx"), TarvekPrimIo::formatNumber(cx));
    element.setAttribute(QStringLiteral("cy"), TarvekPrimIo::formatNumber(cy));
    element.setAttribute(QStringLiteral("rx"), TarvekPrimIo::formatNumber(rx));
    element.setAttribute(QStringLiteral("ry"), TarvekPrimIo::formatNumber(ry));
    colorProps.serialize(element);
}

// Moving the centre is enough, because an ellipse with axes parallel to the box is its own mirror
// image.
void CTarvekPrimEllipse::setXMirror() { cx = elementWidth - cx; }

void CTarvekPrimEllipse::updateScale()
{
    // rx 10 and ry 4 at scale 1.5 give 15 and 6; the two are not swapped for a rotated element.
    srx = rx * scale;
    sry = ry * scale;
    TarvekPrimRound::scaleCentre(this);
}

void CTarvekPrimEllipse::updateColor() { TarvekPrimRound::updateColor(this); }

void CTarvekPrimEllipse::updateColor_CustomElement() { TarvekPrimRound::updateColorCustom(this); }

// Takes an unscaled width: 3 at scale 2 gives a pen of 6.
void CTarvekPrimEllipse::setBlinkingStrokeWidth(float width) { penWidth = width * scale; }

void CTarvekPrimEllipse::draw(QPainter* painter)
{
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    TarvekPrimRound::paint(this, painter, srx, sry);
}
