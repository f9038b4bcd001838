// Copying areas, transformed copies, holes added and removed, and moving an area onto another
// point/edge set.
#include "geometry/AffineAbbildung.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <initializer_list>
#include <vector>

namespace flaeche_kopie_test
{
namespace
{
// Both squares run counter-clockwise seen from +z. The outer one has area 16 and the hole area 1,
// which gives the 15 expected throughout the fixture tests.
const CPunkt A(0, 0, 0), B(4, 0, 0), C(4, 4, 0), D(0, 4, 0);
const CPunkt L1(1, 1, 0), L2(2, 1, 0), L3(2, 2, 0), L4(1, 2, 0);

struct KopieFixture : ::testing::Test
{
    // Must stay declared before quelle: members are initialised in this order, and quelle is built
    // on the set.
    CRefPointer<CGeoSet> set{new CGeoSet};
    CRefPointer<CFlaeche> quelle{new CFlaeche(set)};

    void SetUp() override
    {
        const CPunkt aussen[] = {A, B, C, D};
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // curve 1 being the outline and curve 2 the hole.
        ASSERT_TRUE(quelle->SetPunkteArray(aussen, 4, true, true, 0));
        ASSERT_TRUE(quelle->AddLoch(*Kurve({L1, L2, L3, L4})));
    }
    CRefPointer<CKurve> Kurve(std::initializer_list<CPunkt> punkte) { return KurveDurch(set, punkte, TRUE); }
};
} // namespace

TEST_F(KopieFixture, HolesRunAgainstTheOuterCurveAndCanBeTakenOut)
{
    // The hole was given the same way round as the outer curve: it is stored turned.
    ASSERT_EQ(quelle->GetAnzahlKurven(), 2);
    EXPECT_NEAR(quelle->GetInhalt(), 15.0, 1e-12);
    CPunkt normale;
    double dInhalt = 0.0;
    // The outer curve's normal is +z, so −z shows that the hole was turned when it was stored.
    ASSERT_TRUE(CFlaeche::KurvenNormale(*quelle->GetKurve(2), normale, dInhalt));
    EXPECT_TRUE(PunktNahe(normale, CPunkt(0, 0, -1)));
    EXPECT_TRUE(KantenZusammenhaengend(*quelle->GetKurve(2), true));

    // Only holes can be taken out; the outline is refused and stays curve 1.
    EXPECT_FALSE(quelle->EntferneLoch(quelle->GetAussenKurve()));
    EXPECT_TRUE(quelle->EntferneLoch(quelle->GetKurve(2)));
    EXPECT_EQ(quelle->GetAnzahlKurven(), 1);
    EXPECT_NEAR(quelle->GetInhalt(), 16.0, 1e-12);

    // A hole touching the outer curve along part of two edges shares its corner, not its edges.
    ASSERT_TRUE(quelle->AddLoch(*Kurve({A, CPunkt(1, 0, 0), CPunkt(0, 1, 0)})));
    // The triangle has legs of length 1 and area 0.5, hence 16 − 0.5.
    EXPECT_NEAR(quelle->GetInhalt(), 15.5, 1e-12);
    EXPECT_TRUE(KantenZusammenhaengend(*quelle->GetKurve(1), true));
    EXPECT_TRUE(KantenZusammenhaengend(*quelle->GetKurve(2), true));
    // Pointers are compared, not coordinates, so both curves must hold the same corner object at
    // A. Once turned, the hole ends its third edge there.
    EXPECT_EQ(quelle->GetKante(1, FALSE)->GetAnfangsPunkt(), quelle->GetKurve(2)->GetKante(3)->GetEndPunkt());
    EXPECT_TRUE(quelle->EntferneLoch(quelle->GetKurve(2)));

    // A curve without an area is no hole.
    EXPECT_FALSE(quelle->AddLoch(*Kurve({L1, L2, CPunkt(3, 1, 0)})));
    EXPECT_EQ(quelle->GetAnzahlKurven(), 1);
}

TEST_F(KopieFixture, CopiesTakeCurvesPlaneAreaAndState)
{
    const CRefPointer<CFlaeche> kopie(new CFlaeche(set));
    ASSERT_TRUE(kopie->Kopiere(*quelle));
    EXPECT_EQ(kopie->GetAnzahlKurven(), 2);
    EXPECT_EQ(kopie->GetStatus(), quelle->GetStatus());
    // Compared without a tolerance: the copy must report exactly the source's value.
    EXPECT_EQ(kopie->GetInhalt(), quelle->GetInhalt());
    // The copy needs a plane object of its own that describes the same plane.
    EXPECT_NE(kopie->GetObjEbene(), quelle->GetObjEbene());
    EXPECT_TRUE(kopie->GetEbene()->IsIdentisch(*quelle->GetEbene()));
    // On the same set the copy gets edges of its own; the source still reads its boundary.
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(kopie->GetKante(n, TRUE), quelle->GetKante(n, TRUE));
    for (int i = 1; i <= 2; ++i)
    {
        EXPECT_TRUE(KantenZusammenhaengend(*quelle->GetKurve(i), true));
        EXPECT_TRUE(KantenZusammenhaengend(*kopie->GetKurve(i), true));
        // The copied curves must point back to the copy, not to the area they were taken from.
        EXPECT_EQ(kopie->GetKurve(i)->GetFlaeche(), kopie);
    }

    // An area copying itself ends with one copy of each curve.
    ASSERT_TRUE(kopie->Kopiere(*kopie));
    EXPECT_EQ(kopie->GetAnzahlKurven(), 2);
    // BerechneInhalt works from the boundary, so a hole lost or doubled while copying onto itself
    // would show here.
    EXPECT_NEAR(kopie->BerechneInhalt(), 15.0, 1e-12);

    // A source without a plane leaves the target as it was.
    const CRefPointer<CFlaeche> ohneEbene(new CFlaeche(set));
    // Counted before the call, to show that a copy without effect leaves no stray edges in the
    // shared set.
    const int nKanten = set->GetKantenSet().GetAnzahl();
    // Returns true although nothing is taken over, so a caller cannot read from the result that
    // the target changed.
    EXPECT_TRUE(kopie->Kopiere(*ohneEbene));
    EXPECT_EQ(kopie->GetAnzahlKurven(), 2);
    EXPECT_EQ(static_cast<int>(set->GetKantenSet().GetAnzahl()), nKanten);
}

TEST_F(KopieFixture, TransformedCopyLeavesTheSourceWhereItIs)
{
    CAffineAbbildung schieben;
    schieben.SetVerschiebung(CPunkt(10, 0, 0));
    CRefPointer<CFlaeche> ziel;
    // ziel goes in empty and is filled by the call.
    ASSERT_TRUE(quelle->KopiereTransformiert(&schieben, ziel));
    // The transformed copy lives on the source's set, so the source's corners at A must not move
    // along with it.
    EXPECT_EQ(ziel->GetGeoSet(), set);
    EXPECT_EQ(ziel->GetAnzahlKurven(), 2);
    EXPECT_NEAR(ziel->GetInhalt(), 15.0, 1e-12);
    EXPECT_TRUE(PunktNahe(*ziel->GetKante(1, FALSE)->GetAnfangsPunkt(), CPunkt(10, 0, 0)));
    EXPECT_TRUE(PunktNahe(*quelle->GetKante(1, FALSE)->GetAnfangsPunkt(), A));
    EXPECT_TRUE(KantenZusammenhaengend(*ziel->GetKurve(2), true));

    CAffineAbbildung singulaer(CMatrix(0.0), nullptr);
    CRefPointer<CFlaeche> nichts;
    // A singular mapping is refused, and the output reference stays empty.
    EXPECT_FALSE(quelle->KopiereTransformiert(&singulaer, nichts));
    EXPECT_EQ(nichts, nullptr);
}

TEST_F(KopieFixture, MovingOntoAnotherSet)
{
    // Moving to the set the area is already on counts as success and changes nothing.
    EXPECT_TRUE(quelle->SetGeoSet(set));
    EXPECT_EQ(quelle->GetGeoSet(), set);

    const CRefPointer<CGeoSet> neu(new CGeoSet);
    ASSERT_TRUE(quelle->SetGeoSet(neu));
    EXPECT_EQ(quelle->GetGeoSet(), neu);
    // Each edge must be registered in the new set; the number of a failing one is printed.
    for (int n = 1; n <= quelle->GetAnzahlKanten(); ++n)
        EXPECT_TRUE(neu->GetKantenSet().Contains(quelle->GetKante(n, TRUE))) << n;
    EXPECT_TRUE(PunktNahe(*quelle->GetKante(1, FALSE)->GetAnfangsPunkt(), A));
    // Computed afresh from the boundary, which shows that outline and hole both came across
    // intact.
    EXPECT_NEAR(quelle->BerechneInhalt(), 15.0, 1e-12);
}

TEST_F(KopieFixture, AdoptingCurvesLyingInsideAsHoles)
{
    CRefObjectArray<CKurve> kurven;
    kurven.Add(Kurve({CPunkt(3, 3, 0), CPunkt(3.5, 3, 0), CPunkt(3.5, 3.5, 0)}));       // inside
    kurven.Add(Kurve({CPunkt(5, 5, 0), CPunkt(6, 5, 0), CPunkt(6, 6, 0)}));             // outside
    kurven.Add(Kurve({CPunkt(3, 3, 1), CPunkt(3.5, 3, 1), CPunkt(3.5, 3.5, 1)}));       // above the plane
    kurven.Add(Kurve({CPunkt(1.5, 1.5, 0), CPunkt(1.8, 1.5, 0), CPunkt(1.8, 1.8, 0)})); // in the hole
    // The array counts from 1, so this is the triangle inside. The pointer is kept because the
    // curve leaves the array on being adopted.
    CKurve* pInnen = kurven.GetAt(1);
    const double dVorher = quelle->GetInhalt();
    const int nVorher = quelle->GetAnzahlKurven();

    // Starts at the first curve and takes only those that lie in the plane, within the outline and
    // clear of existing holes. Here that is one of four.
    quelle->UebernimmLoecher(kurven, 1);
    EXPECT_EQ(quelle->GetAnzahlKurven(), nVorher + 1);
    // The curve itself is adopted as the last one, not a copy of it, and its area pointer now
    // leads to quelle.
    EXPECT_EQ(quelle->GetKurve(nVorher + 1), pInnen);
    EXPECT_EQ(pInnen->GetFlaeche(), static_cast<CFlaeche*>(quelle));
    // The triangle has legs of 0.5, so 0.5 × 0.5 / 2 = 0.125 is lost.
    EXPECT_NEAR(quelle->GetInhalt(), dVorher - 0.125, 1e-9);
    ASSERT_EQ(kurven.GetSize(), 3);
    EXPECT_NE(kurven.Find(pInnen), 1);

    // From an index past the curves nothing is taken.
    quelle->UebernimmLoecher(kurven, 4);
    EXPECT_EQ(kurven.GetSize(), 3);
}

// Taking over another area's geometry curve by curve: the state of the source decides what the
// target gains, loses or keeps.
TEST(FlaecheKopiereGeometrie, CurvesFollowTheSource)
{
    // Each call builds an area with corner objects of its own, so target and source of a case
    // share no geometry beforehand.
    const auto baue = [](std::initializer_list<CPunkt> aussen, bool bLoch)
    {
        CRefPointer<CFlaeche> f(new CFlaeche);
        std::vector<CPunkt> ecken(aussen);
        f->SetPunkteArray(ecken.data(), static_cast<int>(ecken.size()), true, true, 0);
        if (bLoch)
        {
            const CPunkt loch[] = {L1, L2, L3, L4};
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : loch)
                punkte.Add(new CObjPunkt(p));
            f->AddLochAusPunkten(punkte);
        }
        return f;
    };
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> ziel, quelle;
        // The expected return value: 2 where the target already matches the source, 1 where it had
        // to change.
        int nErgebnis;
    };
    const Fall faelle[] = {
        {"same curves", baue({A, B, C, D}, false), baue({A, B, C, D}, false), 2},
        {"extra hole", baue({A, B, C, D}, false), baue({A, B, C, D}, true), 1},
        {"hole dropped", baue({A, B, C, D}, true), baue({A, B, C, D}, false), 1},
        {"other outline", baue({A, B, C, D}, false), baue({A, CPunkt(6, 0, 0), CPunkt(6, 4, 0), D}, false),
         1},
        {"target without geometry", CRefPointer<CFlaeche>(new CFlaeche), baue({A, B, C, D}, true), 1},
    };
    for (const Fall& fall : faelle)
    {
        // Adds the case name to failure messages, since all cases run through the same checks.
        SCOPED_TRACE(fall.name);
        // After the call the target must match the source whichever way it differed. In "hole
        // dropped", for instance, it goes from two curves to one and from area 15 to 16.
        EXPECT_EQ(fall.ziel->KopiereGeometrie(fall.quelle, 0), fall.nErgebnis);
        EXPECT_EQ(fall.ziel->GetAnzahlKurven(), fall.quelle->GetAnzahlKurven());
        EXPECT_NEAR(fall.ziel->GetInhalt(), fall.quelle->GetInhalt(), 1e-9);
        EXPECT_TRUE(PunktNahe(*fall.ziel->GetNormale(), *fall.quelle->GetNormale()));
        const CKurve* pZiel = fall.ziel->GetAussenKurve();
        const CKurve* pQuelle = fall.quelle->GetAussenKurve();
        // Fatal, because the loop below uses the target's edge count to index the source as well.
        ASSERT_EQ(pZiel->GetAnzahlKanten(), pQuelle->GetAnzahlKanten());
        for (int i = 1; i <= pZiel->GetAnzahlKanten(); ++i)
            EXPECT_TRUE(PunktNahe(*pZiel->GetKante(i)->GetAnfangsPunkt(pZiel),
                                  *pQuelle->GetKante(i)->GetAnfangsPunkt(pQuelle)))
                << "corner " << i;
    }
    CRefPointer<CFlaeche> unveraendert = baue({A, B, C, D}, false);
    // A null source is accepted and reported like an unchanged one.
    EXPECT_EQ(unveraendert->KopiereGeometrie(nullptr, 0), 2);
}
} // namespace flaeche_kopie_test
