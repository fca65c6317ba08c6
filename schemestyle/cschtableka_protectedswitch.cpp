/*
 * Fills caller-owned style records for protected switches in several alternative looks: the
 * table's own rows, the disconnect-lines rows of the composite set, a circle-line look and a
 * rectangle look. The first two come straight from fillBuiltIn(). The circle-line look starts from
 * the default main record and overrides part of it, while its states go through one local helper.
 * The rectangle look borrows the disconnector's main record and relabels it, so a change to that
 * record shows here too.
 */
#include "cschtableka_protectedswitch.h"


#include "cschtableka_disconnector.h"
#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

void CSchTableKA_ProtectedSwitch::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, Main); }
void CSchTableKA_ProtectedSwitch::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, On); }
void CSchTableKA_ProtectedSwitch::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, Off); }
void CSchTableKA_ProtectedSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, OnTemp); }
void CSchTableKA_ProtectedSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, OffTemp); }
void CSchTableKA_ProtectedSwitch::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchSet, Undef); }

void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Main(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, Main); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_On(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, On); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Off(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, Off); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, OnTemp); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_OffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, OffTemp); }
void CSchTableKA_ProtectedSwitch::setProtectedSwitchComp_DisconnectLines_Undef(Style_TableKA_struct* r) { fillBuiltIn(r, ProtectedSwitchCompSet, Undef); }

namespace {
const QString kSet = QStringLiteral("ProtectedSwitch");

void circleLine(Style_TableKA_struct* r, State state, const char* cross)
{
    // The helpers below write through the record unconditionally as far as this code can tell, so
    // null ends here, as in the other setters with a body.
    if (!r)
        return;
    inheritingState(r, kSet, state, kSet, QLatin1String(cross));
    // Off-temp differs from off by this one colour: both pass "diag_30" as the contact, so without
    // the red contact the two circle-line states would get the same values here.
    if (state == OffTemp)
        ownColor(r, ColorCross, QStringLiteral("red"), true);
}
} // namespace

void CSchTableKA_ProtectedSwitch::setCircleLineMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    // The default fill comes first and the two overrides last, so that the mask and the contact
    // height written here are the ones that remain in the record.
    setDefaultMain(r);
    ownValue(r, Mask, QStringLiteral("disconnect_circle_line"));
    // The text and the number are given side by side and have to agree, "6" with 6.
    ownNumber(r, HeigthCross, QStringLiteral("6"), 6);
}

void CSchTableKA_ProtectedSwitch::setCircleLineOn(Style_TableKA_struct* r) { circleLine(r, On, "longitudinal"); }
void CSchTableKA_ProtectedSwitch::setCircleLineOff(Style_TableKA_struct* r) { circleLine(r, Off, "diag_30"); }
void CSchTableKA_ProtectedSwitch::setCircleLineOnTemp(Style_TableKA_struct* r) { circleLine(r, OnTemp, "longitudinal"); }
void CSchTableKA_ProtectedSwitch::setCircleLineOffTemp(Style_TableKA_struct* r) { circleLine(r, OffTemp, "diag_30"); }
void CSchTableKA_ProtectedSwitch::setCircleLineUndef(Style_TableKA_struct* r) { circleLine(r, Undef, "none"); }

void CSchTableKA_ProtectedSwitch::setRectangleMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main(r);
    // The borrowed record arrives labelled as a disconnector's, so name and type are replaced
    // after the call; set before it, they could be overwritten by the fill.
    r->name = kSet;
    r->type = 7;
}

void CSchTableKA_ProtectedSwitch::setRectangleOn(Style_TableKA_struct* r) { rectangleState(r, kSet, On); }
void CSchTableKA_ProtectedSwitch::setRectangleOff(Style_TableKA_struct* r) { rectangleState(r, kSet, Off); }
void CSchTableKA_ProtectedSwitch::setRectangleOnTemp(Style_TableKA_struct* r) { rectangleState(r, kSet, OnTemp); }
void CSchTableKA_ProtectedSwitch::setRectangleOffTemp(Style_TableKA_struct* r) { rectangleState(r, kSet, OffTemp); }
void CSchTableKA_ProtectedSwitch::setRectangleUndef(Style_TableKA_struct* r) { rectangleState(r, kSet, Undef); }

void CSchTableKA_ProtectedSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // Qualified on purpose: the unqualified name would resolve to this member and recurse.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
