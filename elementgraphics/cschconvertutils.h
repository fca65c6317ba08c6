#ifndef CSCHCONVERTUTILS_H
#define CSCHCONVERTUTILS_H

#include "tarvekglobal.h"

#include <QColor>
#include <QDomElement>
#include <QString>

class CTarvek;

// Ostrel colour notation ("$BBGGRR", decimal numbers, vocabulary words)
// to and from the library's colour texts.
class TARVEK_EXPORT CSchConvertUtils
{
public:
    CSchConvertUtils();
    ~CSchConvertUtils();

    // Every "$" becomes "#" and the blue and red digit pairs swap places.
    static QString convertDollarColor(const QString& text);
    // library may be null: then no word is translated.
    // A decimal number becomes "#" and its hexadecimal digits as they stand (no swap, no padding).
    static QString getColorFromAttr(const QDomElement& element, const QString& attributeName,
                                    CTarvek* library);
    // Alpha is dropped; an invalid colour gives "$000000".
    static QString convertColorToDollar(const QColor& colour);
};

#endif // CSCHCONVERTUTILS_H
