#include "ctarvekproperty.h"

#include <QXmlStreamReader>

CTarvekProperty::CTarvekProperty()
    : numberOfProperties(0)
    , displayFilterCount(0)
{
}

CTarvekProperty::~CTarvekProperty()
{
    clear();
}

int CTarvekProperty::getSchemeTagCode(const QString& schemeTag)
{
    if (schemeTag == QLatin1String("Property_View"))
        return 1;
    if (schemeTag == QLatin1String("Property_Podpis"))
        return 2;
    if (schemeTag == QLatin1String("Property_Tech"))
        return 3;
    if (schemeTag == QLatin1String("Property_Tech_2"))
        return 4;
    return 0;
}

void CTarvekProperty::fill(const QDomElement& e)
{
    templateName = e.attribute(QStringLiteral("templateName"));
    desc = e.attribute(QStringLiteral("desc"));
    for (QDomElement child = e.firstChildElement(QStringLiteral("Property")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Property"))) {
        Property_struct* p = new Property_struct;
        fillOne(child, p);
        properties.append(p);
    }
    numberOfProperties = properties.size();
}

void CTarvekProperty::fill_StreamReader(QXmlStreamReader* r)
{
    if (!r || !r->isStartElement())
        return;
    const QXmlStreamAttributes attrs = r->attributes();
    templateName = attrs.value(QLatin1String("templateName")).toString();
    desc = attrs.value(QLatin1String("desc")).toString();
    // Every child is consumed up to its own end tag; a reader error ends the loop.
    while (r->readNextStartElement()) {
        if (r->name() == QLatin1String("Property"))
            readOne_StreamReader(r);
        r->skipCurrentElement();
    }
    numberOfProperties = properties.size();
}

void CTarvekProperty::fillOne(const QDomElement& e, Property_struct* p)
{
    if (!p)
        return;
    p->id = e.attribute(QStringLiteral("id"));
    p->desc = e.attribute(QStringLiteral("desc"));
    p->ref = e.attribute(QStringLiteral("ref"));
    p->type = e.attribute(QStringLiteral("type"));
    p->value = e.attribute(QStringLiteral("default"));
    p->displayFilter = e.attribute(QStringLiteral("displayFilter"));
    p->schemeTag = e.attribute(QStringLiteral("schemeTag"));
    p->subCaption = e.attribute(QStringLiteral("subCaption"));
    p->schemeTagAsInt = getSchemeTagCode(p->schemeTag);
}

void CTarvekProperty::fillOne_StreamReader(QXmlStreamReader* r, Property_struct* p)
{
    if (!r || !p)
        return;
    const QXmlStreamAttributes attrs = r->attributes();
    p->id = attrs.value(QLatin1String("id")).toString();
    p->desc = attrs.value(QLatin1String("desc")).toString();
    p->ref = attrs.value(QLatin1String("ref")).toString();
    p->type = attrs.value(QLatin1String("type")).toString();
    p->value = attrs.value(QLatin1String("default")).toString();
    p->displayFilter = attrs.value(QLatin1String("displayFilter")).toString();
    p->schemeTag = attrs.value(QLatin1String("schemeTag")).toString();
    p->subCaption = attrs.value(QLatin1String("subCaption")).toString();
    p->schemeTagAsInt = getSchemeTagCode(p->schemeTag);
}

void CTarvekProperty::readOne_StreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    Property_struct* p = new Property_struct;
    fillOne_StreamReader(r, p);
    properties.append(p);
}

void CTarvekProperty::fillFromTemplate(CTarvekProperty* tpl, int i)
{
    if (!tpl)
        return;
    Property_struct* p = new Property_struct;
    p->id = tpl->getId(i);
    p->desc = tpl->getDesc(i);
    p->ref = tpl->getRef(i);
    p->type = tpl->getType(i);
    p->value = tpl->getValue(i);
    p->displayFilter = tpl->getDisplayFilter(i);
    p->schemeTag = tpl->getSchemeTag(i);
    p->subCaption = tpl->getSubCaption(i);
    p->schemeTagAsInt = getSchemeTagCode(p->schemeTag);
    properties.append(p);
}

void CTarvekProperty::setNumberOfProperties()
{
    numberOfProperties = properties.size();
}

void CTarvekProperty::initSortedIndex()
{
    numberOfProperties = properties.size();
    QStringList ids;
    ids.reserve(properties.size());
    for (Property_struct* p : qAsConst(properties)) {
        ids.append(p->id);
        p->sortedIndex = -1;
    }
    ids.sort(Qt::CaseInsensitive);
    // Repeated ids share the highest position of their exact text.
    for (Property_struct* p : qAsConst(properties)) {
        for (int k = ids.size() - 1; k >= 0; --k) {
            if (ids.at(k) == p->id) {
                p->sortedIndex = k;
                break;
            }
        }
    }
}

void CTarvekProperty::fillDisplayFilter()
{
    displayFilters.clear();
    for (const Property_struct* p : qAsConst(properties)) {
        if (!p->displayFilter.isEmpty() && !displayFilters.contains(p->displayFilter))
            displayFilters.append(p->displayFilter);
    }
    displayFilterCount = displayFilters.size();
}

void CTarvekProperty::clear()
{
    qDeleteAll(properties);
    properties.clear();
    displayFilters.clear();
    numberOfProperties = 0;
    displayFilterCount = 0;
}

void CTarvekProperty::serialize(QDomElement e)
{
    Q_UNUSED(e)
}

const Property_struct* CTarvekProperty::at(int i) const
{
    if (i < 0 || i >= numberOfProperties || i >= properties.size())
        return nullptr;
    return properties.at(i);
}

QString CTarvekProperty::getId(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->id : QString();
}

QString CTarvekProperty::getDesc(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->desc : QString();
}

QString CTarvekProperty::getRef(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->ref : QString();
}

QString CTarvekProperty::getType(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->type : QString();
}

QString CTarvekProperty::getDisplayFilter(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->displayFilter : QString();
}

QString CTarvekProperty::getSubCaption(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->subCaption : QString();
}

QString CTarvekProperty::getSchemeTag(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->schemeTag : QString();
}

QString CTarvekProperty::getValue(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->value : QString();
}

int CTarvekProperty::getSchemeTagAsInt(int i) const
{
    const Property_struct* p = at(i);
    return p ? p->schemeTagAsInt : -1;
}

void CTarvekProperty::setDisplayFiter(int i, QString text)
{
    if (at(i))
        properties[i]->displayFilter = text;
}

void CTarvekProperty::setValue(int i, QString text)
{
    if (at(i))
        properties[i]->value = text;
}

void CTarvekProperty::setSchemeTag(int i, QString text)
{
    if (at(i))
        properties[i]->schemeTag = text;
}

void CTarvekProperty::setSchemeTagAsInt(int i, int code)
{
    if (at(i))
        properties[i]->schemeTagAsInt = code;
}

int CTarvekProperty::getPropertyIndex(const QString& id) const
{
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CTarvekProperty::propertyExist(const QString& id) const
{
    return getPropertyIndex(id) >= 0;
}

bool CTarvekProperty::getPropertyFromId(QString id, Property_struct* out) const
{
    if (!out)
        return false;
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->id == id) {
            *out = *properties.at(i);
            return true;
        }
    }
    return false;
}

QString CTarvekProperty::getIdByDesc(const QString& desc) const
{
    for (int i = 0; i < numberOfProperties && i < properties.size(); ++i) {
        if (properties.at(i)->desc.compare(desc, Qt::CaseInsensitive) == 0)
            return properties.at(i)->id;
    }
    return desc;
}

QString CTarvekProperty::getDescById(const QString& id) const
{
    const int i = getPropertyIndex(id);
    return i >= 0 ? properties.at(i)->desc : id;
}

QStringList CTarvekProperty::getListOfDisplayFilters() const
{
    return displayFilters;
}

QStringList CTarvekProperty::getListOfSubCaptions(QString displayFilter) const
{
    QStringList result;
    for (const Property_struct* p : qAsConst(properties)) {
        if (p->displayFilter == displayFilter && !p->subCaption.isEmpty() && !result.contains(p->subCaption))
            result.append(p->subCaption);
    }
    return result;
}

bool CTarvekProperty::displayFilterExist(QString displayFilter) const
{
    Q_UNUSED(displayFilter)
    return true;
}
