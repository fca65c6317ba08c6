#include "ctarvekstate.h"
#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimarc.h"
#include "ctarvekprimcircle.h"
#include "ctarvekprimellipse.h"
#include "ctarvekprimline.h"
#include "ctarvekprimlinearrow.h"
#include "ctarvekprimpath.h"
#include "ctarvekprimpolygon.h"
#include "ctarvekprimpolyline.h"
#include "ctarvekprimrect.h"
#include "ctarvekprimtext.h"
#include "ctarvekprimuse.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QTextStream>
#include <QXmlStreamReader>

CTarvekState::CTarvekState(CTarvekElement* element)
    : width(-1), height(-1), element(element), library(element ? element->library : nullptr), primCount(0),
      schemeScale(1.0f), scale(1.0f), rotation(0), strokeWidth(1.0f), customOwner(nullptr)
{
}

CTarvekState::~CTarvekState() { clear(); }

void CTarvekState::setLibraryElement(CTarvekElement* e)
{
    element = e;
    if (e)
        library = e->library;
}

CTarvekPrim* CTarvekState::createPrim(int primType, CTarvekState* state, CSchCustomElementState* customOwner)
{
    // Exactly one owner: a custom state's primitives have no catalogue state.
    CTarvekState* owner = customOwner ? nullptr : state;
    switch (primType) {
    case CTarvekPrim::PrimLine: return new CTarvekPrimLine(owner, customOwner);
    case CTarvekPrim::PrimPolyline: return new CTarvekPrimPolyline(owner, customOwner);
    case CTarvekPrim::PrimPolygon: return new CTarvekPrimPolygon(owner, customOwner);
    case CTarvekPrim::PrimRect: return new CTarvekPrimRect(owner, customOwner);
    case CTarvekPrim::PrimEllipse: return new CTarvekPrimEllipse(owner, customOwner);
    case CTarvekPrim::PrimCircle: return new CTarvekPrimCircle(owner, customOwner);
    case CTarvekPrim::PrimPath: return new CTarvekPrimPath(owner, customOwner);
    case CTarvekPrim::PrimUse: return new CTarvekPrimUse(owner, customOwner);
    case CTarvekPrim::PrimText: return new CTarvekPrimText(owner, customOwner);
    case CTarvekPrim::PrimArc: return new CTarvekPrimArc(owner, customOwner);
    case CTarvekPrim::PrimLineArrow: return new CTarvekPrimLineArrow(owner, customOwner);
    default: return nullptr;
    }
}

CTarvekPrim* CTarvekState::newOwnedPrim(int primType) { return createPrim(primType, this, customOwner); }

void CTarvekState::deletePrims()
{
    for (CTarvekPrim* prim : qAsConst(prims)) {
        prim->clear();
        delete prim;
    }
    prims.clear();
    primCount = 0;
}

void CTarvekState::clear()
{
    deletePrims();
    fontProps.clear();
    colorProps.clear();
}

void CTarvekState::readIdentity(const TarvekPrimIo::AttributeSource& attrs)
{
    id = attrs.text(QLatin1String("id"));
    state = attrs.text(QLatin1String("state"));
    state2 = attrs.text(QLatin1String("state2"));
    style = attrs.text(QLatin1String("style"));
    styleMirror = attrs.text(QLatin1String("styleMirror"));
    bounds = attrs.text(QLatin1String("bounds"));
}

// A size given on the State wins, even a zero one; only an absent or empty
// size falls back to the element's.
void CTarvekState::readSize(const TarvekPrimIo::AttributeSource& attrs, float* boxW, float* boxH)
{
    const QString widthText = attrs.text(QLatin1String("width"));
    const QString heightText = attrs.text(QLatin1String("height"));
    if (!widthText.isEmpty())
        width = widthText.toFloat();
    if (!heightText.isEmpty())
        height = heightText.toFloat();
    *boxW = widthText.isEmpty() ? (element ? float(element->width) : 0.0f) : width;
    *boxH = heightText.isEmpty() ? (element ? float(element->height) : 0.0f) : height;
}

// The box the primitives are laid out in: the state's own size where the file
// gave one, else the element's. Without an element there is no box to fall
// back on, so it is empty.
float CTarvekState::boxWidth() const
{
    if (width > 0)
        return width;
    return element ? float(element->width) : 0.0f;
}

float CTarvekState::boxHeight() const
{
    if (height > 0)
        return height;
    return element ? float(element->height) : 0.0f;
}

void CTarvekState::fill(const QDomElement& stateElement, bool)
{
    const TarvekPrimIo::AttributeSource attrs(stateElement);
    readIdentity(attrs);
    colorProps.fill(stateElement);
    fontProps.fill(stateElement);
    float boxW, boxH;
    readSize(attrs, &boxW, &boxH);

    deletePrims();
    for (QDomElement child = stateElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        CTarvekPrim* prim = newOwnedPrim(CTarvekPrim::primTypeFromTag(child.tagName()));
        if (!prim)
            continue;
        prim->fill(child);
        if (prim->primType != CTarvekPrim::PrimUse) {
            prim->setElementSize(boxW, boxH);
            prim->setScale(scale, rotation);
        }
        prims.append(prim);
    }
    primCount = prims.size();
}

void CTarvekState::fill_StreamReader(QXmlStreamReader* reader, bool)
{
    if (!reader || !reader->isStartElement())
        return;
    float boxW, boxH;
    {
        // Let go of the attributes before reading on: a copy still held would
        // make the reader copy its own at every following tag.
        const TarvekPrimIo::AttributeSource attrs(reader);
        readIdentity(attrs);
        // A custom element's primitives are laid out unturned.
        if (customOwner)
            rotation = 0;
        colorProps.fill_StreamReader(reader);
        fontProps.fill_StreamReader(reader);
        readSize(attrs, &boxW, &boxH);
    }

    deletePrims();
    while (reader->readNextStartElement()) {
        CTarvekPrim* prim = newOwnedPrim(CTarvekPrim::primTypeFromTag(reader->name()));
        if (!prim) {
            reader->skipCurrentElement();
            continue;
        }
        prim->fill_StreamReader(reader);
        if (prim->primType != CTarvekPrim::PrimUse) {
            if (customOwner)
                prim->initCustomColor();
            prim->setElementSize(boxW, boxH);
            prim->setScale(scale, rotation);
        }
        prims.append(prim);
        // Most primitives read only their attributes; whatever they hold
        // (a "title", say) is passed over so the next sibling comes next.
        if (reader->isStartElement())
            reader->skipCurrentElement();
    }
    primCount = prims.size();
}

void CTarvekState::copyState(CTarvekState* source)
{
    if (!source || source == this)
        return;
    id = source->id;
    state = source->state;
    state2 = source->state2;
    style = source->style;
    styleMirror = source->styleMirror;
    bounds = source->bounds;
    width = source->width;
    height = source->height;
    colorProps.copyFromColorPaintingProperties(&source->colorProps);
    fontProps.copyFromFontProperties(&source->fontProps);
    const float boxW = boxWidth();
    const float boxH = boxHeight();

    deletePrims();
    for (int i = 0; i < source->primCount; ++i) {
        CTarvekPrim* from = source->getPrimByIndex(i);
        CTarvekPrim* prim = from ? newOwnedPrim(from->primType) : nullptr;
        if (!prim)
            continue;
        prim->copyFromPrim(from);
        if (prim->primType != CTarvekPrim::PrimUse) {
            prim->setElementSize(boxW, boxH);
            // A custom state's copy is at its zoom at once.
            if (customOwner)
                prim->setSchemeScale(schemeScale);
            prim->setScale(scale, rotation);
        }
        prims.append(prim);
    }
    primCount = prims.size();
}

void CTarvekState::serialize(QDomDocument document, QDomElement stateElement)
{
    const QPair<QLatin1String, const QString*> texts[] = {
        {QLatin1String("id"), &id},
        {QLatin1String("state"), &state},
        {QLatin1String("state2"), &state2},
        {QLatin1String("style"), &style},
        {QLatin1String("styleMirror"), &styleMirror},
    };
    for (const auto& t : texts) {
        if (!t.second->isEmpty())
            stateElement.setAttribute(t.first, *t.second);
    }
    colorProps.serialize(stateElement);
    fontProps.serialize(stateElement);
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->serializePrim(document, stateElement);
}

void CTarvekState::serializeCustom(QDomDocument document, QDomElement stateElement)
{
    if (!state.isEmpty())
        stateElement.setAttribute(QStringLiteral("state"), state);
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->serializePrim(document, stateElement);
}

QString CTarvekState::domElementToString(QDomElement element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 4);
    stream.flush();
    return text;
}

CTarvekPrim* CTarvekState::getPrimByIndex(int index)
{
    if (index < 0 || index >= primCount || index >= prims.size())
        return nullptr;
    return prims.at(index);
}

void CTarvekState::setSchemeScale(float value)
{
    schemeScale = value;
    for (CTarvekPrim* prim : qAsConst(prims)) {
        prim->setSchemeScale(value);
        prim->updateScale();
    }
}

void CTarvekState::setScale(float s, int r)
{
    scale = s;
    rotation = r;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setScale(s, r);
}

void CTarvekState::setXMirror()
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setXMirror();
}

void CTarvekState::setColor(const QString& fill, const QString& stroke)
{
    colorFillName = fill;
    colorStrokeName = stroke;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColor(colorFillName, colorStrokeName);
}

void CTarvekState::setColor(const QColor& fill, const QColor& stroke)
{
    colorFill = fill;
    colorStroke = stroke;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColor(colorFill, colorStroke);
}

void CTarvekState::setColorFill(const QString& fill)
{
    colorFillName = fill;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColorFill(colorFillName);
}

void CTarvekState::setColorFill(const QColor& fill)
{
    colorFill = fill;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColorFill(colorFill, false);
}

void CTarvekState::setColorStroke(const QColor& stroke, bool force)
{
    colorStroke = stroke;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColorStroke(colorStroke, force);
}

void CTarvekState::setColorOpacity(const QColor& color)
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setColorOpacity(color);
}

void CTarvekState::updateColor()
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->updateColor();
}

void CTarvekState::setStrokeWidth(float w)
{
    strokeWidth = w;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setStrokeWidth(strokeWidth, true);
}

void CTarvekState::setBlinkingStrokeWidth(float w)
{
    strokeWidth = w;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setBlinkingStrokeWidth(strokeWidth);
}

void CTarvekState::setDefaultStrokeWidth()
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setDefaultStrokeWidth();
}

void CTarvekState::setColorOrigin(const QColor& first, const QColor& second)
{
    colorOrigin1 = first;
    colorOrigin2 = second;
}

void CTarvekState::draw(QPainter* painter)
{
    if (!painter)
        return;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->draw(painter);
}
