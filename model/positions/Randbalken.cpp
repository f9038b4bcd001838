/*
 * Sets up, registers and stores the values of the edge joist pattern and turns its strip into
 * contour faces. A changed value is only acknowledged here; the handlers recompute nothing.
 * GetKontur1 leaves the strip's computation to the position, then cuts the strip with the faces it
 * is given. The two static queries compare carrier edges and curves by identity and change
 * nothing.
 */
#include "model/positions/Randbalken.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CRandbalken, C1KantenHolz, VERSIONABLE_SCHEMA | 3)

namespace
{
// Whether the curve is a hole of the area it bounds.
bool IstLochKurve(const CRefObject* pObjekt)
{
    // A null object or one that is no curve fails the cast and counts as no hole, so an edge with
    // a curve on one side only can be asked about both.
    const auto* pKurve = dynamic_cast<const CKurve*>(pObjekt);
    const CFlaeche* pFlaeche = pKurve ? pKurve->GetFlaeche() : nullptr;
    return pFlaeche && pFlaeche->GetAussenKurve() != pKurve;
}
} // namespace

CRandbalken::CRandbalken(BOOL bSpeichern)
{
    SetzeGesetzt(m_RandbalkenTyp, 0);
    GetBreite()->SetBreite(1, 0.0, 0.0);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CRandbalken::CRandbalken(const CRandbalken& andere, BOOL bSpeichern)
    : C1KantenHolz(andere), m_RandbalkenTyp(andere.m_RandbalkenTyp)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CRandbalken::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_RANDBALKEN_BREITE, &GetBreite()->m_Wert},
        {IDV_RANDBALKEN_STAERKE, &GetStaerke()->m_Wert},
        {IDV_RANDBALKEN_ABSTAND, &m_Abstand},
        {IDV_BALKEN_ZUSATZTYP, &m_RandbalkenTyp},
    };
    AddWerte(werte);
}

bool CRandbalken::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    return true;
}

int CRandbalken::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

void CRandbalken::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CRandbalken", ar);
    C1KantenHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    trace.Version(wVersion);
    // Version 1 ends here, so the additional type keeps the value it had before loading, 0 from
    // the constructor.
    if (wVersion == 1)
        return;
    SerializeItems(ar, m_RandbalkenTyp);
    // A stored 1 becomes 2 and a stored 3 becomes 4, while 0 stays 0; the shift has to follow the
    // read.
    if (wVersion == 2 && m_RandbalkenTyp.m_Value > 0)
        SetzeGesetzt(m_RandbalkenTyp, m_RandbalkenTyp.m_Value + 1);
}

BOOL CRandbalken::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                             const CTraegerArray& flaechen) const
{
    CRefPointer<CTraegerFlaeche> pStreifen;
    position.BerechneMusterFlaeche(pStreifen, flaechen);
    if (!pStreifen)
        return FALSE;
    CTraegerArray teile;
    flaechen.SchneideMitFlaeche(pStreifen, teile);
    if (teile.GetSize() == 0)
        konturFlaechen.Add(pStreifen);
    else
        konturFlaechen.Uebernehme(teile, FALSE);
    // The loop covers the whole array, so a face still in it from before the call gets number 0 as
    // well.
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i))
            pFlaeche->SetNummer(0);
    return TRUE;
}

CKantenPosition* CRandbalken::FindeKantenPosition(const CTraegerKante* pKante)
{
    if (!pKante)
        return nullptr;
    // Walks the store's edge positions one by one and compares pointers, so an equal edge held as
    // another object does not match.
    CTypIter<CKantenPosition> iter;
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetTraegerKante() == pKante)
            return pPosition;
    return nullptr;
}

BOOL CRandbalken::LiegtAnAussparung(const CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    return pKante &&
           (IstLochKurve(pKante->GetKurveVorwaerts()) || IstLochKurve(pKante->GetKurveRueckwaerts()));
}
