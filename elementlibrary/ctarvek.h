#ifndef CTARVEK_H
#define CTARVEK_H

#include "tarvekglobal.h"
#include "ctarveklogfileio.h"

#include <QDomDocument>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

class CTarvekElement;
class QFile;
class CTarvekProperty;
struct Property_struct;
struct TarvekPropertyListCache;

// One "Caption" of the "SubCaptions" container.
struct TARVEK_SUBCAPTION_struct
{
    QString name;
    QString desc;
    QString view;
    QString ref;
};

// One "State" of an enumeration: the stored value and the displayed text.
struct TARVEK_ENUMSTATE_struct
{
    QString value;
    QString desc;
};

// One "Enum" of "LibPropertyEnumerations"; owns its states.
struct TARVEK_ENUM_struct
{
    QString name;
    QString desc;
    QString ref;
    QString view;
    QString schemeTable;
    int min;
    int max;
    int step;
    int stateCount;
    QVector<TARVEK_ENUMSTATE_struct*> states;
};

// Index entry of one "LibElement" for the host's section tree.
struct TARVEK_ELEMENT_struct
{
    QString elementClass;
    QString desc;
    QString groupType;
};

// One "LibGroup" inside a section; owns its index entries.
struct TARVEK_GROUP_struct
{
    QString name;
    QString desc;
    int elementCount;
    QVector<TARVEK_ELEMENT_struct*> elements;
};

// One "LibSection"; owns its direct index entries and its groups.
struct TARVEK_SECTION_struct
{
    QString name;
    QString desc;
    int elementCount;
    QVector<TARVEK_ELEMENT_struct*> elements;
    int groupCount;
    QVector<TARVEK_GROUP_struct*> groups;
};

// One pair of the Ostrel-to-Varno translation table.
struct Ostrel_Varno_Translate_struct
{
    QString nameOstrel;
    QString nameVarno;
};

// The element-library catalogue: everything read from one element-library
// file, the translation table and the log. The host creates one first.
class TARVEK_EXPORT CTarvek : public QObject
{
    Q_OBJECT

public:
    CTarvek();
    ~CTarvek() override;

    // Loading and lifecycle.
    // Both loaders empty the whole catalogue first, the translation table too (loadOstrelVarnoTranslate
    // brings it back). errorText, line and column may be null; on failure they say why (-1: no position).
    bool loadLibrary(const QString& fileName, QString* errorText, int* line, int* column);
    // Through the stream road when readMode is 2 (the default), else like loadLibrary.
    bool loadResourceLibrary(const QString& fileName, QString* errorText, int* line, int* column);
    bool readFile(const QString& fileName, QString* errorText, int* line, int* column);
    bool readLibrary_StreamReader(const QString& fileName, QString* errorText, int* line, int* column);
    void fillLibrary();
    void read_StreamReader_svg();
    void initDefault();
    // Deletes every element, state and record the catalogue owns, translation pairs included:
    // pointers taken from it dangle.
    void clear();
    // Does nothing: element-library files are read only.
    void saveLibrary(const QString& fileName);

    // Readers of the element-library file.
    void fillEnums();
    void fillSubCaptions();
    void fillPropertyTemplates();
    void fillElements_2_0();
    void fillElements_1_1();
    void fillSubCaptions_StreamReader(QXmlStreamReader* r);
    void fillEnums_StreamReader(QXmlStreamReader* r);
    void fillPropertyTemplates_StreamReader(QXmlStreamReader* r);
    void fillLibSection_StreamReader(QXmlStreamReader* r);
    CTarvekProperty* getTemplateFromName(const QString& name) const;
    CTarvekProperty* getTemplateFromName(const QStringRef& name) const;

    // Queries.
    // Pen widths of every element for a scheme zoom (1 = 100 %); geometry scales with CTarvekState::setScale.
    void setSchemeScale(float scale);
    // The element look-ups return the catalogue's own element (borrowed), which every
    // instance of it shares, or null.
    CTarvekElement* getElementByIndex(int i) const;
    CTarvekElement* getElementByName(const QString& elementClass) const;
    CTarvekElement* getElementByOstrelIndex(int number) const;
    TARVEK_ENUM_struct* getEnumByName(const QString& name) const;
    TARVEK_SUBCAPTION_struct* getSubCaptionByName(const QString& name) const;
    int getPropertyEditorType(Property_struct* property) const;
    // `index` (may be null) receives the state's position, -1 when there is none.
    QString getEnumStateNameFromValue(const QString& enumName, const QString& value, int* index) const;
    QStringList getPropertyEditorStates(const QString& enumName) const;
    QStringList getPropertyEditorDisplayStates(const QString& enumName) const;
    // Element class and object class of each element, in pairs.
    QStringList getListOfElementClass() const;
    QStringList getListOfStates(const QString& elementClass) const;
    // Writes `text` to "test_convert.xml" in the current directory.
    bool SaveToFile_Test(const QString& text);

    // Translation table. The look-ups answer from an index of the first pair
    // of each word; it follows every change of the number of pairs in
    // `translates` and checks each answer against its pair. A host that edits
    // a pair's words in place, leaving the number of pairs as it was, keeps
    // first-match order by loading the table again (clear() and
    // loadOstrelVarnoTranslate()) or by appending a pair instead.
    // Appends the file's pairs; the pairs already held keep answering first. A parse error is logged.
    bool loadOstrelVarnoTranslate(const QString& fileName);
    // The Varno name of an Ostrel word (any letter case); the word itself when the table has none.
    QString getTranslate(const QString& word) const;
    // The Ostrel word of a Varno name (exact case); the name itself when the table has none.
    QString getTranslateToRus(const QString& name) const;
    // Borrowed; null outside the table.
    Ostrel_Varno_Translate_struct* getTranslateByIndex(int i) const;

    QDomDocument doc;
    QString version;
    // Owned. The constructor writes to it first; log->Stop() right after construction silences the rest.
    CTarvekLogFileIO* log;
    int sectionCount;
    QVector<TARVEK_SECTION_struct*> sections;
    int enumCount;
    QVector<TARVEK_ENUM_struct*> enums;
    int subCaptionCount;
    QVector<TARVEK_SUBCAPTION_struct*> subCaptions;
    int elementCount;
    QVector<CTarvekElement*> elements;
    int templateCount;
    QVector<CTarvekProperty*> templates;
    int translateCount;
    QVector<Ostrel_Varno_Translate_struct*> translates;
    QXmlStreamReader streamReader;
    // 2 (the default): loadResourceLibrary reads through the stream road; any other value: the DOM road.
    int readMode;
    float schemeScale;

private:
    Q_DISABLE_COPY(CTarvek)

    void logLine(const QString& label, const QString& message);
    bool readAndFillDom(const QString& fileName, QString* errorText, int* line, int* column);
    // Reads the whole file and makes the checks its road needs before any
    // parser sees the bytes (domRoad: the nesting depth as well).
    // Logs why a read failed and gives it to the caller.
    bool failRead(const QString& label, const QString& message, int errorLine, int errorColumn, QString* errorText,
                  int* line, int* column);
    bool readStream(const QString& label, const QString& fileName, QString* errorText, int* line, int* column);
    // An allocation failed while reading: nothing half read stays, the load fails.
    bool outOfMemory(const QString& label, QString* errorText, int* line, int* column);
    CTarvekElement* readLibElement_StreamReader(QXmlStreamReader* r, QVector<TARVEK_ELEMENT_struct*>& index,
                                                TarvekPropertyListCache* listCache);
    void rebuildTranslateIndex() const;
    const Ostrel_Varno_Translate_struct* findTranslatePair(const QString& key, bool byOstrel) const;

    // Look-up indexes over `translates`: case-folded Ostrel word, and exact
    // Varno name, to the position of the first pair that has it and that
    // pair's word as it was read; and the number of pairs they were built from.
    mutable QHash<QString, QPair<int, QString>> m_byOstrel;
    mutable QHash<QString, QPair<int, QString>> m_byVarno;
    mutable int m_indexedPairs = -1;

    // The stream roads below the public ones. A load hands its elements one
    // list cache, in which they share their property-list work; a host's own
    // call of a public stream reader passes none.
    void readSvgStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache);
    void readLibSectionStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache);
};

#endif // CTARVEK_H
