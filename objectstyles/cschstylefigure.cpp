/*
 * Loads, saves and draws one small figure, such as a triangle, circle or letter, placed at a
 * corner, an edge middle or the centre of an object's rectangle. Two XML forms or the setters fill
 * the state, which is mostly numeric codes with matching names: templates 1 to 11, places 41 to
 * 49, animations 1 to 3. draw() first fixes the blink scale, the rotated place and the shift, then
 * the pen and brush, and only then calls the helper for the template. The helpers read those
 * results from members, so calling one on its own uses whatever the last preparation left there.
 */
#include "cschstylefigure.h"

#include "cschstyle.h"
#include "cschxmlnode_p.h"
#include "objstyleutil_p.h"
#include "tarvekxmlreader_p.h"

#include <QPainter>
#include <QXmlStreamReader>

using namespace ObjStyle;

namespace {

const NameTable& figureNames()
{
    // The order is the template code minus one: "Circle" sits at 2 and has code 3. A new name has
    // to go at the end, or the existing codes change meaning.
    static const NameTable names{"None",  "Triangle", "Circle",   "Square", "Corner", "Plus",
                                    "Krest", "Arc",      "Question", "SignK",  "SignP"};
    return names;
}

// Attributes of "Figure"; false when the template names no figure and nothing more is read.
bool readVarnoFigure(CSchStyleFigure* fig, const AttributeSource& attrs)
{
    QString name = attrs.text(QLatin1String("template"));
    if (name.isEmpty())
        name = QStringLiteral("None");
    fig->templateType = CSchStyleFigure::getTemplateIndexFromName(name);
    fig->templateName = figureNames().shared(name, fig->templateType - 1);
    // A missing template and an unknown name both arrive here as code 1. Size, place, animation
    // and colours then keep the values they had before the call.
    if (fig->templateType == 1)
        return false;
    // Only -1 makes sizeWidth count; with other values the size comes from the rectangle when
    // drawing.
    fig->sizeAbsolute = readInt(attrs, QLatin1String("sizeAbsolute"), 0);
    fig->sizeWidth = readInt(attrs, QLatin1String("sizeWidth"), 0);
    fig->alignmentName = sharedAlignmentName(attrs.text(QLatin1String("alignment")));
    fig->alignment = alignmentCode(fig->alignmentName);
    // calcDrawShift() reads alignmentDraw and shift, so both must be set before it runs. No
    // rotation is known yet, so the drawn place equals the stored one.
    fig->alignmentDraw = fig->alignment;
    fig->shift = readInt(attrs, QLatin1String("shift"), 0);
    fig->calcDrawShift();
    fig->animation = animationFromBlinking(readInt(attrs, QLatin1String("blinking"), 0));
    fig->animationName = animationName3(fig->animation);
    fig->animated = fig->animation != 1;
    // Has to be set before the Background and Border parts are read, because both look at it to
    // decide whether to take a blinking colour.
    fig->hasBlinkingColor = fig->animated;
    return true;
}

void readVarnoFigureBackground(CSchStyleFigure* fig, const AttributeSource& attrs)
{
    fig->transparent = readFlag(attrs, QLatin1String("transparent"));
    readColor(attrs, QLatin1String("colorStatic"), &fig->bkgColorStaticString, &fig->bkgColorStatic);
    // For a figure that does not blink, the previous blinking colour stays as it was.
    if (fig->hasBlinkingColor)
        readColor(attrs, QLatin1String("colorBlinking"), &fig->bkgColorBlinkingString, &fig->bkgColorBlinking);
}

void readVarnoFigureBorder(CSchStyleFigure* fig, const AttributeSource& attrs)
{
    fig->borderWidth = readInt(attrs, QLatin1String("width"), 1);
    readColor(attrs, QLatin1String("colorStatic"), &fig->borderColorStaticString, &fig->borderColorStatic);
    if (fig->hasBlinkingColor)
        readColor(attrs, QLatin1String("colorBlinking"), &fig->borderColorBlinkingString,
                  &fig->borderColorBlinking);
}

struct Box
{
    // QRect::right() is left + width - 1, so r1 and b1 are one past the last pixel. With left 10
    // and width 50, right() is 59, w is 50 and r1 is 60. The 64-bit fields keep sums at the ends
    // of the int range from overflowing.
    qint64 left, top, w, h, r1, b1;
    explicit Box(const QRect& rect)
        : left(rect.left())
        , top(rect.top())
        , w(qint64(rect.right()) - rect.left() + 1)
        , h(qint64(rect.bottom()) - rect.top() + 1)
        , r1(qint64(rect.right()) + 1)
        , b1(qint64(rect.bottom()) + 1)
    {
    }
};

QPoint pt(qint64 x, qint64 y)
{
    return QPoint(sat(x), sat(y));
}

// Takes 64-bit ends so that callers can add offsets to box edges freely; the narrowing to int
// happens once, in pt().
void drawIntLine(QPainter* painter, qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    const QLine line(pt(x1, y1), pt(x2, y2));
    painter->drawLines(&line, 1);
}

} // namespace

// Starts as no figure, and template 1 makes draw() return at once. Names and codes agree, as do
// colour texts and colours. The sizeWidth of 33 has no effect until sizeAbsolute becomes -1.
CSchStyleFigure::CSchStyleFigure(CSchStyle* owner)
    : style(owner)
    , templateName(QStringLiteral("None"))
    , templateType(1)
    , animationName(QStringLiteral("Static"))
    , animation(1)
    , animated(false)
    , triangleCornerSize(0.0f)
    , borderWidth(1)
    , borderColorStaticString(QStringLiteral("rgb(0,0,255)"))
    , borderColorStatic(0, 0, 255)
    , borderColorBlinkingString(QStringLiteral("rgb(255,0,0)"))
    , borderColorBlinking(255, 0, 0)
    , bkgColorStaticString(QStringLiteral("rgb(0,255,0)"))
    , bkgColorStatic(0, 255, 0)
    , transparent(false)
    , bkgColorBlinkingString(QStringLiteral("rgb(255,255,255)"))
    , bkgColorBlinking(255, 255, 255)
    , hasBlinkingColor(false)
    , staticBlinking(1)
    , drawX(0)
    , drawY(0)
    , diameter(0)
    , alignmentName(QStringLiteral("LeftTop"))
    , alignment(41)
    , alignmentDraw(41)
    , sizeAbsolute(0)
    , sizeWidth(33)
    , shift(0)
    , shiftX(0)
    , shiftY(0)
    , useBlinkScale(false)
    , arcStart(0)
    , arcSpan(0)
    , borderPhaseCount(0)
    , bkgPhaseCount(0)
{
}

QString CSchStyleFigure::getTemplateNameFromIndex(int code)
{
    // Guards the table lookup: 0 or 12 gives "None" instead of an index outside the eleven names.
    if (code < 1 || code > 11)
        return QStringLiteral("None");
    return figureNames().at(code - 1);
}

int CSchStyleFigure::getTemplateIndexFromName(const QString& name)
{
    // The comparison is exact, including case. A name that is not found gives 1, the same code as
    // "None".
    for (int i = 0; i < 11; ++i) {
        if (name == figureNames().at(i))
            return i + 1;
    }
    return 1;
}

void CSchStyleFigure::setTemplateByIndex(int code)
{
    // The code is stored as given, even when the name falls back to "None". For a code such as 12,
    // draw() reaches its default case and paints no shape.
    templateType = code;
    templateName = getTemplateNameFromIndex(code);
}

void CSchStyleFigure::setTemplateByName(const QString& name)
{
    // The name is kept as given even when its code becomes 1, so serializeNode() writes an unknown
    // name back unchanged.
    templateName = name;
    templateType = getTemplateIndexFromName(name);
}

QString CSchStyleFigure::getAnimationNameFromType(int code)
{
    return animationName3(code);
}

int CSchStyleFigure::getTypeFromAnimationName(const QString& name)
{
    return animationCode3(name);
}

void CSchStyleFigure::setAnimationByIndex(int code)
{
    animation = code;
    animationName = getAnimationNameFromType(code);
    // Codes 2 and 3 both count as animated; hiddenInPhase() is what tells them apart when drawing.
    animated = animation != 1;
}

void CSchStyleFigure::setAnimationByName(const QString& name)
{
    animationName = name;
    animation = getTypeFromAnimationName(name);
    animated = animation != 1;
}

QString CSchStyleFigure::getAlignmentNameByIndex(int code)
{
    return ObjStyle::alignmentName(code);
}

void CSchStyleFigure::setAlignmentAsIndex(int code)
{
    // Only the stored place changes here. alignmentDraw and the shift follow at the next
    // prepareAlignment().
    alignment = code;
    alignmentName = getAlignmentNameByIndex(code);
}

void CSchStyleFigure::setColorBorderStatic(const QColor& colour)
{
    borderColorStatic = colour;
    // QColor::name() gives the "#rrggbb" form without alpha, so after a setter the text looks
    // different from the constructor's "rgb(0,0,255)" form.
    borderColorStaticString = colour.name();
}

void CSchStyleFigure::setColorBorderBlinking(const QColor& colour)
{
    borderColorBlinking = colour;
    borderColorBlinkingString = colour.name();
}

void CSchStyleFigure::setColorBkgStatic(const QColor& colour)
{
    bkgColorStatic = colour;
    bkgColorStaticString = colour.name();
}

void CSchStyleFigure::setColorBkgBlinking(const QColor& colour)
{
    bkgColorBlinking = colour;
    bkgColorBlinkingString = colour.name();
}

QString CSchStyleFigure::getBorderColorStaticAsString() const
{
    // Built from the QColor, not from the stored text: the default border gives "#0000ff" although
    // borderColorStaticString holds "rgb(0,0,255)".
    return borderColorStatic.name();
}

QString CSchStyleFigure::getBorderBlinkingColorAsString() const
{
    return borderColorBlinking.name();
}

QString CSchStyleFigure::getBkgColorStaticAsString() const
{
    return bkgColorStatic.name();
}

QString CSchStyleFigure::getBkgBlinkingColorAsString() const
{
    return bkgColorBlinking.name();
}

void CSchStyleFigure::setBorderWidth(int value)
{
    // Values outside 1 to 10 move to the nearer end: 0 becomes 1 and 25 becomes 10.
    borderWidth = qBound(1, value, 10);
}

int CSchStyleFigure::getCornersSetRotated(int code, int rotation)
{
    // The centre turns onto itself. Without this exit it would be taken for a place on the ring:
    // at 90 degrees 49 would become 43.
    if (code == 49)
        return 49;
    // The ring 41..48 turns by two places a quarter turn clockwise.
    if (rotation == 90 || rotation == -270)
        return code > 46 ? qMin(code - 6, 48) : qMax(code + 2, 41);
    // Two places back, which is six forward when the step would fall below 41: 43 becomes 41, and
    // 41 becomes 47. The qMin and qMax keep codes from outside the ring within 41 to 48.
    if (rotation == -90 || rotation == 270)
        return code > 42 ? qMin(code - 2, 48) : qMax(code + 6, 41);
    // Half a turn swaps opposite places: 41 and 45, or 44 and 48.
    if (rotation == 180 || rotation == -180)
        return code > 44 ? qMin(code - 4, 48) : qMax(code + 4, 41);
    // Other angles, 360 among them, do not turn the place; it is only held within the ring.
    return qBound(41, code, 48);
}

void CSchStyleFigure::fillOstrel(const QDomElement& element)
{
    // Position i stands for template i + 2. The words differ from the template names: "fcKrest" at
    // 4 gives 6, Plus, while "fcDKrest" at 5 gives 7, Krest.
    static const char* const words[] = {"fcTriangle", "fcCircle", "fcRect",     "fcCorner", "fcKrest",
                                        "fcDKrest",   "fcArc",    "fcQuestion", "fcK",      "fcP"};
    templateNameOstrel = element.attribute(QStringLiteral("Code"));
    templateType = 1;
    for (int i = 0; i < 10; ++i) {
        if (templateNameOstrel == QLatin1String(words[i]))
            templateType = i + 2;
    }
    templateName = getTemplateNameFromIndex(templateType);
    // The attribute can only yield 1 or 2; 3 is worked out further down from the blinking colours.
    animation = element.attribute(QStringLiteral("Animation")) == QLatin1String("baBlinking") ? 2 : 1;
    animationName = getAnimationNameFromType(animation);
    animated = animation != 1;
    sizeAbsolute = element.attribute(QStringLiteral("SizeAbsolute")).toInt();
    sizeWidth = element.attribute(QStringLiteral("SizeWidth")).toInt();

    // Both parts are read before the colour rules below, which compare the border with the
    // background.
    const QDomElement border = element.firstChildElement(QStringLiteral("Border"));
    if (!border.isNull())
        fillOstrel_PhaseBorder(border);
    const QDomElement background = element.firstChildElement(QStringLiteral("Background"));
    if (!background.isNull())
        fillOstrel_PhaseBackground(background);

    const bool borderClear = isTransparentText(borderColorStaticString);
    const bool bkgClear = isTransparentText(bkgColorStaticString);
    // When just one of the two static colours is transparent, that part borrows the other's, so
    // the figure shows in a single colour. A border that borrows is also reset to width 1. If both
    // or neither are transparent, nothing changes.
    if (borderClear && !bkgClear) {
        borderColorStaticString = bkgColorStaticString;
        borderColorStatic = bkgColorStatic;
        borderWidth = 1;
    } else if (!borderClear && bkgClear) {
        bkgColorStaticString = borderColorStaticString;
        bkgColorStatic = borderColorStatic;
    }

    // Triangle, circle and square keep their fill; the others get zero alpha. This follows the
    // borrowing above, since a border taking the background colour afterwards would become
    // invisible too. The colour texts are left alone.
    const bool boxFigure = templateType >= 2 && templateType <= 4;
    if (!boxFigure) {
        bkgColorStatic.setAlpha(0);
        bkgColorBlinking.setAlpha(0);
    }
    // The background matters only for the three filled shapes, as the others have just lost their
    // fill.
    const bool blinkClear = isTransparentText(borderColorBlinkingString)
                            || (boxFigure && isTransparentText(bkgColorBlinkingString));
    // Blinking to a transparent colour means disappearing, so it becomes animation 3, which
    // hiddenInPhase() skips. The animated flag stays true, because 3 is not 1 either.
    if (animation == 2 && blinkClear) {
        animation = 3;
        animationName = getAnimationNameFromType(3);
    }

    const QDomElement corners = element.firstChildElement(QStringLiteral("CornersSet"));
    if (corners.isNull()) {
        alignmentNameOstrel = QStringLiteral("cvLeftTop");
        alignment = 41;
    } else {
        // Listed in the order of the place codes, so position 3, "cvRightCenter", gives 44. Text
        // that matches no word leaves 41, left top.
        static const char* const cornerWords[] = {"cvLeftTop",      "cvCenterTop",  "cvRightTop",
                                                  "cvRightCenter",  "cvRightBottom", "cvCenterBottom",
                                                  "cvLeftBottom",   "cvLeftCenter", "cvCenter"};
        alignmentNameOstrel = corners.text();
        alignment = 41;
        for (int i = 0; i < 9; ++i) {
            if (alignmentNameOstrel == QLatin1String(cornerWords[i]))
                alignment = 41 + i;
        }
    }
    alignmentName = getAlignmentNameByIndex(alignment);
}

void CSchStyleFigure::fillOstrel_PhaseBorder(const QDomElement& element)
{
    borderPhaseCount = readOstrelPhases(style, element, borderPhases, false);
    // Two phases mark the figure as animated even if its Animation attribute did not. The
    // animation code itself stays as it was.
    if (borderPhaseCount == 2)
        animated = true;
    applyPhaseColors(borderPhases, borderPhaseCount, &borderColorStaticString, &borderColorStatic,
                     &borderColorBlinkingString, &borderColorBlinking);
    // The width comes from the first phase only; with no phases the earlier width remains.
    if (borderPhaseCount >= 1)
        borderWidth = borderPhases[0].width;
}

void CSchStyleFigure::fillOstrel_PhaseBackground(const QDomElement& element)
{
    bkgPhaseCount = readOstrelPhases(style, element, bkgPhases, false);
    // Same rule as for the border: either part with two phases is enough to set the flag.
    if (bkgPhaseCount == 2)
        animated = true;
    applyPhaseColors(bkgPhases, bkgPhaseCount, &bkgColorStaticString, &bkgColorStatic, &bkgColorBlinkingString,
                     &bkgColorBlinking);
}

void CSchStyleFigure::fillVarno(const QDomElement& element)
{
    // The attribute readers are shared with the stream road, so a change in them reaches both. A
    // missing child leaves its part's values untouched.
    if (!readVarnoFigure(this, AttributeSource(element)))
        return;
    const QDomElement background = element.firstChildElement(QStringLiteral("Background"));
    if (!background.isNull())
        readVarnoFigureBackground(this, AttributeSource(background));
    const QDomElement border = element.firstChildElement(QStringLiteral("Border"));
    if (!border.isNull())
        readVarnoFigureBorder(this, AttributeSource(border));
}

void CSchStyleFigure::fillVarno_StreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    // Even without a figure the element has to be passed, or the caller would meet its Background
    // and Border children next.
    if (!readVarnoFigure(this, AttributeSource(*reader))) {
        TarvekXml::skipElement(reader);
        return;
    }
    // The parts may come in either order. Attributes are read while the reader still stands on the
    // start tag, before skipElement() moves on.
    while (TarvekXml::readNextStartElement(reader)) {
        if (reader->name() == QLatin1String("Background"))
            readVarnoFigureBackground(this, AttributeSource(*reader));
        else if (reader->name() == QLatin1String("Border"))
            readVarnoFigureBorder(this, AttributeSource(*reader));
        // Children of the two parts carry nothing; they are passed whole.
        TarvekXml::skipElement(reader);
    }
}

void CSchStyleFigure::serializeNode(CSchXmlNode* node) const
{
    node->setAttribute(QStringLiteral("template"), templateName);
    node->setAttribute(QStringLiteral("alignment"), alignmentName);
    // The attribute counts from 0 and the code from 1, so animation 3 is written as 2. The
    // subtraction is done in 64 bits and cannot overflow.
    node->setAttribute(QStringLiteral("blinking"), QString::number(qint64(animation) - 1));
    node->setAttribute(QStringLiteral("sizeAbsolute"), sizeAbsolute);
    // Size and shift are written for the absolute mode only; readVarnoFigure() takes 0 for each
    // when it is absent.
    if (sizeAbsolute == -1) {
        node->setAttribute(QStringLiteral("sizeWidth"), sizeWidth);
        node->setAttribute(QStringLiteral("shift"), shift);
    }
    CSchXmlNode* background = node->appendChild(QStringLiteral("Background"));
    if (transparent)
        background->setAttribute(QStringLiteral("transparent"), 1);
    // The stored text is written, not the QColor, so the alpha that fillOstrel() clears on some
    // templates does not show here.
    background->setAttribute(QStringLiteral("colorStatic"), bkgColorStaticString);
    if (animated)
        background->setAttribute(QStringLiteral("colorBlinking"), bkgColorBlinkingString);
    CSchXmlNode* border = node->appendChild(QStringLiteral("Border"));
    border->setAttribute(QStringLiteral("colorStatic"), borderColorStaticString);
    if (animated)
        border->setAttribute(QStringLiteral("colorBlinking"), borderColorBlinkingString);
    border->setAttribute(QStringLiteral("width"), borderWidth);
}

void CSchStyleFigure::serialize(QDomDocument document, QDomElement element)
{
    // Passes the node writer on as a callback, so DOM output has the same layout as
    // serializeNode().
    serializeToDom([this](CSchXmlNode* node) { serializeNode(node); }, document, element);
}

// ---- drawing ----

float CSchStyleFigure::blinkFactor() const
{
    // Scaling needs the caller's request, the style's switch and the style's second phase
    // together; a null style means no scaling. useBlinkScale is set by draw(), so calcUpdateRect()
    // works with the value from the last drawing.
    if (style && useBlinkScale && style->scaleBlinkingStatus && style->staticBlinking == 2)
        return style->blinkingScale;
    return 1.0f;
}

bool CSchStyleFigure::hiddenInPhase() const
{
    // Animation 3 shows the figure in the first phase and nothing in the second.
    return staticBlinking == 2 && animation == 3;
}

void CSchStyleFigure::prepareAlignment(int rotation)
{
    // The stored place is never changed by a rotation, so repeated drawing does not add turns up.
    // The shift comes second because its signs depend on the place just chosen.
    alignmentDraw = rotation != 0 ? getCornersSetRotated(alignment, rotation) : alignment;
    calcDrawShift();
}

void CSchStyleFigure::draw(QPainter* painter, const QRect& rect, QColor objColor, int rotation, bool blinkScale)
{
    if (!painter || templateType == 1 || hiddenInPhase())
        return;
    // Must come before any geometry, since blinkFactor() reads it for sizes, insets and shifts.
    useBlinkScale = blinkScale;
    prepareAlignment(rotation);

    const bool phase1 = staticBlinking == 1;
    // Only the static colour goes through correctedStatic(); the blinking colour is used as
    // stored.
    QPen pen(phase1 ? correctedStatic(style, borderColorStatic, 3) : borderColorBlinking);
    pen.setWidth(penWidth(borderWidth));
    painter->setPen(pen);
    if (transparent) {
        painter->setBrush(Qt::NoBrush);
    } else {
        QColor fill = phase1 ? correctedStatic(style, bkgColorStatic, 3) : bkgColorBlinking;
        // A fully transparent fill gives way to the object's colour, but only if that one is fully
        // opaque. The transparent flag wins over this, because its branch never looks at objColor.
        if (fill.alpha() == 0 && objColor.alpha() == 255)
            fill = objColor;
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
    }

    switch (templateType) {
    case 2: drawTriangle(painter, rect); break;
    case 3: drawCircle(painter, rect); break;
    case 4: drawSquare(painter, rect); break;
    case 5: drawCorner(painter, rect); break;
    case 6: drawPlus(painter, rect); break;
    // The only helper given objColor, as it paints its own square behind the strokes.
    case 7: drawKrest(painter, rect, objColor); break;
    case 8: drawArc(painter, rect); break;
    case 9: drawQuestion(painter, rect); break;
    case 10: drawK(painter, rect); break;
    case 11: drawP(painter, rect); break;
    default: break;
    }
    // Keeps the figure's fill from spilling into whatever is painted next. The pen is left as the
    // helper set it.
    painter->setBrush(Qt::NoBrush);
}

void CSchStyleFigure::calcDrawShift()
{
    // Held in 64 bits so that negating the smallest int is defined.
    const qint64 s = shift;
    qint64 x = 0;
    qint64 y = 0;
    // The signs push the figure inwards from its edge: a shift of 5 at 43, right top, gives x -5
    // and y 5. An edge middle moves on one axis only, and the centre does not move.
    switch (alignmentDraw) {
    case 41: x = s; y = s; break;
    case 42: y = s; break;
    case 43: x = -s; y = s; break;
    case 44: x = -s; break;
    case 45: x = -s; y = -s; break;
    case 46: y = -s; break;
    case 47: x = s; y = -s; break;
    case 48: x = s; break;
    default: break;
    }
    shiftX = sat(x);
    shiftY = sat(y);
}

void CSchStyleFigure::calcXYDiameter(const QRect& rect)
{
    const Box b(rect);
    const float k = blinkFactor();
    // Without an absolute size the figure takes a third of the shorter side: a 60 by 30 rectangle
    // gives 10. Zero or negative sizes become 1 before scaling.
    float d0 = sizeAbsolute == -1 ? float(sizeWidth) : float(qMin(b.w, b.h)) / 3.0f;
    if (d0 <= 0.0f)
        d0 = 1.0f;
    const qint64 d = truncF(d0 * k);
    diameter = int(d);
    // Half the border width rounded up, so that the outline stays inside the rectangle: width 1 or
    // 2 gives 1, width 3 gives 2.
    const qint64 e = truncF(float((qint64(borderWidth) + 1) / 2) * k);
    qint64 x = b.left + e;
    qint64 y = b.top + e;
    const qint64 midX = b.left + (b.w - d) / 2;
    const qint64 midY = b.top + (b.h - d) / 2;
    const qint64 farX = b.r1 - e - d;
    const qint64 farY = b.b1 - e - d;
    // x and y start at left top, so each case replaces only what differs. In a 60 by 30 rectangle
    // at the origin with diameter 10 and border 1, place 45 gives x = 60 - 1 - 10 = 49 and y = 19.
    // Centred axes do not use the inset.
    switch (alignmentDraw) {
    case 42: x = midX; break;
    case 43: x = farX; break;
    case 44: x = farX; y = midY; break;
    case 45: x = farX; y = farY; break;
    case 46: x = midX; y = farY; break;
    case 47: y = farY; break;
    case 48: y = midY; break;
    case 49: x = midX; y = midY; break;
    default: break;
    }
    // The shift is not included; shiftedBox() adds it for the shapes that use it.
    drawX = sat(x);
    drawY = sat(y);
}

namespace {
// The figure box moved by the scaled signed shift.
QRect shiftedBox(const CSchStyleFigure* fig, float k)
{
    // Needs calcXYDiameter() to have run for the same rectangle. The shift already carries its
    // sign, so it is added, and it is scaled like the diameter to keep the proportions while
    // blinking.
    const qint64 x = qint64(fig->drawX) + truncF(float(fig->shiftX) * k);
    const qint64 y = qint64(fig->drawY) + truncF(float(fig->shiftY) * k);
    return QRect(sat(x), sat(y), fig->diameter, fig->diameter);
}
} // namespace

void CSchStyleFigure::drawCircle(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawEllipse(shiftedBox(this, blinkFactor()));
    // Smoothing is switched off rather than restored, so later drawing starts without it.
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void CSchStyleFigure::drawSquare(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    const QRect box = shiftedBox(this, blinkFactor());
    painter->drawRects(&box, 1);
}

void CSchStyleFigure::drawPlus(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    const QRect box = shiftedBox(this, blinkFactor());
    // The centre is built from the same rounded half as the arms, which keeps them equal: diameter
    // 11 gives h 5, and the bar runs from box.x() to box.x() + 10.
    const qint64 h = diameter / 2;
    const qint64 cx = qint64(box.x()) + h;
    const qint64 cy = qint64(box.y()) + h;
    drawIntLine(painter, cx - h, cy, cx + h, cy);
    drawIntLine(painter, cx, cy - h, cx, cy + h);
}

void CSchStyleFigure::drawKrest(QPainter* painter, const QRect& rect, QColor objColor)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    const QRect box = shiftedBox(this, blinkFactor());
    const qint64 d = diameter;
    // The centre rounds up while the half rounds down. With diameter 11 the centre is 6 in and the
    // half 5, so the strokes run from 1 to 11.
    const qint64 cx = qint64(box.x()) + (d + 1) / 2;
    const qint64 cy = qint64(box.y()) + (d + 1) / 2;
    const qint64 h = d / 2;
    // The backing square goes down first, or it would cover the strokes. Any alpha above zero is
    // enough here.
    if (objColor.alpha() != 0) {
        const QBrush brush(objColor, Qt::SolidPattern);
        painter->setBrush(brush);
        const QPoint corner = pt(cx - h, cy - h);
        painter->fillRect(QRect(corner.x(), corner.y(), diameter, diameter), brush);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawIntLine(painter, cx - h, cy - h, cx + h, cy + h);
    drawIntLine(painter, cx - h, cy + h, cx + h, cy - h);
}

void CSchStyleFigure::calcArc()
{
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 2880 is
    // half a circle. The start makes the arc bulge towards its place: 720 at 41 is 45 degrees and
    // runs to 225, round the left top.
    arcSpan = 2880;
    switch (alignmentDraw) {
    case 41: arcStart = 720; break;
    case 42: arcStart = 0; break;
    case 43: arcStart = -720; break;
    case 44: arcStart = -1440; break;
    case 45: arcStart = -2160; break;
    case 46: arcStart = 2880; break;
    case 47: arcStart = 2160; break;
    case 48: arcStart = 1440; break;
    case 49: arcStart = 0; break;
    default: arcStart = 480; break;
    }
}

void CSchStyleFigure::drawArc(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    // The size comes from calcXYDiameter() and the angles from here; both rely on the prepared
    // alignmentDraw.
    calcArc();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawArc(QRectF(drawX, drawY, diameter, diameter), arcStart, arcSpan);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void CSchStyleFigure::drawQuestion(QPainter* painter, const QRect& rect)
{
    drawOneSign(painter, rect, QStringLiteral("?"));
}

void CSchStyleFigure::drawK(QPainter* painter, const QRect& rect)
{
    drawOneSign(painter, rect, QStringLiteral("K"));
}

void CSchStyleFigure::drawP(QPainter* painter, const QRect& rect)
{
    drawOneSign(painter, rect, QStringLiteral("P"));
}

void CSchStyleFigure::calcFont()
{
    // Two thirds of the diameter and at least 1: 30 gives 20 points. The diameter has to be
    // calculated first.
    const qint64 twice = 2 * qint64(diameter);
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(twice > 2 ? int(twice / 3) : 1);
    // A wider border makes a bolder letter: width 1 gives 20, 5 gives 60, and 10 is capped at 99.
    font.setWeight(int(qBound<qint64>(0, 10 * qint64(borderWidth) + 10, 99)));
}

void CSchStyleFigure::drawOneSign(QPainter* painter, const QRect& rect, const QString& text)
{
    if (!painter)
        return;
    calcXYDiameter(rect);
    painter->setBrush(Qt::NoBrush);
    // Replaces the pen from draw(): the letter takes the border colour, while the border width
    // acts through the font weight.
    QPen pen(staticBlinking == 1 ? borderColorStatic : borderColorBlinking);
    pen.setWidth(1);
    painter->setPen(pen);
    calcFont();
    painter->setFont(font);
    const qint64 d = diameter;
    // With a point, drawText() starts at the left end of the baseline, not at the top. For
    // diameter 30 that is 7 right of and 27 below the figure's corner.
    painter->drawText(QPointF(sat(drawX + d / 3 - d / 10), sat(drawY + d - d / 10)), text);
}

float CSchStyleFigure::calcTriangleCornerSize(const QSizeF& size) const
{
    if (sizeAbsolute == -1)
        return float(sizeWidth);
    return float(qMin(size.width(), size.height())) / 3.0f;
}

float CSchStyleFigure::calcDiameter(const QSizeF& size) const
{
    // The triangle accepts a size of zero or less, but a diameter is raised to 1, as in
    // calcXYDiameter().
    const float d = calcTriangleCornerSize(size);
    return d <= 0.0f ? 1.0f : d;
}

void CSchStyleFigure::drawTriangle(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    const Box b(rect);
    const float k = blinkFactor();
    triangleCornerSize = calcTriangleCornerSize(QSizeF(double(b.w), double(b.h)));
    const qint64 s = truncF(triangleCornerSize * k);
    // Absolute values, because every case below writes the inward direction with its own sign.
    const qint64 ax = truncF(float(qAbs(qint64(shiftX))) * k);
    const qint64 ay = truncF(float(qAbs(qint64(shiftY))) * k);
    const qint64 l = b.left;
    const qint64 t = b.top;
    QPoint p[3];
    switch (alignmentDraw) {
    // A right-angled triangle fills the corner. At the origin with size 10 and no shift the points
    // are (0,10), (0,0) and (10,0).
    case 41: p[0] = pt(l + ax, t + ay + s); p[1] = pt(l + ax, t + ay); p[2] = pt(l + ax + s, t + ay); break;
    // At an edge middle the base lies on the edge and the tip points inwards: width 60 and size 10
    // give (25,0), (30,10) and (35,0).
    case 42:
        p[0] = pt(l + (b.w - s) / 2 + ax, t + ay);
        p[1] = pt(l + b.w / 2 + ax, t + ay + s);
        p[2] = pt(l + (b.w + s) / 2 + ax, t + ay);
        break;
    case 43: p[0] = pt(b.r1 - s - ax, t + ay); p[1] = pt(b.r1 - ax, t + ay); p[2] = pt(b.r1 - ax, t + ay + s); break;
    case 44:
        p[0] = pt(b.r1 - ax, t + (b.h - s) / 2 + ay);
        p[1] = pt(b.r1 - s - ax, t + b.h / 2 + ay);
        p[2] = pt(b.r1 - ax, t + (b.h + s) / 2 + ay);
        break;
    case 45:
        p[0] = pt(b.r1 - s - ax, b.b1 - ay);
        p[1] = pt(b.r1 - ax, b.b1 - ay);
        p[2] = pt(b.r1 - ax, b.b1 - s - ay);
        break;
    case 46:
        p[0] = pt(l + (b.w - s) / 2 + ax, b.b1 - ay);
        p[1] = pt(l + b.w / 2 + ax, b.b1 - s - ay);
        p[2] = pt(l + (b.w + s) / 2 + ax, b.b1 - ay);
        break;
    case 47: p[0] = pt(l + ax, b.b1 - s - ay); p[1] = pt(l + ax, b.b1 - ay); p[2] = pt(l + ax + s, b.b1 - ay); break;
    case 48:
        p[0] = pt(l + ax, t + (b.h - s) / 2 + ay);
        p[1] = pt(l + s + ax, t + b.h / 2 + ay);
        p[2] = pt(l + ax, t + (b.h + s) / 2 + ay);
        break;
    // In the centre the tip points up. For 60 by 30 and size 10 the base is at y 20 and the tip at
    // y 10.
    case 49:
        p[0] = pt(l + (b.w - s) / 2 + ax, t + (b.h + s) / 2 - ay);
        p[1] = pt(l + b.w / 2 + ax, t + (b.h - s) / 2 - ay);
        p[2] = pt(l + (b.w + s) / 2 + ax, t + (b.h + s) / 2 - ay);
        break;
    default: break;
    }
    const QPointF points[3] = {p[0], p[1], p[2]};
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawPolygon(points, 3, Qt::WindingFill);
    // p[1] is the corner or the tip, so this traces the two sides that meet there.
    painter->drawPolyline(points, 3);
}

void CSchStyleFigure::drawCorner(QPainter* painter, const QRect& rect)
{
    if (!painter)
        return;
    const Box b(rect);
    const float k = blinkFactor();
    // The relative size leaves room for the stroke: a 60 by 30 rectangle with border 1 gives 10 -
    // 1 - 1 = 8. An absolute size is taken unreduced.
    const float len = sizeAbsolute == -1 ? float(sizeWidth)
                                         : float(qMin(b.w, b.h)) / 3.0f - float(borderWidth) - 1.0f;
    const qint64 lc = truncF(len * k);
    // The inset grows with the border width, so thick strokes keep clear of the rectangle's edge.
    // Border 1 and no shift give 3, and place 41 then draws (3,11) to (3,3) to (11,3).
    const qint64 ax = truncF(float(qAbs(qint64(shiftX)) + borderWidth + 2) * k);
    const qint64 ay = truncF(float(qAbs(qint64(shiftY)) + borderWidth + 2) * k);
    const qint64 l = b.left;
    const qint64 t = b.top;
    switch (alignmentDraw) {
    case 41:
        drawIntLine(painter, l + ax, t + ay + lc, l + ax, t + ay);
        drawIntLine(painter, l + ax, t + ay, l + ax + lc, t + ay);
        break;
    // Edge middles get one bar along the edge, centred on it, instead of two strokes meeting.
    case 42: drawIntLine(painter, l + (b.w - lc) / 2, t + ay, l + (b.w + lc) / 2, t + ay); break;
    case 43:
        drawIntLine(painter, b.r1 - lc - ax, t + ay, b.r1 - ax, t + ay);
        drawIntLine(painter, b.r1 - ax, t + ay, b.r1 - ax, t + ay + lc);
        break;
    case 44: drawIntLine(painter, b.r1 - ax, t + (b.h - lc) / 2, b.r1 - ax, t + (b.h + lc) / 2); break;
    case 45:
        drawIntLine(painter, b.r1 - lc - ax, b.b1 - ay, b.r1 - ax, b.b1 - ay);
        drawIntLine(painter, b.r1 - ax, b.b1 - ay, b.r1 - ax, b.b1 - lc - ay);
        break;
    case 46: drawIntLine(painter, l + (b.w - lc) / 2, b.b1 - ay, l + (b.w + lc) / 2, b.b1 - ay); break;
    case 47:
        drawIntLine(painter, l + ax, b.b1 - lc - ay, l + ax, b.b1 - ay);
        drawIntLine(painter, l + ax, b.b1 - ay, l + ax + lc, b.b1 - ay);
        break;
    case 48: drawIntLine(painter, l + ax, t + (b.h - lc) / 2, l + ax, t + (b.h + lc) / 2); break;
    // The centre place, 49, ends here and draws nothing.
    default: break;
    }
}

float CSchStyleFigure::getMaxDrawSize(const QSizeF& size) const
{
    switch (templateType) {
    case 2:
    case 5: return calcTriangleCornerSize(size);
    // For letters this is the point size left by the last calcFont(), so it does not depend on the
    // size passed in.
    case 9:
    case 10:
    case 11: return float(font.pointSize());
    default: return calcDiameter(size);
    }
}

// Returns true only for template 7, whose own small square goes to result. Other visible templates
// store the whole rectangle and return false. With no figure, a hidden phase or an unusable scale,
// result is left untouched, so false alone does not say whether it was filled.
bool CSchStyleFigure::calcUpdateRect(const QRect& rect, int rotation, float scale, QRectF* result)
{
    // No finite positive scale, no rectangle: the cross's offset 2 / scale would be meaningless.
    if (!(scale > 0.0f) || templateType == 1 || hiddenInPhase())
        return false;
    // Overwrites the same members that draw() prepares, so the figure is placed as it would be
    // drawn at this rotation.
    prepareAlignment(rotation);
    if (templateType != 7) {
        if (result)
            *result = QRectF(rect.left(), rect.top(), double(Box(rect).w), double(Box(rect).h));
        return false;
    }
    calcXYDiameter(rect);
    const qint64 n = double(scale) > 0.8 ? qint64(diameter) : qint64(truncF(float(diameter) * scale));
    const qint64 m = n + 1;
    // Rounds an odd n up to even and leaves an even one: 11 gives 12, 10 stays 10.
    qint64 side = m - m % 2;
    qint64 x = qint64(shiftX) + drawX + 1;
    qint64 y = qint64(shiftY) + drawY + 1;
    // Zoomed out, the square moves in by 2 / scale and shrinks a little. Diameter 20 at scale 0.5
    // has side 10, moves by 4 and ends at 9; below 0.4 the side loses 2.
    if (double(scale) < 0.8) {
        const float t = 2.0f / scale;
        x = truncF(float(x) + t);
        y = truncF(float(y) + t);
        side -= double(scale) >= 0.4 ? 1 : 2;
    }
    // A tiny figure can reach zero or less after the subtraction; diameter 2 at scale 0.3 gives
    // -2, which becomes 1.
    if (side <= 0)
        side = 1;
    if (result)
        *result = QRectF(sat(x), sat(y), sat(side), sat(side));
    return true;
}
