#ifndef TARVEKPRIMSEGMENT_P_H
#define TARVEKPRIMSEGMENT_P_H

// The straight segment that the line and the arrow share. The two classes are
// siblings, not parent and child, so the common code lives here as templates
// over their identical fields. Internal to the library.

#include "ctarvekprim.h"
#include "tarvekprimio_p.h"

#include <QLine>
#include <QPainter>


namespace TarvekPrimSegment {

// The coordinates, then the painting attributes; a segment needs a stroke
// text of its own to be drawn before its first recolouring.
template <class Seg>
void read(Seg* seg, const TarvekPrimIo::ElementSource& attrs)
{
    seg->x1 = attrs.number(QLatin1String("x1"));
    seg->y1 = attrs.number(QLatin1String("y1"));
    seg->x2 = attrs.number(QLatin1String("x2"));
    seg->y2 = attrs.number(QLatin1String("y2"));
    attrs.readPainting(&seg->colorProps);
    const QString& stroke = seg->colorProps.strokeText;
    seg->visible = !stroke.isEmpty() && TarvekPrimIo::isVisibleText(stroke);
}

template <class Seg>
void serialize(Seg* seg, QDomElement element)
{
    element.setAttribute(QStringLiteral("x1"), TarvekPrimIo::formatNumber(seg->x1));
    element.setAttribute(QStringLiteral("y1"), TarvekPrimIo::formatNumber(seg->y1));
    element.setAttribute(QStringLiteral("x2"), TarvekPrimIo::formatNumber(seg->x2));
    element.setAttribute(QStringLiteral("y2"), TarvekPrimIo::formatNumber(seg->y2));
    seg->colorProps.serialize(element);
}

template <class Seg>
void copyFrom(Seg* seg, CTarvekPrim* source)
{
    Seg* other = TarvekPrimIo::sameKind(seg, source);
    if (!other)
        return;
    seg->x1 = other->x1;
    seg->y1 = other->y1;
    seg->x2 = other->x2;
    seg->y2 = other->y2;
    seg->visible = other->visible;
    seg->colorProps.copyFromColorPaintingProperties(&other->colorProps);
}

template <class Seg>
void mirror(Seg* seg)
{
    seg->x1 = seg->elementWidth - seg->x1;
    seg->x2 = seg->elementWidth - seg->x2;
}

template <class Seg>
void updateScale(Seg* seg)
{
    seg->sx1 = seg->x1 * seg->scale;
    seg->sx2 = seg->x2 * seg->scale;
    seg->sy1 = seg->y1 * seg->scale;
    seg->sy2 = seg->y2 * seg->scale;
    seg->penWidth = seg->getStrokeWidthFromScale();
    const float boxWidth = seg->elementWidth * seg->scale;
    const float boxHeight = seg->elementHeight * seg->scale;
    seg->rotateCoor(&seg->sx1, &seg->sy1, boxWidth, boxHeight, seg->rotation);
    seg->rotateCoor(&seg->sx2, &seg->sy2, boxWidth, boxHeight, seg->rotation);
    seg->oblique = seg->sx1 != seg->sx2 && seg->sy1 != seg->sy2;
}

template <class Seg>
void updateColor(Seg* seg)
{
    seg->visible = true;
    seg->penColor = seg->colorProps.strokeColor;
}

// The segment in whole pixels, cut toward zero.
template <class Seg>
QLine pixelLine(const Seg* seg)
{
    return QLine(TarvekXml::truncToInt(seg->sx1), TarvekXml::truncToInt(seg->sy1),
                 TarvekXml::truncToInt(seg->sx2), TarvekXml::truncToInt(seg->sy2));
}

template <class Seg>
QPen segmentPen(const Seg* seg)
{
    return TarvekPrimIo::cosmeticPen(seg->penWidth, seg->penColor, Qt::MiterJoin);
}

} // namespace TarvekPrimSegment

#endif // TARVEKPRIMSEGMENT_P_H
