// Rooms: their stored form, the shape score, and how build-ups find their room's new region.
#include "model/floors/Zimmer.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Geschoss.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

namespace
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;

// The rectangle from (x0, y0) to (x1, y1), counter-clockwise from its lower left corner.
std::vector<CPunkt> Rechteck(double x0, double y0, double x1, double y1)
{
    // Lists the lower edge first, so the first edge runs along y0 and the inside lies above it;
    // the search by the point inside the first edge depends on this order.
    return {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}};
}

// The helpers hand out raw pointers. Regions and build-ups stay alive through the references in
// m_Bereiche and m_Aufbauten, rooms through the store they are added to, so a test may use the
// pointers until its end without holding references.
class Zimmer : public ProjektSpeicherTest
{
protected:
    // A region of the storey through these corners.
    CBodenaufbau_Wahl_Traegerflaeche* Bereich(const std::vector<CPunkt>& ecken)
    {
        // Only the references move when the vector grows, so region pointers returned earlier stay
        // valid.
        m_Bereiche.emplace_back(new CBodenaufbau_Wahl_Traegerflaeche(m_pGeschoss, m_pGeschoss));
        m_Bereiche.back()->SetPunkteArray(ecken.data(), static_cast<int>(ecken.size()), true, true, 0);
        return m_Bereiche.back();
    }
    // A build-up of the kind on a region through these corners.
    template <class Aufbau> Aufbau* AufbauAuf(const std::vector<CPunkt>& ecken)
    {
        CRefPointer<Aufbau> pAufbau(new Aufbau);
        pAufbau->SetBereich(Bereich(ecken));
        m_Aufbauten.emplace_back(pAufbau);
        return pAufbau;
    }
    // A room of the store.
    template <class Aufbau> CZimmer* ZimmerMit(Aufbau* pAufbau)
    {
        // The local reference ends with the return; from then on the store keeps the room.
        CRefPointer<CZimmer> pZimmer(new CZimmer(pAufbau));
        pZimmer->AddToDataBase(FALSE);
        return pZimmer;
    }

    // Members are made in this order and destroyed in reverse, so the library is there before the
    // storey is constructed and outlives the references below it.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    // The layers of a build-up hold typed values, read in the form present files have them.
    CAktuelleProjektVersion m_Fassung;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    std::vector<CRefPointer<CBodenaufbau_Wahl_Traegerflaeche>> m_Bereiche;
    std::vector<CRefPointer<CSchichten>> m_Aufbauten;
};

// A room read from the bytes, its build-ups held here (the room does not own them); the cause of
// a refusal.
struct GelesenesZimmer
{
    // Stays null when the reading fails before the room is complete, so nUrsache has to be checked
    // before the room is used.
    CRefPointer<CZimmer> pZimmer;
    std::vector<CRefPointer<CSchichten>> aufbauten;
    int nUrsache = CArchiveException::none;
};

GelesenesZimmer Gelesen(const archiv_test::Bytes& bytes)
{
    GelesenesZimmer gelesen;
    gelesen.nUrsache =
        archiv_test::LoadWith(bytes,
                              [&](CArchive& ar)
                              {
                                  gelesen.pZimmer = ReadObjectOf<CZimmer>(ar);
                                  CZimmer& z = *gelesen.pZimmer;
                                  // The references are taken while still inside the load, because
                                  // nothing else holds the build-ups once the archive is done. A
                                  // build-up the record lacks gives a null entry.
                                  gelesen.aufbauten = {static_cast<CSchichten*>(z.m_pBodenaufbau),
                                                       static_cast<CSchichten*>(z.m_pUnterbau)};
                                  // The array of linings counts from 1 and its upper bound is the
                                  // last valid index, so the loop does nothing for a room without
                                  // linings.
                                  for (int i = 1; i <= z.m_DachUnterbauten.GetUpperBound(); ++i)
                                      gelesen.aufbauten.emplace_back(z.m_DachUnterbauten.GetAt(i));
                              });
    return gelesen;
}

TEST_F(Zimmer, StoredInVersion2)
{
    // The room's own fields: no lining and two empty references.
    CRefPointer<CZimmer> pLeer(new CZimmer);
    // A mark other than kNeu is set before storing to show that it is not carried through the
    // record: the room read back below is kNeu again.
    pLeer->m_nZuordnung = CZimmer::kBodenZugeordnet;
    const archiv_test::Bytes golden = golden_satz::Golden("Zimmer-v2.hex");
    EXPECT_TRUE(golden_satz::GleichGolden(archiv_test::Store(pLeer), golden));
    const GelesenesZimmer leer = Gelesen(golden);
    ASSERT_EQ(leer.nUrsache, CArchiveException::none);
    EXPECT_EQ(leer.pZimmer->m_nZuordnung, CZimmer::kNeu);
    archiv_fassung::JederAbschnittScheitert<CZimmer>(golden);
}

TEST_F(Zimmer, Version1HasNoLiningsAndOtherVersionsAreRefused)
{
    // The fields of a version 1 record: the floor build-up, then an empty reference for the
    // sub-floor, and nothing for linings.
    const auto aufbauten = [](CArchive& ar)
    {
        CRefPointer<CBodenaufbauschichten> pBoden(new CBodenaufbauschichten);
        pBoden->SetStaerke(0, 0.05);
        ar.WriteObject(pBoden);
        ar.WriteObject(nullptr);
    };
    const GelesenesZimmer v1 = Gelesen(AlteFassung<CZimmer, CDataBaseObject>(1, aufbauten));
    ASSERT_EQ(v1.nUrsache, CArchiveException::none);
    EXPECT_NE(v1.pZimmer->m_pBodenaufbau, nullptr);
    EXPECT_EQ(v1.pZimmer->m_pUnterbau, nullptr);
    EXPECT_EQ(v1.pZimmer->m_DachUnterbauten.GetSize(), 0);
    EXPECT_EQ(v1.pZimmer->m_nZuordnung, CZimmer::kNeu);

    // The versions next to the two that can be read, one below and one above.
    for (WORD wVersion : {WORD{0}, WORD{3}})
        EXPECT_EQ(Ursache<CZimmer>(AlteFassung<CZimmer, CDataBaseObject>(wVersion, aufbauten)),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(Zimmer, ShapeScoreOfCentroidShiftAndCornerDistances)
{
    const std::vector<CPunkt> quadrat = Rechteck(0.0, 0.0, 1.0, 1.0);
    struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> polygon;
        // The expected score; from 1000 on it is only a lower bound, the mark of shapes that
        // cannot be compared because their corner counts differ.
        double dAbstand;
    };
    // The score is the centroid shift plus the squared corner distances left after that shift. For
    // the 1.2 wide rectangle the centroid goes from x = 0.5 to 0.6; the square's corners, moved to
    // x = 0.1 and 1.1, each miss 0 or 1.2 by 0.1, which gives 4 * 0.01 + 0.1 = 0.14.
    const Fall faelle[] = {
        {"the same square", quadrat, 0.0},
        {"shifted by 0.1", Rechteck(0.1, 0.0, 1.1, 1.0), 0.1},
        // Each corner moved by the centroid shift (0.1, 0) lies 0.1 from the nearest corner.
        {"0.2 wider", Rechteck(0.0, 0.0, 1.2, 1.0), 4 * 0.01 + 0.1},
        {"a pentagon", {{0, 0, 0}, {0.5, -0.1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1000.0},
    };
    CBodenaufbau_Wahl_Traegerflaeche* pQuadrat = Bereich(quadrat);
    for (const Fall& fall : faelle)
    {
        if (fall.dAbstand >= 1000.0)
            EXPECT_GE(FormAbstand(*pQuadrat, fall.polygon), fall.dAbstand) << fall.pszName;
        else
            EXPECT_NEAR(FormAbstand(*pQuadrat, fall.polygon), fall.dAbstand, 1e-12) << fall.pszName;
    }
    // The square shifted by 0.1 against a pentagon is no match even at the floor threshold.
    ZimmerMit(AufbauAuf<CBodenaufbauschichten>(quadrat));
    // The extra corner bulges the lower edge by only 0.1, so the position alone would be far
    // within the threshold; the fifth corner is what prevents the match. The same rectangle
    // without it is found below.
    std::vector<CPunkt> fuenfeck = Rechteck(0.1, 0.0, 1.1, 1.0);
    fuenfeck.insert(fuenfeck.begin() + 1, CPunkt(0.6, -0.1, 0.0));
    EXPECT_EQ(FindeZimmerFuerBoden(fuenfeck, 5.5), nullptr);
    EXPECT_NE(FindeZimmerFuerBoden(Rechteck(0.1, 0.0, 1.1, 1.0), 5.5), nullptr);
}

// Floors and sub-floors match up to and including their limit (5.5 as passed in, 5.0 built in),
// while linings match only below 5.0. The limits can be represented exactly as doubles, so the
// tests can stand right on them.
TEST_F(Zimmer, ThresholdsOfFloorsSubFloorsAndLinings)
{
    // A shifted copy scores exactly its shift.
    const std::vector<CPunkt> quadrat = Rechteck(0.0, 0.0, 1.0, 1.0);
    CZimmer* pBoden = ZimmerMit(AufbauAuf<CBodenaufbauschichten>(quadrat));
    EXPECT_EQ(FindeZimmerFuerBoden(Rechteck(5.5, 0.0, 6.5, 1.0), 5.5), pBoden);
    EXPECT_EQ(FindeZimmerFuerBoden(Rechteck(5.6, 0.0, 6.6, 1.0), 5.5), nullptr);

    // The floor's room on the same square is still in the store, so this also shows that the
    // search for a sub-floor passes over rooms that have only a floor.
    CZimmer* pUnterbau = ZimmerMit(AufbauAuf<CUnterbauschichten>(quadrat));
    EXPECT_EQ(FindeZimmerFuerUnterbau(*Bereich(Rechteck(5.0, 0.0, 6.0, 1.0))), pUnterbau);
    EXPECT_EQ(FindeZimmerFuerUnterbau(*Bereich(Rechteck(5.1, 0.0, 6.1, 1.0))), nullptr);
    // Another storey's region never matches.
    CRefPointer<CGeschoss> pAnderes(new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4));
    // The same square would score 0, so only the storey can keep it from matching.
    CBodenaufbau_Wahl_Traegerflaeche anderer(pAnderes, pAnderes);
    anderer.SetPunkteArray(quadrat.data(), 4, true, true, 0);
    EXPECT_EQ(FindeZimmerFuerUnterbau(anderer), nullptr);

    CDachunterbauschichten* pDach = AufbauAuf<CDachunterbauschichten>(quadrat);
    CZimmer* pDachZimmer = ZimmerMit(pDach);
    // The regions are passed by reference, and a region that finds its lining is taken out of the
    // list. At a shift of exactly 5.0 it stays in and the lining keeps its old region.
    std::vector<CBodenaufbau_Wahl_Traegerflaeche*> genau5{Bereich(Rechteck(5.0, 0.0, 6.0, 1.0))};
    DachUnterbautenZuordnen(genau5, m_pGeschoss);
    EXPECT_EQ(genau5.size(), 1u);
    EXPECT_NE(pDach->GetBereich(), genau5[0]);
    std::vector<CBodenaufbau_Wahl_Traegerflaeche*> darunter{Bereich(Rechteck(4.9, 0.0, 5.9, 1.0))};
    // Kept beforehand, because the call empties the list.
    CBodenaufbau_Wahl_Traegerflaeche* pNeu = darunter[0];
    DachUnterbautenZuordnen(darunter, m_pGeschoss);
    EXPECT_TRUE(darunter.empty());
    EXPECT_EQ(pDach->GetBereich(), pNeu);
    EXPECT_TRUE(pDachZimmer->m_nZuordnung & CZimmer::kDachUnterbautenZugeordnet);
}

TEST_F(Zimmer, TheRoomOfARegionHoldsThePointJustInsideItsFirstEdge)
{
    // The test point of the unit square is (0.5, 0.1).
    CZimmer* pStreifen = ZimmerMit(AufbauAuf<CBodenaufbauschichten>(Rechteck(0.0, 0.05, 1.0, 0.15)));
    CZimmer* pOben = ZimmerMit(AufbauAuf<CBodenaufbauschichten>(Rechteck(0.0, 0.15, 1.0, 1.0)));
    EXPECT_EQ(FindeZimmerZuFlaeche(*Bereich(Rechteck(0.0, 0.0, 1.0, 1.0))), pStreifen);
    EXPECT_EQ(FindeZimmerZuFlaeche(*Bereich(Rechteck(0.0, 0.1, 1.0, 1.0))), pOben);
    EXPECT_EQ(FindeZimmerZuFlaeche(*Bereich(Rechteck(2.0, 0.0, 3.0, 1.0))), nullptr);
}

TEST_F(Zimmer, ResettingMarksRoomsWithoutBuildUps)
{
    CZimmer* pMit = ZimmerMit(AufbauAuf<CBodenaufbauschichten>(Rechteck(0.0, 0.0, 1.0, 1.0)));
    CRefPointer<CZimmer> pOhne(new CZimmer);
    pOhne->AddToDataBase(FALSE);
    // A null storey resets the rooms whatever their storey; a room without any build-up gets
    // kOhneAufbau instead of the value passed.
    ZuordnungZuruecksetzen(7, nullptr);
    EXPECT_EQ(pMit->m_nZuordnung, 7);
    EXPECT_EQ(pOhne->m_nZuordnung, CZimmer::kOhneAufbau);
    // The room without build-ups is still in the store and has no storey to ask for, as the last
    // check shows, so a reset limited to one storey must get past it without throwing.
    ZuordnungZuruecksetzen(0, m_pGeschoss);
    EXPECT_EQ(pMit->m_nZuordnung, 0);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhne->GetGeschoss(); }));
}

TEST_F(Zimmer, AfterTheWallsMovedAFloorBuildUpLiesOnTheRoomTheyEnclose)
{
    // A square of walls 0.3 thick inside the outline encloses (0.3, 0.3) to (3.7, 3.7).
    NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}), 0.3);
    // Lies 0.05 to the right of the enclosed square, well within reach of a match, while the
    // build-up at x = 20 is more than 19 away.
    CBodenaufbauschichten* pVerschoben = AufbauAuf<CBodenaufbauschichten>(Rechteck(0.35, 0.3, 3.75, 3.7));
    CZimmer* pZimmer = ZimmerMit(pVerschoben);
    CBodenaufbauschichten* pFern = AufbauAuf<CBodenaufbauschichten>(Rechteck(20.0, 0.0, 23.0, 3.0));
    const CBodenaufbau_Wahl_Traegerflaeche* pFernerBereich = pFern->GetBereich();
    CZimmer* pFernesZimmer = ZimmerMit(pFern);

    ZimmerAktualisieren(*m_pGeschoss);
    EXPECT_TRUE(pZimmer->m_nZuordnung & CZimmer::kBodenZugeordnet);
    ASSERT_NE(pVerschoben->GetBereich(), nullptr);
    std::vector<CPunkt> ecken = BereichsEcken(*pVerschoben->GetBereich());
    // Without this check an empty corner list would pass the loop below unnoticed.
    ASSERT_EQ(ecken.size(), 4u);
    // Each coordinate may be either wall face, so the check does not depend on the corner at which
    // the new region starts.
    for (const CPunkt& ecke : ecken)
    {
        EXPECT_NEAR(std::min(std::fabs(ecke.x - 0.3), std::fabs(ecke.x - 3.7)), 0.0, 1e-9);
        EXPECT_NEAR(std::min(std::fabs(ecke.y - 0.3), std::fabs(ecke.y - 3.7)), 0.0, 1e-9);
    }
    EXPECT_FALSE(pFernesZimmer->m_nZuordnung & CZimmer::kBodenZugeordnet);
    // Comparing addresses is reliable here: m_Bereiche still holds the old region, so no new one
    // can take its place in memory.
    EXPECT_EQ(pFern->GetBereich(), pFernerBereich);
}

} // namespace

TEST_F(Zimmer, BuildUpsWithLayersAreReadBackAndWrittenAgainTheSame)
{
    // The three thicknesses differ, so build-ups read back into the wrong place would show. The
    // local references keep the build-ups alive, since the room does not own them.
    CRefPointer<CBodenaufbauschichten> pBoden(new CBodenaufbauschichten);
    pBoden->SetStaerke(0, 0.05);
    CRefPointer<CUnterbauschichten> pUnterbau(new CUnterbauschichten);
    pUnterbau->SetStaerke(0, 0.03);
    CRefPointer<CDachunterbauschichten> pDach(new CDachunterbauschichten);
    pDach->SetStaerke(0, 0.02);
    CRefPointer<CZimmer> pZimmer(new CZimmer(static_cast<CBodenaufbauschichten*>(pBoden)));
    pZimmer->m_pUnterbau = pUnterbau;
    pZimmer->m_DachUnterbauten.Add(pDach);

    const archiv_test::Bytes golden = golden_satz::Golden("Zimmer-Schichten-v2.hex");
    EXPECT_TRUE(golden_satz::GleichGolden(archiv_test::Store(pZimmer), golden));
    const GelesenesZimmer gelesen = Gelesen(golden);
    ASSERT_EQ(gelesen.nUrsache, CArchiveException::none);
    const CZimmer& z = *gelesen.pZimmer;
    ASSERT_NE(z.m_pBodenaufbau, nullptr);
    ASSERT_NE(z.m_pUnterbau, nullptr);
    ASSERT_EQ(z.m_DachUnterbauten.GetSize(), 1);
    EXPECT_DOUBLE_EQ(z.m_pBodenaufbau->GetStaerke(0), 0.05);
    EXPECT_DOUBLE_EQ(z.m_pUnterbau->GetStaerke(0), 0.03);
    EXPECT_DOUBLE_EQ(z.m_DachUnterbauten.GetAt(1)->GetStaerke(0), 0.02);
    // Storing the room that was read also covers what the thickness checks above do not look at: a
    // field lost in reading would change the bytes.
    EXPECT_TRUE(golden_satz::GleichGolden(archiv_test::Store(gelesen.pZimmer), golden));
    archiv_fassung::JederAbschnittScheitert<CZimmer>(golden);
}
