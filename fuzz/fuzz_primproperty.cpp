// A standalone property descriptor: every element of the input read with
// CTarvekPrimProperty::fill, written back and read again.
#include "fuzzcommon.h"

#include "ctarvekprimproperty.h"

#include <QByteArray>
#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QDomDocument doc;
    if (!fuzzDomParse(bytes, &doc))
        return 0;
    QDomDocument out;
    QDomElement parent = out.createElement(QStringLiteral("Properties"));
    out.appendChild(parent);
    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    CTarvekPrimProperty property(nullptr);
    for (int i = 0; i < all.size() && i < 1000; ++i) {
        property.fill(all.at(i).toElement());
        property.serialize(parent);
        property.clear();
    }
    property.serialize(QDomElement()); // a null parent is accepted
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        CTarvekPrimProperty back(nullptr);
        back.fill(e);
    }
    out.toByteArray();
    return 0;
}
