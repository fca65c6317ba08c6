/*
 * Reads an element's paint attributes into texts and parsed colours, lets a host override them,
 * writes the texts back, and derives colours that stand out from a background. Both fill roads go
 * through readPaintAttributes, which sets the fill and stroke specified flags; the setters consult
 * those flags or the stored width text, so reading has to come before overriding. serialize works
 * from the texts, not from the parsed colours. The correction functions use no fields: they mostly
 * split a colour with hsvOf, change saturation or value, and rebuild it with makeHsv or makeRgb.
 */
#include "csvgcolorpaintingproperties.h"
#include "tarvekxmlreader_p.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {

// Every float-to-int step of the colour arithmetic goes through here, so a NaN,
// an infinity or a value beyond int can never reach an undefined conversion.
int safeTrunc(double value, int fallback)
{
    if (std::isnan(value))
        return fallback;
    // The limits are tested before the cast, because converting a double beyond int is undefined;
    // what remains is cut toward zero, so 117.6 gives 117.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Division with a guarded divisor: zero or NaN leaves the component as it was.
int safeDivide(int component, double divisor)
{
    if (divisor == 0.0 || std::isnan(divisor))
        return component;
    return safeTrunc(double(component) / divisor, component);
}

int safeMultiply(int component, double factor)
{
    return safeTrunc(double(component) * factor, component);
}

int cap255(int value)
{
    return value > 255 ? 255 : value;
}

int clamp255(qint64 value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : int(value));
}

bool inByteRange(qint64 value)
{
    return value >= 0 && value <= 255;
}

// An HSV result is always opaque and keeps the hue; out-of-range components give
// an invalid colour, as QColor::setHsv would, without its runtime warning.
QColor makeHsv(int h, qint64 s, qint64 v)
{
    // Hue -1 is let through because Qt uses it for greys, which have no hue.
    if (!inByteRange(s) || !inByteRange(v) || h < -1 || h > 359)
        return QColor();
    QColor result;
    result.setHsv(h, int(s), int(v), 255);
    return result;
}

QColor makeRgb(qint64 r, qint64 g, qint64 b)
{
    if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b))
        return QColor();
    return QColor(int(r), int(g), int(b), 255);
}

struct Hsv
{
    // These defaults describe an achromatic black, and hsvOf returns them for an invalid colour,
    // so such a background counts as dark.
    int h = -1;
    int s = 0;
    int v = 0;
};

Hsv hsvOf(const QColor& color)
{
    Hsv out;
    if (color.isValid())
        color.getHsv(&out.h, &out.s, &out.v);
    return out;
}

int hsvValue(const QColor& color)
{
    return hsvOf(color).v;
}

int luma(const QColor& color)
{
    // Weighted brightness, unlike the HSV value: pure red has value 255 but a luma of 76 (76.245
    // cut).
    const double sum = (0.299 * color.red() + 0.587 * color.green()) + 0.114 * color.blue();
    return safeTrunc(sum, 0);
}

// The lighter variants share one shape: fixed values for dark colours, a factor above.
QColor lighter(const QColor& color, double saturationFactor, int darkValue, int midValue,
               double valueFactor)
{
    // With a value factor of 1.5, value 100 becomes 150 and 200 is capped at 255 instead of 300.
    // Without the cap makeHsv would return an invalid colour.
    const Hsv c = hsvOf(color);
    const int s = safeMultiply(c.s, saturationFactor);
    int v;
    if (c.v <= 31)
        v = darkValue;
    else if (c.v <= 63)
        v = midValue;
    else
        v = cap255(safeMultiply(c.v, valueFactor));
    return makeHsv(c.h, s, v);
}

QColor darker(const QColor& color, double valueDivisor)
{
    const Hsv c = hsvOf(color);
    // Hue and saturation stay; value 200 with divisor 1.7 becomes 117.
    return makeHsv(c.h, c.s, cap255(safeDivide(c.v, valueDivisor)));
}

const QSet<QString>& svgColorKeywords()
{
    // QColor's own name table is the SVG 1.1 keyword list plus "transparent".
    static const QSet<QString> names = [] {
        // Built once, on the first call, and shared by later ones.
        QSet<QString> set;
        const QStringList all = QColor::colorNames();
        for (const QString& n : all) {
            if (n != QLatin1String("transparent"))
                set.insert(n);
        }
        return set;
    }();
    return names;
}

} // namespace

// Until a fill road runs, the paint is white fill and black stroke of width 1, and no specified
// flag is set, so the unforced colour setters may replace it.
CSvgColorPaintingProperties::CSvgColorPaintingProperties()
    : fillColor(255, 255, 255)
    , fillNotSaved(false)
    , fillSpecified(false)
    , strokeColor(0, 0, 0)
    , strokeNotSaved(false)
    , strokeSpecified(false)
    , strokeWidth(1.0f)
    , strokeWidthOrigin(1.0f)
    , strokeWidthNotSaved(false)
    , strokeWidthSpecified(false)
    , opacityText(QStringLiteral("1.0"))
    , opacity(1.0f)
    , customColorSpecified(false)
    , customColor1Specified(false)
    , customColor2Specified(false)
{
}

CSvgColorPaintingProperties::~CSvgColorPaintingProperties() = default;

void CSvgColorPaintingProperties::clear()
{
    // Only these texts are emptied. The parsed colours, widths and specified flags keep their
    // values, while serialize has nothing left to write and a forced setStrokeWidth is accepted
    // again.
    fillText.clear();
    strokeText.clear();
    strokeWidthText.clear();
    opacityText.clear();
}

namespace {

// Fill, stroke, stroke width and opacity, the same on both roads.
void readPaintAttributes(CSvgColorPaintingProperties* p, const TarvekXml::AttributeSource& attrs)
{
    bool error = false;

    const QString fill = attrs.text(QLatin1String("fill"));
    p->fillText = fill;
    p->fillSpecified = !fill.isEmpty();
    // A missing attribute gives a fully transparent colour, not the constructor's white. The error
    // flag is not consulted: a text that cannot be parsed still counts as specified and takes
    // whatever colour GetColorFromString falls back to.
    p->fillColor = p->fillSpecified ? CSvgColorPaintingProperties::GetColorFromString(fill, &error) : QColor(0, 0, 0, 0);

    const QString stroke = attrs.text(QLatin1String("stroke"));
    p->strokeText = stroke;
    p->strokeSpecified = !stroke.isEmpty();
    p->strokeColor =
        p->strokeSpecified ? CSvgColorPaintingProperties::GetColorFromString(stroke, &error) : QColor(0, 0, 0, 0);

    const QString strokeWidth = attrs.text(QLatin1String("stroke-width"));
    p->strokeWidthText = strokeWidth;
    // Without the attribute both widths keep their earlier values. "-2" leaves -2 in
    // strokeWidthOrigin but draws with 1, and a text that is no number reads as 0.
    if (!strokeWidth.isEmpty()) {
        float w = strokeWidth.toFloat();
        // "nan", "inf" and overflowing texts would poison every pen width derived from it.
        if (!std::isfinite(w))
            w = 0.0f;
        p->strokeWidthOrigin = w;
        p->strokeWidth = w < 0.0f ? 1.0f : w;
    }

    const QString opacity = attrs.text(QLatin1String("opacity"));
    p->opacityText = opacity;
    if (opacity.isEmpty()) {
        p->opacity = 1.0f;
    } else {
        // "0.5" is taken as it is, while "1.5" and "-1" fall back to fully opaque.
        const float o = opacity.toFloat();
        p->opacity = (o >= 0.0f && o <= 1.0f) ? o : 1.0f; // NaN counts as out of range
    }
}

} // namespace

void CSvgColorPaintingProperties::fill(const QDomElement& e)
{
    readPaintAttributes(this, TarvekXml::AttributeSource(e));
}

void CSvgColorPaintingProperties::fill_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    const TarvekXml::AttributeSource attrs(*reader);
    readPaintAttributes(this, attrs);

    // Only the stream road reads the custom colours.
    bool error = false;
    struct Custom
    {
        const char* name;
        QString* text;
        QColor* color;
        bool* specified;
        QColor emptyColor;
    };
    // Each row ties an attribute to its three fields and to the colour used when the attribute is
    // missing, so the loop below treats them alike.
    const Custom customs[] = {
        {"custom-color", &customColorText, &customColor, &customColorSpecified, QColor(0, 0, 0, 0)},
        {"custom-color1", &customColor1Text, &customColor1, &customColor1Specified, QColor(0, 0, 0)},
        {"custom-color2", &customColor2Text, &customColor2, &customColor2Specified, QColor(0, 0, 170)},
    };
    for (const Custom& c : customs) {
        *c.text = attrs.text(QLatin1String(c.name));
        *c.specified = !c.text->isEmpty();
        *c.color = *c.specified ? GetColorFromString(*c.text, &error) : c.emptyColor;
    }
}

void CSvgColorPaintingProperties::serialize(QDomElement e)
{
    // QDomElement is a handle to shared data, so setting attributes on this by-value copy changes
    // the caller's element.
    if (e.isNull())
        return;
    // The text goes out as it was read or set, so its notation survives. A colour given through
    // the QColor setters never touches the text and is therefore not written.
    if (!fillNotSaved && !fillText.isEmpty())
        e.setAttribute(QStringLiteral("fill"), fillText);
    if (!strokeNotSaved && !strokeText.isEmpty())
        e.setAttribute(QStringLiteral("stroke"), strokeText);
    if (!strokeWidthNotSaved && !strokeWidthText.isEmpty())
        e.setAttribute(QStringLiteral("stroke-width"), strokeWidthText);
}

void CSvgColorPaintingProperties::setFill(const QColor& color, bool force)
{
    // Only the drawn colour changes; fillText and fillSpecified stay as they were, so a later
    // unforced call can replace the colour again if the file gave none.
    if (force || !fillSpecified)
        fillColor = color;
}

void CSvgColorPaintingProperties::setStroke(const QColor& color, bool force)
{
    if (force || !strokeSpecified)
        strokeColor = color;
}

void CSvgColorPaintingProperties::setFill(const QString& text)
{
    // A fill from the file wins, and this overload has no force to override it.
    if (fillSpecified)
        return;
    bool error = false;
    const QColor c = GetColorFromString(text, &error);
    // The text is kept even when it cannot be parsed, so serialize writes it although white is
    // drawn.
    fillText = text;
    fillColor = error ? QColor(255, 255, 255) : c;
}

void CSvgColorPaintingProperties::setStroke(const QString& text, bool force)
{
    // With force the file's stroke text itself is replaced, and serialize then writes the new one.
    if (strokeSpecified && !force)
        return;
    bool error = false;
    const QColor c = GetColorFromString(text, &error);
    strokeText = text;
    strokeColor = error ? QColor(0, 0, 0) : c;
}

// A width set by the host is a drawing width, not file content: it keeps the
// width out of what is written, but the file's stroke colour text is still saved.
void CSvgColorPaintingProperties::setStrokeWidth(float width, bool force)
{
    // Both conditions must hold: the call is forced and no width text is stored. Force does not
    // beat a width from the file here, as it does in setStrokeWidth_Custom.
    if (!force || !strokeWidthText.isEmpty())
        return;
    strokeWidth = width;
    strokeWidthOrigin = width;
    strokeWidthNotSaved = true;
}

void CSvgColorPaintingProperties::setStrokeWidth_Custom(float width, bool force)
{
    if (!force && !strokeWidthText.isEmpty())
        return;
    // A forced width hides the file's own width text from serialize. An unforced call gets this
    // far only when that text is empty, so there is nothing to write either way.
    strokeWidthNotSaved = force;
    strokeWidth = width;
    strokeWidthOrigin = width;
}

void CSvgColorPaintingProperties::setBlinkingStrokeWidth(float width)
{
    // Only the drawn width changes; strokeWidthOrigin and the saving flag are left alone.
    strokeWidth = width;
}

void CSvgColorPaintingProperties::copyFromColorPaintingProperties(CSvgColorPaintingProperties* other)
{
    // The whole object is assigned, so the specified and not-saved flags travel with the colours.
    // A null or identical source changes nothing.
    if (other && other != this)
        *this = *other;
}

QColor CSvgColorPaintingProperties::GetColorFromString(const QString& text, bool* error)
{
    bool localError = false;
    bool& err = error ? *error : localError;
    err = false;

    // The tests run from loose to exact: "rgb" anywhere in any case, then a "#" anywhere, then
    // exactly "transparent". Colour keywords such as "red" are not known here and end as black
    // with the error set; GetSpecifiedPaintColor handles those.
    if (text.contains(QLatin1String("rgb"), Qt::CaseInsensitive))
        return getColorFromRgbString(text, &err);

    if (text.contains(QLatin1Char('#'))) {
        QColor c;
        c.setNamedColor(text);
        err = !c.isValid();
        return c;
    }

    if (text == QLatin1String("transparent"))
        return QColor(0, 0, 0, 0);

    err = true;
    return QColor(0, 0, 0);
}

QColor CSvgColorPaintingProperties::getColorFromRgbString(const QString& text, bool* error)
{
    bool localError = false;
    bool& err = error ? *error : localError;

    QString body = text;
    // "rgb(10, 20, 30)" is reduced to "10,20,30". "rgba(1,2,3,4)" leaves four parts and is
    // rejected below.
    body.remove(QLatin1String("rgb"), Qt::CaseInsensitive);
    body.remove(QLatin1Char('('));
    body.remove(QLatin1Char(')'));
    body.remove(QLatin1Char(' '));

    const QStringList parts = body.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3) {
        err = true;
        return QColor(0, 0, 0);
    }
    err = false;

    int rgb[3];
    // The error flag reports only a wrong number of parts. A part that is no integer reads as 0,
    // and one outside 0 to 255 makes makeRgb return an invalid colour, so callers who care must
    // check isValid as well.
    for (int i = 0; i < 3; ++i)
        rgb[i] = parts.at(i).toInt(nullptr, 10);
    return makeRgb(rgb[0], rgb[1], rgb[2]);
}

QColor CSvgColorPaintingProperties::GetSpecifiedPaintColor(const QString& name, bool* error)
{
    bool localError = false;
    bool& err = error ? *error : localError;
    err = false;

    if (name == QLatin1String("cherry"))
        return QColor(153, 51, 102);
    if (name == QLatin1String("light_gray"))
        return QColor(152, 152, 152);
    // Both words give opaque white here, whereas GetColorFromString turns "transparent" into a
    // colour with zero alpha.
    if (name == QLatin1String("none") || name == QLatin1String("transparent"))
        return QColor(255, 255, 255);
    // The lookup is case-sensitive and the names are lower case, so "Red" is not found.
    if (svgColorKeywords().contains(name))
        return QColor(name);

    err = true;
    return QColor(255, 255, 255);
}

bool CSvgColorPaintingProperties::isSimilarColors(const QColor& color, const QColor& other, int tolerance)
{
    const qint64 dr = color.red() - other.red();
    const qint64 dg = color.green() - other.green();
    const qint64 db = color.blue() - other.blue();
    const qint64 da = color.alpha() - other.alpha();
    // The tolerance is a squared distance, since no root is taken: 8000 allows about 89 levels in
    // a single channel. Alpha counts like a colour channel.
    return dr * dr + dg * dg + db * db + da * da <= qint64(tolerance);
}

bool CSvgColorPaintingProperties::isSimilarBrightness(const QColor& color, const QColor& other, int tolerance)
{
    // The comparison is strict: with tolerance 60, a difference of exactly 60 is not similar.
    return qAbs(qint64(luma(color)) - qint64(luma(other))) < qint64(tolerance);
}

QColor CSvgColorPaintingProperties::getBlackWhiteColor(const QColor& color)
{
    const Hsv c = hsvOf(color);
    // The grey comes from the HSV value, not from luma, so pure red turns white.
    return makeHsv(c.h, 0, c.v);
}

QColor CSvgColorPaintingProperties::getCorrectBrightness(const QColor& color, float factor, int add,
                                                         float divisor)
{
    const Hsv c = hsvOf(color);
    // Value 100 with factor 1.5 and add 20 gives 170. Only the upper end is capped; a negative add
    // that takes the value below 0 yields an invalid colour.
    const qint64 v = qMin<qint64>(qint64(safeTrunc(float(c.v) * factor, c.v)) + add, 255);
    qint64 s = c.s;
    // Saturation is reduced only when the call does not darken; a zero or NaN divisor leaves it
    // unchanged.
    if (add >= 0 && factor >= 1.0f) {
        if (divisor != 0.0f && !std::isnan(divisor))
            s = safeTrunc(float(c.s) / divisor, c.s);
    }
    return makeHsv(c.h, s, v);
}

QColor CSvgColorPaintingProperties::getOstrelLighterColor(const QColor& color)
{
    const Hsv c = hsvOf(color);
    const int s = safeDivide(c.s, 3.0);
    // Value 20 becomes 108, 50 becomes 163, and 200 would be 340 and is capped at 255.
    const int v = c.v <= 31 ? 108 : (c.v <= 63 ? 163 : cap255(safeMultiply(c.v, 1.7)));
    return makeHsv(c.h, s, v);
}

QColor CSvgColorPaintingProperties::getOstrelLighterColor_2(const QColor& color)
{
    return lighter(color, 0.5, 96, 144, 1.5);
}

QColor CSvgColorPaintingProperties::getOstrelLighterColor_3(const QColor& color)
{
    // Saturation is halved; value 20 becomes 160, 50 becomes 240 and 100 becomes 250.
    return lighter(color, 0.5, 160, 240, 2.5);
}

QColor CSvgColorPaintingProperties::getOstrelLighterColor_4(const QColor& color)
{
    return lighter(color, 0.5, 240, 255, 2.5);
}

QColor CSvgColorPaintingProperties::getOstrelLighterColor_Style(const QColor& color)
{
    const Hsv c = hsvOf(color);
    // Adding 32 before multiplying lets even black rise, to 80. From value 70 upward the result is
    // 255.
    return makeHsv(c.h, c.s, cap255(safeMultiply(c.v + 32, 2.5)));
}

QColor CSvgColorPaintingProperties::getOstrelDarkerColor(const QColor& color)
{
    return darker(color, 1.7);
}

QColor CSvgColorPaintingProperties::getOstrelDarkerColor_2(const QColor& color)
{
    return darker(color, 1.4);
}

QColor CSvgColorPaintingProperties::getOstrelDarkerColor_3(const QColor& color)
{
    return darker(color, 3.0);
}

QColor CSvgColorPaintingProperties::getOstrelDarkerColor_4(const QColor& color)
{
    return darker(color, 5.0);
}

QColor CSvgColorPaintingProperties::getOstrelDarkerColor_Style(const QColor& color)
{
    const Hsv c = hsvOf(color);
    // Saturation 100 and value 200 become 200 and 166; doubling needs the cap from saturation 128
    // on.
    return makeHsv(c.h, cap255(safeMultiply(c.s, 2.0)), cap255(safeDivide(c.v, 1.2)));
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor(const QColor& color, const QColor& background)
{
    // Values 96 to 192 form a middle band in which the colour is returned untouched; only brighter
    // or darker backgrounds change it.
    const int bv = hsvValue(background);
    if (bv > 192)
        return getOstrelDarkerColor(color);
    if (bv >= 96)
        return color;
    return getOstrelLighterColor(color);
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_Composite(const QColor& color,
                                                                       const QColor& background)
{
    // The direction is the reverse of the other background variants: a bright background lightens.
    // The limit differs too, so value 128 is bright here but dark for the variants that test
    // against 128.
    return hsvValue(background) > 127 ? getOstrelLighterColor(color) : getOstrelDarkerColor(color);
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_2(const QColor& color, const QColor& background)
{
    return hsvValue(background) > 128 ? getOstrelDarkerColor_2(color) : getOstrelLighterColor_2(color);
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_3(const QColor& color, const QColor& background)
{
    return hsvValue(background) > 128 ? getOstrelDarkerColor_3(color) : getOstrelLighterColor_3(color);
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_4(const QColor& color, const QColor& background)
{
    return hsvValue(background) > 128 ? getOstrelDarkerColor_4(color) : getOstrelLighterColor_4(color);
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_Style(const QColor& color,
                                                                   const QColor& background)
{
    return hsvValue(background) > 128 ? getOstrelDarkerColor_Style(color)
                                      : getOstrelLighterColor_Style(color);
}

// On a bright background a value exactly on a band edge takes the smaller step of
// the band below it, so the amount taken off never grows as the value falls.
QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_Brightness(const QColor& color,
                                                                        const QColor& background,
                                                                        int step)
{
    const Hsv c = hsvOf(color);
    const qint64 st = step;
    qint64 s = c.s;
    qint64 v = c.v;
    if (hsvValue(background) <= 128) {
        // Near the top there is little room to brighten, so the colour is made paler instead.
        if (c.v > 222)
            s = safeDivide(c.s, 1.3);
        else
            v = c.v + st;
    } else if (v > st + 64) {
        // With step 30 the bands start above 94, 62 and 30: value 200 drops by 30, 80 by 20, 50 by
        // 15 and 20 by 10. The darkest band also gains saturation to make up for its small step.
        v -= st;
    } else if (v > st + 32) {
        v -= (2 * st) / 3;
    } else if (v > st) {
        v -= st / 2;
    } else {
        s = safeMultiply(c.s, 1.3);
        v -= st / 3;
    }
    return makeHsv(c.h, clamp255(s), clamp255(v));
}

QColor CSvgColorPaintingProperties::getCorrectedFromBkgColor_Brightness_2(const QColor& color,
                                                                          const QColor& background,
                                                                          int step)
{
    const Hsv c = hsvOf(color);
    const double f = double(float(step));
    const qint64 st = step;
    // The colour moves away from the background's luma; when both are equal it is brightened.
    if (luma(color) < luma(background)) {
        // Near-grey colours move by value alone, because uneven channel steps would tint them.
        if (c.s <= 31)
            return makeHsv(c.h, c.s, qMax<qint64>(c.v - st, 0));
        // The step is shared out by the luma weights: (200, 100, 50) with step 100 becomes (170,
        // 41, 38).
        return makeRgb(qMax(safeTrunc(color.red() - 0.299 * f, 0), 0),
                       qMax(safeTrunc(color.green() - 0.587 * f, 0), 0),
                       qMax(safeTrunc(color.blue() - 0.114 * f, 0), 0));
    }
    if (c.s <= 31)
        return makeHsv(c.h, c.s, qMin<qint64>(c.v + st, 255));
    return makeRgb(qMin(safeTrunc(0.299 * f + color.red(), 255), 255),
                   qMin(safeTrunc(0.587 * f + color.green(), 255), 255),
                   qMin(safeTrunc(0.114 * f + color.blue(), 255), 255));
}

QColor CSvgColorPaintingProperties::getCorrectedContrast(const QColor& color, const QColor& background,
                                                         bool* changed)
{
    bool localChanged = false;
    bool& out = changed ? *changed : localChanged;

    const Hsv c = hsvOf(color);
    // Too little difference in brightness is enough to correct the colour, whatever the hues are.
    // Greys take the stronger _3 variant and hued colours the _Style variant.
    if (isSimilarBrightness(color, background, 60)) {
        out = true;
        return c.h == -1 ? getCorrectedFromBkgColor_3(color, background)
                         : getCorrectedFromBkgColor_Style(color, background);
    }

    // Brightness differs enough by now, so the distance in RGB decides, with a squared limit
    // chosen from the background. On black the limit is 65000, so pure green, at 65025, just
    // counts as distinct.
    const Hsv b = hsvOf(background);
    int tolerance;
    if (b.s > 15)
        tolerance = 65500;
    else if (b.v > 224)
        tolerance = (c.h >= 51 && c.h <= 69) ? 65500 : 8000;
    else if (b.v <= 31)
        tolerance = 65000;
    else if (b.v >= 129 && b.v <= 195)
        tolerance = 16500;
    else
        tolerance = 33500;

    if (!isSimilarColors(color, background, tolerance)) {
        // The black returned here is only a filler: the flag is false, and the caller has to keep
        // its own colour.
        out = false;
        return QColor(0, 0, 0);
    }
    out = true;
    // On a weakly saturated background the colour is shifted; on a strongly saturated one it is
    // replaced by black, and the true flag tells this black from the filler above.
    if (b.s <= 79)
        return getCorrectedFromBkgColor_Style(color, background);
    return QColor(0, 0, 0);
}
