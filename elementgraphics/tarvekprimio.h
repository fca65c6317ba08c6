#ifndef TARVEKPRIMIO_H
#define TARVEKPRIMIO_H

// Small pieces shared by the primitives' readers, writers and painters, so
// that the DOM and the stream reader of one primitive read the same way.
// Internal to the library: nothing here is exported.

#include <QColor>
#include <QDomElement>
#include <QLatin1String>
#include <QPen>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace TarvekPrimIo {

// The attributes of the element being read, from either reader.
class AttributeSource
{
public:
    explicit AttributeSource(const QDomElement& element)
        : m_dom(&element)
    {
    }
    explicit AttributeSource(QXmlStreamReader* reader)
        : m_dom(nullptr)
    {
        if (reader)
            m_stream = reader->attributes();
    }

    // An absent attribute reads as an empty text.
    QString text(QLatin1String name) const
    {
        if (m_dom)
            return m_dom->attribute(name);
        return m_stream.value(name).toString();
    }
    // A text that is not a number reads as 0.
    float number(QLatin1String name) const
    {
        if (m_dom)
            return m_dom->attribute(name).toFloat();
        // Read in place: no text of its own is needed for a number.
        return m_stream.value(name).toFloat();
    }

private:
    const QDomElement* m_dom;
    QXmlStreamAttributes m_stream;
};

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

#endif // TARVEKPRIMIO_H
