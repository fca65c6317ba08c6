/*
 * Turns a file or its bytes into a DOM document, checked bytes for a stream reader, or a table of
 * name pairs, with each outcome given as a ReadResult. The DOM path reads the bytes, weighs their
 * entities, tries DomBuilder and falls back to Qt's own parser for a narrow set of files. The
 * stream path stops after the checks; its caller runs the reader and then asks streamResult() how
 * it ended, while the ReadBudget is still attached.
 */
#include "tarvekxmlload_p.h"

#include "tarvekdombuilder_p.h"
#include "tarvekreadbudget_p.h"
#include "tarvekxmlreader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <new>

using namespace TarvekXml;

QString TarvekXml::notEnoughMemoryText()
{
    return QStringLiteral("Not enough memory to read the file.");
}

ReadResult TarvekXml::readFileBytes(const QString& path, QByteArray* bytes)
{
    if (path.isEmpty())
        return ReadResult::failure(QCoreApplication::translate("TarvekXml", "Name of file is empty"));
    const QFileInfo info(path);
    // A pipe or a device would block the load or never end.
    if (info.exists() && !info.isFile())
        return ReadResult::failure(QCoreApplication::translate("TarvekXml", "Cannot open file %1:\n%2.")
                                       .arg(path, QCoreApplication::translate("TarvekXml", "Not a regular file")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::failure(
            QCoreApplication::translate("TarvekXml", "Cannot open file %1:\n%2.").arg(path, file.errorString()));
    *bytes = file.readAll();
    // readAll() returns what it got before an error, so only the error state tells a cut-off read
    // from a whole one.
    if (file.error() != QFileDevice::NoError)
        return ReadResult::failure(
            QCoreApplication::translate("TarvekXml", "Cannot read file %1:\n%2.").arg(path, file.errorString()));
    return ReadResult::success();
}

ReadResult TarvekXml::parseDocument(const QByteArray& bytes, QDomDocument* document)
{
    try {
        QString refusal;
        // Runs before a parser sees the bytes, because expansion happens inside the tokeniser.
        if (entitiesExpandTooMuch(bytes, &refusal))
            return ReadResult::failure(refusal);
        DomBuilder builder(bytes);
        if (builder.build(document))
            return ReadResult::success();
        // A bound that was passed ends here: only a tokeniser error may lead to the second parser,
        // which has no ReadBudget counting for it.
        if (!builder.tokeniserError() || !lenientParserReadsPast(bytes))
            return ReadResult::failure(builder.message(), builder.line(), builder.column());
        // Files such as these have always read: Qt's parser reads them, once
        // the raw-text pre-scan has bounded what it will build.
        if (!checkDocument(bytes, Road::Dom, &refusal))
            return ReadResult::failure(refusal);
        // Parsed apart and assigned only on success, so a failure leaves the caller's document
        // untouched.
        QDomDocument parsed;
        QString message;
        int line = -1;
        int column = -1;
        // Splitting turns &#x1F600; into &#xd83d;&#xde00;, the two UTF-16 halves, so that each
        // reference fits one QChar.
        if (!parsed.setContent(splitSupplementaryReferences(bytes), true, &message, &line, &column))
            return ReadResult::failure(message, line, column);
        *document = parsed;
        return ReadResult::success();
    } catch (const std::bad_alloc&) {
        return ReadResult::failure(notEnoughMemoryText());
    }
}

ReadResult TarvekXml::loadDocument(const QString& path, QDomDocument* document)
{
    // Covers the file read, which happens outside parseDocument()'s own handler.
    try {
        QByteArray bytes;
        const ReadResult read = readFileBytes(path, &bytes);
        return read.ok ? parseDocument(bytes, document) : read;
    } catch (const std::bad_alloc&) {
        return ReadResult::failure(notEnoughMemoryText());
    }
}

ReadResult TarvekXml::readStreamFile(const QString& path, QByteArray* bytes)
{
    try {
        const ReadResult read = readFileBytes(path, bytes);
        if (!read.ok)
            return read;
        QString refusal;
        // On this road only entity expansion is judged up front; memory is counted while the
        // tokens are read.
        if (!checkDocument(*bytes, Road::Stream, &refusal)) {
            *bytes = QByteArray();
            return ReadResult::failure(refusal);
        }
        return ReadResult::success();
    } catch (const std::bad_alloc&) {
        *bytes = QByteArray();
        return ReadResult::failure(notEnoughMemoryText());
    }
}

ReadResult TarvekXml::streamResult(const QXmlStreamReader& reader)
{
    if (!reader.hasError())
        return ReadResult::success();
    const ReadBudget* budget = ReadBudget::of(&reader);
    // A passed bound is reported without line and column, as it concerns the whole file.
    if (budget && budget->exceeded())
        return ReadResult::failure(budget->message());
    return ReadResult::failure(budget ? budget->reason(reader) : reader.errorString(), int(reader.lineNumber()),
                               int(reader.columnNumber()));
}

ReadResult TarvekXml::readTranslationTable(const QByteArray& bytes, QVector<QPair<QString, QString>>* pairs)
{
    QXmlStreamReader reader(bytes);
    ReadBudget budget(&reader, bytes.size());
    const QLatin1String ostrelName("nameOstrel");
    const QLatin1String varnoName("nameVarno");
    bool seenTranslation = false;
    bool inTranslation = false;
    int depth = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        switch (readNext(&reader)) {
        case QXmlStreamReader::StartElement:
            ++depth;
            // With the root at depth 1, Translation counts only at 2 and Attr only at 3; later
            // Translation elements and deeper Attr elements are ignored.
            if (depth == 2 && !seenTranslation && reader.qualifiedName() == QLatin1String("Translation")) {
                seenTranslation = true;
                inTranslation = true;
            } else if (depth == 3 && inTranslation && reader.qualifiedName() == QLatin1String("Attr")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                // A missing attribute gives an empty string, and repeated names are kept.
                pairs->append(qMakePair(attributes.value(ostrelName).toString(), attributes.value(varnoName).toString()));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                inTranslation = false;
            --depth;
            break;
        default:
            break;
        }
    }
    const ReadResult result = streamResult(reader);
    // Pairs are appended before a later error can show, so failure empties the whole vector,
    // earlier contents included.
    if (!result.ok)
        pairs->clear();
    return result;
}
