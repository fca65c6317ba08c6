/*
 * Turns a fill described in XML into a template code, two colours and a phase, and paints
 * rectangles and polygons with them. Both XML dialects end in the same fields; serializeNode
 * writes them out and phaseColor picks the colour to paint. Template names and codes are tied
 * together by one ordered table, whose order the brush table in CSchStyle shares. Template code 1
 * means no fill and ends both reading and painting early.
 */
#include "cschstylebackground.h"

#include "cschstyle.h"
#include "cschxmlnode_p.h"
#include "objstyleutil_p.h"

#include <QPainter>
#include <QXmlStreamReader>

using namespace ObjStyle;

namespace {

// The code of a name is its position plus 1: "Solid" at position 1 is code 2. A change of order
// here must be made in getBrushStyleFromFillTemplate too.
const NameTable& fillNames()
{
    static const NameTable names{"None",       "Solid",    "BDiagonal", "FDiagonal", "Horizontal",
                                  "Vertical",   "Cross",    "DiagonalCross", "Dense1", "Dense2",
                                  "Dense3",     "Dense4",   "Dense5",    "Dense6",    "Dense7"};
    return names;
}

void readVarnoBackground(CSchStyleBackground* part, const AttributeSource& attrs)
{
    QString name = attrs.text(QLatin1String("template"));
    if (name.isEmpty())
        name = QStringLiteral("None");
    part->templateType = CSchStyleBackground::getTemplateIndexFromName(name);
    part->templateName = fillNames().shared(name, part->templateType - 1);
    // For "None" the reading ends here, so colours and animation keep their earlier values.
    if (part->templateType == 1)
        return;
    const bool blinking = readFlag(attrs, QLatin1String("blinking"));
    part->animation = blinking ? 2 : 1;
    part->animationName = CSchStyleBackground::getAnimationNameFromType(part->animation);
    part->animated = blinking;
    part->hasBlinkingColor = blinking;
    readColor(attrs, QLatin1String("colorStatic"), &part->colorStaticString, &part->colorStatic);
    if (part->hasBlinkingColor)
        readColor(attrs, QLatin1String("colorBlinking"), &part->colorBlinkingString, &part->colorBlinking);
}

} // namespace

// The template code starts at 2 with an empty name; CSchStyle sets both to "None" straight after.
// Each colour is held twice, as text for saving and as QColor for painting.
CSchStyleBackground::CSchStyleBackground(CSchStyle* owner)
    : style(owner)
    , templateType(2)
    , animationName(QStringLiteral("Static"))
    , animation(1)
    , animated(false)
    , colorStaticString(QStringLiteral("rgb( 127, 127, 127 )"))
    , colorStatic(127, 127, 127)
    , colorBlinkingString(QStringLiteral("rgb( 255, 255, 255 )"))
    , colorBlinking(255, 255, 255)
    , hasBlinkingColor(false)
    , staticBlinking(1)
    , phaseCount(0)
{
}

QString CSchStyleBackground::getTemplateNameFromIndex(int code)
{
    if (code < 1 || code > 15)
        return QStringLiteral("Solid");
    return fillNames().at(code - 1);
}

// "Transparent" is a second name for code 1. An unknown name counts as solid, code 2, the same
// fallback as in getTemplateNameFromIndex.
int CSchStyleBackground::getTemplateIndexFromName(const QString& name)
{
    if (name == QLatin1String("Transparent"))
        return 1;
    for (int i = 0; i < 15; ++i) {
        if (name == fillNames().at(i))
            return i + 1;
    }
    return 2;
}

void CSchStyleBackground::setTemplateByIndex(int code)
{
    templateType = code;
    templateName = getTemplateNameFromIndex(code);
}

// Keeps the name as given even if it is unknown, and serializeNode writes it out unchanged.
void CSchStyleBackground::setTemplateByName(const QString& name)
{
    templateName = name;
    templateType = getTemplateIndexFromName(name);
}

QString CSchStyleBackground::getAnimationNameFromType(int code)
{
    return code == 2 ? QStringLiteral("Blinking") : QStringLiteral("Static");
}

int CSchStyleBackground::getTypeFromAnimationName(const QString& name)
{
    return name == QLatin1String("Blinking") ? 2 : 1;
}

void CSchStyleBackground::setAnimationByIndex(int code)
{
    animation = code;
    animationName = getAnimationNameFromType(code);
    applyAnimationRule();
}

void CSchStyleBackground::setAnimationByName(const QString& name)
{
    animationName = name;
    animation = getTypeFromAnimationName(name);
    applyAnimationRule();
}

// phaseColor looks at the phase alone, and CSchStyle::setStaticBlinking passes over parts that are
// not animated. Without the return to 1 a fill switched to static in its other phase would stay in
// the blinking colour.
void CSchStyleBackground::applyAnimationRule()
{
    animated = animation == 2;
    if (!animated)
        staticBlinking = 1;
}

// The text changes to Qt's "#rrggbb" form: 127, 127, 127 is saved as "#7f7f7f", without alpha.
void CSchStyleBackground::setColorStatic(const QColor& colour)
{
    colorStatic = colour;
    colorStaticString = colour.name();
}

void CSchStyleBackground::setColorBlinking(const QColor& colour)
{
    colorBlinking = colour;
    colorBlinkingString = colour.name();
}

QString CSchStyleBackground::getColorStaticAsString() const
{
    return colorStatic.name();
}

QString CSchStyleBackground::getColorBlinkingAsString() const
{
    return colorBlinking.name();
}

void CSchStyleBackground::fillOstrel(const QDomElement& element)
{
    const QString blinking = element.attribute(QStringLiteral("Blinking"));
    const bool blinks = !blinking.isEmpty() && blinking.toInt(nullptr, 10) != 0;
    hasBlinkingColor = blinks;
    animation = blinks ? 2 : 1;
    animationName = getAnimationNameFromType(animation);
    animated = blinks;

    phaseCount = readOstrelPhases(style, element, phases, true);
    // The number of phases found overrides the "Blinking" attribute here, while animation and
    // hasBlinkingColor still follow the attribute.
    animated = phaseCount > 1;
    applyPhaseColors(phases, phaseCount, &colorStaticString, &colorStatic, &colorBlinkingString, &colorBlinking);
    if (phaseCount >= 1) {
        templateType = phases[0].templateType;
        templateNameOstrel = phases[0].styleName;
        templateName = getTemplateNameFromIndex(templateType);
    }
    // Has to come after applyPhaseColors, which supplies the text tested here. A transparent
    // static colour outweighs the template and any blinking.
    if (isTransparentText(colorStaticString)) {
        templateType = 1;
        templateName = QStringLiteral("None");
        animated = false;
        hasBlinkingColor = false;
    }
}

void CSchStyleBackground::fillVarno(const QDomElement& element)
{
    readVarnoBackground(this, AttributeSource(element));
}

void CSchStyleBackground::fillVarno_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        readVarnoBackground(this, AttributeSource(*reader));
}

void CSchStyleBackground::serializeNode(CSchXmlNode* node) const
{
    node->setAttribute(QStringLiteral("template"), templateName);
    node->setAttribute(QStringLiteral("colorStatic"), colorStaticString);
    node->setAttribute(QStringLiteral("blinking"), animated ? 1 : 0);
    if (animated)
        node->setAttribute(QStringLiteral("colorBlinking"), colorBlinkingString);
}

void CSchStyleBackground::serialize(QDomDocument document, QDomElement element)
{
    serializeToDom([this](CSchXmlNode* node) { serializeNode(node); }, document, element);
}

// Only the static colour can be corrected; the blinking colour is used as it is.
QColor CSchStyleBackground::phaseColor(bool corrected) const
{
    if (staticBlinking != 1)
        return colorBlinking;
    return corrected ? correctedStatic(style, colorStatic, 2) : colorStatic;
}

void CSchStyleBackground::draw(QPainter* painter, const QRect& rect)
{
    // Code 1 must be stopped here, as getBrushStyleFromFillTemplate would turn it into a solid
    // brush.
    if (!painter || templateType == 1)
        return;
    const QBrush brush(phaseColor(true), CSchStyle::getBrushStyleFromFillTemplate(templateType));
    painter->fillRect(rect, brush);
}

// Takes the static colour uncorrected, unlike draw, and leaves its brush and the empty pen set in
// the painter. The winding rule also fills areas where the polygon overlaps itself.
void CSchStyleBackground::drawPolygon(QPainter* painter, const QPolygonF& polygon)
{
    if (!painter || templateType == 1)
        return;
    painter->setBrush(QBrush(phaseColor(false), CSchStyle::getBrushStyleFromFillTemplate(templateType)));
    painter->setPen(QPen(Qt::NoPen));
    painter->drawPolygon(polygon, Qt::WindingFill);
}
