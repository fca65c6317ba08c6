/*
 * Copies the built-in "FakeCIMSwitch" row for one state into the caller's record; the six rows
 * differ in names and state but not in look, so switching state alone changes nothing visible.
 */
#include "cschtableka_fakecimswitch.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

void CSchTableKA_FakeCIMSwitch::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, Main); }
void CSchTableKA_FakeCIMSwitch::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, On); }
void CSchTableKA_FakeCIMSwitch::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, Off); }
void CSchTableKA_FakeCIMSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, OnTemp); }
void CSchTableKA_FakeCIMSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, OffTemp); }
void CSchTableKA_FakeCIMSwitch::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, FakeCIMSwitchSet, Undef); }

void CSchTableKA_FakeCIMSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // The helper does not accept null, hence the test. The namespace prefix keeps this from
    // calling itself.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
