#ifndef CSCHXMLNODE_P_H
#define CSCHXMLNODE_P_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QPair>
#include <QString>
#include <QVector>

// An XML element that keeps its attributes in the order they were set.
// Qt 5's DOM writes attributes in hash order, which changes from one process
// to the next; files written through this class come out byte-identical for
// the same content.
class CSchXmlNode
{
public:
    explicit CSchXmlNode(const QString& tagName);
    ~CSchXmlNode();

    const QString& tagName() const { return m_tagName; }

    // Replaces the value in place when the attribute exists, else appends it.
    void setAttribute(const QString& name, const QString& value);
    void setAttribute(const QString& name, int value);
    QString attribute(const QString& name, const QString& defaultValue = QString()) const;
    bool hasAttribute(const QString& name) const;
    const QVector<QPair<QString, QString>>& attributes() const { return m_attributes; }

    // The child is owned by this node.
    CSchXmlNode* appendChild(const QString& tagName);
    const QVector<CSchXmlNode*>& children() const { return m_children; }

    void setText(const QString& text) { m_text = text; }
    const QString& text() const { return m_text; }

    // Copies this node and its subtree into a DOM element of `doc`.
    QDomElement toDomElement(QDomDocument& doc) const;
    void appendToDom(QDomDocument& doc, QDomNode& parent) const;

    // The subtree as XML text, children indented by `indent` spaces per level,
    // each element on a line of its own, the node itself at `baseDepth` levels
    // (the DOM writer puts an element saved on its own at level 1). Characters
    // that `codecName` cannot encode are written as character references so
    // that nothing is lost.
    QString toXml(int indent = 4, const QByteArray& codecName = QByteArrayLiteral("UTF-8"), int baseDepth = 0) const;

    // Writes `declaration` (taken byte for byte) and then the subtree through
    // the named codec, by replaceFile.
    bool saveToFile(const QString& path, const QByteArray& declaration, const QByteArray& codecName,
                    int indent = 4, int baseDepth = 0) const;

    // Replaces the file at `path` with `head` followed by `body`, only when all
    // of it reached the disk (written, flushed and synced): on any failure the
    // previous file stays whole, no temporary file is left and false comes back.
    // Every save of the library goes through here.
    static bool replaceFile(const QString& path, const QByteArray& head, const QByteArray& body = QByteArray());

    // `text` with every character XML 1.0 does not allow (control characters
    // other than tab, line feed and carriage return, broken surrogate pairs,
    // U+FFFE and U+FFFF) replaced by U+FFFD. Tree nodes are written through it.
    static QString toXmlChars(const QString& text);
    // The same for every attribute value and text of `subtree`, for the
    // writers that fill a host's QDomDocument, which Qt writes unfiltered.
    static void toXmlChars(QDomNode subtree);

    // A DOM element and its subtree as text, children indented by four
    // spaces, as QDomNode::save writes it: what every class's
    // domElementToString gives a host.
    static QString domElementToString(const QDomElement& element);

private:
    Q_DISABLE_COPY(CSchXmlNode)

    void writeXml(QString& out, int depth, int indent, const class QTextCodec* codec) const;

    QString m_tagName;
    QVector<QPair<QString, QString>> m_attributes;
    QVector<CSchXmlNode*> m_children;
    QString m_text;
};

#endif // CSCHXMLNODE_P_H
