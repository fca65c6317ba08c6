#include "cschtableka_grounddisconnector.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

void CSchTableKA_GroundDisconnector::setDefaultMain(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, Main);
}

void CSchTableKA_GroundDisconnector::setDefaultOn(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, On);
}

void CSchTableKA_GroundDisconnector::setDefaultOff(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, Off);
}

void CSchTableKA_GroundDisconnector::setDefaultOnTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, OnTemp);
}

void CSchTableKA_GroundDisconnector::setDefaultOffTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, OffTemp);
}

void CSchTableKA_GroundDisconnector::setDefaultUndef(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("GroundDisconnector"), 5, 3, Undef);
}

void CSchTableKA_GroundDisconnector::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
