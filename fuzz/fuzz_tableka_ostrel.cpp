// Reads arbitrary bytes as an Ostrel "TableKA" section through the
// translation table, resolves the records, writes them back and reads the
// written section again.
#include "fuzzcatalogue.h"

#include "cschtableka_library.h"
#include "ctarvek.h"

#include <QDir>
#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* library = fuzzCatalogue();
    QDomDocument doc;
    doc.setContent(QByteArray(reinterpret_cast<const char*>(data), int(size)));

    CSchTableKA_Library table;
    table.fillOstrelXStyle(doc, library);
    table.initList();
    table.calcParentIndex();
    table.initAttributesForAllStates();

    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("Styles"));
    written.appendChild(root);
    QDomElement section = written.createElement(QStringLiteral("TableKA"));
    root.appendChild(section);
    table.serializeOstrelXStyle(written, section, library);
    CSchTableKA_Library again;
    again.fillOstrelXStyle(written, library);
    return 0;
}
