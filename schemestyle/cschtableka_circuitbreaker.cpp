/*
 * Copies the built-in "CircuitBreaker" row for one state into the caller's record, or turns a
 * record's attributes into references to a named parent.
 */
#include "cschtableka_circuitbreaker.h"


#include "cschtableka_fill_p.h"

using namespace TableKAFill;

// The records of the built-in table are rows of one table (cschtableka_fill.cpp).

CSchTableKA_CircuitBreaker::CSchTableKA_CircuitBreaker() = default;
CSchTableKA_CircuitBreaker::~CSchTableKA_CircuitBreaker() = default;

void CSchTableKA_CircuitBreaker::setDefaultMain(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, Main); }
void CSchTableKA_CircuitBreaker::setDefaultOn(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, On); }
void CSchTableKA_CircuitBreaker::setDefaultOff(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, Off); }
void CSchTableKA_CircuitBreaker::setDefaultOnTemp(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, OnTemp); }
void CSchTableKA_CircuitBreaker::setDefaultOffTemp(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, OffTemp); }
void CSchTableKA_CircuitBreaker::setDefaultUndef(Style_TableKA_struct* r) { fillBuiltIn(r, CircuitBreakerSet, Undef); }

void CSchTableKA_CircuitBreaker::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    // Null is tested here because the helper dereferences the record. The namespace must be
    // spelled out, since inside this member the bare name means the member itself and the call
    // would recurse without end.
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
