/*
 * Keeps one object style as seven owned parts and carries it between XML, memory and a painter.
 * The constructor makes the parts with template code 1, "nothing set"; the fill methods read two
 * XML dialects into them, Varno from a DOM element or a stream, and serializeNode writes Varno
 * back. Painting hands the parts a painter, fill before outline before figure. Blinking is split
 * between flags in the style and a phase in the parts, which setStaticBlinking passes on.
 */
#include "cschstyle.h"

#include "cschconvertutils.h"
#include "ctarvekstate.h"
#include "objstyleutil_p.h"
#include "tarvekxmlreader_p.h"

#include <QPainter>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>

using namespace ObjStyle;

namespace {

// The contour type goes in before the template, because CSchStyleBorder picks its name table by
// it. The unique_ptr frees the part if a setter throws; release then hands it to the style.
CSchStyleBorder* makeBorder(CSchStyle* style, int contourType)
{
    std::unique_ptr<CSchStyleBorder> part(new CSchStyleBorder(style));
    part->setContourType(contourType);
    part->setTemplateByIndex(1);
    return part.release();
}

CSchStyleBackground* makeBackground(CSchStyle* style)
{
    // A new background starts with template code 2, a solid fill. Without the change to 1 a fresh
    // style would paint grey and its KA fill would count as set.
    std::unique_ptr<CSchStyleBackground> part(new CSchStyleBackground(style));
    part->setTemplateByIndex(1);
    return part.release();
}

// The step form of the figure size factor: 1 + 0.1 x step, kept in single precision.
float scaleFromStep(double step)
{
    return float(step * 0.1 + 1.0);
}

// Serves the DOM and the stream road alike. The numbers given to readInt (4, 1, 1) equal the
// constructor's starting values.
void readVarnoStyle(CSchStyle* style, const AttributeSource& attrs)
{
    style->name = attrs.text(QLatin1String("name"));
    style->blinkingInterval = readInt(attrs, QLatin1String("blinkingInterval"), 4);
    style->lineColorBlinkingStatus = readFlag(attrs, QLatin1String("lineColorBlinkingStatus"));
    style->widthBlinkingStatus = readFlag(attrs, QLatin1String("widthBlinkingStatus"));
    style->blinkingWidth = readInt(attrs, QLatin1String("blinkingWidth"), 1);
    style->scaleBlinkingStatus = readFlag(attrs, QLatin1String("scaleBlinkingStatus"));
    style->blinkingScale_Int = readInt(attrs, QLatin1String("blinkingScale"), 1);
    // The "blinkingScale" attribute holds the step, not the factor: step 5 gives 5 x 0.1 + 1.0 =
    // 1.5.
    style->blinkingScale = scaleFromStep(double(float(style->blinkingScale_Int)));
}

void initBlinkingOutline(CSchStyleBorder* border, int contourType, const char* templateName, int width)
{
    // Contour type first, since the template name is looked up according to it. setAnimationByName
    // also sets animated and the phase, through applyAnimationRule.
    border->setContourType(contourType);
    border->setTemplateByName(QLatin1String(templateName));
    border->setAnimationByName(QStringLiteral("Blinking"));
    border->setColorStatic(QColor(255, 0, 0));
    border->setColorBlinking(QColor(0, 255, 0));
    border->width = width;
}

} // namespace

// The part pointers start as null so that the catch block can call deleteParts wherever an
// allocation failed; the destructor does not run for an object whose constructor throws.
CSchStyle::CSchStyle(CSchStylesLibrary* owner)
    : library(owner)
    , styleLine(nullptr)
    , styleBackground(nullptr)
    , styleBorder(nullptr)
    , styleFigure(nullptr)
    , styleLineKA(nullptr)
    , styleBorderKA(nullptr)
    , styleBackgroundKA(nullptr)
    , animationStatus(false)
    , hasKA(false)
    , lineColorBlinkingStatus(false)
    , widthBlinkingStatus(false)
    , blinkingWidth(1)
    , scaleBlinkingStatus(false)
    , blinkingScale(1.1f)
    , blinkingScale_Int(1)
    , blinkingInterval(4)
    , staticBlinking(1)
    , schemeScale(1.0f)
{
    // A part that cannot be allocated takes the ones made before it along.
    try {
        styleLine = makeBorder(this, 1);
        styleBackground = makeBackground(this);
        styleBorder = makeBorder(this, 2);
        styleFigure = new CSchStyleFigure(this);
        styleLineKA = makeBorder(this, 3);
        styleBorderKA = makeBorder(this, 2);
        styleBackgroundKA = makeBackground(this);
    } catch (...) {
        deleteParts();
        throw;
    }
    styleFigure->setTemplateByIndex(1);
}

CSchStyle::~CSchStyle()
{
    deleteParts();
}

// Setting the pointers to null lets this run twice, first from clear() and then from the
// destructor, and lets the null tests in the other methods pass over missing parts.
void CSchStyle::deleteParts()
{
    delete styleLine;
    delete styleBackground;
    delete styleBorder;
    delete styleFigure;
    delete styleLineKA;
    delete styleBorderKA;
    delete styleBackgroundKA;
    styleLine = nullptr;
    styleBackground = nullptr;
    styleBorder = nullptr;
    styleFigure = nullptr;
    styleLineKA = nullptr;
    styleBorderKA = nullptr;
    styleBackgroundKA = nullptr;
}

void CSchStyle::clear()
{
    deleteParts();
}

// Sets both forms of the factor together; step 3 gives 1.3.
void CSchStyle::setBlinkingScale_Int(int step)
{
    blinkingScale_Int = step;
    blinkingScale = scaleFromStep(double(step));
}

// Keeps the factor as given and derives the step: 1.5 leaves an excess of 0.5, hence step 5. Only
// the whole step is saved, so a factor between two steps does not survive saving and loading.
void CSchStyle::setBlinkingScale(float factor)
{
    blinkingScale = factor;
    const float excess = factor - 1.0f;
    blinkingScale_Int = TarvekXml::truncToInt(double(excess) * 10.0);
}

// Fill and outline show their static colour in phase 1 and their blinking look in any other. A
// part that is not animated keeps the phase it has, and the KA parts are not switched.
void CSchStyle::setStaticBlinking(int phase)
{
    staticBlinking = phase;
    if (styleBackground && styleBackground->animated)
        styleBackground->staticBlinking = phase;
    if (styleBorder && styleBorder->animated)
        styleBorder->staticBlinking = phase;
    if (styleFigure && styleFigure->animated)
        styleFigure->staticBlinking = phase;
}

// Works the answer out anew and stores it, which is why the method is not const; animationStatus
// itself can be out of date until this is called. The KA parts are not asked.
bool CSchStyle::getAnimationStatus()
{
    animationStatus = lineColorBlinkingStatus || widthBlinkingStatus || scaleBlinkingStatus
                      || (styleBackground && styleBackground->animated) || (styleLine && styleLine->animated)
                      || (styleBorder && styleBorder->animated) || (styleFigure && styleFigure->animated);
    return animationStatus;
}

// False means no KA fill is set, and *colour is then left untouched. Pass null to ask only whether
// there is one.
bool CSchStyle::getFillKA(QColor* colour) const
{
    if (!styleBackgroundKA || styleBackgroundKA->templateType == 1)
        return false;
    if (colour)
        *colour = styleBackgroundKA->colorStatic;
    return true;
}

bool CSchStyle::getFillKA() const
{
    return getFillKA(nullptr);
}

namespace {
// Template code 1 means no override and leaves both outputs untouched; either pointer may be null.
// The static colour is reported whatever the part's animation.
bool borderOverride(const CSchStyleBorder* part, QColor* colour, int* width)
{
    if (!part || part->templateType == 1)
        return false;
    if (colour)
        *colour = part->colorStatic;
    if (width)
        *width = part->width;
    return true;
}
} // namespace

bool CSchStyle::getBorderKA(QColor* colour, int* width) const
{
    return borderOverride(styleBorderKA, colour, width);
}

bool CSchStyle::getBorderKA() const
{
    return borderOverride(styleBorderKA, nullptr, nullptr);
}

bool CSchStyle::getSlidingKA(QColor* colour, int* width) const
{
    return borderOverride(styleLineKA, colour, width);
}

// Changes only the name, the status and the outline, which becomes solid, 2 wide, red with green
// as its blinking colour.
void CSchStyle::initSystemStyle_ObjectBlinking()
{
    name = QStringLiteral("SystemStyle_ObjectBlinking");
    animationStatus = true;
    if (styleBorder)
        initBlinkingOutline(styleBorder, 2, "Solid", 2);
}

// The part set up here is styleBorder, not styleLine: contour type 1, dashed, 1 wide.
void CSchStyle::initSystemStyle_LineBlinking()
{
    name = QStringLiteral("SystemStyle_LineBlinking");
    animationStatus = true;
    if (styleBorder)
        initBlinkingOutline(styleBorder, 1, "Dash", 1);
}

QString CSchStyle::convertDollarColor(const QString& text)
{
    return CSchConvertUtils::convertDollarColor(text);
}

// The array starts at code 2 and follows the order of the fill names in CSchStyleBackground:
// "Cross" is code 7 and gives styles[5], Qt::CrossPattern. Code 1, "None", also comes back as a
// solid brush, so callers must catch it before painting.
Qt::BrushStyle CSchStyle::getBrushStyleFromFillTemplate(int code)
{
    static const Qt::BrushStyle styles[] = {
        Qt::SolidPattern,     Qt::BDiagPattern,  Qt::FDiagPattern,  Qt::HorPattern,    Qt::VerPattern,
        Qt::CrossPattern,     Qt::DiagCrossPattern, Qt::Dense1Pattern, Qt::Dense2Pattern, Qt::Dense3Pattern,
        Qt::Dense4Pattern,    Qt::Dense5Pattern, Qt::Dense6Pattern, Qt::Dense7Pattern};
    if (code < 2 || code > 15)
        return Qt::SolidPattern;
    return styles[code - 2];
}

// Same scheme in the order of the line names in CSchStyleBorder: "Dot" is code 4 and gives
// styles[2], Qt::DotLine. Code 1 gives a solid pen, so here too the caller has to catch "None".
Qt::PenStyle CSchStyle::getPenStyleFromPenTemplate(int code)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    if (code < 2 || code > 6)
        return Qt::SolidLine;
    return styles[code - 2];
}

QColor CSchStyle::getColorFromRgbString(const QString& text, bool* error)
{
    QString body = text;
    body.remove(QLatin1String("rgb"));
    body.remove(QLatin1Char('('));
    body.remove(QLatin1Char(')'));
    body.remove(QLatin1Char(' '));
    // By now "rgb( 127, 127, 127 )" is "127,127,127". Empty parts are kept so that they count:
    // "1,,3" still has three parts, "1,2" is refused.
    const QStringList parts = body.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3) {
        if (error)
            *error = true;
        return QColor(0, 0, 0);
    }
    if (error)
        *error = false;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // A part that is no number converts to 0. One outside 0 to 255 makes the result an invalid
        // QColor while *error is already false, so isValid() tells that case apart.
        rgb[i] = parts.at(i).toInt(nullptr, 10);
        if (rgb[i] < 0 || rgb[i] > 255)
            return QColor();
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// error reports only whether the form was recognised. A text with '#' that Qt cannot parse gives
// an invalid colour with *error false.
QColor CSchStyle::GetColorFromString(const QString& text, bool* error)
{
    if (text.contains(QLatin1String("rgb"), Qt::CaseInsensitive))
        return getColorFromRgbString(text, error);
    if (text.contains(QLatin1Char('#'))) {
        if (error)
            *error = false;
        QColor colour;
        colour.setNamedColor(text);
        return colour;
    }
    // Neither form: the caller learns that nothing was understood.
    if (error)
        *error = true;
    return QColor(0, 0, 0);
}

QString CSchStyle::domElementToString(const QDomElement& element)
{
    return CTarvekState::domElementToString(element);
}

// A missing child leaves its part as it was, so filling a used style merges rather than resets.
// The line part and the KA parts are not touched.
void CSchStyle::fillOstrel(const QDomElement& element)
{
    name = element.attribute(QStringLiteral("Name"));
    const QDomElement background = element.firstChildElement(QStringLiteral("Background"));
    if (!background.isNull() && styleBackground)
        styleBackground->fillOstrel(background);
    const QDomElement border = element.firstChildElement(QStringLiteral("Border"));
    if (!border.isNull() && styleBorder)
        styleBorder->fillOstrel(border);
    const QDomElement figure = element.firstChildElement(QStringLiteral("Figure"));
    if (!figure.isNull() && styleFigure)
        styleFigure->fillOstrel(figure);
}

// Only the first child of each name is read, and a missing one leaves its part unchanged. hasKA is
// set even by an empty "KA" element and is not reset here.
void CSchStyle::fillVarno(const QDomElement& element)
{
    readVarnoStyle(this, AttributeSource(element));
    const QDomElement line = element.firstChildElement(QStringLiteral("Line"));
    if (!line.isNull() && styleLine)
        styleLine->fillVarno(line);
    const QDomElement background = element.firstChildElement(QStringLiteral("Background"));
    if (!background.isNull() && styleBackground)
        styleBackground->fillVarno(background);
    const QDomElement border = element.firstChildElement(QStringLiteral("Border"));
    if (!border.isNull() && styleBorder)
        styleBorder->fillVarno(border);
    const QDomElement figure = element.firstChildElement(QStringLiteral("Figure"));
    if (!figure.isNull() && styleFigure)
        styleFigure->fillVarno(figure);
    const QDomElement ka = element.firstChildElement(QStringLiteral("KA"));
    if (!ka.isNull()) {
        hasKA = true;
        fillKA(ka);
    }
}

// The children have the same names as those of the style itself, so this must be given the "KA"
// element; with the "Style" element it would copy the normal parts into the overrides.
void CSchStyle::fillKA(const QDomElement& element)
{
    const QDomElement background = element.firstChildElement(QStringLiteral("Background"));
    if (!background.isNull() && styleBackgroundKA)
        styleBackgroundKA->fillVarno(background);
    const QDomElement border = element.firstChildElement(QStringLiteral("Border"));
    if (!border.isNull() && styleBorderKA)
        styleBorderKA->fillVarno(border);
    const QDomElement line = element.firstChildElement(QStringLiteral("Line"));
    if (!line.isNull() && styleLineKA)
        styleLineKA->fillVarno(line);
}

// The reader must stand on this style's start tag, as the attributes are taken before the first
// advance. After true the caller must handle the style the reader stands on without reading on;
// false means that no start tag was left or that reader was null.
bool CSchStyle::fillVarno_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return false;
    readVarnoStyle(this, AttributeSource(*reader));
    while (TarvekXml::readNextStartElement(reader)) {
        const QStringRef tag = reader->name();
        if (tag == QLatin1String("Style"))
            return true;
        // These parts take attributes only and do not move the reader, so one skip serves all
        // three, and also an element whose part is null.
        if (tag == QLatin1String("Line") || tag == QLatin1String("Background") || tag == QLatin1String("Border")) {
            if (tag == QLatin1String("Line") && styleLine)
                styleLine->fillVarno_StreamReader(reader);
            else if (tag == QLatin1String("Background") && styleBackground)
                styleBackground->fillVarno_StreamReader(reader);
            else if (tag == QLatin1String("Border") && styleBorder)
                styleBorder->fillVarno_StreamReader(reader);
            // Passed whole, so that anything inside one of them cuts nothing short.
            TarvekXml::skipElement(reader);
        } else if (tag == QLatin1String("Figure") && styleFigure) {
            styleFigure->fillVarno_StreamReader(reader);
        } else if (tag == QLatin1String("KA")) {
            hasKA = true;
            fillKA_StreamReader(reader);
            // From the "KA" end tag Qt's skip runs on to the end tag of this
            // style: whatever follows "KA" inside it is passed.
            if (reader->isEndElement() && reader->name() == QLatin1String("KA"))
                TarvekXml::skipCurrentElement(reader);
        } else {
            TarvekXml::skipElement(reader);
        }
    }
    return false;
}

void CSchStyle::fillKA_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    while (TarvekXml::readNextStartElement(reader)) {
        const QStringRef tag = reader->name();
        if (tag == QLatin1String("Background") && styleBackgroundKA)
            styleBackgroundKA->fillVarno_StreamReader(reader);
        else if (tag == QLatin1String("Border") && styleBorderKA)
            styleBorderKA->fillVarno_StreamReader(reader);
        else if (tag == QLatin1String("Line") && styleLineKA)
            styleLineKA->fillVarno_StreamReader(reader);
        TarvekXml::skipElement(reader);
    }
}

// The order of the calls is the order of the saved attributes and children, so moving one changes
// the output. Line, fill and outline are written even with template code 1, the figure only with
// another.
void CSchStyle::serializeNode(CSchXmlNode* node)
{
    node->setAttribute(QStringLiteral("name"), name);
    if (getAnimationStatus())
        node->setAttribute(QStringLiteral("blinkingInterval"), blinkingInterval);
    if (lineColorBlinkingStatus)
        node->setAttribute(QStringLiteral("lineColorBlinkingStatus"), 1);
    if (widthBlinkingStatus) {
        node->setAttribute(QStringLiteral("widthBlinkingStatus"), 1);
        node->setAttribute(QStringLiteral("blinkingWidth"), blinkingWidth);
    }
    if (scaleBlinkingStatus) {
        node->setAttribute(QStringLiteral("scaleBlinkingStatus"), 1);
        node->setAttribute(QStringLiteral("blinkingScale"), blinkingScale_Int);
    }
    if (styleLine)
        styleLine->serializeNode(node->appendChild(QStringLiteral("Line")));
    if (styleBackground)
        styleBackground->serializeNode(node->appendChild(QStringLiteral("Background")));
    if (styleBorder)
        styleBorder->serializeNode(node->appendChild(QStringLiteral("Border")));
    if (styleFigure && styleFigure->templateType != 1)
        styleFigure->serializeNode(node->appendChild(QStringLiteral("Figure")));
    // The templates decide, not hasKA: an empty "KA" element is never written, and one that was
    // read empty is gone after saving.
    const bool lineKA = styleLineKA && styleLineKA->templateType != 1;
    const bool borderKA = styleBorderKA && styleBorderKA->templateType != 1;
    const bool fillKA = styleBackgroundKA && styleBackgroundKA->templateType != 1;
    if (lineKA || borderKA || fillKA) {
        CSchXmlNode* ka = node->appendChild(QStringLiteral("KA"));
        if (lineKA)
            styleLineKA->serializeNode(ka->appendChild(QStringLiteral("Line")));
        if (borderKA)
            styleBorderKA->serializeNode(ka->appendChild(QStringLiteral("Border")));
        if (fillKA)
            styleBackgroundKA->serializeNode(ka->appendChild(QStringLiteral("Background")));
    }
}

void CSchStyle::serialize(QDomDocument document, QDomElement element)
{
    serializeToDom([this](CSchXmlNode* node) { serializeNode(node); }, document, element);
}

// Rebuilding the colour from its three components drops the alpha: 0x80FF0000 gives an opaque 255,
// 0, 0. The figure is painted last, unrotated and without blink scaling.
void CSchStyle::draw(QPainter* painter, const QRect& rect, int colour)
{
    const QRgb rgb = QRgb(colour);
    drawBkgBorder(painter, rect);
    if (styleFigure)
        styleFigure->draw(painter, rect, QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)), 0, false);
}

void CSchStyle::drawFigure(QPainter* painter, const QRect& rect, QColor objColor, int rotation, bool useBlinkScale)
{
    if (styleFigure)
        styleFigure->draw(painter, rect, objColor, rotation, useBlinkScale);
}

// The fill covers the whole rectangle, so it has to come before the outline or it would paint over
// it.
void CSchStyle::drawBkgBorder(QPainter* painter, const QRect& rect)
{
    drawBkg(painter, rect);
    drawBorder(painter, rect);
}

void CSchStyle::drawBorder(QPainter* painter, const QRect& rect)
{
    if (styleBorder)
        styleBorder->draw(painter, rect);
}

void CSchStyle::drawBkg(QPainter* painter, const QRect& rect)
{
    if (styleBackground)
        styleBackground->draw(painter, rect);
}

// The fill comes first so that the lines lie on top. The polygon gets no contour of its own; only
// the two given lines are drawn with the outline's settings.
void CSchStyle::drawLineSegment(QPainter* painter, const QPolygonF& polygon, const QLineF& line1,
                                const QLineF& line2)
{
    if (styleBackground)
        styleBackground->drawPolygon(painter, polygon);
    if (styleBorder) {
        styleBorder->drawLine(painter, line1);
        styleBorder->drawLine(painter, line2);
    }
}

float CSchStyle::getFigureSize(const QSizeF& size) const
{
    return styleFigure ? styleFigure->getMaxDrawSize(size) : 0.0f;
}
