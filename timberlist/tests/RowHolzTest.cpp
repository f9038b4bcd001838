// The timber row: its derived values under the default columns and a priced class pair, the
// effective length, planing, the equality "Collect" uses, merged position lists, the clipboard
// line and the transfer record, and the list's modified mark.
#include "timberlist/rows/RowHolz.h"
#include "core/ScopedInstall.h"
#include "model/lists/TransferSaetze.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/tests/PreisDienste.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace row_holz_test
{
// The priced pair's master data, the valid pairs given, and the marks counted.
class CRowDienste : public CPreisDienste
{
public:
    // Both classes must be given and stand together as a pair in m_Gueltig; the order is cut
    // class, then quality class.
    bool IsKombinationGueltig(const CString* pSk, const CString* pGk) const override
    {
        return pSk && pGk && m_Gueltig.count({CString(*pSk), CString(*pGk)});
    }
    // Only calls that set the mark are counted; a call that clears it leaves the count as it is.
    void SetListModified(bool bGeaendert) override { m_nMarken += bGeaendert ? 1 : 0; }

    // "TJI" is valid with "-" alone, so a row of quality "si" cannot change to it; the price test
    // relies on this.
    std::set<std::pair<CString, CString>> m_Gueltig{{"KVH", "si"}, {"KVH", "-"}, {"-", "-"}, {"TJI", "-"}};
    int m_nMarken = 0;
};

// The order of the members matters: m_Installiert takes the address of m_Dienste, and as members
// are destroyed in reverse, the installation ends before the service object does.
class RowHolz : public ::testing::Test
{
protected:
    // Four pieces of 2.37 + 0.08 on a step of 0.25, 0.08 by 0.16, planed on a width and a height face.
    static void Sparren(CRowHolz& holz)
    {
        // 2.37 + 0.08 = 2.45 is no multiple of 0.25, so each piece counts as 2.5 m and the four
        // together as 10 m.
        holz.m_nStueck = 4;
        holz.m_dLaenge = 2.37;
        holz.m_dZugabe = 0.08;
        holz.m_dSchrittweite = 0.25;
        holz.m_dBreite = 0.08;
        holz.m_dHoehe = 0.16;
        holz.m_nHobelSeiten = 3;
        holz.m_dHobelLaenge = 2.0;
        holz.m_strSchnittKlasse = "KVH";
        holz.m_strQualitaetsKlasse = "si";
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CRowDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvSpalten m_Spalten;
};

TEST_F(RowHolz, TheDefaultColumnsGiveVolumeSurfacePlaningWeightAndThePriceWithBothSurcharges)
{
    CRowHolz holz;
    Sparren(holz);
    holz.Recalculate(&m_Spalten);
    EXPECT_DOUBLE_EQ(holz.GetEffectiveLength(), 2.5);
    EXPECT_NEAR(holz.m_dGesamtLaenge, 10.0, 1e-12);
    EXPECT_NEAR(holz.m_dVolumen, 0.128, 1e-12);
    // Four long faces, 2 * (0.08 + 0.16) * 10 = 4.8, and the two ends of each piece, 4 * 2 * 0.08
    // * 0.16 = 0.1024.
    EXPECT_NEAR(holz.m_dOberflaeche, 4.9024, 1e-12);
    // Planing goes by its own length and not by the effective one: 4 pieces * 2.0 m * 2 faces = 16
    // m, and 4 * 2.0 * (0.08 + 0.16) = 1.92 m² of area.
    EXPECT_NEAR(holz.m_dHobelLaufLaenge, 16.0, 1e-12);
    EXPECT_NEAR(holz.m_dHobelFlaeche, 1.92, 1e-12);
    // 0.128 m³ at 385 per m³. The steps below take the surcharges off one by one: 360 at 2.45 m,
    // then 350 at a width of 0.07.
    EXPECT_NEAR(holz.m_dPreis, 49.28, 1e-9);
    EXPECT_NEAR(holz.m_dGewicht, 61.44, 1e-9);

    // Below a threshold its surcharge goes; a setter without a view recalculates nothing.
    holz.SetLengthStep(0.0, &m_Spalten);
    const double dOhneUeberlaenge = 4 * 2.45 * 0.08 * 0.16 * 360.0;
    EXPECT_NEAR(holz.m_dPreis, dOhneUeberlaenge, 1e-9);
    // Without the columns the width is stored but the derived values stay old, so the price
    // follows only with the next Recalculate.
    holz.SetWidth(0.07, nullptr);
    EXPECT_NEAR(holz.m_dPreis, dOhneUeberlaenge, 1e-9);
    holz.Recalculate(&m_Spalten);
    EXPECT_NEAR(holz.m_dPreis, 4 * 2.45 * 0.07 * 0.16 * 350.0, 1e-9);

    // The row still has quality "si", and "TJI" with "si" is no valid pair, so the cut class falls
    // back to "-", for which there is no price.
    holz.SetCutClass("TJI", &m_Spalten);
    EXPECT_EQ(holz.m_strSchnittKlasse, CString("-"));
    EXPECT_DOUBLE_EQ(holz.m_dPreis, 0.0);
}
TEST_F(RowHolz, TheEffectiveLengthIsRaisedToTheStepOnlyBeyondATenthOfAMillimetre)
{
    // 3.10 + 0.05 = 3.15 goes up to 3.5, while 3.0 is already on the step. 3.00005 is only 0.05 mm
    // beyond it and is neither raised to 3.5 nor cut to 3.0. A step of 0 leaves the plain sum, and
    // a length of 0 stays 0.
    const struct
    {
        double dLaenge, dZugabe, dSchritt, dEffektiv;
    } faelle[] = {
        {3.10, 0.05, 0.5, 3.5},  {3.0, 0.0, 0.5, 3.0}, {3.00005, 0.0, 0.5, 3.00005},
        {2.37, 0.08, 0.0, 2.45}, {0.0, 0.0, 0.5, 0.0},
    };
    for (const auto& fall : faelle)
    {
        CRowHolz holz;
        holz.m_dLaenge = fall.dLaenge;
        holz.m_dZugabe = fall.dZugabe;
        holz.m_dSchrittweite = fall.dSchritt;
        EXPECT_NEAR(holz.GetEffectiveLength(), fall.dEffektiv, 1e-12) << fall.dLaenge;
    }
}

TEST_F(RowHolz, PlaningCountsTheFacesOfItsCode)
{
    const struct
    {
        // Two pieces of 4 m make 8 m per face. Code 6 has three faces, 24 m, and 8 * (0.1 + 0.1 +
        // 0.2) = 3.2 m²; code 8 has all four, 8 * 0.6 = 4.8 m². Code 9 is unknown and counts as no
        // planing.
        int nCode;
        double dLauf, dFlaeche;
    } faelle[] = {{6, 24.0, 3.2}, {8, 32.0, 4.8}, {1, 8.0, 0.8}, {0, 0.0, 0.0}, {9, 0.0, 0.0}};
    for (const auto& fall : faelle)
    {
        CRowHolz holz;
        holz.m_nStueck = 2;
        holz.m_dBreite = 0.1;
        holz.m_dHoehe = 0.2;
        holz.m_dHobelLaenge = 4.0;
        holz.SetPlaningSides(fall.nCode, &m_Spalten);
        EXPECT_NEAR(holz.m_dHobelLaufLaenge, fall.dLauf, 1e-12) << fall.nCode;
        EXPECT_NEAR(holz.m_dHobelFlaeche, fall.dFlaeche, 1e-12) << fall.nCode;
    }
    CRowHolz holz;
    // The first entry is written as std::pair because the type of the list is deduced from it.
    // "HB" is not an accepted spelling, as the width faces come first, so it stores 0 and reads
    // back as "-".
    for (const auto& [pszText, nCode] : {std::pair{"BHH", 7}, {"BBHH", 8}, {"B", 1}, {"HB", 0}, {"-", 0}})
    {
        holz.SetPlaningSidesText(pszText, nullptr);
        EXPECT_EQ(holz.m_nHobelSeiten, nCode) << pszText;
        EXPECT_EQ(holz.GetPlaningSidesText(), nCode ? CString(pszText) : CString("-"));
    }
    holz.m_nHobelSeiten = 12;
    EXPECT_EQ(holz.GetPlaningSidesText(), CString("???"));
}

TEST_F(RowHolz, CollectTakesRowsForTheSameTimberByTheCollectMode)
{
    CRowHolz a;
    Sparren(a);
    a.m_strProfil = "P1";
    // The number must not be 0, or the mode by machine number would not even match the copy.
    a.m_nMaschinenNummer = 7;
    const struct
    {
        // Each case names one change to the copy and the answer expected in three modes. The
        // lambdas capture nothing, so they convert to plain function pointers.
        const char* pszWas;
        void (*aendere)(CRowHolz&);
        bool bNachProfil, bGanzeListe, bNachMaschine;
    } faelle[] = {
        {"a copy", [](CRowHolz&) {}, true, true, true},
        {"another profile", [](CRowHolz& b) { b.m_strProfil = "P2"; }, false, true, true},
        {"another prefix", [](CRowHolz& b) { b.m_strProfilPraefix = "DA"; }, false, true, true},
        {"the same effective length", [](CRowHolz& b) { b.m_dLaenge = 2.40; }, true, true, true},
        {"another quality class", [](CRowHolz& b) { b.m_strQualitaetsKlasse = "I"; }, false, false, true},
        {"another planing", [](CRowHolz& b) { b.m_dHobelLaenge = 1.0; }, false, false, true},
        {"another machine", [](CRowHolz& b) { b.m_nMaschinenNummer = 8; }, true, true, false},
    };
    for (const auto& fall : faelle)
    {
        // A fresh copy for each case, so that the changes do not add up. With a length of 2.40 the
        // copy comes to 2.48 and is raised to 2.5 like the original, which is why that case still
        // matches.
        CRowHolz b(a);
        fall.aendere(b);
        // By profile, prefix and profile both count; over the whole list they do not, but quality
        // class and planing still do. By machine number, none of the other changes matters. The
        // last mode matches nothing, not even a copy.
        const std::pair<int, bool> modi[] = {{CHolzVorgaben::kNachProfil, fall.bNachProfil},
                                             {CHolzVorgaben::kGanzeListe, fall.bGanzeListe},
                                             {CHolzVorgaben::kNachMaschinenNummer, fall.bNachMaschine},
                                             {CHolzVorgaben::kNichtSammeln, false}};
        for (const auto& [nModus, bGleich] : modi)
        {
            // The mode is taken from the installed presets at each comparison, so the same two
            // rows can match under one mode and not under the next.
            m_Dienste.m_Vorgaben.m_nSammelModus = nModus;
            EXPECT_EQ(a.IsSameTimber(b), bGleich) << fall.pszWas << ", mode " << nModus;
        }
    }
    // Machine number 0 is none.
    m_Dienste.m_Vorgaben.m_nSammelModus = CHolzVorgaben::kNachMaschinenNummer;
    // A row without a machine number does not match its own copy; otherwise all unnumbered rows
    // would collect into one.
    CRowHolz ohne;
    EXPECT_FALSE(ohne.IsSameTimber(CRowHolz(ohne)));
}

TEST_F(RowHolz, MergedPositionListsAreSortedAsNumbersWithTheirDuplicates)
{
    // The row's number joins the list only if no new list is given: "7, 3" with 5 gives "3, 5, 7",
    // but with "2, 2" the 5 is left out. Sorted as texts, 10 and 11 would come before 2. Blanks
    // after the commas are optional on input and written on output.
    const struct
    {
        const char* pszListe;
        int nNummer;
        const char* pszNeu;
        const char* pszErgebnis;
    } faelle[] = {
        {"7, 3", 5, "", "3, 5, 7"},     {"7, 3", 5, "2, 2", "2, 2, 3, 7"},
        {"10, 2", 11, "", "2, 10, 11"}, {"", 0, "", "0"},
        {"", 4, "9,6", "6, 9"},
    };
    for (const auto& fall : faelle)
    {
        CRowHolz holz;
        holz.m_strPositionsListe = fall.pszListe;
        holz.MergePositionList(fall.nNummer, fall.pszNeu);
        EXPECT_EQ(holz.m_strPositionsListe, CString(fall.pszErgebnis))
            << fall.pszListe << " + " << fall.pszNeu;
    }
}

TEST_F(RowHolz, TheClipboardLineQuotesTextsWithCommasAndKeepsTheTargetsMachineNumber)
{
    CRowHolz holz;
    Sparren(holz);
    // The comma forces quotes around the text, and each quote within it is doubled; reading has to
    // undo both to get the same description back.
    holz.m_strBezeichnung = "Sparren, \"nass\"";
    holz.m_nMaschinenNummer = 7;
    const CString strZeile = holz.CopyToClipboardLine();
    EXPECT_EQ(
        strZeile,
        CString("#QorvinHolzZeile,\"Sparren, \"\"nass\"\"\",si,KVH,7,0,4,0.080,0.160,2.370,0.080,3,2.000\n"));

    CRowHolz ziel;
    ziel.m_nMaschinenNummer = 9;
    // The pasted line carries machine number 7, but the target keeps its own 9.
    ASSERT_EQ(ziel.PasteFromClipboardLine(strZeile, &m_Spalten), CRowHolz::kEingefuegt);
    EXPECT_EQ(ziel.m_strBezeichnung, holz.m_strBezeichnung);
    EXPECT_EQ(ziel.m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(ziel.m_nStueck, 4);
    EXPECT_DOUBLE_EQ(ziel.m_dLaenge, 2.37);
    EXPECT_EQ(ziel.m_nHobelSeiten, 3);
    EXPECT_EQ(ziel.m_nMaschinenNummer, 9);
    // The line carries no length step: 2.45 m pays no excess length.
    EXPECT_NEAR(ziel.m_dPreis, 4 * 2.45 * 0.08 * 0.16 * 360.0, 1e-9);

    // Without the full leading tag the text is no timber line at all; a tag short of its last
    // letter counts as foreign text too.
    for (const char* pszZeile :
         {"Sparren,si,KVH,7,0,4,0.080,0.160,2.370,0.080,3,2.000\n", "", "#QorvinHolzZeil"})
        EXPECT_EQ(ziel.PasteFromClipboardLine(pszZeile, nullptr), CRowHolz::kKeineHolzZeile) << pszZeile;
    // Here the tag is right but a field is not: a count that is no number, the planing length
    // missing, a quote never closed, and "nan" as the length.
    for (const char* pszZeile : {"#QorvinHolzZeile,A,si,KVH,7,0,x,0.08,0.16,2.37,0,3,2\n",
                                 "#QorvinHolzZeile,A,si,KVH,7,0,4,0.08,0.16,2.37,0,3\n",
                                 "#QorvinHolzZeile,\"A,si,KVH,7,0,4,0.08,0.16,2.37,0,3,2\n",
                                 "#QorvinHolzZeile,A,si,KVH,7,0,4,0.08,0.16,nan,0,3,2\n"})
        EXPECT_EQ(ziel.PasteFromClipboardLine(pszZeile, nullptr), CRowHolz::kUngueltig) << pszZeile;
    // The refused lines carry the description "A", so the old text shows that a failed paste
    // writes no description.
    EXPECT_EQ(ziel.m_strBezeichnung, holz.m_strBezeichnung);

    holz.m_strBezeichnung = "Sparren";
    EXPECT_EQ(holz.CopyToClipboardLine(),
              CString("#QorvinHolzZeile,Sparren,si,KVH,7,0,4,0.080,0.160,2.370,0.080,3,2.000\n"))
        << "a text without comma or quote stands as it is";
}

TEST_F(RowHolz, TheTransferRecordCarriesTheRowAndItsPositionNumberAsText)
{
    CTransferHolz satz;
    satz.m_strPositionsNummer = "12";
    satz.m_strHolzart = "Sparren";
    satz.m_strBezeichnung = "S1";
    satz.m_nStueck = 4;
    satz.m_dLaenge = 2.37;
    satz.m_nZwischensumme = 1;
    satz.m_strPositionsListe = "3, 8";
    const CRowHolz holz(satz);
    // The record holds the position number as text and the row as a number, so it is converted on
    // the way in and again on the way out.
    EXPECT_EQ(holz.m_nPositionsNummer, 12);
    EXPECT_TRUE(holz.m_bZwischensumme);
    // The record was given no running number, so the row starts at -1 and shows "-".
    EXPECT_EQ(holz.m_nLaufendeNummer, -1);
    EXPECT_EQ(holz.GetListText(), CString("-"));
    // A fresh record, so that the values compared below can only come from the row.
    CTransferHolz zurueck;
    holz.ToTransfer(zurueck);
    EXPECT_EQ(zurueck.m_strPositionsNummer, CString("12"));
    EXPECT_EQ(zurueck.m_strPositionsListe, CString("3, 8"));
    EXPECT_EQ(zurueck.m_nZwischensumme, 1);
    EXPECT_DOUBLE_EQ(zurueck.m_dLaenge, 2.37);
    // The main program leaves the position number empty.
    satz.m_strPositionsNummer = "";
    EXPECT_EQ(CRowHolz(satz).m_nPositionsNummer, 0);
}

TEST_F(RowHolz, ANewRowTakesThePresetsEverySetterMarksTheListAndCountsNeverWrap)
{
    // The presets have to be set before the row is built, because its constructor takes them over.
    m_Dienste.m_Vorgaben.m_strSchnittKlasse = "KVH";
    m_Dienste.m_Vorgaben.m_strQualitaetsKlasse = "si";
    CRowHolz holz;
    EXPECT_EQ(holz.m_strHolzart, CString("New timber"));
    EXPECT_EQ(holz.m_strBezeichnung, CString("New timber"));
    EXPECT_EQ(holz.m_nStueck, 1);
    EXPECT_EQ(holz.m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(holz.m_strQualitaetsKlasse, CString("si"));
    // Building a row is no change to the list; only the setters mark it.
    EXPECT_EQ(m_Dienste.m_nMarken, 0);
    holz.SetComment("x");
    // Four short of what AddCount adds: INT_MAX - 1 + 5 would overflow, so the sum stops at
    // INT_MAX.
    holz.SetCount(INT_MAX - 1, nullptr);
    holz.AddCount(5);
    EXPECT_EQ(holz.m_nStueck, INT_MAX);
    // One mark each from SetComment, SetCount and AddCount; SetCount marks the list even though it
    // got no columns.
    EXPECT_EQ(m_Dienste.m_nMarken, 3);

    // Setting the mark twice still leaves one star, so the title can be updated after every change
    // without growing.
    EXPECT_EQ(TitelMitAenderungsMarke(TitelMitAenderungsMarke("Halle", true), true), CString("Halle*"));
    EXPECT_EQ(TitelMitAenderungsMarke("Halle*", false), CString("Halle"));
    EXPECT_EQ(TitelMitAenderungsMarke("", false), CString(""));
}
} // namespace row_holz_test
