// The members behind the graphic objects of an array: each once, in the order first met, the hidden
// ones only when asked for.
#include "core/GraphObjArray.h"
#include "graphics/objects/GOText.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace hoelzer_der_grafik_test
{
// Copies the array's members into a vector so that a test can compare them with an expected list.
// The walk runs from m_nBase to GetUpperBound, so it does not depend on the array's base. The
// pointers own nothing; the CRefPointers of the test keep the members alive.
std::vector<const CHolz*> Liste(const CRefObjectArray<CHolz>& hoelzer)
{
    std::vector<const CHolz*> liste;
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        liste.push_back(hoelzer.GetAt(i));
    return liste;
}

TEST(HoelzerDerGrafik, EachMemberOnceInTheOrderFirstMetAndHiddenOnesOnlyWhenAskedFor)
{
    const CRefPointer<CHolz> pSichtbar = HolzMit(HolzPosition(1203), Balken(4.0));
    const CRefPointer<CHolz> pVerborgen = HolzMit(HolzPosition(1203), Balken(3.0));
    pVerborgen->SetStatusBit(CHolz::kVerborgen);
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(HolzPosition(1203), FALSE));

    CGraphObjArray objekte;
    const auto beschrifte = [&](CGraphObj* pOwner) { objekte.AddText(pOwner, "1", CPunkt(), 0.0, 10, 0); };
    // The hidden member comes first, so its place in the result shows that first meeting decides
    // the order.
    beschrifte(pVerborgen);
    beschrifte(pSichtbar);
    beschrifte(nullptr);
    beschrifte(pSichtbar);
    beschrifte(pOhneKoerper);
    // The member is added here as an object itself, not as the owner of a text, and still counts
    // as already met.
    objekte.Add(pSichtbar);

    // Six entries leave one member: the null owner and the member without a body drop out of both
    // results.
    EXPECT_EQ(Liste(objekte.SammleHoelzer(FALSE)), (std::vector<const CHolz*>{pSichtbar}));
    EXPECT_EQ(Liste(objekte.SammleHoelzer(TRUE)), (std::vector<const CHolz*>{pVerborgen, pSichtbar}));
    EXPECT_TRUE(Liste(CGraphObjArray().SammleHoelzer(TRUE)).empty());
}
} // namespace hoelzer_der_grafik_test
