// The project's members by kind: the lists they fall into, the query keys, and the filters by
// identity object, storey and material.
#include "model/members/Hoelzer.h"
#include "core/store/SetIter.h"
#include "model/positions/Wechsel.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/identity/KennungsObject.h"

#include <gtest/gtest.h>

namespace hoelzer_test
{
// Stores members of chosen kinds, has m_hoelzer_ sort them into its lists and reads them back
// through its query. The order of calls matters: Neues puts members in place, Aktualisiere then
// collects them, and Abfrage sees what was collected. Neues and Abfrage hand out plain pointers,
// which stay valid because the fixture's vectors hold a reference to each member and position
// until the test object is destroyed.
class Hoelzer : public ProjektSpeicherTest
{
protected:
    // A stored member of the kind with a body, of the pattern and on the carrier plane.
    CHolz* Neues(UINT nArt, CHolzMuster* pMuster = nullptr, CTraegerFlaeche* pTraeger = nullptr,
                 bool bKoerper = true)
    {
        const auto position = HolzPosition(nArt, pMuster, pTraeger);
        m_positionen.emplace_back(position);
        CRefPointer<CHolz> pHolz(new CHolz(position, TRUE));
        if (bKoerper)
            pHolz->SetKoerper(Balken(1.0));
        m_hoelzer.emplace_back(pHolz);
        return pHolz;
    }

    // The query's members.
    std::vector<CHolz*> Abfrage(UINT nArt, const CKennungsObject* pKennung = nullptr,
                                const CGeschoss* pGeschoss = nullptr)
    {
        // The array is made with base 1, which is why the loop below runs from 1 up to and
        // including GetSize.
        CRefObjectArray<CHolz> ziel(1);
        m_hoelzer_.SammleHoelzer(ziel, nArt, pKennung, pGeschoss);
        std::vector<CHolz*> hoelzer;
        for (int i = 1; i <= ziel.GetSize(); ++i)
            hoelzer.push_back(ziel.GetAt(i));
        return hoelzer;
    }

    std::vector<CRefPointer<CBasePosition>> m_positionen;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
    CHoelzer m_hoelzer_;
};

TEST_F(Hoelzer, MembersAreQueriedByKeyInReverseListOrder)
{
    CHolz* pSparren = Neues(IDS_KIND_RAFTER);
    // Three members share the trimmer kind and differ only in their pattern: CWechsel is found
    // under the wall trimmer key, CFuellHolz under the filling key, and the one with CSparren
    // under neither.
    CHolz* pWechsel = Neues(IDS_KIND_TRIMMER, new CWechsel);
    CHolz* pFuellHolz = Neues(IDS_KIND_TRIMMER, new CFuellHolz);
    Neues(IDS_KIND_TRIMMER, new CSparren);
    // A stud without a body; the stud query below must leave it out.
    Neues(IDS_KIND_STUD, nullptr, nullptr, false);
    std::vector<CHolz*> staender = {Neues(IDS_KIND_STUD), Neues(IDS_KIND_CORNER_STUD), Neues(IDS_KIND_STUD)};
    m_hoelzer_.Aktualisiere();

    // The kind of a stored member is not always a key of the query: a rafter and three trimmers
    // exist, yet both kinds give nothing.
    EXPECT_TRUE(Abfrage(IDS_KIND_RAFTER).empty());
    EXPECT_TRUE(Abfrage(IDS_KIND_TRIMMER).empty());
    EXPECT_TRUE(Abfrage(0).empty());
    EXPECT_EQ(Abfrage(IDS_KIND_WALL_TRIMMER), std::vector<CHolz*>{pWechsel});
    EXPECT_EQ(Abfrage(IDS_KIND_FILLING), std::vector<CHolz*>{pFuellHolz});
    // The studs' list holds them in the store's order; the query gives them back reversed.
    std::vector<CHolz*> listenReihe;
    // The store's order need not be the order of creation, so the expected list is taken from a
    // walk over the store. Inserting at the front reverses it: studs met as a, b, c are expected
    // as c, b, a. The corner stud counts among them.
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
        if (std::find(staender.begin(), staender.end(), pObjekt) != staender.end())
            listenReihe.insert(listenReihe.begin(), static_cast<CHolz*>(pObjekt));
    EXPECT_EQ(Abfrage(IDS_KIND_STUD), listenReihe);
    (void)pSparren;
}

TEST_F(Hoelzer, MaterialCodeTwoIsCollectedButNeverReturned)
{
    const CRefPointer<FHolz> werkstoff(new FHolz(HolzPosition(IDS_KIND_STUD)));
    werkstoff->SetKoerper(Balken(1.0));
    werkstoff->m_bWerkstoff2 = TRUE;
    werkstoff->AddToDataBase(FALSE);
    m_hoelzer_.Aktualisiere();
    EXPECT_TRUE(Abfrage(IDS_KIND_STUD).empty());
    // There is no second Aktualisiere, so the member now found was already in the list; the flag
    // is tested when the query runs.
    werkstoff->m_bWerkstoff2 = FALSE;
    EXPECT_EQ(Abfrage(IDS_KIND_STUD).size(), 1u);
    werkstoff->RemoveFromDataBase();
}

TEST_F(Hoelzer, TheIdentityObjectFiltersBeforeTheStorey)
{
    const CRefPointer<CKennungsObject> wand(new CKennungsObject);
    const CRefPointer<CKennungsObject> andere(new CKennungsObject);
    const CRefPointer<FGeschoss> geschoss(new FGeschoss);
    // The carrier plane links the first sill to both the identity object and the storey; the
    // second sill has no plane and passes neither filter.
    const CRefPointer<FTraegerFlaeche> flaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 1, wand));
    flaeche->m_pGeschoss = geschoss;
    CHolz* pInWand = Neues(IDS_KIND_SILL, nullptr, flaeche);
    Neues(IDS_KIND_SILL);
    m_hoelzer_.Aktualisiere();
    EXPECT_EQ(Abfrage(IDS_KIND_SILL, wand), std::vector<CHolz*>{pInWand});
    EXPECT_TRUE(Abfrage(IDS_KIND_SILL, andere).empty());
    EXPECT_EQ(Abfrage(IDS_KIND_SILL, nullptr, geschoss), std::vector<CHolz*>{pInWand});
    // The storey alone would match the first sill, but the foreign identity object already rules
    // it out.
    EXPECT_EQ(Abfrage(IDS_KIND_SILL, andere, geschoss).size(), 0u);
    EXPECT_EQ(Abfrage(IDS_KIND_SILL).size(), 2u);
}
} // namespace hoelzer_test
