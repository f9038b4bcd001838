// The text table: how lines and a format become aligned cells, the layout's width and height, the
// alignment of two tables' columns and the bounds of the cell access. Text extents come from a
// table of the test's own, so that the figures are exact.
#include "drawings/table/Tabelle.h"

#include "drawings/area/ArbeitsBereich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
// "X" measures 2 x 2; every other text is as wide as the table says, 1 high.
class CMessTabelle : public CTabelle
{
public:
    // Keyed by the cell's text. A text without an entry measures 0 wide, so an empty cell does not
    // widen its column.
    std::map<std::string, double> breiten;

protected:
    // Area and device context are ignored, which is why the tests can pass nullptr as the context.
    CPunkt2D Miss(const CArbeitsBereich*, CDC*, CTabellenText& text) const override
    {
        const std::string s = static_cast<const char*>(text.GetText());
        // The X is the unit of the layout: gap and line factors are multiplied by its 2, so a
        // factor of 1.5 gives a row pitch of 3.
        if (s == "X")
            return CPunkt2D(2.0, 2.0);
        const auto it = breiten.find(s);
        return CPunkt2D(it == breiten.end() ? 0.0 : it->second, 1.0);
    }
};

// An empty list gives an array without lines, which the refusal test needs.
CStringArray Zeilen(const std::vector<const char*>& texte)
{
    CStringArray zeilen;
    for (const char* p : texte)
        zeilen.Add(p);
    return zeilen;
}

// A table of one row whose cells measure as the widths.
void MitBreiten(CMessTabelle& tabelle, const CArbeitsBereich& bereich, const std::vector<double>& breiten)
{
    CString zeile;
    CString format;
    for (std::size_t i = 0; i < breiten.size(); ++i)
    {
        // The text is the key of its own width: 3 in the first column becomes "s0_3.000000". The
        // index keeps the texts of one row apart.
        const std::string text = "s" + std::to_string(i) + "_" + std::to_string(breiten[i]);
        tabelle.breiten[text] = breiten[i];
        zeile += (i ? "\t" : "") + CString(text.c_str());
        format += "l";
    }
    // On a refused fill ASSERT_TRUE leaves this helper before Berechne runs; it needs a function
    // that returns void.
    ASSERT_TRUE(tabelle.Setzen(format, Zeilen({zeile}), 1.0, 1.5));
    tabelle.Berechne(&bereich, nullptr);
}

// An area of 0.2 x 0.1 m of paper at the scale.
class CMassstabBereich : public CArbeitsBereich
{
public:
    explicit CMassstabBereich(double dMassstab)
        : CArbeitsBereich(0, nullptr, 0.0, 0.0, 0.2, 0.1, 0.0, 0.0, 0, 0)
    {
        SetMassstab(dMassstab);
    }
};

std::vector<double> Breiten(const CTabelle& tabelle)
{
    std::vector<double> breiten;
    for (unsigned c = 0; c < tabelle.GetSpalten(); ++c)
        breiten.push_back(tabelle.GetSpaltenBreite(c));
    return breiten;
}
} // namespace

// The case of the letters does not matter, and an unknown one such as x aligns left. The format
// alone sets the number of columns: the fourth field of the first line is dropped, and the short
// line "a" is filled up with empty cells that keep their column's alignment.
TEST(Tabelle, FormatLettersAlignColumnsAndTabsSplitCells)
{
    CMessTabelle tabelle;
    ASSERT_TRUE(tabelle.Setzen("rLx", Zeilen({"1\t2\t3\t4", "a", "b\t"}), 1.0, 1.5));
    ASSERT_EQ(tabelle.GetSpalten(), 3u);
    ASSERT_EQ(tabelle.GetZeilen(), 3u);
    const struct
    {
        unsigned r, c;
        const char* text;
        int nAusrichtung;
    } zellen[] = {
        {0, 0, "1", CTabellenZelle::kRechts}, {0, 1, "2", CTabellenZelle::kLinks},
        {0, 2, "3", CTabellenZelle::kLinks},  {1, 0, "a", CTabellenZelle::kRechts},
        {1, 1, "", CTabellenZelle::kLinks},   {1, 2, "", CTabellenZelle::kLinks},
        {2, 0, "b", CTabellenZelle::kRechts}, {2, 1, "", CTabellenZelle::kLinks},
    };
    for (const auto& z : zellen)
    {
        EXPECT_EQ(tabelle.GetZelle(z.r, z.c).m_strText, CString(z.text)) << z.r << "," << z.c;
        EXPECT_EQ(tabelle.GetZelle(z.r, z.c).m_iAusrichtung, z.nAusrichtung) << z.r << "," << z.c;
    }
    ASSERT_TRUE(tabelle.Setzen("cC", Zeilen({"a"}), 1.0, 1.5));
    EXPECT_EQ(tabelle.GetZelle(0, 1).m_iAusrichtung, CTabellenZelle::kMitte);
}

TEST(Tabelle, AFillWithoutFormatOrLinesOrBeyondSixteenBitsIsRefused)
{
    CMessTabelle tabelle;
    const CString zuBreit(std::string(65536, 'l').c_str());
    EXPECT_FALSE(tabelle.Setzen(nullptr, Zeilen({"a"}), 1.0, 1.5));
    EXPECT_FALSE(tabelle.Setzen("", Zeilen({"a"}), 1.0, 1.5));
    EXPECT_FALSE(tabelle.Setzen("l", Zeilen({}), 1.0, 1.5));
    EXPECT_FALSE(tabelle.Setzen(zuBreit, Zeilen({"a"}), 1.0, 1.5));
    // After four refusals the table is as empty as at the start, without columns and not measured.
    EXPECT_EQ(tabelle.GetSpalten(), 0u);
    EXPECT_FALSE(tabelle.IsBerechnet());
    EXPECT_FALSE(tabelle.SetGroesse(1, 65536));
    EXPECT_TRUE(tabelle.SetGroesse(65535, 1));
}

TEST(Tabelle, WidthIsGapsOfXPlusColumnsAndHeightIsPitchesBetweenFirstAndLastRow)
{
    const CArbeitsBereich bereich;
    CMessTabelle tabelle;
    // A column is as wide as its widest cell: 4, then 6 over 3, then 9. With two gaps of 2 * 10
    // the width is 40 + 19 = 59. Five rows have four pitches of 2 * 1.5, so the height is 12;
    // empty rows count too.
    tabelle.breiten = {{"aaaa", 4.0}, {"bbbbbb", 6.0}, {"ccccccccc", 9.0}, {"bb", 3.0}};
    ASSERT_TRUE(tabelle.Setzen("lrc", Zeilen({"aaaa\tbb", "\tbbbbbb\tccccccccc", "", "", ""}), 10.0, 1.5));
    const CPunkt2D groesse = tabelle.GetGroesse(&bereich, nullptr);
    EXPECT_DOUBLE_EQ(groesse.x, 2.0 * 10.0 * 2 + 4.0 + 6.0 + 9.0);
    EXPECT_DOUBLE_EQ(groesse.y, 2.0 * 1.5 * 4);
    EXPECT_DOUBLE_EQ(tabelle.GetZeilenHoehe(), 3.0);
    EXPECT_EQ(Breiten(tabelle), (std::vector<double>{4.0, 6.0, 9.0}));
}

TEST(Tabelle, AligningColumnsTakesTheWiderOfEachCommonColumnOnPaper)
{
    const CMassstabBereich bereich50(50.0);
    const CMassstabBereich bereich100(100.0);
    const struct
    {
        const CArbeitsBereich& dortBereich;
        std::vector<double> hier, dort, hierDanach, dortDanach;
    } faelle[] = {
        {bereich50, {3, 9, 4}, {5, 2, 4}, {5, 9, 4}, {5, 9, 4}},
        // A shorter second table is aligned in its own columns only.
        {bereich50, {3, 9, 4}, {5}, {5, 9, 4}, {5}},
        {bereich50, {3}, {5, 2, 4}, {5}, {5, 2, 4}},
        // 3 at 1:50 is wider on paper than 5 at 1:100, which becomes 6.
        {bereich100, {3, 2}, {5, 8}, {3, 4}, {6, 8}},
    };
    // In the last case the second column goes the other way: 2 at 1:50 is 0.04 on paper and 8 at
    // 1:100 is 0.08, so the first table grows to 0.08 * 50 = 4 and the second keeps 8.
    for (const auto& f : faelle)
    {
        CMessTabelle hier;
        CMessTabelle dort;
        MitBreiten(hier, bereich50, f.hier);
        MitBreiten(dort, f.dortBereich, f.dort);
        hier.AngleichenSpalten(dort, &bereich50, &f.dortBereich);
        // Scaling to paper and back can leave rounding errors, hence the tolerance. The lengths
        // come first because the loop indexes both vectors.
        const auto nahe = [](const std::vector<double>& a, const std::vector<double>& b)
        {
            if (a.size() != b.size())
                return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (std::abs(a[i] - b[i]) > 1e-9)
                    return false;
            return true;
        };
        EXPECT_TRUE(nahe(Breiten(hier), f.hierDanach)) << ::testing::PrintToString(Breiten(hier));
        EXPECT_TRUE(nahe(Breiten(dort), f.dortDanach)) << ::testing::PrintToString(Breiten(dort));
        EXPECT_DOUBLE_EQ(dort.GetGroesse(&bereich50, nullptr).x, hier.GetGroesse(&bereich50, nullptr).x);
    }
}

TEST(Tabelle, ACellOutsideTheGridThrowsWithWhatWasAsked)
{
    CMessTabelle tabelle;
    ASSERT_TRUE(tabelle.Setzen("lll", Zeilen({"a", "b", "c", "d", "e"}), 1.0, 1.5));
    EXPECT_NO_THROW(tabelle.GetZelle(4, 2));
    // The exception is caught by hand because its fields are checked too; FAIL ends the test if
    // nothing is thrown.
    try
    {
        tabelle.GetZelle(5, 0);
        FAIL() << "row 5 of 5";
    }
    catch (const CGridException& e)
    {
        EXPECT_EQ(e.m_nZeilen, 5u);
        EXPECT_EQ(e.m_nZeile, 5u);
        // 0 says that the row was out of range; the column case below expects 1.
        EXPECT_EQ(e.m_bSpalte, 0);
    }
    try
    {
        tabelle.GetZelle(0, 3);
        FAIL() << "column 3 of 3";
    }
    catch (const CGridException& e)
    {
        EXPECT_EQ(e.m_nSpalten, 3u);
        EXPECT_EQ(e.m_bSpalte, 1);
    }
}
