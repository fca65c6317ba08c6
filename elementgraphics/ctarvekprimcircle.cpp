#include "ctarvekprimcircle.h"
#include "ctarvekprimellipse.h"
#include "tarvekprimio.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <typeinfo>

CTarvekPrimCircle::CTarvekPrimCircle(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), cx(0), cy(0), r(0), fillVisible(true), strokeVisible(true), scx(0),
      scy(0), sr(0), penWidth(1)
{
    primType = PrimCircle;
}

CTarvekPrimCircle::~CTarvekPrimCircle() = default;

void CTarvekPrimCircle::readGeometry(const TarvekPrimIo::AttributeSource& attrs)
{
    cx = attrs.number(QLatin1String("cx"));
    cy = attrs.number(QLatin1String("cy"));
    r = attrs.number(QLatin1String("r"));
}

void CTarvekPrimCircle::readVisibility()
{
    fillVisible = TarvekPrimIo::isVisibleText(colorProps.fillText);
    strokeVisible = TarvekPrimIo::isVisibleText(colorProps.strokeText);
}

void CTarvekPrimCircle::fill(const QDomElement& element)
{
    readGeometry(TarvekPrimIo::AttributeSource(element));
    colorProps.fill(element);
    readVisibility();
}

void CTarvekPrimCircle::fill_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    readGeometry(TarvekPrimIo::AttributeSource(reader));
    colorProps.fill_StreamReader(reader);
    readVisibility();
}

void CTarvekPrimCircle::copyFromPrim(CTarvekPrim* source)
{
    if (!source || typeid(*source) != typeid(*this))
        return;
    auto* src = static_cast<CTarvekPrimCircle*>(source);
    cx = src->cx;
    cy = src->cy;
    r = src->r;
    fillVisible = src->fillVisible;
    strokeVisible = src->strokeVisible;
    colorProps.copyFromColorPaintingProperties(&src->colorProps);
}

void CTarvekPrimCircle::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("cx"), TarvekPrimIo::formatNumber(cx));
    element.setAttribute(QStringLiteral("cy"), TarvekPrimIo::formatNumber(cy));
    element.setAttribute(QStringLiteral("r"), TarvekPrimIo::formatNumber(r));
    colorProps.serialize(element);
}

void CTarvekPrimCircle::setXMirror() { cx = elementWidth - cx; }

void CTarvekPrimCircle::updateScale()
{
    scx = cx * scale;
    scy = cy * scale;
    sr = r * scale;
    penWidth = getStrokeWidthFromScale();
    rotateCoor(&scx, &scy, elementWidth * scale, elementHeight * scale, rotation);
}

void CTarvekPrimCircle::updateColor()
{
    brushColor = colorProps.fillColor;
    penColor = colorProps.strokeColor;
}

void CTarvekPrimCircle::updateColor_CustomElement()
{
    updateColor();
    fillVisible = true;
    strokeVisible = true;
}

void CTarvekPrimCircle::setBlinkingStrokeWidth(float width) { penWidth = width * scale; }

void CTarvekPrimCircle::draw(QPainter* painter)
{
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    syncSchemeScale();
    CTarvekPrimEllipse::paintEllipse(painter, QRectF(scx - sr, scy - sr, 2 * sr, 2 * sr), fillVisible,
                                     strokeVisible, brushColor, penColor, truncToInt(penWidth), colorProps.opacity);
}
