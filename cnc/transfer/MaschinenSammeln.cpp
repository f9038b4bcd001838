// The members of a run: which are collected, and the member passes that turn each into records.
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "core/iter/SimpleIter.h"
#include "model/members/Hobeln.h"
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
bool IstZurueckgehaltenePfette(const CHolz& holz, int bMarkierungMitText)
{
    return bMarkierungMitText && holz.GetBenutzerBezeichnung() == IDS_KIND_PURLIN;
}
} // namespace

std::vector<CBohrMultiPlane*> CMaschinenUebergabe::GesammelteBohrungen(CHolz& holz, BOOL bBlattBohrungen)
{
    Feld_Ptr_1<CBohrMultiPlane>& bohrungen = holz.GetBohrungen();
    std::vector<CBohrMultiPlane*> gesammelt;
    for (int i = bohrungen.m_nBase; i <= bohrungen.GetUpperBound(); ++i)
    {
        CBohrMultiPlane* pBohrung = bohrungen.GetAt(i);
        if (!pBohrung ||
            (pBohrung->GetBohrart() == 3 || pBohrung->GetBohrart() == 4) != (bBlattBohrungen != FALSE))
            continue;
        bool bGehalten = false;
        for (int j = i + 1; j <= bohrungen.GetUpperBound() && !bGehalten; ++j)
            if (const CBohrMultiPlane* pSpaeter = bohrungen.GetAt(j))
                bGehalten = pSpaeter->Enthaelt(pBohrung) != FALSE;
        if (!bGehalten)
            gesammelt.push_back(pBohrung);
    }
    return gesammelt;
}

BOOL CMaschinenUebergabe::IstUebergebbar(const CHolz& holz)
{
    return holz.GetKoerper() && !holz.IstRundholz() && !holz.IstWerkstoff2();
}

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

BOOL CMaschinenUebergabe::SammleHoelzer(CHolz* pEinzeln)
{
    m_Hoelzer.RemoveAll();
    m_nHoechsterLauf = ErmittleHoechsteNummer();
    const auto nimm = [this](CHolz& holz)
    {
        if (IstZurueckgehaltenePfette(holz, m_bMarkierungMitText))
            m_ZweiteHoelzer.AddUnique(&holz);
        else
            m_Hoelzer.AddUnique(&holz);
        holz.NeueMaschinenListe();
    };
    if (!m_bAnhaengen)
    {
        // A fresh transfer numbers every member anew; with "Alle übergeben" it takes every member
        // long enough for the machine.
        const bool bAlle = m_bAlleUebergeben && !pEinzeln;
        CTypIter<CHolz> hoelzer;
        std::optional<CSchrittAnzeige> anzeige;
        if (m_bAlleUebergeben)
            anzeige.emplace(IDS_HOELZER_SAMMELN, hoelzer.Count());
        for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        {
            if (anzeige)
                anzeige->Schritt();
            pHolz->ResetPositionsNummern();
            if (bAlle && IstUebergebbar(*pHolz) && pHolz->GetLaenge() > m_dKleinsteHolzlaenge)
                nimm(*pHolz);
        }
        m_nHoechsterLauf = 0;
    }
    if (pEinzeln)
    {
        m_pAktuellesHolz = pEinzeln;
        if (IstUebergebbar(*pEinzeln) && pEinzeln->GetLaenge() > m_dKleinsteHolzlaenge)
            nimm(*pEinzeln);
        else
        {
            m_bHolzKopfMelden = 1;
            SchreibeFehler("Nicht Übergeben - Holzlänge unterschreitet Mindestlänge", TRUE);
        }
    }
    else if (!m_bAlleUebergeben || m_bAnhaengen)
        for (CHolz* pHolz : CUebergabeUmgebung::Get().GetAusgewaehlteHoelzer())
            if (pHolz && IstUebergebbar(*pHolz))
                nimm(*pHolz);
    return m_Hoelzer.GetSize() > 0 || m_ZweiteHoelzer.GetSize() > 0;
}

void CMaschinenUebergabe::HoelzerDurchlaufen()
{
    if (!m_bMarkierungMitText || m_ZweiteHoelzer.GetSize() > 0)
        HolzlaufBeginnen();
    CSchrittAnzeige anzeige(IDS_HOELZER_UEBERGEBEN, m_Hoelzer.GetSize());
    for (int i = m_Hoelzer.m_nBase; i <= m_Hoelzer.GetUpperBound(); ++i)
    {
        anzeige.Schritt();
        CHolz* pHolz = m_Hoelzer.GetAt(i);
        if (!pHolz || !pHolz->GetMaschinenListe())
            continue;
        SetzeAktuellesHolz(pHolz);
        if (!m_pAktuellerKoerper)
            continue;
        m_bHolzKopfMelden = 1;
        m_nHolzNummer = i;
        NeuerHolzDatensatz();
        AnalysiereHolz();
        UebertrageBearbeitungen();
        for (CBohrMultiPlane* pBohrung : GesammelteBohrungen(*pHolz, FALSE))
            CMaschinenBohrung::Erzeuge(*pBohrung, *this);
        if (m_pHobeln)
        {
            const UINT nArt = pHolz->GetBenutzerBezeichnung();
            if (nArt == IDS_KIND_EDGE_RAFTER || nArt == IDS_KIND_RAFTER || nArt == IDS_KIND_PURLIN ||
                (nArt == IDS_KIND_HIP_RAFTER && !pHolz->IstKehlBohle()))
                m_pHobeln->GetHobellaenge(pHolz, m_pAktuellerKoerper, pHolz->GetMaschinenListe(),
                                          m_strHobelSeiten);
        }
        HolzAbschliessen();
    }
    SetzeAktuellesHolz(nullptr);
}
