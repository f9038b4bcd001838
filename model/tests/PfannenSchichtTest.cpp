// The tile layer: its place at the head of the chain, its ridge and hip tiles, and its stored form
// with every damaged read refused.
#include "model/rooflayers/PfannenSchicht.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GoldenSaetze.h"

#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerKante.h"
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <gtest/gtest.h>

namespace pfannen_schicht_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The chain of layers is reached through free functions, so a layer made in one test would still
// be there for the next. The tests below count on an empty chain at their start.
class PfannenSchichtTest : public DachProjektTest
{
protected:
    void TearDown() override
    {
        // The chain is emptied while the base fixture's project still stands, so this comes before
        // the base TearDown.
        EntferneSchichtDaecher();
        DachProjektTest::TearDown();
    }
};

// Global data whose covering has the given ridge tile length.
CRefPointer<PFDataGlobal> MitFirstziegel(double dLaenge)
{
    CRefPointer<PFDataGlobal> pDaten(new PFDataGlobal);
    pDaten->GetEindeckung().FirstziegelLaenge = Double(dLaenge);
    return pDaten;
}

// An edge of the carrier kind along x of the given length into the layer's point/edge set.
void Kante(CPfannenSchicht& schicht, int nArt, double dLaenge, double y)
{
    // Both ends share y and z, so the edge is exactly dLaenge long. Callers pass a different y per
    // edge to keep the edges apart.
    schicht.GetGeoSet()->InsertKante(new CTraegerKante(CPunkt(0, y, 5), CPunkt(dLaenge, y, 5), nArt));
}
} // namespace

TEST_F(PfannenSchichtTest, AskedForItIsMadeOnceAtTheHeadOfTheChain)
{
    // FALSE only looks and must be asked first, because the layer made with TRUE below stays in
    // the chain.
    EXPECT_EQ(GetPfannenSchicht(FALSE, nullptr), nullptr);
    EXPECT_EQ(GetAktuellePfannenLage(nullptr), nullptr) << "no tile layer, no course";
    CSchichtDach* pSchicht = GetPfannenSchicht(TRUE, nullptr);
    ASSERT_NE(pSchicht, nullptr);
    EXPECT_EQ(pSchicht->AlsPfannenSchicht(), pSchicht);
    EXPECT_EQ(GetSchichtDachKopf(), pSchicht);
    EXPECT_EQ(GetPfannenSchicht(TRUE, nullptr), pSchicht);
    EXPECT_EQ(GetSchichtDach(FALSE, nullptr), nullptr) << "the tile layer is no plain layered body";
    auto* pPfannen = static_cast<CPfannenSchicht*>(pSchicht);
    ASSERT_NE(pPfannen->GetPfannenKantenSet(), nullptr);
    // A new layer has its edge set at once, but global data only after SetGlobaleDaten.
    EXPECT_EQ(pPfannen->GetGlobaleDaten(), nullptr);
}

TEST_F(PfannenSchichtTest, RidgeAndHipTilesAreCountedPerEdgeInWholeTiles)
{
    const CRefPointer<CPfannenSchicht> pSchicht(new CPfannenSchicht(FALSE, nullptr, nullptr));
    // The update runs before the edges go in by hand; the counts below rest on these four edges
    // alone.
    pSchicht->Aktualisieren(nullptr, -1);
    Kante(*pSchicht, CTraegerKante::kNachbar, 2.2, 0);
    Kante(*pSchicht, CTraegerKante::kNachbar, 1.0, 1);
    Kante(*pSchicht, CTraegerKante::kFirstSteigend, 3.05, 2);
    Kante(*pSchicht, CTraegerKante::kTraufe, 9.0, 3);
    // The edges are already in place here, so the zero comes from the missing data and not from an
    // empty set.
    EXPECT_EQ(pSchicht->AnzahlFirstziegel(), 0) << "without global data";
    const struct
    {
        double dLaenge;
        int nFirst, nGrat;
    } faelle[] = {{0.4, 9, 8}, {0.5, 7, 7}, {0.0, 0, 0}};
    // Each edge is rounded up by itself. At 0.4 the kNachbar edges give 2.2 / 0.4 = 5.5, so 6, and
    // 1.0 / 0.4 = 2.5, so 3, together 9; their summed length of 3.2 would give only 8. At 0.5 the
    // kFirstSteigend edge gives 6.1, so 7, which rounding to the nearest would miss. A tile length
    // of 0 yields 0 instead of a division, and the 9.0 long kTraufe edge enters neither count.
    for (const auto& fall : faelle)
    {
        pSchicht->SetGlobaleDaten(MitFirstziegel(fall.dLaenge), TRUE);
        EXPECT_EQ(pSchicht->AnzahlFirstziegel(), fall.nFirst) << fall.dLaenge;
        EXPECT_EQ(pSchicht->AnzahlGratziegel(), fall.nGrat) << fall.dLaenge;
    }
    // The layer keeps a copy of the data it is given.
    const CRefPointer<PFDataGlobal> pDaten = MitFirstziegel(0.4);
    // The last case left a tile length of 0, so 0.4 is set again for the totals below.
    pSchicht->SetGlobaleDaten(pDaten, TRUE);
    EXPECT_NE(pSchicht->GetGlobaleDaten(), pDaten);
    CSchichtResult ergebnis;
    pSchicht->GetErgebnis(ergebnis);
    EXPECT_EQ(ergebnis.m_nFirst, 9);
    EXPECT_EQ(ergebnis.m_nGrat, 8);
    EXPECT_EQ(ergebnis.m_nSumme, 17);
}

TEST_F(PfannenSchichtTest, TheLayerAsItsGoldenRecord)
{
    const CRefPointer<CPfannenSchicht> pSchicht(new CPfannenSchicht(FALSE, nullptr, nullptr));
    const CLevelData level(0.03);
    // A level is set so that the record carries a value that can be checked after reading.
    pSchicht->SetStandardEbene(&level);
    const CRefPointer<CPfannenSchicht> pGelesen =
        WieGolden<CPfannenSchicht>(*pSchicht, "PfannenSchicht-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(pGelesen->GetPfannenKantenSet(), nullptr);
    EXPECT_EQ(pGelesen->GetGlobaleDaten(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetEbenen().GetStandard()->GetLevel(), 0.03);
    EXPECT_EQ(GetSchichtDachKopf(), nullptr) << "an unlinked layer stays unlinked";
}

TEST_F(PfannenSchichtTest, OlderAndDamagedRecords)
{
    // Version 1 held neither global data nor edges: a new edge set, no data.
    const CRefPointer<CPfannenSchicht> pAlt =
        Load<CPfannenSchicht>(AlteFassung<CPfannenSchicht, CSchichtDach>(1, [](CArchive&) {}));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_NE(pAlt->GetPfannenKantenSet(), nullptr);
    EXPECT_EQ(pAlt->GetGlobaleDaten(), nullptr);

    // The slot is typed as CObject so that an object of another class can be written there too;
    // the empty edge set follows in the order the layer reads them.
    const auto mitDaten = [](const CRefPointer<CObject>& pDaten, WORD wVersion)
    {
        return AlteFassung<CPfannenSchicht, CSchichtDach>(wVersion,
                                                          [&](CArchive& ar)
                                                          {
                                                              ar << pDaten;
                                                              ar << CRefPointer<CTGeoSet<CPfannenKante>>(
                                                                  new CTGeoSet<CPfannenKante>(17, 10));
                                                          });
    };
    // The undamaged record must load, so the two refusals below come from the one thing each
    // changes.
    EXPECT_EQ(Ursache<CPfannenSchicht>(mitDaten(CRefPointer<CObject>(new PFDataGlobal), 2)),
              CArchiveException::none);
    // The body is the same as above and only the version number is higher, so the schema check
    // alone refuses it.
    EXPECT_EQ(Ursache<CPfannenSchicht>(mitDaten(CRefPointer<CObject>(new PFDataGlobal), 3)),
              CArchiveException::badSchema);
    // Any exception cause will do here; what counts is that the wrong class is not accepted.
    EXPECT_NE(Ursache<CPfannenSchicht>(mitDaten(CRefPointer<CObject>(new CObjPunkt(CPunkt(1, 2, 3))), 2)),
              CArchiveException::none)
        << "a point in the global data's slot";
}
} // namespace pfannen_schicht_test
