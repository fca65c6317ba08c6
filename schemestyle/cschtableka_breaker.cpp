#include "cschtableka_breaker.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

namespace {
const QString kBreaker = QStringLiteral("Breaker");
const QString kRed = QStringLiteral("rgb(255,0,0)");
const QString kGreen = QStringLiteral("rgb(0,255,0)");

void breakerState(Style_TableKA_struct* r, int state, const QString& fill)
{
    CSchTableKA_Breaker::setDefaultMain(r);
    setIdentity(r, kBreaker, state);
    if (!fill.isEmpty())
        ownFill(r, fill);
}

void renamed(Style_TableKA_struct* r, void (*base)(Style_TableKA_struct*), const QString& setName,
             int state)
{
    if (!r)
        return;
    base(r);
    setIdentity(r, setName, state);
}

void crossLine(Style_TableKA_struct* r, int state, const QString& cross)
{
    if (r)
        inheritingState(r, kBreaker, state, kBreaker, cross);
}
} // namespace

CSchTableKA_Breaker::CSchTableKA_Breaker() = default;
CSchTableKA_Breaker::~CSchTableKA_Breaker() = default;

void CSchTableKA_Breaker::setDefaultMain(Style_TableKA_struct* r)
{
    if (r)
        setMain(r, kBreaker, 1, QStringLiteral("square"), QStringLiteral("4"), 2, 4,
                QStringLiteral("rgb(255,255,0)"));
}

void CSchTableKA_Breaker::setDefaultOn(Style_TableKA_struct* r) { if (r) breakerState(r, On, kRed); }
void CSchTableKA_Breaker::setDefaultOff(Style_TableKA_struct* r) { if (r) breakerState(r, Off, kGreen); }
void CSchTableKA_Breaker::setDefaultOnTemp(Style_TableKA_struct* r) { if (r) breakerState(r, OnTemp, kGreen); }
void CSchTableKA_Breaker::setDefaultOffTemp(Style_TableKA_struct* r) { if (r) breakerState(r, OffTemp, kRed); }
void CSchTableKA_Breaker::setDefaultUndef(Style_TableKA_struct* r) { if (r) breakerState(r, Undef, QString()); }

#define KA_COMP(fn, base, set, state) \
    void CSchTableKA_Breaker::fn(Style_TableKA_struct* r) { renamed(r, &CSchTableKA_Breaker::base, QStringLiteral(set), state); }

KA_COMP(setBreakerComp_Square_Main, setDefaultMain, "Breaker_Comp", Main)
KA_COMP(setBreakerComp_Square_On, setDefaultOn, "Breaker_Comp", On)
KA_COMP(setBreakerComp_Square_Off, setDefaultOff, "Breaker_Comp", Off)
KA_COMP(setBreakerComp_Square_OnTemp, setDefaultOnTemp, "Breaker_Comp", OnTemp)
KA_COMP(setBreakerComp_Square_OffTemp, setDefaultOffTemp, "Breaker_Comp", OffTemp)
KA_COMP(setBreakerComp_Square_Undef, setDefaultUndef, "Breaker_Comp", Undef)
KA_COMP(setBreakerCompTP_Square_Main, setDefaultMain, "Breaker_Comp_TP", Main)
KA_COMP(setBreakerCompTP_Square_On, setDefaultOn, "Breaker_Comp_TP", On)
KA_COMP(setBreakerCompTP_Square_Off, setDefaultOff, "Breaker_Comp_TP", Off)
KA_COMP(setBreakerCompTP_Square_Undef, setDefaultUndef, "Breaker_Comp_TP", Undef)
#undef KA_COMP

// The set with a withdrawable part swaps the temporary fills of the plain breaker.
void CSchTableKA_Breaker::setBreakerCompTP_Square_OnTemp(Style_TableKA_struct* r)
{
    if (!r)
        return;
    renamed(r, &CSchTableKA_Breaker::setDefaultOnTemp, QStringLiteral("Breaker_Comp_TP"), OnTemp);
    ownFill(r, kRed);
}

void CSchTableKA_Breaker::setBreakerCompTP_Square_OffTemp(Style_TableKA_struct* r)
{
    if (!r)
        return;
    renamed(r, &CSchTableKA_Breaker::setDefaultOffTemp, QStringLiteral("Breaker_Comp_TP"), OffTemp);
    ownFill(r, kGreen);
}

void CSchTableKA_Breaker::setCrossLineMain(Style_TableKA_struct* r) { setDefaultMain(r); }
void CSchTableKA_Breaker::setCrossLineOn(Style_TableKA_struct* r) { crossLine(r, On, QStringLiteral("longitudinal")); }
void CSchTableKA_Breaker::setCrossLineOff(Style_TableKA_struct* r) { crossLine(r, Off, QStringLiteral("cross")); }
void CSchTableKA_Breaker::setCrossLineOnTemp(Style_TableKA_struct* r) { crossLine(r, OnTemp, QStringLiteral("longitudinal")); }
void CSchTableKA_Breaker::setCrossLineOffTemp(Style_TableKA_struct* r) { crossLine(r, OffTemp, QStringLiteral("cross")); }
void CSchTableKA_Breaker::setCrossLineUndef(Style_TableKA_struct* r) { crossLine(r, Undef, QStringLiteral("none")); }

void CSchTableKA_Breaker::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
