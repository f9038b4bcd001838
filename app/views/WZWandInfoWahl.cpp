/*
 * Offers each wall's outline as four pickable edges that all lead back to the wall, and opens the
 * information on the one picked. The constructor gathers the candidates; the end handler reads the
 * pick.
 */
#include "app/views/WZWandInfoWahl.h"

#include "dialogs/handmade/WandInfo.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "platform/ui/WinApp.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"

CWZ_Wand_InfoWahl::CWZ_Wand_InfoWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CGeschoss* pGeschoss,
                                     BOOL bEntwickler)
    : CWZKantenAuswahl<CWand>(ID_EDIT_TIMBER_INFO, pBlatt, pBereich, this, 1, 1, nullptr, nullptr, 0,
                              CWZBase::kOption2),
      m_bEntwickler(bEntwickler)
{
    CRefObjectArray<CWand> waende;
    if (pGeschoss)
        pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
    {
        CWand* pWand = waende.GetAt(i);
        if (!pWand || !pWand->GetHausGrund())
            continue;
        const CPunkt a = pWand->GetEckpunkt(1);
        const CPunkt b = pWand->GetEckpunkt(2);
        const CPunkt c = pWand->GetEckpunkt(3);
        const CPunkt d = pWand->GetEckpunkt(4);
        // Corners 3 and 4 are not numbered round the outline: 1, 2, 4, 3 and back to 1 closes it
        // without crossing.
        for (const auto& [von, nach] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, c}, std::pair{c, a}})
        {
            m_Kanten.push_back(std::make_unique<CKante>(von, nach));
            // The tool gets a bare pointer. The edges sit on the heap, so it stays valid while the
            // vector grows.
            AddKante(m_Kanten.back().get(), pWand, kStift, FALSE, TRUE, TRUE);
        }
    }
}

void CWZ_Wand_InfoWahl::TCB_OnEnd(const CWZBase&)
{
    int nPos = 1;
    CWand* pWand = GetAuswahl().GetSize() > 0 ? GetAuswahlObjekt(nPos) : nullptr;
    // An end without a pick shows nothing.
    if (!pWand)
        return;
    // Modal over the program's window, as the program's other lists are.
    CWnd* pEltern = AfxGetMainWnd() ? AfxGetMainWnd() : static_cast<CWnd*>(GetBlatt());
    const CWand_Info info(pWand, pEltern, m_bEntwickler);
}
