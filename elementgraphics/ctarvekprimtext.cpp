/*
 * Reads a caption with its font and colours, scales its position and font size, and paints it in a
 * box built at draw time. The model position stays in x and y while updateScale derives sx, sy and
 * the font's pixel size from it. Colours are taken from colorProps during draw, so unlike the
 * polygon and rectangle this class keeps no brush or pen colour to refresh.
 */
#include "ctarvekprimtext.h"
#include "tarvekprimio_p.h"

#include <QPainter>
#include <QXmlStreamReader>


using TarvekXml::truncToInt;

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

void CTarvekPrimText::fill(const QDomElement& element)
{
    read(Attributes(element));
}

void CTarvekPrimText::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        read(Attributes(reader));
}

void CTarvekPrimText::read(const Attributes& attrs)
{
    x = attrs.number(QLatin1String("x"));
    y = attrs.number(QLatin1String("y"));
    // Until updateScale runs, the drawing position equals the model position.
    sx = x;
    sy = y;
    style = attrs.text(QLatin1String("style"));
    attrs.readPainting(&colorProps);
    backgroundVisible = TarvekPrimIo::isVisibleText(colorProps.fillText);
    attrs.readFont(&fontProps);
    // Child elements such as "tspan" contribute their text; on the stream
    // road this reads on to the element's end tag, so it comes last.
    attrs.readText(&text);
}

void CTarvekPrimText::copyFromPrim(CTarvekPrim* source)
{
    CTarvekPrimText* src = TarvekPrimIo::sameKind(this, source);
    if (!src)
        return;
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
    // A text node is added and not replaced, so the element should arrive without text.
    element.appendChild(element.ownerDocument().createTextNode(text));
    colorProps.serialize(element);
    fontProps.serialize(element);
}

// With an element 100 wide, x = 30 becomes 70; sx follows at the next updateScale.
void CTarvekPrimText::setXMirror() { x = elementWidth - x; }

void CTarvekPrimText::updateScale()
{
    sx = x * scale;
    sy = y * scale;
    const float product = float(fontProps.fontPixelSize) * scale;
    // Adding 0.9 before the cut rounds most fractions up: 12 pixels at scale 1.3 give 15.6, then
    // 16.5, then 16. A whole product stays as it is.
    int pixelSize = truncToInt(double(product) + 0.9);
    // QFont accepts only pixel sizes above 0, which a very small scale would miss.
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
    // A 16 pixel font gives a box 24 pixels high. The width is what remains between left and the
    // scaled right edge of the element.
    const QRect box(left, top, right - left, truncToInt(fontProps.font.pixelSize() * 1.5));
    if (backgroundVisible)
        painter->fillRect(box, QBrush(colorProps.fillColor, Qt::SolidPattern));
    painter->setPen(QPen(colorProps.strokeColor));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text);
    // Smoothing is meant for the text alone and is switched off for whatever is painted next.
    painter->setRenderHint(QPainter::Antialiasing, false);
}
