/*
 * Filters the 3D display by setting or clearing the hidden bit on model objects and then asking
 * the sheet to rebuild. Both picks load their candidates on construction and do their work in the
 * end callback. The member filter hides every member of the drawing and then shows the chosen
 * ones, while the plane filter only hides, so successive plane filters narrow the display.
 * ZeigeAlleHoelzer clears the bits again. The rebuild has to come after the bits are changed, or
 * the sheet would show the former state.
 */
#include "sheets/ogl/WZAnsichtFilter.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/ogl/DefekteHoelzerAnzeigen.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr WORD kAnsichtFilterAuswahlFlags = 1;
constexpr WORD kAnsichtFilterOptionen = 2;
// Upper limit, itself excluded, for the x distance of two reference points that still count as the
// same place.
constexpr double kBezugspunktAbstand = 1.0;

void Zeige(CGraphObj* pObjekt)
{
    if (pObjekt)
        pObjekt->ClearStatusBit(kVersteckt);
}

void Verstecke(CGraphObj* pObjekt)
{
    if (pObjekt)
        pObjekt->SetStatusBit(kVersteckt);
}

// The carrier planes of the building, from the last to the first.
template <class Aufruf> void FuerJedeTraegerFlaeche(Aufruf&& aufruf)
{
    // Without a carrier body nothing is called, and empty plane slots are skipped, so the callback
    // can take a reference.
    if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = pKoerper->GetAnzahlFlaechen() - 1; i >= 0; --i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
                aufruf(*pFlaeche);
}
} // namespace

void ZeigeAlleHoelzer(CArbeitsBlatt& blatt)
{
    Defekte_Hoelzer_Anzeigen::MarkenEntfernen();
    for (CTypIter<CHolz> hoelzer; CHolz* pHolz = hoelzer.GetNext();)
        Zeige(pHolz);
    for (CTypIter<CAuswechslung> wechsel; CAuswechslung* pWechsel = wechsel.GetNext();)
        Zeige(pWechsel);
    FuerJedeTraegerFlaeche([](CTraegerFlaeche& flaeche) { Zeige(&flaeche); });
    blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// ---- the member filter

CWZAnsichtHolzWahl::CWZAnsichtHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBereich, this, kAnsichtFilterAuswahlFlags, 0, nullptr,
                                nullptr, 0, kAnsichtFilterOptionen)
{
    if (nToolId == kZusaetzlich)
    {
        // The displayed objects must be noted before everything is shown; afterwards the list
        // could no longer tell which members were visible. Showing all comes before the candidates
        // are loaded, so hidden members can be picked too.
        m_pGemerkt = new CGraphObjArray;
        if (const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr)
            m_pGemerkt->Append(pZeichnung->GetAnzeigeListe());
        ZeigeAlleHoelzer(*pBlatt);
    }
    ReloadObjekte();
}

void CWZAnsichtHolzWahl::ReloadObjekte()
{
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetAnzeigeListe());
}

void CWZAnsichtHolzWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // The full object list is used, not the display list, so members that are already hidden
        // are covered as well. Hiding must come before showing, or the picked members would vanish
        // again. Trimmers and carrier planes keep their bits.
        const CGraphObjArray& alle = GetBereich()->GetZeichnung()->GetGOListe();
        for (int i = 0; i < alle.GetSize(); ++i)
            if (auto* pHolz = dynamic_cast<CHolz*>(alle.GetAt(i)->GetRootObjekt()))
                Verstecke(pHolz);
        for (CHolz* pHolz : GetAuswahlObjekte())
        {
            Zeige(pHolz);
            // The root is shown as well because the hiding above set the bit on root objects.
            Zeige(pHolz->GetRootObjekt());
        }
        // The array exists only for tool id 7; otherwise the condition fails at once and only the
        // picked members return.
        for (int i = 0; m_pGemerkt && i < m_pGemerkt->GetSize(); ++i)
        {
            Zeige(m_pGemerkt->GetAt(i));
            Zeige(m_pGemerkt->GetAt(i)->GetRootObjekt());
        }
        GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler();
    }
}

// ---- the plane filter

CWZAnsichtFlaechenWahl::CWZAnsichtFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZFlaechenAuswahl<CTraegerFlaeche>(nToolId, pBlatt, pBereich, this, kAnsichtFilterAuswahlFlags, 0,
                                          nullptr, nullptr, 0, kAnsichtFilterOptionen, TRUE)
{
    ReloadObjekte();
}

void CWZAnsichtFlaechenWahl::ReloadObjekte()
{
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            // The references keep the picked planes alive while the candidate list is emptied,
            // before they are added again.
            std::vector<CRefPointer<CTraegerFlaeche>> gewaehlt;
            for (CTraegerFlaeche* pFlaeche : GetAuswahlObjekte())
                gewaehlt.emplace_back(pFlaeche);
            RemoveAllObjekte();
            for (CTraegerFlaeche* pFlaeche : gewaehlt)
                AddFlaeche(pFlaeche, pFlaeche, pFlaeche, TRUE, FALSE);
            CBlattUmgebung& umgebung = CBlattUmgebung::Get();
            FuerJedeTraegerFlaeche(
                [&](CTraegerFlaeche& flaeche)
                {
                    // A plane without a storey is not offered. Planes already picked were added
                    // above without this test, so they stay when their storey is deselected.
                    const CGeschoss* pGeschoss = flaeche.GetGeschoss();
                    if (pGeschoss && umgebung.IstGeschossGewaehlt(pGeschoss->GetName()))
                        AddFlaeche(&flaeche, &flaeche, &flaeche, FALSE, FALSE);
                });
        });
}

bool CWZAnsichtFlaechenWahl::BleibtSichtbar(const CHolz& holz, const std::vector<CTraegerFlaeche*>& gewaehlt)
{
    const CBasePosition* pPosition = holz.GetPosition();
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    if (pPosition)
        pPosition->GetTraegerFlaechen(pErste, pZweite);
    // This also covers a member without a position, since both pointers are then still null;
    // pPosition can be used below only because of this return.
    if (!pErste && !pZweite)
        return false;
    const UINT nArt = pPosition->GetHolzArtId();
    // Logs and user-defined members are matched by their plane rather than by their plane object.
    const bool bNachEbene = pErste && (nArt == IDS_KIND_LOG || nArt == IDS_KIND_USER);
    // The comparison by plane needs the first carrier plane. A log that has only a second one is
    // matched by its plane object alone.
    CEbene ebeneDesHolzes;
    if (bNachEbene)
        pErste->GetEbene(ebeneDesHolzes);
    for (CTraegerFlaeche* pFlaeche : gewaehlt)
    {
        if (pFlaeche == pErste || pFlaeche == pZweite)
            return true;
        if (!bNachEbene)
            continue;
        CEbene ebene;
        pFlaeche->GetEbene(ebene);
        // Both conditions must hold. With equal planes, reference points at x = 12.0 and 12.6 are
        // 0.6 apart and the member stays shown; at 12.0 and 13.0 the distance is 1.0 and this
        // plane does not keep it. Differences in y and z are not looked at.
        if (ebene.IsIdentisch(ebeneDesHolzes) &&
            std::fabs(pFlaeche->GetBezugspunkt().x - pErste->GetBezugspunkt().x) < kBezugspunktAbstand)
            return true;
    }
    return false;
}

void CWZAnsichtFlaechenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CTraegerFlaeche*> gewaehlt = GetAuswahlObjekte();
        // A sheet that does not implement the target interface is simply not told; the filter
        // works without it.
        if (auto* pZiel = dynamic_cast<CFlaechenFilterZiel*>(GetBlatt()))
        {
            int nPos = 0;
            pZiel->SetGewaehlteFlaeche(gewaehlt.empty() ? GetAuswahlObjekt(nPos) : gewaehlt.front());
        }
        const CGraphObjArray& alle = GetBereich()->GetZeichnung()->GetGOListe();
        // No bit is cleared in this loop, so a member hidden earlier stays hidden even if its
        // plane is picked now.
        for (int i = 0; i < alle.GetSize(); ++i)
        {
            CGraphObj* pWurzel = alle.GetAt(i)->GetRootObjekt();
            if (auto* pHolz = dynamic_cast<CHolz*>(pWurzel))
            {
                if (!BleibtSichtbar(*pHolz, gewaehlt))
                    Verstecke(pHolz);
            }
            else if (auto* pWechsel = dynamic_cast<CAuswechslung*>(pWurzel))
            {
                // Trimmers are compared by plane object only, without the comparison by plane that
                // logs get.
                if (std::find(gewaehlt.begin(), gewaehlt.end(), pWechsel->GetTraegerFlaeche()) ==
                    gewaehlt.end())
                    Verstecke(pWechsel);
            }
        }
        // Only planes offered as candidates are hidden here. A plane of a storey that was not
        // selected keeps the bit it had.
        for (const auto& paar : m_Paare)
            if (CTraegerFlaeche* pKandidat = paar->objekt;
                std::find(gewaehlt.begin(), gewaehlt.end(), pKandidat) == gewaehlt.end())
                Verstecke(pKandidat);
        GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler();
    }
}
