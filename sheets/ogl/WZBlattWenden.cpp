/*
 * Turns machinings that the user picks by their bodies in the area's drawing. Starte makes the
 * tool, whose constructor loads the candidates, and then starts it; BeendeSchritt takes the picks
 * over, empties the tool, turns them and asks the sheet for the next round. Each candidate pairs
 * the body that is picked with the machining it stands for, and the machining is what the end of
 * the step gets back.
 */
#include "sheets/ogl/WZBlattWenden.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BlattWenden.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// Pick mode 2; the sheet's commands are locked while the pick runs.
constexpr WORD kWendenOptionen = CWZBase::kOption2 | CWZBase::kOption20;

// The comma expression registers the tool for its side effect and yields true; the constant exists
// so that this happens during static initialisation.
const bool s_bWendenAngemeldet = (RegistriereHolzeditWerkzeug("CWZ_Blatt_wenden_Bearbeitungswahl",
                                                              &CWZ_Blatt_wenden_Bearbeitungswahl::Starte),
                                  true);
} // namespace

CWZ_Blatt_wenden_Bearbeitungswahl::CWZ_Blatt_wenden_Bearbeitungswahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                                     CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Blatt_wenden_Bearbeitungswahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0, kWendenOptionen)
{
    // Called from the constructor, this runs the version of this class, and the candidates are
    // there before Start.
    BildeKandidaten();
}

CWZBase* CWZ_Blatt_wenden_Bearbeitungswahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich, CRefPointer<CGraphObjArray>&,
                                                   int)
{
    try
    {
        const CRefPointer<CWZ_Blatt_wenden_Bearbeitungswahl> pTool(
            new CWZ_Blatt_wenden_Bearbeitungswahl(nToolId, pBlatt, pBereich));
        if (!pTool->Start())
            return nullptr;
        pTool->SetStatusText(nToolId);
        return pTool;
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Blatt_wenden_Bearbeitungswahl");
        return nullptr;
    }
}

void CWZ_Blatt_wenden_Bearbeitungswahl::BildeKandidaten()
{
    // Emptied before the drawing is looked up, so that an area without one offers nothing old.
    RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            const CGraphObjArray& objekte = pZeichnung->GetGOListe();
            for (int i = 0; i < objekte.GetSize(); ++i)
            {
                const auto* pHolz = dynamic_cast<const CHolz*>(objekte.GetAt(i)->GetRootObjekt());
                if (!pHolz || !pHolz->GetKoerper())
                    continue;
                // A machining without a pick body is passed over, as there would be nothing to
                // click on.
                for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
                    if (CHolzMultiPlane* pKoerper = pBearbeitung->GetWahlkoerper())
                        AddObjekt(pKoerper, pBearbeitung, FALSE, FALSE);
            }
        });
}

void CWZ_Blatt_wenden_Bearbeitungswahl::BeendeSchritt()
{
    // Own references, because emptying the tool drops those it holds. Repeats are kept: picks A,
    // B, A lead to three turns, two of them for A.
    std::vector<CRefPointer<CBaseBearbeitung>> gewaehlt;
    for (CBaseBearbeitung* pBearbeitung : GetAuswahlObjekte())
        gewaehlt.emplace_back(pBearbeitung);
    // The tool lets go of the pick bodies before the machinings behind them change.
    RemoveAllObjekte();
    // Constructing the temporary does the turning; the object is gone at the end of the statement.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : gewaehlt)
        CBlatt_wenden{pBearbeitung};
    // Without a sheet the machinings are still turned, only the clearing, the restart and the
    // rebuild fall away.
    if (CArbeitsBlatt* pBlatt = GetBlatt())
    {
        pBlatt->RemoveSelektion(0);
        pBlatt->PostMessage(WM_COMMAND, ID_HE_BLATT_WENDEN, 0);
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
}
