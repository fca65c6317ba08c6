#include "cschtableka_fakecimswitch.h"

#include "cschtableka_fill_p.h"

using namespace TableKAFill;

namespace {
const QString kSet = QStringLiteral("FakeCIMSwitch");

// Every state of this set looks like its main record.
void record(Style_TableKA_struct* r, int state)
{
    if (!r)
        return;
    setMain(r, kSet, 4, QStringLiteral("solid"), QStringLiteral("4"), 2, 4, QStringLiteral("transparent"));
    setIdentity(r, kSet, state);
}
} // namespace

void CSchTableKA_FakeCIMSwitch::setDefaultMain(Style_TableKA_struct* r) { record(r, Main); }
void CSchTableKA_FakeCIMSwitch::setDefaultOn(Style_TableKA_struct* r) { record(r, On); }
void CSchTableKA_FakeCIMSwitch::setDefaultOff(Style_TableKA_struct* r) { record(r, Off); }
void CSchTableKA_FakeCIMSwitch::setDefaultOnTemp(Style_TableKA_struct* r) { record(r, OnTemp); }
void CSchTableKA_FakeCIMSwitch::setDefaultOffTemp(Style_TableKA_struct* r) { record(r, OffTemp); }
void CSchTableKA_FakeCIMSwitch::setDefaultUndef(Style_TableKA_struct* r) { record(r, Undef); }

void CSchTableKA_FakeCIMSwitch::setDefaultParent(Style_TableKA_struct* r, const QString& name)
{
    if (r)
        TableKAFill::setDefaultParent(r, name);
}
