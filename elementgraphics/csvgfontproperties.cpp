/*
 * Reads SVG font attributes into texts and a matching QFont, and writes the texts back. Both fill
 * methods wrap their source and pass it to readFontAttributes, which replaces unusable values with
 * defaults and then updates the font member from the results. A CSS-like style text takes another
 * path: getFontPropertiesFromStyle changes the texts alone, so the font keeps what the last fill
 * gave it. The word tables at the top serve both the validity checks and the weight lookup, so a
 * word added there is accepted by both paths.
 */
#include "csvgfontproperties.h"
#include "tarvekxmlreader_p.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Pairs an SVG font-weight word with its weight on the QFont scale that runs from 0 to 99.
struct WeightWord
{
    const char* text;
    int weight;
};

// Names and numbers are separate entries and need not agree: "bold" gives 75 while "700" gives 80.
// "normal" and "400" both give 50.
const WeightWord kWeights[] = {
    {"normal", 50}, {"bold", 75}, {"bolder", 81}, {"lighter", 57}, {"100", 20},
    {"200", 30},    {"300", 40},  {"400", 50},    {"500", 60},     {"600", 70},
    {"700", 80},    {"800", 90},  {"900", 99},
};

const char* const kStretches[] = {
    "normal",         "wider",    "narrower",      "ultra-condensed", "extra-condensed", "condensed",
    "semi-condensed", "semi-expanded", "expanded", "extra-expanded",  "ultra-expanded",
};

// The match is exact and case-sensitive, so "Bold" or " bold" gives null. The result points into
// the static table: it stays valid and must not be deleted.
const WeightWord* findWeight(const QString& text)
{
    for (const WeightWord& w : kWeights) {
        if (text == QLatin1String(w.text))
            return &w;
    }
    return nullptr;
}

} // namespace

// The texts start empty, so serialize writes nothing until a fill or a style text has set them.
CSvgFontProperties::CSvgFontProperties()
    : familyFlag1(true)
    , familyFlag2(false)
    , fontSizeFlag1(false)
    , fontSizeFlag2(false)
    , fontPixelSize(0)
    , fontWeightFlag1(false)
    , fontWeightFlag2(false)
    , fontStyleFlag1(false)
    , fontStyleFlag2(false)
    , fontStretchFlag1(false)
    , fontStretchFlag2(false)
    , fontSizeAdjustFlag1(false)
    , fontSizeAdjustFlag2(false)
    , fontVariantFlag1(false)
    , fontVariantFlag2(false)
{
}

CSvgFontProperties::~CSvgFontProperties() = default;

// Empties the texts only; font and fontPixelSize keep their values until the next fill.
void CSvgFontProperties::clear()
{
    fontFamily.clear();
    fontSize.clear();
    fontWeight.clear();
    fontStyle.clear();
    fontStretch.clear();
    fontSizeAdjust.clear();
    fontVariant.clear();
}

namespace {

// The font attributes, the same on both roads; an absent or unusable one
// reads as its SVG default.
void readFontAttributes(CSvgFontProperties* p, const TarvekXml::AttributeSource& attrs)
{
    const QString family = attrs.text(QLatin1String("font-family"));
    const QString size = attrs.text(QLatin1String("font-size"));
    const QString weight = attrs.text(QLatin1String("font-weight"));
    const QString style = attrs.text(QLatin1String("font-style"));
    const QString stretch = attrs.text(QLatin1String("font-stretch"));
    const QString sizeAdjust = attrs.text(QLatin1String("font-size-adjust"));
    const QString variant = attrs.text(QLatin1String("font-variant"));

    p->fontFamily = family.isEmpty() ? QStringLiteral("Arial") : family;
    p->fontSize = size.isEmpty() ? QStringLiteral("10") : size;
    // toInt gives 0 for text that is not a plain whole number: "12" becomes 12, but "12px" and
    // "12.5" become 0. The text itself is kept unchanged for serialize.
    p->fontPixelSize = p->fontSize.toInt(nullptr, 10);
    // An empty text matches no accepted word, so the three checks below also cover an empty
    // attribute and no separate test is needed.
    p->fontWeight = p->checkCorrectFontWeight(weight) ? weight : QStringLiteral("normal");
    p->fontStyle = p->checkCorrectFontStyle(style) ? style : QStringLiteral("normal");
    p->fontStretch = p->checkCorrectFontStretch(stretch) ? stretch : QStringLiteral("normal");
    p->fontSizeAdjust = sizeAdjust.isEmpty() ? QStringLiteral("none") : sizeAdjust;
    p->fontVariant = variant.isEmpty() ? QStringLiteral("none") : variant;

    // The QFont is changed in place rather than rebuilt, which is why a pixel size from an earlier
    // fill can remain. Stretch, size adjust and variant are held as text and not passed to it.
    p->font.setFamily(p->fontFamily);
    // QFont ignores a size of 0 or less with a warning; the previous size stays either way.
    if (p->fontPixelSize > 0)
        p->font.setPixelSize(p->fontPixelSize);
    // The cast holds because getStyleFromString returns nothing but QFont style values.
    p->font.setStyle(QFont::Style(p->getStyleFromString(p->fontStyle)));
    p->font.setWeight(p->getWeightSizeFromString(p->fontWeight));
}

} // namespace

void CSvgFontProperties::fill(const QDomElement& e)
{
    readFontAttributes(this, TarvekXml::AttributeSource(e));
}

// A null reader leaves the properties as they were, without applying the defaults.
void CSvgFontProperties::fill_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        readFontAttributes(this, TarvekXml::AttributeSource(*reader));
}

// QDomElement is a shared handle, so attributes set on this by-value parameter reach the caller's
// document.
void CSvgFontProperties::serialize(QDomElement e)
{
    if (e.isNull())
        return;
    const std::pair<const char*, const QString*> attrs[] = {
        {"font-family", &fontFamily},   {"font-size", &fontSize},
        {"font-weight", &fontWeight},   {"font-style", &fontStyle},
        {"font-stretch", &fontStretch}, {"font-size-adjust", &fontSizeAdjust},
        {"font-variant", &fontVariant},
    };
    // An empty text is skipped, and an attribute the element already has under that name stays.
    // After a fill no text is empty, so defaults are written too: an element read without
    // font-family gets "Arial".
    for (const auto& a : attrs) {
        if (!a.second->isEmpty())
            e.setAttribute(QLatin1String(a.first), *a.second);
    }
}

// Copies the whole object, QFont included. Null or the object itself changes nothing.
void CSvgFontProperties::copyFromFontProperties(CSvgFontProperties* other)
{
    if (other && other != this)
        *this = *other;
}

bool CSvgFontProperties::checkCorrectFontWeight(const QString& text)
{
    return findWeight(text) != nullptr;
}

bool CSvgFontProperties::checkCorrectFontStyle(const QString& text)
{
    return text == QLatin1String("normal") || text == QLatin1String("italic")
        || text == QLatin1String("oblique");
}

bool CSvgFontProperties::checkCorrectFontStretch(const QString& text)
{
    for (const char* s : kStretches) {
        if (text == QLatin1String(s))
            return true;
    }
    return false;
}

// An unknown word gives 50, the same as "normal", so callers need not check the text first.
int CSvgFontProperties::getWeightSizeFromString(const QString& text)
{
    const WeightWord* w = findWeight(text);
    return w ? w->weight : 50;
}

int CSvgFontProperties::getStyleFromString(const QString& text)
{
    if (text == QLatin1String("italic"))
        return QFont::StyleItalic;
    if (text == QLatin1String("oblique"))
        return QFont::StyleOblique;
    return QFont::StyleNormal;
}

// Properties the style does not name keep their texts. "font-size:10px;font-weight:bold" sets
// fontSize to "10px", unit included, and fontWeight to "bold"; fontPixelSize does not follow.
void CSvgFontProperties::getFontPropertiesFromStyle(const QString& style, int unused)
{
    Q_UNUSED(unused)
    const QStringList pieces = style.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // Pieces are applied from left to right, so the last of several equal keys wins.
    for (const QString& piece : pieces) {
        const QStringList kv = piece.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // A piece must have exactly one colon. This also drops the empty piece that a trailing
        // semicolon leaves.
        if (kv.size() != 2)
            continue;
        QString key = kv.at(0);
        key.remove(QLatin1Char(' '));
        QString compact = kv.at(1);
        compact.remove(QLatin1Char(' '));

        if (key == QLatin1String("font-family")) {
            // Only leading spaces are cut, because inner ones belong to the name: " Times New
            // Roman" becomes "Times New Roman". The compact form would join the words.
            QString family = kv.at(1);
            int start = 0;
            while (start < family.size() && family.at(start) == QLatin1Char(' '))
                ++start;
            fontFamily = family.mid(start);
        } else if (key == QLatin1String("font-size")) {
            fontSize = compact;
        } else if (key == QLatin1String("font-weight")) {
            // An unknown word replaces the earlier value with "normal" instead of leaving it in
            // place.
            fontWeight = checkCorrectFontWeight(compact) ? compact : QStringLiteral("normal");
        } else if (key == QLatin1String("font-style")) {
            fontStyle = checkCorrectFontStyle(compact) ? compact : QStringLiteral("normal");
        } else if (key == QLatin1String("font-stretch")) {
            fontStretch = checkCorrectFontStretch(compact) ? compact : QStringLiteral("normal");
        } else if (key == QLatin1String("font-variant")) {
            fontVariant = compact;
        }
    }
}
