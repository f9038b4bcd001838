// The edit sheet's roof items from the definitions of the house sides: a linked side is picked with
// the side it links to and takes no data of its own; data that change no definition recompute
// nothing.
#include "model/roof/DachEditDefinitionen.h"
#include "model/roof/DachEdit.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilDaten.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace dach_edit_definitionen_test
{
namespace
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

class CEditor : public CDachEdit
{
public:
    int KlassifiziereFlaeche(CDachFlaeche&) override { return kItem; }
    // The items from the head back, each as the set of its definitions.
    std::vector<std::set<CKennungsObject*>> Items() const
    {
        std::vector<std::set<CKennungsObject*>> items;
        for (const CDachItem* pItem = GetItems(); pItem; pItem = pItem->GetVorher())
        {
            std::set<CKennungsObject*> definitionen;
            for (int i = 0; i < pItem->GetCount(); ++i)
                definitionen.insert(pItem->GetAt(i));
            items.push_back(definitionen);
        }
        return items;
    }
    std::vector<CDachItem*> AlleItems() const
    {
        std::vector<CDachItem*> items;
        for (CDachItem* pItem = GetItems(); pItem; pItem = pItem->GetVorher())
            items.push_back(pItem);
        return items;
    }
};

// Takes the pitch when it differs; counts the recomputations.
class CAnwendung : public IProfilDatenAnwendung
{
public:
    bool Anwenden(Ebene& definition, const CProfilDaten& daten) override
    {
        angewendet.push_back(&definition);
        if (std::fabs(definition.GetNeigung() - daten.m_Alpha.m_Value) <= 1e-12)
            return false;
        definition.m_Neigung = Winkel(daten.m_Alpha.m_Value);
        return true;
    }
    bool DaecherBerechnen() override
    {
        ++nBerechnungen;
        return bDaecherStehen;
    }

    std::vector<Ebene*> angewendet;
    int nBerechnungen = 0;
    bool bDaecherStehen = true;
};

class DachEditDefinitionen : public ProjektSpeicherTest
{
protected:
    CHausGrund* Rechteck(const std::map<int, int>& verbunde) { return DachRechteck(*m_pGeschoss, verbunde); }
    static Ebene* Seite(CHausGrund* pHausGrund, int n)
    {
        return dynamic_cast<Ebene*>(pHausGrund->GetHausseite(n));
    }

    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("DG", 3.0, 0.2, 2.5, 2.4)};
    CEditor m_Editor;
};

TEST_F(DachEditDefinitionen, ALinkedSideIsPickedWithTheItemOfTheSideItLinksTo)
{
    // Side 3 links to side 1, side 2 to itself; side 4 links to a side the storey does not have.
    CHausGrund* pHausGrund = Rechteck({{3, 1}, {2, 2}, {4, 99}});
    m_Editor.SammleItemsAusDefinitionen(*m_pGeschoss);
    Ebene* s1 = Seite(pHausGrund, 1);
    Ebene* s2 = Seite(pHausGrund, 2);
    Ebene* s3 = Seite(pHausGrund, 3);
    const std::vector<std::set<CKennungsObject*>> items = m_Editor.Items();
    // The sides are read from the last; side 4 stands for no item.
    const std::vector<std::set<CKennungsObject*>> erwartet{{s2}, {s1, s3}};
    EXPECT_EQ(items, erwartet);

    // The linked side takes no data of its own.
    const std::vector<CDachItem*> alle = m_Editor.AlleItems();
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(GetEigeneDefinitionen(*alle[1]), std::vector<Ebene*>{s1});
}

TEST_F(DachEditDefinitionen, DataThatChangeNoDefinitionRecomputeNothing)
{
    CHausGrund* pHausGrund = Rechteck({{3, 1}});
    m_Editor.SammleItemsAusDefinitionen(*m_pGeschoss);
    const std::vector<CDachItem*> items = m_Editor.AlleItems();
    ASSERT_EQ(items.size(), 3u);

    CProfilDaten gleich;
    ASSERT_TRUE(gleich.Setze(kPi / 4, nullptr, nullptr));
    CAnwendung anwendung;
    EXPECT_EQ(WendeProfilDatenAn(items, gleich, anwendung).nGeaendert, 0);
    EXPECT_EQ(anwendung.nBerechnungen, 0);
    EXPECT_EQ(anwendung.angewendet.size(), 3u) << "sides 1, 2 and 4; not the linked side 3";

    CProfilDaten steiler;
    ASSERT_TRUE(steiler.Setze(kPi / 3, nullptr, nullptr));
    const SProfilDatenAnwendung ergebnis = WendeProfilDatenAn({items[0]}, steiler, anwendung);
    EXPECT_EQ(ergebnis.nGeaendert, 1);
    EXPECT_TRUE(ergebnis.bDaecherBerechnet);
    EXPECT_EQ(anwendung.nBerechnungen, 1);
    EXPECT_NEAR(Seite(pHausGrund, 3)->GetNeigung(), kPi / 4, 1e-12)
        << "the linked side is not changed directly";

    // A roof that fails in the recomputation is answered with the changes.
    anwendung.bDaecherStehen = false;
    CProfilDaten flacher;
    ASSERT_TRUE(flacher.Setze(kPi / 6, nullptr, nullptr));
    const SProfilDatenAnwendung gescheitert = WendeProfilDatenAn({items[0]}, flacher, anwendung);
    EXPECT_EQ(gescheitert.nGeaendert, 1);
    EXPECT_FALSE(gescheitert.bDaecherBerechnet);
}
} // namespace
} // namespace dach_edit_definitionen_test
