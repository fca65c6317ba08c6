#ifndef CSCHSTYLEOFSCHEME_H
#define CSCHSTYLEOFSCHEME_H

#include "tarvekglobal.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QXmlStreamReader>

class CSchColorStyleLibrary;
class CSchLineStyleLibrary;
class CSchTableKA_Library;
class CSchVoltageClassLibrary;
class CSchXmlNode;
class CTarvek;

// The scheme-style document: voltage classes, colour styles, line styles and
// the switching-apparatus style table, read from and written to the Varno and
// the Ostrel scheme-style files.
class TARVEK_EXPORT CSchStyleOfScheme
{
public:
    CSchStyleOfScheme();
    ~CSchStyleOfScheme();

    // Serves one file: a second load appends to what it holds, so make a new document per file.
    // Deletes the libraries: afterwards every load and save fails.
    void clear();

    bool load(const QString& path);
    // `library` is borrowed and must not be null; it translates the Ostrel names and words.
    bool loadOstrelXStyle(const QString& path, CTarvek* library);
    // The saves replace the file only when all of it reached the disk, and leave a copy in `document`.
    bool save(const QString& path);
    bool saveOstrelXStyle(const QString& path, CTarvek* library);

    // The two steps of load: parse into `document`, then fill (or fillOstrelXStyle) from it.
    bool readFile(const QString& path);
    void fill();
    void fillOstrelXStyle(CTarvek* library);

    // On failure the reason is in streamReader.errorString(); the document is left as it was.
    bool load_StreamReader(const QString& path);
    bool readFile_StreamReader(const QString& path);
    void read_StreamReader_StyleOfScheme();

    // Writes `text` as UTF-8, replacing the file only when all of it reached the disk.
    bool saveDomDocument(const QString& text, const QString& path);
    QString domElementToString(const QDomElement& element);
    // Does nothing; save and saveOstrelXStyle write the document.
    void serialize(QDomDocument document);

    QDomDocument document;
    QXmlStreamReader streamReader;
    // The four libraries are owned; null after clear().
    CSchColorStyleLibrary* colorStyleLibrary;
    CSchLineStyleLibrary* lineStyleLibrary;
    CSchVoltageClassLibrary* voltageClassLibrary;
    CSchTableKA_Library* tableKA_Library;
    bool isLoaded;

private:
    Q_DISABLE_COPY(CSchStyleOfScheme)

    bool hasLibraries() const;
    // Whether the parsed document's root carries the expected tag.
    bool rootIs(const QString& tagName) const;
    void prepareTableKA();
    bool readBytes_StreamReader(const QByteArray& bytes);
    bool streamOutOfMemory();
    void failStream(const QString& reason);
    void buildVarnoTree(CSchXmlNode* root) const;
    void buildOstrelTree(CSchXmlNode* root, CTarvek* library) const;
    void writeVoltageClassesAsColors(CSchXmlNode* colors, CTarvek* library) const;

    // The bytes the stream reader reads; kept as its device until the next load.
    QBuffer m_streamBuffer;
};

#endif // CSCHSTYLEOFSCHEME_H
