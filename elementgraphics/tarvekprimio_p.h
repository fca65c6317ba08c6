#ifndef TARVEKPRIMIO_P_H
#define TARVEKPRIMIO_P_H

// Small pieces shared by the primitives' readers, writers and painters, so
// that the DOM and the stream reader of one primitive read the same way.
// Internal to the library: nothing here is exported.

#include "tarvekxmlreader_p.h"

#include <QColor>
#include <QDomElement>
#include <QLatin1String>
#include <QPen>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace TarvekPrimIo {

using AttributeSource = TarvekXml::AttributeSource;

// Coordinates are written with two decimals and a point, whatever the locale.
inline QString formatNumber(float value)
{
    return QString::asprintf("%.2f", double(value));
}

// A fill or stroke text hides its part only when it says exactly so.
inline bool isVisibleText(const QString& text)
{
    return text != QLatin1String("none") && text != QLatin1String("transparent");
}

// The pen every outline primitive draws with: solid, square cap, cosmetic,
// its width truncated to whole pixels.
inline QPen cosmeticPen(int width, const QColor& color, Qt::PenJoinStyle join)
{
    QPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(join);
    // QPen refuses widths from 32768 on; the widest pen it takes is plenty.
    pen.setWidth(qBound(0, width, 32767));
    pen.setColor(color);
    pen.setCosmetic(true);
    return pen;
}

} // namespace TarvekPrimIo

#endif // TARVEKPRIMIO_P_H
