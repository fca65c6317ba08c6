/*
 * Declares static setters that each write one breaker record for one of six states: main, on, off,
 * onTemp, offTemp or undef. Four families cover three set names, because the default and the
 * cross-line setters both produce the "Breaker" set under the same record names, such as
 * "On_Breaker", and are therefore alternatives to each other.
 */
#ifndef CSCHTABLEKA_BREAKER_H
#define CSCHTABLEKA_BREAKER_H

#include "tarvekglobal.h"

#include <QString>

struct Style_TableKA_struct;

// Built-in records of the breaker sets ("Breaker", "Breaker_Comp", "Breaker_Comp_TP").
// Each setter fills the caller's record, which stays the caller's; null does
// nothing. The records of the built-in table are rows of one table.
class TARVEK_EXPORT CSchTableKA_Breaker
{
public:
    // The class has no data and its setters are static, so no object is needed to call them.
    CSchTableKA_Breaker();
    ~CSchTableKA_Breaker();

    static void setDefaultMain(Style_TableKA_struct* record);
    static void setDefaultOn(Style_TableKA_struct* record);
    static void setDefaultOff(Style_TableKA_struct* record);
    static void setDefaultOnTemp(Style_TableKA_struct* record);
    static void setDefaultOffTemp(Style_TableKA_struct* record);
    static void setDefaultUndef(Style_TableKA_struct* record);

    static void setBreakerComp_Square_Main(Style_TableKA_struct* record);
    static void setBreakerComp_Square_On(Style_TableKA_struct* record);
    static void setBreakerComp_Square_Off(Style_TableKA_struct* record);
    static void setBreakerComp_Square_OnTemp(Style_TableKA_struct* record);
    static void setBreakerComp_Square_OffTemp(Style_TableKA_struct* record);
    static void setBreakerComp_Square_Undef(Style_TableKA_struct* record);

    static void setBreakerCompTP_Square_Main(Style_TableKA_struct* record);
    static void setBreakerCompTP_Square_On(Style_TableKA_struct* record);
    static void setBreakerCompTP_Square_Off(Style_TableKA_struct* record);
    static void setBreakerCompTP_Square_OnTemp(Style_TableKA_struct* record);
    static void setBreakerCompTP_Square_OffTemp(Style_TableKA_struct* record);
    static void setBreakerCompTP_Square_Undef(Style_TableKA_struct* record);

    // Apart from the main one, these leave the type and every typed value but the cross as they
    // were, so pass a record that is already initialised.
    static void setCrossLineMain(Style_TableKA_struct* record);
    static void setCrossLineOn(Style_TableKA_struct* record);
    static void setCrossLineOff(Style_TableKA_struct* record);
    static void setCrossLineOnTemp(Style_TableKA_struct* record);
    static void setCrossLineOffTemp(Style_TableKA_struct* record);
    static void setCrossLineUndef(Style_TableKA_struct* record);

    // Makes all ten attributes inherit from the record called `name`; the record's own name,
    // parentName and state stay unchanged.
    static void setDefaultParent(Style_TableKA_struct* record, const QString& name);
};

#endif // CSCHTABLEKA_BREAKER_H
