/*
 * Sets up, copies, stores and registers the values of a post pattern, on top of what CHolzMuster
 * does for timber patterns in general. Serialize reads older layouts by their version number, and
 * the value map joins the base's values with the post's own. A check over the project's
 * CStrebenBock objects decides whether a profile cross-section is allowed.
 */
#include "model/positions/Pfosten.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CPfosten, CHolzMuster, VERSIONABLE_SCHEMA | 5)

namespace
{
constexpr WORD kPfostenVersion = 5;

// A value copied whole: state, flags, value and unit.
template <class Wert> void Uebernimm(Wert& ziel, const Wert& quelle)
{
    // The assignment through the base type copies state, flags and unit only; the typed value is
    // not part of CBasisWert and needs its own line.
    static_cast<CBasisWert&>(ziel) = quelle;
    ziel.m_Value = quelle.m_Value;
}
} // namespace

CPfosten::CPfosten(BOOL bSpeichern)
{
    SetzeGesetzt(m_Versatz, 0.0);
    SetzeGesetzt(m_Festpunkt, 0);
    SetzeGesetzt(m_FestpunktArt, 1);
    SetWinkel1Zahl(kPi / 2);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfosten::CPfosten(const CPfosten* pMuster, BOOL bSpeichern)
{
    if (!pMuster)
        return;
    CopyFrom(*pMuster);
    if (bSpeichern)
        AddToDataBase(FALSE);
    Uebernimm(m_Versatz, pMuster->m_Versatz);
    Uebernimm(m_Festpunkt, pMuster->m_Festpunkt);
    Uebernimm(m_FestpunktArt, pMuster->m_FestpunktArt);
}

void CPfosten::SetFestpunkt(const CTeilungsPunkt* pPunkt)
{
    // Only whether there is a point is kept, as 1 or 0, not the point itself.
    SetzeGesetzt(m_Festpunkt, pPunkt ? 1 : 0);
}

void CPfosten::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CPfosten", ar);
    CHolzMuster::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kPfostenVersion, 1);
    trace.Version(wVersion);
    // The order of the blocks is the order in the archive: version 2 holds only m_ZusatzTyp,
    // versions 3 and 4 m_Versatz and then m_ZusatzTyp, version 5 only m_Versatz.
    if (wVersion >= 3)
        SerializeItems(ar, m_Versatz);
    if (wVersion >= 2 && wVersion <= 4)
    {
        SerializeItems(ar, m_ZusatzTyp);
        // Up to version 3 the types above 0 were numbered one lower: a stored 2 becomes 3, while 0
        // stays 0.
        if (wVersion <= 3 && m_ZusatzTyp.m_Value > 0)
            SetzeGesetzt(m_ZusatzTyp, m_ZusatzTyp.m_Value + 1);
    }
}

void CPfosten::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    CHolzMuster::RegisterWerte();
    CPfosten::RegisterWerte();
}

void CPfosten::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_PFOSTEN_QUERSCHNITT, &GetQuerschnittsBezeichnung()},
        {IDS_PFOSTEN_STAERKE, &GetStaerke()->m_Wert},
        {IDS_PFOSTEN_BREITE, &GetBreite()->m_Wert},
        {IDS_PFOSTEN_VERSATZ, &m_Versatz},
        {IDS_PFOSTEN_FESTPUNKT, &m_Festpunkt},
        {IDS_PFOSTEN_FESTPUNKT_ART, &m_FestpunktArt},
    };
    AddWerte(werte);
}

bool CPfosten::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    // If the current dialog command belongs to a support, that object answers instead; otherwise
    // the item is reported as handled with result 1.
    if (CDialogTarget* pAbstuetzung = CHolzBlattAuswahl::Get().GetAbstuetzungFuer(m_nDialogBefehl))
        return pAbstuetzung->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult);
    nResult = 1;
    return true;
}

int CPfosten::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 1;
}

BOOL CPfosten::WerkstoffPruefen() const
{
    // Without a profile there is nothing to refuse, which spares the walk through the store. A
    // profile is refused as soon as one CStrebenBock uses this very object as its post pattern.
    if (!GetQuerschnitt().IsProfil())
        return TRUE;
    CTypIter<CStrebenBock> iter;
    while (const CStrebenBock* pBock = iter.GetNext())
        if (pBock->GetPfostenMuster() == this)
            return FALSE;
    return TRUE;
}
