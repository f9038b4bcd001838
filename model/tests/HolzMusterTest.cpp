// The member pattern: its defaults, the copy that leaves the feature behind, the head patterns
// reduced to one cut, the sizes that change only when they differ, the orientation angles taken
// from a member frame, the steps on contour faces, the missing faces and the end-cut pages.
#include "model/positions/HolzMuster.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/Matrix.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "platform/tests/Throws.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"

#include <gtest/gtest.h>

namespace holz_muster_test
{
namespace
{
// A pattern kind that takes materials into account.
class FWerkstoffMuster : public CHolzMuster
{
public:
    // The switch that SetDimension obeys when it fills the section's Werkstoff flag. With the base
    // class's answer the flag stays 0 even for a profile of material 2, so the material cases
    // further down need this kind.
    BOOL WerkstoffPruefen() const override { return TRUE; }
};

// A double-T section of material code nWerkstoff, its shape code in its record as the material
// database gives it.
CRefPointer<Dimension> DoppelT(LONG nWerkstoff = 0)
{
    CRefPointer<Dimension> pQuerschnitt(new Dimension_TT);
    pQuerschnitt->Querschnitt->m_iFormtyp = Int(Datensatz_Querschnitt::kDoppelT);
    pQuerschnitt->Querschnitt->m_iWerkstoff = nWerkstoff;
    return pQuerschnitt;
}

// Both ends of a pattern are checked through here. The null check and the count come first because
// GetElement(0) needs a head with at least one cut. A failing ASSERT leaves only this helper, not
// the calling test, so the test goes on with its next check.
void ErwarteEinenSchnitt(const CKopfMuster* pKopf, int nCode)
{
    ASSERT_NE(pKopf, nullptr);
    ASSERT_EQ(pKopf->GetAnzahl(), 1);
    EXPECT_EQ(pKopf->GetElement(0).GetArt(), nCode);
}

// The section object exists from the start, but it counts as valid only once it has sizes. Callers
// must therefore ask IstQuerschnittGueltig and not rely on a non-null GetDimension.
TEST(HolzMuster, ANewPatternHasACrossSectionAndTwoSquareHeadsButNoValidSize)
{
    const CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
    ASSERT_NE(pMuster->GetDimension(), nullptr);
    EXPECT_FALSE(pMuster->IstQuerschnittGueltig());
    ErwarteEinenSchnitt(pMuster->GetKopfMusterAnfang(), CAbschnittMuster::kRechtwinklig);
    ErwarteEinenSchnitt(pMuster->GetKopfMusterEnde(), CAbschnittMuster::kRechtwinklig);
    // Two separate head objects are required: with a shared one, setting the cut at one end would
    // change the other end as well.
    EXPECT_NE(pMuster->GetKopfMusterAnfang(), pMuster->GetKopfMusterEnde());
    EXPECT_EQ(pMuster->GetMerkmal(), 0);
    // The feature starts as a set 0 while the variant starts unset, so the two defaults differ in
    // status and not only in value.
    EXPECT_EQ(pMuster->m_Merkmal.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pMuster->m_Variante.m_Status, CBasisWert::kUnset);
    EXPECT_EQ(pMuster->GetTyp(), 0);
    EXPECT_FALSE(pMuster->IsInDataBase());

    pMuster->SetQuerschnitt(0.1, 0.2);
    EXPECT_TRUE(pMuster->IstQuerschnittGueltig());
}

// The copy under test is made with TRUE and then reports that it is in the database, so its test
// runs on the project store fixture and not as a plain TEST.
class HolzMusterImSpeicher : public ProjektSpeicherTest
{
};

TEST_F(HolzMusterImSpeicher, ACopyHasItsOwnCrossSectionOfTheSameShapeButNotTheFeature)
{
    const CRefPointer<CHolzMuster> pVorlage(new CHolzMuster);
    pVorlage->SetDimension(DoppelT());
    // The values given to the source differ from a new pattern's defaults, so the copy shows for
    // each one whether it was taken over (3 and 0.5) or left behind (feature 5 and end cut 6, both
    // 0 in the copy).
    pVorlage->SetMerkmal(5);
    pVorlage->m_ZusatzAngabe = Int(3);
    pVorlage->SetWinkel2(0.5, TRUE);
    pVorlage->m_KopfArt[0] = Int(6);
    // Setting an angle on the square end cut turns its kind into kFreierWinkel. The copy must show
    // that kind, which proves that its end head was taken from the source and not made anew.
    pVorlage->GetKopfMusterEnde()->GetElement(0).SetzeWinkelSchnitt(0.3, 0.0);

    const CRefPointer<CHolzMuster> pKopie(new CHolzMuster(*pVorlage, TRUE));
    EXPECT_TRUE(pKopie->IsInDataBase());
    EXPECT_EQ(pKopie->GetMerkmal(), 0);
    EXPECT_EQ(pKopie->m_KopfArt[0].m_Value, 0) << "the end-cut values are not copied";
    EXPECT_EQ(pKopie->GetZusatzAngabe(), 3);
    double dWinkel[3] = {};
    pKopie->GetWinkel(dWinkel[0], dWinkel[1], dWinkel[2]);
    EXPECT_DOUBLE_EQ(dWinkel[1], 0.5);
    ASSERT_NE(pKopie->GetDimension(), nullptr);
    // Different pointers with the same shape mean a deep copy: resizing the copy's section later
    // leaves the source alone.
    EXPECT_NE(pKopie->GetDimension(), pVorlage->GetDimension());
    EXPECT_TRUE(pKopie->GetDimension()->IsTT());
    ErwarteEinenSchnitt(pKopie->GetKopfMusterEnde(), CAbschnittMuster::kFreierWinkel);
    EXPECT_NE(pKopie->GetKopfMusterEnde(), pVorlage->GetKopfMusterEnde());
}

TEST(HolzMuster, SettingAHeadCodeLeavesOneCutOfThatCode)
{
    CHolzMuster muster;
    // The start head gets three cuts, so that setting code 7 has to drop two of them and recode
    // the one that stays. The end head is not touched and keeps its square cut.
    muster.m_pKopfMusterAnfang = new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0);
    muster.m_pKopfMusterAnfang->AddAbschnitt(CAbschnittMuster::kWaagerecht, 0.1);
    muster.m_pKopfMusterAnfang->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
    muster.SetKopfMusterAnfang(7);
    ErwarteEinenSchnitt(muster.GetKopfMusterAnfang(), 7);
    ErwarteEinenSchnitt(muster.GetKopfMusterEnde(), CAbschnittMuster::kRechtwinklig);
    // The setter works on the head that is already there and does not create one. Without a head
    // it ends in a CNullPointerException, so a head must be in place before a code is set.
    muster.m_pKopfMusterEnde = nullptr;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { muster.SetKopfMusterEnde(1); }));
}

TEST(HolzMuster, SizesChangeOnlyWhenTheyDifferAndTheMaterialFlagFollowsTheCrossSection)
{
    FWerkstoffMuster muster;
    // The first width differs from the new section's, so it is stored and marked as entered.
    muster.SetBreite(0.12);
    EXPECT_EQ(muster.GetBreitenWert().m_Status, CBasisWert::kEntered);
    // The same width again leaves the value as the user last left it.
    muster.GetQuerschnitt().Breite.m_Wert.m_Status = CBasisWert::kSet;
    // An unconditional write would put the status back to kEntered, as the first call did. That
    // kSet survives shows that the equal value was not written.
    muster.SetBreite(0.12);
    EXPECT_EQ(muster.GetBreitenWert().m_Status, CBasisWert::kSet);

    Dimension* pAlt = muster.GetDimension();
    // A null section is ignored: the pattern keeps the object it had, so GetDimension does not
    // become null this way.
    muster.SetDimension(nullptr);
    EXPECT_EQ(muster.GetDimension(), pAlt);

    struct Fall
    {
        bool bProfil;
        LONG nWerkstoff;
        int nFlag;
    };
    // The flag needs both conditions at once: a profile and material 2. A profile of material 1
    // gives 0, and so does a plain section of material 2.
    for (const Fall fall : {Fall{true, 2, 1}, Fall{true, 1, 0}, Fall{false, 2, 0}})
    {
        const CRefPointer<Dimension> pQuerschnitt =
            fall.bProfil ? DoppelT(fall.nWerkstoff) : CRefPointer<Dimension>(new Dimension);
        // DoppelT has already stored the code for the profiles; the plain section gets it here. It
        // has to be in the record before SetDimension, which works out the flag during the call.
        pQuerschnitt->Querschnitt->m_iWerkstoff = fall.nWerkstoff;
        muster.SetDimension(pQuerschnitt);
        // The flag is read from the section that was handed in, because SetDimension writes it
        // into that very object. The status must be kSet even where the value is 0.
        EXPECT_EQ(pQuerschnitt->Werkstoff.m_Value, fall.nFlag) << fall.bProfil << fall.nWerkstoff;
        EXPECT_EQ(pQuerschnitt->Werkstoff.m_Status, CBasisWert::kSet);
    }
    CHolzMuster ohnePruefung;
    const CRefPointer<Dimension> pProfil = DoppelT(2);
    ohnePruefung.SetDimension(pProfil);
    EXPECT_EQ(pProfil->Werkstoff.m_Value, 0) << "a kind that checks no materials";
}

TEST(HolzMuster, TheAnglesOfAFrameBuildTheSameFrameAgain)
{
    // A direction that leans in both plan and height, so a wrong order or sign of the angles would
    // show. Along a main axis several of them would be zero and hide it.
    CPunkt x(1, 2, 0.5, FALSE, FALSE);
    x.Normiere();
    CPunkt y = CPunkt(0, 0, 1, FALSE, FALSE).Kreuzprodukt(x);
    // y is level and square to x. Because x also rises, the cross product is only about 0.976 long
    // (the root of 5 over the root of 5.25), so it needs normalising of its own.
    y.Normiere();
    CHolzMuster muster;
    muster.BerechneWinkel(x, y);
    double a[3] = {};
    muster.GetWinkel(a[0], a[1], a[2]);
    EXPECT_EQ(muster.m_Variante.m_Status, CBasisWert::kUnset);
    // Turning the unit axes by the three angles has to give x and y back. The third axis needs no
    // check, since a rotation fixes it once two are known.
    const CMatrix drehung(a[0], a[1], a[2], FALSE);
    EXPECT_TRUE(drehung.Multipliziere(CPunkt(1, 0, 0, FALSE, FALSE)) == x);
    EXPECT_TRUE(drehung.Multipliziere(CPunkt(0, 1, 0, FALSE, FALSE)) == y);
}
// A pattern 0.1 wide and 0.2 thick on a level carrier plane of 4 by 1 m, its members along x with
// their width across along y.
class HolzMusterKontur : public ::testing::Test
{
protected:
    // The position's frame lies in the world axes with its origin at zero, so the coordinates in
    // the tests can be read directly as length, width and height of the members.
    HolzMusterKontur()
    {
        m_pMuster->SetQuerschnitt(0.1, 0.2);
        m_pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                                CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(0, 0, 0)});
    }
    // The outer corners of every face, face by face.
    static std::vector<std::vector<CPunkt>> Ecken(const CTraegerArray& flaechen)
    {
        std::vector<std::vector<CPunkt>> alle;
        // CTraegerArray counts from 1, unlike the vector returned here: face i ends up at index i
        // - 1.
        for (int i = 1; i <= flaechen.GetSize(); ++i)
        {
            // The entry is added before the curve is looked up, so a face without an outer curve
            // yields an empty list and the later faces keep their index.
            alle.emplace_back();
            if (const CKurve* pKurve = flaechen.GetAt(i)->GetAussenKurve())
                FuerJedeEcke(*pKurve, [&](const CPunkt& p) { alle.back().push_back(p); });
        }
        return alle;
    }

    CRefPointer<CHolzMuster> m_pMuster{new CHolzMuster};
    CRefPointer<CTraegerFlaeche> m_pTF = TraegerRechteck(0.0, 4.0);
    // Must stay the last member: it is built from the pattern and the plane, and members are
    // initialised in the order of their declaration.
    CRefPointer<CFlaechenPosition> m_pPosition{new CFlaechenPosition(m_pMuster, m_pTF, 1)};
};

TEST_F(HolzMusterKontur, TheMissingFacesAreTheBodyFacesFacingThePlaneThatCoverEnoughOfIt)
{
    CRefPointer<CMultiPlane> pKoerper(new CMultiPlane(new CTGeoSet<CObjKante>));
    const auto flaeche = [&](std::initializer_list<CPunkt> ecken)
    {
        auto punkte = PunkteAus(ecken);
        pKoerper->AddFlaecheAusPunkten(punkte, TRUE);
    };
    // Facing up: 0.1 by 0.1, then exactly 0.0005; square to the plane; facing down.
    flaeche({CPunkt(1, 0.2, 0.5), CPunkt(1.1, 0.2, 0.5), CPunkt(1.1, 0.3, 0.5), CPunkt(1, 0.3, 0.5)});
    // 0.05 by 0.01 is 0.0005 and this face is not found, so an area exactly at the limit is still
    // too small.
    flaeche({CPunkt(2, 0.2, 0.5), CPunkt(2.05, 0.2, 0.5), CPunkt(2.05, 0.21, 0.5), CPunkt(2, 0.21, 0.5)});
    flaeche({CPunkt(3, 0, 0), CPunkt(3, 1, 0), CPunkt(3, 1, 1), CPunkt(3, 0, 1)});
    // The order of the corners decides which way a face looks. These run the other way round from
    // the first face, so the normal points down and the face is left out although it is just as
    // large.
    flaeche({CPunkt(1, 0.2, 0.3), CPunkt(1, 0.3, 0.3), CPunkt(1.1, 0.3, 0.3), CPunkt(1.1, 0.2, 0.3)});

    CTraegerArray fehlFlaechen;
    // The face lies 0.5 above the plane, so it is found at a distance and then projected.
    // FehlFlaechenKoplanar, in contrast, takes only faces that lie in the plane.
    m_pMuster->FehlFlaechenSchnitt(fehlFlaechen, *m_pTF, pKoerper);
    ASSERT_EQ(fehlFlaechen.GetSize(), 1);
    EXPECT_NEAR(fehlFlaechen.GetAt(1)->GetInhalt(), 0.01, 1e-12);
    for (const std::vector<CPunkt>& ecken : Ecken(fehlFlaechen))
        for (const CPunkt& p : ecken)
            EXPECT_NEAR(p.z, 0.0, 1e-12) << "moved onto the plane";
    // The array still holds the face from the first call. A null body neither adds to it nor
    // clears it, so the count stays at 1.
    m_pMuster->FehlFlaechenSchnitt(fehlFlaechen, *m_pTF, nullptr);
    EXPECT_EQ(fehlFlaechen.GetSize(), 1) << "no body, no face";
}

TEST_F(HolzMusterKontur, TheFacesInThePlaneBecomeMissingFacesWithContourEdges)
{
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    auto inDerEbene =
        PunkteAus({CPunkt(1, 0.2, 0), CPunkt(1.1, 0.2, 0), CPunkt(1.1, 0.3, 0), CPunkt(1, 0.3, 0)});
    pKoerper->AddFlaecheAusPunkten(inDerEbene, TRUE);
    auto daneben =
        PunkteAus({CPunkt(2, 0.2, 0.1), CPunkt(2.1, 0.2, 0.1), CPunkt(2.1, 0.3, 0.1), CPunkt(2, 0.3, 0.1)});
    // Same size and direction as the first face but 0.1 above the plane, so only the distance can
    // rule it out.
    pKoerper->AddFlaecheAusPunkten(daneben, TRUE);
    CTraegerArray fehlFlaechen;
    m_pMuster->FehlFlaechenKoplanar(fehlFlaechen, pKoerper, *m_pTF);
    ASSERT_EQ(fehlFlaechen.GetSize(), 1) << "the face off the plane does not count";
    // Edges made from a body's face get the kind kKontur and a plumb head, so later steps can rely
    // on a head at each of them.
    for (const CTraegerKante* pKante : fehlFlaechen.GetAt(1)->GetTraegerKanten())
    {
        EXPECT_EQ(pKante->GetArt(), CTraegerKante::kKontur);
        ASSERT_NE(pKante->GetKopfMuster(), nullptr);
        EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
    }
}

// A member of the position 2 m long under the plane, its top face in it: a trapezoid 0.06 wide at
// the top and 0.1 at the bottom, 0.2 deep.
class HolzMusterFehlFlaechen : public HolzMusterKontur
{
protected:
    HolzMusterFehlFlaechen()
    {
        CRefObjectArray<CObjPunkt> anfang;
        CRefObjectArray<CObjPunkt> ende;
        // Both lists run through the corners in the same order, so each start corner has its
        // partner 2 m further along x when the body is formed between the two polygons.
        for (const CPunkt& p :
             {CPunkt(0, 0.02, 0), CPunkt(0, 0.08, 0), CPunkt(0, 0.1, -0.2), CPunkt(0, 0, -0.2)})
        {
            anfang.Add(new CObjPunkt(p));
            ende.Add(new CObjPunkt(p + CPunkt(2, 0, 0, FALSE, FALSE)));
        }
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        // The check is an EXPECT because GoogleTest's ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(pKoerper->CreateAusPolygonen(anfang, ende));
        m_pHolz->SetKoerper(pKoerper);
    }
    // The area of the missing faces the pattern finds, and their count.
    std::pair<double, int> Fehlend(const CHolz* pHolz) const
    {
        // A fresh array for each call keeps the faces of an earlier call out of the sum and the
        // count.
        CTraegerArray fehlFlaechen;
        m_pMuster->FehlFlaechen(fehlFlaechen, pHolz, *m_pTF, *m_pPosition);
        double dInhalt = 0.0;
        for (int i = 1; i <= fehlFlaechen.GetSize(); ++i)
            dInhalt += fehlFlaechen.GetAt(i)->GetInhalt();
        return {dInhalt, fehlFlaechen.GetSize()};
    }

    CRefPointer<CHolz> m_pHolz{new CHolz(m_pPosition, FALSE)};
};

TEST_F(HolzMusterFehlFlaechen, AMemberLeavesItsFaceInThePlaneAndAProfileItsBox)
{
    const auto [dInhalt, nAnzahl] = Fehlend(m_pHolz);
    EXPECT_EQ(nAnzahl, 1);
    EXPECT_NEAR(dInhalt, 2 * 0.06, 1e-9) << "the top face";

    // From here the pattern has a profile section while the member keeps its trapezoid body. The
    // face now comes from the enclosing box, which is as wide as the widest part: 2 by 0.1 instead
    // of 2 by 0.06.
    m_pMuster->SetDimension(CRefPointer<Dimension>(new Dimension_TT));
    const auto [dProfil, nProfil] = Fehlend(m_pHolz);
    EXPECT_EQ(nProfil, 1);
    EXPECT_NEAR(dProfil, 2 * 0.1, 1e-9) << "the top of the box";

    // Both corners start at 9, outside the body, so a corner that was not written or was merely
    // widened from its old value would be noticed.
    CPunkt minimum(9, 9, 9);
    CPunkt maximum(9, 9, 9);
    m_pMuster->HuellKoerper(minimum, maximum, *m_pHolz);
    EXPECT_TRUE(minimum == CPunkt(0, 0, -0.2));
    EXPECT_TRUE(maximum == CPunkt(2, 0.1, 0));
}

TEST_F(HolzMusterFehlFlaechen, NoMemberOrNoBodyLeavesNoMissingFace)
{
    EXPECT_EQ(Fehlend(nullptr).second, 0);
    // This member never gets SetKoerper. HuellKoerper then leaves both corners as the caller
    // passed them, so a caller has to preset them or check for a body first.
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(m_pPosition, FALSE));
    EXPECT_EQ(Fehlend(pOhneKoerper).second, 0);
    CPunkt minimum(9, 9, 9);
    CPunkt maximum(9, 9, 9);
    m_pMuster->HuellKoerper(minimum, maximum, *pOhneKoerper);
    EXPECT_TRUE(minimum == CPunkt(9, 9, 9) && maximum == CPunkt(9, 9, 9));
}

TEST_F(HolzMusterKontur, StraighteningDropsAFaceOfTwoPointsAndKeepsARectangle)
{
    CTraegerArray kontur;
    kontur.Add(TraegerRechteck(1.0, 2.0, 0.0, 0.1));
    // Two points enclose no area, so straightening removes this face and the bent one moves up
    // from third to second place.
    CRefPointer<CTraegerFlaeche> pStrich(new CTraegerFlaeche);
    auto zwei = PunkteAus({CPunkt(0, 0, 0), CPunkt(1, 0, 0)});
    pStrich->SetPunkteBereinigt(zwei, TRUE);
    kontur.Add(pStrich);
    // A face whose start end bends in: its two corners at the smallest x are not neighbours.
    kontur.Add(TraegerVieleck(
        {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 0.1, 0), CPunkt(0, 0.1, 0), CPunkt(0.05, 0.05, 0)}));
    // The corners are saved beforehand because BegradigeKonturFlaechen changes the array in place.
    const auto vorher = Ecken(kontur);
    m_pMuster->BegradigeKonturFlaechen(kontur, *m_pPosition);
    const auto nachher = Ecken(kontur);
    ASSERT_EQ(nachher.size(), 2u);
    ASSERT_EQ(nachher[0].size(), vorher[0].size());
    for (std::size_t i = 0; i < nachher[0].size(); ++i)
        EXPECT_TRUE(nachher[0][i] == vorher[0][i]) << "the rectangle stays as it was";
    ASSERT_EQ(nachher[1].size(), 4u);
    // The bend cut a triangle of 0.1 by 0.05 over two, or 0.0025, out of the 2 by 0.1 strip.
    // Without it the area rises from 0.1975 to the full 0.2.
    EXPECT_NEAR(kontur.GetAt(2)->GetInhalt(), 0.2, 1e-12);
    for (const CPunkt& p : nachher[1])
        EXPECT_FALSE(p == CPunkt(0.05, 0.05, 0)) << "the start end is one straight edge";
}

TEST_F(HolzMusterKontur, StraighteningKeepsTheKindsAndHeadsOfTheEdgesThatStay)
{
    // The kind and head of the edge from p to q, or -1 when the face has no such edge.
    const auto art = [](const CTraegerFlaeche& flaeche, const CPunkt& p, const CPunkt& q)
    {
        // Edges are matched by direction too: an edge from q to p does not count as one from p to
        // q, so the sense of rotation must survive the straightening.
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (*pKante->GetAnfangsPunkt() == p && *pKante->GetEndPunkt() == q)
                return std::pair{pKante->GetArt(), pKante->GetKopfMuster()};
        // The pair's types are spelled out because both returns of the lambda must deduce the same
        // type, and a bare nullptr would not.
        return std::pair<int, CKopfMuster*>{-1, nullptr};
    };
    const auto setze = [](CTraegerFlaeche& flaeche, const CPunkt& p, int nArt, CKopfMuster* pKopf)
    {
        for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (*pKante->GetAnfangsPunkt() == p)
            {
                pKante->SetArt(nArt);
                pKante->SetKopfMuster(pKopf);
            }
    };
    const CRefPointer<CKopfMuster> gratKopf(new CKopfMuster(0.25, 0.0));
    const CRefPointer<CKopfMuster> giebelKopf(new CKopfMuster(0.5, 0.0));
    // Plain pointers let the expected pairs have the same type as those from art and compare by
    // identity. The reference pointers above keep the heads alive meanwhile.
    CKopfMuster* const pGratKopf = gratKopf;
    CKopfMuster* const pGiebelKopf = giebelKopf;
    // A strip running to a hip at each end: its ends are single corners, the edges to them hips.
    const CPunkt a(0, 0, 0), b(2, 0, 0), c(1.9, 0.1, 0), d(0.1, 0.1, 0);
    CRefPointer<CTraegerFlaeche> pGrate = TraegerVieleck({a, b, c, d});
    setze(*pGrate, a, CTraegerKante::kTraufe, nullptr);
    setze(*pGrate, b, CTraegerKante::kFirstSteigend, pGratKopf);
    setze(*pGrate, d, CTraegerKante::kFirstSteigend, pGratKopf);
    // A strip whose start bends in and whose far end is a gable.
    const CPunkt e(0, 0.1, 0), f(2, 0.1, 0), knick(0.05, 0.05, 0);
    // The edges run a-b, b-f, f-e, e-knick and knick-a. Straightening replaces the last two by one
    // edge e-a, which had no forerunner to take a kind from.
    CRefPointer<CTraegerFlaeche> pKnick = TraegerVieleck({a, b, f, e, knick});
    setze(*pKnick, a, CTraegerKante::kTraufe, nullptr);
    setze(*pKnick, b, CTraegerKante::kOrtgang, pGiebelKopf);
    CTraegerArray kontur;
    kontur.Add(pGrate);
    kontur.Add(pKnick);
    m_pMuster->BegradigeKonturFlaechen(kontur, *m_pPosition);
    ASSERT_EQ(kontur.GetSize(), 2);

    const CTraegerFlaeche& grate = *kontur.GetAt(1);
    // Each end of this strip is a single corner. Treating it as a start or end edge with two
    // corners would add an edge from a to a or from b to b.
    EXPECT_EQ(grate.GetTraegerKanten().size(), 4u) << "no edge of no length at the pointed ends";
    EXPECT_EQ(art(grate, b, c), std::pair(int(CTraegerKante::kFirstSteigend), pGratKopf));
    EXPECT_EQ(art(grate, d, a), std::pair(int(CTraegerKante::kFirstSteigend), pGratKopf));
    EXPECT_EQ(art(grate, a, b).first, CTraegerKante::kTraufe);

    const CTraegerFlaeche& knickFrei = *kontur.GetAt(2);
    EXPECT_EQ(art(knickFrei, b, f), std::pair(int(CTraegerKante::kOrtgang), pGiebelKopf));
    EXPECT_EQ(art(knickFrei, a, b).first, CTraegerKante::kTraufe);
    // The edge e-a stays undetermined and does not inherit from one of the two edges it replaces.
    EXPECT_EQ(art(knickFrei, e, a).first, CTraegerKante::kUnbestimmt) << "the new straight start";
}

TEST_F(HolzMusterKontur, OnlyGroupsOfTheMembersWidthPassTheFilter)
{
    // Upright on a level plane: the width (0.1) is wanted across. A pair of numbered halves, a
    // face alone of the width, one too narrow, and a pair whose partner makes it too wide.
    const auto mitNummer = [](CRefPointer<CTraegerFlaeche> pFlaeche, int nNummer)
    {
        pFlaeche->SetNummer(nNummer);
        return pFlaeche;
    };
    CTraegerArray kontur;
    // The halves lie one behind the other along x and side by side in y. Number 7 joins them to
    // one group reaching from 0 to 0.1, the wanted width, though each alone is only 0.05.
    kontur.Add(mitNummer(TraegerRechteck(0.0, 1.0, 0.0, 0.05), 7));
    kontur.Add(mitNummer(TraegerRechteck(1.0, 2.0, 0.05, 0.1), 7));
    kontur.Add(mitNummer(TraegerRechteck(0.0, 1.0, 0.3, 0.4), 0));
    // Number 0 means ungrouped. Taken as a group, this face and the one before would reach from
    // 0.3 to 0.55, and the good one would be lost with the narrow one.
    kontur.Add(mitNummer(TraegerRechteck(0.0, 1.0, 0.5, 0.55), 0));
    kontur.Add(mitNummer(TraegerRechteck(0.0, 1.0, 0.6, 0.7), 9));
    // Each face of this pair has the wanted 0.1, but the group measures 0.6 to 0.8, so both go:
    // the group decides, not the single face.
    kontur.Add(mitNummer(TraegerRechteck(0.0, 1.0, 0.7, 0.8), 9));
    // An ASSERT, since the filter compares with the width only for upright members; lying flat it
    // would want 0.2 and the expected result would not apply.
    ASSERT_TRUE(m_pMuster->IstHochkant(*m_pPosition));
    m_pMuster->FilterKonturFlaechen(kontur, *m_pPosition);
    ASSERT_EQ(kontur.GetSize(), 3);
    EXPECT_EQ(kontur.GetAt(1)->GetNummer(), 7);
    EXPECT_EQ(kontur.GetAt(2)->GetNummer(), 7);
    EXPECT_EQ(kontur.GetAt(3)->GetNummer(), 0);

    // Lying flat, its width direction along the plane's normal: the thickness is wanted.
    m_pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 0, 1, FALSE, FALSE),
                            CPunkt(0, -1, 0, FALSE, FALSE), CPunkt(0, 0, 0)});
    EXPECT_FALSE(m_pMuster->IstHochkant(*m_pPosition));
    // Without a carrier plane there is no normal to compare with, and the answer falls back to
    // upright.
    const CRefPointer<CFlaechenPosition> pOhneEbene(new CFlaechenPosition(m_pMuster, nullptr, 1));
    EXPECT_TRUE(m_pMuster->IstHochkant(*pOhneEbene));
}

TEST_F(HolzMusterKontur, RectanglesReplaceTheFacesOnlyInModeOne)
{
    CTraegerArray kontur;
    kontur.Add(TraegerVieleck({CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(1.5, 0.1, 0), CPunkt(0.5, 0.1, 0)}));
    kontur.Add(TraegerRechteck(3.0, 3.5, 0.0, 0.1));
    const auto vorher = Ecken(kontur);
    // Mode 0 leaves the faces alone in both functions, which the comparison of the corners before
    // and after confirms.
    m_pMuster->KonturFlaechenAlsRechtecke(kontur, 0, *m_pPosition);
    m_pMuster->KonturFlaecheAlsRechteck(kontur, 0, *m_pPosition);
    EXPECT_EQ(Ecken(kontur), vorher);

    // One rectangle per face: the trapezoid has 0.15 and grows to 2 by 0.1, or 0.2, while the
    // count stays at two.
    m_pMuster->KonturFlaechenAlsRechtecke(kontur, 1, *m_pPosition);
    ASSERT_EQ(kontur.GetSize(), 2);
    EXPECT_NEAR(kontur.GetAt(1)->GetInhalt(), 0.2, 1e-12) << "the trapezoid's rectangle";
    // One rectangle for the whole array, running from 0 to 3.5 and covering the gap between 2 and
    // 3 as well: 3.5 by 0.1 gives 0.35. It replaces both faces.
    m_pMuster->KonturFlaecheAlsRechteck(kontur, 1, *m_pPosition);
    ASSERT_EQ(kontur.GetSize(), 1);
    EXPECT_NEAR(kontur.GetAt(1)->GetInhalt(), 0.35, 1e-12) << "one rectangle over both";
}

TEST_F(HolzMusterKontur, TheLongEdgesLoseTheirHeadsAndTheEdgesAreCollected)
{
    CTraegerArray kontur;
    kontur.Add(TraegerRechteck(0.0, 2.0, 0.0, 0.1));
    kontur.Add(TraegerVieleck({CPunkt(3, 0, 0), CPunkt(4, 0, 0), CPunkt(3.8, 0.1, 0), CPunkt(3.2, 0.1, 0)}));
    CRefObjectArray<CTraegerKante> kanten;
    ASSERT_EQ(SammleKonturKanten(kanten, kontur), 8);
    // Every edge gets a head first, so the only ones without a head afterwards are those the
    // removal has reached.
    for (int i = 1; i <= kanten.GetSize(); ++i)
        kanten.GetAt(i)->SetKopfMuster(
            CRefPointer<CKopfMuster>(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0)));

    // The collected edges are the same objects as those in the faces, so what is done here to the
    // faces can be read from kanten.
    EntferneKopfMusterLaengsKanten(kontur, *m_pPosition);
    int nMitKopf = 0;
    for (int i = 1; i <= kanten.GetSize(); ++i)
    {
        const CTraegerKante* pKante = kanten.GetAt(i);
        // Only edges parallel to the members lose their head. The trapezoid's slanted ends also
        // run partly along x but are not parallel to it, so they keep theirs.
        const bool bLaengs = pKante->GetRichtung().IsParallel(CPunkt(1, 0, 0, FALSE, FALSE));
        EXPECT_EQ(pKante->GetKopfMuster() == nullptr, bLaengs) << i;
        nMitKopf += pKante->GetKopfMuster() != nullptr;
    }
    EXPECT_EQ(nMitKopf, 4) << "the ends of both faces, the trapezoid's slanted ones among them";
    // The return value is the size of the list after appending, 8 old and 8 new, and not the
    // number just added. A caller who wants only the current edges has to pass an empty list.
    EXPECT_EQ(SammleKonturKanten(kanten, kontur), 16) << "appended";
}

TEST_F(HolzMusterKontur, MovingTheFacesMovesTheirCornersAndReferencePoints)
{
    CTraegerArray kontur;
    kontur.Add(TraegerRechteck(0.0, 2.0, 0.0, 0.1));
    kontur.Add(TraegerRechteck(3.0, 3.5, 0.0, 0.1));
    kontur.GetAt(2)->SetBezugspunkt(CPunkt(1, 1, 0));
    // The expected corners are worked out from a copy before the move, because the faces are
    // shifted in place.
    auto erwartet = Ecken(kontur);
    const CPunkt v(0.5, -1.0, 2.0, FALSE, FALSE);
    for (auto& ecken : erwartet)
        for (CPunkt& p : ecken)
            p = p + v;
    VerschiebeKonturFlaechen(kontur, v);
    const auto verschoben = Ecken(kontur);
    ASSERT_EQ(verschoben.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        for (std::size_t j = 0; j < erwartet[i].size(); ++j)
            EXPECT_TRUE(verschoben[i][j] == erwartet[i][j]) << i << " " << j;
    // The reference point moves with its face: (1, 1, 0) plus (0.5, -1, 2) is (1.5, 0, 2). Left
    // behind, it would no longer fit the corners.
    EXPECT_TRUE(kontur.GetAt(2)->GetBezugspunkt() == CPunkt(1.5, 0.0, 2.0));
}

TEST(HolzMuster, TheSizesAreTheObjectsTheCrossSectionsOrientationShows)
{
    CHolzMuster muster;
    muster.SetQuerschnitt(0.1, 0.2);
    Dimension& querschnitt = muster.GetQuerschnitt();
    // Addresses are compared, not values: the getters hand out the section's own objects, so
    // writing through them changes the section.
    EXPECT_EQ(muster.GetBreite(), &querschnitt.Breite);
    EXPECT_EQ(muster.GetStaerke(), &querschnitt.Staerke);
    // The orientation only chooses which pair of objects is shown. A pointer fetched before the
    // change still refers to the unturned size and has to be fetched again.
    querschnitt.LageMuster = Int(1);
    EXPECT_EQ(muster.GetBreite(), &querschnitt.BreiteGedreht);
    EXPECT_EQ(muster.GetStaerke(), &querschnitt.StaerkeGedreht);
    EXPECT_DOUBLE_EQ(muster.GetBreiteMass(), 0.2) << "a quarter turn shows the thickness as the width";
    EXPECT_DOUBLE_EQ(muster.GetStaerkeMass(), 0.1);
    // The const overloads must make the same choice, here with the section turned, or reading and
    // writing code would see different sizes.
    const CHolzMuster& nurLesen = muster;
    EXPECT_EQ(nurLesen.GetBreite(), muster.GetBreite());
    EXPECT_EQ(nurLesen.GetStaerke(), muster.GetStaerke());
}

TEST(HolzMusterKopfSeiten, EachCutKindEnablesItsOnePageOfItsEnd)
{
    CHolzMuster muster;
    // The mapper has to exist before pages are added. Pages 1 to 5 belong to the start and 6 to 10
    // to the end, so the same cut is found five pages further on.
    muster.CreateMapper(10, 0);
    for (int nSeite = 1; nSeite <= 10; ++nSeite)
        muster.AddPage(nSeite, 0, 0);
    const auto aktive = [&]
    {
        std::vector<int> seiten;
        for (int nSeite = 1; nSeite <= 10; ++nSeite)
            if (muster.GetMapper()->GetPage(nSeite)->IsEnabled())
                seiten.push_back(nSeite);
        return seiten;
    };
    struct Fall
    {
        int nArt;
        std::vector<int> anfang;
        std::vector<int> ende;
    };
    // Several codes share a page, such as 8 and 14 on page 3 and, for the end, page 8. Codes with
    // empty lists leave their end without any page.
    const Fall faelle[] = {{3, {2}, {7}},  {6, {1}, {6}},  {13, {1}, {6}}, {8, {3}, {8}},
                           {14, {3}, {8}}, {15, {4}, {9}}, {17, {4}, {9}}, {18, {5}, {10}},
                           {4, {}, {}},    {5, {}, {}},    {2, {}, {}},    {19, {}, {}}};
    for (const Fall& fall : faelle)
    {
        // The calls below switch pages off, so all ten are enabled again for each code; otherwise
        // pages disabled by the previous case would carry over.
        for (int nSeite = 1; nSeite <= 10; ++nSeite)
            muster.EnablePage(nSeite);
        muster.m_KopfArt[0] = Int(fall.nArt);
        // The start reads its cut code from index 0 and the end from index 2.
        muster.m_KopfArt[2] = Int(fall.nArt);
        muster.ZeigeKopfSeiteAnfang();
        std::vector<int> erwartet = fall.anfang;
        // After the start call the end's pages must all still be enabled. For code 8 that is 3 and
        // 6 to 10; the end call then leaves 3 and 8, so each call touches only its own five pages.
        for (int nSeite = 6; nSeite <= 10; ++nSeite)
            erwartet.push_back(nSeite);
        EXPECT_EQ(aktive(), erwartet) << fall.nArt;
        muster.ZeigeKopfSeiteEnde();
        erwartet = fall.anfang;
        erwartet.insert(erwartet.end(), fall.ende.begin(), fall.ende.end());
        EXPECT_EQ(aktive(), erwartet) << fall.nArt;
    }
}
} // namespace
} // namespace holz_muster_test
