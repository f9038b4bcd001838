// The order of an optimisation step: the planes of one main plane go up their chain whatever order
// they were picked in, equal places keep the pick order, other main planes follow at the end.
#include "model/roof/OptReihenfolge.h"

#include "model/tests/DachflaechenTestHilfen.h"

#include <gtest/gtest.h>

namespace opt_reihenfolge_test
{
namespace
{
using Liste = std::vector<CDachflaechenDialogTyp*>;

class OptReihenfolge : public DachflaechenSeiteTest
{
protected:
    void SetUp() override
    {
        DachflaechenSeiteTest::SetUp();
        seite.NeueFolgeflaeche();
        seite.NeueFolgeflaeche();
    }
    CDachflaechenDialogTyp* Folge(int n) { return seite.GetFolgeflaeche(n); }
    Liste Reihe(const Liste& gewaehlt)
    {
        Liste reihe;
        for (CDachflaechenDialogTyp* p : gewaehlt)
            FuegeNachKetteEin(reihe, p);
        return reihe;
    }
};

TEST_F(OptReihenfolge, PlanesOfOneMainPlaneGoUpTheirChain)
{
    CDachflaechenDialogTyp* pAndere = &quadrat[2];
    ASSERT_EQ(Folge(1)->GetIndex(), 1);
    ASSERT_EQ(Folge(2)->GetIndex(), 2);
    struct Fall
    {
        Liste gewaehlt, erwartet;
    };
    const Fall faelle[] = {
        {{Folge(2), Folge(1)}, {Folge(1), Folge(2)}},
        {{Folge(2), &seite, Folge(1)}, {&seite, Folge(1), Folge(2)}},
        {{Folge(1), pAndere, Folge(2)}, {Folge(1), Folge(2), pAndere}},
        {{pAndere, Folge(2), &seite}, {pAndere, &seite, Folge(2)}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Reihe(fall.gewaehlt), fall.erwartet);
}

// A sprocket plane and a following plane both stand at place 1 of the main plane's chains.
TEST_F(OptReihenfolge, EqualPlacesKeepThePickOrder)
{
    seite.NeuerAufschiebling();
    CDachflaechenDialogTyp* pAuf = seite.GetAufschiebling(1);
    ASSERT_EQ(pAuf->GetIndex(), 1);
    EXPECT_EQ(Reihe({pAuf, Folge(2), Folge(1)}), (Liste{pAuf, Folge(1), Folge(2)}));
    EXPECT_EQ(Reihe({Folge(1), Folge(2), pAuf}), (Liste{Folge(1), pAuf, Folge(2)}));
}
} // namespace
} // namespace opt_reihenfolge_test
