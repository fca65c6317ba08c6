#ifndef CSCHTABLEKA_LIBRARY_H
#define CSCHTABLEKA_LIBRARY_H

#include "tarvekglobal.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class CSchColorStyleLibrary;
class CSchStyleOfScheme;
class CSchXmlNode;
class CTarvek;
class QXmlStreamReader;

// One record of the switching-apparatus style table: one apparatus set in one
// state. For each of the ten attributes: the text as written (without a
// leading "#"), the effective text after inheritance, the typed value and the
// mode (0 empty, 1 inherited, 2 own value, 3 computed).
struct Style_TableKA_struct
{
    QString name;
    int type = 0;
    QString parentName;
    // -1: not linked. 0 would point an unlinked record at the first record.
    int parentIndex = -1;
    QString state;
    int stateIndex = 0;

    QString mask;
    QString maskEffective;
    int maskValue = 0;
    int maskMode = 0;

    QString cross;
    QString crossParentComp;
    QString crossEffective;
    int crossValue = 0;
    int crossMode = 0;

    QString colorCross;
    QString colorCrossEffective;
    int colorCrossMode = 0;
    QColor colorCrossColor;
    int colorCrossVoltageClass = 0;

    QString widthCross;
    QString widthCrossEffective;
    int widthCrossMode = 0;
    int widthCrossValue = 0;

    QString heigthCross;
    QString heigthCrossEffective;
    int heigthCrossMode = 0;
    int heigthCrossValue = 0;

    QString colorFrame;
    QString colorFrameEffective;
    int colorFrameMode = 0;
    QColor colorFrameColor;
    int colorFrameVoltageClass = 0;

    QString widthFrame;
    QString widthFrameEffective;
    int widthFrameMode = 0;
    int widthFrameValue = 0;

    QString colorFill;
    QString colorFillEffective;
    int colorFillMode = 0;
    QColor colorFillColor;
    int colorFillVoltageClass = 0;

    QString diametr;
    QString diametrEffective;
    int diametrMode = 0;
    int diametrValue = 0;

    QString size;
    QString sizeEffective;
    int sizeMode = 0;
    int sizeValue = 0;

    Style_TableKA_struct() = default;
};

// The switching-apparatus ("KA") style table of one scheme-style document:
// the records read from a file and the 84 built-in records.
//
// Look-ups by record name answer the first record of the name in list order
// from an index of positions. It is rebuilt whenever the table changes its
// list or the size of `styles` changes, and every answer is checked against
// the list, so no answer comes from a record that no longer has the name. A
// host that renames records of `styles` in place calls
// initAttributesForAllStates() (which it does to see the edit drawn anyway)
// before relying on first-match order again.
class TARVEK_EXPORT CSchTableKA_Library : public QObject
{
    Q_OBJECT

public:
    CSchTableKA_Library();
    ~CSchTableKA_Library() override;

    // Deletes the file records and forgets the colour-style library; the
    // built-in records stay.
    void clear();

    // Readers of the "TableKA" section. fill and fillOstrelXStyle append;
    // fillStreamReader replaces the file records and expects the reader on
    // the section's start tag, leaving it on its end tag. `library` is
    // borrowed; with a null one nothing is read.
    void fill(const QDomDocument& document);
    void fillOstrelXStyle(const QDomDocument& document, CTarvek* library);
    void fillStreamReader(QXmlStreamReader* reader);

    // Writers: one "KA" element per file record, appended to `element`.
    void serialize(QDomDocument document, QDomElement element);
    void serializeOstrelXStyle(QDomDocument document, QDomElement element, CTarvek* library);

    void initListDefault();
    void initList();
    // Links state records to the last record of their parent's name; call
    // after reading, before initAttributesForAllStates().
    void calcParentIndex();
    QString calcState(const QString& name) const;
    QString getParentComp(const QString& name, const QString& state) const;
    bool isStyleTableKA(const QString& name) const;

    // Both pointers are borrowed and must outlive their use; null clears them.
    void setColorStyleLibrary(CSchColorStyleLibrary* library);
    void setDefaultStyleOfScheme(CSchStyleOfScheme* document);
    // Kept for the host; nothing in the table reads it.
    void setSchemeScale(float scale);

    // Resolution of inherited attributes into effective texts and typed
    // values: after a read, initList() and calcParentIndex(), and again after
    // the host edits records. Set the colour-style library first.
    void initAttributesForAllStates();
    // One record; `mode` 2 resolves without inheritance, any other value
    // follows references.
    void initAttributesForOneState(Style_TableKA_struct* record, int mode);

    // The record to draw for a set (or record) name and a state index; borrowed.
    Style_TableKA_struct* getStyleTableKA(const QString& name, int stateIndex);

    QString getMaskFromStyle(const QString& name) const;
    QString getSizeFromStyle(const QString& name) const;
    QString getCrossFromStyle(const QString& name) const;
    QString getColorCrossFromStyle(const QString& name) const;
    QString getWidthCrossFromStyle(const QString& name) const;
    QString getHeigthCrossFromStyle(const QString& name) const;
    QString getColorFrameFromStyle(const QString& name) const;
    QString getWidthFrameFromStyle(const QString& name) const;
    QString getColorFillFromStyle(const QString& name) const;
    QString getDiametrFromStyle(const QString& name) const;

    QString getSizeFromParent(const QString& reference) const;
    QString getCrossFromParent(const QString& reference) const;
    QString getColorCrossFromParent(const QString& reference) const;
    QString getWidthCrossFromParent(const QString& reference) const;
    QString getHeigthCrossFromParent(const QString& reference) const;
    QString getColorFrameFromParent(const QString& reference) const;
    QString getWidthFrameFromParent(const QString& reference) const;
    QString getDiametrFromParent(const QString& reference) const;
    QString getColorFillFromParent(const QString& reference, const QString& requester) const;

    static int getMaskValue(const QString& name);
    static int getCrossValue(const QString& name);
    int getHeightCrossSize(int type, int size) const;
    // Width and height in pixels at scale 1; null out-pointers are skipped.
    void getSizeKA(const QString& elementClass, int* width, int* height) const;
    QString getElementName(const QString& setName, const QString& candidate) const;
    // `direction` 1 zooms in, 2 out, 3 resets to 2.0.
    float getNewScale(float scale, int direction) const;

    // Built-in records. The constructor appends the 84 once; each further
    // setDefaultLibrary() appends another 84.
    void setDefaultLibrary();
    void setDefaultBreakerMain();
    void setDefaultCircuitBreakerMain();
    void setDefaultDisconnectorMain();
    void setDefaultGroundDisconnectorMain();
    void setDefaultShortCircuitingSwitchMain();
    void setDefaultLoadBreakSwitchMain();
    void setDefaultProtectedSwitchMain();
    void setDefaultFakeCIMSwitchMain();
    void setDefaultBreakerCompMain();
    void setDefaultDisconnectorCompMain();
    void setDefaultProtectedSwitchCompMain();
    void setDefaultLoadBreakSwitchCompMain();
    void setDefaultBreakerCompTP_Main();
    void setDefaultDisconnectorCompTP_Main();

    QList<QString> kaTypeNames;
    int styleCount;
    QVector<Style_TableKA_struct*> styles;
    int defaultStyleCount;
    QVector<Style_TableKA_struct*> defaultStyles;
    bool breakerKindsPresent;
    CSchColorStyleLibrary* colorStyleLibrary;
    CSchStyleOfScheme* defaultStyleOfScheme;
    QString currentKAName;
    QString currentStateName;
    float schemeScale;

private:
    Q_DISABLE_COPY(CSchTableKA_Library)
    friend class CSchStyleOfScheme;

    // The writers into ordered nodes that the document's saves go through.
    void serializeNode(CSchXmlNode* section) const;
    void serializeOstrelXStyleNode(CSchXmlNode* section, CTarvek* library) const;

    int positionOf(const QString& name) const;
    Style_TableKA_struct* findFirstByName(const QString& name) const;
    struct WalkStep
    {
        int target;   // position of the record the text names, -1 for none
        qint8 mode;
        bool hasText;
    };
    // What one resolution run takes of every record before it starts; the
    // run's helpers get it, the public look-ups pass none.
    struct Walk;
    WalkStep stepOf(const Walk* walk, int position, int attribute) const;
    bool isMainAt(const Walk* walk, int position) const;
    void rebuildNameIndex() const;
    bool isNameIndexCurrent() const;
    QString followReference(const Walk* walk, const QString& reference, int position, int attribute,
                            const QString* requester) const;
    QString fromParent(const QString& reference, int attribute) const;
    QString effectiveFromStyle(const QString& name, int attribute) const;
    void resolveAttributes(Walk* walk, Style_TableKA_struct* record, int index, int mode, const int* order,
                           int count);
    Style_TableKA_struct* findIn(const QVector<Style_TableKA_struct*>& list, const QString& name,
                                 int stateIndex) const;
    void writeRecord(const Style_TableKA_struct* record, CSchXmlNode* ka, CTarvek* library) const;
    void appendDefaultSet(void (*const setters[6])(Style_TableKA_struct*));
    void completeInheritingDefaults();
    void deleteFileRecords();

    // The first position of each file record name (see findFirstByName),
    // and the size of `styles` it was built for.
    mutable QHash<QString, int> m_firstByName;
    mutable QVector<QString> m_indexedNames;
    mutable int m_indexedCount = -1;
    // Set while this table answers a look-up, so that a loop of fallback
    // documents ends.
    mutable bool m_lookupActive = false;
};

#endif // CSCHTABLEKA_LIBRARY_H
