/*
 * Pins down how planes n·p = d behave in three states: empty, a real plane, or the whole space,
 * reported as dimension -1, 2 and 3. Most tests walk a local table of cases and compare the
 * results with values worked out by hand. Intersections and images come back as raw CMathSet or
 * CKante pointers, which the tests put into owning pointers before looking inside. The dimension
 * of such a set tells which class it may be cast to: 0 a point, 1 an edge, 2 a plane. The last
 * test puts the same questions about images to CSimpleSet.
 */
#include "geometry/Ebene.h"
#include "geometry/Projektion.h"
#include "geometry/SimpleSet.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <numbers>

namespace
{
const double pi = std::numbers::pi;

// With the normal (0,0,1), n·p = d reduces to p.z = d, so the second constructor argument is the
// height itself.
CEbene Horizontal(double z)
{
    return CEbene(CPunkt(0, 0, 1), z);
}

// A plane whose state is the whole space, as derived planes set it.
class CRaumEbene : public CEbene
{
public:
    // The base gets a valid normal first; the state set afterwards decides, so distances are 0
    // everywhere and the dimension is 3 although normal and d still describe z = 0.
    CRaumEbene() : CEbene(CPunkt(0, 0, 1), 0.0) { SetZustand(Raum); }
};
} // namespace

TEST(CEbeneTest, NormalisationOnSet)
{
    // A normal of length 2 divides n and d alike: (0,0,2) with 4 becomes (0,0,1) with 2. A length
    // off by only 0.5e-5 counts as unit, and both values stay untouched. A zero normal makes the
    // plane empty and keeps d.
    struct Fall
    {
        CPunkt n;
        double d;
        int zustand;
        CPunkt normale;
        double dNachher;
    } faelle[] = {
        {CPunkt(0, 0, 2), 4, CEbene::Ebene, CPunkt(0, 0, 1), 2},
        {CPunkt(0, 0, 1 + 0.5e-5), 4, CEbene::Ebene, CPunkt(0, 0, 1 + 0.5e-5), 4},
        {CPunkt(0, 0, 0), 4, CEbene::Leer, CPunkt(0, 0, 0), 4},
    };
    for (const Fall& f : faelle)
    {
        const CEbene e(f.n, f.d);
        EXPECT_EQ(e.GetZustand(), f.zustand);
        // The bound has to be this tight: the kept normal differs from a true unit normal by just
        // 5e-6, which a loose comparison would let through.
        EXPECT_TRUE(PunktNahe(e.GetNormale(), f.normale, 1e-15));
        EXPECT_FALSE(e.GetNormale().IsPosition());
        EXPECT_DOUBLE_EQ(e.GetD(), f.dNachher);
    }
}

TEST(CEbeneTest, SetTakesThePlanesOwnNormalAndDistance)
{
    CEbene e(CPunkt(0, 0, 2), 4);
    // GetNormale returns a reference to the plane's own member, so Set reads its argument from the
    // object it is changing. Were the member cleared before the argument is read, the normal would
    // be zero and the state empty. Here d goes from 2 to 3, and in the second call from 3 to 6.
    e.Set(e.GetNormale(), e.GetD() + 1.0);
    EXPECT_TRUE(PunktNahe(e.GetNormale(), CPunkt(0, 0, 1), 1e-15));
    EXPECT_DOUBLE_EQ(e.GetD(), 3.0);
    const CPunkt& normale = e.GetNormale();
    e.Set(normale, 2.0 * e.GetD());
    EXPECT_EQ(e.GetZustand(), CEbene::Ebene);
    EXPECT_TRUE(PunktNahe(e.GetNormale(), CPunkt(0, 0, 1), 1e-15));
    EXPECT_DOUBLE_EQ(e.GetD(), 6.0);
}

TEST(CEbeneTest, DistancesAndCopies)
{
    const CEbene z2 = Horizontal(2);
    EXPECT_DOUBLE_EQ(z2.Abstand(CPunkt(1, 1, 5)), 3.0);
    // DBL_MAX is the exact marker for "no distance" of an empty plane, hence the comparison
    // without a tolerance. The whole space contains the point and yields 0.
    EXPECT_EQ(CEbene().Abstand(CPunkt(1, 1, 5)), DBL_MAX);
    EXPECT_EQ(CRaumEbene().Abstand(CPunkt(1, 1, 5)), 0.0);
    EXPECT_EQ(CEbene().GetUrsprungsAbstand(), DBL_MAX);

    const CEbene leer;
    const CEbene kopieLeer(leer);
    EXPECT_TRUE(kopieLeer.IsEmpty());
    const CEbene kopie(z2);
    // Different addresses show that the copy has a normal of its own and doesn't depend on the
    // source living on.
    EXPECT_NE(&kopie.GetNormale(), &z2.GetNormale());
    EXPECT_TRUE(kopie == z2);
    const CRaumEbene raum;
    const CEbene kopieRaum(raum);
    EXPECT_EQ(kopieRaum.GetDimension(), 3);

    // -z = -2 holds for the same points as z = 2, so identity and equality ignore which way the
    // normal points.
    const CEbene unten(CPunkt(0, 0, -1), -2.0);
    EXPECT_TRUE(z2.IsIdentisch(unten));
    EXPECT_TRUE(z2 == unten);
    EXPECT_DOUBLE_EQ(z2.AbstandEbene(Horizontal(5)), 3.0);
    // The other plane is z = -5. The distance is signed along the normal of z2: -5 - 2 = -7.
    EXPECT_DOUBLE_EQ(z2.AbstandEbene(CEbene(CPunkt(0, 0, -1), 5)), -7.0);
}

TEST(CEbeneTest, AnglesOfPlanes)
{
    const double s = std::sqrt(0.5);
    // The inclination is taken between the normal and the z axis, so the sense of the normal
    // counts here: turning (s,0,s) round changes 45 degrees into 135, though both normals describe
    // the same plane.
    struct Fall
    {
        CPunkt n;
        double neigung;
    } faelle[] = {
        {CPunkt(0, 0, 1), 0.0},
        {CPunkt(s, 0, s), pi / 4},
        {CPunkt(-s, 0, -s), pi - pi / 4},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(CEbene(f.n, 0.0).GetNeigungswinkel(), f.neigung, 1e-12);
    EXPECT_NEAR(CEbene(CPunkt(s, 0, s), 0.0).GetHorizontalWinkel(), pi / 2, 1e-12);
    EXPECT_NEAR(Horizontal(0).GetWinkel(CEbene(CPunkt(1, 0, 0), 0.0)), pi / 2, 1e-12);
}

TEST(CEbeneTest, PiercingProjectingAndMirroring)
{
    const CEbene z2 = Horizontal(2);
    // An arbitrary start value that shows whether a failed call has written to its output.
    CPunkt out(7, 7, 7);
    const CPunkt entlangX(1, 0, 0), nachUnten(0, 0, -2);
    EXPECT_FALSE(z2.Durchstosspunkt(CPunkt(0, 0, 5), out, &entlangX));
    EXPECT_TRUE(PunktNahe(out, CPunkt(7, 7, 7)));
    // The direction needn't be a unit vector: 5 + 1.5·(-2) = 2 reaches the plane.
    EXPECT_TRUE(z2.Durchstosspunkt(CPunkt(0, 0, 5), out, &nachUnten));
    EXPECT_TRUE(PunktNahe(out, CPunkt(0, 0, 2)));
    EXPECT_TRUE(PunktNahe(z2.Spiegele(CPunkt(1, 1, 5)), CPunkt(1, 1, -1)));

    CPunkt p(1, 2, 9);
    // The point moves along z, not along the normal: on y + z = 2 with y = 2 the new z is 0.
    EXPECT_TRUE(CEbene(CPunkt(0, 1, 1), 2.0).ProjiziereSenkrecht(p));
    EXPECT_DOUBLE_EQ(p.z, 0.0);
    // On the vertical plane x = 1 no z can bring a point with x = 3 into the plane, so the call
    // fails and leaves z alone. For a point already in the plane every z fits, and 0 is chosen.
    const CEbene senkrecht(CPunkt(1, 0, 0), 1.0);
    CPunkt aussen(3, 0, 4), innen(1, 5, 4);
    EXPECT_FALSE(senkrecht.ProjiziereSenkrecht(aussen));
    EXPECT_DOUBLE_EQ(aussen.z, 4.0);
    EXPECT_TRUE(senkrecht.ProjiziereSenkrecht(innen));
    EXPECT_DOUBLE_EQ(innen.z, 0.0);

    CKante projiziert;
    // Projected along z, this edge shrinks to a point, which isn't a valid edge. The next one
    // keeps its extent in x and y.
    EXPECT_FALSE(z2.ProjiziereKante(CKante(CPunkt(1, 1, 0), CPunkt(1, 1, 4)), projiziert, nullptr));
    EXPECT_TRUE(z2.ProjiziereKante(CKante(CPunkt(0, 0, 0), CPunkt(1, 1, 4)), projiziert, nullptr));
    EXPECT_TRUE(PunktNahe(*projiziert.GetEndPunkt(), CPunkt(1, 1, 2)));
}

TEST(CEbeneTest, EdgesInAndAlongPlanes)
{
    const CEbene z0 = Horizontal(0);
    const CKante schraeg(CPunkt(1, 1, 0), CPunkt(0, 0, 1), FALSE);
    // Containment and parallelism are separate questions: this edge passes the first and fails the
    // second, so neither can replace the other.
    EXPECT_TRUE(z0.EnthaeltKante(schraeg));
    EXPECT_FALSE(z0.IsParallelKante(schraeg));
    const CKante flach(CPunkt(0, 0, 3), CPunkt(1, 2, 3));
    EXPECT_TRUE(z0.IsParallelKante(flach));
    EXPECT_DOUBLE_EQ(z0.AbstandKante(flach), 3.0);
    EXPECT_EQ(z0.AbstandKante(CKante()), DBL_MAX);
    // The empty edge lies even in the empty plane, as the empty set is part of any set; a real
    // edge doesn't.
    EXPECT_TRUE(CEbene().EnthaeltKante(CKante()));
    EXPECT_FALSE(CEbene().EnthaeltKante(flach));
}

TEST(CEbeneTest, PlanePlaneIntersectionTable)
{
    const CEbene z0 = Horizontal(0), z1 = Horizontal(1), x0(CPunkt(1, 0, 0), 0.0);
    const CEbene schraeg(CPunkt(0, 1, 1), 2.0);
    const CRaumEbene raum;
    const CEbene leer;
    struct Fall
    {
        const char* name;
        const CEbene &a, &b;
        int dimension;
    } faelle[] = {
        {"crossing", z0, x0, 1},          {"parallel", z0, z1, -1},           {"same", z0, z0, 2},
        {"plane and space", z0, raum, 2}, {"space and space", raum, raum, 3}, {"empty", z0, leer, -1},
        {"sloped", z0, schraeg, 1},
    };
    for (const Fall& f : faelle)
    {
        CMathSet* pOut = nullptr;
        // The return value is true exactly when the intersection isn't empty, but pOut is filled
        // in either case: an empty result is an object of dimension -1, not a null pointer.
        EXPECT_EQ(f.a.Schneide(pOut, f.b), f.dimension >= 0) << f.name;
        const MengePtr ergebnis(pOut);
        EXPECT_EQ(ergebnis->GetDimension(), f.dimension) << f.name;
        // Even where the result equals the operand, as in "same", it must be a new object, because
        // MengePtr deletes it while f.a refers to a local plane.
        EXPECT_NE(static_cast<const void*>(ergebnis.get()), static_cast<const void*>(&f.a)) << f.name;
    }
    CKante* pLinie = nullptr;
    ASSERT_TRUE(z0.SchneideEbene(pLinie, x0));
    const std::unique_ptr<CKante> linie(pLinie);
    EXPECT_TRUE(PunktNahe(*linie->GetAnfangsPunkt(), CPunkt(0, 0, 0), 1e-12));
    // The line runs along the cross product of the normals, (0,0,1) × (1,0,0) = (0,1,0), so
    // swapping the planes would turn it round.
    EXPECT_TRUE(PunktNahe(linie->GetRichtung(), CPunkt(0, 1, 0), 1e-12));
    ASSERT_TRUE(z0.SchneideEbene(pLinie, schraeg));
    const std::unique_ptr<CKante> linie2(pLinie);
    // Of all points with z = 0 and y = 2, the start is the one nearest the origin.
    EXPECT_TRUE(PunktNahe(*linie2->GetAnfangsPunkt(), CPunkt(0, 2, 0), 1e-12));
    // Unlike Schneide, this call reports parallel planes with a null pointer. The earlier line is
    // already owned by linie2, so overwriting pLinie loses nothing.
    EXPECT_FALSE(z0.SchneideEbene(pLinie, z1));
    EXPECT_EQ(pLinie, nullptr);
}

TEST(CEbeneTest, PlaneEdgeIntersectionTable)
{
    const CEbene z0 = Horizontal(0);
    const CKante oben(CPunkt(1, 1, 1), CPunkt(1, 1, 3));
    const CKante inEbene(CPunkt(0, 0, 0), CPunkt(2, 1, 0));
    const CKante daneben(CPunkt(0, 0, 1), CPunkt(2, 1, 1));
    struct Fall
    {
        const char* name;
        // The reference may bind to the temporary CKante() in the last row: brace initialisation
        // extends its life to that of the table.
        const CKante& k;
        BOOL begrenzt;
        int dimension;
    } faelle[] = {
        {"segment above, bounded", oben, TRUE, -1}, {"segment above, unbounded", oben, FALSE, 0},
        {"segment in the plane", inEbene, TRUE, 1}, {"parallel segment", daneben, TRUE, -1},
        {"empty edge", CKante(), TRUE, -1},
    };
    for (const Fall& f : faelle)
    {
        CMathSet* pOut = nullptr;
        z0.Schneide(pOut, f.k, f.begrenzt);
        const MengePtr ergebnis(pOut);
        EXPECT_EQ(ergebnis->GetDimension(), f.dimension) << f.name;
    }
    CMathSet* pPunkt = nullptr;
    EXPECT_FALSE(z0.SchneideKante(pPunkt, oben, TRUE));
    // The segment runs from z = 1 to z = 3 and misses the plane; only its extended line meets it
    // at (1,1,0).
    ASSERT_TRUE(z0.SchneideKante(pPunkt, oben, FALSE));
    const MengePtr punkt(pPunkt);
    EXPECT_TRUE(PunktNahe(*static_cast<CPunkt*>(punkt.get()), CPunkt(1, 1, 0), 1e-12));
    // Without a second argument the edge counts as an unbounded line. A miss gives a null pointer,
    // and so does the whole space, which has no single piercing point.
    const CPunktRef schnitt(z0.GetSchnittpunkt(oben));
    EXPECT_TRUE(PunktNahe(*schnitt, CPunkt(1, 1, 0), 1e-12));
    EXPECT_EQ(z0.GetSchnittpunkt(oben, TRUE), nullptr);
    EXPECT_EQ(CRaumEbene().GetSchnittpunkt(oben), nullptr);
}

TEST(CEbeneTest, ImagesOfPlanes)
{
    CAffineAbbildung hoch;
    hoch.SetVerschiebung(CPunkt(0, 0, 1));
    // Three ways to map a plane must agree: a new object, a returned image and a change in place.
    // Each moves d from 2 to 3.
    const MengePtr z3(Horizontal(2).CreateAbbild(hoch));
    EXPECT_TRUE(static_cast<CEbene*>(z3.get())->IsIdentisch(Horizontal(3)));
    EXPECT_TRUE(hoch.GetBild(Horizontal(2)).IsIdentisch(Horizontal(3)));
    CEbene e = Horizontal(2);
    e.Abbilden(hoch);
    EXPECT_DOUBLE_EQ(e.GetD(), 3.0);

    const COrthProjektion aufXY(0);
    const MengePtr flach(Horizontal(2).CreateAbbild(aufXY));
    ASSERT_EQ(flach->GetDimension(), 2);
    EXPECT_TRUE(static_cast<CEbene*>(flach.get())->IsIdentisch(Horizontal(0)));
    // The plane x = 1 stands upright on xy and collapses to a line. Only parallelism is checked,
    // which leaves the sense of the line open.
    const MengePtr linie(CEbene(CPunkt(1, 0, 0), 1.0).CreateAbbild(aufXY));
    ASSERT_EQ(linie->GetDimension(), 1);
    const auto* k = static_cast<CKante*>(linie.get());
    EXPECT_TRUE(PunktNahe(*k->GetAnfangsPunkt(), CPunkt(1, 0, 0), 1e-12));
    EXPECT_TRUE(k->GetRichtung().IsParallel(CPunkt(0, 1, 0)));
    const MengePtr leer(CEbene().CreateAbbild(hoch));
    EXPECT_TRUE(leer->IsEmpty());
    // An empty plane has an empty set as its image, whereas a plane in the space state gives a
    // null pointer.
    EXPECT_EQ(CRaumEbene().CreateAbbild(hoch), nullptr);
}

TEST(CSimpleSetTest, ImagesOfTheWholeSpace)
{
    const CSimpleSet raum(1), leer(0);
    const CPunkt t(1, 2, 3);
    // The rank of the matrix sets the dimension of the image: the shear has two independent
    // vectors, (1,1,0) and (1,2,0), and fills a plane. For lines and points, punkt is the image of
    // the origin, so with the shift t it is t itself.
    struct Fall
    {
        const char* name;
        CAffineAbbildung m;
        int dimension;
        CPunkt punkt;
    } faelle[] = {
        {"projection onto xy", COrthProjektion(0), 2, CPunkt(0, 0, 0)},
        {"shear into xy",
         CAffineAbbildung(CMatrix(CPunkt(1, 1, 0), CPunkt(1, 2, 0), CPunkt(0, 0, 0), TRUE), nullptr), 2,
         CPunkt(0, 0, 0)},
        {"onto the x axis",
         CAffineAbbildung(CMatrix(CPunkt(1, 0, 0), CPunkt(0, 0, 0), CPunkt(0, 0, 0), TRUE), nullptr), 1,
         CPunkt(0, 0, 0)},
        {"onto a z line",
         CAffineAbbildung(CMatrix(CPunkt(0, 0, 0), CPunkt(0, 0, 0), CPunkt(0, 0, 1), TRUE), &t), 1, t},
        {"zero map", CAffineAbbildung(CMatrix(0.0), &t), 0, t},
        {"rotation", CAffineAbbildung(0.3, 0.2, 0.1, nullptr, FALSE), 3, CPunkt()},
    };
    for (const Fall& f : faelle)
    {
        const MengePtr bild(raum.CreateAbbild(f.m));
        ASSERT_TRUE(bild) << f.name;
        EXPECT_EQ(bild->GetDimension(), f.dimension) << f.name;
        if (f.dimension == 0)
        {
            EXPECT_TRUE(PunktNahe(*static_cast<CPunkt*>(bild.get()), f.punkt)) << f.name;
        }
        else if (f.dimension == 1)
        {
            EXPECT_TRUE(PunktNahe(*static_cast<CKante*>(bild.get())->GetAnfangsPunkt(), f.punkt)) << f.name;
        }
        else if (f.dimension == 2)
        {
            EXPECT_TRUE(static_cast<CEbene*>(bild.get())->IsIdentisch(Horizontal(0))) << f.name;
        }
        // The empty set stays empty under each map, including the zero map, which sends the whole
        // space to a point.
        const MengePtr leerBild(leer.CreateAbbild(f.m));
        EXPECT_TRUE(leerBild->IsEmpty()) << f.name;
    }
}
