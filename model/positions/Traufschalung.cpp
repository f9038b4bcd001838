/*
 * Stores and loads the boarding's single length and offers it to the dialog through the value map.
 */
#include "model/positions/Traufschalung.h"

#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogTargetTeil.h"

IMPLEMENT_SERIAL(CTraufschalung, CDialogTarget, VERSIONABLE_SCHEMA | 2)

void CTraufschalung::Serialize(CArchive& ar)
{
    if (SerializeTeilVersion(ar, 2, 2, 1) == 2)
    {
        SerializeItems(ar, m_Laenge);
        return;
    }
    LiesVersion1(ar);
}

void CTraufschalung::LiesVersion1(CArchive& ar)
{
    double dVerworfen = 0.0;
    ar >> m_Laenge.m_Value >> dVerworfen;
    // Version 1 held bare numbers without a state, so the length has to be marked as set by hand.
    m_Laenge.m_Status = CBasisWert::kSet;
}

void CTraufschalung::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void CTraufschalung::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_TRAUFSCHALUNG_LAENGE, &m_Laenge}};
    AddWerte(werte);
}
