/*
 * Gives XML readers one way to fetch attributes, whether an element comes from a DOM tree or a
 * QXmlStreamReader, along with helpers that move a stream reader across a whole element. The
 * accessors test the DOM pointer first and use the stream's attributes when it is null. The
 * nesting check stands apart from both: it scans the decoded text for tags before a parser sees
 * it, and stops at the first tag past the limit.
 */
#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QStringRef>
#include <QTextCodec>

#include <cmath>

using namespace TarvekXml;

bool AttributeSource::has(QLatin1String name) const
{
    if (m_dom)
        return m_dom->hasAttribute(name);
    return m_stream.hasAttribute(name);
}

QString AttributeSource::text(QLatin1String name) const
{
    if (m_dom)
        return m_dom->attribute(name);
    return m_stream.value(name).toString();
}

float AttributeSource::number(QLatin1String name) const
{
    if (m_dom)
        return m_dom->attribute(name).toFloat();
    // Read in place: no text of its own is needed for a number.
    return m_stream.value(name).toFloat();
}

double AttributeSource::numberDouble(QLatin1String name) const
{
    if (m_dom)
        return m_dom->attribute(name).toDouble();
    return m_stream.value(name).toDouble();
}

// A missing attribute and one that is not a whole decimal number, such as "1.5", both fail the
// conversion and give the fallback; number() gives 0 in the missing case.
int AttributeSource::integer(QLatin1String name, int fallback) const
{
    bool ok = false;
    const int value = m_dom ? m_dom->attribute(name).toInt(&ok) : m_stream.value(name).toInt(&ok);
    return ok ? value : fallback;
}

// Clamps to plus or minus 536870912 before the cast, because casting a double outside the range of
// int is undefined. NaN fails both comparisons, so it needs its own test. Otherwise the fraction
// is dropped towards zero: 2.9 gives 2 and -2.9 gives -2.
int TarvekXml::truncToInt(double value)
{
    const double limit = double(1 << 29);
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return 1 << 29;
    if (value <= -limit)
        return -(1 << 29);
    return int(value);
}

// On any token but a start tag, skipCurrentElement would run to the end of the enclosing element,
// hence the test. Afterwards the reader stands on the matching end tag.
void TarvekXml::skipElement(QXmlStreamReader* reader)
{
    if (reader && reader->isStartElement())
        reader->skipCurrentElement();
}

// Joins the text of the element and its descendants: <a>x<b>y</b>z</a> gives "xyz". The reader
// must stand on the start tag and is left on the matching end tag.
QString TarvekXml::readElementText(QXmlStreamReader* reader)
{
    if (!reader || !reader->isStartElement())
        return QString();
    QString result;
    int depth = 0;
    for (;;) {
        switch (reader->readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            result += reader->text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 0)
                return result;
            --depth;
            break;
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Comment:
            break;
        default:
            // After an error or the end of the document readNext brings no end tag, so without
            // this exit the loop would not finish. The text gathered so far is returned.
            if (reader->hasError() || reader->atEnd())
                return result;
            break;
        }
    }
}

QString TarvekXml::nestingErrorText(int maxDepth)
{
    return QStringLiteral("The file is nested more than %1 levels deep.").arg(maxDepth);
}

namespace {
// An unterminated construct yields the text's size, which ends the caller's scan.
int indexAfter(const QString& text, int from, const QLatin1String& end)
{
    const int at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

// Element nesting of the text, counted without parsing; comments, CDATA,
// processing instructions, declarations and quoted attribute values are
// skipped, so markup inside them does not count. The count needs no valid
// encoding: it is meant for texts the parser may still accept leniently.
bool nestedTooDeepText(const QString& text, int maxDepth)
{
    int depth = 0;
    int i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < text.size()) {
        const QStringRef rest = text.midRef(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            // Searching from i + 4 keeps the opener's own dashes from counting as part of the
            // terminator.
            i = indexAfter(text, i + 4, QLatin1String("-->"));
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            i = indexAfter(text, i + 9, QLatin1String("]]>"));
        } else if (rest.startsWith(QLatin1String("<?")) || rest.startsWith(QLatin1String("<!"))) {
            i = indexAfter(text, i + 2, QLatin1String(">"));
        } else if (rest.startsWith(QLatin1String("</"))) {
            --depth;
            i = indexAfter(text, i + 2, QLatin1String(">"));
        } else {
            // A null quote means the scan is outside an attribute value; only there does '>' end
            // the tag.
            QChar quote;
            int j = i + 1;
            for (; j < text.size(); ++j) {
                const QChar c = text.at(j);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            // A self-closing tag adds no level: <a><b/></a> reaches depth 1, <a><b></b></a> depth
            // 2.
            if (j >= text.size() || text.at(j - 1) != QLatin1Char('/')) {
                if (++depth > maxDepth)
                    return true;
            }
            i = j + 1;
        }
        i = text.indexOf(QLatin1Char('<'), i);
    }
    return false;
}

} // namespace

// The markup characters are ASCII in every encoding these files use; a file
// with a byte-order mark is decoded by it first.
bool TarvekXml::isNestedTooDeep(const QByteArray& bytes, int maxDepth)
{
    // Latin-1 maps each byte to one character, so UTF-8 without a byte-order mark still scans
    // correctly: its multi-byte sequences hold no ASCII bytes.
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, latin1);
    return nestedTooDeepText(codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes), maxDepth);
}
