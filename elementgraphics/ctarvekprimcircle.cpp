/*
 * Reads, stores, scales and paints a circle. The unscaled centre and radius come from the
 * attributes and are what serialize writes back; painting uses the scaled radius sr, which
 * updateScale derives. After reading, copying or mirroring, updateScale therefore has to run
 * before draw shows the new geometry.
 */
#include "ctarvekprimcircle.h"
#include "tarvekprimio_p.h"
#include "tarvekprimround_p.h"

CTarvekPrimCircle::CTarvekPrimCircle(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), cx(0), cy(0), r(0), fillVisible(true), strokeVisible(true), scx(0),
      scy(0), sr(0), penWidth(1)
{
    primType = PrimCircle;
}

CTarvekPrimCircle::~CTarvekPrimCircle() = default;

void CTarvekPrimCircle::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimCircle::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// Negative radii are taken as read.
void CTarvekPrimCircle::read(const Attributes& attrs)
{
    cx = attrs.number(QLatin1String("cx"));
    cy = attrs.number(QLatin1String("cy"));
    r = attrs.number(QLatin1String("r"));
    attrs.readPainting(&colorProps);
    TarvekPrimIo::readVisibility(colorProps, &fillVisible, &strokeVisible);
}

void CTarvekPrimCircle::copyFromPrim(CTarvekPrim* source)
{
    // A null result skips the radius. Only r is taken, so sr stays old until updateScale.
    if (CTarvekPrimCircle* src = TarvekPrimRound::copyCommon(this, source))
        r = src->r;
}

void CTarvekPrimCircle::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("cx"), TarvekPrimIo::formatNumber(cx));
    element.setAttribute(QStringLiteral("cy"), TarvekPrimIo::formatNumber(cy));
    element.setAttribute(QStringLiteral("r"), TarvekPrimIo::formatNumber(r));
    colorProps.serialize(element);
}

// Mirrors about the vertical middle of the element: with width 100, cx 30 becomes 70, and a second
// call restores 30. The radius needs no change.
void CTarvekPrimCircle::setXMirror() { cx = elementWidth - cx; }

void CTarvekPrimCircle::updateScale()
{
    // The radius only scales: r 5 at scale 2 gives sr 10.
    sr = r * scale;
    TarvekPrimRound::scaleCentre(this);
}

void CTarvekPrimCircle::updateColor() { TarvekPrimRound::updateColor(this); }

void CTarvekPrimCircle::updateColor_CustomElement() { TarvekPrimRound::updateColorCustom(this); }

void CTarvekPrimCircle::setBlinkingStrokeWidth(float width) { penWidth = width * scale; }

void CTarvekPrimCircle::draw(QPainter* painter)
{
    // With fill and stroke both hidden nothing could show, so the painter is left untouched.
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    TarvekPrimRound::paint(this, painter, sr, sr);
}
