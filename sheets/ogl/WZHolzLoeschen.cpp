/*
 * Lets the user pick members, deletes them in one go and queues the same command again. Starte
 * builds and starts the tool and reports a failure itself; the end of the step detaches the
 * members from the tool, deletes them and refreshes the sheet.
 */
#include "sheets/ogl/WZHolzLoeschen.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/HolzLoeschen.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// Pick mode 2; the sheet's commands are locked while the pick runs.
constexpr WORD kLoeschenOptionen = CWZBase::kOption2 | CWZBase::kOption20;

const bool s_bLoeschenAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZLoeschenHolzWahl", &CWZLoeschenHolzWahl::Starte), true);
} // namespace

CWZLoeschenHolzWahl::CWZLoeschenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZLoeschenHolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0, kLoeschenOptionen)
{
    BildeKandidaten();
}

CWZBase* CWZLoeschenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                     CRefPointer<CGraphObjArray>&, int)
{
    try
    {
        // The reference keeps the tool alive during Start. If Start fails, leaving the function
        // releases it.
        const CRefPointer<CWZLoeschenHolzWahl> pTool(new CWZLoeschenHolzWahl(nToolId, pBlatt, pBereich));
        if (!pTool->Start())
            return nullptr;
        pTool->SetStatusText(nToolId);
        return pTool;
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZLoeschenHolzWahl");
        return nullptr;
    }
}

void CWZLoeschenHolzWahl::BildeKandidaten()
{
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZLoeschenHolzWahl::BeendeSchritt()
{
    // These references keep the members alive until the function ends, although the tool's list is
    // emptied and the deletion works on the plain pointers in hoelzer.
    std::vector<CRefPointer<CHolz>> gehalten;
    std::vector<CBearbeitetesHolz*> hoelzer;
    for (CHolz* pHolz : GetAuswahlObjekte())
    {
        gehalten.emplace_back(pHolz);
        hoelzer.push_back(pHolz);
    }
    // Must follow the loop, which reads the picks, and precede the deletion, so that the tool no
    // longer lists members being deleted.
    RemoveAllObjekte();
    if (!hoelzer.empty())
        CHolzLoeschen::Loesche(hoelzer, 1);
    // Runs after an empty pick as well, so the command also starts again then.
    if (CArbeitsBlatt* pBlatt = GetBlatt())
    {
        pBlatt->RemoveSelektion(0);
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        // Posted, not sent: the new pick begins from the message queue after this step has
        // returned, not in the middle of its end.
        pBlatt->PostMessage(WM_COMMAND, ID_HE_LOESCHEN, 0);
    }
}
