// The tile course and its layout: the tile runs laid over a row's lath sections, the stages a
// course computes and clears, its stretch factors and the stored forms of the course and its
// layout, refused when damaged.
#include "model/rooflayers/PfannenLage.h"

#include "model/carriers/TraegerKennung.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/TeilungFolge.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/PfannenTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"
#include "values/ValueSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using archiv_test::Bytes;
using pfannen_test::Daten;
using pfannen_test::KursMitTeilung;
using pfannen_test::SchreibeTeilung;

constexpr double kTol = 1e-9;

// A course on no layer with its own data; its plane is missing, so both stretch factors are 1.
struct SKurs
{
    // The constructor hands the data over once; the course then keeps a copy of its own, so each
    // SKurs can be changed without touching another.
    SKurs(double dBreite, bool bHalbe) : pLage(new CPfannenLage)
    {
        pLage->UebernimmDaten(Daten(dBreite, bHalbe));
    }
    CRefPointer<CPfannenLage> pLage;
    CLagenTeilung teilung; // no rows, the grid at u = 0
};

// One row of lath sections (from, to) on a part.
void LegeLatten(CLagenPart& part, const std::vector<std::pair<double, double>>& abschnitte)
{
    part.SetzeZeilen(1);
    // ppEnde points to the link to be filled next, first the row's own and then that of the
    // section just added. The sections so keep the order given, and the first needs no special
    // case. GetZeile counts from 1, so the row must have been made before.
    CLattenAbschnitt** ppEnde = &part.GetZeile(1)->m_pLatten;
    for (const auto& [dVon, dBis] : abschnitte)
    {
        auto* pAbschnitt = new CLattenAbschnitt;
        pAbschnitt->SetBereich(dVon, dBis);
        *ppEnde = pAbschnitt;
        ppEnde = &pAbschnitt->m_pNaechster;
    }
}

struct SLauf
{
    double dVon;
    double dBis;
    int nAnzahl;
    int nFlags;
};

// The row's runs from the first laid to the last (the row's chain holds them the other way).
std::vector<SLauf> Laeufe(const CLagenPart& part)
{
    std::vector<SLauf> laeufe;
    // GetPfannen counts rows from 1, while BerechnePfannenZeile counts from 0: this is the row
    // computed there with index 0.
    for (const CPfannenZeile* p = part.GetPfannen(1); p; p = p->m_pNaechste)
        laeufe.insert(laeufe.begin(), {p->m_dVon, p->m_dBis, p->m_nAnzahl, p->m_nFlags});
    return laeufe;
}

// A course as version 2 stored it: a plane of the slope, empty faces, the flags, cut kind 2, no
// edges, identification, data, division or layout.
Bytes KursVersion2(double dNeigung, double dAzimut)
{
    // The order and types of the writes are the stored form itself. One value more or less would
    // shift everything read after it.
    return archiv_fassung::AlteFassung<CPfannenLage, CRefObject>(
        2,
        [&](CArchive& ar)
        {
            // The upward normal of a plane falling towards the azimuth at that slope.
            CEbene ebene(CPunkt(std::sin(dNeigung) * std::cos(dAzimut),
                                std::sin(dNeigung) * std::sin(dAzimut), std::cos(dNeigung)),
                         0.0);
            // The normal has length 1: a slope of 60 degrees with azimuth 0 gives (0.866, 0, 0.5).
            ebene.Serialize(ar);
            CRefObjectArray<CPfannenFlaeche> flaechen;
            flaechen.Serialize(ar);
            ar << LONG(CPfannenLage::FlaechenGesammelt) << LONG(2);
            // A null reference stands in the place of each object this course doesn't have, so
            // that the reader still finds every slot.
            for (int i = 0; i < 5; ++i)
                ar.WriteObject(nullptr);
            ar << 0.0;
            for (int i = 0; i < 3; ++i)
                ar.WriteObject(nullptr);
        });
}
// The division is written as a record and loaded again instead of being set up by calls. The lines
// lie at v0 + s, v0 + 2s and so on: n = 3, s = 1.0 and v0 = -0.5 give 0.5, 1.5 and 2.5.
CRefPointer<CLagenTeilung> Teilung(int n, double s, double v0)
{
    const CRefObjectArray<CPfannenFlaeche> keine;
    return archiv_test::Load<CLagenTeilung>(
        archiv_test::StoreWith([&](CArchive& ar) { SchreibeTeilung(ar, n, s, v0, keine); }));
}

// Rectangles of 4 x 3 in plan at these x, their verges without edge pantiles.
CRefObjectArray<CPfannenFlaeche> Rechtecke(const std::vector<double>& xs)
{
    // Each rectangle is 4 wide, so the positions 0 and 5 leave a gap from 4 to 5.
    CRefObjectArray<CPfannenFlaeche> flaechen;
    for (const double x : xs)
        flaechen.Add(pfannen_test::Rechteck(x, 0.0, x + 4.0, 3.0));
    return flaechen;
}

} // namespace

TEST(TeilungFolge, TileRunsStartAndEndOnTheGridWithHalfTilesWhereTheyFit)
{
    struct SFall
    {
        const char* pszName;
        bool bHalbe;
        std::vector<std::pair<double, double>> latten;
        std::vector<SLauf> laeufe;
        int nHalbe;
    };
    // The tile width is 0.4. Ends are moved outwards to the next grid line: 0.10 to 1.90 becomes
    // 0.0 to 2.0, five tiles. With half tiles the step is 0.2: 0.25 to 1.70 becomes 0.2 to 1.8,
    // which is a half, three whole and a half. Sections that meet after this make one run, as 0.0
    // to 1.2 and 1.2 to 1.6 do; 0.0 to 1.2 and 1.6 to 2.0 stay apart.
    const SFall faelle[] = {
        {"whole tiles over the ends", false, {{0.10, 1.90}}, {{0.0, 2.0, 5, 0}}, 0},
        {"half tiles at both ends",
         true,
         {{0.25, 1.70}},
         {{0.2, 1.8, 3, CPfannenZeile::HalbeAnfang | CPfannenZeile::HalbeEnde}},
         2},
        {"ends on grid lines", false, {{0.4, 1.2}}, {{0.4, 1.2, 2, 0}}, 0},
        {"a gap under a tile is bridged", false, {{0.10, 0.90}, {1.20, 1.50}}, {{0.0, 1.6, 4, 0}}, 0},
        {"a wider gap starts a new run",
         false,
         {{0.10, 0.90}, {1.70, 1.90}},
         {{0.0, 1.2, 3, 0}, {1.6, 2.0, 1, 0}},
         0},
    };
    for (const SFall& fall : faelle)
    {
        const SKurs kurs(0.4, fall.bHalbe);
        CLagenPart part;
        LegeLatten(part, fall.latten);
        // Made anew for each case, because the computation adds to the counts it is given.
        CLagenResult ergebnis;
        part.BerechnePfannenZeile(*kurs.pLage, kurs.teilung, 0, ergebnis);
        const std::vector<SLauf> laeufe = Laeufe(part);
        // A wrong number of runs ends the test here, before the loop indexes both lists together.
        ASSERT_EQ(laeufe.size(), fall.laeufe.size()) << fall.pszName;
        int nGanze = 0;
        for (std::size_t i = 0; i < laeufe.size(); ++i)
        {
            EXPECT_NEAR(laeufe[i].dVon, fall.laeufe[i].dVon, kTol) << fall.pszName;
            EXPECT_NEAR(laeufe[i].dBis, fall.laeufe[i].dBis, kTol) << fall.pszName;
            EXPECT_EQ(laeufe[i].nAnzahl, fall.laeufe[i].nAnzahl) << fall.pszName;
            EXPECT_EQ(laeufe[i].nFlags, fall.laeufe[i].nFlags) << fall.pszName;
            nGanze += laeufe[i].nAnzahl;
        }
        // The count of a run holds whole tiles only; half tiles at its ends appear as flags there
        // and are counted separately in the result.
        EXPECT_EQ(ergebnis.m_nGanze, nGanze) << fall.pszName;
        EXPECT_EQ(ergebnis.m_nHalbe, fall.nHalbe) << fall.pszName;
        // The tile pass leaves the laths as they were.
        std::vector<std::pair<double, double>> nachher;
        for (const CLattenAbschnitt* p = part.GetLatten(1); p; p = p->m_pNaechster)
            nachher.emplace_back(p->m_dVon, p->m_dBis);
        // Compared exactly and not within kTol: the limits must be the very ones that were laid.
        EXPECT_EQ(nachher, fall.latten) << fall.pszName;
    }
}

TEST(TeilungFolge, SectionsSplitUnderAVergeTileAreJoinedAgain)
{
    CLagenPart part;
    LegeLatten(part, {{0.1, 1.9}, {2.5, 3.0}});
    CLattenAbschnitt* pErster = part.GetLatten(1);
    pErster->m_nFlags = CLattenAbschnitt::Unterkante;
    // Teile splits the section and returns a piece of it. The flag is added with |=, so whatever
    // flags the piece already has stay.
    pErster->Teile(0.4)->m_nFlags |= CLattenAbschnitt::UnterRandpfanne;
    // Index 0 here and number 1 in GetLatten mean the same row.
    part.FuegeLattenZusammen(0);
    const CLattenAbschnitt* p = part.GetLatten(1);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->m_dVon, 0.1);
    EXPECT_DOUBLE_EQ(p->m_dBis, 1.9);
    // The mark for the verge tile disappears with the joint, while the flag the section had before
    // the split stays.
    EXPECT_EQ(p->m_nFlags, CLattenAbschnitt::Unterkante);
    ASSERT_NE(p->m_pNaechster, nullptr);
    EXPECT_DOUBLE_EQ(p->m_pNaechster->m_dVon, 2.5) << "a real gap stays";
}

TEST(TeilungFolge, ResultLinesFollowTheUnitOfTheSettings)
{
    // The expected texts are the English ones, so the library has to be loaded before any line is
    // made.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CSchichtResult ergebnis;
    SetzeGesetzt(ergebnis.m_Flaeche, 12.5);
    SetzeGesetzt(ergebnis.m_Latten, 40.25);
    // All the counts differ, so that two lines exchanged in the output would be noticed.
    ergebnis.m_nGanze = 120;
    ergebnis.m_nHalbe = 4;
    ergebnis.m_nRandLinks = 7;
    ergebnis.m_nRandRechts = 8;
    ergebnis.m_nLueftung = 2;
    ergebnis.m_nGrat = 11;
    ergebnis.m_nFirst = 9;
    struct SFall
    {
        int nFormat;
        const char* pszFlaeche;
        const char* pszLatten;
    };
    // One area and one length in four units: 12.5 m² are 125000 cm² and, divided by 0.3048²,
    // 134.5489 sq ft; 40.25 m divided by 0.3048 are 132.054 ft. The number of decimals changes
    // with the unit too, for areas 4, 2, 0 and 4, for lengths 3, 1, 0 and 3.
    const SFall faelle[] = {
        {0, "Roof planes at BE lath\t12.5000\tm\u00b2", "rn.m laths\t40.250\tm"},
        {1, "Roof planes at BE lath\t125000.00\tcm\u00b2", "rn.cm laths\t4025.0\tcm"},
        {2, "Roof planes at BE lath\t12500000\tmm\u00b2", "rn.mm laths\t40250\tmm"},
        {3, "Roof planes at BE lath\t134.5489\tsq ft", "rn.ft laths\t132.054\tft"},
    };
    for (const SFall& fall : faelle)
    {
        struct SEinstellung : CValueSettings
        {
            int nFormat = 0;
            int GetEingabeformat() const override { return nFormat; }
        } einstellung;
        einstellung.nFormat = fall.nFormat;
        // The installed settings are used by address. einstellung is declared first and so
        // destroyed last, after the installation that refers to it.
        const CScopedInstall<const CValueSettings> installiert(&einstellung);
        CStringArray zeilen;
        ergebnis.AusgabeZeilen(zeilen);
        ASSERT_EQ(zeilen.GetSize(), 9);
        // The area line contains a character outside ASCII, so the expected text takes the way
        // through CString as well.
        EXPECT_EQ(std::string(zeilen[0]), std::string(CString(fall.pszFlaeche))) << fall.nFormat;
        EXPECT_EQ(std::string(zeilen[1]), fall.pszLatten) << fall.nFormat;
        EXPECT_EQ(std::string(zeilen[2]), "Entire pantiles\t120\tpiece.");
        EXPECT_EQ(std::string(zeilen[3]), "Half pantiles\t4\tpiece.");
        EXPECT_EQ(std::string(zeilen[4]), "Left edge pantiles\t7\tpiece.");
        EXPECT_EQ(std::string(zeilen[5]), "Right edge pantiles\t8\tpiece.");
        EXPECT_EQ(std::string(zeilen[6]), "Ventilation tile\t2\tpiece.");
        EXPECT_EQ(std::string(zeilen[7]), "Hip pantiles\t11\tpiece.");
        EXPECT_EQ(std::string(zeilen[8]), "Ridge pantiles\t9\tpiece.");
    }
    CLagenResult summe;
    // Added twice, so that a sum which merely copied the last result would fail.
    summe.Addiere(ergebnis);
    summe.Addiere(ergebnis);
    EXPECT_DOUBLE_EQ(summe.m_Flaeche.m_Value, 25.0);
    EXPECT_EQ(summe.m_nGanze, 240);
    EXPECT_EQ(summe.m_nLueftung, 4);
}

TEST(PfannenLage, ADivisionWithoutRowsFinishesTheCourseWithNothingToLay)
{
    const SKurs kurs(0.3, false);
    CPfannenLage& lage = *kurs.pLage;
    // A course that has just taken data over still has its grid to check.
    EXPECT_TRUE(lage.GetFlags() & CPfannenLage::RasterPruefen);
    lage.Aktualisieren(TRUE);
    constexpr int kFertig = CPfannenLage::RasterGesetzt | CPfannenLage::TeileGebaut |
                            CPfannenLage::LattenGelegt | CPfannenLage::PfannenGelegt;
    // All four stages must be marked as done, not just some of them, hence the comparison with the
    // whole mask.
    EXPECT_EQ(lage.GetFlags() & kFertig, kFertig);
    // Finished stages don't imply that there is a division or a layout: both stay null here, and a
    // caller has to check for that.
    EXPECT_EQ(lage.GetTeilung(), nullptr);
    EXPECT_EQ(lage.GetTeilungFolge(), nullptr);
    EXPECT_FALSE(lage.Aktualisieren(TRUE)) << "nothing is left to do";
}

TEST(PfannenLage, TakingDataOverClearsTheStagesTheChangeReaches)
{
    const SKurs kurs(0.3, false);
    CPfannenLage& lage = *kurs.pLage;
    lage.Aktualisieren(TRUE);
    const int nFertig = lage.GetFlags();
    // A separate object with the same contents: what decides is the comparison of the values, not
    // the address.
    const CRefPointer<PFDataLage> gleich(new PFDataLage(lage.GetDaten()));
    EXPECT_FALSE(lage.UebernimmDaten(gleich)) << "data equal to its own change nothing";
    EXPECT_EQ(lage.GetFlags(), nFertig);

    const CRefPointer<PFDataLage> breiter(new PFDataLage(lage.GetDaten()));
    SetzeGesetzt(breiter->GetEindeckung().Breite, 0.32);
    EXPECT_TRUE(lage.UebernimmDaten(breiter));
    // Another tile width, 0.32 instead of 0.3, moves the grid across the rows and with it the
    // tiles. The laths don't depend on it, so their stage stays done.
    EXPECT_EQ(lage.GetFlags() & (CPfannenLage::RasterGesetzt | CPfannenLage::PfannenGelegt), 0);
    EXPECT_TRUE(lage.GetFlags() & CPfannenLage::LattenGelegt) << "the laths stay";
    // The conversion is called explicitly so that two plain pointers are compared.
    EXPECT_NE(lage.GetDaten(), breiter.operator PFDataLage*()) << "the course keeps a copy of its own";

    // Copied from the course after the first change, so it already has the width 0.32 and differs
    // in the overhang alone.
    const CRefPointer<PFDataLage> eingegeben(new PFDataLage(lage.GetDaten()));
    Double& oben = eingegeben->GetLatten().Ueberstand_Oben;
    oben.m_Value = 0.04;
    oben.m_Status = CBasisWert::kEntered;
    EXPECT_TRUE(lage.UebernimmDaten(eingegeben));
    EXPECT_TRUE(lage.GetFlags() & CPfannenLage::UeberstandEingegeben);
    EXPECT_EQ(lage.GetFlags() & CPfannenLage::FlaechenGesammelt, CPfannenLage::FlaechenGesammelt)
        << "level 1 keeps the faces";
    // An entered overhang is returned as it is and not computed.
    EXPECT_DOUBLE_EQ(lage.BerechneUeberstandOben(), 0.04);

    EXPECT_TRUE(lage.Invalidiere(0));
    // Level 0 goes further than the change of the overhang did: the collected faces are given up
    // as well, and only the request to check the grid is left. UeberstandEingegeben is kept out of
    // the comparison.
    EXPECT_EQ(lage.GetFlags() & ~CPfannenLage::UeberstandEingegeben, CPfannenLage::RasterPruefen);
    EXPECT_FALSE(lage.Invalidiere(0)) << "nothing more to clear";
    EXPECT_FALSE(lage.Invalidiere(5));
}

TEST(PfannenLage, StretchFactorsOfASlopeAcrossAndAlongItsLevelLines)
{
    const CAktuelleProjektVersion version;
    // An azimuth of 0.3 puts the eaves parallel to neither axis, so factors taken along x or y
    // wouldn't come out as 1 and 2.
    const double dAzimut = 0.3;
    const CRefPointer<CPfannenLage> pLage =
        archiv_test::Load<CPfannenLage>(KursVersion2(std::numbers::pi / 3.0, dAzimut));
    ASSERT_TRUE(pLage);
    const CPfannenLage& lage = *pLage;
    EXPECT_NEAR(lage.GetTraufWinkel(), lage.GetEbene().GetHorizontalWinkel(), kTol)
        << "a version 2 course takes the eaves angle from its plane";
    EXPECT_NEAR(lage.GetZeilenRichtung().z, 0.0, kTol) << "and lays its rows level";
    EXPECT_NEAR(lage.GetLaengenfaktorLatten(), 1.0, kTol);
    // A length in plan grows by 1 / cos 60° = 2 when it is measured up the slope.
    EXPECT_NEAR(lage.GetLaengenfaktorQuer(), 2.0, kTol) << "60 degrees across the level lines";
    // At 45 degrees to the eaves, half of the squared length counts once and half with the factor
    // 2²: 0.5 + 0.5 * 4 = 2.5, of which the root is taken.
    EXPECT_NEAR(lage.GetStreckfaktor(lage.GetTraufWinkel() + std::numbers::pi / 4.0), std::sqrt(2.5), kTol);
}

TEST(PfannenLage, TheCourseAndItsLayoutMatchTheirGoldenRecords)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CPfannenLage> pLage = archiv_test::Load<CPfannenLage>(KursVersion2(0.5, 1.0));
    ASSERT_TRUE(pLage);
    // The version 2 record has no data, so they are given to the course before it is compared and
    // stored.
    pLage->UebernimmDaten(Daten(0.3, true));
    // The return value tells whether a tile was already at the place: FALSE for the first call,
    // TRUE for the second, which adds nothing, as the size 1 below confirms.
    EXPECT_FALSE(pLage->SetzeLueftungsziegel(CPunkt(1.0, 2.0, 0.0)));
    EXPECT_TRUE(pLage->SetzeLueftungsziegel(CPunkt(1.0, 2.0, 0.0))) << "one tile at a place";
    const CRefPointer<CPfannenLage> pGelesen = golden_satz::WieGolden(*pLage, "PfannenLage-v5.hex");
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->GetLueftungsziegel().GetSize(), 1);
    // Vergleiche returns 0 for equal data.
    EXPECT_EQ(pGelesen->GetDaten()->Vergleiche(pLage->GetDaten()), 0);

    CTeilungFolge folge;
    LegeLatten(folge, {{0.1, 0.9}, {1.2, 1.9}});
    const SKurs kurs(0.4, false);
    folge.BerechnePfannenZeile(*kurs.pLage, kurs.teilung, 0, folge.GetErgebnis());
    SetzeGesetzt(folge.GetErgebnis().m_Flaeche, 3.5);
    const Bytes golden = golden_satz::Golden("TeilungFolge-v2.hex");
    EXPECT_TRUE(golden_satz::GleichGolden(archiv_test::Store(&folge), golden));
    archiv_test::LoadWith(golden,
                          [&](CArchive& ar)
                          {
                              // LeseEigenes returns a plain pointer that the caller owns, hence
                              // the unique_ptr here and the delete in the loop below.
                              std::unique_ptr<CTeilungFolge> pFolge(LeseEigenes<CTeilungFolge>(ar));
                              ASSERT_TRUE(pFolge);
                              // With tiles of 0.4 the sections become 0.0 to 1.2 and 1.2 to 2.0,
                              // one run of five tiles.
                              EXPECT_EQ(pFolge->GetErgebnis().m_nGanze, 5);
                              EXPECT_EQ(archiv_test::Store(pFolge.get()), golden);
                          });
    // Every shorter beginning of the record, from no byte to all but the last, has to end in an
    // exception. The delete matters only if a cut record is read after all.
    for (std::size_t n = 0; n < golden.size(); ++n)
        EXPECT_NE(archiv_test::LoadWith(golden.substr(0, n),
                                        [](CArchive& ar) { delete LeseEigenes<CTeilungFolge>(ar); }),
                  CArchiveException::none)
            << "cut at " << n;
}

TEST(PfannenLage, DamagedLayoutsAreRefused)
{
    const CAktuelleProjektVersion version;
    // A part that claims more rows than the bytes left could hold.
    const Bytes zuViele = archiv_test::StoreWith(
        [](CArchive& ar)
        {
            ar.WriteClass(CRuntimeClassOf<CLagenPart>::Get());
            ar << WORD(1);
            ar.WriteObject(nullptr);
            // A million rows are claimed, but just two null references follow.
            ar << LONG(1000000);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
        });
    EXPECT_NE(archiv_test::LoadWith(zuViele, [](CArchive& ar) { delete LeseEigenes<CLagenPart>(ar); }),
              CArchiveException::none);
    // A section whose next section is itself.
    const Bytes selbst = archiv_test::StoreWith(
        [](CArchive& ar)
        {
            ar.WriteClass(CRuntimeClassOf<CLattenAbschnitt>::Get());
            ar << WORD(1) << LONG(0) << 0.0 << 1.0 << 0.0;
            // The archive numbers classes and objects as they come: the class is 1 and the section
            // itself 2, so this reference leads back to the section being read. A chain like that
            // would never reach its null end.
            ar << WORD(2);
        });
    EXPECT_NE(archiv_test::LoadWith(selbst, [](CArchive& ar) { delete LeseEigenes<CLattenAbschnitt>(ar); }),
              CArchiveException::none);
    // A record slot of the course data holding a point.
    const Bytes punkt = archiv_fassung::AlteFassung<PFDataLage, CDialogTarget>(
        3,
        [](CArchive& ar)
        {
            // Readable bytes with an object of the wrong class, so the cause has to be badClass
            // and not just any failure.
            const CRefPointer<CObjPunkt> p(new CObjPunkt(CPunkt(1.0, 2.0, 3.0)));
            ar << p << p;
        });
    EXPECT_EQ(archiv_fassung::Ursache<PFDataLage>(punkt), CArchiveException::badClass);
}

TEST(TeilungFolge, AVergeWithEdgePantilesPutsOneVergeTileIntoEveryRowItSpans)
{
    const CAktuelleProjektVersion version;
    // A plane of 4 x 3 in plan, its left verge from (0, 3) to (0, 0); three lines at y 0.5, 1.5
    // and 2.5.
    const CRefPointer<CTraegerFlaeche> pTraeger = pfannen_test::Dachflaeche(
        {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
        {CTraegerKante::kTraufe, CTraegerKante::kOrtgang, CTraegerKante::kNachbar, CTraegerKante::kOrtgang});
    const CRefPointer<CPfannenFlaeche> pFlaeche = pfannen_test::Pfannenflaeche(*pTraeger, nullptr);
    CPfannenKante* pOrtgang = pfannen_test::KanteAb(*pFlaeche, 0, 3);
    ASSERT_NE(pOrtgang, nullptr);
    ASSERT_EQ(pOrtgang->GetTyp(), CPfannenKante::kOrtgangLinks);
    ASSERT_TRUE(pOrtgang->SetRandpfannen(TRUE));
    const CRefPointer<CLagenTeilung> pTeilung = Teilung(3, 1.0, -0.5);
    ASSERT_TRUE(pTeilung);

    // The switch on the verge is set in both passes. With a verge tile width of 0.0 there is still
    // nothing to place, and the tiles must start at the verge itself.
    for (const double dRand : {0.3, 0.0})
    {
        const SKurs kurs(0.3, false);
        const CRefPointer<PFDataLage> pDaten(new PFDataLage(kurs.pLage->GetDaten()));
        SetzeGesetzt(pDaten->GetEindeckung().PfanneBreiteLinks, dRand);
        kurs.pLage->UebernimmDaten(pDaten);
        CLagenPart part(pFlaeche, nullptr);
        part.SetzeZeilen(3);
        double dLatten = 0.0;
        for (int r = 0; r < 3; ++r)
            dLatten += part.BerechneLattenZeile(*kurs.pLage, *pTeilung, r);
        EXPECT_NEAR(dLatten, 12.0, kTol) << "three laths over the width";
        CLagenResult ergebnis;
        // The order of the passes matters. Laths come first, since the verge tiles split them; the
        // verge tiles come before the runs, so that these start behind them; a row is joined only
        // after its tiles are laid, because the runs need the split.
        part.BerechneRandpfannen(*kurs.pLage, *pTeilung, ergebnis);
        for (int r = 0; r < 3; ++r)
        {
            part.BerechnePfannenZeile(*kurs.pLage, *pTeilung, r, ergebnis);
            part.FuegeLattenZusammen(r);
        }
        EXPECT_EQ(ergebnis.m_nRandLinks, dRand > 0.0 ? 3 : 0) << dRand;
        EXPECT_EQ(ergebnis.m_nRandRechts, 0);
        for (int i = 1; i <= 3; ++i)
        {
            int nRand = 0;
            for (const CPfannenZeile* p = part.GetPfannen(i); p; p = p->m_pNaechste)
                if (p->m_nFlags & CPfannenZeile::Randpfanne)
                {
                    ++nRand;
                    EXPECT_NEAR(p->m_dVon, 0.0, kTol);
                    EXPECT_NEAR(p->m_dBis, 0.3, kTol);
                    // The verge tile is an entry in the row's chain like a run, but has the count
                    // 0, so it isn't taken for a whole tile.
                    EXPECT_EQ(p->m_nAnzahl, 0);
                }
            EXPECT_EQ(nRand, dRand > 0.0 ? 1 : 0) << "row " << i;
            const CLattenAbschnitt* pLatte = part.GetLatten(i);
            ASSERT_NE(pLatte, nullptr);
            EXPECT_EQ(pLatte->m_pNaechster, nullptr) << "the verge split is joined again";
            EXPECT_NEAR(pLatte->GetLaenge(), 4.0, kTol);
        }
        // The tiles start behind the verge tile: 0.3 to 4.2 in steps of 0.3 with the verge, 0 to
        // 4.2 without.
        EXPECT_EQ(ergebnis.m_nGanze, dRand > 0.0 ? 3 * 13 : 3 * 14) << dRand;
    }
}

TEST(PfannenLage, OnALayerTheGlobalDataAreAlwaysTakenAndUndoGoesBackToThem)
{
    const CRefPointer<CPfannenSchicht> pSchicht(new CPfannenSchicht(FALSE, nullptr, nullptr));
    PFDataGlobal global;
    SetzeGesetzt(global.GetEindeckung().Breite, 0.3);
    SetzeGesetzt(global.GetLatten().Teilungsabstand, 0.33);
    pSchicht->SetGlobaleDaten(&global, TRUE);
    const CRefPointer<CTraegerKennung> pKennung(new CTraegerKennung(pSchicht, nullptr));
    CPfannenLage* pLage = pSchicht->GetPfannenLage(pKennung);
    ASSERT_NE(pLage, nullptr);
    PFDataLage* pGlobal = pSchicht->GetGlobaleDaten();
    // The same object and not an equal copy, unlike a course that takes data of its own.
    EXPECT_EQ(pLage->GetDaten(), pGlobal) << "a new course starts from the layer's data";

    const CRefPointer<PFDataLage> pEigene(new PFDataLage(pGlobal));
    Double& oben = pEigene->GetLatten().Ueberstand_Oben;
    oben.m_Value = 0.06;
    oben.m_Status = CBasisWert::kEntered;
    EXPECT_TRUE(pLage->UebernimmDaten(pEigene));
    EXPECT_NE(pLage->GetDaten(), pGlobal);
    EXPECT_TRUE(pLage->GetFlags() & CPfannenLage::UeberstandEingegeben);

    pLage->ZurueckAufGlobal();
    // Going back replaces the pointer as well, drops the mark of the entered overhang and has the
    // grid checked again.
    EXPECT_EQ(pLage->GetDaten(), pGlobal);
    EXPECT_FALSE(pLage->GetFlags() & CPfannenLage::UeberstandEingegeben);
    EXPECT_TRUE(pLage->GetFlags() & CPfannenLage::RasterPruefen);

    // New global data equal to the course's own: the course takes them all the same.
    const CRefPointer<PFDataLage> pEigene2(new PFDataLage(pGlobal));
    SetzeGesetzt(pEigene2->GetLatten().Ueberstand_Oben, 0.07);
    EXPECT_TRUE(pLage->UebernimmDaten(pEigene2));
    PFDataGlobal neu(pGlobal);
    SetzeGesetzt(neu.GetLatten().Ueberstand_Oben, 0.07);
    // Without this equality the last check would say nothing about the case meant here.
    ASSERT_EQ(neu.Vergleiche(pLage->GetDaten()), 0);
    pSchicht->SetGlobaleDaten(&neu, FALSE);
    // Equal contents can't be told apart by value, so the address shows that the course has given
    // up its own copy. The layer is asked again, as its data were just set anew.
    EXPECT_EQ(pLage->GetDaten(), pSchicht->GetGlobaleDaten());
}

TEST(PfannenLage, AVentilationTileReplacesOneEntireTileOfThePartThatHoldsIt)
{
    const CAktuelleProjektVersion version;
    // The faces go from x = 0 to 4 and from 5 to 9; the ventilation tile at (1, 1) lies on the
    // first one.
    const CRefPointer<CPfannenLage> pLage = KursMitTeilung(Rechtecke({0.0, 5.0}), {CPunkt(1.0, 1.0, 0.0)});
    ASSERT_TRUE(pLage);
    ASSERT_NE(pLage->GetTeilung(), nullptr);
    pLage->Aktualisieren(TRUE);
    const CLagenResult* pErgebnis = pLage->GetErgebnis();
    ASSERT_NE(pErgebnis, nullptr);
    // Three rows of 14 tiles on each face, one of them a ventilation tile.
    EXPECT_EQ(pErgebnis->m_nGanze, 2 * 3 * 14 - 1);
    EXPECT_EQ(pErgebnis->m_nLueftung, 1);
    EXPECT_NEAR(pErgebnis->m_Latten.m_Value, 2 * 3 * 4.0, kTol);
    EXPECT_NEAR(pErgebnis->m_Flaeche.m_Value, 2 * 12.0, kTol);
    EXPECT_TRUE(pLage->HatPfannenZeilen());

    // The queries find the lath and the run at a point.
    int nZeile = -1;
    double dAbstand = 0.0;
    const CLattenAbschnitt* pLatte = pLage->FindeLatte(CPunkt(2.0, 1.5, 0.0), &dAbstand, &nZeile);
    ASSERT_NE(pLatte, nullptr);
    EXPECT_NEAR(pLatte->m_dPosition, 1.5, kTol);
    EXPECT_EQ(nZeile, 2) << "on line 2";
    EXPECT_NEAR(dAbstand, 1.0, kTol);
    pLage->FindeLatte(CPunkt(2.0, 1.0, 0.0), &dAbstand, &nZeile);
    // The point at y = 1.0 is halfway between the lines at 0.5 and 1.5, and 0 stands for no line;
    // lines themselves count from 1.
    EXPECT_EQ(nZeile, 0) << "in the middle of a band";
    EXPECT_NEAR(pLage->GetAbstandUnten(CPunkt(2.0, 1.0, 0.0)), 0.5, kTol);
    EXPECT_NEAR(pLage->GetAbstandOben(CPunkt(2.0, 1.2, 0.0)), 0.3, kTol);
    const CPfannenZeile* pLauf = pLage->FindePfannenZeile(CPunkt(6.0, 1.0, 0.0));
    ASSERT_NE(pLauf, nullptr);
    // Not 5.0, where the face begins: both faces share one grid, and 4.8 is its last line before
    // the face.
    EXPECT_NEAR(pLauf->m_dVon, 4.8, kTol);
    // The run on the first face ends at 4.2 and the next begins at 4.8, so 4.5 is on neither.
    EXPECT_EQ(pLage->FindePfannenZeile(CPunkt(4.5, 1.0, 0.0)), nullptr) << "between the faces";
}

TEST(PfannenLage, VergeStepsAreTheDistancesToTheGridLinesAroundTheVerge)
{
    const CAktuelleProjektVersion version;
    // A face from x 0.07 to 3.97: both verges 0.07 beyond a grid line of the 0.3 tiles.
    const CRefPointer<CTraegerFlaeche> pTraeger = pfannen_test::Dachflaeche(
        {{0.07, 0}, {3.97, 0}, {3.97, 3}, {0.07, 3}},
        {CTraegerKante::kTraufe, CTraegerKante::kOrtgang, CTraegerKante::kNachbar, CTraegerKante::kOrtgang});
    CRefObjectArray<CPfannenFlaeche> flaechen;
    flaechen.Add(pfannen_test::Pfannenflaeche(*pTraeger, nullptr));
    const CRefPointer<CPfannenLage> pLage = KursMitTeilung(flaechen, {});
    ASSERT_TRUE(pLage);
    CPfannenFlaeche& flaeche = *pLage->GetFlaechen().GetAt(0);
    struct SFall
    {
        double x, y;
        double d1, d2;
    };
    // The first step goes into the face, the second out of it. From 3.97 it is 0.07 back to 3.9
    // and 0.23 on to 4.2; from 0.07 it is 0.23 in to 0.3 and 0.07 out to 0.0, so the numbers
    // change places.
    const SFall faelle[] = {{3.97, 0, 0.07, 0.23}, {0.07, 3, 0.23, 0.07}};
    for (const SFall& fall : faelle)
    {
        CPfannenKante* pOrtgang = pfannen_test::KanteAb(flaeche, fall.x, fall.y);
        ASSERT_NE(pOrtgang, nullptr);
        double d1 = 0.0, d2 = 0.0;
        ASSERT_TRUE(pLage->GetVerschiebeSchritte(pOrtgang, d1, d2));
        EXPECT_NEAR(d1, fall.d1, 1e-9) << fall.x;
        EXPECT_NEAR(d2, fall.d2, 1e-9) << fall.x;
        // Refused, so the face is still unmoved for the next case and for finding the eaves below.
        EXPECT_FALSE(pLage->VerschiebeKante(pOrtgang, 0.000001)) << "a move below the tolerance";
    }

    CPfannenKante* pTraufe = pfannen_test::KanteAb(flaeche, 0.07, 0);
    ASSERT_NE(pTraufe, nullptr);
    EXPECT_TRUE(pLage->SetzeAusrichtungsKante(pTraufe));
    EXPECT_EQ(pLage->GetTraufKante(), pTraufe);
    EXPECT_TRUE(pTraufe->GetFlags() & CPfannenKante::AusrichtungsKante);
    // Read after the edge was accepted, so that the repeated call can be shown to clear no stage.
    const int nFlags = pLage->GetFlags();
    EXPECT_FALSE(pLage->SetzeAusrichtungsKante(pTraufe)) << "already the reference";
    EXPECT_EQ(pLage->GetFlags(), nFlags);
    EXPECT_FALSE(pLage->SetzeAusrichtungsKante(nullptr));
}

TEST(PfannenLage, TheFirstVersionHoldsNothingAndAnUnknownOneIsRefused)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CPfannenLage> pErste = archiv_test::Load<CPfannenLage>(
        archiv_fassung::AlteFassung<CPfannenLage, CRefObject>(1, [](CArchive&) {}));
    ASSERT_TRUE(pErste);
    // Not even the request to check the grid is set, unlike in a newly made course.
    EXPECT_EQ(pErste->GetFlags(), 0);
    EXPECT_EQ(pErste->GetSchnittArt(), 2);
    EXPECT_NEAR(pErste->GetZeilenRichtung().x, 1.0, kTol) << "the rows run level at the eaves angle 0";
    // The stored form is at version 5, so 6 is the first unknown one. The record is empty behind
    // its version, and the cause must still be badSchema: the version is refused before any
    // contents are read.
    EXPECT_EQ(archiv_fassung::Ursache<CPfannenLage>(
                  archiv_fassung::AlteFassung<CPfannenLage, CRefObject>(6, [](CArchive&) {})),
              CArchiveException::badSchema);
}
