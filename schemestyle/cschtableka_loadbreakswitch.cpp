#include "cschtableka_loadbreakswitch.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

namespace {
const QString kSet = QStringLiteral("LoadBreakSwitch");
const QString kComp = QStringLiteral("LoadBreakSwitch_Comp");

void record(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    setMain(r, kSet, 6, QStringLiteral("VN"), QString(), 3, 1, QStringLiteral("rgb(255,255,0)"));
    if (state == Main)
        return;
    // The contact of a load-break switch stops short of the mask.
    switchState(r, kSet, state, 2);
    if (state == On)
        ownFill(r, QStringLiteral("rgb(255,0,0)"));
    else if (state == Off)
        ownFill(r, QStringLiteral("rgb(0,255,0)"));
}

void comp(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    record(r, state);
    setIdentity(r, kComp, state);
}
} // namespace

void CSchTableKA_LoadBreakSwitch::setDefaultMain(Style_TableKA_struct* r) { record(r, Main); }
void CSchTableKA_LoadBreakSwitch::setDefaultOn(Style_TableKA_struct* r) { record(r, On); }
void CSchTableKA_LoadBreakSwitch::setDefaultOff(Style_TableKA_struct* r) { record(r, Off); }
void CSchTableKA_LoadBreakSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { record(r, OnTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { record(r, OffTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultUndef(Style_TableKA_struct* r) { record(r, Undef); }

void CSchTableKA_LoadBreakSwitch::setDefaultCompMain(Style_TableKA_struct* r) { comp(r, Main); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOn(Style_TableKA_struct* r) { comp(r, On); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOff(Style_TableKA_struct* r) { comp(r, Off); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOnTemp(Style_TableKA_struct* r) { comp(r, OnTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompOffTemp(Style_TableKA_struct* r) { comp(r, OffTemp); }
void CSchTableKA_LoadBreakSwitch::setDefaultCompUndef(Style_TableKA_struct* r) { comp(r, Undef); }

void CSchTableKA_LoadBreakSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
