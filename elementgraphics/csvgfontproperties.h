#ifndef CSVGFONTPROPERTIES_H
#define CSVGFONTPROPERTIES_H

#include "tarvekglobal.h"

#include <QDomElement>
#include <QFont>
#include <QString>

class QXmlStreamReader;

// SVG font attributes of an element, state or text primitive, and the QFont
// built from them (sizes are pixel sizes).
class TARVEK_EXPORT CSvgFontProperties
{
public:
    CSvgFontProperties();
    ~CSvgFontProperties();

    CSvgFontProperties(const CSvgFontProperties&) = default;
    CSvgFontProperties& operator=(const CSvgFontProperties&) = default;

    void clear();
    void fill(const QDomElement& e);
    void fill_StreamReader(QXmlStreamReader* reader);
    void serialize(QDomElement e);
    void copyFromFontProperties(CSvgFontProperties* other);

    bool checkCorrectFontWeight(const QString& text);
    bool checkCorrectFontStyle(const QString& text);
    bool checkCorrectFontStretch(const QString& text);
    static int getWeightSizeFromString(const QString& text);
    static int getStyleFromString(const QString& text);

    // The font attributes of a CSS-like "style" text ("font-size:10px;font-weight:bold"); `unused` is ignored.
    void getFontPropertiesFromStyle(const QString& style, int unused);

    QFont font;
    QString fontFamily;
    bool familyFlag1;
    bool familyFlag2;
    QString fontSize;
    bool fontSizeFlag1;
    bool fontSizeFlag2;
    int fontPixelSize;
    QString fontWeight;
    bool fontWeightFlag1;
    bool fontWeightFlag2;
    QString fontStyle;
    bool fontStyleFlag1;
    bool fontStyleFlag2;
    QString fontStretch;
    bool fontStretchFlag1;
    bool fontStretchFlag2;
    QString fontSizeAdjust;
    bool fontSizeAdjustFlag1;
    bool fontSizeAdjustFlag2;
    QString fontVariant;
    bool fontVariantFlag1;
    bool fontVariantFlag2;
};

#endif // CSVGFONTPROPERTIES_H
