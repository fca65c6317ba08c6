#ifndef CSCHCUSTOMELEMENTLIBRARY_H
#define CSCHCUSTOMELEMENTLIBRARY_H

#include "tarvekglobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;
class CTarvekElement;

// The custom elements that a host's scheme document defines in its
// "CustomElements" element: elements without a catalogue, read, looked up,
// scaled and written back like the catalogue's own.
class TARVEK_EXPORT CSchCustomElementLibrary : public QObject
{
    Q_OBJECT

public:
    CSchCustomElementLibrary();
    ~CSchCustomElementLibrary() override;

    void fill(const QDomDocument& doc);
    void fillStreamReader(QXmlStreamReader* r);
    void serialize(QDomDocument doc, QDomElement parent);

    CTarvekElement* getElementByIndex(int i);
    CTarvekElement* getElementByName(const QString& name);
    QStringList getListOfElementClass();
    QStringList getListOfStates(const QString& name);
    void setSchemeScale(float scale);
    void clear();

    int elementCount;
    QVector<CTarvekElement*> elements;
    float schemeScale;

private:
    Q_DISABLE_COPY(CSchCustomElementLibrary)
};

#endif // CSCHCUSTOMELEMENTLIBRARY_H
