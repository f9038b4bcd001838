// The lath lists over the computed house: without a tile layer both are empty; with one the total
// list's area, laths and whole tiles are the sums of the single list's entries, each entry drawn
// from its own field; the single list lays out as many entry slots a page as its body holds (at
// least one) and shows on page p the entries after the (p - 1) pages before.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/LattenEinzelListe.h"
#include "app/views/LattenGesamtListe.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/pens/FontTable.h"
#include "model/rooflayers/LagenResult.h"
#include "model/tests/PfannenTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/LattungIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace latten_listen_test
{
// Opens the two lath list sheets through the frame's commands and checks them against each other:
// first on a roof without a tile layer, then with one, where the numbers are read back from the
// table cells as text. The last test builds single lists directly, gives them a size and entries,
// and lets LayoutSeiten divide them into pages. Areas come in pairs from kErsterIconBereich on, a
// drawing and then its table, and entry number 0 marks a slot that shows nothing.
constexpr double kToleranz = 1e-9;

// Reads the number in a row's second column. atof gives 0 for text that is no number, so a wrong
// row would count as zero and not fail by itself; the check that the total area is above zero
// guards against comparing zeros.
double Zahl(const CTabelle& tabelle, unsigned nZeile)
{
    return std::atof(tabelle.GetZelle(nZeile, 1).m_strText);
}

// Whether the frame's update handler enables the command.
class CFreigabe : public CCmdUI
{
public:
    // Only records the answer, as there is no menu item behind it. Setting m_bEnableChanged tells
    // DoUpdate that a handler has decided; otherwise it would call Enable again according to
    // whether the command has a handler.
    void Enable(BOOL bOn) override
    {
        m_bFrei = bOn;
        m_bEnableChanged = TRUE;
    }
    BOOL m_bFrei = FALSE;
};

class LattenListen : public TamrolDachRechteckTest
{
protected:
    // The TRUE makes DoUpdate disable a command that has no handler, so a missing handler also
    // reads as not enabled.
    BOOL Frei(UINT nId)
    {
        CFreigabe freigabe;
        freigabe.m_nID = nId;
        freigabe.DoUpdate(m_pFrame, TRUE);
        return freigabe.m_bFrei;
    }
    void TearDown() override
    {
        // The layers a test put on the roof go first, while the base fixture is still set up.
        EntferneSchichtDaecher();
        TamrolDachRechteckTest::TearDown();
    }
    // The size of font 4 scaled by 0.001 to the sheet's coordinates; the expected positions in the
    // page test are multiples of it.
    static double TextHoehe() { return CFontTable::Get().GetFontInfo(4).m_dSize * 0.001; }
};

TEST_F(LattenListen, WithoutATileLayerBothListsAreEmpty)
{
    for (const UINT nId : {ID_LIST_LATHS_ALL, ID_LIST_LATHS_SINGLE})
        EXPECT_FALSE(Frei(nId)) << "the menu offers the lists with a tile layer only";
    auto* pGesamt = OeffneBlatt<CLattenGesamtListe>(ID_LIST_LATHS_ALL);
    ASSERT_NE(pGesamt, nullptr) << "View > Lists opens the lath total list";
    EXPECT_EQ(pGesamt->GetZeilen().GetSize(), 0);
    EXPECT_EQ(pGesamt->GetTabelle().GetZeilen(), 0u);
    // The single list takes the total list's place in the frame.
    auto* pEinzel = OeffneBlatt<CLattenEinzelListe>(ID_LIST_LATHS_SINGLE);
    ASSERT_NE(pEinzel, nullptr) << "View > Lists opens the lath single list";
    EXPECT_EQ(pEinzel->GetEintraege(), 0);
    EXPECT_EQ(pEinzel->GetBereichAnzahl(), CArbeitsBlatt_Listen_Base::kErsterIconBereich) << "no entry slots";
    // An empty list still has one page, so the page number has a valid value to stand on.
    EXPECT_EQ(pEinzel->GetSeiten(), 1);
    EXPECT_EQ(pEinzel->GetZeilen().GetSize(), 0) << "the single list exports nothing";
}

TEST_F(LattenListen, TheTotalsAreTheSumsOfTheEntriesAndEachEntryDrawsItsOwnField)
{
    // Has to be in place before the sheets open, because the heading compared below is the English
    // text.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    pfannen_test::Lattungsschicht(0.3);
    for (const UINT nId : {ID_LIST_LATHS_ALL, ID_LIST_LATHS_SINGLE})
        EXPECT_TRUE(Frei(nId)) << nId;
    auto* pGesamt = OeffneBlatt<CLattenGesamtListe>(ID_LIST_LATHS_ALL);
    ASSERT_NE(pGesamt, nullptr);
    // The heading and the three rows read below need at least four lines.
    ASSERT_GT(pGesamt->GetZeilen().GetSize(), 3);
    EXPECT_EQ(pGesamt->GetZeilen().GetAt(0), CString("All laths and pantiles:\t \t "));
    EXPECT_EQ(pGesamt->GetFormat(), CString("lrc"));
    const CTabelle& summe = pGesamt->GetTabelle();
    ASSERT_EQ(summe.GetZeilen(), static_cast<unsigned>(pGesamt->GetZeilen().GetSize()));
    // Copied to plain numbers now, since opening the single list replaces this sheet in the frame.
    // The rows start at 1 because row 0 is the heading; an entry's table has none and starts at 0.
    const double dSummeFlaeche = Zahl(summe, 1), dSummeLatten = Zahl(summe, 2), dSummeGanze = Zahl(summe, 3);

    auto* pEinzel = OeffneBlatt<CLattenEinzelListe>(ID_LIST_LATHS_SINGLE);
    ASSERT_NE(pEinzel, nullptr);
    ASSERT_GE(pEinzel->GetEintraege(), 2) << "the hipped roof has a field for each plane";
    double dFlaeche = 0.0, dLatten = 0.0, dGanze = 0.0;
    for (int n = 1; n <= pEinzel->GetEintraege(); ++n)
    {
        const CEinzelAusgabeBlock* pEintrag = pEinzel->GetEintrag(n);
        ASSERT_NE(pEintrag, nullptr) << n;
        ASSERT_NE(pEintrag->GetFeld(), nullptr) << n;
        EXPECT_EQ(pEintrag->GetSpalten(), 3u);
        dFlaeche += Zahl(*pEintrag, 0);
        dLatten += Zahl(*pEintrag, 1);
        dGanze += Zahl(*pEintrag, 2);
    }
    // Entries are numbered from 1, and the number after the last gives null.
    EXPECT_EQ(pEinzel->GetEintrag(pEinzel->GetEintraege() + 1), nullptr);
    EXPECT_GT(dSummeFlaeche, 0.0);
    // Each entry's cells are rounded to 4 and 3 decimals.
    EXPECT_NEAR(dFlaeche, dSummeFlaeche, pEinzel->GetEintraege() * 0.5e-4);
    EXPECT_NEAR(dLatten, dSummeLatten, pEinzel->GetEintraege() * 0.5e-3);
    // Whole tiles are counts, which a double holds exactly, so no tolerance is needed.
    EXPECT_EQ(dGanze, dSummeGanze);

    // Lets the waiting messages, painting among them, run before the drawings are inspected.
    AfxPumpMessages();
    for (int k = CArbeitsBlatt_Listen_Base::kErsterIconBereich; k < pEinzel->GetBereichAnzahl(); k += 2)
    {
        const CArbeitsBereich* pIcon = pEinzel->GetBereich(k);
        ASSERT_NE(dynamic_cast<CLattenEinzelIcon*>(pIcon->GetZeichnung()), nullptr) << k;
        const int n = pEinzel->GetEintragsNummer(k);
        EXPECT_EQ(n, pEinzel->GetEintragsNummer(k + 1)) << "drawing and table of slot " << k;
        // Slots behind the last entry carry number 0 and have no field to look for.
        if (n > 0)
        {
            EXPECT_GT(pIcon->GetZeichnung()->GetGOListe().GetSize(), 0)
                << "the field of entry " << n << " is drawn";
            // The area paints the rows whose tops lie inside it: the first one too.
            const CArbeitsBereich* pTabelle = pEinzel->GetBereich(k + 1);
            // y grows upwards, so a row's top must lie strictly below the upper edge of the area's
            // visible part.
            EXPECT_LT(pEinzel->GetEintrag(n)->GetPosition().y, pTabelle->GetAusschnitt().GetMax().y) << n;
        }
    }
}

// One slot takes 15 text heights. 45 heights hold 3 slots, so 7 entries need 3 pages (3 + 3 + 1);
// 60 hold 4, so 9 entries need 3 (4 + 4 + 1); 5 hold none, which is raised to 1, so 2 entries need
// 2.
struct SSeiten
{
    double dKoerper; // the body's height in text heights
    int nEintraege;
    int nProSeite;
    int nSeiten;
};

TEST_F(LattenListen, EntrySlotsFollowTheBodysHeightAndAPageShowsTheEntriesAfterThePagesBefore)
{
    auto* pListe = OeffneBlatt<CLattenEinzelListe>(ID_LIST_LATHS_SINGLE);
    ASSERT_NE(pListe, nullptr);
    const double u = TextHoehe();
    const double dBreite = pListe->GetBlattBreite();
    for (const SSeiten& fall : {SSeiten{45.0, 7, 3, 3}, SSeiten{60.0, 9, 4, 3}, SSeiten{5.0, 2, 1, 2}})
    {
        SCOPED_TRACE(fall.dKoerper);
        CLattenEinzelListe liste;
        // Around the body go 5 text heights and 0.01 above, and 3.5 heights and 0.01 below,
        // together 8.5 heights and 0.02.
        liste.SetBlattGroesse(dBreite, fall.dKoerper * u + 8.5 * u + 0.02);
        for (int n = 1; n <= fall.nEintraege; ++n)
        {
            CLagenResult ergebnis;
            ergebnis.m_nGanze = n;
            // The entry's kind is set to its number, so GetArt tells later which entry a slot
            // really shows.
            liste.HaengeEintragAn(n, ergebnis, nullptr);
        }
        // Comes after size and entries, as the slots follow from the one and the pages from both.
        liste.LayoutSeiten();
        EXPECT_EQ(liste.GetEintraegeProSeite(), fall.nProSeite);
        EXPECT_EQ(liste.GetSeiten(), fall.nSeiten);
        ASSERT_EQ(liste.GetBereichAnzahl(),
                  CArbeitsBlatt_Listen_Base::kErsterIconBereich + 2 * fall.nProSeite);
        // Each slot 15 text heights below the one before: its drawing in the middle third, 6 high,
        // its table one lower, 7 high, across the page.
        const double dKopf = liste.GetBlattHoehe() - 0.01 - 5 * u;
        // Drawing 6, gap 1 and table 7 make 14 text heights; one more stays free before the next
        // slot, which gives the step of 15.
        for (int i = 0; i < fall.nProSeite; ++i)
        {
            const CRect2D icon = liste.GetBereich(3 + 2 * i)->GetBlattRechteck();
            const CRect2D tabelle = liste.GetBereich(4 + 2 * i)->GetBlattRechteck();
            EXPECT_NEAR(icon.GetMax().y, dKopf - 15 * i * u, kToleranz) << i;
            EXPECT_NEAR(icon.GetHoehe(), 6 * u, kToleranz);
            EXPECT_NEAR(icon.GetMin().x, dBreite / 3, kToleranz);
            EXPECT_NEAR(icon.GetMax().x, dBreite * 2 / 3, kToleranz);
            EXPECT_NEAR(tabelle.GetMax().y, icon.GetMin().y - u, kToleranz);
            EXPECT_NEAR(tabelle.GetHoehe(), 7 * u, kToleranz);
        }
        EXPECT_EQ(liste.GetEintragsNummer(CArbeitsBlatt_Listen_Base::kBereichKoerper), 0)
            << "the body shows none";
        // One round more than there are pages, so the last Page Down is pressed on the last page
        // and must leave it there.
        for (int nSeite = 1; nSeite <= fall.nSeiten + 1; ++nSeite)
        {
            EXPECT_EQ(liste.GetSeite(), std::min(nSeite, fall.nSeiten)) << "Page Down stops on the last page";
            for (int i = 0; i < fall.nProSeite; ++i)
            {
                // With 3 slots and 7 entries, page 3 starts at 2 * 3 + 0 + 1 = 7; its other two
                // slots would be 8 and 9 and therefore report 0.
                const int n = (liste.GetSeite() - 1) * fall.nProSeite + i + 1;
                EXPECT_EQ(liste.GetEintragsNummer(4 + 2 * i), n <= fall.nEintraege ? n : 0);
                if (const CEinzelAusgabeBlock* pEintrag =
                        liste.GetEintrag(liste.GetEintragsNummer(4 + 2 * i)))
                {
                    EXPECT_EQ(pEintrag->GetArt(), n);
                }
            }
            liste.OnTaste(CListenBlatt::kTasteBildAb);
        }
    }
}

} // namespace latten_listen_test
