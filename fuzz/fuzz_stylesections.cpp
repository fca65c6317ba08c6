// Reads arbitrary bytes as the voltage-class, colour-style and line-style
// sections through every reader (Varno DOM and stream, Ostrel through the
// translation table), answers look-ups and writes every form back.
#include "fuzzcatalogue.h"

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschvoltageclasslibrary.h"
#include "ctarvek.h"

#include <QDir>
#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// The stream readers start on a section's start tag, as the document hands it over.
template <typename Library>
void streamSections(const QByteArray& bytes, const QString& section, Library& library)
{
    // A new reader for each call, since a stream cannot be rewound; three sections mean three
    // passes over the same bytes.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd() && !reader.hasError()) {
        // Every matching section is handed over, so a repeated one fills the same library again.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == section)
            library.fillStreamReader(&reader);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    CTarvek* library = fuzzCatalogue();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QDomDocument doc;
    // The result is not checked: the DOM fillers run even when parsing fails, while the stream
    // readers can still take in sections that precede the error. The second argument turns on
    // namespace processing.
    doc.setContent(bytes, true);

    CSchVoltageClassLibrary voltages;
    CSchColorStyleLibrary colours;
    CSchLineStyleLibrary lines;
    // DOM, stream and Ostrel readers fill the same three libraries in turn with no clear in
    // between, so each later one starts from what the earlier ones left.
    voltages.fill(doc);
    colours.fill(doc);
    lines.fill(doc);
    streamSections(bytes, QStringLiteral("VoltageClass"), voltages);
    streamSections(bytes, QStringLiteral("ColorStyle"), colours);
    streamSections(bytes, QStringLiteral("TableLineStyles"), lines);
    voltages.fillOstrelXStyle(doc, library);
    colours.fillOstrelXStyle(doc, library);
    lines.fillOstrelXStyle(doc, library);

    // The look-up keys come from the stored entries, so what the readers kept, odd or repeated
    // texts included, is what gets asked for.
    for (const COLOR_STYLE_struct* style : colours.colorStyles) {
        colours.getColorFromColorStyle(style->name);
        colours.getColorFromColorStyle(style->value);
    }
    for (const VOLTAGE_CLASS_struct* voltage : voltages.voltageClasses)
        voltages.getColorFromVoltage(voltage->name);
    for (const LINE_STYLE_struct* line : lines.lineStyles) {
        lines.getLineStyle(line->parentName, line->state);
        CSchLineStyleLibrary::getQtPenStyle(line->style);
    }

    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("Styles"));
    written.appendChild(root);
    // Attaches a new element at each call and returns a handle to that same node, so what
    // serialize adds ends up in written.
    auto section = [&](const char* tag) {
        QDomElement e = written.createElement(QLatin1String(tag));
        root.appendChild(e);
        return e;
    };
    voltages.serialize(written, section("VoltageClass"));
    colours.serialize(written, section("ColorStyle"));
    lines.serialize(written, section("TableLineStyles"));
    colours.serializeOstrelXStyle(written, section("Colors"), library);
    // This is a second TableLineStyles element beside the first, because section() does not look
    // for an existing one; the two forms stay apart.
    lines.serializeOstrelXStyle(written, section("TableLineStyles"), library);
    // The text is dropped; the call is there to run the writer over the whole tree.
    written.toByteArray(4);
    return 0;
}
