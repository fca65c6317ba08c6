#include "cschcustomelementlibrary.h"

#include "cschcustomelementstate.h"
#include "cschxmlnode_p.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QXmlStreamReader>

CSchCustomElementLibrary::CSchCustomElementLibrary()
    : QObject(nullptr)
    , elementCount(0)
    , schemeScale(1.0f)
{
}

CSchCustomElementLibrary::~CSchCustomElementLibrary()
{
    clear();
}

void CSchCustomElementLibrary::fill(const QDomDocument& doc)
{
    const QDomElement container = doc.documentElement().firstChildElement(QStringLiteral("CustomElements"));
    if (container.isNull())
        return;
    for (QDomElement child = container.firstChildElement(QStringLiteral("LibElement")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("LibElement"))) {
        CTarvekElement* element = new CTarvekElement(2, nullptr);
        element->fill(child);
        elements.append(element);
    }
    elementCount = elements.size();
}

void CSchCustomElementLibrary::fillStreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    clear();
    if (!r->isStartElement())
        return;
    // Every child is consumed up to its own end tag; a reader error ends the loop.
    while (r->readNextStartElement()) {
        if (r->name() == QLatin1String("LibElement")) {
            CTarvekElement* element = new CTarvekElement(2, nullptr);
            element->fill_StreamReader(r);
            elements.append(element);
            if (r->isStartElement())
                r->skipCurrentElement();
        } else {
            r->skipCurrentElement();
        }
    }
    elementCount = elements.size();
}

void CSchCustomElementLibrary::serialize(QDomDocument doc, QDomElement parent)
{
    if (doc.isNull() || parent.isNull())
        return;
    for (CTarvekElement* element : qAsConst(elements)) {
        QDomElement e = doc.createElement(QStringLiteral("LibElement"));
        element->serializeCustom(doc, e);
        // The terminals go with the element, so its connection points
        // survive a save and a reload.
        element->serialize(doc, e);
        parent.appendChild(e);
        CSchXmlNode::toXmlChars(e);
    }
}

CTarvekElement* CSchCustomElementLibrary::getElementByIndex(int i)
{
    if (i < 0 || i >= elementCount || i >= elements.size())
        return nullptr;
    return elements.at(i);
}

CTarvekElement* CSchCustomElementLibrary::getElementByName(const QString& name)
{
    for (CTarvekElement* element : qAsConst(elements)) {
        if (element->elementClass == name)
            return element;
    }
    return nullptr;
}

QStringList CSchCustomElementLibrary::getListOfElementClass()
{
    QStringList result;
    for (const CTarvekElement* element : qAsConst(elements)) {
        result.append(element->elementClass);
        result.append(element->getObjectClass());
    }
    return result;
}

QStringList CSchCustomElementLibrary::getListOfStates(const QString& name)
{
    QStringList result;
    for (const CTarvekElement* element : qAsConst(elements)) {
        if (element->elementClass != name)
            continue;
        for (int i = 0; i < element->stateCount; ++i) {
            if (const CTarvekState* state = element->getStateByIndex(i))
                result.append(state->id);
        }
        for (int i = 0; i < element->customStateCount; ++i) {
            if (const CSchCustomElementState* state = element->getCustomElementStateByIndex(i))
                result.append(state->id);
        }
    }
    return result;
}

void CSchCustomElementLibrary::setSchemeScale(float scale)
{
    schemeScale = scale;
    for (CTarvekElement* element : qAsConst(elements))
        element->setSchemeScale(scale);
}

void CSchCustomElementLibrary::clear()
{
    for (CTarvekElement* element : qAsConst(elements)) {
        element->clear();
        delete element;
    }
    elements.clear();
    elementCount = 0;
}
