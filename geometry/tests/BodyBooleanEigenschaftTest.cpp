#include "geometry/tests/BodyBooleanTestHilfen.h"

#include <random>

namespace
{
Box ZufallsBox(std::mt19937& gen)
{
    // Corners on a quarter grid meet faces of the other box exactly, which the sweep must survive.
    std::uniform_int_distribution<int> lage(0, 8), groesse(2, 12);
    const double x = lage(gen) * 0.25, y = lage(gen) * 0.25, z = lage(gen) * 0.25;
    return {x, y, z, x + groesse(gen) * 0.25, y + groesse(gen) * 0.25, z + groesse(gen) * 0.25};
}

// For any two bodies X and Y, X ∩ Y and X ∖ Y split X: their volumes add up to X's.
TEST(KoerperOperationEigenschaft, SchnittUndDifferenzTeilenDenKoerper)
{
    std::mt19937 gen(16);
    std::uniform_real_distribution<double> winkel(0.0, 1.5);
    const CPunkt achsen[] = {CPunkt(0, 0, 1), CPunkt(1, 0, 0), CPunkt(1, 2, 3)};
    for (int n = 0; n < 200; ++n)
    {
        const Box bx = ZufallsBox(gen), by = ZufallsBox(gen);
        // Half of the tools are turned, about the vertical, a horizontal axis or a skew one, so that
        // their faces cut the work piece's at arbitrary angles and slopes.
        Koerper x = Quader(bx), y = n % 2 ? GedrehterQuader(by, achsen[n / 2 % 3], winkel(gen)) : Quader(by);
        const CKoerperArray schnitt = Schnittmenge(x, y);
        const CKoerperArray rest = Differenz(x, y);
        SCOPED_TRACE(::testing::Message() << "pair " << n);
        EXPECT_NEAR(Volumen(schnitt) + Volumen(rest), bx.Volumen(), 1e-7);
        EXPECT_TRUE(AlleGeschlossen(schnitt));
        EXPECT_TRUE(AlleGeschlossen(rest));
    }
}
} // namespace
