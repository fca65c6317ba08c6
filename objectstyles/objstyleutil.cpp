/*
 * Converts the texts of Ostrel and Varno style attributes into codes and colours, and codes back
 * into names. A word that no table knows gets a default code instead of an error. Ostrel colours
 * pass through dollar conversion and the library's translation list before they are parsed. Phases
 * are collected into a caller's array, from which the first two can then supply the static and
 * blinking colours.
 */
#include "objstyleutil_p.h"

#include "cschconvertutils.h"
#include "cschstyle.h"
#include "cschstyleslibrary.h"
#include "cschxmlnode_p.h"
#include "csvgcolorpaintingproperties.h"

namespace ObjStyle {

NameTable::NameTable(std::initializer_list<const char*> names)
{
    m_names.reserve(int(names.size()));
    for (const char* name : names)
        m_names.append(QString::fromLatin1(name));
}

// Hands back the table's own string when it equals the text, so that equal names share one buffer;
// a wrong index or a different text just returns the argument.
QString NameTable::shared(const QString& text, int i) const
{
    return i >= 0 && i < m_names.size() && m_names.at(i) == text ? m_names.at(i) : text;
}

// The missing value stands for an absent or empty attribute only; a text that is there is read
// with 0 as the second argument.
int readInt(const AttributeSource& attrs, QLatin1String name, int missing)
{
    if (attrs.text(name).isEmpty())
        return missing;
    return attrs.integer(name, 0);
}

bool readFlag(const AttributeSource& attrs, QLatin1String name)
{
    return readInt(attrs, name, 0) != 0;
}

void readColor(const AttributeSource& attrs, QLatin1String name, QString* text, QColor* colour)
{
    const QString read = attrs.text(name);
    // Assigning only on a difference lets an equal text keep the buffer it already shares.
    if (read != *text)
        *text = read;
    bool error = false;
    *colour = CSvgColorPaintingProperties::GetColorFromString(*text, &error);
}

// Codes follow the table order from 2, so "Dot" at index 2 gives 4 and "DashDotDot" gives 6.
// "Control" shares 2 with "Solid", and any other name gives 1.
int varnoBorderTemplateIndex(const QString& name)
{
    static const char* const names[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot"};
    for (int i = 0; i < 5; ++i) {
        if (name == QLatin1String(names[i]))
            return i + 2;
    }
    return name == QLatin1String("Control") ? 2 : 1;
}

QString animationName3(int code)
{
    if (code == 2)
        return QStringLiteral("Blinking");
    if (code == 3)
        return QStringLiteral("Blinking_Transparent");
    return QStringLiteral("Static");
}

// Inverse of animationName3 for codes 1 to 3; an unknown name becomes 1 and would be written back
// as "Static".
int animationCode3(const QString& name)
{
    if (name == QLatin1String("Blinking"))
        return 2;
    if (name == QLatin1String("Blinking_Transparent"))
        return 3;
    return 1;
}

// Shifts 1 to 2 and 2 to 3, the two blinking codes of animationName3; every other value means
// static.
int animationFromBlinking(int blinking)
{
    return (blinking == 1 || blinking == 2) ? blinking + 1 : 1;
}

namespace {
const NameTable& alignmentNames()
{
    // Built once, on first use. The position in the list is the code less 41, so reordering the
    // names would change the meaning of stored codes.
    static const NameTable names{"LeftTop",     "TopCenter",  "RightTop",   "RightCenter", "RightBottom",
                                 "BottomCenter", "LeftBottom", "LeftCenter", "Center"};
    return names;
}
} // namespace

// Code 45, for example, is index 4, "RightBottom"; codes outside 41 to 49 fall back to the first
// name.
QString alignmentName(int code)
{
    if (code < 41 || code > 49)
        return QStringLiteral("LeftTop");
    return alignmentNames().at(code - 41);
}

int alignmentCode(const QString& name)
{
    for (int i = 0; i < 9; ++i) {
        if (name == alignmentNames().at(i))
            return 41 + i;
    }
    return 41;
}

QString sharedAlignmentName(const QString& name)
{
    // An unknown name yields index 0 here, but shared() compares the texts and so returns the name
    // unchanged, not "LeftTop".
    return alignmentNames().shared(name, alignmentCode(name) - 41);
}

void ostrelColor(const CSchStyle* style, const QString& raw, QString* text, QColor* colour)
{
    QString t = raw;
    if (t.contains(QLatin1Char('$')))
        t = CSchConvertUtils::convertDollarColor(t);
    // Runs after the dollar conversion, so the list is searched for the converted text; a word it
    // lacks comes back as it was.
    if (style && style->library)
        t = style->library->getTranslate(t);
    *text = t;
    bool error = false;
    *colour = CSvgColorPaintingProperties::GetColorFromString(t, &error);
}

namespace {
int ostrelFillWordCode(const QString& word)
{
    static const char* const words[] = {"bsClear",    "bsSolid", "bsBDiagonal", "bsFDiagonal",
                                        "bsHorizontal", "bsVertical", "bsCross", "bsDiagCross"};
    for (int i = 0; i < 8; ++i) {
        if (word == QLatin1String(words[i]))
            return i + 1;
    }
    // An empty or unknown word counts as "bsSolid", whose code is also 2.
    return 2;
}
} // namespace

// The array needs room for four entries; further "Phase" elements are ignored, and entries past
// the returned count are left untouched.
int readOstrelPhases(const CSchStyle* style, const QDomElement& element, StylePhase* phases, bool fillPhases)
{
    const QString tag = QStringLiteral("Phase");
    int count = 0;
    for (QDomElement e = element.firstChildElement(tag); !e.isNull() && count < 4; e = e.nextSiblingElement(tag)) {
        StylePhase phase;
        if (fillPhases) {
            phase.styleName = e.attribute(QStringLiteral("Style"));
            phase.templateType = ostrelFillWordCode(phase.styleName);
        } else {
            const QString width = e.attribute(QStringLiteral("Width"));
            // Only a missing or empty width becomes 1; a text that is not a number gives 0 from
            // toInt.
            phase.width = width.isEmpty() ? 1 : width.toInt();
        }
        ostrelColor(style, e.attribute(QStringLiteral("Color")), &phase.colorString, &phase.color);
        phases[count++] = phase;
    }
    return count;
}

bool isTransparentText(const QString& text)
{
    return text == QLatin1String("transparent");
}

// With no phases nothing is written, and with one the blinking pair keeps its earlier values.
// Later phases are not used here.
void applyPhaseColors(const StylePhase* phases, int count, QString* staticText, QColor* staticColour,
                      QString* blinkingText, QColor* blinkingColour)
{
    if (count >= 1) {
        *staticText = phases[0].colorString;
        *staticColour = phases[0].color;
    }
    if (count >= 2) {
        *blinkingText = phases[1].colorString;
        *blinkingColour = phases[1].color;
    }
}

QColor correctedStatic(const CSchStyle* style, const QColor& colour, int form)
{
    const QColor background = style ? style->schemeBkgColor : QColor();
    // A colour not judged similar to the scheme background is returned unchanged; only a similar
    // one is corrected, by the variant that form selects.
    if (!CSvgColorPaintingProperties::isSimilarColors(colour, background, 8000))
        return colour;
    return form == 2 ? CSvgColorPaintingProperties::getCorrectedFromBkgColor_2(colour, background)
                     : CSvgColorPaintingProperties::getCorrectedFromBkgColor_3(colour, background);
}

void nodeToDom(const CSchXmlNode& node, QDomDocument& document, QDomElement& element)
{
    if (element.isNull())
        return;
    // An attribute the element already has under the same name is overwritten, and its others
    // stay.
    for (const auto& attr : node.attributes())
        element.setAttribute(attr.first, CSchXmlNode::toXmlChars(attr.second)); // Qt writes a host's tree unfiltered
    for (const CSchXmlNode* child : node.children())
        child->appendToDom(document, element);
}

} // namespace ObjStyle
