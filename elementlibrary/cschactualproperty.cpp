#include "cschactualproperty.h"

#include "cschxmlnode_p.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "tarvekguard_p.h"
#include "tarvekxmlreader_p.h"

#include <QXmlStreamReader>

#include <memory>

namespace {

// An attribute named by an id that is not an XML name would make the whole
// host document unreadable, so such a value is not written.
bool isXmlName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!first.isLetter() && first != QLatin1Char('_') && first != QLatin1Char(':'))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && !c.isMark() && c != QLatin1Char('_') && c != QLatin1Char(':')
            && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

} // namespace

CSchActualProperty::CSchActualProperty(CTarvekElement* element)
    : numberOfProperties(0)
    , element(element)
{
}

CSchActualProperty::~CSchActualProperty()
{
    clear();
}

// Called inside the catalogue's loads, whose guard answers for a failed
// allocation: a record is either in the list whole or not made.
void CSchActualProperty::fillPropertiesFromLibrary()
{
    const CTarvekProperty* list = element ? element->propertyTemplates : nullptr;
    // Counted however the fill ends.
    struct Count
    {
        CSchActualProperty* self;
        ~Count() { self->numberOfProperties = self->properties.size(); }
    } count{this};
    if (list) {
        const int n = qMin(list->numberOfProperties, list->properties.size());
        // Bucket the descriptions by sorted position once: a scan per
        // position would make wide property lists quadratic.
        QVector<QVector<const Property_struct*>> byPosition(n);
        for (const Property_struct* p : list->properties) {
            if (p->sortedIndex >= 0 && p->sortedIndex < n)
                byPosition[p->sortedIndex].append(p);
        }
        for (const QVector<const Property_struct*>& bucket : qAsConst(byPosition)) {
            for (const Property_struct* p : bucket) {
                std::unique_ptr<ActualProperty_struct> record(new ActualProperty_struct);
                record->id = p->id;
                record->schemeTag = p->schemeTag;
                record->schemeTagAsInt = p->schemeTagAsInt;
                properties.append(record.get());
                record.release();
            }
        }
    }
}

void CSchActualProperty::setNumberOfProperties()
{
    numberOfProperties = properties.size();
}

QString CSchActualProperty::getId(int i) const
{
    if (i < 0 || i >= numberOfProperties || i >= properties.size())
        return QString();
    return properties.at(i)->id;
}

QString CSchActualProperty::getValue(int i) const
{
    if (i < 0 || i >= numberOfProperties || i >= properties.size())
        return QString();
    return properties.at(i)->value;
}

void CSchActualProperty::setValue(int i, const QString& value)
{
    if (i < 0 || i >= numberOfProperties || i >= properties.size())
        return;
    properties[i]->value = value;
}

int CSchActualProperty::getPropertyIndex(const QString& id)
{
    const int n = qMin(numberOfProperties, properties.size());
    if (n > 2) {
        int lo = 0;
        int hi = n - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) >> 1;
            const int cmp = properties.at(mid)->id.compare(id, Qt::CaseInsensitive);
            if (cmp == 0)
                return mid;
            if (cmp > 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return -1;
    }
    for (int i = 0; i < n; ++i) {
        if (properties.at(i)->id == id)
            return i;
    }
    return -1;
}

QString CSchActualProperty::getPropertyAsString(const QString& id)
{
    return getValue(getPropertyIndex(id));
}

void CSchActualProperty::setPropertyAsString(const QString& id, const QString& value)
{
    setValue(getPropertyIndex(id), value);
}

void CSchActualProperty::clearProperties()
{
    for (ActualProperty_struct* record : qAsConst(properties))
        record->value = QString();
}

// The same id may stand in two groups (one record each, next to each other);
// a value read under a group belongs to that group's record, so that writing
// the groups back returns every value to where it came from.
int CSchActualProperty::indexForGroup(const QString& id, const QString& group)
{
    const int found = getPropertyIndex(id);
    if (found < 0)
        return found;
    const QString& exactId = properties.at(found)->id;
    if (properties.at(found)->schemeTag == group)
        return found;
    const int n = qMin(numberOfProperties, properties.size());
    for (int i = found - 1; i >= 0 && properties.at(i)->id == exactId; --i) {
        if (properties.at(i)->schemeTag == group)
            return i;
    }
    for (int i = found + 1; i < n && properties.at(i)->id == exactId; ++i) {
        if (properties.at(i)->schemeTag == group)
            return i;
    }
    return found;
}

namespace {

// The values of one group element, the same on both roads: each attribute
// names a property id; an id the list does not hold is passed over.
template <typename IndexForGroup>
void readGroupValues(QVector<ActualProperty_struct*>& properties, const QString& group,
                     const TarvekXml::AttributeSource& attrs, IndexForGroup indexForGroup)
{
    attrs.forEach([&](const QString& name, const QString& value) {
        if (name.isEmpty())
            return;
        const int i = indexForGroup(name, group);
        if (i >= 0)
            properties[i]->value = value;
    });
}

} // namespace

// Out of memory, the values read so far stay; the DOM road answers false,
// the stream road stops its reader with an error.
bool CSchActualProperty::readPropertyTag(const QDomElement& parent, const QString& tag)
{
    if (parent.isNull())
        return false;
    const QDomElement groupElement = parent.firstChildElement(tag);
    if (groupElement.isNull())
        return false;
    return TarvekXml::guardAllocation(
        [&] {
            readGroupValues(properties, tag, TarvekXml::AttributeSource(groupElement),
                            [this](const QString& id, const QString& group) { return indexForGroup(id, group); });
            return true;
        },
        [] { return false; });
}

void CSchActualProperty::readProperty_StreamReader(QXmlStreamReader* r)
{
    if (!r || !r->isStartElement())
        return;
    TarvekXml::guardAllocation(
        [&] {
            readGroupValues(properties, r->name().toString(), TarvekXml::AttributeSource(*r),
                            [this](const QString& id, const QString& group) { return indexForGroup(id, group); });
        },
        [&] { r->raiseError(QStringLiteral("Not enough memory to read the property values.")); });
}

// Out of memory, nothing of this call is left in the host's document.
void CSchActualProperty::serializePropertyTag(QDomDocument doc, QDomElement parent, QString tag, int code)
{
    if (doc.isNull() || parent.isNull() || !isXmlName(tag))
        return;
    TarvekGuard::AddedChildren added(parent);
    TarvekXml::guardAllocation(
        [&] {
            QDomElement groupElement;
            const int n = qMin(numberOfProperties, properties.size());
            for (int i = 0; i < n; ++i) {
                const ActualProperty_struct* record = properties.at(i);
                if (record->schemeTagAsInt != code || record->value.isEmpty() || !isXmlName(record->id))
                    continue;
                if (groupElement.isNull())
                    groupElement = doc.createElement(tag);
                groupElement.setAttribute(record->id, record->value);
            }
            if (!groupElement.isNull())
                parent.appendChild(groupElement);
            CSchXmlNode::toXmlChars(groupElement);
        },
        [&] { added.removeAll(); });
}

void CSchActualProperty::serialize(QDomElement e)
{
    Q_UNUSED(e)
}

void CSchActualProperty::clear()
{
    qDeleteAll(properties);
    properties.clear();
    numberOfProperties = 0;
}
