// The sums of the timber list: the total and the groups closed by their flags, what a sum row shows
// in each column in its unit, and the lines of the "Sums" dialog in their fixed widths and order.
#include "timberlist/sums/HolzSumme.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <gtest/gtest.h>

#include <vector>

namespace holz_summe_test
{
class HolzSumme : public ::testing::Test
{
protected:
    // Rows 1 to n, each 2 pieces of 0.1 by 0.1 by 3.0, with flags on the rows named.
    void Liste(int nZeilen, std::vector<int> flaggen)
    {
        for (int i = 1; i <= nZeilen; ++i)
        {
            auto pHolz = std::make_unique<CRowHolz>();
            pHolz->m_nStueck = 2;
            pHolz->m_dBreite = pHolz->m_dHoehe = 0.1;
            pHolz->m_dLaenge = 3.0;
            pHolz->m_bZwischensumme = std::find(flaggen.begin(), flaggen.end(), i) != flaggen.end();
            // The sums add the derived values a row holds, such as length, surface and volume, so
            // each row must be recalculated after its measures are set.
            pHolz->Recalculate(&m_Spalten);
            m_Doc.InsertRow(std::move(pHolz), -1);
        }
        // Puts the sum rows into the document. From here on list positions count them too, while
        // the running numbers do not.
        m_Doc.RebuildSums();
    }

    // The order of the members matters: the services must exist before they are installed, and
    // both come before the columns and the document. Destruction runs the other way round, so the
    // document goes first.
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvSpalten m_Spalten;
    CQvDoc m_Doc;
};

TEST_F(HolzSumme, TheTotalComesFirstThenTheGroupsAndAnOpenGroupIsDropped)
{
    Liste(6, {2, 4});
    const std::vector<CHolzSumme> summen = BerechneSummen(m_Doc);
    ASSERT_EQ(summen.size(), 3u);
    // Number and position part after the first sum row: the second group holds the numbers 3 to 4
    // at positions 4 to 5, and the total ends with number 6 at position 8. Rows 5 and 6 have no
    // flag after them and appear in the total alone.
    const struct
    {
        int nErste, nLetzte, nErstePosition, nLetztePosition, nStueck;
    } kErwartet[] = {{1, 6, 1, 8, 12}, {1, 2, 1, 2, 4}, {3, 4, 4, 5, 4}};
    for (std::size_t i = 0; i < summen.size(); ++i)
    {
        EXPECT_EQ(summen[i].m_nErsteNummer, kErwartet[i].nErste) << i;
        EXPECT_EQ(summen[i].m_nLetzteNummer, kErwartet[i].nLetzte) << i;
        EXPECT_EQ(summen[i].m_nErstePosition, kErwartet[i].nErstePosition) << i;
        EXPECT_EQ(summen[i].m_nLetztePosition, kErwartet[i].nLetztePosition) << i;
        EXPECT_EQ(summen[i].m_nStueck, kErwartet[i].nStueck) << i;
    }
    // Six rows of 2 pieces, each 0.1 * 0.1 * 3.0 = 0.03, make 0.36.
    EXPECT_NEAR(summen[0].m_dVolumen, 0.36, 1e-12);
}

TEST_F(HolzSumme, TheDialogListsTheGroupsAnEmptyLineAndTheTotal)
{
    Liste(6, {2, 4});
    // A piece has a surface of 4 * 0.1 * 3.0 for the sides and 2 * 0.1 * 0.1 for the ends,
    // together 1.22. A group of four pieces shows 4.880 and the total of twelve 14.640.
    const std::vector<CString> zeilen = SummenZeilen(BerechneSummen(m_Doc));
    const std::vector<CString> erwartet = {
        "   1 -    2    4    12.000     4.880   0.120      0.000      0.000      0.00      0.000",
        "   3 -    4    4    12.000     4.880   0.120      0.000      0.000      0.00      0.000",
        "",
        "   1 -    6   12    36.000    14.640   0.360      0.000      0.000      0.00      0.000",
    };
    EXPECT_EQ(zeilen, erwartet);

    // A document without timber still has its total, with the numbers left at -1, and the empty
    // line still comes before it.
    CQvDoc leer;
    leer.RebuildSums();
    EXPECT_EQ(
        SummenZeilen(BerechneSummen(leer)),
        (std::vector<CString>{
            "", "  -1 -   -1    0     0.000     0.000   0.000      0.000      0.000      0.00      0.000"}));
}

TEST_F(HolzSumme, ASumRowShowsItsGroupInTheColumnsUnitsAndLeavesTheTextColumnsEmpty)
{
    Liste(6, {2, 4});
    const std::vector<CHolzSumme> summen = BerechneSummen(m_Doc);
    // Rows: 1, 2, sum, 3, 4, sum, 5, 6, total.
    ASSERT_NE(m_Doc.GetSumme(6), nullptr);
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 6, 1), CString("Interm. sum:"));
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 6, 3), CString("4"));
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 6, 7), CString("12,000"));
    // These columns carry no sum, so their cells stay empty even on a sum row.
    for (const int nTyp : {21, 22, 23, 24, 2, 4})
        EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 6, nTyp), CString()) << nTyp;
    // The group's volume of 0.12 cubic metres is 120000 cubic centimetres, shown without decimals.
    // The change affects this column alone.
    m_Spalten[8].m_nEinheit = CSpalte::kZentimeter;
    m_Spalten[8].m_nDezimalen = 0;
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 6, 8), CString("120000"));
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 9, 1), CString("Total:"));
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 9, 3), CString("12"));
    // Cells use a decimal comma, unlike the lines of the dialog.
    EXPECT_EQ(GetSumCellText(m_Doc, summen, m_Spalten, 9, 19), CString("0,00"));
}
} // namespace holz_summe_test
