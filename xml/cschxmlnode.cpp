#include "cschxmlnode_p.h"

#include <QDomNamedNodeMap>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

CSchXmlNode::CSchXmlNode(const QString& tagName)
    : m_tagName(tagName)
{
}

CSchXmlNode::~CSchXmlNode()
{
    qDeleteAll(m_children);
}

void CSchXmlNode::setAttribute(const QString& name, const QString& value)
{
    for (auto& attr : m_attributes) {
        if (attr.first == name) {
            attr.second = value;
            return;
        }
    }
    m_attributes.append(qMakePair(name, value));
}

void CSchXmlNode::setAttribute(const QString& name, int value)
{
    setAttribute(name, QString::number(value));
}

QString CSchXmlNode::attribute(const QString& name, const QString& defaultValue) const
{
    for (const auto& attr : m_attributes) {
        if (attr.first == name)
            return attr.second;
    }
    return defaultValue;
}

bool CSchXmlNode::hasAttribute(const QString& name) const
{
    for (const auto& attr : m_attributes) {
        if (attr.first == name)
            return true;
    }
    return false;
}

CSchXmlNode* CSchXmlNode::appendChild(const QString& tagName)
{
    auto* child = new CSchXmlNode(tagName);
    m_children.append(child);
    return child;
}

QDomElement CSchXmlNode::toDomElement(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(m_tagName);
    for (const auto& attr : m_attributes)
        element.setAttribute(attr.first, toXmlChars(attr.second));
    if (!m_text.isEmpty())
        element.appendChild(doc.createTextNode(toXmlChars(m_text)));
    for (const CSchXmlNode* child : m_children)
        element.appendChild(child->toDomElement(doc));
    return element;
}

void CSchXmlNode::appendToDom(QDomDocument& doc, QDomNode& parent) const
{
    parent.appendChild(toDomElement(doc));
}

namespace {

const QChar kReplacement(0xFFFD);

// Whether XML 1.0 allows the UTF-16 unit `u` on its own (surrogates only pair-wise).
bool isXmlUnit(ushort u)
{
    if (u < 0x20)
        return u == 0x9 || u == 0xA || u == 0xD;
    return u < 0xD800 || (u >= 0xE000 && u <= 0xFFFD);
}

// The ASCII characters that go out as they stand wherever they are: all but
// the control characters and the ones escaped somewhere (< > & ").
struct PlainAscii
{
    bool table[0x80] = {};
    constexpr PlainAscii()
    {
        for (int u = 0x20; u < 0x80; ++u)
            table[u] = u != '<' && u != '>' && u != '&' && u != '"';
    }
};
constexpr PlainAscii kPlainAscii;

bool isPlainAscii(ushort u)
{
    return u < 0x80 && kPlainAscii.table[u];
}

bool isPairAt(const QString& text, int i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

// A character the file's encoding cannot hold is kept as a reference.
void appendEncodable(QString& out, QChar ch, const QTextCodec* codec)
{
    if (!codec || codec->canEncode(ch))
        out += ch;
    else
        out += QStringLiteral("&#x%1;").arg(ch.unicode(), 0, 16);
}

// Escapes as Qt's DOM writer does, so files keep the look hosts already know.
void appendEscaped(QString& out, const QString& text, bool inAttribute, const QTextCodec* codec)
{
    const int n = text.size();
    const QChar* const chars = text.constData();
    for (int i = 0; i < n; ++i) {
        // Runs of plain characters are copied whole: a value may be megabytes
        // long, and one append a character would be most of the save.
        int plainEnd = i;
        while (plainEnd < n && isPlainAscii(chars[plainEnd].unicode()))
            ++plainEnd;
        if (plainEnd > i) {
            out.append(chars + i, plainEnd - i);
            i = plainEnd - 1;
            continue;
        }
        const QChar ch = chars[i];
        const ushort u = ch.unicode();
        switch (u) {
        case '<': out += QLatin1String("&lt;"); continue;
        case '>':
            // Only the sequence "]]>" needs it; the DOM writer leaves other '>' alone.
            if (i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']')) {
                out += QLatin1String("&gt;");
                continue;
            }
            break;
        case '&': out += QLatin1String("&amp;"); continue;
        case '\r': out += QLatin1String("&#xd;"); continue;
        case '"':
            if (inAttribute) { out += QLatin1String("&quot;"); continue; }
            break;
        case '\n':
            if (inAttribute) { out += QLatin1String("&#xa;"); continue; }
            break;
        case '\t':
            if (inAttribute) { out += QLatin1String("&#x9;"); continue; }
            break;
        default:
            break;
        }
        if (u < 0x80 && isXmlUnit(u)) {
            out += ch;
            continue;
        }
        if (isPairAt(text, i)) {
            const QString pair = text.mid(i, 2);
            if (!codec || codec->canEncode(pair))
                out += pair;
            else
                out += QStringLiteral("&#x%1;").arg(QChar::surrogateToUcs4(ch, text.at(i + 1)), 0, 16);
            ++i;
            continue;
        }
        // Not even a reference may name such a character: it would make the
        // file one that XML readers refuse.
        appendEncodable(out, isXmlUnit(u) ? ch : kReplacement, codec);
    }
}

} // namespace

void CSchXmlNode::writeXml(QString& out, int depth, int indent, const QTextCodec* codec) const
{
    const QString pad(depth * indent, QLatin1Char(' '));
    out += pad;
    out += QLatin1Char('<');
    out += m_tagName;
    for (const auto& attr : m_attributes) {
        out += QLatin1Char(' ');
        out += attr.first;
        out += QLatin1String("=\"");
        appendEscaped(out, attr.second, true, codec);
        out += QLatin1Char('"');
    }
    if (m_children.isEmpty() && m_text.isEmpty()) {
        out += QLatin1String("/>\n");
        return;
    }
    out += QLatin1Char('>');
    if (m_children.isEmpty()) {
        appendEscaped(out, m_text, false, codec);
    } else {
        out += QLatin1Char('\n');
        if (!m_text.isEmpty()) {
            out += QString((depth + 1) * indent, QLatin1Char(' '));
            appendEscaped(out, m_text, false, codec);
            out += QLatin1Char('\n');
        }
        for (const CSchXmlNode* child : m_children)
            child->writeXml(out, depth + 1, indent, codec);
        out += pad;
    }
    out += QLatin1String("</");
    out += m_tagName;
    out += QLatin1String(">\n");
}

QString CSchXmlNode::toXml(int indent, const QByteArray& codecName, int baseDepth) const
{
    QString out;
    writeXml(out, qMax(0, baseDepth), qMax(0, indent), QTextCodec::codecForName(codecName));
    return out;
}

bool CSchXmlNode::saveToFile(const QString& path, const QByteArray& declaration, const QByteArray& codecName,
                             int indent, int baseDepth) const
{
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    if (path.isEmpty() || !codec)
        return false;
    return replaceFile(path, declaration, codec->fromUnicode(toXml(indent, codecName, baseDepth)));
}

bool CSchXmlNode::replaceFile(const QString& path, const QByteArray& head, const QByteArray& body)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit() of Qt 5 renames the file even when flushing its last
    // buffer fails (a full disk, a quota, a file-size limit): the bytes are
    // pushed out and checked here first, and a failure discards the new file.
    bool written = file.write(head) == head.size() && file.write(body) == body.size() && file.flush()
                   && file.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    // Some file systems report a failed write only when the data reaches the disk.
    written = written && ::fsync(file.handle()) == 0;
#endif
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString CSchXmlNode::toXmlChars(const QString& text)
{
    const int n = text.size();
    const QChar* const chars = text.constData();
    int i = 0;
    for (; i < n; ++i) {
        // Most text lies between the control characters and the surrogates
        // and passes on one comparison.
        const ushort u = chars[i].unicode();
        if (ushort(u - 0x20) < 0xD800 - 0x20)
            continue;
        if (isPairAt(text, i))
            ++i;
        else if (!isXmlUnit(u))
            break;
    }
    if (i == n)
        return text;
    QString out = text;
    for (; i < n; ++i) {
        if (isPairAt(out, i))
            ++i;
        else if (!isXmlUnit(out.at(i).unicode()))
            out[i] = kReplacement;
    }
    return out;
}

void CSchXmlNode::toXmlChars(QDomNode subtree)
{
    // A walk without recursion: a host's tree may be of any depth.
    QDomNode node = subtree;
    while (!node.isNull()) {
        if (node.isElement()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int k = 0; k < attributes.count(); ++k) {
                QDomAttr attr = attributes.item(k).toAttr();
                const QString value = attr.value();
                const QString safe = toXmlChars(value);
                if (safe.constData() != value.constData())
                    attr.setValue(safe);
            }
        } else if (node.isCharacterData()) {
            QDomCharacterData data = node.toCharacterData();
            const QString text = data.data();
            const QString safe = toXmlChars(text);
            if (safe.constData() != text.constData())
                data.setData(safe);
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (node != subtree && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == subtree)
            break;
        node = node.nextSibling();
    }
}

QString CSchXmlNode::domElementToString(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 4);
    stream.flush();
    return text;
}
