#ifndef TARVEKXMLLOAD_P_H
#define TARVEKXMLLOAD_P_H

// The one road by which every file loader of the library reads its file:
// the file read as bytes (the XML tokeniser handles line ends itself, so
// never in text mode), checked, parsed, and an allocation that fails while
// doing so turned into a failure result. A failure has a reason, and the line
// and column where the tokeniser stopped (-1 and -1 for a file the library's
// bounds refuse, or one that cannot be read).

#include <QByteArray>
#include <QDomDocument>
#include <QPair>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace TarvekXml {

struct ReadResult
{
    bool ok = false;
    QString message;
    int line = -1;
    int column = -1;

    static ReadResult success() { return ReadResult{true, QString(), -1, -1}; }
    static ReadResult failure(const QString& message, int line = -1, int column = -1)
    {
        return ReadResult{false, message, line, column};
    }
};

// "Not enough memory to read the file."
QString notEnoughMemoryText();

// The whole file, as bytes. A path that is empty, does not name a readable
// file (a directory, a device, a pipe) or cannot be opened fails with a
// reason that names the path.
ReadResult readFileBytes(const QString& path, QByteArray* bytes);

// The DOM roads: the bytes built into `document` (see DomBuilder). Qt's own
// DOM parser reads the files the tokeniser refuses only for what that parser
// reads past (bytes not valid in the declared encoding, an encoding Qt does
// not know, a NUL or another character XML does not allow), and only when
// they declare no entities; such a file is checked by the raw-text pre-scan
// first. On failure `document` is left as it was.
ReadResult parseDocument(const QByteArray& bytes, QDomDocument* document);
// readFileBytes() then parseDocument().
ReadResult loadDocument(const QString& path, QDomDocument* document);

// The stream roads: the file's bytes, with what can be refused before the
// pass already refused. The loader then reads them with a reader that has a
// ReadBudget attached and advances it with TarvekXml::readNext.
ReadResult readStreamFile(const QString& path, QByteArray* bytes);
// The reader's error, if it has one, as a result.
ReadResult streamResult(const QXmlStreamReader& reader);

// The pairs of a translation table (a root, its first "Translation" child,
// the "Attr" children of that): nameOstrel and nameVarno of each, in file
// order. Element names are compared as written (qualified names), as every
// DOM road of the library reads them. Anything broken inside the root fails
// the whole table.
ReadResult readTranslationTable(const QByteArray& bytes, QVector<QPair<QString, QString>>* pairs);

} // namespace TarvekXml

#endif // TARVEKXMLLOAD_P_H
