/*
 * Lets a primitive's reader work the same over a DOM element or a stream reader, and ties numeric
 * kind codes to element tags. An ElementSource holds one of the two sources, and each method picks
 * its road by which pointer is set. Attributes have to be read before the text, because reading
 * text moves a stream reader off the start tag that carries them.
 */
#include "tarvekprimio_p.h"

#include "cschcustomelementstate.h"
#include "csvgfontproperties.h"
#include "ctarvekstate.h"

#include <QDomNamedNodeMap>

namespace TarvekPrimIo {

namespace {

// Indexed by kind code.
const char* const kPrimTags[] = {
    "line", "polyline", "polygon", "rect", "ellipse", "circle",
    "path", "use", "text", "arc", "line_arrow"
};
// Eleven tags give codes 0 to 10; inserting one anywhere but the end renumbers those after it.
const int kPrimTagCount = int(sizeof(kPrimTags) / sizeof(kPrimTags[0]));

} // namespace

QString ElementSource::qualifiedText(QLatin1String qualifiedName) const
{
    if (m_reader) {
        for (const QXmlStreamAttribute& a : m_reader->attributes()) {
            if (a.qualifiedName() == qualifiedName)
                return a.value().toString();
        }
        return QString();
    }
    if (!m_element)
        return QString();
    // Walks the whole map because nodeName keeps the prefix, which the lookup by name may miss.
    const QDomNamedNodeMap attrs = m_element->attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomNode attr = attrs.item(i);
        if (attr.nodeName() == qualifiedName)
            return attr.nodeValue();
    }
    return QString();
}

// The attribute groups have a reader for each road under the same names.
template <class Group>
void readGroup(Group* group, const QDomElement* element, QXmlStreamReader* reader)
{
    // With neither source the group keeps the values it had.
    if (reader)
        group->fill_StreamReader(reader);
    else if (element)
        group->fill(*element);
}

void ElementSource::readPainting(CSvgColorPaintingProperties* props) const
{
    readGroup(props, m_element, m_reader);
}

void ElementSource::readFont(CSvgFontProperties* props) const
{
    readGroup(props, m_element, m_reader);
}

void ElementSource::readText(QString* text) const
{
    // A reader not on a start tag leaves the text unchanged.
    if (m_element)
        *text = m_element->text();
    else if (m_reader && m_reader->isStartElement())
        *text = TarvekXml::readElementText(m_reader);
}

QString primTag(int primType)
{
    if (primType < 0 || primType >= kPrimTagCount)
        return QString();
    return QLatin1String(kPrimTags[primType]);
}

// The stream reader's tag names are compared in place, without a copy.
int primTypeFromTag(const QStringRef& tag)
{
    // The inverse of primTag: "rect" gives 3, "Rect" gives -1.
    for (int i = 0; i < kPrimTagCount; ++i) {
        if (tag == QLatin1String(kPrimTags[i]))
            return i;
    }
    return -1;
}

void takeOwnerSchemeScale(CTarvekPrim* prim)
{
    // The plain state wins if both owners are set.
    if (prim->state)
        prim->schemeScale = prim->state->schemeScale;
    else if (prim->customState)
        prim->schemeScale = prim->customState->schemeScale;
    else
        prim->schemeScale = 1.0f;
}

} // namespace TarvekPrimIo
