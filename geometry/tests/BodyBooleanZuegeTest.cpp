/*
 * Checks how the boolean operation strings loose edges into closed loops and how it closes an open
 * body with them. The static steps of CKoerperOperation are called directly on hand-made edges:
 * BildeKantenzuege sorts a whole set into loops, NaechsteKante picks the one edge that continues
 * another, and SchliesseKoerper adds the missing face. The first two take edges out of the array
 * they are given, so the tests also look at what is left in it.
 */
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"

namespace
{
// Gives each edge end points of its own. Neighbouring edges share coordinates but no point
// objects, so they can be joined only by position.
CObjKante* Kante(const CPunkt& a, const CPunkt& b)
{
    return new CObjKante(CPunktRef(new CObjPunkt(a)), CPunktRef(new CObjPunkt(b)), CKante::Strecke);
}

const CPunkt s_oben(0.0, 0.0, 1.0);

TEST(KoerperOperationZuege, EdgesInAnyOrderGiveTheirLoops)
{
    CObjKanteArray kanten(1);
    // A square, its edges shuffled, and a triangle beside it; the last edge of the square is turned.
    kanten.Add(Kante({1, 0, 0}, {1, 1, 0}));
    kanten.Add(Kante({5, 0, 0}, {6, 0, 0}));
    kanten.Add(Kante({0, 1, 0}, {0, 0, 0}));
    kanten.Add(Kante({6, 0, 0}, {5, 1, 0}));
    kanten.Add(Kante({0, 0, 0}, {1, 0, 0}));
    kanten.Add(Kante({5, 1, 0}, {5, 0, 0}));
    // Runs against the others, so the loop closes only if this edge is turned around.
    kanten.Add(Kante({0, 1, 0}, {1, 1, 0}));
    std::vector<CObjKanteArray> zuege;
    CKoerperOperation::BildeKantenzuege(kanten, zuege, s_oben, true);
    // The input is used up: the edges now belong to the loops.
    EXPECT_EQ(kanten.GetSize(), 0);
    ASSERT_EQ(zuege.size(), 2u);
    // The first loop is the one that holds the first edge of the input.
    EXPECT_EQ(zuege[0].GetSize(), 4);
    EXPECT_EQ(zuege[1].GetSize(), 3);
    for (const CObjKanteArray& zug : zuege)
        for (int i = zug.m_nBase; i < zug.GetUpperBound(); ++i)
            EXPECT_EQ(zug.GetAt(i)->GetEndPunkt()->AbstandQuadrat(*zug.GetAt(i + 1)->GetAnfangsPunkt()), 0.0);
}

TEST(KoerperOperationZuege, FewerThanThreeEdgesGiveNoLoop)
{
    CObjKanteArray kanten(1);
    kanten.Add(Kante({0, 0, 0}, {1, 0, 0}));
    // There and back again closes on itself but encloses no area.
    kanten.Add(Kante({1, 0, 0}, {0, 0, 0}));
    std::vector<CObjKanteArray> zuege;
    CKoerperOperation::BildeKantenzuege(kanten, zuege, s_oben, true);
    EXPECT_TRUE(zuege.empty());
}

TEST(KoerperOperationZuege, AGapOfAFewEpsIsBridgedOnTheLinesMeetingPoint)
{
    const double e = GeoEps();
    const CRefPointer<CObjKante> aktuell(Kante({0, 0, 0}, {1, 0, 0}));
    CObjKanteArray kanten(1);
    // Starts 2 eps away in x and in z, about 2.8 eps in all. Seen from above the two lines meet at
    // x = 1 + 2 eps, y = 0.
    kanten.Add(Kante({1 + 2 * e, 0, 2 * e}, {1 + 2 * e, 1, 2 * e}));
    const CRefPointer<CObjKante> weiter = CKoerperOperation::NaechsteKante(kanten, *aktuell, s_oben, false);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(kanten.GetSize(), 0);
    // The current edge is changed too: its end moves from 1 out to the meeting point.
    EXPECT_NEAR(aktuell->GetEndPunkt()->x, 1 + 2 * e, 1e-12);
    EXPECT_NEAR(weiter->GetAnfangsPunkt()->x, 1 + 2 * e, 1e-12);
    EXPECT_NEAR(weiter->GetAnfangsPunkt()->y, 0.0, 1e-12);
    // The heights stay.
    EXPECT_EQ(aktuell->GetEndPunkt()->z, 0.0);
    EXPECT_EQ(weiter->GetAnfangsPunkt()->z, 2 * e);
    // Beyond 25 eps nothing continues.
    kanten.Add(Kante({1 + 2 * e, 30 * e, 0}, {2, 1, 0}));
    EXPECT_EQ(CKoerperOperation::NaechsteKante(kanten, *weiter, s_oben, false), nullptr);
}

TEST(KoerperOperationZuege, OfTwoWaysOnTheSharperTurnAboutTheNormalIsTaken)
{
    const CRefPointer<CObjKante> aktuell(Kante({0, 0, 0}, {1, 0, 0}));
    CObjKanteArray kanten(1);
    kanten.Add(Kante({1, 0, 0}, {1, 1, 0}));
    kanten.Add(Kante({1, 0, 0}, {1, -1, 0}));
    const CRefPointer<CObjKante> weiter = CKoerperOperation::NaechsteKante(kanten, *aktuell, s_oben, false);
    ASSERT_NE(weiter, nullptr);
    // Coming along x with the normal pointing up, the way to the right, towards y = -1, wins over
    // the one to the left; the other edge stays in the array.
    EXPECT_EQ(weiter->GetEndPunkt()->y, -1.0);
    EXPECT_EQ(kanten.GetSize(), 1);
}

TEST(KoerperOperationZuege, ABodyWithoutItsTopIsClosedInThePlane)
{
    Koerper k = Quader({0, 0, 0, 1, 1, 1});
    CFlaeche* pOben = nullptr;
    ASSERT_GT(k->FindFlaecheMitNormale(s_oben, 1, &pOben), 0);
    ASSERT_TRUE(k->RemoveFlaeche(pOben));
    // Makes sure that the body really is open, or the closing below would prove nothing.
    ASSERT_TRUE(k->HatOffeneKante());
    const CEbene ebene(s_oben, 1.0);
    CKoerperOperation::SchliesseKoerper(*k, &ebene, nullptr);
    EXPECT_FALSE(k->HatOffeneKante());
    // The five remaining faces and one lid; a lid in several pieces would raise the count.
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
    EXPECT_NEAR(Volumen(*k), 1.0, 1e-12);
}
} // namespace
