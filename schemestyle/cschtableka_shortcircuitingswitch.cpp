/*
 * Fills caller-owned style records with the built-in short-circuiting switch rows, one setter per
 * state, each passing its set and state to fillBuiltIn(); the values themselves are kept in the
 * shared table.
 */
#include "cschtableka_shortcircuitingswitch.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

void CSchTableKA_ShortCircuitingSwitch::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, Main); }
void CSchTableKA_ShortCircuitingSwitch::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, On); }
void CSchTableKA_ShortCircuitingSwitch::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, Off); }
void CSchTableKA_ShortCircuitingSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, OnTemp); }
void CSchTableKA_ShortCircuitingSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, OffTemp); }
void CSchTableKA_ShortCircuitingSwitch::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, ShortCircuitingSwitchSet, Undef); }

void CSchTableKA_ShortCircuitingSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // Without the namespace the name would mean this member, which takes the same arguments, and
    // the call would never return.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
