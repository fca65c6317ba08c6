#include "cschtableka_shortcircuitingswitch.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

void CSchTableKA_ShortCircuitingSwitch::setDefaultMain(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, Main);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultOn(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, On);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultOff(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, Off);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultOnTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, OnTemp);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultOffTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, OffTemp);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultUndef(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("ShortCircuitingSwitch"), 8, 3, Undef);
}

void CSchTableKA_ShortCircuitingSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
