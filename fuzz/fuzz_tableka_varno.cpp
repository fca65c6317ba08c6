// Reads arbitrary bytes as a Varno "TableKA" section, through the DOM reader
// and the stream reader, then links, resolves and writes the records.
#include "fuzzcommon.h"

#include "cschtableka_library.h"
#include "cschxmlnode.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

void prepare(CSchTableKA_Library& table)
{
    table.initList();
    table.calcParentIndex();
    table.initAttributesForAllStates();
    for (const QString& name : table.kaTypeNames) {
        for (int state = 0; state < 6; ++state)
            table.getStyleTableKA(name, state);
    }
    CSchXmlNode section(QStringLiteral("TableKA"));
    table.serializeNode(&section);
    section.toXml();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    {
        QDomDocument doc;
        doc.setContent(bytes);
        CSchTableKA_Library table;
        table.fill(doc);
        prepare(table);
    }
    {
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("TableKA"))
                break;
        }
        if (reader.isStartElement()) {
            CSchTableKA_Library table;
            table.fillStreamReader(&reader);
            prepare(table);
        }
    }
    return 0;
}
