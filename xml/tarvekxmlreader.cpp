#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QStringRef>
#include <QHash>
#include <QTextCodec>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>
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

int AttributeSource::integer(QLatin1String name, int fallback) const
{
    bool ok = false;
    const int value = m_dom ? m_dom->attribute(name).toInt(&ok) : m_stream.value(name).toInt(&ok);
    return ok ? value : fallback;
}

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

namespace {

// Readers marked after an allocation failure, and the bytes of those set
// aside: kept to the end of the process (never destroyed, so that what they
// point at stays reachable).
struct Abandoned
{
    std::mutex lock;
    std::vector<const QXmlStreamReader*> readers;
    std::vector<std::unique_ptr<unsigned char[]>> setAside;
};

Abandoned& abandoned()
{
    static Abandoned* const kept = new Abandoned;
    return *kept;
}

} // namespace

void TarvekXml::abandonReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    Abandoned& a = abandoned();
    std::lock_guard<std::mutex> lock(a.lock);
    a.readers.push_back(reader);
}

void TarvekXml::forgetReader(const QXmlStreamReader* reader)
{
    Abandoned& a = abandoned();
    std::lock_guard<std::mutex> lock(a.lock);
    a.readers.erase(std::remove(a.readers.begin(), a.readers.end(), reader), a.readers.end());
}

void TarvekXml::renewReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    // The old reader moves out whole before the new one is made, so that a
    // failed allocation puts it back as it was.
    alignas(QXmlStreamReader) unsigned char old[sizeof(QXmlStreamReader)];
    std::memcpy(old, static_cast<const void*>(reader), sizeof(QXmlStreamReader));
    try {
        new (reader) QXmlStreamReader();
    } catch (...) {
        std::memcpy(static_cast<void*>(reader), old, sizeof(QXmlStreamReader));
        throw;
    }
    Abandoned& a = abandoned();
    std::lock_guard<std::mutex> lock(a.lock);
    const auto it = std::find(a.readers.begin(), a.readers.end(), reader);
    if (it == a.readers.end()) {
        reinterpret_cast<QXmlStreamReader*>(old)->~QXmlStreamReader();
        return;
    }
    a.readers.erase(it);
    std::unique_ptr<unsigned char[]> kept(new (std::nothrow) unsigned char[sizeof(QXmlStreamReader)]);
    if (kept) {
        std::memcpy(kept.get(), old, sizeof(QXmlStreamReader));
        a.setAside.push_back(std::move(kept));
    }
}

void TarvekXml::skipElement(QXmlStreamReader* reader)
{
    if (reader && reader->isStartElement())
        skipCurrentElement(reader);
}

void TarvekXml::skipCurrentElement(QXmlStreamReader* reader)
{
    int depth = 1;
    while (depth > 0 && readNext(reader) != QXmlStreamReader::Invalid) {
        if (reader->isEndElement())
            --depth;
        else if (reader->isStartElement())
            ++depth;
    }
}

QString TarvekXml::readElementText(QXmlStreamReader* reader)
{
    if (!reader || !reader->isStartElement())
        return QString();
    QString result;
    int depth = 0;
    for (;;) {
        switch (readNext(reader)) {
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
            if (reader->hasError() || reader->atEnd())
                return result;
            break;
        }
    }
}

QByteArray TarvekXml::splitSupplementaryReferences(const QByteArray& bytes)
{
    QByteArray out;
    int copied = 0;
    for (int at = bytes.indexOf("&#"); at >= 0; at = bytes.indexOf("&#", at + 2)) {
        int i = at + 2;
        const bool hex = i < bytes.size() && bytes.at(i) == 'x';
        if (hex)
            ++i;
        const int digitsFrom = i;
        uint value = 0;
        while (i < bytes.size() && i - digitsFrom < 8) {
            const char c = bytes.at(i);
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + uint(digit);
            ++i;
        }
        if (i == digitsFrom || i >= bytes.size() || bytes.at(i) != ';' || value < 0x10000 || value > 0x10FFFF)
            continue;
        if (out.isEmpty())
            out.reserve(bytes.size() + 64);
        out.append(bytes.constData() + copied, at - copied);
        const uint v = value - 0x10000;
        out.append("&#x").append(QByteArray::number(0xD800 + (v >> 10), 16)).append(';');
        out.append("&#x").append(QByteArray::number(0xDC00 + (v & 0x3FF), 16)).append(';');
        copied = i + 1;
    }
    if (copied == 0)
        return bytes;
    out.append(bytes.constData() + copied, bytes.size() - copied);
    return out;
}

QString TarvekXml::nestingErrorText(int maxDepth)
{
    return QStringLiteral("The file is nested more than %1 levels deep.").arg(maxDepth);
}

namespace {

// ---------------------------------------------------------------------------
// Decoding for the scans below. Markup is ASCII in every encoding these files
// use, so an 8-bit file is scanned as Latin-1 (what matters is where the
// markup characters stand, not what the other bytes mean); files in 16- or
// 32-bit units are recognised as Qt's readers recognise them, by a byte-order
// mark or, without one, by the zero bytes around the first "<".

QTextCodec* wideCodec(const QByteArray& bytes)
{
    if (QTextCodec* byMark = QTextCodec::codecForUtfText(bytes, nullptr))
        return byMark->mibEnum() == 106 ? nullptr : byMark; // UTF-8 is 8-bit
    if (bytes.size() < 4)
        return nullptr;
    const auto b = [&bytes](int i) { return uchar(bytes.at(i)); };
    int mib = 0;
    if (b(0) == 0x3c && b(1) == 0 && b(2) == 0 && b(3) == 0)
        mib = 1019; // UTF-32LE
    else if (b(0) == 0 && b(1) == 0 && b(2) == 0 && b(3) == 0x3c)
        mib = 1018; // UTF-32BE
    else if (b(0) == 0x3c && b(1) == 0)
        mib = 1014; // UTF-16LE
    else if (b(0) == 0 && b(1) == 0x3c)
        mib = 1013; // UTF-16BE
    return mib ? QTextCodec::codecForMib(mib) : nullptr;
}

QString scanText(const QByteArray& bytes)
{
    if (QTextCodec* codec = wideCodec(bytes))
        return codec->toUnicode(bytes);
    // Every byte, a NUL too: the DOM parser reads past one.
    return bytes.isEmpty() ? QString() : QString::fromLatin1(bytes.constData(), bytes.size());
}

int indexAfter(const QString& text, int from, const QLatin1String& end)
{
    const int at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

bool startsAt(const QString& text, int i, const char* what)
{
    return text.midRef(i).startsWith(QLatin1String(what));
}

// From a quote at `i`: the index after its closing quote.
int afterQuoted(const QString& text, int i)
{
    const int end = text.indexOf(text.at(i), i + 1);
    return end < 0 ? text.size() : end + 1;
}

// From "<!" at `i`, a declaration that may hold quoted literals and, for the
// DOCTYPE, an internal subset in brackets (with declarations, comments and
// processing instructions of its own): the index after its closing ">".
// Brackets are counted, not followed, so no input nests the scan.
int afterDeclaration(const QString& text, int i)
{
    int brackets = 0;
    int j = i + 2;
    while (j < text.size()) {
        const QChar c = text.at(j);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            j = afterQuoted(text, j);
        } else if (brackets > 0 && startsAt(text, j, "<!--")) {
            j = indexAfter(text, j + 4, QLatin1String("-->"));
        } else if (brackets > 0 && startsAt(text, j, "<?")) {
            j = indexAfter(text, j + 2, QLatin1String("?>"));
        } else if (c == QLatin1Char('[')) {
            ++brackets;
            ++j;
        } else if (c == QLatin1Char(']')) {
            brackets = qMax(0, brackets - 1);
            ++j;
        } else if (c == QLatin1Char('>') && brackets == 0) {
            return j + 1;
        } else {
            ++j;
        }
    }
    return text.size();
}

constexpr qint64 kElementBytes = kDomElementBytes;
constexpr qint64 kAttributeMapBytes = kDomAttributeMapBytes;
constexpr qint64 kAttributeBytes = kDomAttributeBytes;
constexpr qint64 kOtherNodeBytes = kDomOtherNodeBytes;

// What a DOM parse of the bytes would build.
struct DomScan
{
    bool tooDeep = false;
    qint64 nodeBytes = 0;
};

// Element nesting and nodes counted as markup, for text past the point where
// the tokeniser gave up. Comments, CDATA, processing instructions,
// declarations (with their internal subset) and quoted attribute values are
// passed over; an end tag never takes the count below the level it started
// from.
DomScan scanMarkupText(const QString& text, int maxDepth)
{
    DomScan scan;
    int depth = 0;
    int i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < text.size()) {
        const int start = i;
        if (startsAt(text, i, "<!--")) {
            i = indexAfter(text, i + 4, QLatin1String("-->"));
        } else if (startsAt(text, i, "<![CDATA[")) {
            i = indexAfter(text, i + 9, QLatin1String("]]>"));
        } else if (startsAt(text, i, "<?")) {
            i = indexAfter(text, i + 2, QLatin1String("?>"));
        } else if (startsAt(text, i, "<!")) {
            i = afterDeclaration(text, i);
        } else if (startsAt(text, i, "</")) {
            depth = qMax(0, depth - 1);
            i = indexAfter(text, i + 2, QLatin1String(">"));
        } else {
            int attributes = 0;
            int j = i + 1;
            while (j < text.size() && text.at(j) != QLatin1Char('>')) {
                if (text.at(j) == QLatin1Char('"') || text.at(j) == QLatin1Char('\''))
                    j = afterQuoted(text, j);
                else
                    attributes += text.at(j++) == QLatin1Char('=');
            }
            if (j >= text.size() || text.at(j - 1) != QLatin1Char('/')) {
                if (++depth > maxDepth) {
                    scan.tooDeep = true;
                    return scan;
                }
            }
            scan.nodeBytes += kElementBytes + (attributes ? kAttributeMapBytes + attributes * kAttributeBytes : 0);
            i = j + 1;
        }
        scan.nodeBytes += 2 * qint64(qMin(i, int(text.size())) - start);
        if (i >= text.size())
            break;
        const int next = text.indexOf(QLatin1Char('<'), i);
        // Text up to the next markup is a node of its own.
        if (next != i)
            scan.nodeBytes += kOtherNodeBytes + 2 * qint64((next < 0 ? text.size() : next) - i);
        i = next;
    }
    return scan;
}

} // namespace

namespace {

// The encoding Qt's DOM parser takes from the start of `text` (the bytes
// as scanText() gives them), or empty: it looks for "encoding" before the
// first ">" of a text that starts with "<?xml", and takes what stands
// between the next two quotes, whatever else the declaration holds. A
// byte-order mark is passed over first, as its decoder does.
QString declaredEncoding(const QString& text)
{
    int from = 0;
    if (text.startsWith(QChar(0xfeff)))
        from = 1;
    else if (text.startsWith(QLatin1String("\xef\xbb\xbf")))
        from = 3; // UTF-8's mark, seen byte by byte
    if (!text.midRef(from).startsWith(QLatin1String("<?xml")))
        return QString();
    const int end = text.indexOf(QLatin1Char('>'), from);
    int at = text.indexOf(QLatin1String("encoding"), from);
    if (end < 0 || at < 0 || at >= end)
        return QString();
    const auto isQuote = [&text](int i) { return text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''); };
    while (at < end && !isQuote(at))
        ++at;
    int close = at + 1;
    while (close < end && !isQuote(close))
        ++close;
    return at < end ? text.mid(at + 1, close - at - 1) : QString();
}

// The codec Qt's DOM parser decodes the bytes with: the declared one (Qt
// switches to it even after a byte-order mark), else the one of a byte-order
// mark or of wide characters, else UTF-8; null for a declared encoding Qt
// does not know.
QTextCodec* codecAsDeclared(const QByteArray& bytes, const QString& scanned)
{
    const QString name = declaredEncoding(scanned);
    if (!name.isEmpty())
        return QTextCodec::codecForName(name.toLatin1());
    if (QTextCodec* codec = wideCodec(bytes))
        return codec;
    return QTextCodec::codecForMib(106);
}

// The text as Qt's DOM parser decodes the bytes (`scanned` is scanText() of
// them); UTF-8 for an encoding Qt does not know.
QString decodedAsDeclared(const QByteArray& bytes, const QString& scanned)
{
    QTextCodec* codec = codecAsDeclared(bytes, scanned);
    return (codec ? codec : QTextCodec::codecForMib(106))->toUnicode(bytes);
}

DomScan scanDom(const QByteArray& bytes, int maxDepth)
{
    DomScan scan;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    qint64 cost = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > maxDepth) {
                scan.tooDeep = true;
                return scan;
            }
            cost += kElementBytes + 2 * qint64(reader.qualifiedName().size());
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!attributes.isEmpty())
                cost += kAttributeMapBytes;
            for (const QXmlStreamAttribute& a : attributes)
                cost += kAttributeBytes + 2 * qint64(a.qualifiedName().size() + a.value().size());
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::DTD:
            cost += kOtherNodeBytes + 2 * qint64(reader.text().size());
            break;
        default:
            break;
        }
    }
    scan.nodeBytes = cost;
    if (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return scan;
    // The DOM parser reads on where the tokeniser is strict (a byte that is
    // not valid in the declared encoding, an undeclared entity): what lies
    // beyond the error still has to be measured, as markup. The nesting is
    // counted over the whole text, since the tokeniser's depth at the error
    // is not the DOM parser's.
    // Every byte is seen as markup where it stands; and Qt's DOM parser
    // decodes the encoding the file declares, in which markup may be written
    // in other bytes (UTF-7 writes "<" as "+ADw-"): that text is measured too.
    const QString text = scanText(bytes);
    DomScan rest = scanMarkupText(text, maxDepth);
    if (!rest.tooDeep) {
        const QString decoded = decodedAsDeclared(bytes, text);
        if (decoded != text) {
            const DomScan other = scanMarkupText(decoded, maxDepth);
            rest.tooDeep = other.tooDeep;
            rest.nodeBytes = qMax(rest.nodeBytes, other.nodeBytes);
        }
    }
    scan.tooDeep = rest.tooDeep;
    scan.nodeBytes = qMax(cost, rest.nodeBytes);
    return scan;
}

} // namespace

namespace {

// Whether the text holds a character reference to a character XML does not
// allow (a control character, a surrogate, U+FFFE or U+FFFF): the tokeniser
// refuses it, Qt's DOM parser reads it.
bool hasForbiddenReference(const QString& text)
{
    for (int at = text.indexOf(QLatin1String("&#")); at >= 0; at = text.indexOf(QLatin1String("&#"), at + 2)) {
        int i = at + 2;
        const bool hex = i < text.size() && text.at(i) == QLatin1Char('x');
        if (hex)
            ++i;
        const int from = i;
        while (i < text.size() && i - from < 9 && (hex ? isxdigit(text.at(i).unicode()) : isdigit(text.at(i).unicode())))
            ++i;
        if (i == from || i >= text.size() || text.at(i) != QLatin1Char(';'))
            continue;
        bool ok = false;
        const qulonglong value = text.midRef(from, i - from).toULongLong(&ok, hex ? 16 : 10);
        const bool allowed = value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value < 0xD800)
                             || (value >= 0xE000 && value < 0xFFFE) || (value >= 0x10000 && value <= 0x10FFFF);
        if (ok && !allowed)
            return true;
    }
    return false;
}

// A character XML does not allow, written as itself (a NUL or another
// control character, U+FFFE, U+FFFF).
bool hasForbiddenCharacter(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
            return true;
    }
    return false;
}

} // namespace

bool TarvekXml::lenientParserReadsPast(const QByteArray& bytes)
{
    const QString scanned = scanText(bytes);
    if (scanned.contains(QLatin1String("<!ENTITY")))
        return false;
    bool reason = hasForbiddenCharacter(scanned) || hasForbiddenReference(scanned);
    QTextCodec* codec = codecAsDeclared(bytes, scanned);
    if (!codec)
        return true; // an encoding Qt does not know: nothing else decodes it
    QTextCodec::ConverterState state;
    const QString decoded = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    if (decoded.contains(QLatin1String("<!ENTITY")))
        return false;
    return reason || state.invalidChars > 0 || hasForbiddenCharacter(decoded);
}

bool TarvekXml::isNestedTooDeep(const QByteArray& bytes, int maxDepth)
{
    return scanDom(bytes, maxDepth).tooDeep;
}

qint64 TarvekXml::memoryLimit(qint64 fileSize)
{
    return 40 * qMax<qint64>(0, fileSize) + kMemoryHeadroom;
}

QString TarvekXml::memoryErrorText(qint64 limit)
{
    return QStringLiteral("The file would take more than %1 MB of memory to read.").arg(limit / (1024 * 1024));
}

// ---------------------------------------------------------------------------
// Entities

namespace {

// What the DTD's internal subset declares, with the expanded length of every
// entity worked out on demand. Lengths saturate at `limit + 1`.
class EntityBudget
{
public:
    EntityBudget(const QString& text, qint64 limit)
        : m_text(text)
        , m_limit(limit)
    {
    }

    // Reads the declarations of the internal subset that starts after "[" at
    // `from`; returns the index after the DOCTYPE's closing ">".
    int readSubset(int from) { return readDeclarations(m_text, from, 0); }

    // At "&" in the document: what the reference there adds when expanded
    // (nothing for a character reference or an entity the DTD does not
    // declare); *end is set past it.
    qint64 reference(const QString& text, int at, int* end)
    {
        const QString name = referenceName(text, at, end);
        if (name.isEmpty() || !m_general.contains(name))
            return 0;
        return expanded(name, false, 0);
    }
    bool hasGeneral() const { return !m_general.isEmpty(); }
    // Expanded length of all attribute defaults: what one element may receive.
    qint64 defaults() const { return m_defaults; }
    qint64 limit() const { return m_limit; }

    qint64 add(qint64 a, qint64 b) const { return qMin(a + b, m_limit + 1); }

private:
    struct Entity
    {
        QString value;
        qint64 length = -1; // not yet worked out
        bool busy = false;
    };
    static constexpr int kMaxNesting = 64;

    int readDeclarations(const QString& text, int i, int level)
    {
        while (i < text.size() && text.at(i) != QLatin1Char(']')) {
            if (startsAt(text, i, "<!--")) {
                i = indexAfter(text, i + 4, QLatin1String("-->"));
            } else if (startsAt(text, i, "<?")) {
                i = indexAfter(text, i + 2, QLatin1String("?>"));
            } else if (startsAt(text, i, "<!ENTITY")) {
                i = readEntity(text, i + 8);
            } else if (startsAt(text, i, "<!ATTLIST")) {
                i = readAttributeList(text, i + 9);
            } else if (startsAt(text, i, "<!")) {
                i = afterDeclaration(text, i);
            } else if (text.at(i) == QLatin1Char('%')) {
                // A parameter entity between declarations is read as more
                // declarations, as the parser would.
                int end = i;
                const QString name = referenceName(text, i, &end);
                auto it = m_parameter.find(name);
                if (level >= kMaxNesting)
                    m_defaults = m_limit + 1;
                else if (it != m_parameter.end() && !it->busy) {
                    it->busy = true;
                    const QString value = it->value;
                    readDeclarations(value, 0, level + 1);
                    m_parameter[name].busy = false;
                }
                i = end;
            } else {
                ++i;
            }
        }
        if (&text != &m_text)
            return i;
        // Past "]": the rest of the DOCTYPE up to its ">".
        const int close = text.indexOf(QLatin1Char('>'), i);
        return close < 0 ? text.size() : close + 1;
    }

    static bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

    static int skipSpace(const QString& text, int i)
    {
        while (i < text.size() && isSpace(text.at(i)))
            ++i;
        return i;
    }

    static int nameEnd(const QString& text, int i)
    {
        while (i < text.size()) {
            const QChar c = text.at(i);
            if (isSpace(c) || c == QLatin1Char('>') || c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('&') || c == QLatin1Char('%') || c == QLatin1Char('<'))
                break;
            ++i;
        }
        return i;
    }

    // At "&" or "%": the name of the reference, *end set past its ";" (or
    // past the lone character when it is not a reference).
    static QString referenceName(const QString& text, int i, int* end)
    {
        const int stop = nameEnd(text, i + 1);
        if (stop < text.size() && text.at(stop) == QLatin1Char(';') && stop > i + 1) {
            *end = stop + 1;
            return text.mid(i + 1, stop - i - 1);
        }
        *end = i + 1;
        return QString();
    }

    // "<!ENTITY" read: [% ] name, then a quoted value or an external id.
    int readEntity(const QString& text, int i)
    {
        i = skipSpace(text, i);
        bool parameter = false;
        if (i < text.size() && text.at(i) == QLatin1Char('%')) {
            parameter = true;
            i = skipSpace(text, i + 1);
        }
        const int end = nameEnd(text, i);
        const QString name = text.mid(i, end - i);
        i = skipSpace(text, end);
        Entity entity;
        if (i < text.size() && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
            const int after = afterQuoted(text, i);
            entity.value = text.mid(i + 1, qMax(0, after - i - 2));
            i = after;
        } else {
            entity.length = 0; // external: Qt does not fetch it
        }
        QHash<QString, Entity>& table = parameter ? m_parameter : m_general;
        // The first declaration of a name is the one that holds.
        if (!name.isEmpty() && !table.contains(name))
            table.insert(name, entity);
        return afterDeclaration(text, i - 2);
    }

    // "<!ATTLIST" read: every quoted literal in it is a default value.
    int readAttributeList(const QString& text, int i)
    {
        while (i < text.size() && text.at(i) != QLatin1Char('>')) {
            if (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\'')) {
                const int after = afterQuoted(text, i);
                m_defaults = add(m_defaults, literalLength(text.mid(i + 1, qMax(0, after - i - 2)), 0));
                i = after;
            } else {
                ++i;
            }
        }
        return i + 1;
    }

    // The expanded length of a literal: character references count one,
    // entity references their own expansion.
    qint64 literalLength(const QString& literal, int level)
    {
        qint64 length = 0;
        int i = 0;
        while (i < literal.size() && length <= m_limit) {
            const QChar c = literal.at(i);
            if ((c == QLatin1Char('&') || c == QLatin1Char('%')) && i + 1 < literal.size()
                && literal.at(i + 1) != QLatin1Char('#')) {
                int end = i;
                const QString name = referenceName(literal, i, &end);
                length = add(length, name.isEmpty() ? 1 : expanded(name, c == QLatin1Char('%'), level + 1));
                i = end;
            } else if (c == QLatin1Char('&')) {
                const int semicolon = literal.indexOf(QLatin1Char(';'), i);
                length = add(length, 1);
                i = semicolon < 0 ? literal.size() : semicolon + 1;
            } else {
                length = add(length, 1);
                ++i;
            }
        }
        return length;
    }

    qint64 expanded(const QString& name, bool parameter, int level)
    {
        QHash<QString, Entity>& table = parameter ? m_parameter : m_general;
        auto it = table.find(name);
        if (it == table.end())
            return name.size() + 2; // predefined or undeclared: left as it stands
        if (it->length >= 0)
            return it->length;
        if (it->busy || level > kMaxNesting)
            return m_limit + 1;
        it->busy = true;
        const QString value = it->value;
        const qint64 length = literalLength(value, level);
        Entity& entity = table[name];
        entity.busy = false;
        entity.length = length;
        return length;
    }

    const QString& m_text;
    const qint64 m_limit;
    QHash<QString, Entity> m_general;
    QHash<QString, Entity> m_parameter;
    qint64 m_defaults = 0;
};

// Index of the DOCTYPE's "<!DOCTYPE" in the prolog, or -1 when the document
// has none.
int doctypeStart(const QString& text)
{
    int i = 0;
    if (!text.isEmpty() && text.at(0) == QChar(0xfeff))
        i = 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (startsAt(text, i, "<?")) {
            i = indexAfter(text, i + 2, QLatin1String("?>"));
        } else if (startsAt(text, i, "<!--")) {
            i = indexAfter(text, i + 4, QLatin1String("-->"));
        } else if (startsAt(text, i, "<!DOCTYPE")) {
            return i;
        } else {
            return -1;
        }
    }
    return -1;
}

} // namespace

qint64 TarvekXml::entityExpansionLimit(qint64 fileSize)
{
    return qMax(kMinEntityExpansion, 16 * qMax<qint64>(0, fileSize));
}

QString TarvekXml::entityErrorText(qint64 limit)
{
    return QStringLiteral("The file's XML entities expand to more than %1 characters.").arg(limit);
}

bool TarvekXml::entitiesExpandTooMuch(const QByteArray& bytes, QString* message)
{
    // Most files have no DTD at all: answered without decoding them.
    if (!wideCodec(bytes) && !bytes.contains("<!DOCTYPE"))
        return false;
    const QString text = scanText(bytes);
    const int doctype = doctypeStart(text);
    if (doctype < 0)
        return false;
    // The DOCTYPE up to its internal subset, if it has one.
    int i = doctype + 9;
    while (i < text.size() && text.at(i) != QLatin1Char('[') && text.at(i) != QLatin1Char('>')) {
        if (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))
            i = afterQuoted(text, i);
        else
            ++i;
    }
    if (i >= text.size() || text.at(i) != QLatin1Char('['))
        return false;

    const qint64 limit = entityExpansionLimit(bytes.size());
    EntityBudget budget(text, limit);
    const int body = budget.readSubset(i + 1);

    qint64 total = 0;
    // Attribute defaults are copied onto the elements: counted for every tag.
    if (budget.defaults() > 0) {
        const qint64 tags = text.midRef(body).count(QLatin1Char('<'));
        total = budget.defaults() > limit / qMax<qint64>(1, tags) ? limit + 1 : budget.defaults() * tags;
    }
    if (budget.hasGeneral()) {
        int at = text.indexOf(QLatin1Char('&'), body);
        while (at >= 0 && total <= limit) {
            int end = at;
            total = budget.add(total, budget.reference(text, at, &end));
            at = text.indexOf(QLatin1Char('&'), end);
        }
    }
    if (total <= limit)
        return false;
    if (message)
        *message = entityErrorText(limit);
    return true;
}

bool TarvekXml::checkDocument(const QByteArray& bytes, Road road, QString* message)
{
    if (entitiesExpandTooMuch(bytes, message))
        return false;
    if (road == Road::Stream)
        return true;
    const DomScan scan = scanDom(bytes, kMaxNestingDepth);
    if (scan.tooDeep) {
        if (message)
            *message = nestingErrorText();
        return false;
    }
    // What the loader holds beside the nodes (the bytes, their decoded text)
    // is kept out of the bound's headroom.
    const qint64 limit = memoryLimit(bytes.size());
    if (scan.nodeBytes + 3 * qint64(bytes.size()) > limit - kMemoryHeadroom / 8) {
        if (message)
            *message = memoryErrorText(limit);
        return false;
    }
    return true;
}
