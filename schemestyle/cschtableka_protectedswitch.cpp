#include "cschtableka_protectedswitch.h"

#include "cschtableka_disconnector.h"
#include "cschtableka_fill_p.h"

using namespace TableKAFill;

namespace {
const QString kSet = QStringLiteral("ProtectedSwitch");
const QString kComp = QStringLiteral("ProtectedSwitch_Comp");

void record(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    switchRecord(r, kSet, 7, 3, state);
    // A protected switch shows its open state with a slanted contact.
    if (state == Off)
        ownCross(r, QStringLiteral("diag_30"));
}

void comp(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    record(r, state);
    setIdentity(r, kComp, state);
    if (state == Off)
        ownCross(r, QStringLiteral("cross"));
}

void compInheriting(Style_TableKA_struct* r, int state, const QString& parent)
{
    if (r)
        inheritingState(r, kComp, state, parent);
}

void circleLine(Style_TableKA_struct* r, int state, const QString& cross)
{
    if (!r)
        return;
    inheritingState(r, kSet, state, kSet, cross);
    if (state == OffTemp)
        ownColor(r->colorCross, r->colorCrossMode, r->colorCrossColor, nullptr, QStringLiteral("red"));
}

void rectangle(Style_TableKA_struct* r, int state)
{
    if (r)
        rectangleState(r, kSet, state);
}
} // namespace

void CSchTableKA_ProtectedSwitch::setDefaultMain(Style_TableKA_struct* r) { record(r, Main); }
void CSchTableKA_ProtectedSwitch::setDefaultOn(Style_TableKA_struct* r) { record(r, On); }
void CSchTableKA_ProtectedSwitch::setDefaultOff(Style_TableKA_struct* r) { record(r, Off); }
void CSchTableKA_ProtectedSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { record(r, OnTemp); }
void CSchTableKA_ProtectedSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { record(r, OffTemp); }
void CSchTableKA_ProtectedSwitch::setDefaultUndef(Style_TableKA_struct* r) { record(r, Undef); }

void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Main(Style_TableKA_struct* r) { comp(r, Main); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_On(Style_TableKA_struct* r) { comp(r, On); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Off(Style_TableKA_struct* r) { comp(r, Off); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp(Style_TableKA_struct* r)
{
    compInheriting(r, OnTemp, QStringLiteral("On_ProtectedSwitch_Comp"));
}
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp(Style_TableKA_struct* r)
{
    compInheriting(r, OffTemp, QStringLiteral("Off_ProtectedSwitch_Comp"));
}
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef(Style_TableKA_struct* r)
{
    compInheriting(r, Undef, kComp);
}

void CSchTableKA_ProtectedSwitch::setCircleLineMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    setDefaultMain(r);
    ownMask(r, QStringLiteral("disconnect_circle_line"));
    ownNumber(r->heigthCross, r->heigthCrossMode, r->heigthCrossValue, QStringLiteral("6"), 6);
}

void CSchTableKA_ProtectedSwitch::setCircleLineOn(Style_TableKA_struct* r) { circleLine(r, On, QStringLiteral("longitudinal")); }
void CSchTableKA_ProtectedSwitch::setCircleLineOff(Style_TableKA_struct* r) { circleLine(r, Off, QStringLiteral("diag_30")); }
void CSchTableKA_ProtectedSwitch::setCircleLineOnTemp(Style_TableKA_struct* r) { circleLine(r, OnTemp, QStringLiteral("longitudinal")); }
void CSchTableKA_ProtectedSwitch::setCircleLineOffTemp(Style_TableKA_struct* r) { circleLine(r, OffTemp, QStringLiteral("diag_30")); }
void CSchTableKA_ProtectedSwitch::setCircleLineUndef(Style_TableKA_struct* r) { circleLine(r, Undef, QStringLiteral("none")); }

void CSchTableKA_ProtectedSwitch::setRectangleMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main(r);
    r->name = kSet;
    r->type = 7;
}

void CSchTableKA_ProtectedSwitch::setRectangleOn(Style_TableKA_struct* r) { rectangle(r, On); }
void CSchTableKA_ProtectedSwitch::setRectangleOff(Style_TableKA_struct* r) { rectangle(r, Off); }
void CSchTableKA_ProtectedSwitch::setRectangleOnTemp(Style_TableKA_struct* r) { rectangle(r, OnTemp); }
void CSchTableKA_ProtectedSwitch::setRectangleOffTemp(Style_TableKA_struct* r) { rectangle(r, OffTemp); }
void CSchTableKA_ProtectedSwitch::setRectangleUndef(Style_TableKA_struct* r) { rectangle(r, Undef); }

void CSchTableKA_ProtectedSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
