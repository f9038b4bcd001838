// The drawings of single parts: what their copies keep, what they draw until the member drawings
// are built, and the edges of a member nearest to a plane.
#include "drawings/members/Bauteilzeichnungen.h"
#include "drawings/members/NaechsteKanten.h"

#include "drawings/tests/TestBlatt.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

namespace bauteilzeichnungen_test
{
// Clones through the virtual Clone and checks that the copy still has the source's own type: a
// class that left Clone to its base would give a copy that the cast to T rejects. EXPECT is used
// because the ASSERT macros need a function returning void.
template <class T> CRefPointer<T> Kopie(const T& quelle)
{
    CRefPointer<CArbeitsZeichnung> kopie(quelle.Clone());
    auto* p = dynamic_cast<T*>(kopie.operator->());
    EXPECT_NE(p, nullptr);
    return CRefPointer<T>(p);
}

TEST(Bauteilzeichnungen, CopiesKeepTheSwitchesTheSheetSet)
{
    CRefPointer<CZeichnungE2D_Vorderansicht> einzelstab(new CZeichnungE2D_Vorderansicht);
    einzelstab->m_bNachbarHoelzer = TRUE;
    EXPECT_TRUE(Kopie(*einzelstab)->m_bNachbarHoelzer);
    // Never set on the source, so a copy that simply switched everything on would fail here.
    EXPECT_FALSE(Kopie(*einzelstab)->m_bNachbarFlaechen);

    CRefPointer<CZeichnungBockP> bock(new CZeichnungBockP);
    bock->m_bZweiteAnsicht = TRUE;
    EXPECT_TRUE(Kopie(*bock)->m_bZweiteAnsicht);

    CRefPointer<CZeichnungSchwellenplan> plan(new CZeichnungSchwellenplan);
    plan->m_bMaschine = TRUE;
    EXPECT_TRUE(Kopie(*plan)->m_bMaschine);

    CRefPointer<CZeichnungE2D_Kopfplatte> platte(new CZeichnungE2D_Kopfplatte(6));
    EXPECT_EQ(Kopie(*platte)->GetArt(), 6);

    CRefPointer<FStrebenBock> bockObjekt(new FStrebenBock);
    CRefPointer<CZeichnungStrebenbockLegende> legende(new CZeichnungStrebenbockLegende);
    legende->SetStrebenBock(bockObjekt);
    // Compares addresses: the copied legend refers to the same trestle, not to a clone of it.
    EXPECT_EQ(Kopie(*legende)->GetStrebenBock(), bockObjekt.operator->());
}

TEST(Bauteilzeichnungen, TheyDrawTheirMembersAndTheTrestlesMembers)
{
    CTestBlatt blatt;
    CArbeitsBereich bereich(519, &blatt, 0.025, 0.025, -0.099, -0.025, 0.0, 0.0, 0, 0);
    const auto position = HolzPosition(1203);
    CRefPointer<CHolz> sparren = HolzMit(position, Balken(2.0));
    CRefPointer<CHolz> strebe = HolzMit(position, Balken(1.0));
    CRefPointer<FStrebenBock> bock(new FStrebenBock);
    // The strut is handed over only inside the trestle, so it can reach the drawing by no other
    // way.
    bock->m_pHolz = strebe;

    CRefPointer<CZeichnung3DProfil> profil(new CZeichnung3DProfil);
    EXPECT_FALSE(profil->HatModellObjekt());
    profil->MerkeHolz(sparren);
    profil->MerkeStrebenBock(bock);
    EXPECT_TRUE(profil->HatModellObjekt());
    profil->BuildGOArray(&bereich);
    // One member can give several graphic objects, so each root is kept once, in the order of its
    // first appearance.
    std::vector<CGraphObj*> wurzeln;
    for (int i = 0; i < profil->GetGOListe().GetSize(); ++i)
        if (CGraphObj* pWurzel = profil->GetGOListe().GetAt(i)->GetRootObjekt();
            std::find(wurzeln.begin(), wurzeln.end(), pWurzel) == wurzeln.end())
            wurzeln.push_back(pWurzel);
    // The comparison covers order and completeness: the rafter comes before the trestle's strut,
    // and an object with any other root would add a third entry.
    EXPECT_EQ(wurzeln, (std::vector<CGraphObj*>{sparren, strebe}));
}

// The body of a member 1 m long, 0.1 wide and 0.2 high along x from the origin.
class NaechsteKanten : public ::testing::Test
{
protected:
    // Must stay declared before m_pHolz, whose initializer uses it; members are initialized in the
    // order of declaration.
    CRefPointer<FPosition<CBasePosition>> m_pPosition = HolzPosition(1203);
    CRefPointer<CHolz> m_pHolz = HolzMit(m_pPosition, Balken(1.0));
    CRefPointer<CObjKante> m_pErste;
    CRefPointer<CObjKante> m_pZweite;
};

TEST_F(NaechsteKanten, TheTwoNearestEdgesComeLowerStartFirst)
{
    // The plane y = -1 lies 1 from the side y = 0, which has an edge at the bottom and one at the top.
    ASSERT_TRUE(
        SucheNaechsteKanten(*m_pHolz, CEbene(CPunkt(0, 1, 0), -1.0), CPunkt(1, 0, 0), m_pErste, m_pZweite));
    ASSERT_TRUE(m_pErste && m_pZweite);
    EXPECT_NEAR(m_pErste->GetAnfangsPunkt()->y, 0.0, 1e-9);
    EXPECT_NEAR(m_pZweite->GetAnfangsPunkt()->y, 0.0, 1e-9);
    // The edges along x lie 1, 1, 1.1 and 1.1 from the plane. The height of the start point orders
    // the tied pair: 0 before 0.2.
    EXPECT_NEAR(m_pErste->GetAnfangsPunkt()->z, 0.0, 1e-9);
    EXPECT_NEAR(m_pZweite->GetAnfangsPunkt()->z, 0.2, 1e-9);
}

TEST_F(NaechsteKanten, OneNearestEdgeLeavesTheSecondEmpty)
{
    // A tilted plane through the bottom front edge: the others lie further off.
    const CEbene schraeg(CPunkt(0, 0, 0), CPunkt(0, 1, 1));
    // The plane is y + z = 0, so the four edges along x lie 0, 0.071, 0.141 and 0.212 from it,
    // with no tie for the nearest. The direction runs against x here and still finds them.
    ASSERT_TRUE(SucheNaechsteKanten(*m_pHolz, schraeg, CPunkt(-1, 0, 0), m_pErste, m_pZweite));
    ASSERT_TRUE(m_pErste);
    EXPECT_FALSE(m_pZweite);
    EXPECT_NEAR(m_pErste->GetAnfangsPunkt()->y, 0.0, 1e-9);
    EXPECT_NEAR(m_pErste->GetAnfangsPunkt()->z, 0.0, 1e-9);
}

TEST_F(NaechsteKanten, NothingWithoutAParallelEdgeOrABody)
{
    const CEbene boden(CPunkt(0, 0, 1), 0.0);
    // Filled beforehand, so that the check below proves the search clears old results even when it
    // finds nothing.
    m_pErste = new CObjKante(CPunkt(), CPunkt(1, 0, 0));
    // The direction lies in the plane z = 0 but runs diagonally, parallel to no edge of the box.
    EXPECT_FALSE(SucheNaechsteKanten(*m_pHolz, boden, CPunkt(1, 1, 0), m_pErste, m_pZweite));
    EXPECT_FALSE(m_pErste) << "the results start empty";
    CRefPointer<CHolz> ohneKoerper = HolzMit(m_pPosition, nullptr);
    // The direction along x would suit a beam's edges, so only the missing body can make this
    // search fail.
    EXPECT_FALSE(SucheNaechsteKanten(*ohneKoerper, boden, CPunkt(1, 0, 0), m_pErste, m_pZweite));
}
} // namespace bauteilzeichnungen_test
