// Property values of an element instance: the element's property list comes
// from the input's "LibElement" (or a fixed list), the values from its
// scheme-tag elements, through both readers, then everything is written back.
#include "fuzzcommon.h"

#include "cschactualproperty.h"
#include "ctarvekelement.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// Used when the input gives no list of its own. The id visibility stands under two tags, and Name
// and name differ only in case and tag, so a look-up by id alone meets repeated and near-equal
// entries.
const char kDefaultList[] =
    "<LibElement>"
    "<Property id=\"visibility\" schemeTag=\"Property_View\"/>"
    "<Property id=\"visibility\" schemeTag=\"Property_Podpis\"/>"
    "<Property id=\"rotation\" schemeTag=\"Property_View\"/>"
    "<Property id=\"Name\" schemeTag=\"Property_Tech\"/>"
    "<Property id=\"name\" schemeTag=\"Property_Tech_2\"/>"
    "</LibElement>";

// The order counts: writeBack passes index + 1 as the code, so Property_View goes out with 1 and
// Property_Tech_2 with 4.
const char* const kGroups[] = {"Property_View", "Property_Podpis", "Property_Tech", "Property_Tech_2"};

void writeBack(CSchActualProperty* values)
{
    QDomDocument out;
    QDomElement parent = out.createElement(QStringLiteral("Element"));
    out.appendChild(parent);
    // The bound is a plain 4, while the DOM reading loop runs over the whole array; a fifth tag
    // would be read but not written until this number grows too.
    for (int code = 0; code < 4; ++code)
        values->serializePropertyTag(out, parent, QLatin1String(kGroups[code]), code + 1);
    out.toByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    // fromRawData does not copy, so bytes is valid only as long as the caller's buffer, that is,
    // during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));

    QDomDocument defaults;
    defaults.setContent(QByteArray(kDefaultList));

    // The stream road first: it reads any depth, with no DOM parse before it.
    CTarvekElement element(1, nullptr);
    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A list is taken only while the element has none, so a LibElement that follows a
        // Property_ tag is passed over: the default list is already in place by then.
        if (r.name() == QLatin1String("LibElement") && !element.actualProperty) {
            element.fill_StreamReader(&r);
        } else if (r.name().startsWith(QLatin1String("Property_"))) {
            // Values need a list to land in, and the call below dereferences actualProperty
            // unchecked, so fill must have set it.
            if (!element.actualProperty)
                element.fill(defaults.documentElement());
            element.actualProperty->readProperty_StreamReader(&r);
        }
    }
    if (element.actualProperty)
        writeBack(element.actualProperty);
    QDomDocument doc;
    if (fuzzDomParse(bytes, &doc)) {
        const QDomElement root = doc.documentElement();
        QDomElement listElement = root.firstChildElement(QStringLiteral("LibElement"));
        // Only direct children of the root are searched here, whereas the stream loop takes a
        // LibElement at any depth; the two readers can therefore work with different lists for one
        // input.
        if (listElement.isNull())
            listElement = defaults.documentElement();
        CTarvekElement fromDom(1, nullptr);
        fromDom.fill(listElement);
        for (const char* group : kGroups)
            fromDom.actualProperty->readPropertyTag(root, QLatin1String(group));
        fromDom.actualProperty->getPropertyAsString(QStringLiteral("visibility"));
        writeBack(fromDom.actualProperty);
    }

    return 0;
}
