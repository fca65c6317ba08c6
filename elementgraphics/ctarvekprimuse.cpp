#include "ctarvekprimuse.h"
#include "ctarvekstate.h"

#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

#include <typeinfo>

CTarvekPrimUse::CTarvekPrimUse(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), x(0), y(0)
{
    primType = PrimUse;
}

CTarvekPrimUse::~CTarvekPrimUse() = default;

void CTarvekPrimUse::setReference(const QString& reference)
{
    href = reference.startsWith(QLatin1Char('#')) ? reference.mid(1) : reference;
}

void CTarvekPrimUse::fill(const QDomElement& element)
{
    x = element.attribute(QStringLiteral("x")).toFloat();
    y = element.attribute(QStringLiteral("y")).toFloat();
    // Looked up by its qualified name, prefix included: a document read with
    // namespace processing (as the catalogue reads its files) does not find
    // "xlink:href" through attribute().
    QString reference;
    const QDomNamedNodeMap attrs = element.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomNode attr = attrs.item(i);
        if (attr.nodeName() == QLatin1String("xlink:href")) {
            reference = attr.nodeValue();
            break;
        }
    }
    if (reference.isEmpty())
        reference = element.attribute(QStringLiteral("href"));
    setReference(reference);
}

void CTarvekPrimUse::fill_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    const QXmlStreamAttributes a = reader->attributes();
    x = a.value(QLatin1String("x")).toFloat();
    y = a.value(QLatin1String("y")).toFloat();
    QString reference;
    QString plain;
    for (const QXmlStreamAttribute& attr : a) {
        if (attr.qualifiedName() == QLatin1String("xlink:href"))
            reference = attr.value().toString();
        else if (attr.qualifiedName() == QLatin1String("href"))
            plain = attr.value().toString();
    }
    setReference(reference.isEmpty() ? plain : reference);
}

void CTarvekPrimUse::copyFromPrim(CTarvekPrim* source)
{
    if (!source || typeid(*source) != typeid(*this))
        return;
    auto* src = static_cast<CTarvekPrimUse*>(source);
    x = src->x;
    y = src->y;
    setReference(src->href);
}

void CTarvekPrimUse::draw(QPainter*) {}

void CTarvekPrimUse::serialize(CTarvekState* state, QDomElement element)
{
    if (!state)
        return;
    for (int i = 0; i < state->primCount; ++i) {
        CTarvekPrim* prim = state->getPrimByIndex(i);
        if (prim && prim->primType != PrimUse)
            prim->serialize(element);
    }
}
