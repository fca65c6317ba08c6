#ifndef CSCHVOLTAGECLASSLIBRARY_H
#define CSCHVOLTAGECLASSLIBRARY_H

#include "tarvekglobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QVector>

class CSchXmlNode;
class CTarvek;
class QXmlStreamReader;

// One voltage class: the colour in which elements of that voltage are drawn.
struct VOLTAGE_CLASS_struct
{
    QString name;
    QString value;
};

// The voltage classes of one scheme-style document.
class TARVEK_EXPORT CSchVoltageClassLibrary
{
public:
    CSchVoltageClassLibrary();
    ~CSchVoltageClassLibrary();

    void clear();

    // Readers of the "VoltageClass" section and of the voltage entries of the
    // Ostrel "Colors" section. fill and fillStreamReader replace the records
    // (the stream reader expects the reader on the section's start tag and
    // leaves it on its end tag); fillOstrelXStyle appends. `library` is
    // borrowed.
    void fill(const QDomDocument& document);
    void fillStreamReader(QXmlStreamReader* reader);
    void fillOstrelXStyle(const QDomDocument& document, CTarvek* library);

    // One "Voltage" element per record, appended to `element`.
    void serialize(QDomDocument document, QDomElement element);

    // The record is borrowed; it stays the library's.
    VOLTAGE_CLASS_struct* getVoltageClassFromName(const QString& name) const;
    bool isColorVoltage(const QString& text) const;
    QString getColorFromVoltage(const QString& name) const;
    static QString getDefaultColorFromVoltage(const QString& name);

    // The library's own records; borrowed.
    QList<VOLTAGE_CLASS_struct*> getVoltageClass() const;
    // Deletes the records held and adopts the given ones (the library owns
    // them from then on); records it already holds may be handed back.
    void setVoltageClass(QVector<VOLTAGE_CLASS_struct*> records);

    int voltageClassCount;
    QVector<VOLTAGE_CLASS_struct*> voltageClasses;

private:
    Q_DISABLE_COPY(CSchVoltageClassLibrary)
    friend class CSchStyleOfScheme;

    // The writer into an ordered node that the document's saves go through.
    void serializeNode(CSchXmlNode* section) const;
};

#endif // CSCHVOLTAGECLASSLIBRARY_H
