/*
 * Offers the outline edges of a storey's walls for picking and, once the user confirms, mirrors a
 * ground plan for each picked wall. The tool is its own callback: construction fills the candidate
 * lines, the selection base collects the clicks, and the end comes back to TCB_OnEnd, which
 * mirrors and then rebuilds the sheet.
 */
#include "sheets/tools/WZHausgrundSpiegeln.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/input/HausGrundSpiegeln.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <vector>

namespace
{
// Each click adds a wall (or takes it out again); the user confirms, even with one wall.
constexpr WORD kHausgrundSpiegelnAuswahlFlags =
    CWZGOAuswahlBase::kMehrfach | CWZGOAuswahlBase::kKeinEinzelStart;
constexpr WORD kHausgrundSpiegelnOptionen = CWZBase::kOption2;
constexpr WORD kStift = 6;
constexpr WORD kLayer = 1;
} // namespace

CWZ_Hausgrund_spiegeln_WandWahl::CWZ_Hausgrund_spiegeln_WandWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                                 CGeschoss* pGeschoss)
    : CWZLinienAuswahl<CWand>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this,
                              kHausgrundSpiegelnAuswahlFlags, 0, nullptr, nullptr, 0,
                              kHausgrundSpiegelnOptionen),
      m_pGeschoss(pGeschoss)
{
    m_wOptionen |= kOption20;
    // Called here because a virtual call from the base constructor would not reach this override,
    // and because it reads m_pGeschoss, which is set only after the base is built.
    ReloadObjekte();
}

CRefPointer<CWZ_Hausgrund_spiegeln_WandWahl> CWZ_Hausgrund_spiegeln_WandWahl::Starte(CArbeitsBlatt* pBlatt,
                                                                                     CGeschoss* pGeschoss)
{
    CRefPointer<CWZ_Hausgrund_spiegeln_WandWahl> pWerkzeug(
        new CWZ_Hausgrund_spiegeln_WandWahl(ID_EDIT_MIRROR_GROUND, pBlatt, pGeschoss));
    if (!pWerkzeug->Start())
        return nullptr;
    pWerkzeug->SetStatusText(ID_EDIT_MIRROR_GROUND);
    return pWerkzeug;
}

CWZ_Hausgrund_spiegeln_WandWahl::~CWZ_Hausgrund_spiegeln_WandWahl() = default;

void CWZ_Hausgrund_spiegeln_WandWahl::ReloadObjekte()
{
    NeueLinien();
    if (!m_pGeschoss || !GetBereich() || !GetBereich()->GetZeichnung())
        return;
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            CRefObjectArray<CWand> waende;
            m_pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
            // The loop runs from the array's own lower bound, which is not assumed to be zero.
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            {
                CWand* pWand = waende.GetAt(i);
                if (!pWand)
                    continue;
                for (const auto& [a, b] : WandUmrissKanten(*pWand))
                    BieteLinie(a, b, pWand, kStift, kLayer);
            }
        },
        "CWZ_Hausgrund_spiegeln_WandWahl::ReloadObjekte");
    LinienFertig();
}

void CWZ_Hausgrund_spiegeln_WandWahl::TCB_OnEnd(const CWZBase&)
{
    // An empty selection skips the rebuild as well. It also covers a null storey: no lines are
    // offered then, so nothing can be picked and the dereference below is not reached.
    if (m_Ausgewaehlt.GetSize() == 0)
        return;
    // The walls are read out first: rebuilding the sheet may reload the candidates.
    std::vector<CRefPointer<CWand>> gewaehlt;
    // Counted references keep the walls alive through the loop below, even if the selection lets
    // go of them meanwhile.
    for (CWand* pWand : GetAuswahlObjekte())
        gewaehlt.emplace_back(pWand);
    for (const CRefPointer<CWand>& pWand : gewaehlt)
        SpiegleHausGrundAnWand(*m_pGeschoss, *pWand);
    // Done once after the loop: three picked walls give three mirror calls but a single rebuild.
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
