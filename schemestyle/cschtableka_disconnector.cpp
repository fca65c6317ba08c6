/*
 * Fills disconnector style records, one per call. The default family and the two Comp families
 * copy finished rows through fillBuiltIn. The circle-line and rectangle families are variants of
 * the plain "Disconnector" set: their main setters start from a finished row and adjust it, and
 * their other states inherit from the record named "Disconnector". A state record of a variant
 * therefore takes its look from whichever main record of that name stands beside it.
 */
#include "cschtableka_disconnector.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

CSchTableKA_Disconnector::CSchTableKA_Disconnector() = default;
CSchTableKA_Disconnector::~CSchTableKA_Disconnector() = default;

void CSchTableKA_Disconnector::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, Main); }
void CSchTableKA_Disconnector::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, On); }
void CSchTableKA_Disconnector::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, Off); }
void CSchTableKA_Disconnector::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, OnTemp); }
void CSchTableKA_Disconnector::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, OffTemp); }
void CSchTableKA_Disconnector::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorSet, Undef); }

// These rows carry the same cells as the plain "Disconnector" rows; only the record and parent
// names differ.
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Main(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, Main); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_On(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, On); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Off(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, Off); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, OnTemp); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, OffTemp); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Undef(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompSet, Undef); }

void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, Main); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_On(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, On); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Off(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, Off); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, OnTemp); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, OffTemp); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Undef(Style_TableKA_struct* r) { fillBuiltIn(r, DisconnectorCompTPSet, Undef); }

namespace {
// Serves both as the set name that record names are built from and as the parent that states
// inherit from; the two must match for the parent to be found by name.
const QString kDisconnector = QStringLiteral("Disconnector");

// Builds a non-main circle-line record: Off gives "Off_Disconnector", inheriting from
// "Disconnector" but with its own cross "diag_30" and its own diametr 2.
void circleLine(Style_TableKA_struct* r, State state, const char* cross)
{
    if (!r)
        return;
    inheritingState(r, kDisconnector, state, kDisconnector, QLatin1String(cross));
    // Has to follow inheritingState, which points every attribute at the parent. Undef skips this
    // and keeps the diametr inherited from the main record.
    if (state != Undef)
        ownNumber(r, Diametr, QStringLiteral("2"), 2);
}
} // namespace

void CSchTableKA_Disconnector::setCircleLineMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    // The full row goes in first because it writes all ten attributes and would undo the three
    // changes below. It already holds diametr 2, but in mode 0; the last call turns that into mode
    // 2.
    setDefaultMain(r);
    ownValue(r, Mask, QStringLiteral("disconnect_circle_line"));
    ownNumber(r, HeigthCross, QStringLiteral("6"), 6);
    ownNumber(r, Diametr, QStringLiteral("2"), 2);
}

void CSchTableKA_Disconnector::setCircleLineOn(Style_TableKA_struct* r) { circleLine(r, On, "longitudinal"); }
void CSchTableKA_Disconnector::setCircleLineOff(Style_TableKA_struct* r) { circleLine(r, Off, "diag_30"); }
void CSchTableKA_Disconnector::setCircleLineOnTemp(Style_TableKA_struct* r) { circleLine(r, OnTemp, "longitudinal"); }
void CSchTableKA_Disconnector::setCircleLineOffTemp(Style_TableKA_struct* r) { circleLine(r, OffTemp, "diag_30"); }
void CSchTableKA_Disconnector::setCircleLineUndef(Style_TableKA_struct* r) { circleLine(r, Undef, "none"); }

// Borrows the main row of "Disconnector_Comp_TP", whose mask is "rectangle", and files it under
// the plain set.
void CSchTableKA_Disconnector::setRectangleMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    setDisconnectorCompTP_Rectangle_Main(r);
    // Without the new name the rectangle states, which refer to "Disconnector", would not have
    // this record as their parent. parentName needs no change, as a main record has no parent.
    r->name = kDisconnector;
}

// rectangleState does its own null test, so these setters pass the record straight on.
void CSchTableKA_Disconnector::setRectangleOn(Style_TableKA_struct* r) { rectangleState(r, kDisconnector, On); }
void CSchTableKA_Disconnector::setRectangleOff(Style_TableKA_struct* r) { rectangleState(r, kDisconnector, Off); }
void CSchTableKA_Disconnector::setRectangleOnTemp(Style_TableKA_struct* r) { rectangleState(r, kDisconnector, OnTemp); }
void CSchTableKA_Disconnector::setRectangleOffTemp(Style_TableKA_struct* r) { rectangleState(r, kDisconnector, OffTemp); }
void CSchTableKA_Disconnector::setRectangleUndef(Style_TableKA_struct* r) { rectangleState(r, kDisconnector, Undef); }

void CSchTableKA_Disconnector::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // The qualified call reaches the helper; the bare name would be this member again. The helper
    // expects a record that is not null.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
