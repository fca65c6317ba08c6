/*
 * Moves one property descriptor between its text members and the attributes of a "Property"
 * element.
 */
#include "ctarvekprimproperty.h"

#include <QDomDocument>

CTarvekPrimProperty::CTarvekPrimProperty(CTarvekElement* element)
    : element(element)
{
}

CTarvekPrimProperty::~CTarvekPrimProperty() = default;

void CTarvekPrimProperty::fill(const QDomElement& e)
{
    // An absent attribute reads as an empty string, so old texts do not survive a second fill;
    // extra is left as it was.
    id = e.attribute(QStringLiteral("id"));
    desc = e.attribute(QStringLiteral("desc"));
    ref = e.attribute(QStringLiteral("ref"));
    type = e.attribute(QStringLiteral("type"));
    displayFilter = e.attribute(QStringLiteral("displayFilter"));
}

void CTarvekPrimProperty::serialize(QDomElement parent)
{
    if (parent.isNull())
        return;
    // The new node comes from the parent's own document, which makes appending it a plain
    // insertion.
    QDomElement prop = parent.ownerDocument().createElement(QStringLiteral("Property"));
    const std::pair<const char*, const QString*> attrs[] = {
        {"id", &id}, {"desc", &desc}, {"ref", &ref}, {"type", &type}, {"displayFilter", &displayFilter},
    };
    for (const auto& a : attrs) {
        if (!a.second->isEmpty())
            prop.setAttribute(QLatin1String(a.first), *a.second);
    }
    parent.appendChild(prop);
}

void CTarvekPrimProperty::clear()
{
    // Empties the texts but keeps the element pointer.
    id.clear();
    desc.clear();
    ref.clear();
    type.clear();
    displayFilter.clear();
    extra.clear();
}
