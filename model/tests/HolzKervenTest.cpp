// The notches of rafters, hip rafters and filling timbers where supporting members pass through them.
#include "geometry/tests/HolzKoerperHilfen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace holzkerven_test
{

// An edge position between the two planes whose members are of the kind.
class Kantenposition : public FPosition<CKantenPosition>
{
public:
    // The base receives the hip rafter kind for every instance; the kind under test reaches the
    // members through GetHolzArtId, so a valley beam case differs from a hip rafter case in
    // m_nHolzArt alone.
    Kantenposition(UINT nHolzArt, CTraegerFlaeche* pErste, CTraegerFlaeche* pZweite)
        : FPosition<CKantenPosition>(IDS_KIND_HIP_RAFTER, pErste, pZweite), m_nHolzArt(nHolzArt)
    {
        // The frame is the world axes x, y, z and the origin, so the boxes given for the members
        // lie square to it.
        SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    }
    UINT GetHolzArtId() const override { return m_nHolzArt; }
    UINT m_nHolzArt;
};

// The vectors hold the positions and members by reference, since the helpers return raw pointers.
// Such a pointer is good until the vectors are cleared, which the table tests do at the start of a
// case.
class HolzKerven : public ProjektSpeicherTest
{
protected:
    // A stored member of the position whose body is the box from a to b.
    CHolz* Neues(CBasePosition* pPosition, const CPunkt& a, const CPunkt& b)
    {
        m_positionen.emplace_back(pPosition);
        m_hoelzer.push_back(GespeichertesHolz(pPosition, a, b));
        return m_hoelzer.back();
    }
    CHolz* Neues(UINT nArt, CHolzMuster* pMuster, const CPunkt& a, const CPunkt& b)
    {
        return Neues(HolzPosition(nArt, pMuster), a, b);
    }
    // A rafter along x from 0 to 4, 0.1 wide and 0.2 high.
    CHolz* Sparren(UINT nArt = IDS_KIND_RAFTER, CHolzMuster* pMuster = nullptr)
    {
        return Neues(nArt, pMuster, CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    }
    // A purlin across the rafters at x = 1.9 to 2.1 that reaches 0.05 into them.
    CHolz* Pfette()
    {
        // The purlin's top at z = 0.05 lies above the rafter's underside at z = 0, and it spans
        // more than the rafter's width. The overlap is therefore a box of 0.2 × 0.1 × 0.05, or
        // 0.001.
        return Neues(IDS_KIND_PURLIN, new CPfette, CPunkt(1.9, -1, -0.15), CPunkt(2.1, 1, 0.05));
    }
    CRefPointer<CTraegerFlaeche> Ebene(int nArt)
    {
        CRefPointer<CTraegerFlaeche> pEbene(new CTraegerFlaeche);
        pEbene->SetArt(0, nArt);
        return pEbene;
    }

    std::vector<CRefPointer<CBasePosition>> m_positionen;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};
} // namespace holzkerven_test

using namespace holzkerven_test;

TEST_F(HolzKerven, ARafterOnAPurlinIsNotchedWithNotchFaces)
{
    CHolz* pSparren = Sparren();
    CHolz* pPfette = Pfette();
    // The body's address is kept to show later that computing the rafter's and the purlin's
    // notches did not exchange the purlin's body for another.
    CHolzMultiPlane* pPfettenKoerper = pPfette->GetKoerper();
    ASSERT_TRUE(pPfette->IstKervenTraeger());
    EXPECT_FALSE(pSparren->IstKervenTraeger());

    pSparren->KervenBerechnung();
    const CHolzMultiPlane& koerper = *pSparren->GetKoerper();
    // The whole rafter has 0.08 and loses the overlap of 0.001, which leaves 0.079.
    EXPECT_NEAR(Volumen(koerper), 4 * 0.1 * 0.2 - 0.2 * 0.1 * 0.05, 1e-9);
    EXPECT_EQ(FlaechenDerArt(koerper, CHolz::kKervenFlaeche), 3) << "the notch's seat and its two walls";
    EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kOben), 1);
    EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kAnfangsKopf), 1);
    EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kEndKopf), 1);
    // The notch runs through the full width and splits the underside into two faces, x = 0 to 1.9
    // and x = 2.1 to 4; the top and the heads stay whole.
    EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kUnten), 2);
    EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kUnbestimmt), 0);

    // The purlin is never notched, and the rafter left it as it was.
    pPfette->KervenBerechnung();
    EXPECT_EQ(pPfette->GetKoerper(), pPfettenKoerper);
    EXPECT_NEAR(Volumen(*pPfettenKoerper), 0.2 * 2 * 0.2, 1e-9);
}

TEST_F(HolzKerven, MembersThatAreNotNotchedKeepTheirBodies)
{
    struct Fall
    {
        const char* name;
        UINT nArt;
        bool bPfette;
        bool bSelbstTraeger;
    };
    const Fall faelle[] = {
        {"a rafter touching nothing", IDS_KIND_RAFTER, false, false},
        {"a post on a purlin: not a notched kind", 1199, true, false},
        {"a filling timber touching nothing", 1220, false, false},
        {"a rafter whose pattern carries notches does not notch itself", IDS_KIND_RAFTER, false, true},
    };
    for (const Fall& f : faelle)
    {
        // Without a fresh store the purlin of the second case would still lie under the third
        // member, which is meant to touch nothing.
        GetDataBase()->Clear();
        m_hoelzer.clear();
        m_positionen.clear();
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
        pMuster->m_ZusatzAngabe = Int(f.bSelbstTraeger ? 1 : 0);
        CHolz* pHolz = Sparren(f.nArt, pMuster);
        if (f.bPfette)
            Pfette();
        CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        pHolz->KervenBerechnung();
        // Comparing addresses is stricter than comparing shapes: a body rebuilt with the same
        // faces would fail here too.
        EXPECT_EQ(pHolz->GetKoerper(), pKoerper) << f.name;
        EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolz::kKervenFlaeche), 0) << f.name;
    }
}

TEST_F(HolzKerven, HipRaftersBetweenTwoKind11PlanesAreNotchedByOtherHips)
{
    // The planes are held here for the whole test because the table of cases and the positions are
    // given plain pointers to them.
    const CRefPointer<CTraegerFlaeche> a = Ebene(CTraegerFlaeche::kArtAufschiebling),
                                       b = Ebene(CTraegerFlaeche::kArtAufschiebling),
                                       dach = Ebene(CTraegerFlaeche::kArtDach);
    struct Fall
    {
        const char* name;
        UINT nHolzArt;
        CTraegerFlaeche* pZweite;
        bool bGekerbt;
    };
    // The first plane is the same in all cases. The second case changes just the member's kind and
    // the third just the second plane, so each shows one condition failing by itself.
    const Fall faelle[] = {
        {"a hip rafter between two kind-11 planes", IDS_KIND_HIP_RAFTER, b, true},
        {"a valley beam", IDS_KIND_VALLEY_BEAM, b, false},
        {"a hip rafter on a roof plane", IDS_KIND_HIP_RAFTER, dach, false},
    };
    for (const Fall& f : faelle)
    {
        GetDataBase()->Clear();
        m_hoelzer.clear();
        m_positionen.clear();
        CHolz* pGrat =
            Neues(new Kantenposition(f.nHolzArt, a, f.pZweite), CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        // The other hip rafter, which carries no notches by its pattern.
        Neues(new Kantenposition(IDS_KIND_HIP_RAFTER, a, b), CPunkt(3.9, -1, 0.1), CPunkt(4.1, 1, 0.3));
        EXPECT_EQ(pGrat->MitGratsparrenKerven(), f.bGekerbt) << f.name;
        pGrat->KervenBerechnung();
        const double dVolumen = Volumen(*pGrat->GetKoerper());
        // The other hip overlaps the end of this one at x = 3.9 to 4 and z = 0.1 to 0.2 over the
        // full width of 0.1. A notched member thus falls from 0.08 to 0.079.
        EXPECT_NEAR(dVolumen, f.bGekerbt ? 4 * 0.1 * 0.2 - 0.1 * 0.1 * 0.1 : 4 * 0.1 * 0.2, 1e-9) << f.name;
    }
}
