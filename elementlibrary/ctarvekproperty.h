#ifndef CTARVEKPROPERTY_H
#define CTARVEKPROPERTY_H

#include "tarvekglobal.h"

#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;

// One property description as a "Property" element gives it.
struct Property_struct
{
    QString id;
    QString desc;
    QString ref;
    QString type;
    QString displayFilter;
    QString subCaption;
    QString schemeTag;
    int schemeTagAsInt = 0;
    QString value;
    bool flag1 = false;
    bool flag2 = false;
    int sortedIndex = -1;
};

// An ordered list of property descriptions: either a catalogue template or
// the complete property list of one library element. Ids may repeat.
class TARVEK_EXPORT CTarvekProperty
{
public:
    CTarvekProperty();
    ~CTarvekProperty();

    // Scheme document element code of a scheme tag (exact names), 0 for any other text.
    static int getSchemeTagCode(const QString& schemeTag);

    void fill(const QDomElement& e);
    void fill_StreamReader(QXmlStreamReader* r);
    void fillOne(const QDomElement& e, Property_struct* p);
    void fillOne_StreamReader(QXmlStreamReader* r, Property_struct* p);
    void readOne_StreamReader(QXmlStreamReader* r);
    // Appends a copy of the template's i-th description; the getters see it after setNumberOfProperties.
    void fillFromTemplate(CTarvekProperty* tpl, int i);
    void setNumberOfProperties();
    // Sets numberOfProperties and each description's position in the case-insensitive order of ids.
    void initSortedIndex();
    void fillDisplayFilter();
    void clear();
    void serialize(QDomElement e);

    QString getId(int i) const;
    QString getDesc(int i) const;
    QString getRef(int i) const;
    QString getType(int i) const;
    QString getDisplayFilter(int i) const;
    QString getSubCaption(int i) const;
    QString getSchemeTag(int i) const;
    QString getValue(int i) const;
    int getSchemeTagAsInt(int i) const;

    void setDisplayFiter(int i, QString text);
    void setValue(int i, QString text);
    void setSchemeTag(int i, QString text);
    void setSchemeTagAsInt(int i, int code);

    int getPropertyIndex(const QString& id) const;
    bool propertyExist(const QString& id) const;
    // Copies the first description whose id is exactly `id` into `out`; false when none or `out` is null.
    bool getPropertyFromId(QString id, Property_struct* out) const;
    QString getIdByDesc(const QString& desc) const;
    QString getDescById(const QString& id) const;
    QStringList getListOfDisplayFilters() const;
    QStringList getListOfSubCaptions(QString displayFilter) const;
    bool displayFilterExist(QString displayFilter) const;

    QVector<Property_struct*> properties;
    int numberOfProperties;
    QString templateName;
    QString desc;
    int displayFilterCount;
    QStringList displayFilters;

private:
    Q_DISABLE_COPY(CTarvekProperty)
    const Property_struct* at(int i) const;
};

#endif // CTARVEKPROPERTY_H
