/*
 * Owns the primitives of one State element and passes scale, colours, stroke widths, mirroring and
 * drawing on to them. A state is filled from a DOM element, a stream reader or another state; in
 * each case the header values come first, the old primitives are deleted, and new ones go through
 * newOwnedPrim, their own read or copy, and adoptPrim. primCount is set once the list is complete.
 * The state also remembers most values it passes on, and adoptPrim gives the current scale and
 * rotation to primitives added later.
 */
#include "ctarvekstate.h"
#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekprim.h"
#include "ctarvekprimarc.h"
#include "ctarvekprimcircle.h"
#include "ctarvekprimellipse.h"
#include "ctarvekprimline.h"
#include "tarvekxmlreader_p.h"
#include "ctarvekprimlinearrow.h"
#include "ctarvekprimpath.h"
#include "ctarvekprimpolygon.h"
#include "ctarvekprimpolyline.h"
#include "ctarvekprimrect.h"
#include "ctarvekprimtext.h"
#include "ctarvekprimuse.h"
#include "cschxmlnode_p.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QXmlStreamReader>

// A size of -1 means that the state has none of its own, which sends boxWidth and boxHeight to the
// element's size.
CTarvekState::CTarvekState(CTarvekElement* element)
    : width(-1), height(-1), element(element), library(element ? element->library : nullptr), primCount(0),
      schemeScale(1.0f), scale(1.0f), rotation(0), strokeWidth(1.0f), customOwner(nullptr)
{
}

CTarvekState::~CTarvekState() { clear(); }

void CTarvekState::setLibraryElement(CTarvekElement* e)
{
    element = e;
    // A null element clears the link but leaves the library as it was.
    if (e)
        library = e->library;
}

namespace {

// Identity, painting and font attributes of a State element and the box its
// primitives are laid out in. A size given on the State wins, even a zero
// one; only an absent or empty size falls back to the element's.
void readHeader(CTarvekState* st, const TarvekPrimIo::ElementSource& attrs, float* boxW, float* boxH)
{
    st->id = attrs.text(QLatin1String("id"));
    st->state = attrs.text(QLatin1String("state"));
    st->state2 = attrs.text(QLatin1String("state2"));
    st->style = attrs.text(QLatin1String("style"));
    st->styleMirror = attrs.text(QLatin1String("styleMirror"));
    st->bounds = attrs.text(QLatin1String("bounds"));
    attrs.readPainting(&st->colorProps);
    attrs.readFont(&st->fontProps);
    const QString widthText = attrs.text(QLatin1String("width"));
    const QString heightText = attrs.text(QLatin1String("height"));
    // The member is written only when the attribute has text, so a missing size does not turn into
    // 0.
    if (!widthText.isEmpty())
        st->width = widthText.toFloat();
    if (!heightText.isEmpty())
        st->height = heightText.toFloat();
    const CTarvekElement* element = st->element;
    *boxW = widthText.isEmpty() ? (element ? float(element->width) : 0.0f) : st->width;
    *boxH = heightText.isEmpty() ? (element ? float(element->height) : 0.0f) : st->height;
}

} // namespace

// Creates an empty primitive for the given type and leaves it to the caller until adoptPrim puts
// it in the list. An unknown type gives null, which the callers use to skip the element.
CTarvekPrim* CTarvekState::newOwnedPrim(int primType)
{
    // Exactly one owner: a custom state's primitives have no catalogue state.
    CTarvekState* owner = customOwner ? nullptr : this;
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

// A use is kept as read: the states never size or scale it. A custom
// state's primitives take their custom colours when streamed in, and a
// copy is at the custom state's zoom at once.
void CTarvekState::adoptPrim(CTarvekPrim* prim, float boxW, float boxH, PrimOrigin origin)
{
    if (prim->primType != CTarvekPrim::PrimUse) {
        if (customOwner && origin == PrimOrigin::Stream)
            prim->initCustomColor();
        // The box goes in before the scale, because the shapes need both to place a rotated point.
        prim->setElementSize(boxW, boxH);
        if (customOwner && origin == PrimOrigin::Copy)
            prim->setSchemeScale(schemeScale);
        prim->setScale(scale, rotation);
    }
    // From here on the list owns the primitive, and deletePrims frees it.
    prims.append(prim);
}

void CTarvekState::deletePrims()
{
    for (CTarvekPrim* prim : qAsConst(prims)) {
        prim->clear();
        delete prim;
    }
    prims.clear();
    // Reset together with the list, so getPrimByIndex returns null until a refill is complete.
    primCount = 0;
}

// Drops primitives, font and colours; the identity texts, size and scale stay.
void CTarvekState::clear()
{
    deletePrims();
    fontProps.clear();
    colorProps.clear();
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
    float boxW, boxH;
    readHeader(this, TarvekPrimIo::ElementSource(stateElement), &boxW, &boxH);

    // Old primitives go before new ones are appended, so filling a state twice does not mix two
    // sets.
    deletePrims();
    for (QDomElement child = stateElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // The QStringRef points into tag without holding a copy, so tag has to be a named variable
        // that outlives the call.
        CTarvekPrim* prim = newOwnedPrim(TarvekPrimIo::primTypeFromTag(QStringRef(&tag)));
        if (!prim)
            continue;
        prim->fill(child);
        adoptPrim(prim, boxW, boxH, PrimOrigin::Dom);
    }
    primCount = prims.size();
}

void CTarvekState::fill_StreamReader(QXmlStreamReader* reader, bool)
{
    // The reader must stand on the State start tag; otherwise the state is left untouched.
    if (!reader || !reader->isStartElement())
        return;
    // A custom element's primitives are laid out unturned.
    if (customOwner)
        rotation = 0;
    float boxW, boxH;
    // The attributes are let go of before reading on: a copy still held
    // would make the reader copy its own at every following tag.
    readHeader(this, TarvekPrimIo::ElementSource(reader), &boxW, &boxH);

    deletePrims();
    while (TarvekXml::readNextStartElement(reader)) {
        CTarvekPrim* prim = newOwnedPrim(TarvekPrimIo::primTypeFromTag(reader->name()));
        if (!prim) {
            // Skipping the whole unknown element keeps its nested tags from being taken for
            // primitives of this state.
            TarvekXml::skipElement(reader);
            continue;
        }
        prim->fill_StreamReader(reader);
        adoptPrim(prim, boxW, boxH, PrimOrigin::Stream);
        // Most primitives read only their attributes; whatever they hold
        // (a "title", say) is passed over so the next sibling comes next.
        TarvekXml::skipElement(reader);
    }
    primCount = prims.size();
}

// Makes deep copies of the source's primitives and takes over its texts, size, colours and font.
// The element, library, owner, scale and rotation remain those of this state, so a copy fits the
// place it is put in.
void CTarvekState::copyState(CTarvekState* source)
{
    // Copying onto itself would delete the primitives before they could be read.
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
    // Worked out after width and height are copied: a source with its own size brings that box
    // along, and one without falls back to this state's element.
    const float boxW = boxWidth();
    const float boxH = boxHeight();

    deletePrims();
    for (int i = 0; i < source->primCount; ++i) {
        CTarvekPrim* from = source->getPrimByIndex(i);
        CTarvekPrim* prim = from ? newOwnedPrim(from->primType) : nullptr;
        // Empty slots and unknown types are dropped, so primCount can end up smaller than the
        // source's.
        if (!prim)
            continue;
        prim->copyFromPrim(from);
        adoptPrim(prim, boxW, boxH, PrimOrigin::Copy);
    }
    primCount = prims.size();
}

void CTarvekState::serialize(QDomDocument document, QDomElement stateElement)
{
    // Empty texts produce no attribute; the primitives follow in list order, which keeps their
    // stacking when the file is read again.
    TarvekPrimIo::writeNonEmpty(stateElement, {
        {QLatin1String("id"), &id},
        {QLatin1String("state"), &state},
        {QLatin1String("state2"), &state2},
        {QLatin1String("style"), &style},
        {QLatin1String("styleMirror"), &styleMirror},
    });
    colorProps.serialize(stateElement);
    fontProps.serialize(stateElement);
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->serializePrim(document, stateElement);
}

// The short form for custom elements: the state name and the primitives, without id, styles,
// colours or font.
void CTarvekState::serializeCustom(QDomDocument document, QDomElement stateElement)
{
    if (!state.isEmpty())
        stateElement.setAttribute(QStringLiteral("state"), state);
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->serializePrim(document, stateElement);
}

QString CTarvekState::domElementToString(QDomElement element)
{
    return CSchXmlNode::domElementToString(element);
}

CTarvekPrim* CTarvekState::getPrimByIndex(int index)
{
    // Both limits count: primCount is 0 during a refill even though the list is already growing.
    if (index < 0 || index >= primCount || index >= prims.size())
        return nullptr;
    return prims.at(index);
}

void CTarvekState::setSchemeScale(float value)
{
    schemeScale = value;
    for (CTarvekPrim* prim : qAsConst(prims)) {
        prim->setSchemeScale(value);
        // Called outright so that pen width and drawing coordinates are worked out again after the
        // new scheme scale is stored.
        prim->updateScale();
    }
}

// Scale and rotation are stored even when the list is empty, since adoptPrim hands them to
// primitives added later.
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

// Names and QColor values are kept in separate members; setting one kind leaves the other as it
// was.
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

// Passed straight on; the state keeps no copy of this colour.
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

// Shares strokeWidth with setStrokeWidth, so the member holds whichever was set last. The shapes
// write this width directly to their pen, scaled, until their next updateScale.
void CTarvekState::setBlinkingStrokeWidth(float w)
{
    strokeWidth = w;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setBlinkingStrokeWidth(strokeWidth);
}

// The primitives return to their default width, while strokeWidth here keeps its last value.
void CTarvekState::setDefaultStrokeWidth()
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setDefaultStrokeWidth();
}

// Only stored; nothing is passed to the primitives.
void CTarvekState::setColorOrigin(const QColor& first, const QColor& second)
{
    colorOrigin1 = first;
    colorOrigin2 = second;
}

void CTarvekState::draw(QPainter* painter)
{
    if (!painter)
        return;
    // List order is paint order, so a later primitive covers an earlier one.
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->draw(painter);
}
