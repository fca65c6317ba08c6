// Reads arbitrary bytes as a Varno "TableKA" section, through the DOM reader
// and the stream reader, then links, resolves and writes the records.
#include "fuzzcommon.h"

#include "cschtableka_library.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// Flattens the fields compared by the check below into one string, so two records can be matched
// with a single comparison. The separator keeps neighbours apart: 1 and 23 must not read the same
// as 12 and 3.
QString resolvedState(const Style_TableKA_struct* r)
{
    QStringList parts{QString::number(r->type), QString::number(r->stateIndex), r->heigthCross};
    for (const QString* e : {&r->maskEffective, &r->crossEffective, &r->colorCrossEffective,
                             &r->widthCrossEffective, &r->heigthCrossEffective,
                             &r->colorFrameEffective, &r->widthFrameEffective,
                             &r->colorFillEffective, &r->diametrEffective, &r->sizeEffective})
        parts << *e;
    for (int v : {r->maskValue, r->crossValue, r->widthCrossValue, r->heigthCrossValue,
                  r->widthFrameValue, r->diametrValue, r->sizeValue, r->colorCrossVoltageClass,
                  r->colorFrameVoltageClass, r->colorFillVoltageClass})
        parts << QString::number(v);
    // HexArgb keeps the alpha byte, so colours that differ only in opacity still count as
    // different.
    for (const QColor* c : {&r->colorCrossColor, &r->colorFrameColor, &r->colorFillColor})
        parts << c->name(QColor::HexArgb);
    return parts.join(QLatin1Char('|'));
}

// The table's resolution run (indexed look-ups, a lighter first pass) must
// give what the plain record-by-record order gives.
void checkAgainstPlainOrder(const QDomDocument& doc)
{
    // Both tables are filled from the same document, and the comparison at the end pairs their
    // records by index.
    CSchTableKA_Library fast;
    CSchTableKA_Library plain;
    fast.fill(doc);
    plain.fill(doc);
    fast.initAttributesForAllStates();
    for (Style_TableKA_struct* r : plain.styles)
        plain.initAttributesForOneState(r, 2);
    // A state is finished for the whole table before the next one starts. A record whose state is
    // none of these six gets only the first pass.
    for (const char* state : {"main", "on", "off", "onTemp", "offTemp", "undef"}) {
        for (Style_TableKA_struct* r : plain.styles) {
            if (r->state == QLatin1String(state))
                plain.initAttributesForOneState(r, 10);
        }
    }
    for (int i = 0; i < fast.styles.size(); ++i) {
        if (resolvedState(fast.styles[i]) != resolvedState(plain.styles[i]))
            __builtin_trap();
    }
}

// Links the records before resolving them, then looks up and writes what came out. The results are
// dropped: the calls only have to survive the input.
void prepare(CSchTableKA_Library& table)
{
    table.initList();
    table.calcParentIndex();
    table.initAttributesForAllStates();
    for (const QString& name : table.kaTypeNames) {
        for (int state = 0; state < 6; ++state)
            table.getStyleTableKA(name, state);
    }
    QDomDocument written;
    QDomElement section = written.createElement(QStringLiteral("TableKA"));
    written.appendChild(section);
    table.serialize(written, section);
    written.toByteArray(4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    {
        QDomDocument doc;
        // The result is not checked, so the table is also filled from whatever document a failed
        // parse leaves.
        doc.setContent(bytes);
        CSchTableKA_Library table;
        table.fill(doc);
        prepare(table);
        checkAgainstPlainOrder(doc);
    }
    {
        QXmlStreamReader reader(bytes);
        // Stops at the first TableKA start element at any depth. A parse error also makes atEnd()
        // true, so malformed input cannot keep the loop running.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("TableKA"))
                break;
        }
        // Without the break the last token is the end of the document or an error, so this tells
        // whether a section was found.
        if (reader.isStartElement()) {
            CSchTableKA_Library table;
            table.fillStreamReader(&reader);
            prepare(table);
        }
    }
    return 0;
}
