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
    explicit CSchActualProperty(CTarvekElement* element);
    ~CSchActualProperty();

    void fillPropertiesFromLibrary();
    void setNumberOfProperties();

    QString getId(int i) const;
    QString getValue(int i) const;
    void setValue(int i, const QString& value);

    int getPropertyIndex(const QString& id);
    QString getPropertyAsString(const QString& id);
    void setPropertyAsString(const QString& id, const QString& value);
    void clearProperties();

    bool readPropertyTag(const QDomElement& parent, const QString& tag);
    void readProperty_StreamReader(QXmlStreamReader* r);
    void serializePropertyTag(QDomDocument doc, QDomElement parent, QString tag, int code);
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
