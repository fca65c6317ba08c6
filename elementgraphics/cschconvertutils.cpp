/*
 * Converts "$BBGGRR" colours to "#RRGGBB" and back, and reads a colour attribute in a fixed order,
 * decimal digits first, then the library's translation, then the "$" conversion, so that a
 * translated word may itself be a "$" text.
 */
#include "cschconvertutils.h"

#include "ctarvek.h"

CSchConvertUtils::CSchConvertUtils() = default;

CSchConvertUtils::~CSchConvertUtils() = default;

QString CSchConvertUtils::convertDollarColor(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('$'), QLatin1Char('#'));
    // Only a complete "$BBGGRR" has both pairs to swap; a shorter text is left as it is.
    if (out.size() < 7)
        return out;
    // The blue pair is saved before its place is overwritten: "$FF8000" becomes "#0080FF".
    const QChar b1 = out.at(1);
    const QChar b2 = out.at(2);
    out[1] = out.at(5);
    out[2] = out.at(6);
    out[5] = b1;
    out[6] = b2;
    return out;
}

QString CSchConvertUtils::getColorFromAttr(const QDomElement& element, const QString& attributeName,
                                           CTarvek* library)
{
    QString text = element.attribute(attributeName);
    if (text.isEmpty())
        return text;

    bool allDigits = true;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            allDigits = false;
            break;
        }
    }
    if (allDigits) {
        // "255" becomes "#FF"; digits beyond the int range make toInt return 0, hence "#0".
        text = QLatin1Char('#') + QString::number(text.toInt(), 16).toUpper();
    }

    if (library)
        text = library->getTranslate(text);

    if (text.contains(QLatin1Char('$')))
        text = convertDollarColor(text);
    return text;
}

QString CSchConvertUtils::convertColorToDollar(const QColor& colour)
{
    if (!colour.isValid())
        return QStringLiteral("$000000");
    // Blue goes first and each pair is zero-padded: red 255, green 128, blue 0 gives "$0080FF".
    return QStringLiteral("$%1%2%3")
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}
