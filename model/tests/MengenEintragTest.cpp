// The quantity entries: the entry text's grammar, the quantity column and every line format of
// plain, list, text and dormer entries.
#include "model/quantities/MEXListe.h"
#include "model/quantities/MEXUmgebung.h"
#include "model/tests/MengenZahlen.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"

#include <gtest/gtest.h>

namespace mengen_eintrag_test
{
namespace
{
// The entries of a test share m_Umgebung, which gathers the groups and holds the HWS record
// counter, the marker and the text width. What one call changes there holds for the next entry
// too, so the order of calls within a test matters.
class MengenEintrag : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Englisch.IsLoaded()); }

    // The unit names by unit index as the dialog builds them for metres.
    CStringArray Einheiten() const
    {
        CStringArray einheiten;
        for (const char* name : {"pcs", "m", "m2", "m3", "", "", ""})
            einheiten.Add(name);
        return einheiten;
    }

    // A computed list entry numbered nr with n lines "k0", "k1", ... of one metre each.
    void FuelleListe(CMEXListe& liste, int nr, int n)
    {
        liste.Init("MEX LA T Roof Purlin", "18300:", -1, 0, 0);
        liste.m_Nr = nr;
        for (int i = 0; i < n; ++i)
        {
            CString key;
            key.Format("k%02d", i);
            liste.m_Zeilen.AddLaengeVolumen(1.0, 0.1, 0.2, key);
        }
        liste.m_bBerechnet = true;
    }

    // Counts line feeds plus one, as the last line has none at its end; an empty text has no
    // lines.
    static int Zeilen(const CString& text)
    {
        int n = text.IsEmpty() ? 0 : 1;
        for (int i = 0; i < text.GetLength(); ++i)
            n += text[i] == '\n';
        return n;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    // The expected numbers, such as 2.500, depend on this format with its decimal point and three
    // places.
    PunktMitDreiStellen m_Format;
    CMEXUmgebung m_Umgebung;
};
} // namespace

TEST_F(MengenEintrag, TheEntryTextGivesGroupUnitFlagAndText)
{
    struct Fall
    {
        const char* zeile;
        const char* gruppe;
        int einheit;
        bool ohneText;
        const char* text;
    };
    // An unknown unit code gives -1 but leaves the rest readable. A line with too few words, such
    // as the last one, is not split at all: what follows the first word becomes the text, without
    // unit or group.
    const Fall faelle[] = {
        {"MEX LA T Roof Ridge Board", "Roof", 1, false, "Ridge Board"},
        {"MEX ST N Extra Tenon/Dove tail", "Extra", 0, true, "Tenon/Dove tail"},
        {"MEX XY T Extra Foo", "Extra", -1, false, "Foo"},
        // The group word of texts makes a text of any unit code.
        {"MEX ST T Text Nails", "Text", 6, false, "Nails"},
        {"MEX FL T TF EW Fascade, horiz. lathing", "TF", 2, false, "EW Fascade, horiz. lathing"},
        {"MEX FL", "", -1, false, "FL"},
    };
    for (const Fall& fall : faelle)
    {
        CMEXEintrag eintrag(m_Umgebung);
        // Choice and number are set beforehand so that the checks below show Init clearing them.
        eintrag.m_bGewaehlt = true;
        eintrag.m_Nr = 4;
        eintrag.Init(fall.zeile, "18101:", 2, 3, 11);
        SCOPED_TRACE(fall.zeile);
        EXPECT_STREQ(eintrag.m_Gruppe, fall.gruppe);
        EXPECT_EQ(eintrag.m_Einheit, fall.einheit);
        EXPECT_EQ(eintrag.m_bOhneText, fall.ohneText);
        EXPECT_STREQ(eintrag.m_Text, fall.text);
        EXPECT_FALSE(eintrag.m_bGewaehlt);
        EXPECT_EQ(eintrag.m_Nr, 0);
        EXPECT_EQ(eintrag.m_Aufteilung, 11);
    }
    // Groups in the order of first appearance, each once.
    const CStringArray& gruppen = m_Umgebung.GetGruppen();
    // Six lines give five groups: Extra comes twice but is listed once, and the empty group of the
    // last line counts as well.
    ASSERT_EQ(gruppen.GetSize(), 5);
    EXPECT_STREQ(gruppen[0], "Roof");
    EXPECT_STREQ(gruppen[1], "Extra");
    EXPECT_STREQ(gruppen[2], "Text");
    EXPECT_STREQ(gruppen[3], "TF");
    EXPECT_STREQ(gruppen[4], "");
}

TEST_F(MengenEintrag, AMissingTextParsesAsAnyLineAndTitlesReadTheirNumber)
{
    CMEXEintrag fehlt(m_Umgebung);
    // The identifier is built from the number and a colon. When no text is found, question marks
    // stand in for it, and being a single word they give neither group nor unit.
    fehlt.InitText(18998, -1, 0, 0);
    EXPECT_STREQ(fehlt.m_Kennung, "18998:");
    EXPECT_STREQ(fehlt.m_Text, "???");
    EXPECT_STREQ(fehlt.m_Gruppe, "");
    EXPECT_EQ(fehlt.m_Einheit, -1);

    // The first word is MX here and MEX elsewhere, and both parse alike. Only the word Title
    // followed by a number gives a title number; Title alone and 2x4 give -1.
    const std::pair<const char*, int> titel[] = {{"MX TX T Text Title 10", 10},
                                                 {"MX TX T Text Title 7", 7},
                                                 {"MX TX T Text Title", -1},
                                                 {"MX TX T Text 2x4", -1}};
    for (const auto& [zeile, nr] : titel)
    {
        CMEXText text(m_Umgebung);
        text.Init(zeile, "0:", -1, 0, 0);
        EXPECT_EQ(text.GetTitelNr(), nr) << zeile;
        EXPECT_EQ(text.m_Einheit, CMEXEintrag::kEinheitText);
        // A text has no quantity, yet it is not a null one, so leaving out null positions does not
        // drop it.
        EXPECT_FALSE(text.IsNullmenge());
    }
}

TEST_F(MengenEintrag, TheQuantityColumnStandsOnItsDecimalPoint)
{
    CMEXEintrag eintrag(m_Umgebung);
    eintrag.Init("MEX LA T Roof Ridge Board", "18101:", -1, 0, 0);
    CMEEintrag menge;
    // Index 1 is the length, the unit that the code LA selects.
    menge.m_Menge[1] = 1234.567;
    EXPECT_STREQ(eintrag.FormatMenge(menge), "       ") << "not computed";
    EXPECT_FALSE(eintrag.IsNullmenge());
    eintrag.m_bBerechnet = true;
    // The column is 19 wide with the decimal point at index 10, so 1234.567 gets six blanks before
    // it and 12.500 gets eight.
    EXPECT_STREQ(eintrag.FormatMenge(menge), "      1234.567     ");
    // This asks about the entry's own quantity, which is still 0. The 1234.567 was only passed in
    // to be formatted.
    EXPECT_TRUE(eintrag.IsNullmenge());
    menge.m_Menge[1] = 12.5;
    EXPECT_STREQ(eintrag.FormatMenge(menge), "        12.500     ");

    eintrag.Init("MEX ST T Roof Concrete anchors", "18102:", -1, 0, 0);
    eintrag.m_bBerechnet = true;
    menge.m_Anzahl = 42;
    // The unit is now pieces, so the count is shown and the length of 12.5 is passed over. Its
    // last digit stands just before the place of the decimal point.
    EXPECT_STREQ(eintrag.FormatMenge(menge), "        42         ");

    EXPECT_STREQ(CMEXEintrag::FormatNr2(7), "07");
    EXPECT_STREQ(CMEXEintrag::FormatNr2(12), "12");
    // Two digits are the least width, not a limit: a longer number is not cut.
    EXPECT_STREQ(CMEXEintrag::FormatNr2(123), "123");
}

TEST_F(MengenEintrag, APlainEntrysLinesInEveryFormat)
{
    CMEXEintrag eintrag(m_Umgebung);
    eintrag.Init("MEX LA T Roof Ridge <Board> & \"Co\"", "18101:", -1, 0, 0);
    eintrag.m_Nr = 3;
    eintrag.m_Menge[1] = 2.5;
    eintrag.m_bBerechnet = true;

    eintrag.FormatText(Einheiten(), 0);
    CString text = "  3 Ridge <Board> & \"Co\" ";
    text += CString(' ', CMEXUmgebung::kBreiteListe - text.GetLength());
    // After the padded text come a blank, the 19 places of the quantity, another blank and the
    // unit, which makes ten blanks before 2.500 and six after it.
    EXPECT_STREQ(eintrag.m_Zeile, text + "          2.500      m");
    eintrag.FormatHTML(Einheiten());
    EXPECT_STREQ(eintrag.m_Zeile,
                 "<TR><TD ALIGN =\"right\">  3</TD><TD>Ridge &lt;Board&gt; &amp; &quot;Co&quot; "
                 "</TD><TD ALIGN =\"right\">         2.500     </TD><TD>m</TD></TR>");
    CStringArray tab;
    eintrag.AddTabZeile(Einheiten(), tab);
    ASSERT_EQ(tab.GetSize(), 1);
    // Text, quantity and unit are followed by two empty columns. The special characters stay as
    // typed, since only the HTML form escapes them.
    EXPECT_STREQ(tab[0], "Ridge <Board> & \"Co\" \t         2.500     \tm\t\t");

    // The record takes the counter's value, here 04, and then raises it by one for the next.
    m_Umgebung.m_nHWSZaehler = 4;
    m_Umgebung.m_HWSMarker = "?";
    int titel = 0;
    eintrag.FormatHWS(Einheiten(), titel);
    EXPECT_STREQ(eintrag.m_HWSZeile, "04;03;L;Ridge <Board> & \"Co\"?;2.500;m;;;");
    EXPECT_EQ(m_Umgebung.m_nHWSZaehler, 5);

    // A user's text stands everywhere for the catalogue's; "N" leaves the text out; the file's
    // column is wider, and a longer text is cut.
    eintrag.m_Benutzertext = "Ridge";
    eintrag.m_Menge[1] = 0.0;
    tab.RemoveAll();
    eintrag.AddTabZeile(Einheiten(), tab);
    EXPECT_EQ(tab.GetSize(), 0) << "a zero quantity";
    m_Umgebung.m_nTextBreite = CMEXUmgebung::kBreiteDatei;
    eintrag.FormatText(Einheiten(), 1);
    EXPECT_EQ(eintrag.m_Zeile.Find("  3 Ridge "), 0);
    // 65 for the text with its number, 1 blank, 19 for the quantity, 1 blank and 1 for the unit m.
    EXPECT_EQ(eintrag.m_Zeile.GetLength(), 65 + 1 + 19 + 1 + 1);
    eintrag.m_Benutzertext = CString('x', 80);
    eintrag.FormatText(Einheiten(), 1);
    // The 80 letters are cut to the text column, so the quantity still starts at the same place.
    EXPECT_EQ(eintrag.m_Zeile.GetLength(), 65 + 1 + 19 + 1 + 1);
}

TEST_F(MengenEintrag, AListNumbersItsLinesAndCutsLongListsShortInTheDialog)
{
    struct Fall
    {
        int zeilen;
        int imDialog; // text lines in the dialog's list
        int inDatei;  // text lines in the file
        bool summe;
    };
    // Up to 16 lines the dialog and the file show the same. From 17 on the dialog stays at 16,
    // with the total and the hint at the export among them, while the file has all lines plus the
    // total: 17 gives 18 and 20 gives 21.
    for (const Fall fall : {Fall{1, 1, 1, false}, Fall{3, 3, 3, false}, Fall{16, 16, 16, false},
                            Fall{17, 16, 18, true}, Fall{20, 16, 21, true}})
    {
        // A fresh list for each case, as lines with the keys of an earlier case would merge with
        // those already there.
        CMEXListe liste(m_Umgebung);
        FuelleListe(liste, 11, fall.zeilen);
        SCOPED_TRACE(fall.zeilen);
        liste.FormatText(Einheiten(), 0);
        EXPECT_EQ(Zeilen(liste.m_Zeile), fall.imDialog);
        EXPECT_EQ(liste.m_Zeile.Find("TOTAL") >= 0, fall.summe);
        EXPECT_EQ(liste.m_Zeile.Find("further details via export") >= 0, fall.summe);
        liste.FormatText(Einheiten(), 1);
        EXPECT_EQ(Zeilen(liste.m_Zeile), fall.inDatei);
        EXPECT_EQ(liste.m_Zeile.Find("further details"), -1);
    }

    CMEXListe liste(m_Umgebung);
    FuelleListe(liste, 11, 3);
    liste.FormatText(Einheiten(), 0);
    // Each of several lines gets a sub-number after the entry's number. The list's text and the
    // line's key are joined by two blanks here, but by one in the HWS records.
    EXPECT_EQ(liste.m_Zeile.Find(" 11.1 Purlin  k00"), 0);
    EXPECT_GT(liste.m_Zeile.Find("\n 11.3 Purlin  k02"), 0);
    m_Umgebung.m_nHWSZaehler = 9;
    int titel = 0;
    liste.FormatHWS(Einheiten(), titel);
    // The lines of one list share the record number 09 and are told apart by a letter after the
    // position number. The counter rises once for the whole list, so the next entry starts at 10.
    EXPECT_STREQ(liste.m_HWSZeile, "09;11A;L;Purlin k00;1.000;m;;;\n"
                                   "09;11B;L;Purlin k01;1.000;m;;;\n"
                                   "09;11C;L;Purlin k02;1.000;m;;;");
    CStringArray tab;
    liste.AddTabZeile(Einheiten(), tab);
    ASSERT_EQ(tab.GetSize(), 3);
    EXPECT_STREQ(tab[2], "Purlin  k02\t         1.000     \tm\t\t");

    CMEXListe einzeln(m_Umgebung);
    FuelleListe(einzeln, 11, 1);
    einzeln.FormatHWS(Einheiten(), titel);
    // A single line needs no letter and no sub-number.
    EXPECT_EQ(einzeln.m_HWSZeile.Find("10;11;L;Purlin k00;"), 0);
    einzeln.FormatHTML(Einheiten());
    EXPECT_EQ(einzeln.m_Zeile.Find("<TR><TD ALIGN =\"right\"> 11</TD><TD>Purlin  k00</TD>"), 0);

    // The total of a long list adds up its lines.
    CMEXListe lang(m_Umgebung);
    FuelleListe(lang, 11, 17);
    lang.FormatText(Einheiten(), 1);
    // The total stands in the first line, before the details, and carries the plain number. 17
    // lines of one metre give 17.000.
    EXPECT_EQ(lang.m_Zeile.Find(" 11 Purlin  TOTAL"), 0);
    EXPECT_GT(lang.m_Zeile.Find("        17.000     "), 0);
}

TEST_F(MengenEintrag, AListWithoutLinesShowsOneEmptyLineAndIsNullOnlyWithoutLines)
{
    CMEXListe liste(m_Umgebung);
    liste.Init("MEX LA N Roof Purlin", "18300:", -1, 0, 0);
    liste.m_Nr = 2;
    liste.FormatText(Einheiten(), 0);
    EXPECT_EQ(liste.m_Zeile.Find("  2 Purlin "), 0) << "the list text even with N";
    // Seven blanks for the quantity that is not computed, one blank and the unit: nine characters
    // in all.
    EXPECT_EQ(liste.m_Zeile.Right(7 + 2), "        m");
    liste.m_bBerechnet = true;
    EXPECT_TRUE(liste.IsNullmenge());
    CStringArray tab;
    liste.AddTabZeile(Einheiten(), tab);
    EXPECT_EQ(tab.GetSize(), 0);

    liste.m_Zeilen.AddLaengeVolumen(0.0, 0.1, 0.1, "empty");
    // For a list it is the lines that count, not their sum: one line of length 0 is enough to make
    // it more than null.
    EXPECT_FALSE(liste.IsNullmenge());
    liste.AddTabZeile(Einheiten(), tab);
    // A plain entry of quantity 0 gives no line here, but a list writes each line that it has.
    EXPECT_EQ(tab.GetSize(), 1) << "a list's line of quantity 0";
    liste.FormatText(Einheiten(), 0);
    EXPECT_EQ(liste.m_Zeile.Find("  2 empty "), 0) << "N leaves only the line's key";
}

TEST_F(MengenEintrag, LinesMergeByTheirExactKeyAndSortByteWise)
{
    CMEEintragArray zeilen;
    zeilen.AddLaengeVolumen(2.0, 0.1, 0.2, "b 10/20");
    zeilen.AddLaengeVolumen(3.0, 0.1, 0.2, "b 10/20");
    zeilen.AddLaengeVolumen(1.0, 0.1, 0.2, "B 10/20");
    zeilen.AddFlaeche(4.0, "a");
    zeilen.AddFlaeche(1.5, "a");
    zeilen.AddStueck("B 10/20");
    ASSERT_EQ(zeilen.GetSize(), 3);
    // Equal keys add up count, length and volume: 2 + 3 = 5 metres, and 5 * 0.1 * 0.2 = 0.1 cubic
    // metres.
    EXPECT_EQ(zeilen[0].m_Anzahl, 2);
    EXPECT_DOUBLE_EQ(zeilen[0].m_Menge[1], 5.0);
    EXPECT_DOUBLE_EQ(zeilen[0].m_Menge[3], 0.1);
    EXPECT_DOUBLE_EQ(zeilen[0].m_Abmessung[0], 2.0) << "the first piece's size";
    // The key with the capital B is a line of its own. Its count comes from one length and one
    // piece added under the same key.
    EXPECT_EQ(zeilen[1].m_Anzahl, 2);
    EXPECT_EQ(zeilen[2].m_Anzahl, 1) << "an area keeps the count";
    EXPECT_DOUBLE_EQ(zeilen[2].m_Menge[2], 5.5);

    // By byte value the capital B (0x42) comes before a (0x61) and b (0x62); an order by the
    // alphabet would put a first.
    zeilen.SortiereNachText();
    EXPECT_STREQ(zeilen[0].m_Text, "B 10/20");
    EXPECT_STREQ(zeilen[1].m_Text, "a");
    EXPECT_STREQ(zeilen[2].m_Text, "b 10/20");
    zeilen.LoescheAlle();
    EXPECT_EQ(zeilen.GetSize(), 0);
}

TEST_F(MengenEintrag, TextEntriesAndTheirTitlesInTheHWSFile)
{
    CMEXText frei(m_Umgebung);
    frei.Init("MX TX T Text Scaffolding", "0:", -1, 0, 0);
    CMEXText titel10(m_Umgebung);
    titel10.Init("MX TX T Text Title 10", "0:", -1, 0, 0);

    m_Umgebung.m_nHWSZaehler = 2;
    // Passed by reference. With 1 the free text first makes up a title with the next number, 02,
    // and leaves 2 behind; with -1, as further down, it writes only its own record.
    int titel = 1;
    frei.FormatHWS(Einheiten(), titel);
    EXPECT_STREQ(frei.m_HWSZeile, "02;;T;Titel 02;;;;;\n03;;T;Scaffolding;;;;;");
    EXPECT_EQ(titel, 2);
    titel10.FormatHWS(Einheiten(), titel);
    // A title with nothing below it gets a made-up sub-title, so it takes two record numbers. It
    // has its own number and leaves the running one at 2.
    EXPECT_STREQ(titel10.m_HWSZeile, "04;;T;Title 10;;;;;\n05;;T;ohne Bezeichnung;;;;;");
    EXPECT_EQ(titel, 2);
    titel = -1;
    frei.FormatHWS(Einheiten(), titel);
    EXPECT_STREQ(frei.m_HWSZeile, "06;;T;Scaffolding;;;;;");

    frei.FormatText(Einheiten(), 0);
    // Four blanks stand where other entries have their number and the blank after it.
    EXPECT_STREQ(frei.m_Zeile, "    Scaffolding");
    m_Umgebung.m_bSpaltenLineal = true;
    frei.FormatText(Einheiten(), 0);
    // The ruler adds two lines to the one of the text.
    EXPECT_EQ(Zeilen(frei.m_Zeile), 3);
    frei.m_Benutzertext = "<b>";
    frei.FormatHTML(Einheiten());
    // The number cell stays empty and the text spans the other three columns.
    EXPECT_STREQ(frei.m_Zeile, "<TR><TD></TD><TD COLSPAN =\"3\"><I>&lt;b&gt; </I></TD></TR>");
}

TEST_F(MengenEintrag, TheDormerEntryGivesALinePerKindThatHasDormers)
{
    CMEXGaupe gaupen(m_Umgebung);
    gaupen.Init("MEX ST T Roof Dormers", "18400:", 1, 0, 0);
    gaupen.m_Nr = 5;
    gaupen.FormatText(Einheiten(), 0);
    EXPECT_EQ(Zeilen(gaupen.m_Zeile), 1) << "not computed";
    gaupen.m_bBerechnet = true;
    gaupen.m_Anzahl = 3;
    // The kinds are found by index: 1 is the ridge dormer window and 6 the round one. The two
    // counts add up to the entry's 3.
    gaupen.m_Arten[1].m_Anzahl = 2;
    gaupen.m_Arten[6].m_Anzahl = 1;
    gaupen.FormatText(Einheiten(), 0);
    EXPECT_EQ(gaupen.m_Zeile.Find("  5.1 Ridge dormer window "), 0);
    // The sub-numbers run on over the kinds that have dormers, so the kind at index 6 gets 5.2.
    EXPECT_GT(gaupen.m_Zeile.Find("\n  5.2 Round dormer window "), 0);
    m_Umgebung.m_nHWSZaehler = 1;
    int titel = 0;
    gaupen.FormatHWS(Einheiten(), titel);
    // Both records share the number 01. The first line has the bare position number and the second
    // the letter B, unlike a list, whose first line has an A.
    EXPECT_STREQ(gaupen.m_HWSZeile,
                 "01;05;L;Ridge dormer window;2;pcs;;;\n01;05B;L;Round dormer window;1;pcs;;;");

    // Without the kind split it is a plain entry.
    gaupen.m_Bereich = 0;
    gaupen.FormatText(Einheiten(), 0);
    EXPECT_EQ(gaupen.m_Zeile.Find("  5 Dormers "), 0);
}
} // namespace mengen_eintrag_test
