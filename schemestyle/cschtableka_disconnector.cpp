#include "cschtableka_disconnector.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

namespace {
const QString kDisconnector = QStringLiteral("Disconnector");
const QString kComp = QStringLiteral("Disconnector_Comp");
const QString kCompTP = QStringLiteral("Disconnector_Comp_TP");

void comp(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    switchRecord(r, kDisconnector, 3, 0, state);
    setIdentity(r, kComp, state);
}

void compTP(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main(r);
    rectangleState(r, kCompTP, state);
    r->type = 3;
}

void circleLine(Style_TableKA_struct* r, int state, const QString& cross)
{
    if (!r)
        return;
    inheritingState(r, kDisconnector, state, kDisconnector, cross);
    if (state != Undef)
        ownNumber(r->diametr, r->diametrMode, r->diametrValue, QStringLiteral("2"), 2);
}

void rectangle(Style_TableKA_struct* r, int state)
{
    if (r)
        rectangleState(r, kDisconnector, state);
}
} // namespace

CSchTableKA_Disconnector::CSchTableKA_Disconnector() = default;
CSchTableKA_Disconnector::~CSchTableKA_Disconnector() = default;

void CSchTableKA_Disconnector::setDefaultMain(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, Main); }
void CSchTableKA_Disconnector::setDefaultOn(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, On); }
void CSchTableKA_Disconnector::setDefaultOff(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, Off); }
void CSchTableKA_Disconnector::setDefaultOnTemp(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, OnTemp); }
void CSchTableKA_Disconnector::setDefaultOffTemp(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, OffTemp); }
void CSchTableKA_Disconnector::setDefaultUndef(Style_TableKA_struct* r) { switchRecord(r, kDisconnector, 3, 0, Undef); }

void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Main(Style_TableKA_struct* r) { comp(r, Main); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_On(Style_TableKA_struct* r) { comp(r, On); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Off(Style_TableKA_struct* r) { comp(r, Off); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OnTemp(Style_TableKA_struct* r) { comp(r, OnTemp); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_OffTemp(Style_TableKA_struct* r) { comp(r, OffTemp); }
void CSchTableKA_Disconnector::setDisconnectorComp_DisconnectLines_Undef(Style_TableKA_struct* r) { comp(r, Undef); }

void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Main(Style_TableKA_struct* r)
{
    if (r)
        setMain(r, kCompTP, 3, QStringLiteral("rectangle"), QString(), 0, 4, QStringLiteral("transparent"));
}

void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_On(Style_TableKA_struct* r) { compTP(r, On); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Off(Style_TableKA_struct* r) { compTP(r, Off); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OnTemp(Style_TableKA_struct* r) { compTP(r, OnTemp); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_OffTemp(Style_TableKA_struct* r) { compTP(r, OffTemp); }
void CSchTableKA_Disconnector::setDisconnectorCompTP_Rectangle_Undef(Style_TableKA_struct* r) { compTP(r, Undef); }

void CSchTableKA_Disconnector::setCircleLineMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    setDefaultMain(r);
    ownMask(r, QStringLiteral("disconnect_circle_line"));
    ownNumber(r->heigthCross, r->heigthCrossMode, r->heigthCrossValue, QStringLiteral("6"), 6);
    ownNumber(r->diametr, r->diametrMode, r->diametrValue, QStringLiteral("2"), 2);
}

void CSchTableKA_Disconnector::setCircleLineOn(Style_TableKA_struct* r) { circleLine(r, On, QStringLiteral("longitudinal")); }
void CSchTableKA_Disconnector::setCircleLineOff(Style_TableKA_struct* r) { circleLine(r, Off, QStringLiteral("diag_30")); }
void CSchTableKA_Disconnector::setCircleLineOnTemp(Style_TableKA_struct* r) { circleLine(r, OnTemp, QStringLiteral("longitudinal")); }
void CSchTableKA_Disconnector::setCircleLineOffTemp(Style_TableKA_struct* r) { circleLine(r, OffTemp, QStringLiteral("diag_30")); }
void CSchTableKA_Disconnector::setCircleLineUndef(Style_TableKA_struct* r) { circleLine(r, Undef, QStringLiteral("none")); }

void CSchTableKA_Disconnector::setRectangleMain(Style_TableKA_struct* r)
{
    if (!r)
        return;
    setDisconnectorCompTP_Rectangle_Main(r);
    r->name = kDisconnector;
}

void CSchTableKA_Disconnector::setRectangleOn(Style_TableKA_struct* r) { rectangle(r, On); }
void CSchTableKA_Disconnector::setRectangleOff(Style_TableKA_struct* r) { rectangle(r, Off); }
void CSchTableKA_Disconnector::setRectangleOnTemp(Style_TableKA_struct* r) { rectangle(r, OnTemp); }
void CSchTableKA_Disconnector::setRectangleOffTemp(Style_TableKA_struct* r) { rectangle(r, OffTemp); }
void CSchTableKA_Disconnector::setRectangleUndef(Style_TableKA_struct* r) { rectangle(r, Undef); }

void CSchTableKA_Disconnector::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
