// The cross-section shapes: the outline laid out at a reference edge in each orientation, the
// outlines of the profiled shapes, the plank's fixed profile and the bodies made of them.
#include "model/crosssections/QuerschnittFormen.h"

#include "core/ProgramExceptions.h"
#include "geometry/ObjKante.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/members/HolzAusmittlung.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <vector>

namespace querschnitt_formen_test
{
// The edge (0, 0, 0)-(0, 1, 0) across the axis x = (1, 0, 0), and the end planes x = 0 and x = 5.
struct SRahmen
{
    CRefObjectArray<CObjKante> kanten;
    // The two normals point away from each other, out of the stretch between the planes, so a body
    // built between them is 5 long.
    CEbene E1{CPunkt(0, 0, 0), CPunkt(-1, 0, 0)};
    CEbene E2{CPunkt(5, 0, 0), CPunkt(1, 0, 0)};
    CPunkt x{1, 0, 0};

    SRahmen() { kanten.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(0, 1, 0))); }
};

// Copies the ring into plain points by value, turning the 1-based list into a 0-based vector;
// outline point 1 becomes index 0 in the tests below.
std::vector<CPunkt> Punkte(const CRefObjectArray<CObjPunkt>& ring)
{
    std::vector<CPunkt> punkte;
    for (int i = 1; i <= ring.GetSize(); ++i)
        punkte.push_back(*ring.GetAt(i));
    return punkte;
}

// The outline in its own (s, t) frame: for orientation 0 at the edge above, s runs along −y from
// y = 0.5 and t along −z.
std::vector<CPunkt> Kontur(const Dimension& d, CPunkt R = CPunkt())
{
    SRahmen r;
    CRefObjectArray<CObjPunkt> A1;
    CRefObjectArray<CObjPunkt> A2;
    // Only the outline at E1 is used afterwards. When the shape delivers no outline, A1 stays
    // empty and so does the result, which the plank's refusal test relies on.
    d.BerechneEndPolygone(R, 1, r.kanten, r.E1, r.E2, r.x, A1, A2);
    std::vector<CPunkt> st;
    // This undoes the placement for orientation 0 only: the edge's midpoint y = 0.5 becomes s = 0.
    // A corner at y = 0.45, z = 0.2 gives s = 0.05, t = -0.2, so an outline of width W runs from
    // -W/2 to W/2 and downwards from t = 0.
    for (const CPunkt& p : Punkte(A1))
        st.emplace_back(0.5 - p.y, -p.z);
    return st;
}

// The point comes from Kontur, so its x holds s and its y holds t. The tolerance of 1e-6 leaves
// room for expected values written with seven decimals.
void ErwartePunkt(const CPunkt& ist, double s, double t, const char* pszWas)
{
    EXPECT_NEAR(ist.x, s, 1e-6) << pszWas;
    EXPECT_NEAR(ist.y, t, 1e-6) << pszWas;
}

// Writes through d.Querschnitt, so the dimension must already own its cross-section data when this
// is called.
void SetzeProfil(Dimension& d, double dSteg, double dFlansch, double dRadius)
{
    d.Querschnitt->m_Stegbreite = Double(dSteg);
    d.Querschnitt->m_Flanschdicke = Double(dFlansch);
    d.Querschnitt->m_Innenradius = Double(dRadius);
}

// T picks the shape, while the result is held as a plain Dimension so that one table can mix all
// shapes. Width and thickness go in first, then web, flange and radius, in the order of the
// arguments.
template <class T>
CRefPointer<Dimension> Profil(double W, double T2, double dSteg, double dFlansch, double dRadius)
{
    CRefPointer<Dimension> d(new T);
    d->Breite.SetBreite(2, W, 0.0);
    d->Staerke.SetStaerke(0, T2, 0.0);
    SetzeProfil(*d, dSteg, dFlansch, dRadius);
    return d;
}

TEST(QuerschnittFormen, TheRectangleLiesBesideItsEdgeInEveryOrientation)
{
    // One row per orientation, for W = 0.1 and T = 0.2. Orientations 1 and 3 swap the sides,
    // giving 0.2 along y and 0.1 along z. Orientations 2 and 3 cover the same areas as 0 and 1 but
    // start at the diagonally opposite corner. Each row is centred on y = 0.5 and rises from z =
    // 0.
    const std::vector<std::vector<CPunkt>> erwartet = {
        {{0, 0.55, 0}, {0, 0.45, 0}, {0, 0.45, 0.2}, {0, 0.55, 0.2}},
        {{0, 0.4, 0}, {0, 0.4, 0.1}, {0, 0.6, 0.1}, {0, 0.6, 0}},
        {{0, 0.45, 0.2}, {0, 0.55, 0.2}, {0, 0.55, 0}, {0, 0.45, 0}},
        {{0, 0.6, 0.1}, {0, 0.6, 0}, {0, 0.4, 0}, {0, 0.4, 0.1}},
    };
    for (int L = 0; L < 4; ++L)
    {
        Dimension d(0.1, 0.2);
        d.LageMuster = Int(L);
        SRahmen r;
        CRefObjectArray<CObjPunkt> A1;
        CRefObjectArray<CObjPunkt> A2;
        // A leftover point in the output list: if the call appended instead of replacing, the size
        // would be 5.
        A1.Add(new CObjPunkt(CPunkt(9, 9, 9)));
        EXPECT_EQ(d.BerechneEndPolygone(CPunkt(), 1, r.kanten, r.E1, r.E2, r.x, A1, A2), 4);
        ASSERT_EQ(A1.GetSize(), 4) << "earlier contents are replaced";
        for (int i = 0; i < 4; ++i)
        {
            const CPunkt& p = erwartet[static_cast<std::size_t>(L)][static_cast<std::size_t>(i)];
            EXPECT_NEAR(CPunkt(*A1.GetAt(i + 1)).Abstand(p), 0.0, 1e-12)
                << "orientation " << L << " point " << i;
            // Point i of the second ring is point i of the first moved 5 along x, so the rings
            // correspond index by index and need no matching.
            EXPECT_NEAR(CPunkt(*A2.GetAt(i + 1)).Abstand(p + CPunkt(5, 0, 0)), 0.0, 1e-12);
        }
    }
}

TEST(QuerschnittFormen, EachShapeHasTheOutlineOfItsTable)
{
    struct Fall
    {
        const char* pszName;
        CRefPointer<Dimension> d;
        std::size_t nPunkte;
    };
    // A radius replaces each inner corner by two points, which adds one point per corner: the L
    // has one (6 to 7), the U two (8 to 10), the double-T four (12 to 16). A trapezoid whose
    // second thickness is 0 loses a corner and becomes a triangle.
    const Fall faelle[] = {
        {"L, no radius", Profil<Dimension_L>(0.2, 0.2, 0.02, 0.02, 0.0), 6},
        {"L, radius", Profil<Dimension_L>(0.2, 0.2, 0.02, 0.02, 0.01), 7},
        {"double-T, no radius", Profil<Dimension_TT>(0.2, 0.3, 0.02, 0.03, 0.0), 12},
        {"double-T, radius", Profil<Dimension_TT>(0.2, 0.3, 0.02, 0.03, 0.01), 16},
        {"T", Profil<Dimension_T>(0.2, 0.3, 0.02, 0.03, 0.0), 8},
        {"U, no radius", Profil<Dimension_U>(0.2, 0.3, 0.02, 0.03, 0.0), 8},
        {"U, radius", Profil<Dimension_U>(0.2, 0.3, 0.02, 0.03, 0.01), 10},
        {"Z", Profil<Dimension_Z>(0.2, 0.2, 0.02, 0.02, 0.0), 10},
        {"round", new Dimension_O(0.2, 0.2), 12},
        {"trapezoid without second thickness", new Dimension_Trapez(0.1, 0.2, 0.0), 3},
        {"trapezoid", new Dimension_Trapez(0.1, 0.2, 0.15), 4},
        {"plank", new Dimension_10702(0.1, 0.2), 24},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Kontur(*fall.d).size(), fall.nPunkte) << fall.pszName;

    // Flange 0.03 differs from web 0.02 here, unlike in the table above, so the two cannot be
    // confused unnoticed.
    const std::vector<CPunkt> L = Kontur(*Profil<Dimension_L>(0.2, 0.2, 0.02, 0.03, 0.01));
    // The leg's inner face lies at W/2 - web = 0.1 - 0.02 = 0.08, and its foot at -T = -0.2.
    ErwartePunkt(L[3], 0.08, -0.2, "L leg");
    // The radius moves the corner along the flange's underside: 0.08 - 0.01 = 0.07 at t = -0.03.
    ErwartePunkt(L[5], 0.07, -0.03, "L inner corner");
    // Z: h = 0.16, the roots are 0.17075 and 0.23560; the one nearer W - S = 0.18 is taken.
    EXPECT_NEAR(Dimension_Z::StegVersatz(0.2, 0.2, 0.02, 0.02), 0.17075, 1e-5);
    // The offset is measured from the +W/2 side, so s is about 0.1 - 0.17075 = -0.07075. The check
    // above pins the offset itself; this one pins that the outline uses it.
    ErwartePunkt(Kontur(*Profil<Dimension_Z>(0.2, 0.2, 0.02, 0.02, 0.0))[3],
                 0.1 - Dimension_Z::StegVersatz(0.2, 0.2, 0.02, 0.02), -0.02, "Z web");
    // The value is -0.1 + 0.1 * tan 15°, the corner of a twelve-sided ring drawn around a circle
    // of radius 0.1 centred at t = -0.1, not inscribed in it.
    ErwartePunkt(Kontur(Dimension_O(0.2, 0.2))[0], 0.1, -0.0732051, "round");
    const std::vector<CPunkt> dreieck = Kontur(Dimension_Trapez(0.1, 0.2, 0.0));
    ErwartePunkt(dreieck[0], 0.05, 0.0, "trapezoid starts at +W/2");
    ErwartePunkt(dreieck[2], 0.05, -0.2, "trapezoid's high side");
}

TEST(QuerschnittFormen, TheProfiledOutlinesTakeWebFlangeAndRadiusEachInItsPlace)
{
    // Web 0.02, flange 0.03 and radius 0.01 apart, so that a point reading one for another moves.
    struct Fall
    {
        const char* pszName;
        CRefPointer<Dimension> d;
        std::size_t nPunkt;
        double s, t;
    };
    // For the double-T, s = web/2 + radius = 0.02 at the flange and t = -(0.3 - 0.03 - 0.01) =
    // -0.26 at the foot. In the U the web value is the thickness of the legs and the flange value
    // that of the back: the back's inner face is at -0.1 + 0.03 = -0.07, the radius shifts it to
    // -0.06 at the upper leg, and above the lower leg t = -0.3 + 0.02 + 0.01 = -0.27.
    const Fall faelle[] = {
        {"double-T, web at the flange", Profil<Dimension_TT>(0.2, 0.3, 0.02, 0.03, 0.01), 3, 0.02, -0.03},
        {"double-T, web at the foot", Profil<Dimension_TT>(0.2, 0.3, 0.02, 0.03, 0.01), 5, 0.01, -0.26},
        {"T, web at the flange", Profil<Dimension_T>(0.2, 0.3, 0.02, 0.03, 0.0), 3, 0.01, -0.03},
        {"U, back at the upper leg", Profil<Dimension_U>(0.2, 0.3, 0.02, 0.03, 0.01), 3, -0.06, -0.02},
        {"U, back above the lower leg", Profil<Dimension_U>(0.2, 0.3, 0.02, 0.03, 0.01), 5, -0.07, -0.27},
    };
    for (const Fall& fall : faelle)
    {
        const std::vector<CPunkt> kontur = Kontur(*fall.d);
        // Stops the test before the index below could read past a shorter outline.
        ASSERT_GT(kontur.size(), fall.nPunkt) << fall.pszName;
        ErwartePunkt(kontur[fall.nPunkt], fall.s, fall.t, fall.pszName);
    }
}

TEST(QuerschnittFormen, AMirroredShapeKeepsItsReferenceSideFirst)
{
    CRefPointer<Dimension> L = Profil<Dimension_L>(0.2, 0.2, 0.02, 0.03, 0.0);
    L->Gespiegelt = Int(1);
    const std::vector<CPunkt> gespiegelt = Kontur(*L);
    ASSERT_EQ(gespiegelt.size(), 6u);
    // The reference side must still run from -s to +s. For an outline starting at -W/2, negating s
    // alone would make it start at +0.1 and reverse its direction.
    ErwartePunkt(gespiegelt[0], -0.1, 0.0, "first point");
    ErwartePunkt(gespiegelt[1], 0.1, 0.0, "second point");
    bool bSchenkelLinks = false;
    // Searches all points because mirroring may change the index at which the leg's foot appears.
    // Its place is the unmirrored 0.08 with the sign turned, at t = -0.2.
    for (const CPunkt& p : gespiegelt)
        bSchenkelLinks = bSchenkelLinks || (std::fabs(p.x + 0.08) < 1e-9 && std::fabs(p.y + 0.2) < 1e-9);
    EXPECT_TRUE(bSchenkelLinks) << "the leg at the -s edge";
}

TEST(QuerschnittFormen, ThePlankHasItsFixedProfileAtTheReferencePoint)
{
    Dimension_10702 bohle(0.1, 0.2);
    // At the reference point, not the edge's midpoint: R = (0, 0.5, 0) puts s, t as in the frame.
    const std::vector<CPunkt> p = Kontur(bohle, CPunkt(0, 0.5, 0));
    ASSERT_EQ(p.size(), 24u);
    // The labels count points from 1, the vector from 0, so index 3 is point 4.
    ErwartePunkt(p[3], 0.04, -0.084, "point 4");
    ErwartePunkt(p[11], 0.04, -0.193, "point 12");
    ErwartePunkt(p[15], -0.05, -0.116, "point 16");
    ErwartePunkt(p[23], -0.05, -0.007, "point 24");
    // Moving the reference point from y = 0.5 to 0.7 on the same edge must move the outline; one
    // laid out from the edge's midpoint would give identical values.
    EXPECT_NE(Kontur(bohle, CPunkt(0, 0.7, 0))[0].x, p[0].x) << "the edge's midpoint is not used";
}

TEST(QuerschnittFormen, APlankTooThinOrTooNarrowGetsNoOutlineAndNoBody)
{
    // The first pair is too thin at T = 0.04, the second too narrow at W = 0.02; the other measure
    // is large enough in each.
    for (const auto& [W, T] : {std::pair{0.1, 0.04}, std::pair{0.02, 0.2}})
    {
        const Dimension_10702 bohle(W, T);
        EXPECT_TRUE(Kontur(bohle).empty()) << W << " x " << T;
        CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(0);
        CRefPointer<CHolz> pHolz = HolzMit(pPosition, nullptr);
        SRahmen r;
        // A shape without an outline is reported by a face count of 0, with no exception, and the
        // member is left without a body.
        EXPECT_EQ(CHolzAusmittlung::QuerschnittsPrisma(bohle, 1, r.kanten, r.E1, r.E2, *pHolz), 0);
        EXPECT_EQ(pHolz->GetKoerper(), nullptr);
    }
}

// End planes that meet the outline in the same points leave a prism of no length: the body cannot
// be built, and the failure says so rather than report a missing object.
TEST(QuerschnittFormen, ABodyBetweenCoincidentEndPlanesFailsAsAConstruction)
{
    CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(0);
    CRefPointer<CHolz> pHolz = HolzMit(pPosition, nullptr);
    SRahmen r;
    const Dimension rechteck(0.1, 0.2);
    EXPECT_TRUE(Throws<CConstructionException>(
        [&]
        {
            // The second plane is again x = 0, only with its normal turned, so both rings coincide
            // point for point.
            CHolzAusmittlung::QuerschnittsPrisma(rechteck, 1, r.kanten, r.E1,
                                                 CEbene(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), *pHolz);
        }));
    // The failed construction must not leave a partial body on the member.
    EXPECT_EQ(pHolz->GetKoerper(), nullptr);
}

TEST(QuerschnittFormen, TheBodyOfEachShapeCarriesTheKindsOfItsTable)
{
    struct Fall
    {
        const char* pszName;
        CRefPointer<Dimension> d;
        std::vector<int> arten;
    };
    // Each list holds one kind per face in face order, and its length is the expected count: the
    // outline's sides plus two end faces, such as 6 + 2 = 8 for the L and 24 + 2 = 26 for the
    // plank. The parentheses in std::vector<int>(14, 30) mean fourteen entries of 30, where braces
    // would mean two entries.
    const Fall faelle[] = {
        {"rectangle", new Dimension(0.1, 0.2), {6, 3, 4, 1, 2, 5}},
        {"L", Profil<Dimension_L>(0.2, 0.2, 0.02, 0.03, 0.0), {5, 1, 4, 3, 0, 0, 2, 6}},
        {"T", Profil<Dimension_T>(0.2, 0.3, 0.02, 0.03, 0.0), {5, 1, 4, 0, 0, 3, 0, 0, 2, 6}},
        {"round", new Dimension_O(0.2, 0.2), std::vector<int>(14, 30)},
        {"plank", new Dimension_10702(0.1, 0.2), std::vector<int>(26, 0)},
    };
    for (const Fall& fall : faelle)
    {
        CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(0);
        CRefPointer<CHolz> pHolz = HolzMit(pPosition, nullptr);
        SRahmen r;
        // The count must match before the loop below, which asks the body for as many faces as the
        // list has entries.
        ASSERT_EQ(CHolzAusmittlung::QuerschnittsPrisma(*fall.d, 1, r.kanten, r.E1, r.E2, *pHolz),
                  static_cast<int>(fall.arten.size()))
            << fall.pszName;
        CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        EXPECT_TRUE(pKoerper->IsGeschlossen()) << fall.pszName;
        for (std::size_t i = 0; i < fall.arten.size(); ++i)
            EXPECT_EQ(pKoerper->GetFlaeche(static_cast<int>(i) + 1)->GetFlaechenArt(), fall.arten[i])
                << fall.pszName << " face " << i + 1;
        // Built again, the member keeps its body, which holds the new shape alone.
        EXPECT_EQ(CHolzAusmittlung::QuerschnittsPrisma(*fall.d, 1, r.kanten, r.E1, r.E2, *pHolz),
                  static_cast<int>(fall.arten.size()))
            << fall.pszName;
        // The pointer taken after the first build must still be the member's body, so a rebuild
        // refills the existing object instead of exchanging it.
        EXPECT_EQ(pHolz->GetKoerper(), pKoerper) << fall.pszName;
    }
}
} // namespace querschnitt_formen_test
