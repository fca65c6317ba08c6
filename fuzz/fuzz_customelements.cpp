// Custom elements of a host document, through both readers (the stream road
// first) and a save.
#include "fuzzcommon.h"

#include "cschcustomelementlibrary.h"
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

// Qt's DOM reader lets characters through that XML 1.0 does not allow, and
// its writer writes them raw, which neither road reads back: that is the
// host's document writer's to mend, not the custom elements'.
bool holdsOnlyXmlCharacters(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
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
    // (QString::fromUtf8 of a QByteArray would stop at the first NUL.)
    if (!holdsOnlyXmlCharacters(QString::fromUtf8(written.constData(), written.size())))
        return;
    const QStringList expected = lookUps(library);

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
