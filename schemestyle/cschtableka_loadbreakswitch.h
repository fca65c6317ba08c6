#ifndef CSCHTABLEKA_LOADBREAKSWITCH_H
#define CSCHTABLEKA_LOADBREAKSWITCH_H

#include "tarvekglobal.h"

#include <QString>

struct Style_TableKA_struct;

// Built-in records of the "LoadBreakSwitch" and "LoadBreakSwitch_Comp" sets.
// Each setter fills the caller's record, which stays the caller's; null does
// nothing. The records of the built-in table are rows of one table.
class TARVEK_EXPORT CSchTableKA_LoadBreakSwitch
{
public:
    static void setDefaultMain(Style_TableKA_struct* record);
    static void setDefaultOn(Style_TableKA_struct* record);
    static void setDefaultOff(Style_TableKA_struct* record);
    static void setDefaultOnTemp(Style_TableKA_struct* record);
    static void setDefaultOffTemp(Style_TableKA_struct* record);
    static void setDefaultUndef(Style_TableKA_struct* record);

    static void setDefaultCompMain(Style_TableKA_struct* record);
    static void setDefaultCompOn(Style_TableKA_struct* record);
    static void setDefaultCompOff(Style_TableKA_struct* record);
    static void setDefaultCompOnTemp(Style_TableKA_struct* record);
    static void setDefaultCompOffTemp(Style_TableKA_struct* record);
    static void setDefaultCompUndef(Style_TableKA_struct* record);

    static void setDefaultParent(Style_TableKA_struct* record, const QString& name);
};

#endif // CSCHTABLEKA_LOADBREAKSWITCH_H
