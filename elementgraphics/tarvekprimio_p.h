#ifndef TARVEKPRIMIO_P_H
#define TARVEKPRIMIO_P_H

// Small pieces shared by the primitives' and states' readers, writers and
// painters, so that the DOM and the stream reader of one class read the same
// way. Internal to the library: nothing here is exported.

#include "ctarvekprim.h"
#include "csvgcolorpaintingproperties.h"
#include "tarvekxmlreader_p.h"

#include <QColor>
#include <QDomElement>
#include <QLatin1String>
#include <QPair>
#include <QPen>
#include <QString>
#include <QStringRef>
#include <QXmlStreamReader>

#include <initializer_list>
#include <typeinfo>

class CSvgFontProperties;

namespace TarvekPrimIo {

using AttributeSource = TarvekXml::AttributeSource;

// The element being read on either road: its attributes, and what reads the
// painting and font attributes and the text content on that same road.
class ElementSource : public AttributeSource
{
public:
    explicit ElementSource(const QDomElement& element)
        : AttributeSource(element)
        , m_element(&element)
        , m_reader(nullptr)
    {
    }
    // The reader stands on the element's start tag; a null reader gives nothing.
    explicit ElementSource(QXmlStreamReader* reader)
        : AttributeSource(reader)
        , m_element(nullptr)
        , m_reader(reader)
    {
    }

    // An attribute looked up by its qualified name, prefix included: a DOM
    // read with namespace processing does not find "xlink:href" by name.
    QString qualifiedText(QLatin1String qualifiedName) const;
    void readPainting(CSvgColorPaintingProperties* props) const;
    void readFont(CSvgFontProperties* props) const;
    // The text of the element and its children; the stream road is left on
    // the element's end tag, so this comes last.
    void readText(QString* text) const;

private:
    const QDomElement* m_element;
    QXmlStreamReader* m_reader;
};

// Coordinates are written with two decimals and a point, whatever the locale.
inline QString formatNumber(float value)
{
    return QString::asprintf("%.2f", double(value));
}

// Writes each named text onto element, leaving out the empty ones.
inline void writeNonEmpty(QDomElement element, std::initializer_list<QPair<QLatin1String, const QString*>> texts)
{
    for (const auto& t : texts) {
        if (!t.second->isEmpty())
            element.setAttribute(t.first, *t.second);
    }
}

// A fill or stroke hides its part only when its text says exactly so; an
// absent or empty text shows.
inline bool isVisibleText(const QString& text)
{
    return text != QLatin1String("none") && text != QLatin1String("transparent");
}

// The rule of every primitive that keeps a fill and a stroke flag.
inline void readVisibility(const CSvgColorPaintingProperties& props, bool* fillVisible, bool* strokeVisible)
{
    *fillVisible = isVisibleText(props.fillText);
    *strokeVisible = isVisibleText(props.strokeText);
}

// The pen every outline primitive draws with: solid, square cap, cosmetic,
// its width truncated to whole pixels.
inline QPen cosmeticPen(float width, const QColor& color, Qt::PenJoinStyle join)
{
    QPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(join);
    // QPen refuses widths from 32768 on; the widest pen it takes is plenty.
    pen.setWidth(qBound(0, TarvekXml::truncToInt(width), 32767));
    pen.setColor(color);
    pen.setCosmetic(true);
    return pen;
}

// The source as the receiver's own class, or null when it is null or of any
// other class: a primitive copies only its exact kind (a line not an arrow).
template <class Prim>
Prim* sameKind(const Prim* self, CTarvekPrim* source)
{
    if (!source || typeid(*source) != typeid(*self))
        return nullptr;
    return static_cast<Prim*>(source);
}

// Element tag of a kind code; empty outside 0..10.
QString primTag(int primType);
// Kind code of an element tag (exact case); -1 for any other tag.
int primTypeFromTag(const QStringRef& tag);

// A primitive takes its owner's scheme zoom (1.0 without an owner) before painting.
void takeOwnerSchemeScale(CTarvekPrim* prim);

} // namespace TarvekPrimIo

// What a primitive's one reader is handed on either road.
class CTarvekPrim::Attributes : public TarvekPrimIo::ElementSource
{
public:
    using ElementSource::ElementSource;
};

#endif // TARVEKPRIMIO_P_H
