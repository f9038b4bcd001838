// The rafter list: its rows from the rafters' measures (left side, distance or interim measure,
// group rows by cross-section, the cut cells of each mode), its header rows in every language, and
// on the computed 10 x 8 house which rafters it lists and how View > Lists opens it.
#include "app/views/SparrenListe.h"
#include "app/shell/DlgFlaechenwahl.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattSparrenListe.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/pens/FontTable.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsPosition.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/HolzMuster.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sparren_liste_test
{
using namespace sparrenliste;

// A rafter of the plane whose ends are cut square: no setting-out and no side run.
SSparren Sparren(int nEbene, const char* pszName, double dPosition, double dBreite, double dHoehe = 0.2)
{
    SSparren s;
    s.nEbene = nEbene;
    s.strName = pszName;
    s.dPosition = dPosition;
    s.dBreite = dBreite;
    s.dHoehe = dHoehe;
    s.dTraufe = 0.0;
    s.dLaenge = 5.0;
    // Both ends get the same square cut: 90 degrees, nothing to set out, and a side run of 0
    // instead of a missing one.
    for (SSchnitt* pSchnitt : {&s.unten, &s.oben})
    {
        pSchnitt->anriss = {0.0, 90.0, 0.0};
        pSchnitt->dSeite = 0.0;
    }
    return s;
}

std::vector<std::string> Texte(const std::vector<CString>& zeilen)
{
    // Rows become std::string so that they compare with the expected literals and are printed
    // readably on failure.
    return {zeilen.begin(), zeilen.end()};
}

// Three cells for the lower end and three for the upper one, each closed by a tab.
constexpr const char* kEckig = "-\t-\t-\t-\t-\t-\t";

TEST(SparrenListe, RowsMeasureTheLeftSideAndTheGapToTheLeftNeighbourAndGroupByCrossSection)
{
    // The first name is longer than its column: only its first eight characters, "DACH-S-0",
    // appear in the row.
    const std::vector<SSparren> sparren = {
        Sparren(1, "DACH-S-001-lang", 0.0, 0.08), Sparren(1, "S2", 0.8, 0.08), Sparren(1, "S3", 1.6, 0.08),
        Sparren(1, "S4", 2.4, 0.10),
        // The next plane's first rafter is measured from its own reference point.
        Sparren(2, "S5", 0.5, 0.10)};
    // The second column is the rafter's left side: S2 at 0.8 with width 0.08 gives 0.76. The third
    // runs from the left neighbour, whose right side is at 0.04 and left side at -0.04: 0.72 as
    // interim measure, 0.80 as distance. For S4, 0.10 wide, the left side is 2.35, giving 2.35 -
    // 1.64 = 0.71 or 2.35 - 1.56 = 0.79. S5 begins a new plane, so both columns show 0.45, but it
    // needs no group row because its cross-section is that of S4.
    const struct
    {
        bool bZwischenmass;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {true,
         {"0,0800 / 0,2000", std::string("DACH-S-0\t-0,0400\t-0,0400\t0,0000\t5,0000\t") + kEckig,
          std::string("S2\t0,7600\t0,7200\t0,0000\t5,0000\t") + kEckig,
          std::string("S3\t1,5600\t0,7200\t0,0000\t5,0000\t") + kEckig, "0,1000 / 0,2000",
          std::string("S4\t2,3500\t0,7100\t0,0000\t5,0000\t") + kEckig,
          std::string("S5\t0,4500\t0,4500\t0,0000\t5,0000\t") + kEckig}},
        {false,
         {"0,0800 / 0,2000", std::string("DACH-S-0\t-0,0400\t-0,0400\t0,0000\t5,0000\t") + kEckig,
          std::string("S2\t0,7600\t0,8000\t0,0000\t5,0000\t") + kEckig,
          std::string("S3\t1,5600\t0,8000\t0,0000\t5,0000\t") + kEckig, "0,1000 / 0,2000",
          std::string("S4\t2,3500\t0,7900\t0,0000\t5,0000\t") + kEckig,
          std::string("S5\t0,4500\t0,4500\t0,0000\t5,0000\t") + kEckig}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.bZwischenmass);
        SArt art;
        art.bZwischenmass = fall.bZwischenmass;
        EXPECT_EQ(Texte(Zeilen(sparren, art)), fall.erwartet);
    }
    // Group rows come from the rafters, so an empty list has none. In the last check two rafters
    // of equal width but different height give two group rows and two rafter rows.
    SArt art;
    EXPECT_TRUE(Zeilen({}, art).empty());
    // A height of its own opens a group row too.
    EXPECT_EQ(Zeilen({Sparren(1, "A", 0.0, 0.08), Sparren(1, "B", 0.8, 0.08, 0.24)}, art).size(), 4u);
}

TEST(SparrenListe, CutCellsShowNoValueNoSetOutAndEachModesValue)
{
    const ScopedLanguageLibrary deutsch("Sprache.DLL");
    // Left as constructed, a cut has no values, and all three of its cells show an asterisk in
    // either mode.
    SSchnitt keinWert;
    SSchnitt eckig;
    eckig.anriss = {0.0, 90.0, 0.0};
    eckig.dSeite = 0.0;
    // The three setting-out numbers differ so that the first cell reveals which was used: 0.12 in
    // the slope, 50 degrees for angles, 0.09 for horizontal or vertical. The second cell is the
    // machine angle of 30 in each of these modes.
    SSchnitt schraeg;
    schraeg.anriss = {0.12, 50.0, 0.09};
    schraeg.dMaschinenWinkel = 30.0;
    schraeg.dSeite = 0.1;
    // Only the flag differs from the slanted cut, so the letter after the first value must be the
    // only change, from W to L.
    SSchnitt lotrecht = schraeg;
    lotrecht.bLotrecht = true;
    // Only the side is missing here: the asterisk stands in the third cell while the other two
    // keep their values.
    SSchnitt ohneSeite = schraeg;
    ohneSeite.dSeite = CHolz::kNichtGefunden;

    const struct
    {
        const char* pszFall;
        SSchnitt schnitt;
        int nModus;
        const char* pszErwartet;
    } faelle[] = {
        {"no value", keinWert, kInDerSchraege, "*\t*\t*\t"},
        {"no value, angles", keinWert, kWinkel, "*\t*\t*\t"},
        {"square", eckig, kInDerSchraege, "-\t-\t-\t"},
        {"square, angles", eckig, kWinkel, "-\t-\t-\t"},
        {"in slope", schraeg, kInDerSchraege, "0,1200\t30,000\t0,1000\t"},
        // The side as the angle whose tangent is the height over the side's run: atan(0.2 / 0.1).
        {"angles", schraeg, kWinkel, "50,000\t30,000\t63,435\t"},
        {"horizontal", schraeg, kWaagerechtLotrecht, "0,0900W\t30,000\t0,1000\t"},
        {"vertical", lotrecht, kWaagerechtLotrecht, "0,0900L\t30,000\t0,1000\t"},
        {"no side", ohneSeite, kInDerSchraege, "0,1200\t30,000\t*\t"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        SArt art;
        art.nModus = fall.nModus;
        // The 0.2 is the rafter's height, which the "angles" case needs to turn the side run into
        // an angle.
        EXPECT_EQ(std::string(SchnittZellen(fall.schnitt, 0.2, art)), fall.pszErwartet);
    }
}

TEST(SparrenListe, TheHeaderFollowsModeInterimMeasureAndUnitAndHasElevenColumnsInEveryLanguage)
{
    // Each case names a mode, the interim measure flag and the input format, then the four header
    // rows in order. The mode picks the first two rows, where both non-angle modes share their
    // texts; mode and flag together pick the third. The fourth follows the unit: formats 0, 1 and
    // 2 are m, cm and mm, while 3 and 4 both give feet.
    const struct
    {
        SArt art;
        std::vector<UINT> ids;
    } faelle[] = {
        {{kWinkel, true, 0},
         {IDS_SPARRENLISTE_KOPF1_WINKEL, IDS_SPARRENLISTE_KOPF2_WINKEL,
          IDS_SPARRENLISTE_KOPF3_WINKEL_ZWISCHENMASS, IDS_SPARRENLISTE_EINHEITEN_WINKEL_M}},
        {{kWinkel, false, 2},
         {IDS_SPARRENLISTE_KOPF1_WINKEL, IDS_SPARRENLISTE_KOPF2_WINKEL, IDS_SPARRENLISTE_KOPF3_WINKEL,
          IDS_SPARRENLISTE_EINHEITEN_WINKEL_MM}},
        {{kInDerSchraege, true, 3},
         {IDS_SPARRENLISTE_KOPF1_ANRISS, IDS_SPARRENLISTE_KOPF2_ANRISS,
          IDS_SPARRENLISTE_KOPF3_SCHRAEGE_ZWISCHENMASS, IDS_SPARRENLISTE_EINHEITEN_ANRISS_FT}},
        {{kInDerSchraege, false, 4},
         {IDS_SPARRENLISTE_KOPF1_ANRISS, IDS_SPARRENLISTE_KOPF2_ANRISS, IDS_SPARRENLISTE_KOPF3_SCHRAEGE,
          IDS_SPARRENLISTE_EINHEITEN_ANRISS_FT}},
        {{kWaagerechtLotrecht, true, 1},
         {IDS_SPARRENLISTE_KOPF1_ANRISS, IDS_SPARRENLISTE_KOPF2_ANRISS,
          IDS_SPARRENLISTE_KOPF3_WAAGERECHT_ZWISCHENMASS, IDS_SPARRENLISTE_EINHEITEN_ANRISS_CM}},
        {{kWaagerechtLotrecht, false, 0},
         {IDS_SPARRENLISTE_KOPF1_ANRISS, IDS_SPARRENLISTE_KOPF2_ANRISS, IDS_SPARRENLISTE_KOPF3_WAAGERECHT,
          IDS_SPARRENLISTE_EINHEITEN_ANRISS_M}},
    };
    for (const char* pszSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        SCOPED_TRACE(pszSprache);
        // Expected and actual texts are loaded while the same library is active, so the comparison
        // does not depend on the wording.
        const ScopedLanguageLibrary sprache(pszSprache);
        for (const auto& fall : faelle)
        {
            std::vector<std::string> erwartet;
            for (UINT nId : fall.ids)
                erwartet.emplace_back(LoadLanguageString(nId));
            const std::vector<std::string> kopf = Texte(Kopfzeilen(fall.art));
            EXPECT_EQ(kopf, erwartet) << fall.art.nModus << " " << fall.art.nEingabeformat;
            // Ten tabs separate eleven columns. Unlike the rafter rows, a header row has no tab
            // after its last cell.
            for (const std::string& zeile : kopf)
                EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '\t'), 10) << zeile;
        }
        EXPECT_EQ(LoadLanguageString(IDS_SPARRENLISTE_WAAGERECHT_LOTRECHT).GetLength(), 2);
    }
}

// On the computed house with the shipped timber macros: the rafters of the chosen planes.
class SparrenListeHaus : public TamrolDachRechteckMitHoelzernTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckMitHoelzernTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // has to stop by itself before it touches the sides.
        if (IsSkipped() || HasFatalFailure())
            return;
        // SeitenSparren uses each side's division without a check, so it is made certain here.
        for (CKonstruktionsDachflaechenDialogTyp* pSeite : m_Seiten)
            ASSERT_NE(pSeite->GetSparrenTeilung(), nullptr);
    }
    // The rafters of side i's division by their place along it, and the carrier plane they lie on.
    std::vector<const CHolz*> SeitenSparren(std::size_t i, CTraegerFlaeche*& pEbene) const
    {
        std::vector<const CHolz*> hoelzer;
        // The plane stays null when the side has no rafters; otherwise it is that of the last
        // timber visited.
        pEbene = nullptr;
        const CTeilungsListe& liste = m_Seiten[i]->GetSparrenTeilung()->GetPositionen();
        // GetNext returns the current position and moves pos on; a null pos ends the loop.
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            // A position can hold several timbers, and they are numbered from 1, not from 0.
            for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
            {
                hoelzer.push_back(pPosition->GetHolzNr(n));
                pEbene = pPosition->GetTraegerFlaeche();
            }
        }
        return hoelzer;
    }
};

TEST_F(SparrenListeHaus, OnlyTheChosenPlanesRaftersAreListedInTheirOrderAndMetalRaftersNever)
{
    CTraegerFlaeche* pEbene = nullptr;
    const std::vector<const CHolz*> seite1 = SeitenSparren(0, pEbene);
    ASSERT_GE(seite1.size(), 2u);
    ASSERT_NE(pEbene, nullptr);
    CRefObjectArray<CTraegerFlaeche> gewaehlt(1);
    // Only the first side's plane is chosen, so a rafter from another side would raise the count
    // checked below.
    gewaehlt.Add(pEbene);

    std::vector<SSparren> sparren;
    Sammle(gewaehlt, sparren);
    ASSERT_EQ(sparren.size(), seite1.size()) << "the other planes' rafters are not listed";
    for (std::size_t k = 0; k < sparren.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(sparren[k].nEbene, pEbene->GetNummer());
        // Names are compared index by index, so this checks the order along the side as well as
        // the selection.
        EXPECT_EQ(sparren[k].strName, seite1[k]->GetBezeichnung());
        if (k > 0)
        {
            EXPECT_LT(sparren[k - 1].dPosition, sparren[k].dPosition);
        }
        EXPECT_NEAR(sparren[k].dBreite, 0.1, 1e-6);
        EXPECT_GT(sparren[k].dLaenge, 0.5);
        // The rafters stand on the eaves: their start lies within their height of it.
        EXPECT_LT(std::fabs(sparren[k].dTraufe), 0.3);
    }

    // The middle rafters of the long side run from the eaves to the ridge of the 8 m wide house, the
    // jack rafters at its ends stop at the hips.
    const auto laengster =
        std::max_element(sparren.begin(), sparren.end(),
                         [](const SSparren& a, const SSparren& b) { return a.dLaenge < b.dLaenge; });
    // Half of the 8 m width is 4 m, and at 45 degrees that is 4 / cos 45 = 5.66 m along the slope,
    // which the longest rafter must exceed.
    EXPECT_GT(laengster->dLaenge, 4.0 / std::cos(kPi / 4));
    // The list is ordered by position, so the front element is the rafter at one end of the side.
    EXPECT_LT(sparren.front().dLaenge, laengster->dLaenge / 2);

    // The side's rafters made of steel drop out.
    Datensatz_Querschnitt* pQuerschnitt = seite1.front()->GetMuster()->GetDimension()->Querschnitt;
    // The material belongs to the cross-section record reached through the first rafter. Changing
    // it there empties the whole list, so it has to be remembered and put back.
    const LONG nWerkstoff = pQuerschnitt->m_iWerkstoff;
    pQuerschnitt->m_iWerkstoff = 2;
    // Cleared so that the second collection is judged alone, without the rafters of the first.
    sparren.clear();
    Sammle(gewaehlt, sparren);
    // Restored straight after collecting, before the check, so the changed material affects
    // nothing but that one call.
    pQuerschnitt->m_iWerkstoff = nWerkstoff;
    EXPECT_TRUE(sparren.empty());
}

TEST_F(SparrenListeHaus, ViewListsRaftersListsEveryPlaneWithMembersUnderItsHeader)
{
    // The first callback changes nothing in the plane choice. The second opens the sheet and
    // stores it here, so a null pointer afterwards means that no sheet was opened.
    CBlattSparrenListe* pListe = nullptr;
    // "All roof planes", as the plane choice starts.
    EXPECT_TRUE(erstes_haus::MitDialog<CDlgFlaechenwahl>(
        [](CDlgFlaechenwahl&) {}, [&] { pListe = OeffneBlatt<CBlattSparrenListe>(ID_LIST_RAFTERS); }));
    ASSERT_NE(pListe, nullptr);
    // The expected number is counted from the sides' divisions, independently of the list under
    // test.
    std::size_t nSparren = 0;
    for (std::size_t i = 0; i < m_Seiten.size(); ++i)
    {
        CTraegerFlaeche* pEbene = nullptr;
        nSparren += SeitenSparren(i, pEbene).size();
    }
    const CStringArray& zeilen = pListe->GetZeilen();
    // The header is built from the same settings that the sheet goes by, so the test does not
    // depend on which mode or unit is set.
    const std::vector<CString> kopf = Kopfzeilen(ArtAusEinstellungen());
    // Guards the fixed indexes 0 to 3 below and requires at least one row after the header.
    ASSERT_GT(zeilen.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zeilen.GetAt(i), kopf[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pListe->GetKopfTabelle().GetZeilen(), 4u);
    // Every rafter has its row; the group rows are the rows without tabs.
    int nGruppen = 0;
    for (int i = 4; i < zeilen.GetSize(); ++i)
    {
        // Find returns -1 without a tab, which marks a group row. A result of 0 would mean a
        // rafter row with an empty name.
        nGruppen += zeilen.GetAt(i).Find('\t') < 0 ? 1 : 0;
        EXPECT_NE(zeilen.GetAt(i).Find('\t'), 0) << "the rafters are named before they are listed: " << i;
    }
    EXPECT_GE(nGruppen, 1);
    // For example, 26 rows less 4 header rows and 2 group rows leave 20 rafters.
    EXPECT_EQ(static_cast<std::size_t>(zeilen.GetSize() - 4 - nGruppen), nSparren);
    // The body table holds group and rafter rows; the four header rows are in a table of their
    // own.
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), static_cast<unsigned>(zeilen.GetSize() - 4));

    // The rows' area below the header band holds whole rows of pen 5 at 1.5 pitch.
    pListe->BerechneSeiten();
    const CArbeitsBereich* pZeilen = pListe->GetBereich(CBlattListenBase::kBereichKoerperMitKopf);
    ASSERT_NE(pZeilen, nullptr);
    const auto aktiv = [&](int k)
    { return (pListe->GetBereich(k)->GetFlags() & CArbeitsBereich::BEREICH_AKTIV) != 0; };
    EXPECT_TRUE(aktiv(CBlattListenBase::kBereichKoerperMitKopf));
    EXPECT_TRUE(aktiv(CBlattListenBase::kBereichKopfBand));
    EXPECT_FALSE(aktiv(CBlattListenBase::kBereichKoerper)) << "no rows twice";
    // The row height is the font size scaled by 0.001 and then by 1.5: a size of 2 gives 0.003, so
    // 50 rows need a height of 0.15.
    const double dZeile = CFontTable::Get().GetFontInfo(5).m_dSize * 0.001 * 1.5;
    // This has to stop the test on failure, because the value is a divisor in the page count
    // below.
    ASSERT_GE(pListe->GetZeilenProSeite(), 1);
    EXPECT_NEAR(pZeilen->GetBlattRechteck().GetHoehe(), pListe->GetZeilenProSeite() * dZeile, 1e-9);
    const int nZeilen = static_cast<int>(pListe->GetTabelle().GetZeilen());
    // The division rounds up: 45 rows at 20 per page give (45 + 19) / 20 = 3 pages, and 40 rows
    // give 59 / 20 = 2.
    EXPECT_EQ(pListe->GetSeiten(), (nZeilen + pListe->GetZeilenProSeite() - 1) / pListe->GetZeilenProSeite());
}
TEST_F(SparrenListeHaus, TheHeaderAndTheRowsShareTheirColumnsAndFitThePageInEveryLanguage)
{
    CBlattSparrenListe* pListe = nullptr;
    // "All roof planes", as the plane choice starts.
    EXPECT_TRUE(erstes_haus::MitDialog<CDlgFlaechenwahl>(
        [](CDlgFlaechenwahl&) {}, [&] { pListe = OeffneBlatt<CBlattSparrenListe>(ID_LIST_RAFTERS); }));
    ASSERT_NE(pListe, nullptr);
    const CArbeitsBereich* pKopf = pListe->GetBereich(CBlattListenBase::kBereichKopfBand);
    const CArbeitsBereich* pZeilen = pListe->GetBereich(CBlattListenBase::kBereichKoerperMitKopf);
    // Column widths depend on measured text, so a device context of the list's own window is
    // needed.
    CClientDC dc(pListe);
    for (const char* pszSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        SCOPED_TRACE(pszSprache);
        // The library is switched before the list is prepared, so that the header is filled in the
        // language under test, and switched back at the end of each pass.
        const ScopedLanguageLibrary sprache(pszSprache);
        pListe->PrepareSparrenListe(EbenenMitHoelzern());
        // Aligning comes after preparing, since it has to work on the texts of the current
        // language.
        pListe->GleicheKopfSpaltenAn(&dc);
        CTabelle& kopf = pListe->GetKopfTabelle();
        CTabelle& zeilen = pListe->GetTabelle();
        // Header and rows lie in different areas, so each width is converted to a length on the
        // sheet by its own area before the two are compared.
        for (unsigned c = 0; c < 11; ++c)
            EXPECT_NEAR(pKopf->WeltZuBlattLaenge(kopf.GetSpaltenBreite(c)),
                        pZeilen->WeltZuBlattLaenge(zeilen.GetSpaltenBreite(c)), 1e-9)
                << c;
        // Equal columns alone could still run off the page, so the whole header must also fit into
        // its band.
        EXPECT_LE(pKopf->WeltZuBlattLaenge(kopf.GetGroesse(pKopf, &dc).x),
                  pKopf->GetBlattRechteck().GetBreite());
    }
}
} // namespace sparren_liste_test
