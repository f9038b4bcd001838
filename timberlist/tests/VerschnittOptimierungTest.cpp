// The cutting optimisation: the strategies' results on cases worked by hand, what the list's
// optimisation takes and leaves (turning, availability, pieces longer than every stock length),
// the saw-mill list's bars, and seeded groups against an independent best-fit-decreasing cut on the longest
// stock.
#include "timberlist/optimisation/VerschnittOptimierung.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/SwListe.h"
#include "timberlist/optimisation/GleichesHolz.h"
#include "timberlist/optimisation/ListenOptimierung.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <vector>

namespace verschnitt_optimierung_test
{
// One row of a case table: the length in metres and how many pieces of it are needed.
struct SZeile
{
    double dLaenge;
    int nStueck;
};

// The rows live in the fixture and not in a document, since the optimisation works on plain row
// pointers; results hold pointers into m_Zeilen and are valid only until it is cleared.
class VerschnittOptimierung : public ::testing::Test
{
protected:
    // The default cross-section and the classes match those of Lager(), so that rows and stock
    // belong together unless a test passes other measures.
    CRowHolz* Holz(double dLaenge, int nStueck, double dBreite = 0.08, double dHoehe = 0.16)
    {
        CRowHolz& holz = m_Zeilen.emplace_back();
        holz.m_dLaenge = dLaenge;
        holz.m_nStueck = nStueck;
        holz.m_dBreite = dBreite;
        holz.m_dHoehe = dHoehe;
        holz.m_strSchnittKlasse = "KVH";
        holz.m_strQualitaetsKlasse = "si";
        return &holz;
    }
    // A stock timber offers up to three lengths; 0 marks an unused place.
    static CLagerholz Lager(std::array<double, 3> laengen, double dBreite = 0.08, double dHoehe = 0.16)
    {
        return CLagerholz(dBreite, dHoehe, "si", "KVH", laengen, true);
    }
    // Each bar: its stock length and its pieces' lengths.
    static std::vector<std::pair<double, std::vector<double>>>
    Stangen(const std::vector<CLagerholz>& ergebnis)
    {
        std::vector<std::pair<double, std::vector<double>>> stangen;
        for (const CLagerholz& holz : ergebnis)
        {
            std::vector<double> stuecke;
            // A row stands in m_Zeilen once for each piece cut from the bar, so a row of three
            // pieces gives its length three times.
            for (const CRowHolz* pHolz : holz.m_Zeilen)
                stuecke.push_back(pHolz->GetEffectiveLength());
            // In a result the first length is the one the bar was cut from; in the stock it is
            // merely the first on offer.
            stangen.emplace_back(holz.m_Laengen[0], stuecke);
        }
        return stangen;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    // Stable addresses for the rows' pointers.
    std::deque<CRowHolz> m_Zeilen;
};

TEST_F(VerschnittOptimierung, TheStrategiesUseTheLeastStockAndTheFirstOfEqualsIsKept)
{
    using Stangen_t = std::vector<std::pair<double, std::vector<double>>>;
    // Lengths are compared in millimetres with one saw cut added to pieces and bars alike, because
    // n pieces on a bar need only n - 1 cuts between them. In the first case the pieces count 2104
    // and 1404 and the bars 6004 and 4504. Three short bars make the 13.512 m of strategies 0 to
    // 4, while two long ones make 12.008 m and win, each with 6004 - 2104 - 2104 - 1404 = 392
    // left.
    const struct
    {
        double dSchnitt;
        std::array<double, 3> laengen;
        std::vector<SZeile> zeilen;
        int nStrategie;
        Stangen_t stangen;
    } faelle[] = {
        // Strategies 0 to 4 use 13.512 m; 5 two 6 m bars with 392 mm left each.
        {0.004, {6.0, 4.5, 0}, {{2.1, 4}, {1.4, 2}}, 5, {{6.0, {2.1, 2.1, 1.4}}, {6.0, {2.1, 2.1, 1.4}}}},
        // The bar with more left first among equal stock.
        {0.0, {5.0, 3.0, 0}, {{2.5, 3}, {1.2, 2}}, 5, {{5.0, {2.5, 1.2, 1.2}}, {5.0, {2.5, 2.5}}}},
        {0.01, {5.0, 4.0, 0}, {{4.5, 1}, {1.0, 3}}, 0, {{5.0, {4.5}}, {4.0, {1.0, 1.0, 1.0}}}},
        // 3000 mm pieces on a 6010 mm bar.
        {0.01, {6.0, 0, 0}, {{2.99, 2}}, 0, {{6.0, {2.99, 2.99}}}},
        // A stock length equal to the piece opens no bar in strategies 0 to 3; strategy 4 uses it.
        {0.0, {4.0, 5.0, 0}, {{4.0, 1}}, 4, {{4.0, {4.0}}}},
        // A row of three pieces stands three times on its bar.
        {0.0, {6.0, 0, 0}, {{1.5, 3}}, 0, {{6.0, {1.5, 1.5, 1.5}}}},
    };
    for (const auto& fall : faelle)
    {
        // Clearing frees the rows of the case before; its pointers and results were local to that
        // pass, so nothing still refers to them.
        m_Zeilen.clear();
        std::vector<CRowHolz*> zeilen;
        for (const SZeile& zeile : fall.zeilen)
            zeilen.push_back(Holz(zeile.dLaenge, zeile.nStueck));
        CVerschnittOptimierung optimierung;
        std::vector<CLagerholz> ergebnis;
        // The answer holds the rows that found no bar; in these cases each piece fits, so it must
        // be empty.
        const std::vector<CRowHolz*> ohne = optimierung.Optimiere(
            zeilen, {Lager(fall.laengen)}, fall.dSchnitt, ergebnis, CRowHolz::kLager, -1);
        EXPECT_TRUE(ohne.empty());
        // The strategy number is checked as well as the bars, since several strategies can reach
        // the same total and the lowest number must then be kept.
        EXPECT_EQ(optimierung.GetStrategie(), fall.nStrategie) << fall.zeilen[0].dLaenge;
        EXPECT_EQ(Stangen(ergebnis), fall.stangen) << fall.zeilen[0].dLaenge;
    }
    m_Zeilen.clear();
    std::vector<CLagerholz> ergebnis;
    CVerschnittOptimierung().Optimiere({Holz(2.1, 4), Holz(1.4, 2)}, {Lager({6.0, 4.5, 0})}, 0.004, ergebnis,
                                       CRowHolz::kLager, -1);
    ASSERT_FALSE(ergebnis.empty());
    // Here the rest comes from the real lengths: 2.1 + 2.1 + 1.4 and two cuts of 4 mm use 5.608 m,
    // and 6.0 - 5.608 = 0.392, the same rest as in the millimetre reckoning.
    EXPECT_NEAR(ergebnis[0].m_Laengen[0] - ergebnis[0].GetVerbrauch(0.004, true), 0.392, 1e-9);
    EXPECT_EQ(ergebnis[0].m_strSchnittKlasse, CString("KVH"));
}

TEST_F(VerschnittOptimierung, TheListIsCutFromAvailableStockThatFitsAndTooLongPiecesAreAnswered)
{
    CQvDoc doc;
    doc.RebuildSums();
    // The document takes ownership of the row; the returned pointer serves only to look at the row
    // afterwards and is valid as long as the document keeps it.
    const auto zeile = [&](double dLaenge, int nStueck, double dBreite, double dHoehe)
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_dLaenge = dLaenge, pHolz->m_nStueck = nStueck;
        pHolz->m_dBreite = dBreite, pHolz->m_dHoehe = dHoehe;
        pHolz->m_strSchnittKlasse = "KVH", pHolz->m_strQualitaetsKlasse = "si";
        return static_cast<CRowHolz*>(doc.InsertRow(std::move(pHolz), -1));
    };
    // Longer than the 6 m stock but shorter than the 8 m one, so it could be cut only if the
    // unavailable stock were used.
    CRowHolz* pLang = zeile(6.5, 1, 0.08, 0.16);
    CRowHolz* pKurz = zeile(2.0, 2, 0.08, 0.16);
    CRowHolz* pQuer = zeile(2.0, 1, 0.16, 0.08);
    doc.NumberRows();
    CLagerholzBestand bestand;
    // Without a saw cut three pieces of 2.0 m fill a 6 m bar exactly, which the turned case below
    // relies on.
    bestand.m_dSaegeblatt = 0.0;
    bestand.m_Hoelzer = {Lager({6.0, 0, 0}), Lager({8.0, 0, 0})};
    bestand.m_Hoelzer[1].m_bVorhanden = false;

    bestand.m_bBreitenTauschen = false;
    // Only the row that is too long is answered. pQuer stays without a bar too, but because no
    // stock has its cross-section, and it is not reported here.
    EXPECT_EQ(OptimiereListe(doc, bestand), std::vector<CRowHolz*>{pLang}) << "never an unavailable 8 m bar";
    EXPECT_EQ(pLang->GetListText(), CString("-"));
    EXPECT_EQ(pKurz->GetListText(), CString("Storage"));
    EXPECT_EQ(pQuer->GetListText(), CString("-")) << "0.16 x 0.08 is not 0.08 x 0.16 without turning";
    ASSERT_EQ(doc.m_Lagerholz.size(), 1u);

    bestand.m_bBreitenTauschen = true;
    // The second run starts afresh: the bar of the first run is replaced, not added to, or two
    // bars would be counted below.
    OptimiereListe(doc, bestand);
    EXPECT_EQ(pQuer->GetListText(), CString("Storage"));
    ASSERT_EQ(doc.m_Lagerholz.size(), 1u) << "the turned row joins the group and its bar";
    // Three entries for two rows: pKurz stands twice for its two pieces and pQuer once.
    EXPECT_EQ(doc.m_Lagerholz[0].m_Zeilen.size(), 3u);

    // Removing the stock must also take the assignment back from the rows, or they would still
    // show a bar that is gone.
    doc.ClearStock();
    EXPECT_TRUE(doc.m_Lagerholz.empty());
    EXPECT_EQ(pKurz->GetListText(), CString("-"));
}

TEST_F(VerschnittOptimierung, ASawMillListCutsShortPiecesFromItsLongestBarAndOrdersItsBars)
{
    CSwListe liste;
    liste.m_strName = "Nord";
    liste.m_dSaegeblatt = 0.004;
    // Pieces shorter than this are cut from a bar of the maximum length. So the three of 1.5 m go
    // onto one 6 m bar, whereas the 3.2 m piece is ordered at its own length.
    liste.m_dMinLaenge = 2.5;
    liste.m_dMaxLaenge = 6.0;
    CRowHolz* pLang = Holz(3.2, 1);
    CRowHolz* pKurz = Holz(1.5, 3);
    CRowHolz* pAndere = Holz(1.0, 1);
    for (CRowHolz* pHolz : {pLang, pKurz})
        pHolz->SetListAssignment(CRowHolz::kSaegewerk, "Nord");
    pAndere->SetListAssignment(CRowHolz::kSaegewerk, "Sued");

    liste.m_bOptimieren = true;
    // The row assigned to the other list is handed over too, and the distribution has to leave it
    // out by itself.
    liste.VerteileZeilen({pLang, pKurz, pAndere});
    EXPECT_EQ(Stangen(liste.m_Lagerholz),
              (std::vector<std::pair<double, std::vector<double>>>{{6.0, {1.5, 1.5, 1.5}}, {3.2, {3.2}}}));
    // Three pieces of 1.5 m and two cuts of 4 mm come to 4.508 m; with false as the second
    // argument the expected value is 4.51, the next full centimetre.
    EXPECT_NEAR(liste.m_Lagerholz[0].GetVerbrauch(0.004, false), 4.51, 1e-9);

    liste.m_Lagerholz.clear();
    liste.m_bOptimieren = false;
    // The short row is passed first and still comes out last: without optimising, each piece gets
    // a bar of its own length and the bars are ordered longest first.
    liste.VerteileZeilen({pKurz, pLang});
    EXPECT_EQ(Stangen(liste.m_Lagerholz), (std::vector<std::pair<double, std::vector<double>>>{
                                              {3.2, {3.2}}, {1.5, {1.5}}, {1.5, {1.5}}, {1.5, {1.5}}}));
}

// Best fit decreasing on the longest stock: every piece, longest first, onto the open bar it
// leaves least of, else onto a new longest bar; the used stock in millimetres.
long long BesteAnpassung(std::vector<int> stuecke, int nLaengste)
{
    // Sorting through reverse iterators puts the longest piece first. Lengths are whole
    // millimetres that already include the cut, and no piece may exceed nLaengste, as a new bar is
    // opened without a check.
    std::sort(stuecke.rbegin(), stuecke.rend());
    std::vector<int> reste;
    for (const int p : stuecke)
    {
        auto beste = reste.end();
        // Strictly less keeps the first of equal rests. Pieces of 4 x 2104 and 2 x 1404 on bars of
        // 6004 leave 1796 on each of two bars after the long ones; the first 1404 goes to the
        // first bar, leaving 392, and the second no longer fits there and takes the other. The
        // result is 2 x 6004 = 12008.
        for (auto it = reste.begin(); it != reste.end(); ++it)
            if (*it >= p && (beste == reste.end() || *it < *beste))
                beste = it;
        if (beste != reste.end())
            *beste -= p;
        else
            reste.push_back(nLaengste - p);
    }
    return static_cast<long long>(reste.size()) * nLaengste;
}

TEST_F(VerschnittOptimierung, SeededGroupsFitTheirBarsAndNeverUseMoreThanBestFitOnTheLongestStock)
{
    // The fixed seed makes a failing run repeatable; lauf in the messages tells which group it
    // was.
    std::mt19937 zufall(134);
    for (int lauf = 0; lauf < 60; ++lauf)
    {
        m_Zeilen.clear();
        const double dSchnitt = std::uniform_int_distribution<int>(0, 5)(zufall) * 0.001;
        std::array<double, 3> laengen{};
        // Lengths run from 3.0 to 5.5 m in steps of half a metre. One place, changing from run to
        // run, is then set to 6.0, so the longest stock is not tied to one position.
        for (double& dLaenge : laengen)
            dLaenge = std::uniform_int_distribution<int>(0, 5)(zufall) * 0.5 + 3.0;
        // Longer than every piece.
        laengen[static_cast<std::size_t>(lauf % 3)] = 6.0;
        std::vector<CRowHolz*> zeilen;
        std::vector<int> stuecke;
        for (int z = std::uniform_int_distribution<int>(1, 8)(zufall); z > 0; --z)
        {
            // Pieces are 0.3 to 5.5 m long, hence always shorter than the 6 m stock, which is why
            // the optimisation may leave no row over.
            CRowHolz* pHolz = Holz(std::uniform_int_distribution<int>(3, 55)(zufall) * 0.1,
                                   std::uniform_int_distribution<int>(1, 4)(zufall));
            zeilen.push_back(pHolz);
            // The comparison cut needs single pieces, so each row is spread into as many entries
            // as it has pieces, in the same millimetres the optimisation uses.
            for (int n = 0; n < pHolz->m_nStueck; ++n)
                stuecke.push_back(
                    CVerschnittOptimierung::InMillimeter(pHolz->GetEffectiveLength(), dSchnitt));
        }
        std::vector<CLagerholz> ergebnis;
        ASSERT_TRUE(CVerschnittOptimierung()
                        .Optimiere(zeilen, {Lager(laengen)}, dSchnitt, ergebnis, CRowHolz::kLager, -1)
                        .empty())
            << lauf;
        long long nVerbraucht = 0;
        std::map<const CRowHolz*, int> platziert;
        for (const CLagerholz& holz : ergebnis)
        {
            // The bar is converted with the cut as well; only then does the sum of the pieces,
            // each with its cut, compare rightly with it.
            const int nStange = CVerschnittOptimierung::InMillimeter(holz.m_Laengen[0], dSchnitt);
            nVerbraucht += nStange;
            int nSumme = 0;
            for (const CRowHolz* pHolz : holz.m_Zeilen)
            {
                nSumme += CVerschnittOptimierung::InMillimeter(pHolz->GetEffectiveLength(), dSchnitt);
                ++platziert[pHolz];
            }
            EXPECT_LE(nSumme, nStange) << lauf;
        }
        // operator[] yields 0 for a row that was never placed, so a forgotten row fails here just
        // as one placed too often does.
        for (const CRowHolz* pHolz : zeilen)
            EXPECT_EQ(platziert[pHolz], pHolz->m_nStueck) << lauf << " every piece exactly once";
        const int nLaengste =
            CVerschnittOptimierung::InMillimeter(*std::max_element(laengen.begin(), laengen.end()), dSchnitt);
        // The longest stock is strictly longer than every piece.
        EXPECT_LE(nVerbraucht, BesteAnpassung(stuecke, nLaengste)) << lauf;
    }
}
} // namespace verschnitt_optimierung_test
