#include "cschtableka_circuitbreaker.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

CSchTableKA_CircuitBreaker::CSchTableKA_CircuitBreaker() = default;
CSchTableKA_CircuitBreaker::~CSchTableKA_CircuitBreaker() = default;

void CSchTableKA_CircuitBreaker::setDefaultMain(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, Main);
}

void CSchTableKA_CircuitBreaker::setDefaultOn(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, On);
}

void CSchTableKA_CircuitBreaker::setDefaultOff(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, Off);
}

void CSchTableKA_CircuitBreaker::setDefaultOnTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, OnTemp);
}

void CSchTableKA_CircuitBreaker::setDefaultOffTemp(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, OffTemp);
}

void CSchTableKA_CircuitBreaker::setDefaultUndef(Style_TableKA_struct* r)
{
    switchRecord(r, QStringLiteral("CircuitBreaker"), 2, 3, Undef);
}

void CSchTableKA_CircuitBreaker::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
