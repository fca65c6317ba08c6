// Custom elements of a host document, through both readers (the stream road
// first) and a save.
#include "fuzzcommon.h"

#include "cschcustomelementlibrary.h"
#include "ctarvekelement.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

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
        }
    }
    QDomDocument doc;
    if (fuzzDomParse(bytes, &doc)) {
        library.fill(doc);
        library.setSchemeScale(1.5f);
        QDomDocument out;
        QDomElement container = out.createElement(QStringLiteral("CustomElements"));
        out.appendChild(container);
        library.serialize(out, container);
        library.getListOfElementClass();
        if (library.elementCount > 0)
            library.getListOfStates(library.getElementByIndex(0)->elementClass);
    }

    return 0;
}
