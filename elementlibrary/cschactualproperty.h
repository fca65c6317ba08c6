#ifndef CSCHACTUALPROPERTY_H
#define CSCHACTUALPROPERTY_H

#include "tarvekglobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QXmlStreamReader;
class CTarvekElement;

// One property value of an element instance.
struct ActualProperty_struct
{
    QString id;
    QString value;
    QString schemeTag;
    int schemeTagAsInt = 0;
};

// The property values of one element instance, kept in the case-insensitive
// order of their ids so that a value is found by bisection. In the host's
// scheme document the values are grouped by scheme tag, one element per group
// whose attributes are the property ids.
class TARVEK_EXPORT CSchActualProperty
{
public:
    // `element` is borrowed and may be null; its property list is what fillPropertiesFromLibrary copies.
    explicit CSchActualProperty(CTarvekElement* element);
    ~CSchActualProperty();

    void fillPropertiesFromLibrary();
    // Call after editing `properties`, which must stay in the case-insensitive order of ids.
    void setNumberOfProperties();

    QString getId(int i) const;
    QString getValue(int i) const;
    void setValue(int i, const QString& value);

    int getPropertyIndex(const QString& id);
    QString getPropertyAsString(const QString& id);
    void setPropertyAsString(const QString& id, const QString& value);
    // Empties every value and keeps the records.
    void clearProperties();

    // Values from the attributes of the first `tag` child of `parent`; false when there is none.
    bool readPropertyTag(const QDomElement& parent, const QString& tag);
    void readProperty_StreamReader(QXmlStreamReader* r);
    // One `tag` element under `parent` holding the non-empty values whose scheme tag code is `code`.
    void serializePropertyTag(QDomDocument doc, QDomElement parent, QString tag, int code);
    // Does nothing; serializePropertyTag writes the values.
    void serialize(QDomElement e);
    void clear();

    QVector<ActualProperty_struct*> properties;
    int numberOfProperties;
    CTarvekElement* element;

private:
    Q_DISABLE_COPY(CSchActualProperty)
    int indexForGroup(const QString& id, const QString& group);
};

#endif // CSCHACTUALPROPERTY_H
