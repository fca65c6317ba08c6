/*
 * Keeps the look of one line or outline: a template, an animation, a static and a blinking colour,
 * a width and up to four phases. The state can come from an Ostrel element, from a Varno element
 * by DOM or stream, or from the setters, and it leaves as XML or as strokes on a painter. All data
 * members are public, so outside code can change them without the setters.
 */
#ifndef CSCHSTYLEBORDER_H
#define CSCHSTYLEBORDER_H

#include "tarvekglobal.h"
#include "stylephase.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QLineF>
#include <QRect>
#include <QString>

class CSchStyle;
class CSchXmlNode;
class QPainter;
class QXmlStreamReader;

// A line or outline of an object style: contour type 1 line, 2 outline,
// 3 switching-apparatus line (which has its own two-entry template table).
class TARVEK_EXPORT CSchStyleBorder
{
public:
    explicit CSchStyleBorder(CSchStyle* style);

    // The class declares no destructor, so destroying a border leaves this style alone, and a
    // copied border points to the same style.
    CSchStyle* style;
    int contourType;
    QString templateNameOstrel;
    QString templateName;
    int templateType;
    QString animationName;
    int animation;
    bool animated;
    bool hasBlinkingColor;
    int staticBlinking;
    // Each colour is held both as text and as QColor; code that writes one field directly has to
    // keep the other in step.
    QString colorStaticString;
    QColor colorStatic;
    QString colorBlinkingString;
    QColor colorBlinking;
    int width;
    int phaseCount;
    StylePhase phases[4];

    int getContourType() const { return contourType; }
    void setContourType(int type) { contourType = type; }

    int getTemplateType() const { return templateType; }
    static QString getTemplateNameFromIndex(int code);
    static int getIndexFromTemplateName(const QString& name);
    static QString getTemplateNameFromIndex_LineBase(int code);
    static int getIndexFromTemplateName_LineBase(const QString& name);
    void setTemplateByIndex(int code);
    void setTemplateByName(const QString& name);

    int getAnimation() const { return animation; }
    static QString getAnimationNameFromType(int code);
    static int getTypeFromAnimationName(const QString& name);
    void setAnimationByIndex(int code);
    void setAnimationByName(const QString& name);

    void setColorStatic(const QColor& colour);
    void setColorBlinking(const QColor& colour);
    QColor getColorStatic() const { return colorStatic; }
    QColor getColorBlinking() const { return colorBlinking; }
    QString getColorStaticAsString() const;
    QString getColorBlinkingAsString() const;

    void setWidth(int value);
    int getWidth() const { return width; }

    // Ostrel "Border" element of a style.
    void fillOstrel(const QDomElement& element);
    // Varno "Line" or "Border" element, DOM and stream roads (the reader stays on the start tag).
    void fillVarno(const QDomElement& element);
    void fillVarno_StreamReader(QXmlStreamReader* reader);
    // QDom objects are handles to shared data, so passing them by value still changes the caller's
    // tree.
    void serialize(QDomDocument document, QDomElement element);

    void draw(QPainter* painter, const QRect& rect);
    void drawLine(QPainter* painter, const QLineF& line);
    float getLineWidthFromScale(int width) const;

private:
    friend class CSchStyle;
    void serializeNode(CSchXmlNode* node) const;
    void applyAnimationRule();
};

#endif // CSCHSTYLEBORDER_H
