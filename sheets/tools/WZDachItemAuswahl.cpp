#include "sheets/tools/WZDachItemAuswahl.h"

#include "model/groundplan/Geschoss.h"
#include "model/roof/DachEdit.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sheets/ArbeitsBlatt.h"

namespace
{
// Enter reports to the callback and the pick stays; every click adds an item or takes it out.
constexpr WORD kDachItemAuswahlAuswahlFlags = CWZGOAuswahlBase::kOhneAuswahl | CWZGOAuswahlBase::kMehrfach;
constexpr WORD kDachItemAuswahlOptionen = CWZBase::kOhneMessen | CWZBase::kOption2;
constexpr WORD kStift = 6;
constexpr WORD kLayer = 1;
} // namespace

CWZDachItemAuswahl::CWZDachItemAuswahl(CArbeitsBlatt* pBlatt, CWZCallback* pCallback, CDachEdit& editor,
                                       CGeschoss* pGeschoss)
    : CWZLinienAuswahl<CDachItem>(kToolId, pBlatt, pBlatt->GetAktiverBereich(), pCallback,
                                  kDachItemAuswahlAuswahlFlags, 0, nullptr, nullptr, 0,
                                  kDachItemAuswahlOptionen),
      m_Editor(editor), m_pGeschoss(pGeschoss)
{
}

void CWZDachItemAuswahl::ItemsSammeln()
{
    if (m_pGeschoss)
        m_Editor.SammleItemsAusDefinitionen(*m_pGeschoss);
    ReloadObjekte();
}

void CWZDachItemAuswahl::ReloadObjekte()
{
    NeueLinien();
    for (CDachItem* pItem = m_Editor.GetItems(); pItem; pItem = pItem->GetVorher())
        for (int i = pItem->GetCount() - 1; i >= 0; --i)
            if (auto* pSeite = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pItem->GetAt(i)))
                BieteLinie(pSeite->GetC(), pSeite->GetD(), pItem, kStift, kLayer);
    LinienFertig();
}
