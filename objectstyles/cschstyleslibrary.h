#ifndef CSCHSTYLESLIBRARY_H
#define CSCHSTYLESLIBRARY_H

#include "tarvekglobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

class CSchStyle;

// One pair of the library's translation list.
struct Styles_Translate_struct
{
    QString nameOstrel;
    QString nameVarno;
};

// The object styles a host draws with: loads a Varno (".SSTL") or Ostrel
// (".XSTL") style-library file, optionally behind the two system styles,
// answers look-ups and writes its styles as a Varno file.
class TARVEK_EXPORT CSchStylesLibrary : public QObject
{
    Q_OBJECT

public:
    CSchStylesLibrary();
    ~CSchStylesLibrary() override;

    QDomDocument document;
    QDomDocument saveDocument;
    QDomDocument translateDocument;
    QXmlStreamReader streamReader;
    bool isLoaded;
    bool readyFlag;
    QString translateFileName;
    int styleCount;
    QVector<CSchStyle*> styles;
    int translateCount;
    QVector<Styles_Translate_struct*> translates;

    void initDefault();
    void clear();

    void loadLibrary(const QString& path, bool withSystemStyles);
    void loadLibrary_StreamReader(const QString& path, bool withSystemStyles);
    void loadSystemStyles();
    void loadFromFile(const QString& path);
    void loadFromFile_StreamReader(const QString& path);
    bool readFile(const QString& path);
    bool readFile_StreamReader(const QString& path);
    void read_StreamReader_StylesLibrary();
    void fillLibrary(int kind);
    void fillStylesOstrel();
    void fillStylesVarno();

    // Appends the pairs of the file that the list does not hold yet (the same word with the same name).
    bool readOstrelVarnoTranslate(const QString& fileName);
    QString getTranslate(const QString& word) const;

    CSchStyle* getStyleByIndex(int index) const;
    CSchStyle* getStyleByName(const QString& name) const;
    int getIndexByName(const QString& name) const;
    QStringList getListOfStyleNames() const;
    bool addItem(const QString& name);
    bool deleteItem(const QString& name);

    // Reports nothing; the system styles held are written too (load the file back without them).
    void saveLibrary(const QString& path);
    bool saveDomDocument(const QString& text, const QString& fileName);
    static QString domElementToString(const QDomElement& element);

private:
    Q_DISABLE_COPY(CSchStylesLibrary)

    void deleteStyles();
    void deleteTranslates();
    bool beginLoad(bool withSystemStyles);
    void syncTranslateIndex() const;

    // Runs a public entry so that an allocation that fails anywhere inside it
    // ends in its failure result, the library consistent (every count equal
    // to its list, nothing loaded, no document held). Entries called from
    // inside another run bare: the outermost one answers.
    template <typename Body>
    auto guarded(Body body) -> decltype(body());
    void recoverFromFailedAllocation();
    // Appends a read style unless the styles would then take more memory
    // than a file of `fileSize` bytes may cost; false when it was not kept.
    bool keepStyle(CSchStyle* style, qint64 fileSize);
    void fillStyles(const QDomElement& list, bool ostrel);

    bool m_guarded = false;
    // What the styles read from the current file take, as keepStyle counts it.
    qint64 m_styleBytes = 0;
    // The size of the file the DOM fill reads from; -1 when `document` is not a file's.
    qint64 m_documentFileSize = -1;
    // Set when a fill stopped because the styles would take too much memory.
    bool m_overBudget = false;
    // The load's own parse: the fill passes each "Style" element on as it is read.
    bool m_consumeDocument = false;

    // First pair of each Ostrel word, kept in step with `translates`.
    mutable QHash<QString, int> m_translateIndex;
    mutable int m_indexedCount = 0;
    // The stream road stopped at the root's end tag, not at a fault before it.
    bool m_rootClosed = false;
};

#endif // CSCHSTYLESLIBRARY_H
