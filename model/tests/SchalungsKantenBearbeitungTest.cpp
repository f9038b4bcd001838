// The records of moved boarding edges: which rebuilt edge a record matches, how the records are
// applied again and merged, which a reset takes out of the project, the raster fitting of an
// offset, and the stored forms of the three record classes.
#include "model/rooflayers/SchalungsKantenBearbeitung.h"

#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/store/SetIter.h"
#include "geometry/Kante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Wand.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace schalungs_kanten_bearbeitung_test
{
namespace
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;

// A boarding face over the level rectangle [0, 4] × [0, y1], its corners counter-clockwise seen
// from above, so that a positive offset moves an edge into the face.
CRefPointer<CSchalungs_Flaeche> Schalung(double y1)
{
    // The corner order fixes the sign of every offset in these tests: with y1 = 2.0 the top edge
    // runs from (4, 2) to (0, 2), so an offset of 0.3 brings it to y = 1.7 and one of -0.1 to y =
    // 2.1.
    CRefPointer<CSchalungs_Flaeche> pFlaeche(new CSchalungs_Flaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, y1, 0), CPunkt(0, y1, 0)})
        punkte.Add(new CObjPunkt(p));
    EXPECT_EQ(pFlaeche->SetPunkte(punkte), 1);
    return pFlaeche;
}

// The face's edge whose both ends lie at the height y across the face.
CObjKante* KanteBei(const CFlaeche& flaeche, double y)
{
    // Curves and edges are counted from 1. The first match is returned, which suffices for these
    // rectangles, where at most one edge lies level at a given height.
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        for (int j = 1; j <= flaeche.GetKurve(k)->GetAnzahlKanten(); ++j)
        {
            CObjKante* pKante = flaeche.GetKurve(k)->GetKante(j, TRUE);
            // Both ends have to lie at y, or a side edge would match as well: (4, 0) to (4, 2)
            // touches y = 2 with one end only.
            if (std::abs(pKante->GetAnfangsPunkt()->y - y) < 1e-9 &&
                std::abs(pKante->GetEndPunkt()->y - y) < 1e-9)
                return pKante;
        }
    // Null is a regular answer: the tests read it as "no edge stands at this height", which is how
    // they tell a moved edge from one left in place.
    return nullptr;
}

// Collects the boarding records of every plane and kind from the project's store. The pointers are
// plain ones and keep no record alive, and the order is that of a hash set, so only the count is
// fit for a check.
std::vector<CFlBearbeitungKante_Schalung*> ImSpeicher()
{
    std::vector<CFlBearbeitungKante_Schalung*> saetze;
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
        if (auto* pSatz = KindCast<CFlBearbeitungKante_Schalung>(pObjekt))
            saetze.push_back(pSatz);
    return saetze;
}

// The carrier plane is made anew for each test. It reaches to y = 3 while the boarding faces used
// with it end at y = 2, so a face's top edge is not the plane's top edge.
class SchalungsKantenBearbeitung : public ProjektSpeicherTest
{
protected:
    // The level carrier plane [0, 4] × [0, 3]; up its slope is +y.
    CRefPointer<CTraegerFlaeche> m_pTraeger = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
};
} // namespace

// Each case changes one property of an edge that otherwise matches, so a failing case names the
// rule that broke: place along the record, distance beside it, direction or carrier plane.
TEST_F(SchalungsKantenBearbeitung, ARecordMatchesAParallelEdgeWhoseMidpointFallsInItsMiddleAndCloseBeside)
{
    ASSERT_LT(m_pTraeger->GetSteigungsvektor().Abstand(CPunkt(0, 1, 0)), 1e-12);
    // The same rectangle as the fixture's plane but another object: its refusal below shows that
    // the plane's identity decides and not its position.
    const CRefPointer<CTraegerFlaeche> pAndere = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    // The record of the edge (0, 2) to (4, 2); each case an edge of length 1 around its midpoint.
    CFlBearbeitungKante_Schalung* pSatz =
        ErzeugeSchalungsKantenBearbeitung(m_pTraeger, CKante(CPunkt(0, 2, 0), CPunkt(4, 2, 0)), 0.3,
                                          CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    ASSERT_NE(pSatz, nullptr);
    // Creating a record already enters it in the project's store, so the plain pointer stays
    // usable here without a reference of its own.
    EXPECT_TRUE(pSatz->IsInDataBase());
    EXPECT_EQ(pSatz->GetArt(), CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    EXPECT_EQ(pSatz->GetWand(), nullptr);
    EXPECT_EQ(*pSatz->GetRichtung(), *m_pTraeger->GetNormale());
    // The reference point is the start of the edge handed in, and the direction is the plane's
    // normal, not the edge's own direction.
    EXPECT_EQ(*pSatz->GetBezugspunkt(), CPunkt(0, 2, 0));
    EXPECT_EQ(pSatz->GetFlaeche(), nullptr);

    struct Fall
    {
        const char* pszWas;
        double dMitte; // along the record, as a share of its length
        // Measured in y from the record's line at y = 2, with either sign; the cases accept 0.04
        // to both sides and refuse 0.05.
        double dDaneben;
        double dSteigung; // of the edge across the record
        const CTraegerFlaeche* pTraeger;
        bool bPasst;
    };
    // The shares bracket the limits from both sides: 16 % and 84 % match, 15 % and 85 % do not. On
    // the record's length of 4 these are midpoints at x = 0.64 and 3.36 against 0.6 and 3.4.
    const Fall faelle[] = {
        {"at 50 %, 0.04 off its line", 0.5, 0.04, 0.0, m_pTraeger, true},
        {"at 16 %", 0.16, 0.0, 0.0, m_pTraeger, true},
        {"at 84 %, on the other side", 0.84, -0.04, 0.0, m_pTraeger, true},
        {"at 85 %", 0.85, 0.0, 0.0, m_pTraeger, false},
        {"at 15 %", 0.15, 0.0, 0.0, m_pTraeger, false},
        {"at 10 %", 0.1, 0.0, 0.0, m_pTraeger, false},
        {"at 90 %", 0.9, 0.0, 0.0, m_pTraeger, false},
        {"0.05 off its line", 0.5, 0.05, 0.0, m_pTraeger, false},
        {"turned by 3°, |cos| below 0.999", 0.5, 0.0, 0.0524, m_pTraeger, false},
        {"turned by 2°", 0.5, 0.0, 0.0349, m_pTraeger, true},
        {"on another plane", 0.5, 0.0, 0.0, pAndere, false},
        {"without a plane", 0.5, 0.0, 0.0, nullptr, false},
    };
    for (const Fall& fall : faelle)
    {
        // The midpoint is set on its own, so turning the edge around it changes neither its place
        // along the record nor its distance from the line.
        const CPunkt mitte(4.0 * fall.dMitte, 2.0 + fall.dDaneben, 0.0);
        // Half the edge, taken off and added to the midpoint. A slope of 0.0524 gives a cosine of
        // 1 / sqrt(1 + 0.0524²) = 0.9986, below 0.999; a slope of 0.0349 gives 0.9994, above it.
        const CPunkt halb(0.5, 0.5 * fall.dSteigung, 0.0);
        EXPECT_EQ(pSatz->PasstZuKante(fall.pTraeger, CKante(mitte - halb, mitte + halb)), fall.bPasst)
            << fall.pszWas;
    }
}

TEST_F(SchalungsKantenBearbeitung, RecordsAreAppliedToTheRebuiltFaceAndTwoOnOneEdgeBecomeOne)
{
    // The user moved the top edge down by 0.3 and then the moved edge by 0.2 more.
    CFlBearbeitungKante_Schalung* pErster =
        ErzeugeSchalungsKantenBearbeitung(m_pTraeger, CKante(CPunkt(0, 2, 0), CPunkt(4, 2, 0)), 0.3,
                                          CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    // This edge lies at 1.7 = 2.0 - 0.3, where the first record leaves the top edge, so it can
    // only match after the first has been applied. It also runs the other way, yet its offset
    // still counts into the face. The counted reference keeps the record alive once merging has
    // taken it out of the store.
    const CRefPointer<CFlBearbeitungKante_Schalung> pZweiter =
        ErzeugeSchalungsKantenBearbeitung(m_pTraeger, CKante(CPunkt(4, 1.7, 0), CPunkt(0, 1.7, 0)), 0.2,
                                          CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    // A record of another plane and one that only marks a wall's edge stay out.
    const CRefPointer<CTraegerFlaeche> pAndere = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    // Placed on the bottom edge of the same outline: were it applied, that edge would move from y
    // = 0 to 0.5. The store holds the record, so the result need not be kept.
    ErzeugeSchalungsKantenBearbeitung(pAndere, CKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)), 0.5,
                                      CFlBearbeitungKante_Schalung::kTraegerFlaeche);

    const CRefPointer<CSchalungs_Flaeche> pFlaeche = Schalung(2.0);
    // Works on a face with its unmoved outline: 2.0 - 0.3 = 1.7 by the first record, then 1.7 -
    // 0.2 = 1.5 by the second. The call changes the records too, as the merge leaves one record
    // with the sum of both offsets.
    WendeSchalungsKantenBearbeitungenAn(m_pTraeger, pFlaeche);
    EXPECT_NE(KanteBei(*pFlaeche, 1.5), nullptr) << "moved by both records";
    EXPECT_NE(KanteBei(*pFlaeche, 0.0), nullptr) << "the other plane's record is not applied";
    // The area shows that the side edges were shortened along with the moved edge: 4 x 1.5 = 6
    // instead of 8.
    EXPECT_NEAR(pFlaeche->GetInhalt(), 4.0 * 1.5, 1e-9);
    EXPECT_NEAR(pErster->GetVersatz(), 0.5, 1e-12);
    EXPECT_TRUE(pErster->IsInDataBase());
    EXPECT_FALSE(pZweiter->IsInDataBase()) << "merged into the first";
    // The merged record and the other plane's.
    EXPECT_EQ(ImSpeicher().size(), 2u);

    // The next rebuild applies the merged record alone, once.
    const CRefPointer<CSchalungs_Flaeche> pNeu = Schalung(2.0);
    // The rebuilt face starts at 2.0 again, so the merged offset of 0.5 has to reach 1.5 in one
    // step, and the record's offset must not grow by being applied again.
    WendeSchalungsKantenBearbeitungenAn(m_pTraeger, pNeu);
    EXPECT_NE(KanteBei(*pNeu, 1.5), nullptr);
    EXPECT_NEAR(pErster->GetVersatz(), 0.5, 1e-12);

    // Only a boarding face takes them.
    const CRefPointer<CTraegerFlaeche> pSchlicht = TraegerRechteck(0.0, 4.0, 0.0, 2.0);
    // The merged record would fit this rectangle's edge at y = 2, so the unchanged area of 4 x 2
    // comes from the kind of face alone.
    WendeSchalungsKantenBearbeitungenAn(m_pTraeger, pSchlicht);
    EXPECT_NEAR(pSchlicht->GetInhalt(), 8.0, 1e-9);
}

// The records share one edge and one offset and differ only in plane and kind, so what a reset
// takes depends on these two. All are held by counted references, since they are asked for their
// state after leaving the store.
TEST_F(SchalungsKantenBearbeitung, ResettingOnePlaneKeepsTheRecordsOfOtherPlanesAndResettingAllTakesEveryKind)
{
    const CRefPointer<CTraegerFlaeche> pAndere = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    const CKante kante(CPunkt(0, 2, 0), CPunkt(4, 2, 0));
    const CRefPointer<CFlBearbeitungKante_Schalung> pEigener = ErzeugeSchalungsKantenBearbeitung(
        m_pTraeger, kante, 0.3, CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    const CRefPointer<CFlBearbeitungKante_Schalung> pFremder =
        ErzeugeSchalungsKantenBearbeitung(pAndere, kante, 0.3, CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    const CRefPointer<CFlBearbeitungKante_Schalung> pWand1 = ErzeugeSchalungsKantenBearbeitung(
        m_pTraeger, kante, 0.3, CFlBearbeitungKante_Schalung::kWandNurLoeschen);
    const CRefPointer<CFlBearbeitungKante_Schalung> pWand5 =
        ErzeugeSchalungsKantenBearbeitung(m_pTraeger, kante, 0.3, CFlBearbeitungKante_Schalung::kWand);
    // Kind 0 is also what a version 1 record is read with, so such a record outlasts even the
    // reset of all planes.
    const CRefPointer<CFlBearbeitungKante_Schalung> pOhneArt =
        ErzeugeSchalungsKantenBearbeitung(m_pTraeger, kante, 0.3, 0);

    LoescheSchalungsKantenBearbeitungen(m_pTraeger);
    EXPECT_FALSE(pEigener->IsInDataBase());
    EXPECT_TRUE(pFremder->IsInDataBase());
    EXPECT_TRUE(pWand1->IsInDataBase() && pWand5->IsInDataBase())
        << "a plane without a wall has none of theirs";

    // Null stands for every plane and takes kinds 1, 4 and 5 alike, whatever their wall.
    LoescheSchalungsKantenBearbeitungen(nullptr);
    EXPECT_FALSE(pFremder->IsInDataBase());
    EXPECT_FALSE(pWand1->IsInDataBase());
    EXPECT_FALSE(pWand5->IsInDataBase());
    EXPECT_TRUE(pOhneArt->IsInDataBase()) << "a record of no known kind is not a boarding move";
}

TEST_F(SchalungsKantenBearbeitung, WallRecordsOfOldProjectsMatchByTheWallsNumberAndOnlyKindFiveIsApplied)
{
    // The plane of wall 7 in a carrier body, so that it names its wall.
    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    CRefObjectArray<CObjPunkt> ecken(1);
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 3, 0), CPunkt(0, 3, 0)})
        ecken.Add(new CObjPunkt(p));
    // A plain pointer into the body; pKoerper is kept to the end of the test for its sake.
    CTraegerFlaeche* pTraeger = pKoerper->AddFlaeche(ecken, TRUE);
    ASSERT_NE(pTraeger, nullptr);
    const CRefPointer<CWand> pWand(new CWand);
    pWand->m_nNummer = 7;
    pTraeger->SetKennungsObjekt(pWand);
    // The wall cases below rest on this link from plane to wall: without it neither matching by
    // number nor resetting by wall would have anything to compare.
    ASSERT_EQ(pTraeger->GetWand(), pWand.operator CWand*());
    // Another wall object of the same number, as an old project's record names it.
    const CRefPointer<CWand> pGleich(new CWand);
    // Same number, different object. Matching goes by the number and accepts this wall, while the
    // reset at the end goes by the object and passes it over.
    pGleich->m_nNummer = 7;
    const CRefPointer<CWand> pAndere(new CWand);
    pAndere->m_nNummer = 8;
    const CKante linie(CPunkt(0, 2, 0), CPunkt(4, 2, 0));
    // Creation takes no wall, so it is set afterwards. The counted reference lets the test ask a
    // record for its state after a reset has removed it.
    const auto satz = [&](int nArt, CWand* pSatzWand, double dVersatz)
    {
        CFlBearbeitungKante_Schalung* pSatz =
            ErzeugeSchalungsKantenBearbeitung(pTraeger, linie, dVersatz, nArt);
        pSatz->SetWand(pSatzWand);
        return CRefPointer<CFlBearbeitungKante_Schalung>(pSatz);
    };

    const CRefPointer<CFlBearbeitungKante_Schalung> pNurLoeschen =
        satz(CFlBearbeitungKante_Schalung::kWandNurLoeschen, pGleich, 0.5);
    EXPECT_TRUE(pNurLoeschen->PasstZuKante(pTraeger, CKante(CPunkt(1, 2, 0), CPunkt(3, 2, 0))))
        << "both ends on the edge's line, however long the edge";
    // An offset of 0.01 is already refused here, whereas a record of kind 4 still accepts 0.04:
    // wall records ask for both ends on the line, not for a near midpoint.
    EXPECT_FALSE(pNurLoeschen->PasstZuKante(pTraeger, CKante(CPunkt(1, 2.01, 0), CPunkt(3, 2.01, 0))));
    pNurLoeschen->SetWand(pAndere);
    EXPECT_FALSE(pNurLoeschen->PasstZuKante(pTraeger, linie)) << "another wall's number";
    // The matching wall has to be back before the next step. With wall 8 left in, the record would
    // stay unapplied for its number, and the check on its kind would prove nothing.
    pNurLoeschen->SetWand(pGleich);

    const CRefPointer<CSchalungs_Flaeche> pFlaeche = Schalung(2.0);
    WendeSchalungsKantenBearbeitungenAn(pTraeger, pFlaeche);
    // Applied, the offset of 0.5 would have brought the edge to 1.5.
    EXPECT_NE(KanteBei(*pFlaeche, 2.0), nullptr) << "kind 1 is never applied";

    const CRefPointer<CFlBearbeitungKante_Schalung> pWand5 =
        satz(CFlBearbeitungKante_Schalung::kWand, pGleich, 0.3);
    const CRefPointer<CSchalungs_Flaeche> pNeu = Schalung(2.0);
    WendeSchalungsKantenBearbeitungenAn(pTraeger, pNeu);
    // 2.0 - 0.3 = 1.7. The kind 1 record on the same line is still in the store and adds nothing,
    // or the edge would lie lower.
    EXPECT_NE(KanteBei(*pNeu, 1.7), nullptr) << "kind 5 is";

    // Resetting the plane takes the records of its own wall object.
    const CRefPointer<CFlBearbeitungKante_Schalung> pEigene =
        satz(CFlBearbeitungKante_Schalung::kWand, pWand, 0.3);
    // Both kind 5 records name a wall numbered 7, but only pEigene names the plane's own wall
    // object, so it goes and pWand5 stays.
    LoescheSchalungsKantenBearbeitungen(pTraeger);
    EXPECT_FALSE(pEigene->IsInDataBase());
    EXPECT_TRUE(pWand5->IsInDataBase());
}

// The reach left after the move is rounded up to whole raster lengths, and the offset is corrected
// to suit. Without a raster, for a sloping edge or for the edge at the plane's top, the offset
// comes back unchanged.
TEST_F(SchalungsKantenBearbeitung, ARasterMakesTheFaceReachAWholeNumberOfRasterLengthsUpToTheMovedEdge)
{
    // The face reaches from y = 0 to the level edge at 2.0; the plane's top is at 3.0.
    const CRefPointer<CSchalungs_Flaeche> pFlaeche = Schalung(2.0);
    const CKante oben(CPunkt(0, 2, 0), CPunkt(4, 2, 0));
    struct Fall
    {
        const char* pszWas;
        CKante kante;
        double dRaster;
        // Positive is into the face, here down from y = 2.0.
        double dVersatz;
        double dErwartet;
    };
    // First case: 2.0 - 0.4 = 1.6 is 6.4 lengths of 0.25, rounded up to 7 = 1.75, so the offset
    // becomes 0.25. Second: 1.63 goes up to 1.70, offset 0.30. Third: 1.5 is exactly 6 lengths and
    // stays. Fourth: 2.1 goes up to 2.25, so the move up grows to -0.25.
    const Fall faelle[] = {
        {"1.6 is 0.1 past six lengths", oben, 0.25, 0.4, 0.25},
        {"0.03 past a whole multiple", oben, 0.1, 0.37, 0.37 - 0.07},
        {"already whole", oben, 0.25, 0.5, 0.5},
        {"a move up", oben, 0.25, -0.1, -0.25},
        {"no raster", oben, 0.0, 0.4, 0.4},
        {"an edge that is not level", CKante(CPunkt(0, 2, 0), CPunkt(4, 2.5, 0)), 0.25, 0.4, 0.4},
        {"the edge at the plane's top", CKante(CPunkt(0, 3, 0), CPunkt(4, 3, 0)), 0.25, 0.4, 0.4},
    };
    for (const Fall& fall : faelle)
        EXPECT_NEAR(
            RasteSchalungsKantenVersatz(*m_pTraeger, *pFlaeche, fall.kante, fall.dRaster, fall.dVersatz),
            fall.dErwartet, 1e-9)
            << fall.pszWas;
}

namespace
{
// Used both for writing the golden file and for comparing with it, so any changed value here needs
// the file written anew. The offset 0.25 is exact in binary, which allows the comparison without a
// tolerance.
CRefPointer<CFlaechenBearbeitungKante> GoldenKante()
{
    return CRefPointer<CFlaechenBearbeitungKante>(
        new CFlaechenBearbeitungKante(CPunkt(0, 0, 1), CPunkt(0, 2, 0), CPunkt(4, 2, 0), 0.25));
}

// A boarding record of kind 4 whose plane and wall are empty, so that the record holds its own
// fields only; a plane in the slot is read by the next test.
CRefPointer<CFlBearbeitungKante_Schalung> GoldenSchalung()
{
    return CRefPointer<CFlBearbeitungKante_Schalung>(
        new CFlBearbeitungKante_Schalung(nullptr, CPunkt(0, 0, 1), CPunkt(0, 2, 0), CPunkt(4, 2, 0), 0.25,
                                         CFlBearbeitungKante_Schalung::kTraegerFlaeche));
}
} // namespace

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how the data folder got them.
TEST(SchalungsKantenBearbeitungGolden, WriteGoldenRecords)
{
    // Skipped unless the variable is set, so an ordinary run leaves the golden files as they are
    // and only compares with them.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    const CRefPointer<CBaseFlaechenBearbeitung> pBasis(
        new CBaseFlaechenBearbeitung(CPunkt(0, 0, 1), CPunkt(0, 2, 0)));
    // The stream is a temporary and closes at the end of the statement, so each file is complete
    // before the next begins. It creates no folder: the target has to exist. The number in the
    // file name is the class's stored version and has to follow it.
    std::ofstream(std::string(pszZiel) + "/BaseFlaechenBearbeitung-v1.hex")
        << golden_satz::Hex(archiv_test::Store(pBasis));
    std::ofstream(std::string(pszZiel) + "/FlaechenBearbeitungKante-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenKante()));
    std::ofstream(std::string(pszZiel) + "/FlBearbeitungKante_Schalung-v3.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenSchalung()));
}

TEST(SchalungsKantenBearbeitungGolden, TheThreeRecordClassesAreStoredAsTheirGoldenRecords)
{
    const CRefPointer<CBaseFlaechenBearbeitung> pBasis(
        new CBaseFlaechenBearbeitung(CPunkt(0, 0, 1), CPunkt(0, 2, 0)));
    // Comparing also hands back the record as read, so the checks after it show that the bytes
    // return to the right fields and not merely that they are equal.
    const CRefPointer<CBaseFlaechenBearbeitung> pBasisGelesen =
        golden_satz::WieGolden<CBaseFlaechenBearbeitung>(*pBasis, "BaseFlaechenBearbeitung-v1.hex");
    ASSERT_NE(pBasisGelesen, nullptr);
    EXPECT_EQ(*pBasisGelesen->GetRichtung(), CPunkt(0, 0, 1));
    EXPECT_EQ(*pBasisGelesen->GetBezugspunkt(), CPunkt(0, 2, 0));

    const CRefPointer<CFlaechenBearbeitungKante> pKante =
        golden_satz::WieGolden<CFlaechenBearbeitungKante>(*GoldenKante(), "FlaechenBearbeitungKante-v1.hex");
    ASSERT_NE(pKante, nullptr);
    EXPECT_EQ(pKante->GetVersatz(), 0.25);
    EXPECT_EQ(*pKante->GetKantenEnde(), CPunkt(4, 2, 0));

    const CRefPointer<CFlBearbeitungKante_Schalung> pSchalung =
        golden_satz::WieGolden<CFlBearbeitungKante_Schalung>(*GoldenSchalung(),
                                                             "FlBearbeitungKante_Schalung-v3.hex");
    ASSERT_NE(pSchalung, nullptr);
    EXPECT_EQ(pSchalung->GetArt(), CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    EXPECT_EQ(pSchalung->GetWand(), nullptr);
    EXPECT_EQ(pSchalung->GetTraegerFlaeche(), nullptr);
}

// The layout grew at the front: version 1 holds the plane, version 2 the kind and the plane,
// version 3 the wall, the kind and the plane.
TEST(SchalungsKantenBearbeitungGolden, OlderBoardingRecordsAreReadAndOtherVersionsAndForeignClassesRefused)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTraegerFlaeche> pTraeger = TraegerRechteck(0.0, 1.0, 0.0, 1.0);
    // Passed as a base pointer so that the archive writes an object reference with its class; the
    // typed null below takes the same path and leaves an empty slot.
    const CObject* pFlaeche = static_cast<CTraegerFlaeche*>(pTraeger);
    const CObject* pNull = nullptr;
    struct Fall
    {
        WORD wVersion;
        // Each lambda has a type of its own; the wrapper lets them stand in one array.
        std::function<void(CArchive&)> schreibe;
        int nArt; // -1: refused
    };
    // Versions 0 and 4 carry the complete layout of version 3, so their refusal can only come from
    // the version number. Version 1 stores no kind and is read as kind 0.
    const Fall faelle[] = {
        {1, [&](CArchive& ar) { ar << pFlaeche; }, 0},
        {2, [&](CArchive& ar) { ar << LONG{4} << pFlaeche; }, 4},
        {3, [&](CArchive& ar) { ar << pNull << LONG{5} << pFlaeche; }, 5},
        {0, [&](CArchive& ar) { ar << pNull << LONG{4} << pFlaeche; }, -1},
        {4, [&](CArchive& ar) { ar << pNull << LONG{4} << pFlaeche; }, -1},
    };
    for (const Fall& fall : faelle)
    {
        const archiv_test::Bytes bytes = AlteFassung<CFlBearbeitungKante_Schalung, CFlaechenBearbeitungKante>(
            fall.wVersion, fall.schreibe);
        int nUrsache = CArchiveException::none;
        const CRefPointer<CFlBearbeitungKante_Schalung> pGelesen =
            archiv_test::Load<CFlBearbeitungKante_Schalung>(bytes, &nUrsache);
        if (fall.nArt < 0)
        {
            EXPECT_EQ(nUrsache, CArchiveException::badSchema) << fall.wVersion;
            // A refused record yields no object to look at.
            continue;
        }
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        // The plane is read as the last field; the record does not hold it.
        EXPECT_EQ(pGelesen->GetArt(), fall.nArt) << fall.wVersion;
    }

    // Only version 1 of the two bases; the wall slot must hold a wall, a point slot a point.
    for (WORD wVersion : {WORD{0}, WORD{2}})
    {
        // Nothing follows the version number, so the expected cause also shows that the version is
        // checked before any field is read: otherwise the archive would run out of data first.
        EXPECT_EQ(Ursache<CBaseFlaechenBearbeitung>(
                      AlteFassung<CBaseFlaechenBearbeitung, CDataBaseObject>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
        EXPECT_EQ(
            Ursache<CFlaechenBearbeitungKante>(
                AlteFassung<CFlaechenBearbeitungKante, CBaseFlaechenBearbeitung>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema)
            << wVersion;
    }
    // Only the wall slot is wrong: it holds a carrier plane, a valid object of another class,
    // while kind and plane are as version 3 expects them.
    const archiv_test::Bytes fremdeWand =
        AlteFassung<CFlBearbeitungKante_Schalung, CFlaechenBearbeitungKante>(
            3, [&](CArchive& ar) { ar << pFlaeche << LONG{4} << pFlaeche; });
    EXPECT_EQ(Ursache<CFlBearbeitungKante_Schalung>(fremdeWand), CArchiveException::badClass);
    // The edge record's own part is the offset followed by two point slots; a carrier plane in
    // them is refused by its class.
    const archiv_test::Bytes fremderPunkt = AlteFassung<CFlaechenBearbeitungKante, CBaseFlaechenBearbeitung>(
        1, [&](CArchive& ar) { ar << 0.25 << pFlaeche << pFlaeche; });
    EXPECT_EQ(Ursache<CFlaechenBearbeitungKante>(fremderPunkt), CArchiveException::badClass);
}
} // namespace schalungs_kanten_bearbeitung_test
