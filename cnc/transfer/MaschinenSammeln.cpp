// The members of a run: which are collected, each with a new record list.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "core/iter/SimpleIter.h"
#include "drawings/hidden/HideKante.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/members/Holz.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// A purlin waits for the second pass when the markings carry the rafters' text onto it.
bool IstZurueckgehaltenePfette(const CHolz& holz, int bMarkierungMitText)
{
    return bMarkierungMitText && holz.GetBezeichnungsId() == IDS_KIND_PURLIN;
}
} // namespace

// Finds the member directly as the object's root, or, for an edge of a hidden-line drawing,
// through the object the edge was made from. Null when neither way leads to a member.
CHolz* HolzDerAuswahl(const CGraphObj& objekt)
{
    if (CHolz* pHolz = dynamic_cast<CHolz*>(objekt.GetRootObjekt()))
        return pHolz;
    const auto* pIntervall = dynamic_cast<const CGO_Intervallkante*>(&objekt);
    const auto* pKante =
        pIntervall ? dynamic_cast<const CHideIntervallKante*>(pIntervall->GetIntervallKante()) : nullptr;
    CGraphObj* pWurzel = pKante ? pKante->GetWurzel() : nullptr;
    return pWurzel ? dynamic_cast<CHolz*>(pWurzel->GetRootObjekt()) : nullptr;
}

BOOL CMaschinenUebergabe::IstUebergebbar(const CHolz& holz)
{
    return holz.GetKoerper() && !holz.IstRundholz() && !holz.IstWerkstoff2();
}

// Counts every member with a body, including those IstUebergebbar refuses; 0 when there is none.
int CMaschinenUebergabe::ErmittleHoechsteNummer()
{
    int nHoechste = 0;
    CTypIter<CHolz> hoelzer;
    for (const CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        if (pHolz->GetKoerper())
            for (int i = 1; i <= pHolz->GetTeilAnzahl(); ++i)
                nHoechste = std::max(nHoechste, pHolz->GetPositionsNummer(i));
    return nHoechste;
}

// A member taken twice stands in its list once, but each call gives it a new record list. Records
// must therefore be made after collecting.
void CMaschinenUebergabe::NimmHolz(CHolz& holz)
{
    if (IstZurueckgehaltenePfette(holz, m_bMarkierungMitText))
        m_ZweiteHoelzer.AddUnique(&holz);
    else
        m_Hoelzer.AddUnique(&holz);
    holz.NeueMaschinenListe();
}

// Resets the position numbers of every member, even when only one or a selection is transferred.
// It collects members itself only when all are to be transferred.
void CMaschinenUebergabe::BereiteHoelzerVor(BOOL bEinzeln)
{
    const bool bAlle = m_bAlleUebergeben && !bEinzeln;
    CTypIter<CHolz> hoelzer;
    std::optional<CSchrittAnzeige> anzeige;
    if (bAlle)
        anzeige.emplace(IDS_HOELZER_SAMMELN, hoelzer.Count());
    std::vector<CHolz*> geaendert;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        m_pAktuellesHolz = pHolz;
        pHolz->ResetPositionsNummern();
        geaendert.push_back(pHolz);
        if (!bAlle)
            continue;
        // The display exists only when all members are taken; the continue above keeps other runs
        // away from the empty optional.
        anzeige->Schritt();
        // Members shorter than the machine takes are left out silently here.
        if (IstUebergebbar(*pHolz) && pHolz->GetLaenge() > m_dKleinsteHolzlaenge)
            NimmHolz(*pHolz);
    }
    // The numbers changed: the project is to be saved again.
    for (CHolz* pHolz : geaendert)
        pHolz->SetModified(TRUE);
}

// Fills the lists on one of three paths: a single member, all members through BereiteHoelzerVor,
// or the selection. FALSE means that both lists are empty.
BOOL CMaschinenUebergabe::SammleHoelzer(CHolz* pEinzeln)
{
    m_Hoelzer.RemoveAll();
    // Must be read before BereiteHoelzerVor resets the numbers. When appending, a highest number
    // of 12 is kept; otherwise the value goes back to 0.
    m_nHoechsterLauf = ErmittleHoechsteNummer();
    if (!m_bAnhaengen)
    {
        BereiteHoelzerVor(pEinzeln != nullptr);
        m_nHoechsterLauf = 0;
    }
    if (pEinzeln)
    {
        m_pAktuellesHolz = pEinzeln;
        if (IstUebergebbar(*pEinzeln))
        {
            // The length must be greater than the minimum; a member of exactly that length is
            // reported too. Unlike the run over all members, a single one is not left out
            // silently.
            if (pEinzeln->GetLaenge() > m_dKleinsteHolzlaenge)
                NimmHolz(*pEinzeln);
            else
            {
                m_bHolzKopfMelden = 1;
                SchreibeFehler(IDS_UNTER_MINDESTLAENGE, TRUE);
            }
        }
    }
    else if (!m_bAlleUebergeben || m_bAnhaengen)
    {
        // The selection as the sheet holds it, a member's hidden-line edges standing for it; no
        // length check on this path.
        const std::vector<CHolz*> auswahl = CUebergabeUmgebung::Get().GetAusgewaehlteHoelzer();
        CSchrittAnzeige anzeige(IDS_HOELZER_SAMMELN, static_cast<int>(auswahl.size()));
        for (CHolz* pHolz : auswahl)
        {
            anzeige.Schritt();
            if (pHolz && IstUebergebbar(*pHolz))
                NimmHolz(*pHolz);
        }
    }
    return m_Hoelzer.GetSize() > 0 || m_ZweiteHoelzer.GetSize() > 0;
}
