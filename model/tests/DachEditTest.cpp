// The roof editors' items: faces of one roof-plane definition merge into one item, a face naming
// two definitions joins their items, a face naming none makes no item; a new body is classified
// face by face and replaces every item.
#include "model/roof/DachEdit.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace dach_edit_test
{
namespace
{
// Classifies the faces as told; faces not named become items.
class CTestEditor : public CDachEdit
{
public:
    int KlassifiziereFlaeche(CDachFlaeche& flaeche) override
    {
        const auto it = m_Klassen.find(&flaeche);
        return it == m_Klassen.end() ? kItem : it->second;
    }
    std::map<const CDachFlaeche*, int> m_Klassen;
};

class DachEdit : public ::testing::Test
{
protected:
    // A face computed from the intersection planes of these definitions (null: a plane without one).
    CDachFlaeche* Flaeche(std::initializer_list<CKennungsObject*> definitionen)
    {
        CDachFlaeche* pFlaeche = m_pKoerper->AddObjFlaeche();
        for (CKennungsObject* pDefinition : definitionen)
            pFlaeche->GetKennung().Insert(new CMittlungsEbene(pDefinition), FALSE);
        return pFlaeche;
    }
    // The items from the head back, each as its face count.
    static std::vector<std::size_t> Items(const CDachEdit& editor)
    {
        std::vector<std::size_t> items;
        for (const CDachItem* pItem = editor.GetItems(); pItem; pItem = pItem->GetVorher())
            items.push_back(pItem->GetFlaechen().size());
        return items;
    }

    CRefPointer<CKennungsObject> m_pX{new CKennungsObject};
    CRefPointer<CKennungsObject> m_pY{new CKennungsObject};
    CRefPointer<CKennungsObject> m_pZ{new CKennungsObject};
    CRefPointer<CDachKoerper> m_pKoerper{new CDachKoerper};
    CTestEditor m_Editor;
    CRefPointer<CDachItem> m_pKopf;
};

TEST_F(DachEdit, FacesOfOneDefinitionAreOneItem)
{
    CDachFlaeche* pLinks = Flaeche({m_pX});
    CDachFlaeche* pRechts = Flaeche({m_pX});
    CDachFlaeche* pAndere = Flaeche({m_pY});
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, pLinks), 1);
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, pAndere), 1);
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, pRechts), 1);
    ASSERT_TRUE(m_pKopf);
    EXPECT_EQ(m_pKopf->GetCount(), 1) << "the newest item is Y's; X's grew";
    EXPECT_EQ(m_pKopf->GetFirst(), m_pY);
    CDachItem* pX = m_pKopf->GetVorher();
    ASSERT_NE(pX, nullptr);
    EXPECT_EQ(pX->GetFlaechen(), (std::vector<CDachFlaeche*>{pLinks, pRechts}));
    EXPECT_EQ(pX->GetVorher(), nullptr);
    EXPECT_EQ(pX->GetNachher(), m_pKopf);

    // The same face again changes nothing.
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, pRechts), 0);
    EXPECT_EQ(pX->GetFlaechen().size(), 2u);
    EXPECT_EQ(m_pKopf->GetFirst(), m_pY);
    EXPECT_EQ(m_pKopf->GetNachher(), nullptr);
}

TEST_F(DachEdit, AFaceOfTwoDefinitionsJoinsTheirItems)
{
    Flaeche({m_pX});
    Flaeche({m_pZ});
    Flaeche({m_pY});
    for (int i = 0; i < 3; ++i)
        m_Editor.ItemHinzufuegen(m_pKopf, m_pKoerper->GetFlaeche(i));
    CDachFlaeche* pGrat = Flaeche({m_pX, m_pY});
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, pGrat), 1);
    // X's item (the oldest) took Y's item and the ridge face; Z's stays.
    CDachItem* pKopf = m_pKopf;
    ASSERT_NE(pKopf, nullptr);
    EXPECT_EQ(pKopf->GetFirst(), m_pZ);
    CDachItem* pVereint = pKopf->GetVorher();
    ASSERT_NE(pVereint, nullptr);
    EXPECT_EQ(pVereint->GetVorher(), nullptr);
    EXPECT_GE(pVereint->IndexOf(m_pX), 0);
    EXPECT_GE(pVereint->IndexOf(m_pY), 0);
    EXPECT_EQ(pVereint->GetFlaechen().size(), 3u);
}

TEST_F(DachEdit, AFaceWithoutDefinitionMakesNoItem)
{
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, Flaeche({nullptr})), 0);
    EXPECT_EQ(m_Editor.ItemHinzufuegen(m_pKopf, Flaeche({})), 0);
    EXPECT_FALSE(m_pKopf);

    CDachItem* pItem = m_Editor.FindeOderErzeugeItem(m_pKopf, m_pX);
    EXPECT_EQ(pItem, m_pKopf);
    EXPECT_EQ(m_Editor.FindeOderErzeugeItem(m_pKopf, m_pY)->GetVorher(), pItem);
    EXPECT_EQ(m_Editor.FindeOderErzeugeItem(m_pKopf, m_pX), pItem) << "found, not made again";
}

TEST_F(DachEdit, ANewBodyIsClassifiedFaceByFace)
{
    CDachFlaeche* pWeg = Flaeche({m_pX});
    CDachFlaeche* pBleibt = Flaeche({m_pY});
    Flaeche({m_pX});
    Flaeche({m_pZ});
    m_Editor.m_Klassen = {{pWeg, CDachEdit::kWeglassen}, {pBleibt, CDachEdit::kBehalten}};
    m_Editor.KoerperGeaendert(m_pKoerper);
    EXPECT_EQ(m_Editor.GetKoerper(), m_pKoerper);
    EXPECT_EQ(m_pKoerper->GetAnzahlFlaechen(), 3) << "the dropped face left the copy";
    EXPECT_EQ(Items(m_Editor), (std::vector<std::size_t>{1, 1})) << "X's other face and Z's";

    m_Editor.KoerperGeaendert(nullptr);
    EXPECT_EQ(m_Editor.GetItems(), nullptr);
    EXPECT_EQ(m_Editor.GetKoerper(), nullptr);

    // Shown as a copy: the source keeps its faces.
    CDachKoerper* pKopie = m_Editor.ZeigeKoerper(m_pKoerper, TRUE);
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, m_pKoerper);
    EXPECT_EQ(m_pKoerper->GetAnzahlFlaechen(), 3);
    EXPECT_EQ(m_Editor.ZeigeKoerper(nullptr, FALSE), nullptr);
    EXPECT_EQ(m_Editor.GetItems(), nullptr);
}
} // namespace
} // namespace dach_edit_test
