#include "cschxmlnode_p.h"

#include <QSaveFile>
#include <QTextCodec>

CSchXmlNode::CSchXmlNode(const QString& tagName)
    : m_tagName(tagName)
{
}

CSchXmlNode::~CSchXmlNode()
{
    // A node owns its children, so deleting the root frees the whole tree and ends the pointers
    // appendChild gave out.
    qDeleteAll(m_children);
}

void CSchXmlNode::setAttribute(const QString& name, const QString& value)
{
    // A repeated name is overwritten where it stands: names stay unique, and the output order is
    // that of the first setting.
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
    // Reached only when the name is absent; an attribute set to an empty string returns that empty
    // string.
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
    // Borrowed by the caller; it stays valid as siblings are added, because the list holds
    // pointers.
    return child;
}

QDomElement CSchXmlNode::toDomElement(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(m_tagName);
    for (const auto& attr : m_attributes)
        element.setAttribute(attr.first, attr.second);
    // Text goes in before the children, the same order writeXml uses.
    if (!m_text.isEmpty())
        element.appendChild(doc.createTextNode(m_text));
    for (const CSchXmlNode* child : m_children)
        element.appendChild(child->toDomElement(doc));
    return element;
}

void CSchXmlNode::appendToDom(QDomDocument& doc, QDomNode& parent) const
{
    parent.appendChild(toDomElement(doc));
}

namespace {

// Escapes as Qt's DOM writer does, so files keep the look hosts already know.
void appendEscaped(QString& out, const QString& text, bool inAttribute, const QTextCodec* codec)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        const ushort u = ch.unicode();
        // Here "continue" goes on to the next character, while "break" leads to the codec check
        // below the switch.
        switch (u) {
        case '<': out += QLatin1String("&lt;"); continue;
        case '>':
            // Only the sequence "]]>" needs it; the DOM writer leaves other '>' alone.
            if (i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']')) {
                // In "a]]>b" the '>' at index 3 follows two brackets and is escaped; in "a>b" it
                // is at index 1 and stays.
                out += QLatin1String("&gt;");
                continue;
            }
            break;
        case '&': out += QLatin1String("&amp;"); continue;
        // A parser turns a raw carriage return into a line feed, so it needs a reference in text
        // as well.
        case '\r': out += QLatin1String("&#xd;"); continue;
        case '"':
            if (inAttribute) { out += QLatin1String("&quot;"); continue; }
            break;
        // Raw line feeds and tabs in an attribute are read back as spaces; in text they survive,
        // so only attributes escape them.
        case '\n':
            if (inAttribute) { out += QLatin1String("&#xa;"); continue; }
            break;
        case '\t':
            if (inAttribute) { out += QLatin1String("&#x9;"); continue; }
            break;
        default:
            break;
        }
        // Without a codec there is nothing to check against, and non-ASCII characters pass
        // unchanged.
        if (u < 0x80 || !codec) {
            out += ch;
            continue;
        }
        // Characters the file's encoding cannot hold are kept as references.
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            // Both halves are tested as one character: D83D DE00 that cannot be encoded becomes
            // "&#x1f600;".
            const QString pair = text.mid(i, 2);
            if (codec->canEncode(pair))
                out += pair;
            else
                out += QStringLiteral("&#x%1;").arg(QChar::surrogateToUcs4(ch, text.at(i + 1)), 0, 16);
            // Steps over the low half, which would otherwise be taken for a broken pair on the
            // next turn.
            ++i;
            continue;
        }
        if (ch.isSurrogate())
            out += QLatin1String("&#xfffd;"); // a broken pair has no character to keep
        else if (!codec->canEncode(ch))
            out += QStringLiteral("&#x%1;").arg(u, 0, 16);
        else
            out += ch;
    }
}

} // namespace

void CSchXmlNode::writeXml(QString& out, int depth, int indent, const QTextCodec* codec) const
{
    // Each call writes whole lines, from its padding to the closing newline; depth 2 with indent 4
    // gives 8 spaces.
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
    // Text alone stays on the line of its tags, so no padding becomes part of the value. Beside
    // children it gets a line of its own, and the added whitespace is then part of the content.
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
    // Negative depth and indent count as 0. An unknown codec name gives a null codec here, which
    // only turns the encoding check off; saveToFile refuses it.
    writeXml(out, qMax(0, baseDepth), qMax(0, indent), QTextCodec::codecForName(codecName));
    return out;
}

bool CSchXmlNode::saveToFile(const QString& path, const QByteArray& declaration, const QByteArray& codecName,
                             int indent, int baseDepth) const
{
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    if (path.isEmpty() || !codec)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The codec name is the same for escaping and for encoding; a different one would let
    // unencodable characters through.
    const QByteArray body = codec->fromUnicode(toXml(indent, codecName, baseDepth));
    // The declaration is written byte for byte, so it must already be in the file's encoding.
    // QSaveFile replaces the target only on commit, so a short write leaves an existing file as it
    // was.
    if (file.write(declaration) != declaration.size() || file.write(body) != body.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
