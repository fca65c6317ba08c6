#ifndef TARVEKPRIMROUND_P_H
#define TARVEKPRIMROUND_P_H

// What the circle and the ellipse share. They are siblings with the same
// centre, visibility and colour fields, differing only in their radii, so
// the common code lives here as templates over those fields. Internal to
// the library.

#include "ctarvekprim.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QRectF>


namespace TarvekPrimRound {

// True when source is of exactly r's class; then copies what both share.
template <class Round>
Round* copyCommon(Round* r, CTarvekPrim* source)
{
    Round* src = TarvekPrimIo::sameKind(r, source);
    if (!src)
        return nullptr;
    r->cx = src->cx;
    r->cy = src->cy;
    r->fillVisible = src->fillVisible;
    r->strokeVisible = src->strokeVisible;
    r->colorProps.copyFromColorPaintingProperties(&src->colorProps);
    return src;
}

// Only the centre turns with the element; the radii keep their axes.
template <class Round>
void scaleCentre(Round* r)
{
    r->scx = r->cx * r->scale;
    r->scy = r->cy * r->scale;
    r->penWidth = r->getStrokeWidthFromScale();
    r->rotateCoor(&r->scx, &r->scy, r->elementWidth * r->scale, r->elementHeight * r->scale, r->rotation);
}

template <class Round>
void updateColor(Round* r)
{
    r->brushColor = r->colorProps.fillColor;
    r->penColor = r->colorProps.strokeColor;
}

// The host colours a custom element outright, so both parts show.
template <class Round>
void updateColorCustom(Round* r)
{
    updateColor(r);
    r->fillVisible = true;
    r->strokeVisible = true;
}

// Antialiased; at an opacity below 1 the inside is painted translucent and
// the outline painted again opaque, so the opacity does not dim it. The
// caller has checked that something is visible.
template <class Round>
void paint(Round* r, QPainter* painter, float radiusX, float radiusY)
{
    painter->setBrush(r->fillVisible ? QBrush(r->brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    if (r->strokeVisible)
        painter->setPen(
            TarvekPrimIo::cosmeticPen(r->penWidth, r->penColor, Qt::BevelJoin));
    else
        painter->setPen(Qt::NoPen);
    const QRectF box(r->scx - radiusX, r->scy - radiusY, 2 * radiusX, 2 * radiusY);
    const float opacity = r->colorProps.opacity;
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (opacity != 1.0f)
        painter->setOpacity(opacity);
    painter->drawEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (opacity == 1.0f)
        return;
    painter->setOpacity(1.0);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

} // namespace TarvekPrimRound

#endif // TARVEKPRIMROUND_P_H
