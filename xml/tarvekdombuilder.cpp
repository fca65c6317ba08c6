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

    QDomDocument doc;
    bool made = false;
    QVector<PrologNode> prolog;
    QDomNode current;
    QString text; // characters not yet made a node: Qt's parser makes one of a run
    int depth = 0;

    const auto make = [&](const QDomDocumentType& type) {
        doc = QDomDocument(type); // a null type gives a document without one
        made = true;
        current = doc;
        for (const PrologNode& p : qAsConst(prolog))
            doc.appendChild(p.comment ? QDomNode(doc.createComment(p.data))
                                      : QDomNode(doc.createProcessingInstruction(p.target, p.data)));
        prolog.clear();
    };
    const auto flushText = [&] {
        if (text.isEmpty())
            return;
        if (!isXmlSpace(text) && depth > 0)
            current.appendChild(doc.createTextNode(text));
        text.clear();
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = readNext(&reader);
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                // Qt's parser hands the declaration on as a processing
                // instruction, written in its own way.
                QString data = QLatin1String("version='") + reader.documentVersion() + QLatin1Char('\'');
                if (!reader.documentEncoding().isEmpty())
                    data += QLatin1String(" encoding='") + reader.documentEncoding() + QLatin1Char('\'');
                if (reader.isStandaloneDocument())
                    data += QLatin1String(" standalone='yes'");
                else if (declaresNotStandalone(m_bytes))
                    data += QLatin1String(" standalone='no'");
                prolog.append(PrologNode{false, QStringLiteral("xml"), data});
            }
            break;
        case QXmlStreamReader::DTD:
            if (!made) {
                const QDomDocumentType type = QDomImplementation().createDocumentType(
                    reader.dtdName().toString(), reader.dtdPublicId().toString(), reader.dtdSystemId().toString());
                make(type);
            }
            break;
        case QXmlStreamReader::StartElement: {
            if (!made)
                make(QDomDocumentType());
            flushText();
            if (++depth > kMaxNestingDepth) {
                reader.raiseError(nestingErrorText());
                m_message = nestingErrorText();
                break;
            }
            QDomElement element = doc.createElementNS(reader.namespaceUri().toString(), reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& a : attributes) {
                if (a.isDefault())
                    continue;
                element.setAttributeNS(a.namespaceUri().toString(), a.qualifiedName().toString(), a.value().toString());
            }
            current.appendChild(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText();
            --depth;
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) {
                flushText();
                current.appendChild(doc.createCDATASection(reader.text().toString()));
            } else {
                text += reader.text();
            }
            break;
        case QXmlStreamReader::Comment:
            flushText();
            if (made)
                current.appendChild(doc.createComment(reader.text().toString()));
            else
                prolog.append(PrologNode{true, QString(), reader.text().toString()});
            break;
        case QXmlStreamReader::ProcessingInstruction:
            flushText();
            if (made)
                current.appendChild(doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                    reader.processingInstructionData().toString()));
            else
                prolog.append(PrologNode{false, reader.processingInstructionTarget().toString(),
                                         reader.processingInstructionData().toString()});
            break;
        case QXmlStreamReader::EntityReference:
            flushText();
            current.appendChild(doc.createEntityReference(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (m_message.isEmpty() && budget.exceeded())
            m_message = budget.message();
        if (m_message.isEmpty()) {
            m_tokeniserError = true;
            m_message = budget.reason(reader);
            m_line = int(reader.lineNumber());
            m_column = int(reader.columnNumber());
        }
        return false;
    }
    if (!made)
        make(QDomDocumentType());
    *out = doc;
    return true;
}
