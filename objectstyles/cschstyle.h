#ifndef CSCHSTYLE_H
#define CSCHSTYLE_H

#include "tarvekglobal.h"
#include "cschstylebackground.h"
#include "cschstyleborder.h"
#include "cschstylefigure.h"
#include "stylephase.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QSizeF>
#include <QString>

class CSchStylesLibrary;
class CSchXmlNode;
class QPainter;
class QXmlStreamReader;

// A named object style: line, fill, outline and marker figure, three
// switching-apparatus overrides, and the settings of its blinking. The host
// switches the blink phase itself with setStaticBlinking.
class TARVEK_EXPORT CSchStyle
{
public:
    explicit CSchStyle(CSchStylesLibrary* library);
    ~CSchStyle();

    CSchStylesLibrary* library;
    QString name;
    CSchStyleBorder* styleLine;
    CSchStyleBackground* styleBackground;
    CSchStyleBorder* styleBorder;
    CSchStyleFigure* styleFigure;
    CSchStyleBorder* styleLineKA;
    CSchStyleBorder* styleBorderKA;
    CSchStyleBackground* styleBackgroundKA;
    bool animationStatus;
    bool hasKA;
    bool lineColorBlinkingStatus;
    bool widthBlinkingStatus;
    int blinkingWidth;
    bool scaleBlinkingStatus;
    float blinkingScale;
    int blinkingScale_Int;
    int blinkingInterval;
    int staticBlinking;
    float schemeScale;
    QColor schemeBkgColor;

    // Deletes the seven parts; the style is then only fit for destruction.
    void clear();

    void setName(const QString& text) { name = text; }
    QString getName() const { return name; }
    CSchStyleBorder* getStyleLine() const { return styleLine; }
    CSchStyleBorder* getStyleBorder() const { return styleBorder; }
    CSchStyleBackground* getStyleBackground() const { return styleBackground; }
    CSchStyleFigure* getStyleFigure() const { return styleFigure; }

    void setLineColorBlinkingStatus(bool value) { lineColorBlinkingStatus = value; }
    bool getLineColorBlinkingStatus() const { return lineColorBlinkingStatus; }
    void setWidthBlinkingStatus(bool value) { widthBlinkingStatus = value; }
    bool getWidthBlinkingStatus() const { return widthBlinkingStatus; }
    void setBlinkingWidth(int value) { blinkingWidth = value; }
    int getBlinkingWidth() const { return blinkingWidth; }
    void setScaleBlinkingStatus(bool value) { scaleBlinkingStatus = value; }
    bool getScaleBlinkingStatus() const { return scaleBlinkingStatus; }
    int getBlinkingScale_Int() const { return blinkingScale_Int; }
    float getBlinkingScale() const { return blinkingScale; }
    void setBlinkingInterval(int value) { blinkingInterval = value; }
    int getBlinkingInterval() const { return blinkingInterval; }
    int getStaticBlinking() const { return staticBlinking; }

    void setBlinkingScale_Int(int step);
    void setBlinkingScale(float factor);
    // Switches the fill, outline and figure; the line part's phase is the host's to set.
    void setStaticBlinking(int phase);
    bool getAnimationStatus();

    bool getFillKA(QColor* colour) const;
    bool getFillKA() const;
    bool getBorderKA(QColor* colour, int* width) const;
    bool getBorderKA() const;
    bool getSlidingKA(QColor* colour, int* width) const;

    void initSystemStyle_ObjectBlinking();
    void initSystemStyle_LineBlinking();

    // "$BBGGRR" to "#RRGGBB"; a text shorter than seven characters only has "$" turned into "#".
    static QString convertDollarColor(const QString& text);
    static Qt::BrushStyle getBrushStyleFromFillTemplate(int code);
    static Qt::PenStyle getPenStyleFromPenTemplate(int code);
    // The style's own colour-text parser (case-sensitive "rgb" removal).
    static QColor getColorFromRgbString(const QString& text, bool* error);
    static QColor GetColorFromString(const QString& text, bool* error);
    // The element as XML text, indented by 4 (Qt's DOM writer, attributes in its order).
    static QString domElementToString(const QDomElement& element);

    // Ostrel "Style" element.
    void fillOstrel(const QDomElement& element);
    // Varno "Style" element, DOM road.
    void fillVarno(const QDomElement& element);
    void fillKA(const QDomElement& element);
    // Stream road: true when the reader stopped on the start tag of a following "Style".
    bool fillVarno_StreamReader(QXmlStreamReader* reader);
    void fillKA_StreamReader(QXmlStreamReader* reader);
    void serialize(QDomDocument document, QDomElement element);

    // colour: the object's colour as a QRgb. Leaves the painter's pen, brush and font changed.
    void draw(QPainter* painter, const QRect& rect, int colour);
    void drawFigure(QPainter* painter, const QRect& rect, QColor objColor, int rotation, bool useBlinkScale);
    void drawBkgBorder(QPainter* painter, const QRect& rect);
    void drawBorder(QPainter* painter, const QRect& rect);
    void drawBkg(QPainter* painter, const QRect& rect);
    void drawLineSegment(QPainter* painter, const QPolygonF& polygon, const QLineF& line1, const QLineF& line2);
    float getFigureSize(const QSizeF& size) const;

private:
    friend class CSchStylesLibrary;
    // The same content in writing order, for the library's byte-stable save.
    void serializeNode(CSchXmlNode* node);
    Q_DISABLE_COPY(CSchStyle)
    void deleteParts();
};

#endif // CSCHSTYLE_H
