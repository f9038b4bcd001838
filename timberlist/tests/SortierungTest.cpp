// Sorting the timber list: texts without regard to letter case, each group by itself with its sum
// after the same row count, the profile with its slash, equal values in their order so that the
// criteria sort least significant first, the criteria's profile form and the one-column pick order.
#include "timberlist/sorting/Sortierung.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sortierung_test
{
class Sortierung : public ::testing::Test
{
protected:
    // Appends a timber row and returns a reference to it; the document owns the row. Height comes
    // before width in the parameters. Flags set through the reference take effect at the next
    // RebuildSums.
    CRowHolz& Holz(const char* pszBezeichnung, double dLaenge = 1.0, double dHoehe = 0.1,
                   double dBreite = 0.1)
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strBezeichnung = pszBezeichnung;
        pHolz->m_dLaenge = dLaenge;
        pHolz->m_dHoehe = dHoehe;
        pHolz->m_dBreite = dBreite;
        return static_cast<CRowHolz&>(*m_Doc.InsertRow(std::move(pHolz), -1));
    }
    void Kommentar(const char* pszText) { m_Doc.InsertRow(std::make_unique<CRowText>(pszText), -1); }

    // The rows top down: a timber row by its description, a comment by its text, "=" a sum.
    std::string Reihe() const
    {
        // Rows count from 1, and each is asked first for a timber row, then for a comment; what is
        // neither counts as a sum. A star marks a timber row that closes its group with a
        // subtotal.
        std::string reihe;
        for (int i = 1; i <= m_Doc.GetRowCount(); ++i)
        {
            if (const CRowHolz* pHolz = m_Doc.GetHolz(i))
                reihe += std::string(pHolz->m_strBezeichnung) + (pHolz->m_bZwischensumme ? "*" : "");
            else if (const CRowText* pText = m_Doc.GetKommentar(i))
                reihe += "(" + std::string(pText->m_strText) + ")";
            else
                reihe += "=";
            reihe += " ";
        }
        return reihe;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvDoc m_Doc;
};

TEST_F(Sortierung, TextsSortWithoutRegardToLetterCase)
{
    Holz("Sparren");
    Holz("pfette");
    Holz("Kehlbalken");
    Holz("beam2");
    Holz("BEAM");
    m_Doc.RebuildSums();
    // By bytes, capitals would come first: BEAM, Kehlbalken, Sparren, beam2, pfette. "BEAM" stands
    // before "beam2" as the shorter of two texts with the same beginning.
    SortiereInGruppen(m_Doc, 1, true);
    EXPECT_EQ(Reihe(), "BEAM beam2 Kehlbalken pfette Sparren = ");
    SortiereInGruppen(m_Doc, 1, false);
    EXPECT_EQ(Reihe(), "Sparren pfette Kehlbalken beam2 BEAM = ");
}

TEST_F(Sortierung, EachGroupSortsByItselfAndItsSumStaysAfterTheSameRow)
{
    Holz("a", 1.0);
    Holz("b", 2.0).m_bZwischensumme = true;
    Holz("c", 3.0);
    Holz("d", 4.0).m_bZwischensumme = true;
    Holz("e", 5.0);
    Holz("f", 6.0);
    m_Doc.RebuildSums();
    // Longest first within each group. The star stays with the place and not the row: b had it,
    // but a is now last in the group and carries it, so the sum still follows two rows.
    SortiereInGruppen(m_Doc, 6, false);
    EXPECT_EQ(Reihe(), "b a* = d c* = f e = ");
}

TEST_F(Sortierung, ACommentMovesDownWhenARowBelowItIsMovedAboveTheOneAboveIt)
{
    Holz("b");
    Kommentar("nass");
    Holz("a").m_bZwischensumme = true;
    m_Doc.RebuildSums();
    SortiereInGruppen(m_Doc, 1, true);
    // a moves above b, which leaves the comment below both. b now closes the group and takes the
    // star, its sum follows directly, and the comment falls behind that sum.
    EXPECT_EQ(Reihe(), "a b* = (nass) = ") << "the group ends with its last timber row again";
}

TEST_F(Sortierung, TheProfileSortsWithItsSlashAndNumbersByTheirOwnWidths)
{
    CRowHolz& mit = Holz("mit");
    mit.m_strProfilPraefix = "A";
    mit.m_strProfil = "C";
    CRowHolz& ohne = Holz("ohne");
    ohne.m_strProfil = "B";
    m_Doc.RebuildSums();
    // The slash is compared even without a prefix, and it sorts before the letters. Compared as
    // plain "B", the row without a prefix would come last.
    SortiereInGruppen(m_Doc, 17, true);
    EXPECT_EQ(Reihe(), "ohne mit = ") << "\"/B\" before \"A/C\"";

    m_Doc.GetHolz(1)->m_nStueck = 65537; // 1 in 16 bits
    m_Doc.GetHolz(2)->m_nStueck = 2;
    // The counts compare in 16 bits, where 65537 - 65536 = 1. Descending, the 2 therefore comes
    // first.
    SortiereInGruppen(m_Doc, 3, false);
    EXPECT_EQ(Reihe(), "mit ohne = ");
    // The last sort turned the rows round, so row 1 is now "mit". Read as unsigned, -1 would be
    // the largest number and not the smallest.
    m_Doc.GetHolz(1)->m_nPositionsNummer = 70000;
    m_Doc.GetHolz(2)->m_nPositionsNummer = -1;
    SortiereInGruppen(m_Doc, 22, true);
    EXPECT_EQ(Reihe(), "ohne mit = ") << "32-bit signed";
}

TEST_F(Sortierung, CriteriaSortByTheFirstThenTheSecondAndShowAsTheProfileKeepsThem)
{
    Holz("a", 2.0, 0.2);
    Holz("b", 3.0, 0.1);
    Holz("c", 1.0, 0.2);
    Holz("d", 4.0, 0.1);
    m_Doc.RebuildSums();
    CSortKriterien kriterien;
    kriterien.FromText("5,1,6,0,-1,1");
    // The later criterion runs first: length down gives d b a c. Height up then keeps equal
    // heights in that order, so d and b at 0.1 stand before a and c at 0.2.
    kriterien.Sortiere(m_Doc);
    EXPECT_EQ(Reihe(), "d b a c = ") << "height up, then length down";
    EXPECT_EQ(kriterien.ToText(), CString("5,1,6,0,-1,1"));

    CSortKriterien keine;
    keine.ReadProfile();
    EXPECT_EQ(keine.ToText(), CString("-1,1,-1,1,-1,1")) << "the default without the program";
    keine.Sortiere(m_Doc);
    EXPECT_EQ(Reihe(), "d b a c = ") << "\"None\" sorts nothing";
    // Only the first pair of type and direction is given, so the other two stay at "None".
    keine.FromText("21,0");
    EXPECT_EQ(keine.ToText(), CString("21,0,-1,1,-1,1")) << "what the text lacks stays";
}

TEST(SortierTyp, TheFirstSelectedTypeInThePickOrderSorts)
{
    // The result depends neither on the order of selection nor on the size of the number: 1 wins
    // over 4, but 24 over 18 and 3 over 2.
    EXPECT_EQ(SortierTyp({4, 1}), 1);
    EXPECT_EQ(SortierTyp({18, 24}), 24);
    EXPECT_EQ(SortierTyp({2, 3}), 3);
    EXPECT_EQ(SortierTyp({0}), -1) << "the running number sorts nothing";
    EXPECT_EQ(SortierTyp({}), -1);
}
} // namespace sortierung_test
