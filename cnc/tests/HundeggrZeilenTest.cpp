// The machining lines of the P8/P10 data file: byte for byte from descriptions handed in, the
// passes of the tools counted, and the lines left out with an error-file line where a value would
// come from a division by zero or does not fit its field.
#include "cnc/tests/HundeggrTestDatei.h"
#include "cnc/writers/P10Beschreibung.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A description of the type planned in the orientation, with columns given as texts, column 1
// first; a code of an end machining when it is to belong to an end (the side's sign telling which).
Beschreibung Beschreibe(int nTyp, int nSeite, int nStirnart, int nOrientierung,
                        std::initializer_list<const char*> spalten)
{
    Beschreibung b;
    b.m_nTyp = nTyp;
    b.m_nSeite = nSeite;
    b.m_strCode = nStirnart == 1 ? "0000" : "0100";
    b.m_Plan[5] = nOrientierung;
    if (b.Stirnart() != nStirnart)
        ADD_FAILURE() << "side " << nSeite << " belongs to no end " << nStirnart;
    int i = 0;
    for (const char* psz : spalten)
        b.m_P[i++] = psz;
    return b;
}

class HundeggrZeilen : public ::testing::Test
{
protected:
    HundeggrZeilen() { m_Datei.SetzeHolz(12, 0.2, 0.1, 5.0); }

    const std::vector<std::string>& Zeilen(const Beschreibung& b)
    {
        m_Datei.m_Zeilen.clear();
        m_Datei.m_Fehler.clear();
        m_Datei.SchreibeBearbeitung(&b);
        return m_Datei.m_Zeilen;
    }

    static SP10Werkzeuge Werkzeuge()
    {
        SP10Werkzeuge w;
        w.dBlattfraeseDurchmesser = 0.04;
        w.dKervenfraeseDurchmesser = 0.03;
        return w;
    }

    const ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CTestDatei m_Datei{Werkzeuge()};
};

std::string Zeile(const char* pszKopf, std::initializer_list<const char*> werte)
{
    std::string zeile = pszKopf;
    std::size_t n = 0;
    for (const char* psz : werte)
    {
        zeile += std::string(9 - std::string(psz).size(), ' ') + psz;
        ++n;
    }
    for (; n < 9; ++n)
        zeile += "        0";
    return zeile + "\n";
}
} // namespace

TEST_F(HundeggrZeilen, LinesAreByteExactWithTheirCodeVariantAndScaledValues)
{
    struct Fall
    {
        const char* pszName;
        Beschreibung beschreibung;
        std::vector<std::string> soll;
    };
    const Fall faelle[] = {
        {"an end cut measured from the start",
         Beschreibe(32, 1, 2, 1, {}),
         {Zeile("012  1  0", {"0", "0", "900"})}},
        {"an end cut measured from the far end",
         Beschreibe(32, -1, 3, 1, {}),
         {Zeile("012  1  1", {"50000", "0", "900"})}},
        {"a turn by two quarters",
         Beschreibe(31, 0, 1, 2, {}),
         {Zeile("012  1  0", {"0", "0", "900"}), Zeile("012  8  0", {"0", "0", "1800"})}},
        {"a planing of sides 1 and 2 seen from side 3",
         Beschreibe(27, 1, 2, 3, {"", "", "", "12", "0"}),
         {Zeile("012 25  0", {"0", "0", "130"})}},
        {"a planing of sides 1 and 3 seen from side 2, from the far end",
         Beschreibe(27, -1, 3, 2, {"", "", "", "13", "10000"}),
         {Zeile("012 25  1", {"40000", "0", "430"})}},
        {"a planing of sides 2 and 4 seen from side 3",
         Beschreibe(27, 1, 2, 3, {"", "", "", "24", "0"}),
         {"012 25  0        0        0      340        0        0        0        0        0        0\n"}},
        {"a cut 0.15 mm before the start, cut towards zero",
         Beschreibe(2, 1, 2, 1, {"-1.5", "0", "0", "0", "900"}),
         {Zeile("012  1  0", {"-1"})}},
        {"lengths cut towards zero",
         Beschreibe(2, 1, 2, 1, {"1234.5", "-0.9", "0", "455", "0"}),
         {Zeile("012  1  0", {"1234", "0", "455", "900"})}},
        {"a longitudinal groove on side 4 from the far end",
         Beschreibe(12, -4, 3, 1, {"20000", "300", "", "400"}),
         {Zeile("012  5  2", {"19600", "1700", "0", "0", "1700", "400"})}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Zeilen(fall.beschreibung), fall.soll) << fall.pszName;
}

TEST_F(HundeggrZeilen, WideCutsAreSplitIntoPassesOfTheTool)
{
    // A housing across the member: its groove line and the two cut lines beside it.
    EXPECT_EQ(Zeilen(Beschreibe(11, 2, 2, 1, {"10000", "500", "", "600", "", "300", "200"})).size(), 3u);
    // The lap mill of 0.04: a lap 0.04 wide along the member takes one pass, one 2.5 times as wide
    // two more, each 0.9 of the mill further along.
    EXPECT_EQ(Zeilen(Beschreibe(16, 3, 2, 1, {"10000", "0", "", "400", "", "", "900"})).size(), 1u);
    const std::vector<std::string>& zeilen =
        Zeilen(Beschreibe(16, 3, 2, 1, {"10000", "0", "", "1000", "", "", "900"}));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1], Zeile("012  3  2", {"10360", "0", "900"}));
    EXPECT_EQ(zeilen[2], Zeile("012  3  2", {"10720", "0", "900"}));
    // On a P8 the passes start at the position corrected for the tilt and drop the cross value.
    SP10Werkzeuge p8 = Werkzeuge();
    p8.bP8 = TRUE;
    CTestDatei datei(p8);
    datei.SetzeHolz(12, 0.2, 0.1, 5.0);
    const Beschreibung geneigt = Beschreibe(16, 3, 2, 1, {"10000", "1000", "", "400", "", "", "450"});
    datei.SchreibeBearbeitung(&geneigt);
    ASSERT_GE(datei.m_Zeilen.size(), 1u);
    EXPECT_EQ(datei.m_Zeilen[0], Zeile("012  3  2", {"11000", "0", "450"}));
}

TEST_F(HundeggrZeilen, AValueFromADivisionByZeroOrTooWideForItsFieldLeavesTheLineOutAndIsReported)
{
    struct Fall
    {
        const char* pszName;
        Beschreibung beschreibung;
        std::size_t nZeilen;
        std::size_t nFehler = 1;
    };
    const Fall faelle[] = {
        // φ = A(4) + 90 = 0: the hip cut's position divides by tan 0.
        {"a hip cut at tan 0", Beschreibe(21, 1, 2, 1, {"0", "", "", "-900"}), 0},
        // α = 90: the housing's depth divides by cos 90.
        {"a housing at 90 degrees", Beschreibe(6, 1, 2, 1, {"0", "500", "", "900", "0", "500", "0"}), 0},
        // 10⁵ m is more than nine characters hold.
        {"a position beyond the field", Beschreibe(2, 1, 2, 1, {"1e9"}), 0},
        // The two cut lines of a housing divide by tan α and sin α = 0; its groove line does not.
        {"the cut lines of a housing at 0 degrees",
         Beschreibe(11, 1, 2, 1, {"10000", "", "", "0", "", "300"}), 1, 2},
    };
    for (const Fall& fall : faelle)
    {
        EXPECT_EQ(Zeilen(fall.beschreibung).size(), fall.nZeilen) << fall.pszName;
        ASSERT_EQ(m_Datei.m_Fehler.size(), fall.nFehler) << fall.pszName;
        EXPECT_NE(m_Datei.m_Fehler[0].Find("Member 012"), -1) << m_Datei.m_Fehler[0].GetString();
    }
    // A sound description tells nothing.
    Zeilen(Beschreibe(21, 1, 2, 1, {"0", "", "", "-450"}));
    EXPECT_TRUE(m_Datei.m_Fehler.empty());
}

TEST_F(HundeggrZeilen, TypesWithoutAConversionAndSidesWithoutACaseWriteNothing)
{
    for (const int nTyp : {0, 9, 13, 20, 22, 25, 29, 30, 999})
        EXPECT_TRUE(Zeilen(Beschreibe(nTyp, 1, 2, 1, {"100", "100", "100", "100"})).empty()) << nTyp;
    EXPECT_TRUE(Zeilen(Beschreibe(401, 1, 2, 1, {"100"})).empty());
    EXPECT_TRUE(Zeilen(Beschreibe(19, 1, 2, 1, {"100"})).empty());
    // A damaged column reads 0.
    EXPECT_EQ(Zeilen(Beschreibe(2, 1, 2, 1, {"x12", "", "", "", "900"})),
              std::vector{Zeile("012  1  0", {})});
    EXPECT_TRUE(m_Datei.m_Fehler.empty());
}
