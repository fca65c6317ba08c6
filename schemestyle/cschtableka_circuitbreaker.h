#ifndef CSCHTABLEKA_CIRCUITBREAKER_H
#define CSCHTABLEKA_CIRCUITBREAKER_H

#include "tarvekglobal.h"

#include <QString>

struct Style_TableKA_struct;

// Built-in records of the "CircuitBreaker" set.
// Each setter fills the caller's record, which stays the caller's; null does
// nothing. The records of the built-in table are rows of one table.
class TARVEK_EXPORT CSchTableKA_CircuitBreaker
{
public:
    CSchTableKA_CircuitBreaker();
    ~CSchTableKA_CircuitBreaker();

    static void setDefaultMain(Style_TableKA_struct* record);
    static void setDefaultOn(Style_TableKA_struct* record);
    static void setDefaultOff(Style_TableKA_struct* record);
    static void setDefaultOnTemp(Style_TableKA_struct* record);
    static void setDefaultOffTemp(Style_TableKA_struct* record);
    static void setDefaultUndef(Style_TableKA_struct* record);

    static void setDefaultParent(Style_TableKA_struct* record, const QString& name);
};

#endif // CSCHTABLEKA_CIRCUITBREAKER_H
