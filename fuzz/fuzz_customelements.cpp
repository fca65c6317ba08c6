// Custom elements of a host document, through both readers and a save.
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

    CSchCustomElementLibrary library;
    QDomDocument doc;
    if (doc.setContent(bytes)) {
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

    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("CustomElements")) {
            library.fillStreamReader(&r);
            library.setSchemeScale(0.5f);
        }
    }
    return 0;
}
