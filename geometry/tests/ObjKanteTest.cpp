/*
 * Checks an edge object that up to two curves can share, one running along it and one against it,
 * and with it the point and plane objects that geometry sets compare by key and equality. The edge
 * tests set the two links by hand and then look at what depends on them: whether the edge may
 * change, which end counts as its start, and which other edge it equals. Copies are expected to
 * start without links and on points of their own. The last tests pin hash keys, tolerances and
 * orientation for points and planes.
 */
#include "geometry/ObjKante.h"
#include "core/tests/Raises.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjEbene.h"
#include "geometry/tests/GeoTestHilfen.h"

namespace
{
// Curves are only link targets here.
struct KantenFixture : ::testing::Test
{
    // The edge stores its links as general reference-counted objects, so plain ones can stand for
    // the curves. Each test gets a fresh fixture, so no link carries over.
    CRefPointer<CRefObject> kurveA{new CRefObject};
    CRefPointer<CRefObject> kurveB{new CRefObject};
    CPunkt p{0, 0, 0};
    CPunkt q{2, 0, 0};
};
} // namespace

TEST_F(KantenFixture, LinkedEdgesRefuseChanges)
{
    const CRefPointer<CObjKante> kante(new CObjKante(p, q));
    // One link is enough to lock the edge: the curve relies on where its ends are. The setters
    // return false and leave the points alone until the link is cleared.
    kante->SetKurveVorwaerts(kurveA);
    EXPECT_FALSE(kante->SetAnfang(CPunkt(5, 5, 5)));
    EXPECT_FALSE(kante->SetEnde(CPunkt(5, 5, 5)));
    EXPECT_FALSE(kante->Verschiebe(CPunkt(1, 0, 0)));
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(), p));
    kante->SetKurveVorwaerts(nullptr);
    EXPECT_TRUE(kante->Verschiebe(CPunkt(1, 0, 0)));
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(), CPunkt(1, 0, 0)));
}

TEST_F(KantenFixture, TurningExchangesLinksAndLooseBits)
{
    const CRefPointer<CObjKante> kante(new CObjKante(p, q));
    kante->SetKurveVorwaerts(kurveA);
    kante->SetKurveRueckwaerts(kurveB);
    // The flag is added to the word, which also holds the kind of edge; that is why the
    // expectation below contains Strecke too.
    kante->SetArtWort(kante->GetArtWort() | CObjKante::LoseRueckwaerts);
    kante->Umdrehen();
    EXPECT_EQ(kante->GetKurveVorwaerts(), kurveB);
    EXPECT_EQ(kante->GetKurveRueckwaerts(), kurveA);
    // The loose bit moves to the other side together with the link it belongs to.
    EXPECT_EQ(kante->GetArtWort(), CKante::Strecke | CObjKante::LoseVorwaerts);
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(), q));
}

TEST_F(KantenFixture, OrientationSeenFromACurve)
{
    const CRefPointer<CObjKante> kante(new CObjKante(p, q));
    kante->SetKurveVorwaerts(kurveA);
    kante->SetKurveRueckwaerts(kurveB);
    // For the curve on the reverse side the edge runs from q to p, so its direction is (-1, 0, 0)
    // and its angle pi. A null curve gives the edge's own direction.
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(kurveB), q));
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(kurveA), p));
    EXPECT_TRUE(PunktNahe(*kante->GetEndPunkt(kurveB), p));
    CPunkt r;
    EXPECT_TRUE(PunktNahe(kante->GetRichtung(r, kurveB), CPunkt(-1, 0, 0)));
    EXPECT_NEAR(kante->GetWinkelXY(kurveB), 3.141592653589793, 1e-12);
    EXPECT_TRUE(PunktNahe(*kante->GetAnfangsPunkt(nullptr), p));
}

TEST_F(KantenFixture, EqualityNeedsTheFreeLinkOnTheOthersSide)
{
    const CRefPointer<CObjKante> gespeichert(new CObjKante(p, q));
    const CRefPointer<CObjKante> gleich(new CObjKante(p, q));
    const CRefPointer<CObjKante> gegen(new CObjKante(q, p));
    // With both sides free, an edge equals another with the same ends in either direction. Each
    // link then takes one direction away: the reverse link rules out the opposite edge, the
    // forward link the one running the same way.
    EXPECT_TRUE(gespeichert->IsEqual(gleich));
    EXPECT_TRUE(gespeichert->IsEqual(gegen));
    gespeichert->SetKurveRueckwaerts(kurveB);
    EXPECT_FALSE(gespeichert->IsEqual(gegen));
    EXPECT_TRUE(gespeichert->IsEqual(gleich));
    gespeichert->SetKurveVorwaerts(kurveA);
    EXPECT_FALSE(gespeichert->IsEqual(gleich));
    // An object that is no edge compares as unequal.
    EXPECT_FALSE(gespeichert->IsEqual(kurveA));
}

TEST_F(KantenFixture, CopiesAndHashKeys)
{
    const CRefPointer<CObjKante> strecke(new CObjKante(CPunkt(0, 0, 0), CPunkt(3.5, 0, 0)));
    // The key follows the length: 3.5 gives 350, while the ray below gets 0.
    EXPECT_EQ(strecke->HashKey(), 350);
    const CPunktRef punkt(new CObjPunkt(CPunkt(1, 1, 1)));
    // The two FALSE flags make this a direction and not a position, and the copy has to keep that
    // distinction.
    const CPunktRef richtung(new CObjPunkt(CPunkt(0, 0, 1, FALSE, FALSE)));
    const CRefPointer<CObjKante> strahl(new CObjKante(punkt, richtung, CKante::HalbgeradeBis));
    EXPECT_EQ(strahl->HashKey(), 0);
    strahl->SetKurveVorwaerts(kurveA);
    strahl->SetArtWort(strahl->GetArtWort() | CObjKante::LoseVorwaerts);
    const CRefPointer<CObjKante> kopie(strahl->CreateKopie());
    // The kind survives the copy, the loose bit and the link do not.
    EXPECT_EQ(kopie->GetArtWort(), CKante::HalbgeradeBis);
    EXPECT_EQ(kopie->GetKurveVorwaerts(), nullptr);
    EXPECT_NE(kopie->GetAnfangsPunkt(), strahl->GetAnfangsPunkt());
    EXPECT_FALSE(kopie->GetZweitesObjekt()->IsPosition());
    // The qualified call compares the geometry of the base class and leaves the links out of it.
    EXPECT_TRUE(kopie->CKante::operator==(*strahl));
    EXPECT_EQ(strahl->CreateAbbild(CAffineAbbildung()), nullptr);
}

TEST_F(KantenFixture, ACopyRunsTheOriginalsCurrentWayOnPointsOfItsOwn)
{
    const CRefPointer<CObjKante> original(new CObjKante(p, q));
    original->SetKurveVorwaerts(kurveA);
    original->SetKurveRueckwaerts(kurveB);
    original->Umdrehen(); // now runs from q to p
    const CRefPointer<CObjKante> kopie(new CObjKante(*original));
    // The copy takes the ends in the order in which the original runs now, so it goes from q to p
    // without being marked as turned.
    EXPECT_FALSE(kopie->IsUmgedreht());
    EXPECT_EQ(kopie->GetArtWort(), original->GetArtWort());
    EXPECT_TRUE(PunktNahe(*kopie->GetAnfangsPunkt(), q));
    EXPECT_TRUE(PunktNahe(*kopie->GetEndPunkt(), p));
    for (CObjPunkt* pEnde : {kopie->GetAnfangsPunkt(), kopie->GetEndPunkt()})
    {
        // The new points must be marked as edge ends and be different objects from the original's,
        // or a change to one edge would move the other.
        EXPECT_TRUE(pEnde->IsKantenEnde());
        EXPECT_NE(pEnde, original->GetAnfangsPunkt());
        EXPECT_NE(pEnde, original->GetEndPunkt());
    }
    EXPECT_EQ(kopie->GetKurveVorwaerts(), nullptr);
    EXPECT_EQ(kopie->GetKurveRueckwaerts(), nullptr);
    EXPECT_FALSE(kopie->IsInDataBase());
}

TEST(CObjKanteKopie, AnEdgeWithoutEndsCannotBeCopied)
{
    const CRefPointer<CObjKante> leer(new CObjKante);
    // A default edge has no end points to copy, and the copy constructor answers with an exception
    // instead of a half-built edge.
    EXPECT_TRUE(Raises<CNullPointerException>([&] { const CObjKante kopie(*leer); }));
}

TEST_F(KantenFixture, OrientedStartIsASegmentsEndAndALinesBase)
{
    const CPunktRef basis(new CObjPunkt(CPunkt(1, 1, 1)));
    const CPunktRef richtung(new CObjPunkt(CPunkt(0, 0, 1, FALSE, FALSE)));
    struct Fall
    {
        const char* name;
        CRefPointer<CObjKante> kante;
        BOOL bUmdrehen;
        CPunkt erwartet;
    };
    // For a segment the result is the end of its current run: q as built, p once turned. A line or
    // ray has a direction as its second object, so its base point is returned.
    Fall faelle[] = {
        {"segment", new CObjKante(p, q), FALSE, q},
        {"segment turned round", new CObjKante(p, q), TRUE, p},
        {"line", new CObjKante(basis, richtung, CKante::Gerade), FALSE, *basis},
        {"ray", new CObjKante(basis, richtung, CKante::HalbgeradeAb), FALSE, *basis},
    };
    for (Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        if (fall.bUmdrehen)
            fall.kante->Umdrehen();
        const CPunkt* pStart = fall.kante->GetAnfangsPunktGerichtet();
        ASSERT_NE(pStart, nullptr);
        EXPECT_TRUE(PunktNahe(*pStart, fall.erwartet));
    }
    const CRefPointer<CObjKante> leer(new CObjKante);
    EXPECT_EQ(leer->GetAnfangsPunktGerichtet(), nullptr);
}

TEST(CObjKanteRichtung, FollowsTheCurrentDirection)
{
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(0, 0, 0), CPunkt(0, 0, 2)));
    // Starts with values that no case expects, so a call that writes nothing would show.
    CPunkt richtung(9, 9, 9);
    EXPECT_EQ(&kante->GetRichtung(richtung), &richtung);
    EXPECT_TRUE(PunktNahe(richtung, CPunkt(0, 0, 1)));
    kante->Umdrehen();
    EXPECT_TRUE(PunktNahe(kante->GetRichtung(richtung), CPunkt(0, 0, -1)));
    const CRefPointer<CObjKante> leer(new CObjKante);
    // Without ends the result is the zero vector, and it replaces the direction left over from the
    // call before.
    EXPECT_TRUE(PunktNahe(leer->GetRichtung(richtung), CPunkt(0, 0, 0)));
}

TEST(CObjPunktTest, KeysAndEquality)
{
    struct FallSchluessel
    {
        CPunkt p;
        // The expected keys match a hundred times the squared length, cut to 16 bits: (1, 2, 2)
        // gives 9 and so 900, while 30 gives 90000, which less 65536 is 24464. For 0.05 it is
        // 0.25, cut to 0, and the huge value is expected to give 0.
        WORD schluessel;
    } schluessel[] = {
        {CPunkt(1, 2, 2), 900},
        {CPunkt(30, 0, 0), 24464},
        {CPunkt(1e10, 0, 0), 0},
        {CPunkt(0.05, 0, 0), 0},
    };
    for (const FallSchluessel& f : schluessel)
    {
        const CPunktRef p(new CObjPunkt(f.p));
        EXPECT_EQ(p->HashKey(), f.schluessel) << f.p.x;
    }
    const CPunktRef a(new CObjPunkt(CPunkt(1, 2, 3)));
    struct FallGleich
    {
        CPunkt p;
        // A difference of 0.5e-5 is within the tolerance, 2e-5 is not. The last two cases have the
        // same coordinates and differ in their flags alone, which is enough to make them unequal.
        bool gleich;
    } gleich[] = {
        {CPunkt(1, 2, 3 + 0.5e-5), true},
        {CPunkt(1, 2, 3 + 2e-5), false},
        {CPunkt(1, 2, 3, FALSE, FALSE), false},
        {CPunkt(1, 2, 3, FALSE, TRUE, TRUE), false},
    };
    for (const FallGleich& f : gleich)
    {
        const CPunktRef b(new CObjPunkt(f.p));
        EXPECT_EQ(a->IsEqual(b), f.gleich) << f.p.z << " flags " << f.p.GetFlags();
    }
}

TEST(CObjEbeneTest, EqualityComparesOrientation)
{
    const CRefPointer<CObjEbene> oben(new CObjEbene(CEbene(CPunkt(0, 0, 1), 2.0)));
    // Twice the normal with twice the distance describes the same plane, so it has to compare
    // equal.
    const CRefPointer<CObjEbene> gleich(new CObjEbene(CEbene(CPunkt(0, 0, 2), 4.0)));
    const CRefPointer<CObjEbene> unten(new CObjEbene(CEbene(CPunkt(0, 0, -1), -2.0)));
    EXPECT_TRUE(oben->IsEqual(gleich));
    EXPECT_FALSE(oben->IsEqual(unten));
    // The base class operator ignores which way the normal points, whereas IsEqual does not. The
    // keys differ in the same way, 2 against -2 as an unsigned word.
    EXPECT_TRUE(*oben == *unten);
    EXPECT_EQ(oben->HashKey(), 2);
    EXPECT_EQ(unten->HashKey(), static_cast<WORD>(-2));
}

TEST(CObjEbeneTest, KeepsItsOwnNormalWhenThePlaneChanges)
{
    CEbene ebene(CPunkt(0, 0, 1), 2.0);
    const CRefPointer<CObjEbene> objekt(new CObjEbene(ebene));
    // The object holds its own values, so turning the plane it was made from changes neither its
    // normal nor its distance.
    ebene.Umdrehen();
    EXPECT_TRUE(PunktNahe(objekt->GetNormale(), CPunkt(0, 0, 1)));
    EXPECT_DOUBLE_EQ(objekt->GetD(), 2.0);
}
