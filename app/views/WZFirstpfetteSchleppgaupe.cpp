/*
 * Lets the user pick a ridge line among carrier edges and opens the dialog of the purlin position
 * belonging to it. Starte creates the tool, whose constructor already collects the edges through
 * LadeKandidaten; TCB_OnEnd then turns the picked edge into a position. The test for a suitable
 * edge and the search for an existing position both lie with CFirstpfetteSchleppgaupePosition. A
 * start that fails is answered by a message in TCB_OnStartFailed, other failures by the handlers.
 */
#include "app/views/WZFirstpfetteSchleppgaupe.h"

#include "app/views/BlattHolz.h"
#include "core/RefPointer.h"
#include "dialogs/general/MessageBoxes.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/KantenPfetteIds.h"

#include <set>
#include <vector>

namespace
{
// The pick takes one edge.
constexpr WORD kEineKante = 1;
} // namespace

CWZ_FirstpfetteSchleppgaupe_KantenWahl::CWZ_FirstpfetteSchleppgaupe_KantenWahl(UINT nToolId,
                                                                               CBlattHolz* pBlatt,
                                                                               CArbeitsBereich* pBereich)
    : CWZKantenAuswahl<CKante>(nToolId, pBlatt, pBereich, this, 0, kEineKante, nullptr, nullptr, 0,
                               CWZBase::kOption2),
      m_pHolzBlatt(pBlatt)
{
    // The options are complete before the candidates are loaded; Start comes later, from Starte.
    m_wOptionen |= CWZBase::kOption20;
    LadeKandidaten();
}

bool CWZ_FirstpfetteSchleppgaupe_KantenWahl::Starte(UINT nToolId, CBlattHolz* pBlatt,
                                                    CArbeitsBereich* pBereich)
{
    try
    {
        // Held while it starts: a pick without candidates does not, and goes.
        const CRefPointer<CWZ_FirstpfetteSchleppgaupe_KantenWahl> pWahl(
            new CWZ_FirstpfetteSchleppgaupe_KantenWahl(nToolId, pBlatt, pBereich));
        if (!pWahl->Start(FALSE))
            return false;
        pWahl->SetStatusText(nToolId);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZ_FirstpfetteSchleppgaupe_KantenWahl");
        return false;
    }
}

void CWZ_FirstpfetteSchleppgaupe_KantenWahl::LadeKandidaten()
{
    CArbeitsBereich* pBereich = GetBereich();
    // Returns before the list is cleared, so an area that offers nothing leaves the present
    // candidates as they are.
    if (!BietetZeichnungsObjekteAn(pBereich) || !pBereich->GetZeichnung())
        return;
    RemoveAllObjekte();
    // Planes found in the drawing take precedence; the building's body is consulted just when
    // there are none. Its planes are numbered from 1 up to and including the count, and those that
    // are not roof planes are left out.
    std::vector<const CTraegerFlaeche*> flaechen;
    const CGraphObjArray& objekte = pBereich->GetZeichnung()->GetGOListe();
    for (INT_PTR i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(objekte.GetAt(i)))
            flaechen.push_back(pFlaeche);
    // The top view draws the roof from the members' bodies, not as its carrier planes: the planes
    // it shows are the building's roof planes.
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane(); flaechen.empty() && pKoerper)
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                pFlaeche && pFlaeche->IsDachflaeche())
                flaechen.push_back(pFlaeche);
    // An edge shared by two planes comes up twice but is offered once. The ridge test stands
    // before the insertion on purpose: an edge that fails for one plane is not recorded and can
    // still pass for the other.
    std::set<const CTraegerKante*> angeboten;
    for (const CTraegerFlaeche* pFlaeche : flaechen)
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            if (CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pKante, *pFlaeche) &&
                angeboten.insert(pKante).second)
                AddKante(pKante, pKante, pKante->GetStift(), FALSE, FALSE, TRUE);
}

void CWZ_FirstpfetteSchleppgaupe_KantenWahl::TCB_OnStartFailed(const CWZBase&)
{
    // Starte itself just returns false in this case, so this is where the user learns the reason.
    TamrolMessageBoxId(IDS_FIRSTPFETTE_SCHLEPPGAUPE_KEINE_LINIE, MB_OK | MB_ICONINFORMATION, 0);
}

void CWZ_FirstpfetteSchleppgaupe_KantenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // The picks are read before the selections are removed in the next step.
        const std::vector<CKante*> gewaehlt = GetAuswahlObjekte();
        m_pHolzBlatt->EntferneSelektionen();
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        auto* pKante = gewaehlt.empty() ? nullptr : dynamic_cast<CTraegerKante*>(gewaehlt.front());
        if (!pKante)
            return;
        // An edge that already has a position gets that one's dialog, so picking it again does not
        // create a second position.
        CRefPointer<CFirstpfetteSchleppgaupePosition> pPosition(
            CFirstpfetteSchleppgaupePosition::FindeAnKante(*pKante));
        if (!pPosition)
        {
            // The pattern member is held by a reference while the new position is built from it; a
            // throw in between releases it.
            const CRefPointer<CFirstpfetteSchleppgaupe> pMuster(new CFirstpfetteSchleppgaupe(TRUE));
            pPosition = new CFirstpfetteSchleppgaupePosition(pMuster, pKante, TRUE);
        }
        pPosition->ZeigeDialog(FALSE, GetToolID(), nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZ_FirstpfetteSchleppgaupe_KantenWahl::TCB_OnEnd");
    }
}
