#ifndef CSVGCOLORPAINTINGPROPERTIES_H
#define CSVGCOLORPAINTINGPROPERTIES_H

#include "tarvekglobal.h"

#include <QColor>
#include <QDomElement>
#include <QString>

class QXmlStreamReader;

// SVG painting attributes of an element, state or primitive, held by value.
// A colour the library file gave stays put unless a setter is forced.
class TARVEK_EXPORT CSvgColorPaintingProperties
{
public:
    CSvgColorPaintingProperties();
    ~CSvgColorPaintingProperties();

    CSvgColorPaintingProperties(const CSvgColorPaintingProperties&) = default;
    CSvgColorPaintingProperties& operator=(const CSvgColorPaintingProperties&) = default;

    void clear();
    void fill(const QDomElement& e);
    void fill_StreamReader(QXmlStreamReader* reader);
    void serialize(QDomElement e);

    void setFill(const QColor& color, bool force);
    void setStroke(const QColor& color, bool force);
    // The text forms: ignored where the file specified the colour (setStroke unless forced);
    // a text that is no colour gives white fill or black stroke.
    void setFill(const QString& text);
    void setStroke(const QString& text, bool force);
    // Takes effect only when forced and the file gave no width; the width is then not written back.
    void setStrokeWidth(float width, bool force);
    void setStrokeWidth_Custom(float width, bool force);
    // The drawing width only; strokeWidthOrigin keeps the width to return to.
    void setBlinkingStrokeWidth(float width);
    void copyFromColorPaintingProperties(CSvgColorPaintingProperties* other);

    // Colour text parsing; the flag behind error is always written (true = not understood).
    static QColor GetColorFromString(const QString& text, bool* error);
    static QColor getColorFromRgbString(const QString& text, bool* error);
    static QColor GetSpecifiedPaintColor(const QString& name, bool* error);

    // Colour comparison and correction against a background.
    // isSimilarColors: squared RGBA distance at most `tolerance`; isSimilarBrightness: luma difference below it.
    static bool isSimilarColors(const QColor& color, const QColor& other, int tolerance);
    static bool isSimilarBrightness(const QColor& color, const QColor& other, int tolerance);
    static QColor getBlackWhiteColor(const QColor& color);
    static QColor getCorrectBrightness(const QColor& color, float factor, int add, float divisor);

    static QColor getOstrelLighterColor(const QColor& color);
    static QColor getOstrelLighterColor_2(const QColor& color);
    static QColor getOstrelLighterColor_3(const QColor& color);
    static QColor getOstrelLighterColor_4(const QColor& color);
    static QColor getOstrelLighterColor_Style(const QColor& color);

    static QColor getOstrelDarkerColor(const QColor& color);
    static QColor getOstrelDarkerColor_2(const QColor& color);
    static QColor getOstrelDarkerColor_3(const QColor& color);
    static QColor getOstrelDarkerColor_4(const QColor& color);
    static QColor getOstrelDarkerColor_Style(const QColor& color);

    static QColor getCorrectedFromBkgColor(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_Composite(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_2(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_3(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_4(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_Style(const QColor& color, const QColor& background);
    static QColor getCorrectedFromBkgColor_Brightness(const QColor& color, const QColor& background, int step);
    static QColor getCorrectedFromBkgColor_Brightness_2(const QColor& color, const QColor& background, int step);
    // `changed` (may be null) says whether a corrected colour came back.
    static QColor getCorrectedContrast(const QColor& color, const QColor& background, bool* changed);

    QString fillText;
    QColor fillColor;
    bool fillNotSaved;
    bool fillSpecified;

    QString strokeText;
    QColor strokeColor;
    bool strokeNotSaved;
    bool strokeSpecified;

    QString strokeWidthText;
    float strokeWidth;
    float strokeWidthOrigin;
    bool strokeWidthNotSaved;
    bool strokeWidthSpecified;

    QString opacityText;
    float opacity;

    QString customColorText;
    QColor customColor;
    bool customColorSpecified;
    QString customColor1Text;
    QColor customColor1;
    bool customColor1Specified;
    QString customColor2Text;
    QColor customColor2;
    bool customColor2Specified;
};

#endif // CSVGCOLORPAINTINGPROPERTIES_H
