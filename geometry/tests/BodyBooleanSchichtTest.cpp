#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"

#include <map>
#include <stdexcept>

namespace
{
// Removes the slab hook whatever the test does.
class SchichtVersuche : public ::testing::Test
{
protected:
    void TearDown() override { SetSchichtVersuchsHaken(nullptr); }

    // The cube [0, 2]³ minus the cube [1, 3]³: slabs [0, 1], [1, 2] and [2, 3], the middle one notched.
    static CKoerperArray EckeAbziehen()
    {
        Koerper a = Quader({0, 0, 0, 2, 2, 2}), b = Quader({1, 1, 1, 3, 3, 3});
        return Differenz(a, b);
    }
};

TEST_F(SchichtVersuche, NachFehlversuchenGelingtDieSchichtMitDerDefaultToleranzDanach)
{
    std::map<int, double> toleranz;
    SetSchichtVersuchsHaken(
        [&](int nSchicht, int nVersuch)
        {
            if (nSchicht != 1)
                return;
            toleranz[nVersuch] = GeoEps();
            if (nVersuch <= 6)
                throw std::runtime_error("attempt fails");
        });
    const CKoerperArray ergebnis = EckeAbziehen();
    EXPECT_NEAR(Volumen(ergebnis), 7.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
    // From the fifth attempt on the tolerance moves away from its default, alternately.
    const std::map<int, double> soll{{1, 1e-5}, {2, 1e-5}, {3, 1e-5},  {4, 1e-5},
                                     {5, 5e-6}, {6, 2e-5}, {7, 2.5e-6}};
    ASSERT_EQ(toleranz.size(), soll.size());
    for (const auto& [n, d] : soll)
        EXPECT_DOUBLE_EQ(toleranz[n], d) << "attempt " << n;
    EXPECT_EQ(GeoEps(), 1e-5);
}

TEST_F(SchichtVersuche, EineGescheiterteSchichtGehtInDerDarunterAuf)
{
    // The caller's own record, which no attempt may replace or free.
    CParameter eigene(1e-4);
    const CScopedInstall<CParameter> installiert(&eigene);
    int nVersuche = 0;
    SetSchichtVersuchsHaken(
        [&](int nSchicht, int)
        {
            if (nSchicht == 1)
            {
                ++nVersuche;
                throw std::runtime_error("attempt fails");
            }
        });
    const CKoerperArray ergebnis = EckeAbziehen();
    EXPECT_EQ(nVersuche, 11);
    EXPECT_EQ(g_pParameter, &eigene);
    EXPECT_EQ(GeoEps(), 1e-4);
    // The slab below reaches over the failed one: no gap, the notch is lost with it.
    EXPECT_NEAR(Volumen(ergebnis), 8.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
}

TEST_F(SchichtVersuche, DieUntersteGescheiterteSchichtUebernimmtDieDarueber)
{
    SetSchichtVersuchsHaken(
        [](int nSchicht, int)
        {
            if (nSchicht == 0)
                throw std::runtime_error("attempt fails");
        });
    const CKoerperArray ergebnis = EckeAbziehen();
    // The notched slab now reaches down to the floor: the notch runs through the whole height.
    EXPECT_NEAR(Volumen(ergebnis), 6.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
}
} // namespace
