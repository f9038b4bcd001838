// The openings behind the graphic objects of an array: each once, in the order first met, through
// however many owners; objects of members and objects of no one are left out.
#include "core/GraphObjArray.h"
#include "graphics/objects/GOText.h"
#include "model/openings/Auswechslung.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace auswechslungen_der_grafik_test
{
namespace
{
// An opening of a kind of its own, as the windows and trimmers are.
struct FFenster : CAuswechslung
{
    FFenster() : CAuswechslung(nullptr, FALSE) {}
    BOOL IsFenster() const override { return TRUE; }
};

std::vector<const CAuswechslung*> Liste(const CRefObjectArray<CAuswechslung>& oeffnungen)
{
    std::vector<const CAuswechslung*> liste;
    for (int i = oeffnungen.m_nBase; i <= oeffnungen.GetUpperBound(); ++i)
        liste.push_back(oeffnungen.GetAt(i));
    return liste;
}
} // namespace

TEST(AuswechslungenDerGrafik, EachOpeningOnceInTheOrderFirstMetThroughItsOwners)
{
    const CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(nullptr, FALSE));
    const CRefPointer<FFenster> pFenster(new FFenster);
    const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(1203), Balken(4.0));

    CGraphObjArray objekte;
    const auto beschrifte = [&](CGraphObj* pOwner)
    { return objekte.AddText(pOwner, "1", CPunkt(), 0.0, 10, 0); };
    beschrifte(pHolz);
    beschrifte(nullptr);
    // A text of a text of the window, which this array does not hold: the window is its root.
    CGraphObjArray andere;
    beschrifte(andere.AddText(pFenster, "1", CPunkt(), 0.0, 10, 0));
    beschrifte(pOeffnung);
    beschrifte(pFenster);
    objekte.Add(pOeffnung);
    objekte.Add(pHolz);

    EXPECT_EQ(Liste(objekte.SammleAuswechslungen()),
              (std::vector<const CAuswechslung*>{pFenster, pOeffnung}));
    EXPECT_TRUE(Liste(CGraphObjArray().SammleAuswechslungen()).empty());
}
} // namespace auswechslungen_der_grafik_test
