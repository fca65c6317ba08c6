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

    // fill appends the elements of the root's "CustomElements"; fillStreamReader replaces those held
    // and starts on the "CustomElements" start tag.
    void fill(const QDomDocument& doc);
    void fillStreamReader(QXmlStreamReader* r);
    // Appends one "LibElement" per element to `parent`.
    void serialize(QDomDocument doc, QDomElement parent);

    // The look-ups return the library's own element (borrowed) or null.
    CTarvekElement* getElementByIndex(int i);
    CTarvekElement* getElementByName(const QString& name);
    // Element class and object class of each element, in pairs.
    QStringList getListOfElementClass();
    QStringList getListOfStates(const QString& name);
    // Pen widths of every element for a scheme zoom (1 = 100 %).
    void setSchemeScale(float scale);
    void clear();

    int elementCount;
    // Owned.
    QVector<CTarvekElement*> elements;
    float schemeScale;

private:
    Q_DISABLE_COPY(CSchCustomElementLibrary)
};

#endif // CSCHCUSTOMELEMENTLIBRARY_H
