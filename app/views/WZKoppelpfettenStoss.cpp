/*
 * Carries out the five joint commands with one tool, whose kind decides what is offered and what
 * is changed. The constructor filters the drawing's markers through IstKandidat; at the end of the
 * pick TCB_OnEnd hands the picked markers to Aendere, has the purlins recomputed and rebuilds the
 * sheet. For the two kinds that concern a whole purlin, the purlin is the object shown but a
 * marker is still the result, so Aendere works on markers in every case.
 */
#include "app/views/WZKoppelpfettenStoss.h"

#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"

#include <algorithm>

namespace
{
// Any number of picks, each the user's: a single candidate is not taken without a click.
constexpr WORD kOhneGrenze = 0;
constexpr WORD kAuswahlFlags = CWZGOAuswahlBase::kKeinEinzelStart;

// The purlin of the marker's joint, its first member; null without one.
CBearbeitetesHolz* Pfette(const CWahlobject_CKoppelpfette_Stoss& marke)
{
    CKoppelpfette_Stoss* pStoss = marke.GetStossBearbeitung();
    return pStoss ? pStoss->GetErstesHolz() : nullptr;
}

// Each purlin once, recomputed with its machinings.
void AktualisierePfetten(const std::vector<CWahlobject_CKoppelpfette_Stoss*>& marken)
{
    // Runs after all the changes are made: with places 2 and 4 of one purlin picked, the purlin is
    // entered once and its single recomputation covers both.
    std::vector<CBearbeitetesHolz*> pfetten;
    for (const CWahlobject_CKoppelpfette_Stoss* pMarke : marken)
        if (CBearbeitetesHolz* pPfette = Pfette(*pMarke);
            pPfette && std::find(pfetten.begin(), pfetten.end(), pPfette) == pfetten.end())
            pfetten.push_back(pPfette);
    for (CBearbeitetesHolz* pPfette : pfetten)
        pPfette->Aktualisieren(1);
}
} // namespace

CWZ_Stoss_Wahl::CWZ_Stoss_Wahl(CArbeitsBlatt& blatt, EArt eArt)
    : CWZGraphObjAuswahl<CWahlobject_CKoppelpfette_Stoss>(kToolId, &blatt, blatt.GetAktiverBereich(), this,
                                                          kAuswahlFlags, kOhneGrenze, nullptr, nullptr, 0, 0),
      m_eArt(eArt)
{
    // Reads m_eArt, so it has to wait until the member is set.
    SammleKandidaten();
}

bool CWZ_Stoss_Wahl::Starte(CArbeitsBlatt& blatt, EArt eArt)
{
    // The constructor already walks the drawing, so it stands inside the try as well as the start.
    try
    {
        const CRefPointer<CWZ_Stoss_Wahl> pWahl(new CWZ_Stoss_Wahl(blatt, eArt));
        if (!pWahl->Start())
            return false;
        pWahl->SetStatusText(kToolId);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stoss_Wahl::Starte");
        return false;
    }
}

bool CWZ_Stoss_Wahl::IstKandidat(EArt eArt, const CWahlobject_CKoppelpfette_Stoss& marke)
{
    const CKoppelpfette_Stoss* pStoss = marke.GetStossBearbeitung();
    const CStossabstand* pOrt = marke.GetStoss();
    // Aendere uses the joint without testing it for null; it relies on this check having kept such
    // markers out.
    if (!pStoss || !pOrt)
        return false;
    switch (eArt)
    {
    case EArt::kVerschieben:
        return !pOrt->IstAbgeschaltet();
    case EArt::kLoeschen:
        return !pOrt->IstAbgeschaltet() && pStoss->IstEinzelnSchaltbar();
    case EArt::kEinfuegen:
        // Asks for exactly this state: a place the user removed has kBenutzerEntfernt and is not
        // offered for inserting.
        return pOrt->m_Zustand.m_Value == CStossabstand::kNichtNoetig && pStoss->IstEinzelnSchaltbar();
    case EArt::kZuruecksetzen:
        // Place 1 stands for the whole joint. With four places, the purlin would otherwise be
        // offered four times, once for each marker.
        return marke.GetStossNummer() == 1 && pStoss->HatBenutzerStoesse();
    case EArt::kOhne:
        return marke.GetStossNummer() == 1;
    }
    return false;
}

void CWZ_Stoss_Wahl::SammleKandidaten()
{
    const CArbeitsBereich* pBereich = GetBereich();
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    const bool bPfette = m_eArt == EArt::kZuruecksetzen || m_eArt == EArt::kOhne;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    // Down to the first object, which is a candidate like every other.
    for (int i = objekte.GetUpperBound(); i >= objekte.m_nBase; --i)
    {
        auto* pMarke = dynamic_cast<CWahlobject_CKoppelpfette_Stoss*>(objekte.GetAt(i));
        if (!pMarke || !IstKandidat(m_eArt, *pMarke))
            continue;
        // The first argument is what the user clicks, the second what GetAuswahlObjekte returns.
        // In the purlin case a marker without a purlin is left out.
        if (!bPfette)
            AddObjekt(pMarke, pMarke, FALSE, FALSE);
        else if (auto* pPfette = dynamic_cast<CHolz*>(Pfette(*pMarke)))
            AddObjekt(pPfette, pMarke, FALSE, FALSE);
    }
}

bool CWZ_Stoss_Wahl::Aendere(const std::vector<CWahlobject_CKoppelpfette_Stoss*>& marken)
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    switch (m_eArt)
    {
    case EArt::kVerschieben:
    {
        if (pBlatt)
            pBlatt->RemoveSelektion(kToolId);
        Double abstand(0.0);
        CDlgValue dialog(pBlatt, IDS_HE_TRIMMEN_ABSTAND_TITEL, IDS_CADOBJ_LEER, IDS_HE_TRIMMEN_ABSTAND,
                         IDS_UNIT_FIELD_METRE, &abstand);
        // A cancelled dialog changes no place, and the false result spares the recomputation.
        if (dialog.DoModal() != IDOK)
            return false;
        // One distance serves all the picked places and adds to what each already has: 0.2 entered
        // for places with offsets 0.1 and 0 gives 0.3 and 0.2.
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : marken)
            pMarke->GetStossBearbeitung()->VerschiebeStoss(pMarke->GetStossNummer(), abstand.m_Value);
        break;
    }
    case EArt::kLoeschen:
    case EArt::kEinfuegen:
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : marken)
            pMarke->GetStossBearbeitung()->SetzeZustand(
                pMarke->GetStossNummer(), m_eArt == EArt::kLoeschen ? CStossabstand::kBenutzerEntfernt
                                                                    : CStossabstand::kBenutzerGesetzt);
        break;
    case EArt::kZuruecksetzen:
    case EArt::kOhne:
        if (pBlatt)
            pBlatt->RemoveSelektion(kToolId);
        // Each marker here is the one of place 1, so each call deals with a whole joint, including
        // the places whose markers were not picked.
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : marken)
            pMarke->GetStossBearbeitung()->SetzeAlleZurueck(m_eArt == EArt::kZuruecksetzen
                                                                ? CStossabstand::kAutomatisch
                                                                : CStossabstand::kBenutzerEntfernt);
        break;
    }
    return true;
}

void CWZ_Stoss_Wahl::TCB_OnEnd(const CWZBase&)
{
    // Fetched outside the try because the rebuild after the catch needs it too.
    CArbeitsBlatt* pBlatt = GetBlatt();
    try
    {
        // Held: the rebuild lets the drawing's markers go.
        std::vector<CRefPointer<CWahlobject_CKoppelpfette_Stoss>> gehalten;
        std::vector<CWahlobject_CKoppelpfette_Stoss*> marken;
        for (CWahlobject_CKoppelpfette_Stoss* pMarke : GetAuswahlObjekte())
            if (pMarke && pMarke->GetStoss())
            {
                gehalten.emplace_back(pMarke);
                marken.push_back(pMarke);
            }
        // The test for an empty list comes first, so that an empty pick does not ask for a
        // distance.
        if (!marken.empty() && Aendere(marken))
            AktualisierePfetten(marken);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stoss_Wahl::TCB_OnEnd");
    }
    // Also reached after an empty pick, a cancelled dialog or a reported error, so the sheet is
    // rebuilt in these cases too.
    if (pBlatt)
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
