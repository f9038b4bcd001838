/*
 * Sets members with box bodies against each other, so that each common volume can be worked out by
 * hand. PruefeHolz checks one member against a list, ErfasseKollision takes a single pair, and the
 * constructor that is given a sheet gathers the other members from its drawing and reports back to
 * it. The hits are then read from GetKollisionen, an array counted from 1 whose entries hold both
 * members and their common body, or from GetKollisionsKoerper, which holds the bodies alone.
 */
#include "model/members/KollisionsPruefung.h"
#include "model/tests/KollisionsTestHilfen.h"

#include <cmath>

namespace
{
// Spans x 0 to 4, and 0 to 0.2 in y and z.
const Box kBalkenA{0, 0, 0, 4, 0.2, 0.2};

struct PaarFall
{
    const char* name;
    Box b;
    double dKollisionsVolumen; // 0: no collision
};

TEST(KollisionsPruefung, PairGivesItsCommonVolumeOnlyWhenBodiesPenetrate)
{
    // The last box reaches 0.0005 into the beam, a volume of 0.0005 * 0.2 * 0.2 = 0.00002. That is
    // far above the 1e-9 allowed when volumes are compared, so the expected 0 comes from the
    // check's own tolerance.
    const PaarFall faelle[] = {
        {"crossing", {1, -1, 0.1, 1.2, 1, 0.3}, 0.2 * 0.2 * 0.1},
        {"inside", {1, 0.05, 0.05, 2, 0.15, 0.15}, 1 * 0.1 * 0.1},
        {"common face", {4, 0, 0, 6, 0.2, 0.2}, 0},
        {"common edge", {4, 0.2, 0, 6, 0.4, 0.2}, 0},
        {"apart", {5, 0, 0, 6, 0.2, 0.2}, 0},
        {"penetrating by less than the tolerance", {3.9995, 0, 0, 6, 0.2, 0.2}, 0},
    };
    for (const PaarFall& f : faelle)
    {
        CRefPointer<CHolz> a = Balken("A", kBalkenA);
        CRefPointer<CHolz> b = Balken("B", f.b);
        CHolzArray liste;
        liste.Add(b);
        CKollisionsPruefung pruefung(Int(1));
        pruefung.PruefeHolz(a, liste);

        const int nErwartet = f.dKollisionsVolumen > 0 ? 1 : 0;
        const CKollisionsArray* pKollisionen = pruefung.GetKollisionen();
        // A null array counts as no collision here, just like an empty one. ASSERT leaves the test
        // before GetAt(1) could read a missing entry.
        ASSERT_EQ(pKollisionen ? pKollisionen->GetSize() : 0, nErwartet) << f.name;
        if (!nErwartet)
            continue;
        const Kollisionskoerper& k = *pKollisionen->GetAt(1);
        EXPECT_EQ(static_cast<CHolz*>(k.m_pHolz1), a) << f.name;
        EXPECT_EQ(static_cast<CHolz*>(k.m_pHolz2), b) << f.name;
        EXPECT_NEAR(Volumen(*k.m_pKoerper), f.dKollisionsVolumen, 1e-9) << f.name;
        CRefPointer<CKoerperArray> koerper = pruefung.GetKollisionsKoerper();
        ASSERT_EQ(koerper->GetSize(), 1) << f.name;
        // Compares pointers: the array hands out the entry's own body, not a copy.
        EXPECT_EQ(koerper->GetAt(1), static_cast<CMultiPlane*>(k.m_pKoerper)) << f.name;
    }
}

TEST(KollisionsPruefung, MemberWithoutBodyTakesPartInNoCollision)
{
    CRefPointer<CHolz> a = Balken("A", kBalkenA);
    CRefPointer<CHolz> ohneKoerper(new CHolz);
    CHolzArray liste;
    liste.Add(ohneKoerper);
    CKollisionsPruefung pruefung(Int(1));
    pruefung.PruefeHolz(a, liste);
    // PruefeHolz had the bodiless member on the list side; the direct calls put it on either side
    // of the pair.
    pruefung.ErfasseKollision(a, ohneKoerper);
    pruefung.ErfasseKollision(ohneKoerper, a);
    ASSERT_NE(pruefung.GetKollisionen(), nullptr);
    EXPECT_EQ(pruefung.GetKollisionen()->GetSize(), 0);
}

// Who is asked whether the pair may overlap: the list member, unless it is a log; then the checked
// member. Mode 0 leaves allowed pairs out, any other mode tests them.
TEST(KollisionsPruefung, JoinedPairsAreLeftOutOnlyInModeZero)
{
    struct Fall
    {
        const char* name;
        int nArtListe;
        bool bListeErlaubt;
        bool bGeprueftErlaubt;
        int nModus;
        int nKollisionen;
    };
    // The boxes overlap from x 3.8 to 4 in each case, so a count of 0 can come only from the
    // permission. The checked member is a log throughout; only the list member's kind varies.
    const Fall faelle[] = {
        {"list member joined", 0, true, false, 0, 0},
        {"only the checked member joined", 0, false, true, 0, 1},
        {"log list member, checked member joined", CHolz::kArtBlockbohle, false, true, 0, 0},
        {"log list member joined alone", CHolz::kArtBlockbohle, true, false, 0, 1},
        {"joined, wall mode", CHolz::kArtBlockbohle, true, true, 1, 1},
        {"not joined", 0, false, false, 0, 1},
    };
    for (const Fall& f : faelle)
    {
        // The raw pointers are kept to set m_pPartner, which CHolz does not have; the reference
        // pointers from Balken hold the objects.
        auto* pGeprueft = new VerbundenesHolz(CHolz::kArtBlockbohle);
        auto* pListe = new VerbundenesHolz(f.nArtListe);
        CRefPointer<CHolz> geprueft = Balken("A", kBalkenA, 0, pGeprueft);
        CRefPointer<CHolz> liste = Balken("B", {3.8, 0, 0, 8, 0.2, 0.2}, 0, pListe);
        if (f.bGeprueftErlaubt)
            pGeprueft->m_pPartner = liste;
        if (f.bListeErlaubt)
            pListe->m_pPartner = geprueft;
        CHolzArray hoelzer;
        hoelzer.Add(liste);

        CKollisionsPruefung pruefung{Int(f.nModus)};
        pruefung.PruefeHolz(geprueft, hoelzer);
        EXPECT_EQ(pruefung.GetKollisionen() ? pruefung.GetKollisionen()->GetSize() : 0, f.nKollisionen)
            << f.name;
    }
}

TEST(KollisionsPruefung, MemberIsCheckedAgainstTheOthersShownAndItsBodiesDrawn)
{
    TestBlatt blatt;
    CRefPointer<CHolz> a = Balken("A", kBalkenA);
    CRefPointer<CHolz> b = Balken("B", {1, -1, 0, 1.2, 1, 0.2});
    CRefPointer<CHolz> c = Balken("C", {2, -1, 0, 2.2, 1, 0.2});
    CRefPointer<CHolz> fern = Balken("D", {10, 0, 0, 11, 1, 1});
    for (CHolz* p :
         {static_cast<CHolz*>(a), static_cast<CHolz*>(b), static_cast<CHolz*>(c), static_cast<CHolz*>(fern)})
        blatt.m_objekte.Add(p);

    CKollisionsPruefung pruefung(blatt, a);
    ASSERT_NE(pruefung.GetKollisionen(), nullptr);
    const CKollisionsArray& k = *pruefung.GetKollisionen();
    // B and C cross the beam and D starts at x 10, clear of it. A is in the drawing as well, so a
    // count of two also shows that it is not checked against itself.
    ASSERT_EQ(k.GetSize(), 2);
    // The collection starts at the drawing's last object and is walked from its end: the drawing's order.
    EXPECT_EQ(static_cast<CHolz*>(k.GetAt(1)->m_pHolz1), a);
    EXPECT_EQ(static_cast<CHolz*>(k.GetAt(1)->m_pHolz2), b);
    EXPECT_EQ(static_cast<CHolz*>(k.GetAt(2)->m_pHolz2), c);
    EXPECT_EQ(blatt.m_gezeichnet.GetSize(), 2);
    EXPECT_EQ(blatt.m_gekennzeichnet.GetSize(), 2);
    EXPECT_EQ(blatt.m_hinweise, std::vector<int>{CKollisionsUmgebung::kHinweisNeuZeichnen});
    EXPECT_TRUE(blatt.m_berichte.empty());
}

TEST(KollisionsPruefung, CollisionBodiesOutliveTheirMembers)
{
    // Declared outside the block so that it outlives both B and the check.
    CRefPointer<CKoerperArray> koerper;
    CRefPointer<CHolz> a = Balken("A", kBalkenA);
    {
        CRefPointer<CHolz> b = Balken("B", {1, -1, 0, 1.2, 1, 0.2});
        CKollisionsPruefung pruefung(Int(0));
        pruefung.ErfasseKollision(a, b);
        koerper = pruefung.GetKollisionsKoerper();
        // Lets go of B while the check still lists the pair: the entry stays, but its member
        // pointer turns null.
        b = nullptr;
        ASSERT_EQ(pruefung.GetKollisionen()->GetSize(), 1);
        EXPECT_EQ(static_cast<CHolz*>(pruefung.GetKollisionen()->GetAt(1)->m_pHolz2), nullptr);
    }
    ASSERT_EQ(koerper->GetSize(), 1);
    EXPECT_NEAR(Volumen(*koerper->GetAt(1)), 0.2 * 0.2 * 0.2, 1e-9);
}
} // namespace
