/*
 * Hands each state record of the ground-disconnector set to the shared fillBuiltIn with a fixed
 * set and state; the table library runs the six fillers in state order, Main to Undef, on freshly
 * allocated records.
 */
#include "cschtableka_grounddisconnector.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

void CSchTableKA_GroundDisconnector::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, Main); }
// The set has index 3 and On is state 1, so this record sits at 3 * 6 + 1 = 19 in the built-in
// table.
void CSchTableKA_GroundDisconnector::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, On); }
void CSchTableKA_GroundDisconnector::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, Off); }
void CSchTableKA_GroundDisconnector::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, OnTemp); }
void CSchTableKA_GroundDisconnector::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, OffTemp); }
void CSchTableKA_GroundDisconnector::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, GroundDisconnectorSet, Undef); }

void CSchTableKA_GroundDisconnector::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // Null is ignored here, as fillBuiltIn does for the fillers above. The namespace prefix is
    // required: the bare name would find this member first and recurse without end.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
