#include "ctarvekprimellipse.h"
#include "tarvekprimio.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <typeinfo>

CTarvekPrimEllipse::CTarvekPrimEllipse(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), cx(0), cy(0), rx(0), ry(0), fillVisible(true), strokeVisible(true),
      scx(0), scy(0), srx(0), sry(0), penWidth(1)
{
    primType = PrimEllipse;
}

CTarvekPrimEllipse::~CTarvekPrimEllipse() = default;

void CTarvekPrimEllipse::readGeometry(const TarvekPrimIo::AttributeSource& attrs)
{
    cx = attrs.number(QLatin1String("cx"));
    cy = attrs.number(QLatin1String("cy"));
    rx = attrs.number(QLatin1String("rx"));
    ry = attrs.number(QLatin1String("ry"));
}

void CTarvekPrimEllipse::readVisibility()
{
    fillVisible = TarvekPrimIo::isVisibleText(colorProps.fillText);
    strokeVisible = TarvekPrimIo::isVisibleText(colorProps.strokeText);
}

void CTarvekPrimEllipse::fill(const QDomElement& element)
{
    readGeometry(TarvekPrimIo::AttributeSource(element));
    colorProps.fill(element);
    readVisibility();
}

void CTarvekPrimEllipse::fill_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    readGeometry(TarvekPrimIo::AttributeSource(reader));
    colorProps.fill_StreamReader(reader);
    readVisibility();
}

void CTarvekPrimEllipse::copyFromPrim(CTarvekPrim* source)
{
    if (!source || typeid(*source) != typeid(*this))
        return;
    auto* src = static_cast<CTarvekPrimEllipse*>(source);
    cx = src->cx;
    cy = src->cy;
    rx = src->rx;
    ry = src->ry;
    fillVisible = src->fillVisible;
    strokeVisible = src->strokeVisible;
    colorProps.copyFromColorPaintingProperties(&src->colorProps);
}

void CTarvekPrimEllipse::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("cx"), TarvekPrimIo::formatNumber(cx));
    element.setAttribute(QStringLiteral("cy"), TarvekPrimIo::formatNumber(cy));
    element.setAttribute(QStringLiteral("rx"), TarvekPrimIo::formatNumber(rx));
    element.setAttribute(QStringLiteral("ry"), TarvekPrimIo::formatNumber(ry));
    colorProps.serialize(element);
}

void CTarvekPrimEllipse::setXMirror() { cx = elementWidth - cx; }

void CTarvekPrimEllipse::updateScale()
{
    scx = cx * scale;
    scy = cy * scale;
    srx = rx * scale;
    sry = ry * scale;
    penWidth = getStrokeWidthFromScale();
    rotateCoor(&scx, &scy, elementWidth * scale, elementHeight * scale, rotation);
}

void CTarvekPrimEllipse::updateColor()
{
    brushColor = colorProps.fillColor;
    penColor = colorProps.strokeColor;
}

void CTarvekPrimEllipse::updateColor_CustomElement()
{
    updateColor();
    fillVisible = true;
    strokeVisible = true;
}

void CTarvekPrimEllipse::setBlinkingStrokeWidth(float width) { penWidth = width * scale; }

void CTarvekPrimEllipse::draw(QPainter* painter)
{
    if (!painter || (!fillVisible && !strokeVisible))
        return;
    syncSchemeScale();
    paintEllipse(painter, QRectF(scx - srx, scy - sry, 2 * srx, 2 * sry), fillVisible, strokeVisible, brushColor,
                 penColor, truncToInt(penWidth), colorProps.opacity);
}

void CTarvekPrimEllipse::paintEllipse(QPainter* painter, const QRectF& box, bool fillVisible, bool strokeVisible,
                                      const QColor& brushColor, const QColor& penColor, int penWidth, float opacity)
{
    painter->setBrush(fillVisible ? QBrush(brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    if (strokeVisible)
        painter->setPen(TarvekPrimIo::cosmeticPen(penWidth, penColor, Qt::BevelJoin));
    else
        painter->setPen(Qt::NoPen);
    if (opacity == 1.0f) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(box);
        painter->setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    // Translucent inside, opaque outline: the outline is painted a second
    // time without a brush so the fill's opacity does not dim it.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setOpacity(opacity);
    painter->drawEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setOpacity(1.0);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing, false);
}
