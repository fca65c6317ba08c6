/*
 * Draws an arc given by a box, a start angle and a span angle. Reading and copying change the
 * model values; updateScale then derives the pen width and box corners, and updateColor the pen
 * colour. draw paints from these derived values, so a change to the model needs the matching
 * update before it shows.
 */
#include "ctarvekprimarc.h"

#include "tarvekprimbox_p.h"

#include <QPainter>
#include <QRectF>
#include <QXmlStreamReader>

#include <cmath>

using TarvekXml::truncToInt;

CTarvekPrimArc::CTarvekPrimArc(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState)
    , x(0.0f)
    , y(0.0f)
    , width(0.0f)
    , height(0.0f)
    , startAngle(0.0f)
    , spanAngle(0.0f)
    , sx1(0.0f)
    , sy1(0.0f)
    , sx2(0.0f)
    , sy2(0.0f)
    , boxX(0.0f)
    , boxY(0.0f)
    , boxWidth(0.0f)
    , boxHeight(0.0f)
    , penColor(0, 0, 0)
    , penWidth(0.0f)
{
    // Set in the body because the base constructor has just stored -1.
    primType = PrimArc;
}

CTarvekPrimArc::~CTarvekPrimArc() = default;

void CTarvekPrimArc::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimArc::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// The angles are taken as read, any sign.
void CTarvekPrimArc::read(const Attributes& attrs)
{
    TarvekPrimBox::readBox(this, attrs);
    startAngle = attrs.number(QLatin1String("startAngle"));
    spanAngle = attrs.number(QLatin1String("spanAngle"));
    attrs.readPainting(&colorProps);
}

// Copies model values only; pen and scaled box stay as they were until the next updates.
void CTarvekPrimArc::copyFromPrim(CTarvekPrim* source)
{
    const CTarvekPrimArc* other = TarvekPrimIo::sameKind(this, source);
    if (!other)
        return;
    TarvekPrimBox::copyBox(this, other);
    startAngle = other->startAngle;
    spanAngle = other->spanAngle;
    colorProps.copyFromColorPaintingProperties(&source->colorProps);
}

void CTarvekPrimArc::serialize(QDomElement element)
{
    TarvekPrimBox::writeBox(this, element);
    element.setAttribute(QStringLiteral("startAngle"), TarvekPrimIo::formatNumber(startAngle));
    element.setAttribute(QStringLiteral("spanAngle"), TarvekPrimIo::formatNumber(spanAngle));
    colorProps.serialize(element);
}

void CTarvekPrimArc::setXMirror()
{
    TarvekPrimBox::mirror(this);
}

// The rounding case is chosen by schemeScale times scale, not by the scheme zoom alone. With
// stroke width 1.5 and scale 1, zoom 1.5 gives 2.25 unrounded, while zoom 0.5 gives 0.75 + 0.6 =
// 1.35, cut to 1.
void CTarvekPrimArc::updateScale()
{
    // Unlike the other outlines, the arc keeps the fraction of its width above zoom 1.
    const float scaled = colorProps.strokeWidth * scale;
    double w;
    if (schemeScale * scale < 1.0f)
        w = std::trunc(double(schemeScale * scaled) + 0.6);
    else
        w = double(schemeScale * colorProps.strokeWidth * scale);
    // Written as a negated comparison so that a NaN width also falls back to 1.
    if (!(w >= 1.0) || !std::isfinite(w))
        w = 1.0;
    penWidth = float(w);
    TarvekPrimBox::updateCorners(this);
}

// An arc encloses no area here, so only the stroke colour is taken.
void CTarvekPrimArc::updateColor()
{
    penColor = colorProps.strokeColor;
}

void CTarvekPrimArc::updateColor_CustomElement()
{
    updateColor();
}

// Neither the scheme zoom nor the minimum of 1 applies to this width.
void CTarvekPrimArc::setBlinkingStrokeWidth(float w)
{
    penWidth = w * scale;
}

void CTarvekPrimArc::draw(QPainter* painter)
{
    if (!painter)
        return;
    TarvekPrimIo::takeOwnerSchemeScale(this);
    painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::BevelJoin));
    // Smoothing starts at a pen width of 2; thinner arcs leave the hint as the painter had it.
    if (penWidth >= 2.0f)
        painter->setRenderHint(QPainter::Antialiasing, true);
    // drawArc counts in sixteenths of a degree, so 90 degrees is passed as 1440, and any smaller
    // fraction is cut off.
    const QRectF box(boxX, boxY, boxWidth, boxHeight);
    // A box that is not finite has no arc to draw.
    if (std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width()) && std::isfinite(box.height()))
        painter->drawArc(box, truncToInt(double(startAngle) * 16.0), truncToInt(double(spanAngle) * 16.0));
    // Antialiasing is off after this call, even if the painter came with it on.
    painter->setRenderHint(QPainter::Antialiasing, false);
}
