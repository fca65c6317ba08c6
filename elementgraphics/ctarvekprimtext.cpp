#include "ctarvekprimtext.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <typeinfo>

CTarvekPrimText::CTarvekPrimText(CTarvekState* state, CSchCustomElementState* customState)
    : CTarvekPrim(state, customState), sx(0), sy(0), x(0), y(0), backgroundVisible(true)
{
    primType = PrimText;
}

CTarvekPrimText::~CTarvekPrimText() = default;

void CTarvekPrimText::clear()
{
    text.clear();
    style.clear();
    fontProps.clear();
}

void CTarvekPrimText::readPosition(const TarvekPrimIo::AttributeSource& attrs)
{
    x = attrs.number(QLatin1String("x"));
    y = attrs.number(QLatin1String("y"));
    sx = x;
    sy = y;
}

void CTarvekPrimText::fill(const QDomElement& element)
{
    readPosition(TarvekPrimIo::AttributeSource(element));
    text = element.text();
    style = element.attribute(QStringLiteral("style"));
    colorProps.fill(element);
    backgroundVisible = TarvekPrimIo::isVisibleText(colorProps.fillText);
    fontProps.fill(element);
}

void CTarvekPrimText::fill_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    const TarvekPrimIo::AttributeSource attrs(reader);
    readPosition(attrs);
    style = attrs.text(QLatin1String("style"));
    colorProps.fill_StreamReader(reader);
    backgroundVisible = TarvekPrimIo::isVisibleText(colorProps.fillText);
    fontProps.fill_StreamReader(reader);
    // Child elements such as "tspan" contribute their text, as in the DOM
    // reader; the reader ends on this element's end tag.
    if (reader->isStartElement())
        text = TarvekXml::readElementText(reader);
}

void CTarvekPrimText::copyFromPrim(CTarvekPrim* source)
{
    if (!source || typeid(*source) != typeid(*this))
        return;
    auto* src = static_cast<CTarvekPrimText*>(source);
    sx = src->sx;
    sy = src->sy;
    x = src->x;
    y = src->y;
    text = src->text;
    style = src->style;
    backgroundVisible = src->backgroundVisible;
    fontProps.copyFromFontProperties(&src->fontProps);
    colorProps.copyFromColorPaintingProperties(&src->colorProps);
}

void CTarvekPrimText::serialize(QDomElement element)
{
    element.setAttribute(QStringLiteral("x"), TarvekPrimIo::formatNumber(x));
    element.setAttribute(QStringLiteral("y"), TarvekPrimIo::formatNumber(y));
    element.appendChild(element.ownerDocument().createTextNode(text));
    colorProps.serialize(element);
    fontProps.serialize(element);
}

void CTarvekPrimText::setXMirror() { x = elementWidth - x; }

void CTarvekPrimText::updateScale()
{
    sx = x * scale;
    sy = y * scale;
    const float product = float(fontProps.fontPixelSize) * scale;
    int pixelSize = truncToInt(double(product) + 0.9);
    if (pixelSize < 1)
        pixelSize = 1;
    fontProps.font.setPixelSize(pixelSize);
}

void CTarvekPrimText::draw(QPainter* painter)
{
    if (!painter)
        return;
    painter->setFont(fontProps.font);
    const int left = truncToInt(sx);
    const int top = truncToInt(sy);
    const int right = truncToInt(double(elementWidth) * double(scale));
    const QRect box(left, top, right - left, truncToInt(fontProps.font.pixelSize() * 1.5));
    if (backgroundVisible)
        painter->fillRect(box, QBrush(colorProps.fillColor, Qt::SolidPattern));
    painter->setPen(QPen(colorProps.strokeColor));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text);
    painter->setRenderHint(QPainter::Antialiasing, false);
}
