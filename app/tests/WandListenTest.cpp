// The wall-area list and the wall and floor timber list. The wall areas: an opening below the
// deduction threshold is added back, one at or above it deducted, never more than the whole; an
// opening beside the wall's plane is moved into it; in the program each wall of a storey is listed
// with its number, its construction-layer rows in a one-layer project and the rows of every layer
// side in a timber-frame project of several layers, the totals summing the walls; the exported page
// has every row closed. The timber list: numbers padded, equal numbers summed only when collected,
// plates widest first, a member without frame marked and the list going on.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/BlattWandFlaechenListe.h"
#include "app/views/BlattWandHoelzerListe.h"
#include "app/views/WandFlaechenMessung.h"
#include "app/views/WandHoelzerListe.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/settings/HolzrahmenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tests/HtmlLeser.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/WandListenIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A face of the wall plane y = 0 from x0 to x1 and z0 to z1, or in the plane y = dVersatz.
CRefPointer<CTraegerFlaeche> WandRechteck(double x0, double x1, double z0, double z1, double dVersatz = 0.0)
{
    // The origin carries the offset and the two axes run along the wall and upwards, so x and z of
    // the caller become the rectangle's own coordinates whatever dVersatz is.
    return TraegerRechteck(x0, x1, z0, z1, CPunkt(0, dVersatz, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
}

// Copies the rows into a standard vector, so that the tests can search, count and compare whole
// lists.
std::vector<CString> ListenTexte(const CStringArray& zeilen)
{
    std::vector<CString> texte;
    for (int i = 0; i < zeilen.GetSize(); ++i)
        texte.push_back(zeilen.GetAt(i));
    return texte;
}
} // namespace

TEST(WandFlaechenMessung, OpeningsBelowTheThresholdAreAddedBackAndTheResultNeverExceedsTheWhole)
{
    struct Oeffnung
    {
        double x0, x1, z0, z1, dVersatz;
    };
    struct Fall
    {
        const char* pszName;
        std::vector<Oeffnung> oeffnungen;
        // The area expected to remain once the openings at or above the threshold are deducted.
        double dOhne;
    } faelle[] = {
        {"no opening", {}, 10.0},
        {"0.8 m² stays", {{0.5, 1.3, 0.5, 1.5, 0.0}}, 10.0},
        {"1.2 m² goes", {{2.0, 3.2, 0.5, 1.5, 0.0}}, 8.8},
        {"1.0 m², the threshold itself, goes", {{2.0, 3.0, 0.5, 1.5, 0.0}}, 9.0},
        {"both: only the larger goes", {{0.5, 1.3, 0.5, 1.5, 0.0}, {2.0, 3.2, 0.5, 1.5, 0.0}}, 8.8},
        {"beside the wall's plane, moved into it", {{2.0, 3.2, 0.5, 1.5, 0.12}}, 8.8},
        {"two small ones over each other: added back twice, capped at the whole",
         {{0.0, 0.9, 0.0, 1.0, 0.0}, {0.0, 0.9, 0.0, 1.0, 0.0}},
         10.0},
    };
    for (const Fall& fall : faelle)
    {
        CTraegerArray flaechen;
        // The wall is 4.0 by 2.5, which gives the 10 m² that the expected areas start from. In the
        // last case two equal openings of 0.9 m² cover the same spot: cutting them leaves 9.1,
        // adding both back would give 10.9, and the cap brings it down to 10.
        flaechen.Add(WandRechteck(0.0, 4.0, 0.0, 2.5));
        CTraegerArray oeffnungen;
        for (const Oeffnung& o : fall.oeffnungen)
            oeffnungen.Add(WandRechteck(o.x0, o.x1, o.z0, o.z1, o.dVersatz));
        // The last argument is the threshold in m². It belongs to the deducted side: an opening of
        // exactly 1.0 leaves 9.0, one of 0.8 leaves the full 10.
        const wandflaechen::SFlaechen gemessen = wandflaechen::Miss(flaechen, oeffnungen, 1.0);
        EXPECT_NEAR(gemessen.dGanz, 10.0, 1e-9) << fall.pszName;
        EXPECT_NEAR(gemessen.dOhneOeffnungen, fall.dOhne, 1e-9) << fall.pszName;
        // The measuring has to cut a copy, because the faces passed in belong to the wall and are
        // used again after it.
        EXPECT_NEAR(flaechen.GetInhalt(), 10.0, 1e-9) << fall.pszName << ": the wall's own face is not cut";
    }
    CTraegerArray keine;
    CTraegerArray oeffnungen;
    // At 4 m² this opening is above the threshold, so a plain subtraction from an empty layer
    // would go negative; the result has to stay at 0.
    oeffnungen.Add(WandRechteck(0.0, 2.0, 0.0, 2.0));
    const wandflaechen::SFlaechen leer = wandflaechen::Miss(keine, oeffnungen, 1.0);
    EXPECT_EQ(leer.dGanz, 0.0);
    EXPECT_EQ(leer.dOhneOeffnungen, 0.0) << "a layer without faces";
}

TEST(WandHoelzerZeilen, NumbersArePaddedEqualNumbersSummedOnlyWhenCollectedAndPlatesListedWidestFirst)
{
    // The expected texts below are the English ones, so the library has to be in place before the
    // first row is written. The numbers keep their decimal comma all the same.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // The second argument is a minimum width: shorter numbers get leading zeros, 1234 at width 3
    // is not cut, and width 0 pads nothing.
    EXPECT_STREQ(wandhoelzer::NummerText(12, 3), "012");
    EXPECT_STREQ(wandhoelzer::NummerText(7, 3), "007");
    EXPECT_STREQ(wandhoelzer::NummerText(4, 2), "04");
    EXPECT_STREQ(wandhoelzer::NummerText(1234, 3), "1234");
    EXPECT_STREQ(wandhoelzer::NummerText(3, 0), "3");

    CHLDatenSatz stiel;
    stiel.m_nNummer = 12;
    stiel.m_dBreite = 0.06;
    stiel.m_dHoehe = 0.16;
    stiel.m_dLaenge = 2.345;
    // Only the top angle is set: pi/4 prints as 45,000 degrees, while the bottom angle keeps its
    // default and prints as **.** in the row.
    stiel.m_dWinkelOben = kPi / 4;
    const std::vector<CHLDatenSatz> drei(3, stiel);
    for (const bool bZusammen : {true, false})
    {
        CStringArray zeilen;
        // Passed by reference and emptied once the header is written, so that a further kind
        // written with the same variable does not repeat the header.
        CString titel = "EG Exterior Wall 04";
        wandhoelzer::SchreibeArt(zeilen, titel, IDS_WHL_PFOSTEN, drei, bZusammen);
        EXPECT_TRUE(titel.IsEmpty()) << "the header comes once per group";
        const std::vector<CString> texte = ListenTexte(zeilen);
        // Four lines come ahead of the members: a blank one, the title, the units and the kind.
        // Collected, the three equal studs add one row with count 3, which makes 5; otherwise they
        // add three rows with count 1, which makes 7.
        ASSERT_EQ(texte.size(), bZusammen ? 5u : 7u);
        EXPECT_STREQ(texte[0], " \t");
        EXPECT_STREQ(texte[1], "EG Exterior Wall 04\tNumber\tWidth/Strength\tLength\tSection\tSection\t");
        EXPECT_STREQ(texte[2], "\t\t\t[m]\tBottom [°]\tTop [°]\t");
        EXPECT_STREQ(texte[3], "Studs");
        EXPECT_STREQ(texte[4], bZusammen ? "012     \t3\t0,0600/0,1600\t2,3450\t**.**\t45,000\t"
                                         : "012     \t1\t0,0600/0,1600\t2,3450\t**.**\t45,000\t");
    }
    CStringArray ohne;
    CString titel;
    wandhoelzer::SchreibeArt(ohne, titel, IDS_WHL_PFOSTEN, {}, true);
    EXPECT_EQ(ohne.GetSize(), 0) << "a kind without members writes nothing";

    std::vector<CHLDatenSatz> platten;
    // The wide plate stands between two equal narrow ones, so both the sorting and the summing
    // show: 002 at 1.2 m comes first, then 001 once with count 2.
    for (const auto& [nNummer, dBreite] : {std::pair(1, 0.6), std::pair(2, 1.2), std::pair(1, 0.6)})
        platten.push_back(wandhoelzer::PlattenSatz({nNummer, dBreite, 0.015, 2.5}));
    CStringArray zeilen;
    // Plays the part that the emptied title plays for the members: the first call sets it, and
    // later calls leave the header out.
    bool bKopf = false;
    wandhoelzer::SchreibePlatten(zeilen, "EG", bKopf, platten, true);
    EXPECT_TRUE(bKopf);
    EXPECT_EQ(ListenTexte(zeilen),
              (std::vector<CString>{" \t", "EG\tNumber\tWidth/Height\tStrength\t\t\t", " \t", "Plates",
                                    "002     \t1\t1,2000/2,5000\t0,0150\t \t \t",
                                    "001     \t2\t0,6000/2,5000\t0,0150\t \t \t"}));
    wandhoelzer::SchreibePlatten(zeilen, "EG", bKopf, platten, false);
    // The rows are appended to the 6 already there: 6 + 3 = 9, so the kind line is not repeated
    // either.
    EXPECT_EQ(zeilen.GetSize(), 9) << "the other side: no second header, each plate a row";
}

TEST(WandHoelzerZeilen, EndCutAnglesFromTheEndFacesAndAMemberWithoutFrameMarkedWhileTheListGoesOn)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // The end faces of a 3 m member cut at 30° in plan at its start and square at its end.
    const auto pPosition = HolzPosition(IDS_KIND_STUD);
    // The second argument tilts the start face by tan 30° across the member. Angles are taken
    // against the axis, so this end measures 90° - 30° = 60°, or pi/3, and the untouched square
    // end pi/2.
    const CRefPointer<CHolz> pSchraeg = HolzMit(pPosition, Balken(3.0, CPunkt(0, std::tan(kPi / 6), 0)));
    pSchraeg->SetNummer(12);
    const CHLDatenSatz schraeg = wandhoelzer::HolzSatz(*pSchraeg);
    EXPECT_FALSE(schraeg.m_bOhneRahmen);
    EXPECT_NEAR(std::fabs(schraeg.m_dWinkelUnten), kPi / 3, 1e-9) << "the cut's angle with the axis";
    EXPECT_NEAR(schraeg.m_dWinkelOben, kPi / 2, 1e-9) << "a square end";
    // The slant shifts the end by up to 0.2 × tan 30°, about 0.115 m, over the larger side of the
    // section, hence the wide tolerance here.
    EXPECT_NEAR(schraeg.m_dLaenge, 3.0, 0.2);
    EXPECT_NEAR(schraeg.m_dBreite, 0.1, 1e-9);
    EXPECT_NEAR(schraeg.m_dHoehe, 0.2, 1e-9);

    // A member of a position whose frame was never laid, between two that are measured.
    const CRefPointer<CHolz> pOhne =
        HolzMit(CTestPositionen::Halte(new FPosition<CBasePosition>(IDS_KIND_STUD, nullptr)), Balken(2.0));
    pOhne->SetNummer(13);
    const CRefPointer<CHolz> pGerade = HolzMit(pPosition, Balken(2.0));
    pGerade->SetNummer(14);
    std::vector<CHLDatenSatz> saetze;
    // Handed over as 14, 13, 12 and expected back as 12, 13, 14, so the writer sorts by number.
    // The unmeasured member then falls between two measured ones.
    for (const CHolz* pHolz : {pGerade.operator->(), pOhne.operator->(), pSchraeg.operator->()})
        saetze.push_back(wandhoelzer::HolzSatz(*pHolz));
    EXPECT_TRUE(saetze[1].m_bOhneRahmen);
    CStringArray zeilen;
    CString titel;
    wandhoelzer::SchreibeArt(zeilen, titel, IDS_WHL_PFOSTEN, saetze, true);
    const std::vector<CString> texte = ListenTexte(zeilen);
    // An empty title leaves out the blank line, title and units, so one line precedes the three
    // rows.
    ASSERT_EQ(texte.size(), 4u);
    // Nine characters are the number padded to eight places and its tab.
    EXPECT_EQ(texte[1].Left(9), "012     \t");
    EXPECT_STREQ(texte[2], "013     \t1\twithout member axes: not measured\t\t\t\t");
    EXPECT_EQ(texte[3].Left(9), "014     \t") << "the list goes on after the member it cannot measure";
}

// The program with a storey "EG" of a 10 x 8 ground plan of walls 0.3 thick and one inner wall,
// computed.
class WandListenBlatt : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        // A skip or fatal failure in the base only ends the base's own SetUp, so it has to be
        // asked for here before the frame and the project are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        CBauvorhaben* pProjekt = GetBauvorhaben();
        ASSERT_NE(pProjekt, nullptr);
        m_pGeschoss = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
        ASSERT_NE(m_pGeschoss, nullptr);
        // Four sides with a quarter turn after each close the rectangle. Sides 1 and 3 are 10
        // long, sides 2 and 4 are 8, which the area checks rely on.
        const CHausGrund* pHausGrund = NeuerHausGrund(
            *m_pGeschoss, {{10.0, kPi / 2}, {8.0, kPi / 2}, {10.0, kPi / 2}, {8.0, kPi / 2}}, 0.3);
        CWand* pSeite = pHausGrund->GetHausseite(1);
        // The length is the 8 m depth less the two outer walls of 0.3 each, 7.4 m. The wall is
        // attached to side 1 and has to be in place before the recomputation below, so that it is
        // computed with the rest.
        m_pInnen = new CInnenWand(0.2, 8.0 - 0.6, kPi / 2, pSeite, 1, 0, 4.0, 0.0, FALSE);
        pSeite->AddInnenWand(m_pInnen);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }

    // Borrowed from the project, unlike the inner wall, on which the fixture holds a reference of
    // its own.
    CGeschoss* m_pGeschoss = nullptr;
    CRefPointer<CInnenWand> m_pInnen;
};

TEST_F(WandListenBlatt, EachWallIsListedWithItsNumberAndTheTotalsSumTheWallsInEitherConstructionMode)
{
    const CString innenTitel = LoadLanguageString(IDS_WFL_INNENWAND) + ": " +
                               CString(std::to_string(m_pGeschoss->GetWandIndex(m_pInnen)).c_str()) + "\t";
    ASSERT_EQ(m_pGeschoss->GetWandIndex(m_pInnen), 5) << "after the four house sides";
    auto* pListe = OeffneBlatt<CBlattWandFlaechenListe>(ID_LIST_WALL_PLANES);
    ASSERT_NE(pListe, nullptr);
    for (const int nArt : {1, 2})
    {
        GetBauvorhaben()->m_Konstruktionsart = Int(nArt);
        // Setting the mode does not touch rows already written, so the list is prepared again in
        // each pass. The same count of 7 in both passes shows that it starts afresh instead of
        // appending.
        pListe->PrepareWandFlaechenListe();
        const std::vector<CString> texte = ListenTexte(pListe->GetZeilen());
        // The roof-ground storey lists only its dormers' walls.
        ASSERT_GT(texte.size(), 6u);
        EXPECT_EQ(std::vector<CString>(texte.begin(), texte.begin() + 4),
                  (std::vector<CString>{GetBauvorhaben()->GetDachgrundGeschoss()->GetName() + "\t", "",
                                        "EG\t", ""}));
        const auto titel = std::find(texte.begin(), texte.end(), innenTitel);
        ASSERT_NE(titel, texte.end()) << nArt;
        EXPECT_GT(std::find(titel, texte.end(), LoadLanguageString(IDS_WFL_SUMME_AUSSEN) + "\t"), titel)
            << "the inner walls come after the house sides";
        const CString konstruktion = LoadLanguageString(IDS_WFL_KONSTRUKTION_GANZ) + "\t";
        const CString innen = LoadLanguageString(IDS_WFL_INNEN_GANZ) + "\t";
        // Compares the beginning of a row only, because the measured values follow the label.
        const auto zaehle = [&](const CString& anfang)
        {
            return std::count_if(texte.begin(), texte.end(),
                                 [&](const CString& t) { return t.Left(anfang.GetLength()) == anfang; });
        };
        // Five walls of one layer and two totals; the totals' other layer sides only in the
        // timber-frame mode.
        EXPECT_EQ(zaehle(konstruktion), 7) << nArt;
        EXPECT_EQ(zaehle(innen), nArt == 2 ? 2 : 0) << nArt;
        // The construction layers of the four sides, the inner wall and the two totals: each house
        // side its length by the wall height, the totals their walls' sums. The layer faces of a
        // timber-frame project are not computed yet: there every side measures 0.
        std::vector<double> werte;
        for (const CString& text : texte)
            if (text.Left(konstruktion.GetLength()) == konstruktion)
            {
                // Takes the field between the label and the next tab, and turns the decimal comma
                // into a point so that std::stod reads the fraction too.
                CString wert = text.Mid(konstruktion.GetLength());
                wert = wert.Left(wert.Find('\t'));
                wert.Replace(',', '.');
                werte.push_back(std::stod(static_cast<LPCTSTR>(wert)));
            }
        // Fatal, because the fixed indices below need all seven: 0 to 3 the house sides, 4 the
        // inner wall, 5 the total of the sides, 6 the total of the inner walls.
        ASSERT_EQ(werte.size(), 7u);
        const double f = nArt == 1 ? 1.0 : 0.0;
        // Even indices are the 10 m sides with 25 m², odd ones the 8 m sides with 20 m², so in
        // mode 1 the total of the sides comes to 90 m².
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(werte[i], f * (i % 2 ? 8.0 : 10.0) * 2.5, 0.001) << nArt << " side " << i + 1;
        // Four printed and therefore rounded values are summed, so the tolerance is four times
        // that of a single one.
        EXPECT_NEAR(werte[5], werte[0] + werte[1] + werte[2] + werte[3], 0.004) << nArt;
        EXPECT_NEAR(werte[6], werte[4], 0.001) << nArt;
    }
}

TEST_F(WandListenBlatt, TheSheetOpensFromTheMenuPagesAndExportsEveryRowClosed)
{
    auto* pListe = OeffneBlatt<CBlattWandFlaechenListe>(ID_LIST_WALL_PLANES);
    ASSERT_NE(pListe, nullptr);
    EXPECT_STREQ(pListe->GetFormat(), "lrc");
    EXPECT_GT(pListe->GetZeilen().GetSize(), 10);
    // Blank rows count too: the table and the exported page have one row for each text row, which
    // keeps their indices the same.
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), static_cast<std::size_t>(pListe->GetZeilen().GetSize()));
    EXPECT_GE(pListe->GetSeiten(), 1);
    ScratchFolder ordner;
    const CString pfad = ordner / "wandflaechen.htm";
    ASSERT_TRUE(pListe->SchreibeHTML(pfad));
    const std::vector<std::string> zeilen = LiesHtml(pfad);
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(pListe->GetZeilen().GetSize()));
    // Index 2 is the storey's title row, after the roof ground's title and the blank row below it.
    EXPECT_EQ(zeilen[2], "EG|");

    auto* pHoelzer = OeffneBlatt<CBlattWandHoelzerListe>(ID_LIST_WALL_FLOOR_TIMBER);
    ASSERT_NE(pHoelzer, nullptr);
    EXPECT_STREQ(pHoelzer->GetFormat(), "cccccc");
    EXPECT_EQ(pHoelzer->GetZeilen().GetSize(), 0) << "the house has no wall or floor timber yet";
}

// Adds nothing to its base, but gives the dormer test a suite name of its own.
class WandFlaechenGaupe : public TamrolDachRechteckTest
{
};

TEST_F(WandFlaechenGaupe, TheRoofGroundListsOnlyItsDormersWallsAndNothingOfTheSideAgainstTheMainRoof)
{
    // No further call adds the dormer to the roof: constructing it on the side is enough for the
    // list to find it after the recomputation.
    const CRefPointer<CGaupe> pGaupe(new CGaupe(*m_Seiten[0]));
    ASSERT_EQ(pGaupe->GetAnzahlHausseiten(), 4);
    // Each side needs its layers, as the list measures walls layer by layer; without this check an
    // absent row could have another cause.
    for (int n = 1; n <= 4; ++n)
        ASSERT_NE(pGaupe->GetHausseite(n)->GetSchichten(), nullptr);
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    auto* pListe = OeffneBlatt<CBlattWandFlaechenListe>(ID_LIST_WALL_PLANES);
    ASSERT_NE(pListe, nullptr);
    const std::vector<CString> texte = ListenTexte(pListe->GetZeilen());
    // Matches whole rows including the tab, so a name that merely begins another one is not taken
    // for it.
    const auto hat = [&](const CString& zeile)
    { return std::find(texte.begin(), texte.end(), zeile) != texte.end(); };
    for (int n = 1; n <= 4; ++n)
    {
        CString name;
        pGaupe->GetHausseite(n)->GetKurzBezeichnung(name);
        // Side 3 is the one against the main roof and has to be absent, the other three present.
        EXPECT_EQ(hat(name + "\t"), n != 3) << "dormer side " << n;
    }
    const CString sichtbar = LoadLanguageString(IDS_WFL_GAUPE_SICHTBAR) + "\t";
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const CString& t) { return t.Left(sichtbar.GetLength()) == sichtbar; }),
              4)
        << "three dormer walls and their total";
    EXPECT_FALSE(hat(LoadLanguageString(IDS_WFL_AUSSENWAND) + ": 1\t"))
        << "the roof ground's own sides are left out";
    // Takes the dormer off the roof side again before the fixture is torn down.
    m_Seiten[0]->LoescheGaupen();
}

TEST(WandListen, WithoutAProjectBothListsAreEmpty)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // Both lists are expected to find no project, so one left over from an earlier test has to
    // stop this one here.
    ASSERT_EQ(GetBauvorhaben(), nullptr);
    CBlattWandFlaechenListe flaechen;
    flaechen.PrepareWandFlaechenListe();
    EXPECT_EQ(flaechen.GetZeilen().GetSize(), 0) << "not even the totals";
    CBlattWandHoelzerListe hoelzer;
    hoelzer.PrepareWandHoelzerListe();
    EXPECT_EQ(hoelzer.GetZeilen().GetSize(), 0);
}

TEST_F(WandListenBlatt, ThreeStudsOfOneNumberOnAWallAreOneRowByWallAndThreeRowsWhenNotCollected)
{
    SettingsFixture profil;
    // Declared after the settings it installs: destruction runs in reverse, so the installation
    // ends before the settings object does.
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&profil.m_Settings);
    CHolzrahmenEinstellungen* pEinstellungen = GetEinstellungen<CHolzrahmenEinstellungen>();
    ASSERT_NE(pEinstellungen, nullptr);
    GetBauvorhaben()->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    CWand* pWand = m_pGeschoss->GetHausGrund(1)->GetHausseite(1);
    CTraegerFlaeche* pFlaeche = FindeWandFlaeche(pWand);
    ASSERT_NE(pFlaeche, nullptr);
    // The position is tied to a face of side 1, and that leads the list from the wall to its
    // studs.
    const auto pPosition = CTestPositionen::Halte(new FPosition<CBasePosition>(IDS_KIND_STUD, pFlaeche));
    // Without a frame the studs would be listed as not measured.
    pPosition->SetRahmen({CPunkt(0, 0, 1), CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 0)});
    // Holds a reference on each stud while the list is prepared.
    std::vector<CRefPointer<CHolz>> stiele;
    for (int i = 0; i < 3; ++i)
    {
        stiele.emplace_back(new CHolz(pPosition, TRUE));
        stiele.back()->SetKoerper(Balken(2.4));
        // One shared number makes the three studs candidates for a single row.
        stiele.back()->SetNummer(12);
    }
    CBlattWandHoelzerListe liste;
    // Mode 1 collects by wall, giving one row with count 3; mode 0 gives three rows with count 1.
    // The other arguments of SetHRBListe stay the same, so the difference comes from the mode.
    for (const auto& [nModus, nZeilen] : {std::pair(1, 1), std::pair(0, 3)})
    {
        pEinstellungen->SetHRBListe(nModus, 1, 0, 1, 0);
        liste.PrepareWandHoelzerListe();
        const std::vector<CString> texte = ListenTexte(liste.GetZeilen());
        // The four leading lines plus the rows, so 5 or 7. The same list object serves both
        // passes, and the second preparation replaces the first one's rows.
        ASSERT_EQ(texte.size(), 4u + nZeilen) << nModus;
        // The title ends at the first tab, and the wall number in it is padded to two digits.
        EXPECT_EQ(texte[1].Left(texte[1].Find('\t')), "EG " + LoadLanguageString(IDS_WFL_AUSSENWAND) + " 01");
        EXPECT_EQ(texte[3], LoadLanguageString(IDS_WHL_PFOSTEN));
        for (int i = 0; i < nZeilen; ++i)
            EXPECT_EQ(texte[4 + i].Left(11), nModus ? "012     \t3\t" : "012     \t1\t") << nModus;
    }
}
