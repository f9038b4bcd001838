/*
 * Runs the pick of one purlin and opens the cleat division dialog for it. Starte creates the tool,
 * whose constructor already fills the candidates from the area's drawing, and the tool passes
 * itself as its own callback, so the end of the pick arrives in TCB_OnEnd. That method finds or
 * creates the division on the purlin's plane, then clears the selection, reads the candidates
 * again and has the sheet rebuilt.
 */
#include "sheets/tools/WZKnaggenHolzWahl.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
bool IstPfetteMitKoerper(const CHolz& holz)
{
    return holz.IstPfette() && holz.GetKoerper();
}
} // namespace

CWZ_Knaggen_HolzWahl::CWZ_Knaggen_HolzWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(IDS_PFETTE_WAEHLEN, pBlatt, pBereich, this, 0, 1, nullptr, nullptr, 0,
                                CWZBase::kOption2)
{
    m_wOptionen |= CWZBase::kOption20;
    AktualisiereAuswahl();
}

bool CWZ_Knaggen_HolzWahl::Starte(CArbeitsBlatt& blatt)
{
    try
    {
        // The local reference holds the tool through Start and the status text, and lets go of it
        // on every way out, a failed start and an exception included.
        const CRefPointer<CWZ_Knaggen_HolzWahl> pTool(
            new CWZ_Knaggen_HolzWahl(&blatt, blatt.GetAktiverBereich()));
        if (!pTool->Start())
            return false;
        pTool->SetStatusText(IDS_PFETTE_WAEHLEN);
        return true;
    }
    catch (...)
    {
        // The user asked for the pick: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Knaggen_HolzWahl");
        return false;
    }
}

void CWZ_Knaggen_HolzWahl::AktualisiereAuswahl()
{
    RemoveAllObjekte();
    // Without an area or a drawing the list, emptied above, simply stays empty.
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &IstPfetteMitKoerper);
}

void CWZ_Knaggen_HolzWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CHolz*> pfetten = GetAuswahlObjekte();
        // Only the first selected purlin counts; an empty selection gives null and skips straight
        // to the refresh below.
        CHolz* pPfette = pfetten.empty() ? nullptr : pfetten.front();
        if (CTraegerFlaeche* pFlaeche = pPfette ? pPfette->GetTraegerFlaeche() : nullptr)
        {
            CRefPointer<CKnaggenTeilung> pTeilung(pFlaeche->FindeKnaggenTeilung(pPfette));
            if (!pTeilung)
            {
                // A new division gets its plane and its purlin before the dialog opens on it.
                pTeilung = new CKnaggenTeilung(pFlaeche);
                pTeilung->SetPfette(pPfette);
            }
            pTeilung->ZeigeDialog(ID_KNAGGEN_PFETTE);
        }
        // The refresh runs even when nothing was picked or the purlin has no plane.
        ResetAuswahl();
        AktualisiereAuswahl();
        if (CArbeitsBlatt* pBlatt = GetBlatt())
        {
            pBlatt->RemoveSelektion(0);
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        }
    }
    catch (...)
    {
        // The user picked the purlin: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Knaggen_HolzWahl::TCB_OnEnd  ");
    }
}
