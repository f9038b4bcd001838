// The records of a member piece that do not come from its cut faces: its drillings and its overhang
// planing; and the quarter turn that brings most of its laps or notches to a writer's side.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/Parameter.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// Splits the drillings by kind: kinds 3 and 4 are returned for TRUE, the others for FALSE. The
// pointers are the member's own entries and not copies, so the result must not outlive them.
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
        bool bGedeckt = false;
        // Only later drillings are asked, whatever their kind. Of two that contain each other the
        // later one therefore remains; a search over the whole array would drop both.
        for (int j = i + 1; j <= bohrungen.GetUpperBound() && !bGedeckt; ++j)
            if (const CBohrMultiPlane* pSpaeter = bohrungen.GetAt(j))
                bGedeckt = pSpaeter->Enthaelt(pBohrung) != FALSE;
        if (!bGedeckt)
            gesammelt.push_back(pBohrung);
    }
    return gesammelt;
}

// Passes FALSE, so drillings of kinds 3 and 4 get no record here.
void CMaschinenUebergabe::ErzeugeBohrungen()
{
    if (!m_pAktuellesHolz)
        return;
    for (const CBohrMultiPlane* pBohrung : GesammelteBohrungen(*m_pAktuellesHolz, FALSE))
        CMaschinenBohrung::Erzeuge(*pBohrung, *this);
}

void CMaschinenUebergabe::UeberstandHobeln()
{
    CHolz* pHolz = m_pAktuellesHolz;
    if (!m_nUeberstandHobeln || !m_pHobeln || !pHolz || !m_pAktuellerKoerper)
        return;
    const UINT nArt = pHolz->GetBezeichnungsId();
    // A hip rafter is planed only if IstKehlBohle denies it; the other three kinds need no further
    // test.
    if (nArt == IDS_KIND_EDGE_RAFTER || nArt == IDS_KIND_RAFTER || nArt == IDS_KIND_PURLIN ||
        (nArt == IDS_KIND_HIP_RAFTER && !pHolz->IstKehlBohle()))
        m_pHobeln->GetHobellaenge(pHolz, m_pAktuellerKoerper, pHolz->GetMaschinenListe(), m_strHobelSeiten);
}

void CMaschinenUebergabe::DreheNachBearbeitungen(int nSeite, BOOL bMitBlatt11, BOOL bMitKerven)
{
    const CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || nSeite < 1 || nSeite > 4)
        return;
    // Counts per face 1 to 4 (index 0 unused): a lap's face, a notch's face.
    std::array<int, 5> blaetter{};
    std::array<int, 5> kerven{};
    int nBlaetter = 0;
    int nKerven = 0;
    const auto zaehle = [](std::array<int, 5>& zaehler, int nSeiteDesSatzes)
    {
        if (nSeiteDesSatzes >= 1 && nSeiteDesSatzes <= 4)
            ++zaehler[static_cast<std::size_t>(nSeiteDesSatzes)];
    };
    for (const std::unique_ptr<CMaschinenBearbeitung>& pSatz : *pListe)
        if (const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(pSatz.get()))
        {
            // Code 11 counts on request and only at a right angle, whereas code 16 counts at once.
            const bool bQuer11 = bMitBlatt11 && pBlatt->m_nCode == 11 &&
                                 std::fabs(pBlatt->m_dWinkel1 - std::numbers::pi / 2.0) < GeoEps();
            if (pBlatt->m_nCode == 16 || bQuer11)
            {
                ++nBlaetter;
                zaehle(blaetter, pBlatt->m_nBlattSeite);
            }
        }
        else if (const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(pSatz.get()))
            if (bMitKerven && std::fabs(pKerve->m_dWinkel2) < GeoEps())
            {
                ++nKerven;
                zaehle(kerven, pKerve->m_nFlaeche);
            }
    if (nBlaetter == 0 && nKerven == 0)
        return;
    const auto groesster = [](const std::array<int, 5>& z)
    { return *std::max_element(z.begin() + 1, z.end()); };
    // Notches decide only with a strictly larger maximum; on a draw the laps do.
    const std::array<int, 5>& zaehler = groesster(kerven) > groesster(blaetter) ? kerven : blaetter;
    const int nMaximum = groesster(zaehler);
    // Two faces sharing the maximum leave the member as it lies. This also catches records whose
    // faces all lie outside 1 to 4: the four counts are then 0 and the maximum occurs four times.
    if (std::count(zaehler.begin() + 1, zaehler.end(), nMaximum) != 1)
        return;
    const int s = static_cast<int>(std::find(zaehler.begin() + 1, zaehler.end(), nMaximum) - zaehler.begin());
    // C++ keeps the sign in a remainder, hence the added 4: from face 3 to side 1, -2 becomes 2
    // quarter turns, and from face 4 to side 1, -3 becomes 1.
    const int k = ((nSeite - s) % 4 + 4) % 4;
    if (k != 0)
        HolzWenden(k, FALSE);
}
