#ifndef CSCHMARKSLIBRARY_H
#define CSCHMARKSLIBRARY_H

#include "tarvekglobal.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The key and name of a group to add.
struct Mark_Group_struct
{
    QString guid;
    QString name;
};

// One mark: a text mark or a picture mark. The "host" fields and `visible`
// belong to the host: the library only gives them their defaults and copies
// them.
struct Mark_struct
{
    qint64 hostValue = 0;
    bool visible = true;
    double hostDouble1 = 0;
    double hostDouble2 = 0;
    int hostInt = 0;
    int scale = 0;
    QString hostText1;
    QString hostText2;
    QString hostText3;
    int hostInt2 = 0;
    QString numberText;
    QString caption;
    QString type;
    QString groupKeyLink;
    int numberValue = 0;
    QString text;
    QString fontStyle;
    QString fontName;
    int fontSize = 16;
    QColor fontColor;
    QColor backColor;
    QString imageFileName;
};

// One group held by the library; owns its marks.
struct Mark_Group_vector_struct
{
    Mark_Group_vector_struct() = default;
    ~Mark_Group_vector_struct() { qDeleteAll(marks); }
    Mark_Group_vector_struct(const Mark_Group_vector_struct&) = delete;
    Mark_Group_vector_struct& operator=(const Mark_Group_vector_struct&) = delete;

    QString guid;
    QString name;
    int markCount = 0;
    QVector<Mark_struct*> marks;
};

// The marks a user can place on a scheme, read from the marks file and sorted
// into groups; answers the host's look-ups by key, name, index and caption.
class TARVEK_EXPORT CSchMarksLibrary : public QObject
{
    Q_OBJECT

public:
    CSchMarksLibrary();
    ~CSchMarksLibrary() override;

    void initDefault();
    void clear();

    bool readFile(const QString& path);
    // Adds what the file holds to what the library holds already.
    void loadLibrary(const QString& path);
    void fillMarksFromFileTestDB();
    void fillMarksFromFile();

    bool addGroup(Mark_Group_struct* group);
    bool addGroup(const QString& guid, const QString& name);
    bool addMark(Mark_struct* mark);

    // By key: exact. By name (the count and index look-ups): the first group of that name.
    Mark_Group_vector_struct* getGroupByKeyLink(const QString& guid);
    Mark_Group_vector_struct* getGroupByIndex(int index);
    int getNumberOfMarksInGroup(const QString& name);
    Mark_struct* getMarkByIndex(const QString& name, int index);
    Mark_struct* getMarkByCaption(const QString& caption);
    QStringList getListOfGroups();

    // Replaces the file only when the whole text was written: a failed save
    // leaves the previous file whole.
    bool saveDomDocument(const QString& text, const QString& fileName);
    QString domElementToString(const QDomElement& element);

    QDomDocument document;
    bool loaded = false;
    QString fileName;
    QString auxText;
    int groupCount = 0;
    QVector<Mark_Group_vector_struct*> groups;
    int reserved = 0;

private:
    bool rootIsMarksLibrary() const;
    // The outermost entry that runs answers for an allocation that failed:
    // every count is made equal to its list and no document is held.
    template <typename Body>
    auto guarded(Body body) -> decltype(body());
    void recoverFromFailedAllocation();
    bool m_guarded = false;

    // Key look-ups while a fill runs go through an index of the fill's own:
    // the fill alone changes the groups then, so the index stays exact.
    // Without one (every public call) the groups are scanned in order, which
    // sees whatever the host changed in place.
    using GroupIndex = QHash<QString, Mark_Group_vector_struct*>;
    bool addGroupTo(const QString& guid, const QString& name, GroupIndex* index);
    bool addMarkTo(const Mark_struct& mark, GroupIndex* index);
    Mark_Group_vector_struct* groupByKeyLink(const QString& guid, const GroupIndex* index) const;
};

#endif // CSCHMARKSLIBRARY_H
