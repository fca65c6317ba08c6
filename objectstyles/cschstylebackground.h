/*
 * Declares the fill part of a style: template, static and blinking colour, and the phase that
 * chooses between them. The fields are public and several belong in pairs, such as code and name
 * or colour and text. The setters change both halves of a pair; whoever writes a field directly
 * has to do the same.
 */
#ifndef CSCHSTYLEBACKGROUND_H
#define CSCHSTYLEBACKGROUND_H

#include "tarvekglobal.h"
#include "stylephase.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QPolygonF>
#include <QRect>
#include <QString>

class CSchStyle;
class CSchXmlNode;
class QPainter;
class QXmlStreamReader;

// The fill of an object style (or its switching-apparatus fill).
class TARVEK_EXPORT CSchStyleBackground
{
public:
    explicit CSchStyleBackground(CSchStyle* style);

    CSchStyle* style;
    // 1 is no fill, 2 to 15 are brush patterns. setTemplateByIndex does not check the range; other
    // codes paint as solid.
    int templateType;
    QString templateName;
    QString templateNameOstrel;
    QString animationName;
    int animation;
    // Decides whether the style's setStaticBlinking reaches this part and whether colorBlinking is
    // saved.
    bool animated;
    // The text that gets saved; painting uses colorStatic.
    QString colorStaticString;
    QColor colorStatic;
    QString colorBlinkingString;
    QColor colorBlinking;
    bool hasBlinkingColor;
    // 1 shows colorStatic, any other value colorBlinking.
    int staticBlinking;
    int phaseCount;
    StylePhase phases[4];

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

    void setColorStatic(const QColor& colour);
    void setColorBlinking(const QColor& colour);
    QColor getColorStatic() const { return colorStatic; }
    QColor getColorBlinking() const { return colorBlinking; }
    QString getColorStaticAsString() const;
    QString getColorBlinkingAsString() const;

    // Ostrel "Background" element.
    void fillOstrel(const QDomElement& element);
    // Varno "Background" element, DOM and stream roads (the reader stays on the start tag).
    void fillVarno(const QDomElement& element);
    void fillVarno_StreamReader(QXmlStreamReader* reader);
    void serialize(QDomDocument document, QDomElement element);

    void draw(QPainter* painter, const QRect& rect);
    void drawPolygon(QPainter* painter, const QPolygonF& polygon);

private:
    friend class CSchStyle;
    // The same attributes in writing order, for the library's ordered save.
    void serializeNode(CSchXmlNode* node) const;
    void applyAnimationRule();
    QColor phaseColor(bool corrected) const;
};

#endif // CSCHSTYLEBACKGROUND_H
