#include "cschcustomelementlibrary.h"

#include "cschcustomelementstate.h"
#include "cschxmlnode_p.h"
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimuse.h"
#include "ctarvekstate.h"
#include "tarvekguard_p.h"
#include "tarvekprimio_p.h"
#include "tarvekxmlreader_p.h"

#include <QXmlStreamReader>

#include <memory>

namespace {

// What a primitive of a custom element needs beyond the catalogue's form of
// it to draw the same after a reload: its opacity and its custom colours
// (which the stream road reads), and for a use its reference.
void writePrimExtras(const CTarvekPrim* prim, QDomElement e)
{
    if (prim->primType == CTarvekPrim::PrimUse) {
        const CTarvekPrimUse* use = static_cast<const CTarvekPrimUse*>(prim);
        // One "#" is taken off when read, whatever the reference begins with.
        if (!use->href.isEmpty())
            e.setAttribute(QStringLiteral("href"), QLatin1Char('#') + use->href);
        if (use->x != 0.0f)
            e.setAttribute(QStringLiteral("x"), TarvekPrimIo::formatNumber(use->x));
        if (use->y != 0.0f)
            e.setAttribute(QStringLiteral("y"), TarvekPrimIo::formatNumber(use->y));
        return;
    }
    const CSvgColorPaintingProperties& c = prim->colorProps;
    TarvekPrimIo::writeNonEmpty(e, {
        {QLatin1String("opacity"), &c.opacityText},
        {QLatin1String("custom-color"), &c.customColorText},
        {QLatin1String("custom-color1"), &c.customColor1Text},
        {QLatin1String("custom-color2"), &c.customColor2Text},
    });
}

// A floating-point number written so that it reads back to the same float.
QString exactNumber(float value)
{
    return QString::number(double(value), 'g', 9);
}

// The custom form of a state keeps only its "state" and its primitives; a
// reload also needs what names it (the ids that look-ups and use references
// go by), the box its primitives were laid out in, and each primitive's
// extras. Only what differs from a reader's default is written, so documents
// stored before read as they did.
void writeStateExtras(const CTarvekState* st, QDomElement se)
{
    TarvekPrimIo::writeNonEmpty(se, {
        {QLatin1String("id"), &st->id},
        {QLatin1String("state2"), &st->state2},
        {QLatin1String("style"), &st->style},
        {QLatin1String("styleMirror"), &st->styleMirror},
    });
    // -1 is "not given": the box then comes from the element.
    if (st->width != -1.0f)
        se.setAttribute(QStringLiteral("width"), exactNumber(st->width));
    if (st->height != -1.0f)
        se.setAttribute(QStringLiteral("height"), exactNumber(st->height));
    // The primitives were written in order, one element each under its tag.
    QDomElement pe = se.firstChildElement();
    for (const CTarvekPrim* prim : st->prims) {
        if (pe.isNull())
            break;
        if (pe.tagName() != TarvekPrimIo::primTag(prim->primType))
            continue;
        writePrimExtras(prim, pe);
        pe = pe.nextSiblingElement();
    }
}

struct ElementDeleter
{
    void operator()(CTarvekElement* element) const
    {
        element->clear();
        delete element;
    }
};
using ElementPtr = std::unique_ptr<CTarvekElement, ElementDeleter>;

} // namespace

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

// Out of memory, the elements read whole stay and the one being read is
// dropped; the stream road also stops its reader with an error.
void CSchCustomElementLibrary::fill(const QDomDocument& doc)
{
    TarvekXml::guardAllocation(
        [&] {
            const QDomElement container = doc.documentElement().firstChildElement(QStringLiteral("CustomElements"));
            if (container.isNull())
                return;
            for (QDomElement child = container.firstChildElement(QStringLiteral("LibElement")); !child.isNull();
                 child = child.nextSiblingElement(QStringLiteral("LibElement"))) {
                ElementPtr element(new CTarvekElement(2, nullptr));
                element->fill(child);
                elements.append(element.get());
                element.release();
            }
        },
        [] {});
    elementCount = elements.size();
}

void CSchCustomElementLibrary::fillStreamReader(QXmlStreamReader* r)
{
    if (!r)
        return;
    clear();
    if (!r->isStartElement())
        return;
    TarvekXml::guardAllocation(
        [&] {
            // Every child is consumed up to its own end tag; a reader error ends the loop.
            while (TarvekXml::readNextStartElement(r)) {
                if (r->name() == QLatin1String("LibElement")) {
                    ElementPtr element(new CTarvekElement(2, nullptr));
                    element->fill_StreamReader(r);
                    elements.append(element.get());
                    element.release();
                    TarvekXml::skipElement(r);
                } else {
                    TarvekXml::skipElement(r);
                }
            }
        },
        [&] { r->raiseError(QStringLiteral("Not enough memory to read the custom elements.")); });
    elementCount = elements.size();
}

// Out of memory, nothing of this call is left in the host's document.
void CSchCustomElementLibrary::serialize(QDomDocument doc, QDomElement parent)
{
    if (doc.isNull() || parent.isNull())
        return;
    TarvekGuard::AddedChildren added(parent);
    TarvekXml::guardAllocation(
        [&] {
            for (CTarvekElement* element : qAsConst(elements)) {
                QDomElement e = doc.createElement(QStringLiteral("LibElement"));
                element->serializeCustom(doc, e);
                // serializeCustom writes the states in this order, one State each.
                QDomElement se = e.firstChildElement(QStringLiteral("State"));
                auto addExtras = [&se](const CTarvekState* st) {
                    if (se.isNull())
                        return;
                    writeStateExtras(st, se);
                    se = se.nextSiblingElement(QStringLiteral("State"));
                };
                for (const CTarvekState* st : qAsConst(element->states))
                    addExtras(st);
                for (const CTarvekState* st : qAsConst(element->customStates))
                    addExtras(st);
                // The terminals go with the element, so its connection points
                // survive a save and a reload.
                element->serialize(doc, e);
                parent.appendChild(e);
                CSchXmlNode::toXmlChars(e);
            }
        },
        [&] { added.removeAll(); });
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
