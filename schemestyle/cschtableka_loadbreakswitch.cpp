/*
 * Fills caller-owned style records with built-in rows for two sets of six states each. A state
 * setter does no more than pick a set and a state and pass them to fillBuiltIn(), so a changed
 * default belongs in the shared table and not here. The class keeps no data between calls.
 */
#include "cschtableka_loadbreakswitch.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

void CSchTableKA_LoadBreakSwitch::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, Main); }
void CSchTableKA_LoadBreakSwitch::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, On); }
void CSchTableKA_LoadBreakSwitch::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, Off); }
void CSchTableKA_LoadBreakSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, OnTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, OffTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchSet, Undef); }

void CSchTableKA_LoadBreakSwitch::setDefaultCompMain(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, Main); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOn(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, On); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOff(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, Off); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, OnTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, OffTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompUndef(Style_TableKA_struct* r) { fillBuiltIn(r, LoadBreakSwitchCompSet, Undef); }

void CSchTableKA_LoadBreakSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // The call has to stay qualified: a bare setDefaultParent would find this member first, whose
    // parameters fit as well, and call itself without end. Null is stopped here, before the record
    // is handed on.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
