/*
 * Turns an outline or line described in XML into a pen and draws rectangles and single lines with
 * it. The contour type chooses between two sets of template names and so must be set before a
 * template. Both XML dialects fill the same fields, which serializeNode writes out again. Template
 * code 1 means nothing to draw; the phase in staticBlinking decides between the static colour and
 * the blinking look.
 */
#include "cschstyleborder.h"

#include "cschstyle.h"
#include "cschxmlnode_p.h"
#include "objstyleutil_p.h"

#include <QPainter>
#include <QXmlStreamReader>

using namespace ObjStyle;

namespace {

// The code is the position plus 1, and getPenStyleFromPenTemplate relies on the same order.
const NameTable& lineNames()
{
    static const NameTable names{"None", "Solid", "Dash", "Dot", "DashDot", "DashDotDot"};
    return names;
}

void readVarnoBorder(CSchStyleBorder* part, const AttributeSource& attrs)
{
    QString name = attrs.text(QLatin1String("template"));
    if (name.isEmpty())
        name = QStringLiteral("None");
    part->templateType = varnoBorderTemplateIndex(name);
    part->templateName = lineNames().shared(name, part->templateType - 1);
    // For "None" the width, the animation and the colours keep their earlier values.
    if (part->templateType == 1)
        return;
    part->width = readInt(attrs, QLatin1String("width"), 1);
    part->animation = animationFromBlinking(readInt(attrs, QLatin1String("blinking"), 0));
    part->animationName = animationName3(part->animation);
    part->animated = part->animation != 1;
    part->hasBlinkingColor = part->animated;
    readColor(attrs, QLatin1String("colorStatic"), &part->colorStaticString, &part->colorStatic);
    if (part->hasBlinkingColor)
        readColor(attrs, QLatin1String("colorBlinking"), &part->colorBlinkingString, &part->colorBlinking);
}

} // namespace

CSchStyleBorder::CSchStyleBorder(CSchStyle* owner)
    : style(owner)
    , contourType(2)
    , templateName(QStringLiteral("None"))
    , templateType(1)
    , animationName(QStringLiteral("Static"))
    , animation(1)
    , animated(false)
    , hasBlinkingColor(false)
    , staticBlinking(1)
    , colorStaticString(QStringLiteral("rgb( 127, 127, 127 )"))
    , colorStatic(127, 127, 127)
    , colorBlinkingString(QStringLiteral("rgb( 0, 0, 255 )"))
    , colorBlinking(0, 0, 255)
    , width(1)
    , phaseCount(0)
{
}

QString CSchStyleBorder::getTemplateNameFromIndex(int code)
{
    if (code < 1 || code > 6)
        return QStringLiteral("None");
    return lineNames().at(code - 1);
}

// The search can begin at "Dash"'s neighbour "Solid", position 1, because "None" and unknown names
// both end in code 1. "DashDot" at position 4 gives code 5.
int CSchStyleBorder::getIndexFromTemplateName(const QString& name)
{
    for (int i = 1; i < 6; ++i) {
        if (name == lineNames().at(i))
            return i + 1;
    }
    return 1;
}

QString CSchStyleBorder::getTemplateNameFromIndex_LineBase(int code)
{
    return code == 2 ? QStringLiteral("Control") : QStringLiteral("None");
}

int CSchStyleBorder::getIndexFromTemplateName_LineBase(const QString& name)
{
    return name == QLatin1String("Control") ? 2 : 1;
}

// Code 2 is named "Control" for contour type 3 and "Solid" for the others, so changing the contour
// type afterwards would leave the wrong name behind.
void CSchStyleBorder::setTemplateByIndex(int code)
{
    templateType = code;
    templateName = contourType == 3 ? getTemplateNameFromIndex_LineBase(code) : getTemplateNameFromIndex(code);
}

// The name is kept as given even if the lookup fails. For contour type 3 everything but "Control"
// gives code 1, even "Solid".
void CSchStyleBorder::setTemplateByName(const QString& name)
{
    templateName = name;
    templateType = contourType == 3 ? getIndexFromTemplateName_LineBase(name) : getIndexFromTemplateName(name);
}

QString CSchStyleBorder::getAnimationNameFromType(int code)
{
    return animationName3(code);
}

int CSchStyleBorder::getTypeFromAnimationName(const QString& name)
{
    return animationCode3(name);
}

void CSchStyleBorder::setAnimationByIndex(int code)
{
    animation = code;
    animationName = getAnimationNameFromType(code);
    applyAnimationRule();
}

void CSchStyleBorder::setAnimationByName(const QString& name)
{
    animationName = name;
    animation = getTypeFromAnimationName(name);
    applyAnimationRule();
}

// Every animation code but 1 counts as animated. An animated outline goes to phase 2 at once,
// whereas the fill keeps its phase, so it shows its blinking look until the host switches it.
void CSchStyleBorder::applyAnimationRule()
{
    animated = animation != 1;
    staticBlinking = animated ? 2 : 1;
}

void CSchStyleBorder::setColorStatic(const QColor& colour)
{
    colorStatic = colour;
    colorStaticString = colour.name();
}

void CSchStyleBorder::setColorBlinking(const QColor& colour)
{
    colorBlinking = colour;
    colorBlinkingString = colour.name();
}

QString CSchStyleBorder::getColorStaticAsString() const
{
    return colorStatic.name();
}

QString CSchStyleBorder::getColorBlinkingAsString() const
{
    return colorBlinking.name();
}

// Limits the width to 1 to 10: 0 becomes 1 and 25 becomes 10. The XML readers write the field
// directly and are not limited.
void CSchStyleBorder::setWidth(int value)
{
    width = qBound(1, value, 10);
}

void CSchStyleBorder::fillOstrel(const QDomElement& element)
{
    static const char* const words[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot"};
    templateNameOstrel = element.attribute(QStringLiteral("Style"));
    templateType = 1;
    // The words start at code 2, hence i + 2: "psDot" at i = 2 gives code 4, "Dot". Any other text
    // keeps code 1.
    for (int i = 0; i < 5; ++i) {
        if (templateNameOstrel == QLatin1String(words[i]))
            templateType = i + 2;
    }
    templateName = getTemplateNameFromIndex(templateType);
    animation = element.attribute(QStringLiteral("Animation")) == QLatin1String("baBlinking") ? 2 : 1;
    animationName = getAnimationNameFromType(animation);

    phaseCount = readOstrelPhases(style, element, phases, false);
    // Exactly two phases make the outline animated, whatever the "Animation" attribute says; that
    // one only sets animation and its name.
    animated = phaseCount == 2;
    applyPhaseColors(phases, phaseCount, &colorStaticString, &colorStatic, &colorBlinkingString, &colorBlinking);
    if (phaseCount >= 1)
        width = phases[0].width;
    // Tested last, since the text comes from applyPhaseColors. A transparent static colour turns
    // the outline off whatever its style.
    if (isTransparentText(colorStaticString)) {
        templateType = 1;
        templateName = QStringLiteral("None");
        animated = false;
        hasBlinkingColor = false;
    }
}

void CSchStyleBorder::fillVarno(const QDomElement& element)
{
    readVarnoBorder(this, AttributeSource(element));
}

void CSchStyleBorder::fillVarno_StreamReader(QXmlStreamReader* reader)
{
    if (reader)
        readVarnoBorder(this, AttributeSource(*reader));
}

void CSchStyleBorder::serializeNode(CSchXmlNode* node) const
{
    node->setAttribute(QStringLiteral("template"), templateName);
    node->setAttribute(QStringLiteral("colorStatic"), colorStaticString);
    // Written one lower than the code, so static, code 1, becomes "0". The 64-bit type keeps the
    // subtraction from overflowing. This value follows animation, while colorBlinking below
    // depends on animated.
    node->setAttribute(QStringLiteral("blinking"), QString::number(qint64(animation) - 1));
    if (animated)
        node->setAttribute(QStringLiteral("colorBlinking"), colorBlinkingString);
    node->setAttribute(QStringLiteral("width"), width);
}

void CSchStyleBorder::serialize(QDomDocument document, QDomElement element)
{
    serializeToDom([this](CSchXmlNode* node) { serializeNode(node); }, document, element);
}

// The scheme scale only ever thins a line, and never below 1: width 4 at scale 0.5 gives 2, width
// 1 stays 1, and at scale 3 width 4 stays 4. A scale of 0 or less gives 1.
float CSchStyleBorder::getLineWidthFromScale(int w) const
{
    const float s = style ? style->schemeScale : 1.0f;
    if (s >= 1.0f)
        return qMax(1.0f, float(w));
    if (s <= 0.0f)
        return 1.0f;
    return qMax(1.0f, float(w) * s);
}

void CSchStyleBorder::draw(QPainter* painter, const QRect& rect)
{
    // Needed because getPenStyleFromPenTemplate would answer code 1 with a solid line.
    if (!painter || templateType == 1)
        return;
    QColor colour;
    if (staticBlinking == 1)
        colour = correctedStatic(style, colorStatic, 3);
    else
        colour = animation == 3 ? QColor(0, 0, 0, 0) : colorBlinking;
    QPen pen(colour);
    pen.setStyle(CSchStyle::getPenStyleFromPenTemplate(templateType));
    pen.setWidth(penWidth(truncF(getLineWidthFromScale(width))));
    pen.setJoinStyle(Qt::MiterJoin);
    // A cosmetic pen keeps its width in pixels however the painter is scaled, so the scheme scale
    // has to be worked in beforehand.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Half the unscaled width is taken off the right and bottom edges: with width 4 a right edge
    // at 100 moves to 98, with width 1 nothing moves. The 64-bit type keeps the subtraction from
    // overflowing near the limits of int.
    const qint64 half = width / 2;
    const QRect outline(QPoint(rect.left(), rect.top()),
                        QPoint(sat(qint64(rect.right()) - half), sat(qint64(rect.bottom()) - half)));
    painter->drawRects(&outline, 1);
}

// Simpler than draw: the static colour is not corrected, the width ignores the scheme scale, and
// animation 3 shows colorBlinking instead of vanishing. The painter keeps the pen set here.
void CSchStyleBorder::drawLine(QPainter* painter, const QLineF& line)
{
    if (!painter || templateType == 1)
        return;
    QPen pen(staticBlinking == 1 ? colorStatic : colorBlinking);
    pen.setStyle(CSchStyle::getPenStyleFromPenTemplate(templateType));
    pen.setWidth(penWidth(width));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLines(&line, 1);
}
