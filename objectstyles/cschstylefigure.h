/*
 * Holds the settings and drawing state of a style's marker in public fields, beside the methods
 * that fill, draw and save it. Border and background colours are kept twice, as text and as a
 * QColor, while the template, animation and alignment each have a code and a name. Input comes
 * from an Ostrel element, a Varno element or a Varno stream. Since the fields are open and the
 * inline getters return them as stored, code that writes one half of a pair directly must write
 * the other half too.
 */
#ifndef CSCHSTYLEFIGURE_H
#define CSCHSTYLEFIGURE_H

#include "tarvekglobal.h"
#include "stylephase.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Only pointers to these four appear below, so a source file that calls into them needs their own
// headers.
class CSchStyle;
class CSchXmlNode;
class QPainter;
class QXmlStreamReader;

// The marker figure of an object style, drawn at one of nine alignments of
// the style's rectangle.
class TARVEK_EXPORT CSchStyleFigure
{
public:
    // Explicit, so that a style pointer is never turned into a figure by accident in a call.
    explicit CSchStyleFigure(CSchStyle* style);

    // Not owned: no destructor is declared to delete it, so the style has to outlive every use of
    // it through this figure.
    CSchStyle* style;
    QString templateNameOstrel;
    QString templateName;
    int templateType;
    QString animationName;
    int animation;
    bool animated;
    float triangleCornerSize;
    int borderWidth;
    QString borderColorStaticString;
    QColor borderColorStatic;
    QString borderColorBlinkingString;
    QColor borderColorBlinking;
    QString bkgColorStaticString;
    QColor bkgColorStatic;
    bool transparent;
    QString bkgColorBlinkingString;
    QColor bkgColorBlinking;
    bool hasBlinkingColor;
    int staticBlinking;
    int drawX;
    int drawY;
    int diameter;
    QFont font;
    QString alignmentName;
    QString alignmentNameOstrel;
    int alignment;
    int alignmentDraw;
    int sizeAbsolute;
    int sizeWidth;
    int shift;
    int shiftX;
    int shiftY;
    bool useBlinkScale;
    int arcStart;
    int arcSpan;
    int borderPhaseCount;
    // Room for four entries, so borderPhaseCount must stay within 0 to 4;
    // ObjStyle::readOstrelPhases stops at the same limit.
    StylePhase borderPhases[4];
    int bkgPhaseCount;
    StylePhase bkgPhases[4];

    // Reads the stored code and does not look at templateName, so a name assigned directly goes
    // unnoticed here.
    int getTemplateType() const { return templateType; }
    static QString getTemplateNameFromIndex(int code);
    static int getTemplateIndexFromName(const QString& name);
    void setTemplateByIndex(int code);
    void setTemplateByName(const QString& name);

    int getAnimation() const { return animation; }
    static QString getAnimationNameFromType(int code);
    static int getTypeFromAnimationName(const QString& name);
    void setAnimationByIndex(int code);
    void setAnimationByName(const QString& name);

    int getAlignment() const { return alignment; }
    static QString getAlignmentNameByIndex(int code);
    void setAlignmentAsIndex(int code);

    void setColorBorderStatic(const QColor& colour);
    void setColorBorderBlinking(const QColor& colour);
    void setColorBkgStatic(const QColor& colour);
    void setColorBkgBlinking(const QColor& colour);
    QColor getBorderColorStatic() const { return borderColorStatic; }
    QColor getBorderBlinkingColor() const { return borderColorBlinking; }
    QColor getBkgColorStatic() const { return bkgColorStatic; }
    QColor getBkgBlinkingColor() const { return bkgColorBlinking; }
    QString getBorderColorStaticAsString() const;
    QString getBorderBlinkingColorAsString() const;
    QString getBkgColorStaticAsString() const;
    QString getBkgBlinkingColorAsString() const;

    void setBorderWidth(int value);
    int getBorderWidth() const { return borderWidth; }

    static int getCornersSetRotated(int alignment, int rotation);

    // Ostrel "Figure" element and its "Border" and "Background" children.
    void fillOstrel(const QDomElement& element);
    void fillOstrel_PhaseBorder(const QDomElement& element);
    void fillOstrel_PhaseBackground(const QDomElement& element);
    // Varno "Figure" element; the stream road returns on its end tag.
    void fillVarno(const QDomElement& element);
    void fillVarno_StreamReader(QXmlStreamReader* reader);
    // Both arguments are Qt handles: the copies refer to the caller's tree, so attributes set on
    // the element show up there.
    void serialize(QDomDocument document, QDomElement element);

    // The last parameter hides the field of the same name inside the body; the field is reached
    // there only through this->.
    void draw(QPainter* painter, const QRect& rect, QColor objColor, int rotation, bool useBlinkScale);
    void drawTriangle(QPainter* painter, const QRect& rect);
    void drawCorner(QPainter* painter, const QRect& rect);
    void drawCircle(QPainter* painter, const QRect& rect);
    void drawSquare(QPainter* painter, const QRect& rect);
    void drawPlus(QPainter* painter, const QRect& rect);
    void drawKrest(QPainter* painter, const QRect& rect, QColor objColor);
    void drawArc(QPainter* painter, const QRect& rect);
    void drawQuestion(QPainter* painter, const QRect& rect);
    void drawK(QPainter* painter, const QRect& rect);
    void drawP(QPainter* painter, const QRect& rect);
    void drawOneSign(QPainter* painter, const QRect& rect, const QString& text);

    void calcDrawShift();
    void calcXYDiameter(const QRect& rect);
    void calcArc();
    void calcFont();
    // This and the next two are const and return their result, so a caller that wants to keep it
    // must store it.
    float calcDiameter(const QSizeF& size) const;
    float calcTriangleCornerSize(const QSizeF& size) const;
    float getMaxDrawSize(const QSizeF& size) const;
    bool calcUpdateRect(const QRect& rect, int rotation, float scale, QRectF* result);
    void calcDrawAttribute() {}

private:
    // Lets the style reach the private members below, serializeNode among them.
    friend class CSchStyle;
    void serializeNode(CSchXmlNode* node) const;
    float blinkFactor() const;
    bool hiddenInPhase() const;
    void prepareAlignment(int rotation);
};

#endif // CSCHSTYLEFIGURE_H
