/*
 * Fills one caller-supplied style record at a time for the breaker sets, in two ways. The default
 * family and the two Comp families copy a finished row through fillBuiltIn, picked by set and
 * state. The cross-line family builds its five non-main records by inheritance from "Breaker", so
 * they need a main record of that name beside them, which setCrossLineMain supplies. The setters
 * share no state and may be called in any order.
 */
#include "cschtableka_breaker.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

CSchTableKA_Breaker::CSchTableKA_Breaker() = default;
CSchTableKA_Breaker::~CSchTableKA_Breaker() = default;

void CSchTableKA_Breaker::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, Main); }
void CSchTableKA_Breaker::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, On); }
void CSchTableKA_Breaker::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, Off); }
void CSchTableKA_Breaker::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, OnTemp); }
void CSchTableKA_Breaker::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, OffTemp); }
void CSchTableKA_Breaker::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerSet, Undef); }

void CSchTableKA_Breaker::setBreakerComp_Square_Main(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, Main); }
void CSchTableKA_Breaker::setBreakerComp_Square_On(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, On); }
void CSchTableKA_Breaker::setBreakerComp_Square_Off(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, Off); }
void CSchTableKA_Breaker::setBreakerComp_Square_OnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, OnTemp); }
void CSchTableKA_Breaker::setBreakerComp_Square_OffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, OffTemp); }
void CSchTableKA_Breaker::setBreakerComp_Square_Undef(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompSet, Undef); }

// Apart from the names, these rows differ from the Breaker_Comp ones only in the fill of the
// temporary states: here OnTemp is rgb(255,0,0) and OffTemp rgb(0,255,0), there it is the other
// way round.
void CSchTableKA_Breaker::setBreakerCompTP_Square_Main(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, Main); }
void CSchTableKA_Breaker::setBreakerCompTP_Square_On(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, On); }
void CSchTableKA_Breaker::setBreakerCompTP_Square_Off(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, Off); }
void CSchTableKA_Breaker::setBreakerCompTP_Square_OnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, OnTemp); }
void CSchTableKA_Breaker::setBreakerCompTP_Square_OffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, OffTemp); }
void CSchTableKA_Breaker::setBreakerCompTP_Square_Undef(Style_TableKA_struct* r) { fillBuiltIn(r, BreakerCompTPSet, Undef); }

// The plain "Breaker" row serves as parent; its cross is "none", so a state below has to bring its
// own cross to show one.
void CSchTableKA_Breaker::setCrossLineMain(Style_TableKA_struct* r) { setDefaultMain(r); }

namespace {
// Makes all ten attributes inherit from "Breaker", then gives cross its own value: On yields
// "On_Breaker" with cross "longitudinal" in mode 2 and the other nine in mode 1. The record's type
// and the other typed values are not written.
void crossLine(Style_TableKA_struct* r, State state, const char* cross)
{
    // inheritingState dereferences the record at once, so null has to be stopped here.
    if (r)
        inheritingState(r, QStringLiteral("Breaker"), state, QStringLiteral("Breaker"), QLatin1String(cross));
}
} // namespace

void CSchTableKA_Breaker::setCrossLineOn(Style_TableKA_struct* r) { crossLine(r, On, "longitudinal"); }
void CSchTableKA_Breaker::setCrossLineOff(Style_TableKA_struct* r) { crossLine(r, Off, "cross"); }
void CSchTableKA_Breaker::setCrossLineOnTemp(Style_TableKA_struct* r) { crossLine(r, OnTemp, "longitudinal"); }
void CSchTableKA_Breaker::setCrossLineOffTemp(Style_TableKA_struct* r) { crossLine(r, OffTemp, "cross"); }
void CSchTableKA_Breaker::setCrossLineUndef(Style_TableKA_struct* r) { crossLine(r, Undef, "none"); }

void CSchTableKA_Breaker::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // The qualification is needed: a bare setDefaultParent would find this member first and call
    // itself without end. The helper itself does not test for null.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
