// The cuts along drawn lines: along a polyline (an open one cuts off the chosen side, a closed one
// cuts its prism out, segments too short cut nothing, a loaded cut takes the polyline's own
// direction) and the longitudinal cut along one or two edges.
#include "geometry/AffineAbbildung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/AbschneidenLinienzug.h"
#include "model/machining/Laengsschnitt.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace schnitt_bearbeitungen_test
{
// 0.32, the volume of the uncut member that the expected remainders are worked out from.
const double kVolumen = 4.0 * 0.4 * 0.2;
// The direction in which the polyline is carried through the member, here along its height of 0.2.
const CPunkt kOben(0, 0, 1);

// A drawn polyline of a top view through the points, closed when asked.
CRefPointer<CGOCadPolyline> Linienzug(const std::vector<CPunkt>& punkte, bool bGeschlossen)
{
    // This array owns the points while the polyline is being made; the raw pointers beside it are
    // only there because the constructor takes a count and a plain array of pointers.
    CRefObjectArray<CObjPunkt> objekte(1);
    std::vector<CObjPunkt*> zeiger;
    for (const CPunkt& p : punkte)
    {
        objekte.Add(new CObjPunkt(p));
        zeiger.push_back(objekte.GetAt(objekte.GetUpperBound()));
    }
    CRefPointer<CGOCadPolyline> pLinienzug(
        new CGOCadPolyline(static_cast<int>(zeiger.size()), zeiger.data(), 1, 1, nullptr, 0, 0));
    // Closing adds the segment from the last point back to the first, so a square is given by four
    // points without repeating one.
    if (bGeschlossen)
        pLinienzug->Schliesse();
    return pLinienzug;
}

// Each call of Holz gives a new, uncut member: applying a cut changes the body, so a second cut on
// the same member would start from the remainder. The array keeps the members alive for the length
// of the test.
class SchnittBearbeitungen : public ProjektSpeicherTest
{
protected:
    // A member 4 long, 0.4 wide and 0.2 high along the world axes.
    CRefPointer<CHolz> Holz()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        pHolz->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(4, 0.4, 0.2)}}));
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    CRefObjectArray<CHolz> m_hoelzer{1};
};

TEST_F(SchnittBearbeitungen, AnOpenPolylineCutsOffTheSideItsSideValueChooses)
{
    // A notch from the side y = 0 to the middle and back.
    const auto pLinienzug = Linienzug({CPunkt(1.5, -1, 0), CPunkt(2, 0.2, 0), CPunkt(2.5, -1, 0)}, false);
    // Indexed by the side value, so both remainders are at hand after the loop and can be added
    // up.
    double volumen[2] = {};
    for (const int nSeite : {0, 1})
    {
        SCOPED_TRACE(nSeite);
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CAbschneiden_an_Linienzug> pSchnitt(
            new CAbschneiden_an_Linienzug(*pHolz, pLinienzug, nSeite, TRUE, kOben));
        EXPECT_TRUE(pSchnitt->IsInDataBase());
        EXPECT_EQ(pSchnitt->IstUserBearbeitung(), 1);
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        volumen[nSeite] = Volumen(*pHolz->GetKoerper());
        // Both segments start or end at y = -1, outside the member, so each passes right through
        // the side y = 0 and leaves one face; only the tip at y = 0.2 lies inside.
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), CAbschneiden::kSchnittFlaeche), 2)
            << "one cut face per segment";
    }
    // The two sides together are the member.
    EXPECT_NEAR(volumen[0] + volumen[1], kVolumen, 1e-9);
    // The notch: a triangle 1/6 wide at y = 0 and 0.2 deep, through the member's height.
    EXPECT_NEAR(volumen[0], 0.5 * (1.0 / 6) * 0.2 * 0.2, 1e-9) << "side 0 keeps the notch alone";
}

TEST_F(SchnittBearbeitungen, AnOpenPolylineOfOneSegmentCutsByItsOnePlane)
{
    // Across the member at x = 1.
    const auto pGerade = Linienzug({CPunkt(1, -1, 0), CPunkt(1, 1, 0)}, false);
    // The cut at x = 1 parts the member into 0.08 and 0.24.
    double volumen[2] = {};
    for (const int nSeite : {0, 1})
    {
        SCOPED_TRACE(nSeite);
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CAbschneiden_an_Linienzug> pSchnitt(
            new CAbschneiden_an_Linienzug(*pHolz, pGerade, nSeite, TRUE, kOben));
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        volumen[nSeite] = Volumen(*pHolz->GetKoerper());
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), CAbschneiden::kSchnittFlaeche), 1);
    }
    // Smaller and larger are compared because the test leaves open which side value keeps which
    // part. Had both values kept the same part, the two numbers would be equal and one check would
    // fail.
    EXPECT_NEAR(std::min(volumen[0], volumen[1]), kVolumen / 4, 1e-9);
    EXPECT_NEAR(std::max(volumen[0], volumen[1]), 3 * kVolumen / 4, 1e-9);
}

TEST_F(SchnittBearbeitungen, AClosedPolylineCutsAThroughHoleAndShortSegmentsCutNothing)
{
    const CRefPointer<CHolz> pHolz = Holz();
    // The square lies wholly inside the width, 0.15 to 0.25 of 0.4, so it opens no side of the
    // member. It takes out 0.1 × 0.1 × 0.2 = 0.002 and leaves 0.318.
    const auto pQuadrat = Linienzug(
        {CPunkt(1.0, 0.15, 0), CPunkt(1.1, 0.15, 0), CPunkt(1.1, 0.25, 0), CPunkt(1.0, 0.25, 0)}, true);
    const CRefPointer<CAbschneiden_an_Linienzug> pLoch(
        new CAbschneiden_an_Linienzug(*pHolz, pQuadrat, 1, TRUE, kOben));
    ASSERT_TRUE(pLoch->ModifyKoerper(pHolz));
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), kVolumen - 0.1 * 0.1 * 0.2, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), CAbschneiden::kSchnittFlaeche), 4)
        << "the hole's four walls";

    const CRefPointer<CHolz> pKurz = Holz();
    CHolzMultiPlane* pVorher = pKurz->GetKoerper();
    // Both segments are 0.0004 long, the first along y and the second along x.
    const auto pWinzig =
        Linienzug({CPunkt(2, -0.1, 0), CPunkt(2, -0.0996, 0), CPunkt(2.0004, -0.0996, 0)}, false);
    const CRefPointer<CAbschneiden_an_Linienzug> pNichts(
        new CAbschneiden_an_Linienzug(*pKurz, pWinzig, 1, TRUE, kOben));
    // TRUE does not mean that the body has changed: with no usable segment the call still succeeds
    // and the member keeps the very same body object.
    EXPECT_TRUE(pNichts->ModifyKoerper(pKurz));
    EXPECT_EQ(pKurz->GetKoerper(), pVorher);
}

TEST_F(SchnittBearbeitungen, AMoveTakesAPolylineOfTheCutsOwnAlongButNotOneOfTheDrawing)
{
    const CRefPointer<CHolz> pHolz = Holz();
    const CPunkt verschiebung(1, 0, 0);
    // The axes stay as they are and only the shift of 1 along x acts, so a point at x = 2 must end
    // up at 3 if it is moved.
    const CAffineAbbildung abbildung(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &verschiebung);
    for (const bool bImSpeicher : {false, true})
    {
        SCOPED_TRACE(bImSpeicher);
        const auto pLinienzug = Linienzug({CPunkt(2, -1, 0), CPunkt(2, 1, 0)}, false);
        // Being in the store is what marks the polyline as one of the drawing. It has to be there
        // before the move, as the cut then leaves it where it is.
        if (bImSpeicher)
            pLinienzug->AddToDataBase(FALSE);
        const CRefPointer<CAbschneiden_an_Linienzug> pSchnitt(
            new CAbschneiden_an_Linienzug(*pHolz, pLinienzug, 1, FALSE, kOben));
        pSchnitt->Transformiere(&abbildung);
        const CObjKante& erste = *pLinienzug->GetKanten().GetAt(pLinienzug->GetKanten().m_nBase);
        // The point is read through the polyline's own mapping, because a move may be kept there
        // and leave the stored points untouched. The start (2, -1, 0) comes out at 3 when moved
        // along and at 2 when not.
        EXPECT_NEAR(pLinienzug->GetAbbildung()->GetBild(*erste.GetAnfangsPunkt()).x, bImSpeicher ? 2.0 : 3.0,
                    1e-9);
        // Undoes the insertion above, so the drawing's polyline does not remain in the store after
        // its round.
        if (bImSpeicher)
            pLinienzug->RemoveFromDataBase();
    }
}

TEST_F(SchnittBearbeitungen, APolylineCutReadBackTakesThePolylinesOwnDirection)
{
    const CRefPointer<CHolz> pHolz = Holz();
    const auto pLinienzug = Linienzug({CPunkt(2, -1, 0), CPunkt(2, 1, 0)}, false);
    // Made in a view along y: the stored form keeps no direction.
    const CRefPointer<CAbschneiden_an_Linienzug> pSchnitt(
        new CAbschneiden_an_Linienzug(*pHolz, pLinienzug, 1, FALSE, CPunkt(0, 1, 0)));
    const archiv_test::Bytes bytes = archiv_test::Store(pSchnitt);
    archiv_fassung::JederAbschnittScheitert<CAbschneiden_an_Linienzug>(bytes);
    // The record has nothing after the base part, so the refusal must come from the version number
    // alone.
    EXPECT_EQ(
        archiv_fassung::Ursache<CAbschneiden_an_Linienzug>(
            archiv_fassung::AlteFassung<CAbschneiden_an_Linienzug, CBaseBearbeitung>(2, [](CArchive&) {})),
        CArchiveException::badSchema);
    const CRefPointer<CAbschneiden_an_Linienzug> pGelesen =
        archiv_test::Load<CAbschneiden_an_Linienzug>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    // Still empty straight after loading; it is filled in only when the cut is first applied, as
    // the check after ModifyKoerper shows.
    EXPECT_EQ(pGelesen->GetRichtung(), nullptr);
    EXPECT_EQ(pGelesen->GetSeite().m_Value, 1);
    ASSERT_NE(pGelesen->GetLinienzug(), nullptr);
    // The cut read back is joined to the member by hand before it is applied to it.
    pGelesen->AddHolz(pHolz);
    ASSERT_TRUE(pGelesen->ModifyKoerper(pHolz));
    ASSERT_NE(pGelesen->GetRichtung(), nullptr);
    EXPECT_TRUE(pGelesen->GetRichtung()->IsParallel(pLinienzug->GetDrehachse()));
    // At x = 2 both parts measure 0.16, so the result does not depend on the side kept.
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), kVolumen / 2, 1e-9) << "cut across at x = 2";
}

TEST_F(SchnittBearbeitungen, ALongitudinalCutTakesAwayWhatLiesInFrontOfItsPlanes)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // Seen from above, along the edge at y = 0.1 and the one at y = 0.3.
    const CPunkt blick(0, 0, -1), x(1, 0, 0);
    // The last argument differs between the two edges, 0 for the one at y = 0.1 and 1 for the one
    // at y = 0.3.
    const CRefPointer<CObjEbene> pBeiEins = LaengsschnittEbene(CPunkt(0, 0.1, 0), x, blick, 0);
    const CRefPointer<CObjEbene> pBeiDrei = LaengsschnittEbene(CPunkt(0, 0.3, 0), x, blick, 1);
    EXPECT_TRUE(pBeiEins->GetNormale().IsParallel(CPunkt(0, 1, 0)));

    const CRefPointer<CHolz> pEinzeln = Holz();
    const CRefPointer<CLaengsschnitt> pEinKante(new CLaengsschnitt(*pEinzeln, pBeiEins));
    EXPECT_TRUE(pEinKante->ModifyKoerper(pEinzeln));
    // What lies in front of the plane goes. With a normal towards +y at y = 0.1 the strip from 0
    // to 0.1 stays, 4 × 0.1 × 0.2 = 0.08; with one towards -y the strip from 0.1 to 0.4 stays,
    // 0.24. The parallel check above accepts both senses, hence the choice here.
    const double dBehalten = pBeiEins->GetNormale().y > 0 ? 0.1 : 0.3;
    EXPECT_NEAR(Volumen(*pEinzeln->GetKoerper()), 4.0 * dBehalten * 0.2, 1e-9);
    CString text;
    EXPECT_TRUE(pEinKante->GetText(text, pEinzeln));
    EXPECT_EQ(text, "Long. cut along edge");

    // The two planes face away from the strip between them: what lies in front of both goes.
    const CRefPointer<CHolz> pZwei = Holz();
    // Turned only now: the expected volume of the single cut was worked out from the normal as it
    // stood before.
    pBeiEins->Umdrehen();
    const CRefPointer<CLaengsschnitt> pKehle(new CLaengsschnitt(*pZwei, pBeiEins, pBeiDrei, 1));
    EXPECT_TRUE(pKehle->ModifyKoerper(pZwei));
    // Only asks that a noticeable amount is gone; the exact remainder of the cut with two planes
    // is not pinned down here.
    EXPECT_LT(Volumen(*pZwei->GetKoerper()), kVolumen - 1e-6);
    EXPECT_GE(FlaechenDerArt(*pZwei->GetKoerper(), CLaengsschnitt::kSchnittFlaeche), 1);
    EXPECT_TRUE(pKehle->GetText(text, pZwei));
    EXPECT_EQ(text, "Long. cut along two edges - mould");

    // A cut along two edges whose second plane is missing cuts by its first plane alone.
    const CRefPointer<CHolz> pHalb = Holz();
    // Mode 1 asks for two edges, but the second plane is null. The plane at y = 0.3 then cuts
    // alone and leaves 0.24 for a normal towards +y or 0.08 for one towards -y.
    const CRefPointer<CLaengsschnitt> pOhneZweite(new CLaengsschnitt(*pHalb, pBeiDrei, nullptr, 1));
    EXPECT_TRUE(pOhneZweite->ModifyKoerper(pHalb));
    EXPECT_NEAR(Volumen(*pHalb->GetKoerper()), 4.0 * (pBeiDrei->GetNormale().y > 0 ? 0.3 : 0.1) * 0.2, 1e-9);

    const CRefPointer<CHolz> pOhne = Holz();
    CHolzMultiPlane* pVorher = pOhne->GetKoerper();
    const CRefPointer<CLaengsschnitt> pLeer(new CLaengsschnitt(*pOhne, nullptr));
    // As with a polyline of short segments, the call reports success although there was nothing to
    // cut by.
    EXPECT_TRUE(pLeer->ModifyKoerper(pOhne));
    EXPECT_EQ(pOhne->GetKoerper(), pVorher) << "without a first plane nothing happens";
}

TEST_F(SchnittBearbeitungen, AOneEdgeLongitudinalCutReadsBackWithoutSecondPlane)
{
    const CRefPointer<CHolz> pHolz = Holz();
    // Made with a single plane, the cut gets mode 0 and a null second plane, and both must survive
    // storing and loading.
    const CRefPointer<CLaengsschnitt> pSchnitt(new CLaengsschnitt(
        *pHolz, LaengsschnittEbene(CPunkt(0, 0.1, 0), CPunkt(1, 0, 0), CPunkt(0, 0, -1), 0)));
    const archiv_test::Bytes bytes = archiv_test::Store(pSchnitt);
    const CRefPointer<CLaengsschnitt> pGelesen = archiv_test::Load<CLaengsschnitt>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    // Stops the test here, since the next line dereferences the plane.
    ASSERT_NE(pGelesen->GetEbene1(), nullptr);
    EXPECT_TRUE(pGelesen->GetEbene1()->IsIdentisch(*pSchnitt->GetEbene1()));
    EXPECT_EQ(pGelesen->GetEbene2(), nullptr);
    EXPECT_EQ(pGelesen->GetModus().m_Value, 0);
    archiv_fassung::JederAbschnittScheitert<CLaengsschnitt>(bytes);
    // The versions on either side of 1. Both records are empty after the base part, so each must
    // be turned down for its number before a field of the cut is read.
    for (const WORD wVersion : {0, 2})
        EXPECT_EQ(
            archiv_fassung::Ursache<CLaengsschnitt>(
                archiv_fassung::AlteFassung<CLaengsschnitt, CBaseBearbeitung>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema)
            << wVersion;
}
} // namespace schnitt_bearbeitungen_test
