// Colour texts and Ostrel colour attributes as they come from files: every
// parser, the dollar-colour conversion and the correction arithmetic on the result.
#include "fuzzcommon.h"

#include "cschconvertutils.h"
#include "csvgcolorpaintingproperties.h"
#include "csvgfontproperties.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    bool error = false;
    const QColor c = CSvgColorPaintingProperties::GetColorFromString(text, &error);
    CSvgColorPaintingProperties::GetSpecifiedPaintColor(text, &error);
    const QString dollar = CSchConvertUtils::convertDollarColor(text);
    CSvgColorPaintingProperties::GetColorFromString(dollar, &error);
    CSchConvertUtils::convertColorToDollar(c);

    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("e"));
    e.setAttribute(QStringLiteral("c"), text);
    CSchConvertUtils::getColorFromAttr(e, QStringLiteral("c"), nullptr);

    const QColor bkg = CSvgColorPaintingProperties::GetColorFromString(text.mid(text.size() / 2), &error);
    // The first bytes pick the step, so extreme values come up as often as small ones.
    int step = 0;
    std::memcpy(&step, data, size < sizeof(step) ? size : sizeof(step));
    bool changed = false;
    CSvgColorPaintingProperties::getCorrectedContrast(c, bkg, &changed);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor(c, bkg);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor_Composite(c, bkg);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor_2(c, bkg);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor_4(c, bkg);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor_Brightness(c, bkg, step);
    CSvgColorPaintingProperties::getCorrectedFromBkgColor_Brightness_2(c, bkg, step);
    CSvgColorPaintingProperties::getCorrectBrightness(c, float(step) * 1e35f, step, float(step) / 7.0f);
    CSvgColorPaintingProperties::getBlackWhiteColor(c);

    // The same text as an element with painting and font attributes, both readers.
    const QByteArray xml = QByteArray("<e ") + QByteArray(reinterpret_cast<const char*>(data), int(size)) + "/>";
    CSvgColorPaintingProperties paint;
    CSvgFontProperties font;
    QXmlStreamReader reader(xml);
    if (reader.readNextStartElement()) {
        paint.fill_StreamReader(&reader);
        font.fill_StreamReader(&reader);
    }
    if (doc.setContent(xml)) {
        paint.fill(doc.documentElement());
        font.fill(doc.documentElement());
        QDomElement out = doc.createElement(QStringLiteral("x"));
        paint.serialize(out);
        font.serialize(out);
    }
    font.getFontPropertiesFromStyle(text, 0);
    return 0;
}
