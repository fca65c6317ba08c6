#ifndef TARVEKDOMBUILDER_P_H
#define TARVEKDOMBUILDER_P_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

class QXmlStreamReader;

namespace TarvekXml {

class ReadBudget;

// Builds a QDomDocument from the tokens QXmlStreamReader delivers, in a loop
// (any depth costs the same stack), with the library's bounds counted on
// what is built: more than kMaxNestingDepth levels, more characters than
// entityExpansionLimit() after expansion, or nodes that would take more than
// memoryLimit() are refused. The document is the one Qt's own DOM parser
// builds with namespace processing (namespace-aware elements and attributes,
// no whitespace-only text, CDATA sections, comments, processing
// instructions, the XML declaration as a processing instruction, the
// doctype's name and identifiers), except that characters past U+FFFF read
// whole and that the doctype holds no entity or notation declarations.
class DomBuilder
{
public:
    explicit DomBuilder(const QByteArray& bytes);

    // True with `document` built; false with the reason, line and column
    // (-1 and -1 for a file refused by a bound) and `document` left as it was.
    bool build(QDomDocument* document);

    const QString& message() const { return m_message; }
    int line() const { return m_line; }
    int column() const { return m_column; }
    // The tokeniser itself stopped on the bytes (not a bound of the library).
    bool tokeniserError() const { return m_tokeniserError; }

private:
    bool build(QXmlStreamReader& reader, QDomDocument* document);
    void fail(const QXmlStreamReader& reader, const ReadBudget& budget);

    const QByteArray& m_bytes;
    QString m_message;
    int m_line = -1;
    int m_column = -1;
    bool m_tokeniserError = false;
};

} // namespace TarvekXml

#endif // TARVEKDOMBUILDER_P_H
