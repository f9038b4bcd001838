/*
 * Checks CKante, which covers the empty edge, a single point, a segment, an infinite line and rays
 * starting or ending at a point. An edge holds two reference-counted point objects; for lines and
 * rays the second one is a direction, and several edges may share one object, which decides what
 * moving or turning an edge does to the others. Small builders make the kinds, and tables run them
 * through containment, foot points, intersection, mapping and picking. Intersections and images
 * arrive as new sets that the caller owns and whose dimension tells the type to cast to.
 */
#include "geometry/Kante.h"
#include "core/ScopedInstall.h"
#include "core/tests/Raises.h"
#include "geometry/Projektion.h"
#include "geometry/SimpleSet.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <numbers>
#include <utility>

namespace kante_test
{
namespace
{
const double pi = std::numbers::pi;

CKante Strecke(const CPunkt& a, const CPunkt& b)
{
    return CKante(a, b, TRUE);
}
// The last constructor argument decides how the second point is read: as the end of a segment or,
// here, as the direction of a line.
CKante Gerade(const CPunkt& p, const CPunkt& r)
{
    return CKante(p, r, FALSE);
}
// A ray from p along r (kind 4), or ending at p along r (kind 5).
CKante Strahl(const CPunkt& p, const CPunkt& r, BOOL bEnde)
{
    // The direction goes in as two angles, so the length of r has no influence on the ray.
    return CKante(p, r.GetWinkelXY(), r.GetNeigungswinkel(), bEnde);
}
} // namespace

TEST(CKanteTest, DegenerateSegmentSharesOneObject)
{
    const CKante k = Strecke(CPunkt(0, 0, 0), CPunkt(0, 0, 0));
    // Both slots refer to the same object, so changing one end of such an edge changes the other
    // as well.
    EXPECT_EQ(k.GetAnfangsPunkt(), k.GetEndPunkt());
    EXPECT_TRUE(PunktNahe(k.GetRichtung(), CPunkt(0, 0, 0)));
    EXPECT_EQ(k.GetLaenge(), 0.0);
    EXPECT_TRUE(k.GetAnfangsPunkt()->IsKantenEnde());
    CPunkt fuss;
    double abstand;
    EXPECT_TRUE(k.GetLotfusspunkt(CPunkt(0, 0, 0), fuss, abstand));
    // Its one point is the foot of every point.
    EXPECT_TRUE(k.GetLotfusspunkt(CPunkt(3, 0, 0), fuss, abstand));
    EXPECT_DOUBLE_EQ(abstand, 3.0);
    EXPECT_TRUE(PunktNahe(fuss, CPunkt(0, 0, 0)));
}

TEST(CKanteTest, KindsDimensionsAndLengths)
{
    const CKante leer;
    const CKante s = Strecke(CPunkt(0, 0, 0), CPunkt(3, 4, 0));
    const CKante g = Gerade(CPunkt(0, 0, 0), CPunkt(0, 0, 2));
    EXPECT_FALSE(leer.IsValid());
    EXPECT_TRUE(leer.IsEmpty());
    EXPECT_EQ(leer.GetDimension(), -1);
    // An empty edge is infinitely far from everything, so it loses any search for the nearest
    // edge, yet its length is 0.
    EXPECT_EQ(leer.Abstand(CPunkt()), DBL_MAX);
    EXPECT_EQ(leer.GetLaenge(), 0.0);
    EXPECT_EQ(s.GetLaenge(), 5.0);
    EXPECT_EQ(g.GetLaenge(), DBL_MAX);
    // The direction (0, 0, 2) is stored with unit length.
    EXPECT_TRUE(PunktNahe(g.GetRichtung(), CPunkt(0, 0, 1)));
    EXPECT_FALSE(g.GetRichtung().IsPosition());
    // A line has no second end, so asking for the end point yields its base point and not the
    // direction.
    EXPECT_EQ(g.GetAnfangsPunkt(), g.GetEndPunkt());
    EXPECT_NEAR(g.GetNeigungswinkel(), pi / 2, 1e-12);
    EXPECT_TRUE(s.IsHorizontal());
    EXPECT_NEAR(s.GetWinkel(g), pi / 2, 1e-12);
}

TEST(CKanteTest, ASegmentIsEquallyLongEitherWayRound)
{
    // A set files an edge by its length: turning a segment round, or building it the other way
    // round, must not move it by a bit.
    const std::pair<CPunkt, CPunkt> faelle[] = {
        {CPunkt(0.1, 0.7, -3.3), CPunkt(1e5 + 0.3, -2.9, 1.0 / 3)},
        {CPunkt(-1e-7, 3e9, 0.2), CPunkt(5e-8, -3e9 + 0.1, 0.7)},
    };
    for (const auto& [a, b] : faelle)
    {
        CKante umgedreht = Strecke(a, b);
        const double dLaenge = umgedreht.GetLaenge();
        umgedreht.Umdrehen();
        ASSERT_TRUE(umgedreht.IsUmgedreht());
        // The comparison is exact on purpose of the rule above: a result that differs in the last
        // bit would file the same segment elsewhere in a set.
        EXPECT_EQ(umgedreht.GetLaenge(), dLaenge);
        EXPECT_EQ(Strecke(b, a).GetLaenge(), dLaenge);
    }
}

TEST(CKanteTest, ContainmentAtTheToleranceBoundaries)
{
    const CKante s = Strecke(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    const CKante strahl5 = Strahl(CPunkt(0, 0, 0), CPunkt(1, 0, 0), TRUE);
    struct Fall
    {
        const CKante& k;
        CPunkt p;
        // The first value is expected when the ends count, the second for the whole line. A point
        // 2e-5 below the start lies only on the line, while one 2e-5 to the side lies on neither.
        // The ray ends at the origin coming from negative x, so -3 is on it and 3 is not.
        BOOL begrenzt, unbegrenzt;
    } faelle[] = {
        {s, CPunkt(0, 0, -0.5e-5), TRUE, TRUE},   {s, CPunkt(0, 0, -2e-5), FALSE, TRUE},
        {s, CPunkt(0, 0, 1 + 2e-5), FALSE, TRUE}, {s, CPunkt(2e-5, 0, 0.5), FALSE, FALSE},
        {strahl5, CPunkt(-3, 0, 0), TRUE, TRUE},  {strahl5, CPunkt(3, 0, 0), FALSE, TRUE},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(f.k.EnthaeltPunkt(f.p, 1), f.begrenzt) << f.p.x << "," << f.p.z;
        EXPECT_EQ(f.k.EnthaeltPunkt(f.p, 0), f.unbegrenzt) << f.p.x << "," << f.p.z;
    }
}

TEST(CKanteTest, FootPointsAndDistances)
{
    const CKante s = Strecke(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    const CKante strahl4 = Strahl(CPunkt(0, 0, 0), CPunkt(1, 0, 0), FALSE);
    struct Fall
    {
        const CKante& k;
        CPunkt p, fuss;
        double abstand;
        BOOL aufKante;
    } faelle[] = {
        {s, CPunkt(2, 1, 0), CPunkt(2, 0, 0), 1.0, FALSE},
        {s, CPunkt(0.5, 0, 3), CPunkt(0.5, 0, 0), 3.0, TRUE},
        {s, CPunkt(0.5, 0.5e-5, 0), CPunkt(0.5, 0.5e-5, 0), 0.5e-5, TRUE},
        {strahl4, CPunkt(-1, 1, 0), CPunkt(-1, 0, 0), 1.0, FALSE},
        {strahl4, CPunkt(7, -1, 0), CPunkt(7, 0, 0), 1.0, TRUE},
    };
    for (const Fall& f : faelle)
    {
        CPunkt fuss;
        double abstand;
        // The foot is taken on the whole line and filled in even when the answer is FALSE: (2, 1,
        // 0) gets the foot (2, 0, 0), past the end of the segment. The return value only tells
        // whether that foot lies on the edge.
        EXPECT_EQ(f.k.GetLotfusspunkt(f.p, fuss, abstand), f.aufKante);
        EXPECT_TRUE(PunktNahe(fuss, f.fuss, 1e-12));
        EXPECT_NEAR(abstand, f.abstand, 1e-12);
        // This distance also goes to the line and ignores the ends: for (2, 1, 0) it is 1, though
        // the nearest end is sqrt(2) away.
        EXPECT_NEAR(f.k.Abstand(f.p), f.p.y == 0.5e-5 ? 0.5e-5 : f.abstand, 1e-12);
    }
    const CKante xAchse = Gerade(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    // Skew lines are measured along their common perpendicular, parallel ones across the gap,
    // whichever way they point.
    EXPECT_DOUBLE_EQ(xAchse.AbstandKante(Gerade(CPunkt(0, 0, 5), CPunkt(0, 1, 0))), 5.0);
    EXPECT_DOUBLE_EQ(xAchse.AbstandKante(Gerade(CPunkt(0, 2, 0), CPunkt(-3, 0, 0))), 2.0);

    CPunkt hoehe(9, 9, 9);
    EXPECT_FALSE(xAchse.GetPunktAufHoehe(1.0, hoehe));
    // A failed call does not leave the argument alone: the preset (9, 9, 9) becomes the origin.
    EXPECT_TRUE(PunktNahe(hoehe, CPunkt(0, 0, 0)));
    EXPECT_TRUE(Strecke(CPunkt(0, 0, 0), CPunkt(1, 1, 2)).GetPunktAufHoehe(1.0, hoehe));
    EXPECT_TRUE(PunktNahe(hoehe, CPunkt(0.5, 0.5, 1)));
}

TEST(CKanteTest, EqualityAndReversal)
{
    const CPunkt a(0, 0, 0), b(1, 2, 0);
    const CKante ab = Strecke(a, b), ba = Strecke(b, a);
    // Equality compares point sets, not directions or storage. A segment equals its reverse, and a
    // line equals one through another of its points with the opposite direction, but a segment
    // differs from the line that carries it.
    EXPECT_TRUE(ab == ba);
    EXPECT_FALSE(ab == Gerade(a, b - a));
    EXPECT_TRUE(Gerade(a, b - a) == Gerade(b, a - b));

    CKante strahl = Strahl(CPunkt(1, 0, 0), CPunkt(1, 0, 0), FALSE);
    const CKante original(strahl);
    strahl.Umdrehen();
    // Turning swaps the kind along with the direction. The ray from x = 1 towards +x becomes one
    // that ends at x = 1 and points to -x, which is the same set of points. The ray that ends
    // there pointing to +x covers the other half of the line.
    EXPECT_EQ(strahl.GetArt(), CKante::HalbgeradeBis);
    EXPECT_TRUE(PunktNahe(strahl.GetRichtung(), CPunkt(-1, 0, 0), 1e-12));
    EXPECT_TRUE(strahl.IsGleichUngerichtet(original));
    EXPECT_FALSE(strahl.IsGleichUngerichtet(Strahl(CPunkt(1, 0, 0), CPunkt(1, 0, 0), TRUE)));

    CKante s = ab;
    s.Umdrehen();
    EXPECT_TRUE(s.IsUmgedreht());
    EXPECT_TRUE(PunktNahe(*s.GetAnfangsPunkt(), b));
    EXPECT_TRUE(s == ab);
}

TEST(CKanteTest, TurningARayCopiesASharedDirection)
{
    CKante strahl = Strahl(CPunkt(0, 0, 0), CPunkt(0, 1, 0), FALSE);
    const CPunktRef anderer(strahl.GetZweitesObjekt());
    strahl.Umdrehen();
    // The direction object has a second holder, so turning must replace it by a copy. Negating it
    // in place would also flip the direction for the other holder, which still reads (0, 1, 0)
    // afterwards.
    EXPECT_NE(strahl.GetZweitesObjekt(), static_cast<CObjPunkt*>(anderer));
    EXPECT_TRUE(PunktNahe(*anderer, CPunkt(0, 1, 0), 1e-12));
}

TEST(CKanteTest, SharedCornersAndMoves)
{
    const CPunktRef a(new CObjPunkt(CPunkt(0, 0, 0)));
    const CPunktRef b(new CObjPunkt(CPunkt(1, 0, 0)));
    const CPunktRef c(new CObjPunkt(CPunkt(1, 1, 0)));
    CKante ab, bc, degeneriert;
    ab.Setze(CKante::Strecke, a, b);
    bc.Setze(CKante::Strecke, b, c);
    // Neighbouring edges are joined by holding the same object, and it is this very object that
    // comes back, not an equal copy.
    EXPECT_EQ(ab.GetGemeinsamerPunkt(&bc), static_cast<CObjPunkt*>(b));
    EXPECT_EQ(ab.GetAndererPunkt(&bc), static_cast<CObjPunkt*>(a));
    EXPECT_EQ(ab.GetGemeinsamerPunkt(nullptr), nullptr);
    // Setting the start writes into the shared object b instead of replacing it, so the end of ab
    // moves along and the two edges stay connected.
    bc.SetAnfang(CPunkt(2, 0, 0));
    EXPECT_TRUE(PunktNahe(*ab.GetEndPunkt(), CPunkt(2, 0, 0)));
    // A segment whose two slots hold one object moves that object once.
    degeneriert.Setze(CKante::Strecke, a, a);
    degeneriert.Verschiebe(CPunkt(0, 0, 1));
    // Moving slot by slot would shift the object twice and end at z = 2.
    EXPECT_TRUE(PunktNahe(*a, CPunkt(0, 0, 1)));
    CKante punkt;
    CParameter bericht;
    // Declared after the report it installs, so it is destroyed first and the report outlives its
    // use.
    const CScopedInstall<CParameter> installiert(&bericht);
    punkt.Setze(CKante::Punkt, a, a);
    // Setting the point kind reports an invalid construction even though both objects are present.
    // A segment with a null second object raises an exception instead.
    EXPECT_EQ(bericht.GetFehlerCode(), CParameter::FehlerUngueltigeKonstruktion);
    EXPECT_TRUE(Raises<CNullPointerException>([&] { punkt.Setze(CKante::Strecke, a, CPunktRef()); }));
}

namespace
{
// The expected outcome of an intersection: empty, a point or a piece from a to b of the given kind.
struct Erwartung
{
    // -1 stands for the empty set, 0 for a point and 1 for an edge; the kind and b matter only for
    // an edge.
    int dimension;
    int art = 0;
    CPunkt a = CPunkt();
    // The end point for a segment, the direction for a line or ray.
    CPunkt b = CPunkt();
};

void PruefeSchnitt(const CKante& k1, const CKante& k2, int nBegrenzt, const Erwartung& e, const char* name)
{
    CMathSet* pOut = nullptr;
    const BOOL bNichtLeer = k1.Schneide(pOut, k2, nBegrenzt);
    // Takes ownership at once, so the set is released even when a failing ASSERT leaves the
    // function early. An empty intersection still delivers a set, with dimension -1, and not null.
    const MengePtr ergebnis(pOut);
    ASSERT_TRUE(ergebnis) << name;
    EXPECT_EQ(ergebnis->GetDimension(), e.dimension) << name;
    EXPECT_EQ(bNichtLeer, e.dimension >= 0) << name;
    if (e.dimension == 0)
    {
        // The dimension decides the type behind the pointer: a point for 0, an edge for 1. Casting
        // before that check would be undefined for the other type.
        EXPECT_TRUE(PunktNahe(*static_cast<CPunkt*>(ergebnis.get()), e.a, 1e-9)) << name;
    }
    else if (e.dimension == 1)
    {
        const auto* k = static_cast<CKante*>(ergebnis.get());
        EXPECT_EQ(k->GetArt(), e.art) << name;
        EXPECT_TRUE(PunktNahe(*k->GetAnfangsPunkt(), e.a, 1e-9)) << name;
        if (e.art == CKante::Strecke)
            EXPECT_TRUE(PunktNahe(*k->GetEndPunkt(), e.b, 1e-9)) << name;
        else
            EXPECT_TRUE(PunktNahe(k->GetRichtung(), e.b, 1e-9)) << name;
    }
}
} // namespace

TEST(CKanteTest, IntersectionTable)
{
    const CPunkt o(0, 0, 0), x(1, 0, 0);
    const CKante s02 = Strecke(o, CPunkt(2, 0, 0));
    const CKante kreuz = Strecke(CPunkt(1, -1, 0), CPunkt(1, 1, 0));
    const CKante kreuz3 = Strecke(CPunkt(3, -1, 0), CPunkt(3, 1, 0));
    const CKante s13 = Strecke(x, CPunkt(3, 0, 0));
    const CKante s01 = Strecke(o, x), s12 = Strecke(x, CPunkt(2, 0, 0));
    const CKante parallel = Strecke(CPunkt(0, 1, 1), CPunkt(1, 1, 1));
    const CKante strahl = Strahl(o, x, FALSE);
    const CKante lang = Strecke(CPunkt(-1, 0, 0), CPunkt(5, 0, 0));
    const CKante gegen = Strahl(CPunkt(3, 0, 0), CPunkt(-1, 0, 0), FALSE);
    const CKante gegenAus = Strahl(CPunkt(-3, 0, 0), CPunkt(-1, 0, 0), FALSE);
    const CKante xAchse = Gerade(o, x), windschief = Gerade(CPunkt(0, 0, 1), CPunkt(0, 1, 0));
    const CKante strahlAb1 = Strahl(x, x, FALSE), strahlBis1 = Strahl(x, x, TRUE);
    CKante punkt;
    const CPunktRef p1(new CObjPunkt(CPunkt(1, 0, 0)));
    // A point edge carries the same object in both slots.
    punkt.Setze(CKante::Punkt, p1, p1);
    struct Fall
    {
        const char* name;
        // References avoid copying the edges. The temporary CKante() in the last row lives as long
        // as the array, because brace initialisation of an aggregate extends its lifetime; a
        // constructor in this struct would end that.
        const CKante &k1, &k2;
        int begrenzt;
        Erwartung e;
    } faelle[] = {
        {"crossing", s02, kreuz, 1, {0, 0, CPunkt(1, 0, 0)}},
        {"crossing beyond, bounded", s02, kreuz3, 1, {-1}},
        {"crossing beyond, unbounded", s02, kreuz3, 0, {0, 0, CPunkt(3, 0, 0)}},
        {"distinct parallels", s01, parallel, 1, {-1}},
        {"collinear overlap", s02, s13, 1, {1, CKante::Strecke, x, CPunkt(2, 0, 0)}},
        {"touching", s01, s12, 1, {0, 0, x}},
        {"collinear unbounded", s01, s12, 0, {1, CKante::Gerade, o, x}},
        {"ray and segment", strahl, lang, 1, {1, CKante::Strecke, o, CPunkt(5, 0, 0)}},
        {"opposite rays", strahl, gegen, 1, {1, CKante::Strecke, o, CPunkt(3, 0, 0)}},
        {"opposite rays apart", strahl, gegenAus, 1, {-1}},
        {"rays along each other", strahl, strahlAb1, 1, {1, CKante::HalbgeradeAb, x, x}},
        {"ray against ray ending", strahl, strahlBis1, 1, {1, CKante::Strecke, o, x}},
        {"ray against line", strahlBis1, xAchse, 1, {1, CKante::HalbgeradeBis, x, x}},
        {"skew lines", xAchse, windschief, 1, {-1}},
        {"point on segment", punkt, s02, 1, {0, 0, x}},
        {"segment through point", s02, punkt, 1, {0, 0, x}},
        {"point off segment", punkt, kreuz3, 1, {-1}},
        {"empty edge", CKante(), s02, 1, {-1}},
    };
    // Collinear edges can meet in a point, a piece or not at all: 0 to 2 and 1 to 3 share 1 to 2,
    // while 0 to 1 and 1 to 2 share only x = 1. Two rays facing each other from 0 and 3 leave the
    // segment between, but two along each other leave a ray from the later start. Unbounded, the
    // two touching segments yield their whole line.
    for (const Fall& f : faelle)
        PruefeSchnitt(f.k1, f.k2, f.begrenzt, f.e, f.name);
}

TEST(CKanteTest, NarrowIntersections)
{
    const CKante a = Strecke(CPunkt(0, 0, 0), CPunkt(2, 0, 0));
    const CKante b = Strecke(CPunkt(1, -1, 0), CPunkt(1, 1, 0));
    const CKante c = Strecke(CPunkt(1, 0, 0), CPunkt(3, 0, 0));
    CMathSet* pOut = nullptr;
    // The two calls split the intersection between them: this one accepts only a common piece,
    // SchneideKante only a crossing. On refusal there is no set to delete.
    EXPECT_FALSE(a.GetUeberlappung(pOut, b, 1));
    EXPECT_EQ(pOut, nullptr);
    EXPECT_TRUE(a.GetUeberlappung(pOut, c, 1));
    delete pOut;
    // pOut still holds the address just deleted. The refused call has to overwrite it with null,
    // or a caller deleting afterwards would free it twice.
    EXPECT_FALSE(a.SchneideKante(pOut, c, 1));
    EXPECT_EQ(pOut, nullptr);
    EXPECT_TRUE(a.SchneideKante(pOut, b, 1));
    delete pOut;
}

TEST(CKanteTest, ImagesUnderMaps)
{
    CParameter bericht;
    const CScopedInstall<CParameter> installiert(&bericht);
    const COrthProjektion aufXY(0);
    // The segment stands upright, so both ends fall on the same spot of the XY plane and the image
    // is a point.
    const MengePtr punkt(Strecke(CPunkt(0, 0, 0), CPunkt(0, 0, 1)).CreateAbbild(aufXY));
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->GetDimension(), 0);
    const MengePtr linie(Gerade(CPunkt(1, 2, 3), CPunkt(1, 0, 1)).CreateAbbild(aufXY));
    EXPECT_EQ(static_cast<CKante*>(linie.get())->GetArt(), CKante::Gerade);
    // The projection takes (1, 0, 1) to (1, 0, 0); the z part drops out and the kind of edge
    // remains.
    EXPECT_TRUE(PunktNahe(static_cast<CKante*>(linie.get())->GetRichtung(), CPunkt(1, 0, 0), 1e-12));
    const MengePtr strahl(Strahl(CPunkt(1, 2, 3), CPunkt(1, 0, 1), TRUE).CreateAbbild(aufXY));
    EXPECT_EQ(static_cast<CKante*>(strahl.get())->GetArt(), CKante::HalbgeradeBis);

    const MengePtr kurz(Strecke(CPunkt(0, 0, 0), CPunkt(0, 0, 0.5e-5)).CreateAbbild(CAffineAbbildung()));
    const auto* k = static_cast<CKante*>(kurz.get());
    // The segment is 0.5e-5 long, below the tolerance, so its image collapses to the point kind
    // with one object in both slots, and the construction is reported.
    EXPECT_EQ(k->GetArt(), CKante::Punkt);
    EXPECT_EQ(k->GetAnfangsPunkt(), k->GetZweitesObjekt());
    EXPECT_EQ(bericht.GetFehlerCode(), CParameter::FehlerUngueltigeKonstruktion);

    const CAffineAbbildung skalierung(CMatrix(3.0), nullptr);
    const MengePtr gestreckt(Gerade(CPunkt(1, 0, 0), CPunkt(0, 1, 0)).CreateAbbild(skalierung));
    // Scaling by 3 moves the base point from x = 1 to 3, but the direction is brought back to unit
    // length and does not become (0, 3, 0).
    EXPECT_TRUE(PunktNahe(static_cast<CKante*>(gestreckt.get())->GetRichtung(), CPunkt(0, 1, 0)));
    EXPECT_TRUE(PunktNahe(*static_cast<CKante*>(gestreckt.get())->GetAnfangsPunkt(), CPunkt(3, 0, 0)));
    // An empty edge has no image at all: the result is null, unlike the empty set that an
    // intersection returns.
    EXPECT_EQ(CKante().CreateAbbild(skalierung), nullptr);
}

TEST(CKanteTest, PickedWithinTwentyPixelsBesideTheSegment)
{
    CTestBlatt blatt; // 100 pixels a sheet unit
    CTestBereich bereich;
    bereich.m_pBlatt = &blatt;
    bereich.m_blattVersatz = CPunkt2D(10, 0);
    const CKante kante = Strecke(CPunkt(0, 0, 0), CPunkt(2, 0, 0)); // on the sheet from (10, 0) to (12, 0)
    struct Fall
    {
        CPunkt2D p;
        BOOL getroffen;
        double abstand;
    } faelle[] = {
        {{11, 0.1}, TRUE, 0.1},   // 10 pixels
        {{11, -0.3}, FALSE, 0.3}, // 30 pixels: the distance is told all the same
        {{13, 0}, FALSE, 0.0},    // on the line beyond the end
    };
    for (const Fall& f : faelle)
    {
        // The preset -1 cannot be a distance, so a call that failed to write one would show up.
        double abstand = -1;
        // At 100 pixels a unit, the limit of 20 pixels is 0.2 on the sheet: 0.1 is within it and
        // 0.3 is not. The point (13, 0) has distance 0 from the line but lies past the end at 12,
        // so a small distance alone does not mean a hit.
        EXPECT_EQ(kante.IsGetroffen(bereich, f.p, abstand), f.getroffen) << f.p.x << "," << f.p.y;
        EXPECT_NEAR(abstand, f.abstand, 1e-12);
    }
    double abstand = -1;
    bereich.m_pBlatt = nullptr;
    EXPECT_FALSE(kante.IsGetroffen(bereich, {11, 0.1}, abstand)) << "without a sheet there are no pixels";
    bereich.m_pBlatt = &blatt;
    EXPECT_FALSE(CKante().IsGetroffen(bereich, {11, 0.1}, abstand));
}
} // namespace kante_test
