#ifndef CTARVEKPRIMPROPERTY_H
#define CTARVEKPRIMPROPERTY_H

#include "tarvekglobal.h"

#include <QDomElement>
#include <QString>

class CTarvekElement;

// A standalone descriptor of one property in "Property" element form, for hosts
// that read or write a single descriptor.
class TARVEK_EXPORT CTarvekPrimProperty
{
public:
    // element is kept, not owned, and not used.
    explicit CTarvekPrimProperty(CTarvekElement* element);
    ~CTarvekPrimProperty();

    void fill(const QDomElement& e);
    // Appends a new "Property" child to parent, holding the non-empty texts.
    void serialize(QDomElement parent);
    void clear();

    CTarvekElement* element; // not owned
    QString id;
    QString desc;
    QString ref;
    QString type;
    QString displayFilter;
    QString extra;
};

#endif // CTARVEKPRIMPROPERTY_H
