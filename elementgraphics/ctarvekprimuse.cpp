/*
 * Keeps a position and a reference to another state, stored as a bare id. Reading and copying both
 * pass the reference through setReference. The serialize overload works on a state handed in by
 * the caller and does not look up href itself.
 */
#include "ctarvekprimuse.h"
#include "ctarvekstate.h"
#include "tarvekprimio_p.h"

#include <QXmlStreamReader>


CTarvekPrimUse::CTarvekPrimUse(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), x(0), y(0)
{
    primType = PrimUse;
}

CTarvekPrimUse::~CTarvekPrimUse() = default;

void CTarvekPrimUse::setReference(const QString& reference)
{
    // One leading "#" is dropped, so "#body" and "body" both store "body".
    href = reference.startsWith(QLatin1Char('#')) ? reference.mid(1) : reference;
}

void CTarvekPrimUse::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimUse::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

// A plain "href" stands in when "xlink:href" is absent or empty. No painting
// attributes are read.
void CTarvekPrimUse::read(const Attributes& attrs)
{
    x = attrs.number(QLatin1String("x"));
    y = attrs.number(QLatin1String("y"));
    const QString linked = attrs.qualifiedText(QLatin1String("xlink:href"));
    setReference(linked.isEmpty() ? attrs.text(QLatin1String("href")) : linked);
}

void CTarvekPrimUse::copyFromPrim(CTarvekPrim* source)
{
    CTarvekPrimUse* src = TarvekPrimIo::sameKind(this, source);
    // With no matching source the present position and reference stay.
    if (!src)
        return;
    x = src->x;
    y = src->y;
    setReference(src->href);
}

void CTarvekPrimUse::draw(QPainter*) {}

void CTarvekPrimUse::serialize(CTarvekState* state, QDomElement element)
{
    if (!state)
        return;
    // The walk goes through getPrimByIndex, which returns null outside the range, hence the check
    // before use.
    for (int i = 0; i < state->primCount; ++i) {
        CTarvekPrim* prim = state->getPrimByIndex(i);
        // Uses are passed over, so a reference never writes onto the element.
        if (prim && prim->primType != PrimUse)
            prim->serialize(element);
    }
}
