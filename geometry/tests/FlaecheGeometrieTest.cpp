// Area geometry: measures, centroid and plane angles, moves and maps with roll-back, reversing,
// moving one boundary edge, edge lookup and the areas on either side of a model edge.
#include "geometry/AffineAbbildung.h"
#include "geometry/Dienste.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <cmath>

TEST(FlaecheGeometrie, AreaOfSquareWithHole)
{
    const auto f = Rechteck(0, 0, 10, 10);
    AddLoch(*f, {{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}});
    EXPECT_NEAR(f->KurvenInhalt(1), 100.0, 1e-9);
    EXPECT_NEAR(f->LochInhalt(5.0), 0.0, 1e-12);
    EXPECT_NEAR(f->BerechneInhalt(), 96.0, 1e-9);
    EXPECT_NEAR(f->GetInhalt(), 96.0, 1e-9);

    const auto kleiner = Rechteck(0, 0, 9, 9);
    EXPECT_TRUE(kleiner->IsKleinerAls(*f));
    EXPECT_FALSE(f->IsKleinerAls(*kleiner));
}

TEST(FlaecheGeometrie, CentroidInEitherOrientationAndOnSlopes)
{
    struct Fall
    {
        const char* name;
        std::initializer_list<CPunkt> ecken;
        CPunkt schwerpunkt;
    };
    const double h = std::sqrt(0.5);
    // The L is three unit squares with centres (0.5, 0.5), (1.5, 0.5) and (0.5, 1.5), hence 2.5 /
    // 3 = 5/6 in x and y. A triangle's centroid is the mean of its corners. The wall triangle lies
    // in the plane x = 0 and has no extent seen from above, so a result formed from x and y alone
    // would divide by an area of 0.
    const Fall faelle[] = {
        {"rectangle at z=3", {{0, 0, 3}, {2, 0, 3}, {2, 1, 3}, {0, 1, 3}}, {1, 0.5, 3}},
        {"same, clockwise", {{0, 0, 3}, {0, 1, 3}, {2, 1, 3}, {2, 0, 3}}, {1, 0.5, 3}},
        {"L shape",
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
         {5.0 / 6, 5.0 / 6, 0}},
        {"roof triangle at 45 degrees", {{0, 0, 0}, {3, 0, 0}, {0, 3 * h, 3 * h}}, {1, h, h}},
        {"wall triangle", {{0, 0, 0}, {0, 0, 3}, {0, 3, 0}}, {0, 1, 1}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const auto f = FlaecheAus(fall.ecken);
        CPunkt s;
        ASSERT_TRUE(f->GetSchwerpunkt(s));
        EXPECT_TRUE(PunktNahe(s, fall.schwerpunkt, 1e-9));
    }
    // Preset with 7 to show that a failing call sets the point to the origin and does not leave
    // the old value.
    CPunkt s(7, 7, 7);
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    EXPECT_FALSE(leer->GetSchwerpunkt(s));
    EXPECT_TRUE(PunktNahe(s, CPunkt(0, 0, 0)));
}

TEST(FlaecheGeometrie, PlaneAngles)
{
    const double h = std::sqrt(0.5);
    const auto dach = FlaecheAus({{0, 0, 0}, {3, 0, 0}, {0, 3 * h, 3 * h}});
    EXPECT_NEAR(dach->GetNeigungswinkel(), GeoDienste::dPi / 4, 1e-9);
    EXPECT_NEAR(dach->GetHorizontalWinkel(), 0.0, 1e-9);
    const CRefPointer<CFlaeche> ohneEbene(new CFlaeche);
    EXPECT_EQ(ohneEbene->GetNeigungswinkel(), 0.0);
    EXPECT_EQ(ohneEbene->GetHorizontalWinkel(), 0.0);
}

TEST(FlaecheGeometrie, MovingKeepsAreaAndMovesPlane)
{
    const auto f = Rechteck(0, 0, 2, 1);
    f->Verschiebe(CPunkt(0, 0, 5));
    // The stored plane has to follow the corners: with n = (0, 0, 1) and n·p = D, D grows from 0
    // to 5. The signed step of −2 along the normal further down brings plane and corners back to
    // 3.
    EXPECT_NEAR(f->GetEbene()->GetD(), 5.0, 1e-12);
    EXPECT_NEAR(f->GetInhalt(), 2.0, 1e-12);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(f->GetKante(i, FALSE)->GetAnfangsPunkt()->z, 5.0, 1e-12);

    f->VerschiebeNormal(-2.0);
    EXPECT_NEAR(f->GetEbene()->GetD(), 3.0, 1e-12);
    EXPECT_TRUE(PunktNahe(*f->GetKante(1, FALSE)->GetAnfangsPunkt(), CPunkt(0, 0, 3)));
}

TEST(FlaecheGeometrie, TransformMapsSharedPointsOnceAndRefusesSingularMaps)
{
    const auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    // A quarter turn about the x axis stands the area up in the plane y = 0.
    CAffineAbbildung drehung(CPunkt(1, 0, 0), GeoDienste::dPiHalbe, nullptr);
    // The turn takes (x, y, 0) to (x, 0, y), so the corner (4, 4, 0) lands on (4, 0, 4).
    // Neighbouring edges share their corner object; mapped once per edge, it would turn twice and
    // end at (4, −4, 0).
    ASSERT_EQ(f->Transformiere(&drehung, nullptr), 1);
    EXPECT_TRUE(PunktNahe(*f->GetNormale(), CPunkt(0, -1, 0), 1e-9));
    EXPECT_TRUE(PunktNahe(*f->GetKante(3, FALSE)->GetAnfangsPunkt(), CPunkt(4, 0, 4), 1e-9));
    // Edge numbers run on from the outline into the hole, so 6 is an edge of the hole.
    EXPECT_TRUE(PunktNahe(*f->GetKante(6, FALSE)->GetAnfangsPunkt(), CPunkt(2, 0, 2), 1e-9));
    EXPECT_EQ(f->GetKante(1, FALSE)->GetEndPunkt(), f->GetKante(2, FALSE)->GetAnfangsPunkt());
    EXPECT_NEAR(f->BerechneInhalt(), 15.0, 1e-9);

    // The zero vector in third place makes the map flatten z. It is refused with the points
    // unchanged: the corner stays at (4, 0, 4) and does not drop to (4, 0, 0).
    CAffineAbbildung flach(CMatrix(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 0), TRUE), nullptr);
    ASSERT_FALSE(flach.IsRegulaer());
    EXPECT_EQ(f->Transformiere(&flach, nullptr), 0);
    EXPECT_TRUE(PunktNahe(*f->GetKante(3, FALSE)->GetAnfangsPunkt(), CPunkt(4, 0, 4), 1e-9));

    const CRefPointer<CFlaeche> ohnePunkte(new CFlaeche);
    EXPECT_EQ(ohnePunkte->Transformiere(&drehung, nullptr), 0);
}

TEST(FlaecheGeometrie, TransformingTheWholePlaneMovesItsPlane)
{
    const CRefPointer<CFlaeche> ebene(new CFlaeche);
    // A plane set without a curve is an unbounded area: open and without edges. The turn takes its
    // point (0, 0, 2) to (0, −2, 0), and with the normal (0, −1, 0) D is 2 again. The call
    // succeeds although there is no corner to map.
    ASSERT_TRUE(ebene->SetEbene(CEbene(CPunkt(0, 0, 1), 2.0), 0));
    CAffineAbbildung drehung(CPunkt(1, 0, 0), GeoDienste::dPiHalbe, nullptr);
    ASSERT_EQ(ebene->Transformiere(&drehung, nullptr), 1);
    EXPECT_TRUE(PunktNahe(*ebene->GetNormale(), CPunkt(0, -1, 0), 1e-9));
    EXPECT_NEAR(ebene->GetEbene()->GetD(), 2.0, 1e-9);
    EXPECT_TRUE(ebene->IsOffen());
    EXPECT_EQ(ebene->GetAnzahlKanten(), 0);
}

namespace
{
// A translation whose point images fail from the given call on.
class CVersagendeAbbildung : public CAffineAbbildung
{
public:
    explicit CVersagendeAbbildung(int nErlaubt) : m_nErlaubt(nErlaubt) {}
    CPunkt GetBild(const CPunkt& p) const override
    {
        // The counter is compared before it goes up: with 2 allowed, calls one and two pass and
        // the third throws.
        if (m_nAufrufe++ >= m_nErlaubt)
            throw "no image";
        return CAffineAbbildung::GetBild(p);
    }

private:
    int m_nErlaubt;
    mutable int m_nAufrufe = 0;
};
} // namespace

TEST(FlaecheGeometrie, FailingMapLeavesNoHalfMappedPlaneOrHoles)
{
    const auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    // The plane takes two images, the outer curve's first corner fails.
    CVersagendeAbbildung abbildung(2);
    // The exception must not get out of Transformiere; it turns into the result 0. Some parts are
    // mapped by then and others not, so plane and hole are given up: two curves become one and the
    // area reads 0.
    EXPECT_EQ(f->Transformiere(&abbildung, nullptr), 0);
    EXPECT_EQ(f->GetObjEbene(), nullptr);
    EXPECT_EQ(f->GetAnzahlKurven(), 1);
    EXPECT_EQ(f->GetInhalt(), 0.0);
}

TEST(FlaecheGeometrie, ReversingTwiceRestores)
{
    const auto f = Rechteck(0, 0, 2, 1, 1.0);
    const CObjKante* pErste = f->GetKante(1, TRUE);
    ASSERT_EQ(f->Umdrehen(), 1);
    EXPECT_TRUE(PunktNahe(*f->GetNormale(), CPunkt(0, 0, -1)));
    // The points stay put while n changes sign, so D = n·p goes from 1 to −1.
    EXPECT_NEAR(f->GetEbene()->GetD(), -1.0, 1e-12);
    ASSERT_EQ(f->Umdrehen(), 1);
    EXPECT_TRUE(PunktNahe(*f->GetNormale(), CPunkt(0, 0, 1)));
    // Two reversals bring back the very same first edge object, not just an equal outline.
    EXPECT_EQ(f->GetKante(1, TRUE), pErste);
    EXPECT_TRUE(PunktNahe(*f->GetKante(1, FALSE)->GetAnfangsPunkt(), CPunkt(0, 0, 1)));

    const CRefPointer<CFlaeche> ohneGeometrie(new CFlaeche);
    EXPECT_EQ(ohneGeometrie->Umdrehen(), 0);
}

TEST(FlaecheGeometrie, MovingOneBoundaryEdge)
{
    const auto f = Rechteck(0, 0, 2, 1);
    CObjKante* pRechts = f->GetKante(2, FALSE);
    // Offset 0 is a success that changes nothing, whereas an edge of another area is refused with
    // 0 further down.
    EXPECT_EQ(f->VerschiebeKante(pRechts, 0.0), 1);
    EXPECT_NEAR(f->GetInhalt(), 2.0, 1e-12);

    EXPECT_EQ(f->VerschiebeKanteUm(pRechts, CPunkt(0, 0, 0), nullptr), 1);
    EXPECT_NEAR(f->GetInhalt(), 2.0, 1e-12);

    const auto andere = Rechteck(5, 5, 6, 6);
    EXPECT_EQ(f->VerschiebeKante(andere->GetKante(1, FALSE), 1.0), 0);
    EXPECT_EQ(f->VerschiebeKanteUm(andere->GetKante(1, FALSE), CPunkt(1, 0, 0), nullptr), 0);

    // The right side's outward normal is n × direction = (0, 0, 1) × (0, 1, 0) = (−1, 0, 0).
    CObjKante* pNeu = nullptr;
    // An offset of −1 along (−1, 0, 0) moves the side from x = 2 to x = 3: 3 × 1 = 3. Raising the
    // top side by 1 afterwards gives 3 × 2 = 6.
    ASSERT_EQ(f->VerschiebeKante(pRechts, -1.0, &pNeu), 1);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_TRUE(PunktNahe(*pNeu->GetAnfangsPunkt(), CPunkt(3, 0, 0)));
    EXPECT_NEAR(f->GetInhalt(), 3.0, 1e-9);

    ASSERT_EQ(f->VerschiebeKanteUm(f->GetKante(3, FALSE), CPunkt(0, 1, 0), &pNeu), 1);
    EXPECT_NEAR(f->GetInhalt(), 6.0, 1e-9);
}

TEST(FlaecheGeometrie, FindingEdgesBySegment)
{
    const auto f = Rechteck(0, 0, 2, 1);
    double dWert = 0.0;
    EXPECT_EQ(f->FindeKante(CPunkt(2, 0, 0), CPunkt(2, 1, 0), &dWert), f->GetKante(2, FALSE));
    EXPECT_EQ(dWert, 1.0);
    // Here the segment runs against the edge; this variant takes either direction and rates the
    // match 1 as well.
    EXPECT_EQ(f->FindeKanteBeidseitig(CPunkt(2, 1, 0), CPunkt(2, 0, 0), &dWert), f->GetKante(2, FALSE));
    EXPECT_EQ(dWert, 1.0);
    // Near the top edge but shorter: the best match with a value below 1.
    EXPECT_EQ(f->FindeKante(CPunkt(1.5, 1, 0), CPunkt(0.1, 1, 0), &dWert), f->GetKante(3, FALSE));
    EXPECT_LT(dWert, 1.0);
    EXPECT_GT(dWert, 0.9);
    EXPECT_EQ(f->Aehnlichkeit(CPunkt(0, 0, 0), CPunkt(1, 0, 0), nullptr), 0.0);

    const CRefPointer<CFlaeche> leer(new CFlaeche);
    dWert = 5.0;
    EXPECT_EQ(leer->FindeKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), &dWert), nullptr);
    EXPECT_EQ(dWert, 0.0);
}

TEST(FlaecheGeometrie, NeighbouringAreasAcrossASharedEdge)
{
    // Both rectangles are built in one set, so the side x = 2 is a single edge object with an area
    // on either side: edge 2 of the left one, edge 4 of the right one. The neighbour lookups below
    // depend on that.
    const CRefPointer<CGeoSet> set(new CGeoSet);
    const auto links = Rechteck(0, 0, 2, 2, 0.0, set);
    const auto rechts = Rechteck(2, 0, 4, 2, 0.0, set);
    CObjKante* pGemeinsam = links->GetKante(2, TRUE);
    ASSERT_EQ(pGemeinsam, rechts->GetKante(4, TRUE));

    CFlaeche* pNachbar = nullptr;
    EXPECT_TRUE(links->GetNachbarFlaeche(2, pNachbar));
    EXPECT_EQ(pNachbar, static_cast<CFlaeche*>(rechts));
    EXPECT_TRUE(rechts->GetNachbarFlaeche(4, pNachbar));
    EXPECT_EQ(pNachbar, static_cast<CFlaeche*>(links));
    EXPECT_FALSE(links->GetNachbarFlaeche(1, pNachbar));

    EXPECT_EQ(pGemeinsam->GetNachbarFlaeche(links, FALSE), static_cast<CFlaeche*>(rechts));
    EXPECT_EQ(pGemeinsam->GetNachbarFlaeche(rechts, FALSE), static_cast<CFlaeche*>(links));
    EXPECT_FALSE(pGemeinsam->IsFlaechenKnick());

    double dWert = 0.0;
    // The segment is exactly edge 1, but that edge has no neighbour. The search is for edges that
    // have one, so the shared edge is the best match, with a value below 1.
    EXPECT_EQ(links->FindeKanteMitNachbar(links, CPunkt(0, 0, 0), CPunkt(2, 0, 0), &dWert), pGemeinsam);
    EXPECT_LT(dWert, 1.0);

    // A loose forward link hides the area unless it is asked for by force.
    CKurve* pVorwaerts = dynamic_cast<CKurve*>(pGemeinsam->GetKurveVorwaerts());
    CFlaeche* pVorFlaeche = pGemeinsam->GetFlaecheVorwaerts(FALSE);
    ASSERT_NE(pVorFlaeche, nullptr);
    pGemeinsam->SetKurveVorwaerts(pVorwaerts, TRUE);
    EXPECT_EQ(pGemeinsam->GetFlaecheVorwaerts(FALSE), nullptr);
    EXPECT_EQ(pGemeinsam->GetFlaecheVorwaerts(TRUE), pVorFlaeche);
    pGemeinsam->SetKurveVorwaerts(pVorwaerts, FALSE);
    EXPECT_TRUE(pGemeinsam->SetFlaecheVorwaerts(pVorFlaeche, FALSE));
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    EXPECT_FALSE(pGemeinsam->SetFlaecheVorwaerts(leer, FALSE));
}

TEST(FlaecheGeometrie, SharpFoldBetweenAreas)
{
    // Two faces of a wedge meeting along the x axis at about 27 degrees.
    const CRefPointer<CGeoSet> set(new CGeoSet);
    // The lower face lies at z = 0, the upper one rises 1 over 2 in y: atan(0.5) ≈ 26.6 degrees.
    // The corners are listed so that the two outlines run through the common edge in opposite
    // directions.
    const auto unten = FlaecheAus({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, set);
    const auto oben = FlaecheAus({{0, 0, 0}, {0, 2, 1}, {4, 2, 1}, {4, 0, 0}}, set);
    CObjKante* pKante = unten->GetKante(1, TRUE);
    ASSERT_EQ(pKante, oben->GetKante(4, TRUE));
    EXPECT_TRUE(pKante->IsFlaechenKnick());
}
