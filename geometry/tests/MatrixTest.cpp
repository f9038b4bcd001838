/*
 * Checks how a 3x3 matrix classifies itself as orthonormal, regular or singular, with a rank, and
 * how that state carries through construction, products, scaling, inversion and solving. Further
 * tests build frames and rotations, take a rotation apart into its angles again and run the row
 * elimination on its own. Inputs are small enough to work out by hand, and tables of cases drive
 * the construction, solving and angle tests.
 */
#include "geometry/Matrix.h"
#include "core/ScopedInstall.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <numbers>

namespace
{
CMatrix Diagonale(double a, double b, double c)
{
    // A diagonal matrix equals its own transpose, so it makes no difference whether the three
    // points are taken as rows or as columns.
    return CMatrix(CPunkt(a, 0, 0), CPunkt(0, b, 0), CPunkt(0, 0, c), TRUE);
}
} // namespace

TEST(CMatrixTest, ScalarConstructionSnapsToTheIdentityWithinTolerance)
{
    struct Fall
    {
        double s;
        int zustand, rang;
        double diagonale;
    } faelle[] = {
        {1 + 0.5e-5, CMatrix::Orthonormal, 3, 1.0},
        {-1 - 0.5e-5, CMatrix::Orthonormal, 3, -1.0},
        {2.0, CMatrix::Regulaer, 3, 2.0},
        {0.5e-5, CMatrix::Singulaer, 0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        const CMatrix m(f.s);
        EXPECT_EQ(m.GetZustand(), f.zustand) << f.s;
        EXPECT_EQ(m.GetRang(), f.rang) << f.s;
        // Compared exactly, not within a tolerance: 1.000005 has to read back as 1.0 and 0.000005
        // as 0.0, so the constructor must replace the value and not merely set the state.
        EXPECT_EQ(m(2, 2), f.diagonale) << f.s;
        EXPECT_EQ(m(1, 2), 0.0);
    }
}

TEST(CMatrixTest, StateFollowsProductsAndScaling)
{
    const CMatrix a(0.3, 0.2, 0.1, FALSE), b(1.0, -0.5, 2.0, FALSE);
    EXPECT_EQ((a * b).GetZustand(), CMatrix::Orthonormal);
    // Two general matrices whose product is a rotation are found orthonormal by the test.
    const CMatrix g1 = Diagonale(2, 2, 2), g2 = Diagonale(0.5, 0.5, 0.5);
    EXPECT_EQ(g1.GetZustand(), CMatrix::Regulaer);
    // 2 * 0.5 = 1 on the diagonal, so the state has to come from the resulting entries; two
    // regular factors alone would suggest only a regular product.
    EXPECT_EQ((g1 * g2).GetZustand(), CMatrix::Orthonormal);
    // A singular right factor makes the product singular with its rank.
    const CMatrix s(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 0), TRUE);
    // The rotation has full rank, so the product keeps the rank 2 of s.
    const CMatrix p = a * s;
    EXPECT_EQ(p.GetZustand(), CMatrix::Singulaer);
    EXPECT_EQ(p.GetRang(), 2);

    CMatrix r = a;
    r *= 3.0;
    EXPECT_EQ(r.GetZustand(), CMatrix::Regulaer);
    // The entries are now at most 3e-6 in size, small enough to count as zero: the state drops to
    // singular and the entry checked below is exactly 0.
    r *= 1e-6;
    EXPECT_EQ(r.GetZustand(), CMatrix::Singulaer);
    EXPECT_EQ(r(1, 1), 0.0);
    CMatrix n = a;
    n *= -1.0;
    // Orthonormal covers reflections too: the factor -1 flips the sign of the determinant but
    // keeps the columns at unit length and square to each other.
    EXPECT_EQ(n.GetZustand(), CMatrix::Orthonormal);
    EXPECT_TRUE(n == -a);
}

TEST(CMatrixTest, InverseOfGeneralOrthonormalAndSingularMatrices)
{
    const auto inv = Diagonale(2, 4, 8).CreateInverse();
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->GetZustand(), CMatrix::Regulaer);
    EXPECT_TRUE(*inv == Diagonale(0.5, 0.25, 0.125));

    const CMatrix rot(0.3, 0.2, 0.1, FALSE);
    const auto rotInv = rot.CreateInverse();
    EXPECT_TRUE(rot * *rotInv == CMatrix());

    // The failed inversion below leaves its error code in this object, which is installed before
    // the call and is read directly afterwards.
    CParameter bericht;
    const CScopedInstall<CParameter> installiert(&bericht);
    EXPECT_FALSE(CMatrix(0.0).CreateInverse());
    EXPECT_EQ(bericht.GetFehlerCode(), CParameter::FehlerSingulaereMatrix);
}

TEST(CMatrixTest, SolvingGivesOneSolutionOrNone)
{
    // This matrix drops the third coordinate, so a right side is solvable only if its z is 0: (1,
    // 2, 0) is, (1, 2, 1) is not. Any z would solve the first; the solution expected has z = 0.
    const CMatrix s(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 0), TRUE);
    struct Fall
    {
        const CMatrix& m;
        CPunkt b;
        bool loesbar;
        CPunkt x;
    } faelle[] = {
        {s, CPunkt(1, 2, 0), true, CPunkt(1, 2, 0)},
        {s, CPunkt(1, 2, 1), false, CPunkt()},
    };
    for (const Fall& f : faelle)
    {
        const auto x = f.m.Loese(f.b);
        ASSERT_EQ(x != nullptr, f.loesbar);
        if (x)
        {
            EXPECT_TRUE(PunktNahe(*x, f.x));
            EXPECT_TRUE(x->IsPosition());
        }
    }
    // The determinant is 25, whether the points are rows or columns, so multiplying x and solving
    // again must lead back to x.
    const CMatrix g(CPunkt(2, 1, 0), CPunkt(0, 3, 1), CPunkt(1, 0, 4), TRUE);
    const CPunkt x(1, -2, 0.5);
    EXPECT_TRUE(PunktNahe(*g.Loese(g.Multipliziere(x)), x, 1e-12));
    const CMatrix rot(0.7, -0.2, 1.1, TRUE);
    EXPECT_TRUE(PunktNahe(*rot.Loese(rot.Multipliziere(x)), x, 1e-12));
}

TEST(CMatrixTest, FramesAndAxisRotations)
{
    // The first direction is brought to unit length and the second loses its share along the
    // first: (2, 0, 0) and (1, 1, 0) give the x and y axes, hence the identity.
    const CMatrix rahmen(CPunkt(2, 0, 0), CPunkt(1, 1, 0));
    EXPECT_TRUE(rahmen == CMatrix());
    // Opposite directions span no plane, so no frame can be completed from them.
    const CMatrix parallel(CPunkt(1, 0, 0), CPunkt(-2, 0, 0));
    EXPECT_EQ(parallel.GetZustand(), CMatrix::Singulaer);

    // The axis has length 2, yet the quarter turn about z must still take x to y without
    // stretching it.
    const CMatrix drehung(CPunkt(0, 0, 2), std::numbers::pi / 2);
    EXPECT_TRUE(PunktNahe(drehung.Multipliziere(CPunkt(1, 0, 0)), CPunkt(0, 1, 0), 1e-12));
    const CMatrix zweiWinkel(std::numbers::pi / 2, 0.0);
    EXPECT_TRUE(PunktNahe(zweiWinkel.Multipliziere(CPunkt(1, 0, 0)), CPunkt(0, 1, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(CMatrix(0.4, 0.3, 0.0, FALSE).GetSpalte(1), CPunkt(1.0, 0.4, 0.3, TRUE), 1e-12));
    // Row numbers start at 1 and wrap round, so row 4 is row 1.
    EXPECT_TRUE(PunktNahe(rahmen.GetZeile(4), CPunkt(1, 0, 0)));
}

TEST(CMatrixTest, RotationAnglesDecomposeBack)
{
    const double pi = std::numbers::pi;
    struct Fall
    {
        double a1, a2, a3;
        BOOL transponiert;
        double e1, e2, e3;
    } faelle[] = {
        {0.3, 0.2, 0.1, FALSE, 0.3, 0.2, 0.1},
        {0.3, 0.2, 0.1, TRUE, 0.3, 0.2, 0.1},
        {2.5, -0.4, 1.2, FALSE, 2.5, -0.4, 1.2},
        // At an elevation of π/2 only the sum of the outer angles is determined.
        {0.3, pi / 2, 0.4, FALSE, 0.0, pi / 2, 0.7},
    };
    for (const Fall& f : faelle)
    {
        double a1, a2, a3;
        // The same flag goes into building and decomposing; the angles come back unchanged only if
        // both use the same convention.
        EXPECT_TRUE(CMatrix(f.a1, f.a2, f.a3, f.transponiert).GetDrehwinkel(a1, a2, a3, f.transponiert));
        EXPECT_NEAR(a1, f.e1, 1e-7) << f.a1;
        EXPECT_NEAR(a2, f.e2, 1e-7) << f.a2;
        EXPECT_NEAR(a3, f.e3, 1e-7) << f.a3;
    }
    double a1, a2, a3;
    // A uniform scaling by 2 is no rotation, so there are no angles to give.
    EXPECT_FALSE(Diagonale(2, 2, 2).GetDrehwinkel(a1, a2, a3, FALSE));
}

TEST(CMatrixTest, EliminationReportsRankAndPivotColumns)
{
    // The second row is twice the first and vanishes on elimination, leaving rank 2. The first
    // column is zero throughout and gets no pivot; the second and third each supply one.
    double zeilen[3][3] = {{0, 1, 2}, {0, 2, 4}, {0, 0, 1}};
    double* z[3] = {zeilen[0], zeilen[1], zeilen[2]};
    BOOL pivot[3];
    EXPECT_EQ(Eliminiere(z, pivot, 0, 3, 3), 2);
    EXPECT_FALSE(pivot[0]);
    EXPECT_TRUE(pivot[1]);
    EXPECT_TRUE(pivot[2]);
}
