/*
 * Runs XML text through either of the library's two readers behind one interface, so a test can
 * repeat the same check for both. readRoot parses the text and hands the root element to the
 * callback that fits the chosen reader. Two smaller helpers find the tag a primitive is written
 * under and move a stream reader to a named start tag.
 */
#include "primreading.h"

#include "ctarvekprim.h"
#include "ctarvekstate.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

template <class Fn>
bool readRoot(const QString& xml, XmlReader reader, Fn domRead, bool skipToEnd,
              void (*streamRead)(QXmlStreamReader*, void*), void* target)
{
    if (reader == XmlReader::Dom) {
        QDomDocument doc;
        if (!doc.setContent(xml))
            return false;
        domRead(doc.documentElement());
        return true;
    }
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        return false;
    // Copied to a QString, since the view from name() does not survive further reading.
    const QString root = r.name().toString();
    streamRead(&r, target);
    // A stream reader that took attributes only still stands on the start tag; the end-tag check
    // below needs it moved on.
    if (skipToEnd && r.isStartElement())
        r.skipCurrentElement();
    return !r.hasError() && r.isEndElement() && r.name() == root;
}

} // namespace

bool readStateXml(CTarvekState* state, const QString& xml, XmlReader reader)
{
    return readRoot(
        xml, reader, [state](const QDomElement& e) { state->fill(e, true); }, false,
        [](QXmlStreamReader* r, void* t) { static_cast<CTarvekState*>(t)->fill_StreamReader(r, true); }, state);
}

bool readPrimXml(CTarvekPrim* prim, const QString& xml, XmlReader reader)
{
    return readRoot(
        xml, reader, [prim](const QDomElement& e) { prim->fill(e); }, true,
        [](QXmlStreamReader* r, void* t) { static_cast<CTarvekPrim*>(t)->fill_StreamReader(r); }, prim);
}

QString primTagOf(CTarvekPrim* prim)
{
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("State"));
    prim->serializePrim(doc, parent);
    return parent.firstChildElement().tagName();
}

bool readToSection(QXmlStreamReader* reader, const QString& name)
{
    while (!reader->atEnd()) {
        if (reader->readNext() == QXmlStreamReader::StartElement && reader->name() == name)
            return true;
    }
    return false;
}
