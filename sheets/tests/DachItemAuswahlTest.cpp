// The edit sheet's pick of roof items: a side linked into a compound is picked with the item of the
// side it links to, the picked items are read once each, and Enter asks the callback to edit them
// while the pick goes on.
#include "sheets/tests/GrundrissBlattTest.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/DachEdit.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZDachItemAuswahl.h"

namespace dach_item_auswahl_test
{
namespace
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

class CEditor : public CDachEdit
{
public:
    int KlassifiziereFlaeche(CDachFlaeche&) override { return kItem; }
};

class CNachrichten : public CWZCallback
{
public:
    int TCB_OnMsg(const CWZBase&, WORD nNachricht, void*, int) override
    {
        nachrichten.push_back(nNachricht);
        return 0;
    }
    std::vector<WORD> nachrichten;
};

class SheetDachItemAuswahl : public GrundrissBlattTest
{
protected:
    void SetUp() override
    {
        GrundrissBlattTest::SetUp();
        if (IsSkipped())
            return;
        // A 10 x 8 rectangle from (1, 1) whose side 3 joins the roof of side 1.
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        pHausGrund->SetUrsprung(CPunkt(1, 1, 0));
        for (int n = 1; n <= 4; ++n)
        {
            CRefPointer<Ebene> pEbene(new Ebene);
            pEbene->SetLaenge(n % 2 ? 10.0 : 8.0);
            pEbene->SetWinkel(kPi / 2);
            if (n == 3)
                pEbene->m_VMT = Int(1);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
            m_Seiten.push_back(pEbene);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        auto* pWerkzeug = new CWZDachItemAuswahl(&Blatt(), &m_Callback, m_Editor, m_pGeschoss);
        m_pWerkzeug = pWerkzeug;
        pWerkzeug->ItemsSammeln();
        ASSERT_TRUE(pWerkzeug->Start());
        m_pAuswahl = pWerkzeug;
    }
    // A click on the middle of the side's line from C to D.
    void KlickAufSeite(int n) { Klick(0.5 * (m_Seiten[n - 1]->GetC() + m_Seiten[n - 1]->GetD())); }
    CDachItem* ItemVon(int n) const
    {
        for (CDachItem* pItem = m_Editor.GetItems(); pItem; pItem = pItem->GetVorher())
            if (pItem->IndexOf(m_Seiten[n - 1]) >= 0)
                return pItem;
        return nullptr;
    }

    CEditor m_Editor;
    CNachrichten m_Callback;
    std::vector<Ebene*> m_Seiten;
    CWZDachItemAuswahl* m_pAuswahl = nullptr;
};

TEST_F(SheetDachItemAuswahl, ALinkedSideIsPickedWithTheItemOfTheSideItLinksTo)
{
    ASSERT_NE(ItemVon(1), nullptr);
    EXPECT_EQ(ItemVon(3), ItemVon(1));
    KlickAufSeite(3);
    EXPECT_EQ(m_pAuswahl->GetGewaehlteItems(), std::vector<CDachItem*>{ItemVon(1)});
    EXPECT_EQ(m_pAuswahl->GetAuswahl().GetSize(), 1) << "the item's lines are one chain";

    KlickAufSeite(2);
    KlickAufSeite(1);
    EXPECT_EQ(m_pAuswahl->GetGewaehlteItems(), std::vector<CDachItem*>{ItemVon(2)})
        << "a click on a picked item takes it out again";

    EXPECT_EQ(m_pAuswahl->OnEnter(), CWZBase::kBehandelt);
    EXPECT_EQ(m_Callback.nachrichten, std::vector<WORD>{CWZDachItemAuswahl::kBearbeiten});
    EXPECT_TRUE(Blatt().GetWerkzeuge().Find(m_pAuswahl)) << "the pick goes on";
}
} // namespace
} // namespace dach_item_auswahl_test
