// Custom elements of a host document, through both readers (the stream road
// first) and a save.
#include "fuzzcommon.h"

#include "cschcustomelementlibrary.h"
#include "cschxmlnode_p.h"
#include "ctarvekelement.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

#include <cstdlib>

namespace {

// What a host looks custom elements up by.
QStringList lookUps(CSchCustomElementLibrary& library)
{
    QStringList out = library.getListOfElementClass();
    for (int i = 0; i < library.elementCount; ++i) {
        const CTarvekElement* e = library.getElementByIndex(i);
        out << library.getListOfStates(e->elementClass).join(QLatin1Char('|'));
        out << QString::number(e->terminalCount);
    }
    return out;
}

// Qt's DOM reader lets characters through that XML 1.0 does not allow; the
// library writes each of them as U+FFFD (so that its readers can read the
// document at all), and that replacement is all a look-up may differ by.
QStringList asWritten(const QStringList& lookUps)
{
    QStringList out;
    out.reserve(lookUps.size());
    for (const QString& s : lookUps)
        out << CSchXmlNode::toXmlChars(s);
    return out;
}

// The library must read back what it wrote, on both roads, to the same look-ups.
void checkReadsBack(CSchCustomElementLibrary& library)
{
    QDomDocument out;
    QDomElement root = out.createElement(QStringLiteral("Scheme"));
    out.appendChild(root);
    QDomElement container = out.createElement(QStringLiteral("CustomElements"));
    root.appendChild(container);
    library.serialize(out, container);
    const QByteArray written = out.toByteArray();
    const QStringList expected = asWritten(lookUps(library));

    QDomDocument back;
    if (!back.setContent(written))
        std::abort();
    CSchCustomElementLibrary dom;
    dom.fill(back);
    if (lookUps(dom) != expected)
        std::abort();

    QXmlStreamReader r(written);
    while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("CustomElements"))) {
    }
    CSchCustomElementLibrary stream;
    stream.fillStreamReader(&r);
    if (r.hasError() || lookUps(stream) != expected)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));

    // The stream road first: it reads any depth, with no DOM parse before it.
    CSchCustomElementLibrary library;
    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("CustomElements")) {
            library.fillStreamReader(&r);
            library.setSchemeScale(0.5f);
            if (!r.hasError())
                checkReadsBack(library);
        }
    }
    QDomDocument doc;
    if (fuzzDomParse(bytes, &doc)) {
        library.fill(doc);
        library.setSchemeScale(1.5f);
        checkReadsBack(library);
        library.getListOfElementClass();
        if (library.elementCount > 0)
            library.getListOfStates(library.getElementByIndex(0)->elementClass);
    }

    return 0;
}
