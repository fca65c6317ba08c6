#ifndef PRIMTESTUTIL_H
#define PRIMTESTUTIL_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

// Which of the two readers a primitive is read with.
enum class PrimReader { Dom, Stream };

// Reads one primitive element given as XML text with the chosen reader. The
// primitive has no owner, so it paints at scheme zoom 1.
template <class Prim>
std::unique_ptr<Prim> readPrim(const QString& xml, PrimReader reader)
{
    std::unique_ptr<Prim> prim(new Prim(nullptr, nullptr));
    if (reader == PrimReader::Dom) {
        QDomDocument doc;
        doc.setContent(xml);
        prim->fill(doc.documentElement());
    } else {
        QXmlStreamReader stream(xml);
        stream.readNextStartElement();
        prim->fill_StreamReader(&stream);
    }
    return prim;
}

// Writes a primitive the way its state does and gives back the element.
template <class Prim>
QDomElement writePrim(Prim* prim)
{
    QDomDocument doc;
    QDomElement state = doc.createElement(QStringLiteral("State"));
    doc.appendChild(state);
    prim->serializePrim(doc, state);
    return state.firstChildElement();
}

#endif // PRIMTESTUTIL_H
