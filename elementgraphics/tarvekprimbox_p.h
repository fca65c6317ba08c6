#ifndef TARVEKPRIMBOX_P_H
#define TARVEKPRIMBOX_P_H

// The axis-aligned box that the rectangle and the arc share: read, written,
// mirrored, scaled, turned and normalised the same way. Internal to the library.

#include "ctarvekprim.h"
#include "tarvekprimio_p.h"

namespace TarvekPrimBox {

// x, y, width and height; a negative size reads as 0.
template <class Box>
void readBox(Box* box, const TarvekPrimIo::AttributeSource& attrs)
{
    box->x = attrs.number(QLatin1String("x"));
    box->y = attrs.number(QLatin1String("y"));
    box->width = qMax(0.0f, attrs.number(QLatin1String("width")));
    box->height = qMax(0.0f, attrs.number(QLatin1String("height")));
}

template <class Box>
void writeBox(const Box* box, QDomElement& element)
{
    element.setAttribute(QStringLiteral("x"), TarvekPrimIo::formatNumber(box->x));
    element.setAttribute(QStringLiteral("y"), TarvekPrimIo::formatNumber(box->y));
    element.setAttribute(QStringLiteral("width"), TarvekPrimIo::formatNumber(box->width));
    element.setAttribute(QStringLiteral("height"), TarvekPrimIo::formatNumber(box->height));
}

template <class Box>
void copyBox(Box* box, const Box* other)
{
    box->x = other->x;
    box->y = other->y;
    box->width = other->width;
    box->height = other->height;
}

template <class Box>
void mirror(Box* box)
{
    box->x = box->elementWidth - (box->x + box->width);
}

// Scales and turns both corners, then takes the box they span. The pen width
// is the caller's, as the two primitives compute it differently.
template <class Box>
void updateCorners(Box* box)
{
    box->sx1 = box->x * box->scale;
    box->sy1 = box->y * box->scale;
    box->sx2 = box->x * box->scale + box->width * box->scale;
    box->sy2 = box->y * box->scale + box->height * box->scale;
    const float boxWidth = box->elementWidth * box->scale;
    const float boxHeight = box->elementHeight * box->scale;
    box->rotateCoor(&box->sx1, &box->sy1, boxWidth, boxHeight, box->rotation);
    box->rotateCoor(&box->sx2, &box->sy2, boxWidth, boxHeight, box->rotation);
    if (box->sx2 > box->sx1) {
        box->boxX = box->sx1;
        box->boxWidth = box->sx2 - box->sx1;
    } else {
        box->boxX = box->sx2;
        box->boxWidth = box->sx1 - box->sx2;
    }
    if (box->sy2 > box->sy1) {
        box->boxY = box->sy1;
        box->boxHeight = box->sy2 - box->sy1;
    } else {
        box->boxY = box->sy2;
        box->boxHeight = box->sy1 - box->sy2;
    }
}

} // namespace TarvekPrimBox

#endif // TARVEKPRIMBOX_P_H
