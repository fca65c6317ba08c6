#include "tarvekdombuilder_p.h"

#include "tarvekreadbudget_p.h"
#include "tarvekxmlreader_p.h"

#include <QDomImplementation>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>

using namespace TarvekXml;

namespace {

bool isXmlSpace(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u != ' ' && u != '\t' && u != '\n' && u != '\r')
            return false;
    }
    return true;
}

// Qt's tokeniser tells a declared standalone="no" from none only in the
// bytes: the declaration in an 8-bit encoding, the one the library's files use.
bool declaresNotStandalone(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return false;
    const int end = bytes.indexOf("?>");
    const QByteArray declaration = bytes.left(end < 0 ? 0 : end);
    const int at = declaration.indexOf("standalone");
    if (at < 0)
        return false;
    QByteArray rest = declaration.mid(at + 10).trimmed();
    if (!rest.startsWith('='))
        return false;
    rest = rest.mid(1).trimmed();
    return rest.startsWith("\"no\"") || rest.startsWith("'no'");
}

// What comes before the doctype: kept until the document can be made, since
// a document with a doctype has to be made with it.
struct PrologNode
{
    bool comment;
    QString target; // of a processing instruction
    QString data;
};

// The document as it grows, one token at a time.
class Tree
{
public:
    // Qt's parser hands the declaration on as a processing instruction,
    // written in its own way.
    void declaration(const QXmlStreamReader& reader, const QByteArray& bytes)
    {
        if (reader.documentVersion().isEmpty())
            return;
        QString data = QLatin1String("version='") + reader.documentVersion() + QLatin1Char('\'');
        if (!reader.documentEncoding().isEmpty())
            data += QLatin1String(" encoding='") + reader.documentEncoding() + QLatin1Char('\'');
        if (reader.isStandaloneDocument())
            data += QLatin1String(" standalone='yes'");
        else if (declaresNotStandalone(bytes))
            data += QLatin1String(" standalone='no'");
        m_prolog.append(PrologNode{false, QStringLiteral("xml"), data});
    }

    void doctype(const QXmlStreamReader& reader)
    {
        if (m_made)
            return;
        make(QDomImplementation().createDocumentType(reader.dtdName().toString(), reader.dtdPublicId().toString(),
                                                     reader.dtdSystemId().toString()));
    }

    // False when the element would pass the nesting bound.
    bool startElement(const QXmlStreamReader& reader)
    {
        makeIfNeeded();
        flushText();
        if (++m_depth > kMaxNestingDepth)
            return false;
        QDomElement element = m_doc.createElementNS(reader.namespaceUri().toString(), reader.qualifiedName().toString());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& a : attributes) {
            if (!a.isDefault())
                element.setAttributeNS(a.namespaceUri().toString(), a.qualifiedName().toString(), a.value().toString());
        }
        m_current.appendChild(element);
        m_current = element;
        return true;
    }

    void endElement()
    {
        flushText();
        --m_depth;
        m_current = m_current.parentNode();
    }

    void characters(const QXmlStreamReader& reader)
    {
        if (!reader.isCDATA()) {
            m_text += reader.text();
            return;
        }
        flushText();
        m_current.appendChild(m_doc.createCDATASection(reader.text().toString()));
    }

    void comment(const QString& data) { other(PrologNode{true, QString(), data}); }
    void processingInstruction(const QXmlStreamReader& reader)
    {
        other(PrologNode{false, reader.processingInstructionTarget().toString(),
                         reader.processingInstructionData().toString()});
    }

    void entityReference(const QString& name)
    {
        flushText();
        m_current.appendChild(m_doc.createEntityReference(name));
    }

    QDomDocument finish()
    {
        makeIfNeeded();
        return m_doc;
    }

private:
    void make(const QDomDocumentType& type)
    {
        m_doc = QDomDocument(type); // a null type gives a document without one
        m_made = true;
        m_current = m_doc;
        for (const PrologNode& p : qAsConst(m_prolog))
            m_doc.appendChild(node(p));
        m_prolog.clear();
    }
    void makeIfNeeded()
    {
        if (!m_made)
            make(QDomDocumentType());
    }
    QDomNode node(const PrologNode& p)
    {
        if (p.comment)
            return m_doc.createComment(p.data);
        return m_doc.createProcessingInstruction(p.target, p.data);
    }
    // A comment or processing instruction: before the document is made, it
    // waits in the prolog.
    void other(const PrologNode& p)
    {
        flushText();
        if (m_made)
            m_current.appendChild(node(p));
        else
            m_prolog.append(p);
    }
    // Qt's parser makes one text node of a run of characters, and none of
    // white space alone or outside the root.
    void flushText()
    {
        if (m_text.isEmpty())
            return;
        if (!isXmlSpace(m_text) && m_depth > 0)
            m_current.appendChild(m_doc.createTextNode(m_text));
        m_text.clear();
    }

    QDomDocument m_doc;
    bool m_made = false;
    QVector<PrologNode> m_prolog;
    QDomNode m_current;
    QString m_text; // characters not yet made a node
    int m_depth = 0;
};

} // namespace

DomBuilder::DomBuilder(const QByteArray& bytes)
    : m_bytes(bytes)
{
}

bool DomBuilder::build(QDomDocument* out)
{
    // Qt's tokeniser is left inconsistent by an allocation that fails inside
    // it, and would free twice if destroyed then: such a reader is let go.
    std::unique_ptr<QXmlStreamReader> owned(new QXmlStreamReader(m_bytes));
    try {
        return build(*owned, out);
    } catch (...) {
        owned.release();
        throw;
    }
}

bool DomBuilder::build(QXmlStreamReader& reader, QDomDocument* out)
{
    ReadBudget budget(&reader, m_bytes.size(), ReadBudget::Weights::Dom);
    Tree tree;
    while (!reader.atEnd()) {
        switch (readNext(&reader)) {
        case QXmlStreamReader::StartDocument:
            tree.declaration(reader, m_bytes);
            break;
        case QXmlStreamReader::DTD:
            tree.doctype(reader);
            break;
        case QXmlStreamReader::StartElement:
            if (!tree.startElement(reader)) {
                m_message = nestingErrorText();
                reader.raiseError(m_message);
            }
            break;
        case QXmlStreamReader::EndElement:
            tree.endElement();
            break;
        case QXmlStreamReader::Characters:
            tree.characters(reader);
            break;
        case QXmlStreamReader::Comment:
            tree.comment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            tree.processingInstruction(reader);
            break;
        case QXmlStreamReader::EntityReference:
            tree.entityReference(reader.name().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        fail(reader, budget);
        return false;
    }
    *out = tree.finish();
    return true;
}

void DomBuilder::fail(const QXmlStreamReader& reader, const ReadBudget& budget)
{
    if (m_message.isEmpty() && budget.exceeded())
        m_message = budget.message();
    if (!m_message.isEmpty())
        return;
    m_tokeniserError = true;
    m_message = budget.reason(reader);
    m_line = int(reader.lineNumber());
    m_column = int(reader.columnNumber());
}
