// The quantity take-off's two list sheets in the program: the quantity list shows the fixed list of a
// take-off computed when it opens, in its three columns; the steel-part list lists only the groups
// ticked, an entry without quantity giving no line, in the units of the dialog.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/BlattMengenlisten.h"

#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

class MengenlistenBlatt : public TamrolDachRechteckTest
{
};

TEST_F(MengenlistenBlatt, TheQuantityListShowsTheFixedListOfTheComputedHouse)
{
    auto* pListe = OeffneBlatt<CBlattMassenermittlung>(ID_LIST_QUANTITIES);
    ASSERT_NE(pListe, nullptr);
    CMassenermittlung frisch;
    frisch.Berechne();
    CStringArray erwartet;
    frisch.SchreibeListe(erwartet);
    // Its twenty items: the house without timber has no bolts, straps or dormers of their own lines.
    ASSERT_EQ(erwartet.GetSize(), 20);
    ASSERT_EQ(pListe->GetZeilen().GetSize(), erwartet.GetSize());
    for (int i = 0; i < erwartet.GetSize(); ++i)
        EXPECT_STREQ(pListe->GetZeilen()[i], erwartet[i]) << i;
    EXPECT_STREQ(pListe->GetFormat(), "lrc");
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), static_cast<std::size_t>(erwartet.GetSize()));
}

TEST_F(MengenlistenBlatt, TheSteelListListsTheTickedGroupsEntriesWithAQuantity)
{
    CMassenermittlung massen;
    massen.ErzeugeKatalog();
    ASSERT_FALSE(massen.GetStahlliste().empty());
    CStringArray zeilen;
    CBlattStahlListe::BaueZeilen(massen, false, false, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0) << "no group ticked";
    // The house has no steel: every entry computes to nothing and gives no line.
    CBlattStahlListe::BaueZeilen(massen, true, true, zeilen);
    EXPECT_EQ(zeilen.GetSize(), 0);
    // Its units are the dialog's, but texts show a blank.
    const CStringArray einheiten = CBlattStahlListe::Einheiten();
    EXPECT_STREQ(einheiten[CMEXEintrag::kEinheitText], " ");
    EXPECT_EQ(einheiten.GetSize(), 7);
}
