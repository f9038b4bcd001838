/*
 * Checks when a stored circle counts as full or as an arc, and that mapping it moves its centre
 * alone.
 */
#include "geometry/circles/Kreis.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/tests/GeoTestHilfen.h"

TEST(CKreisTest, FullCirclesAndArcs)
{
    EXPECT_FALSE(CKreis().IsVollkreis()) << "a new stored circle is an arc";
    EXPECT_TRUE(CKreis(CPunkt(1, 2, 0), 3.0).IsVollkreis());
    // The constructor decides by the size of the angles, so tiny ones, also negative, still make a
    // full circle.
    EXPECT_TRUE(CKreis(CPunkt(1, 2, 0), 0.5e-5, -0.5e-5, 3.0).IsVollkreis()) << "both angles below eps";
    EXPECT_FALSE(CKreis(CPunkt(1, 2, 0), 0.0, 2e-5, 3.0).IsVollkreis());

    CKreis kreis(CPunkt(1, 2, 0), 3.0);
    // Unlike the constructor, this call does not look at the angles; two zeros would otherwise
    // give a full circle.
    kreis.SetzeBogen(CPunkt(0, 0, 0), 0.0, 0.0, 1.0);
    EXPECT_FALSE(kreis.IsVollkreis()) << "an arc set explicitly stays an arc, also without angles";
    kreis.SetzeKreis(CPunkt(0, 0, 0), 2.0);
    EXPECT_TRUE(kreis.IsVollkreis());
    EXPECT_EQ(kreis.GetStartwinkel(), 0.0);
    EXPECT_EQ(kreis.GetRadius(), 2.0);
}

TEST(CKreisTest, RegularMapsMoveOnlyTheCentre)
{
    CKreis kreis(CPunkt(1, 0, 0), 0.25, 1.0, 2.0);
    const CPunkt verschiebung(0, 5, 0);
    // Doubles and then shifts: (1, 0, 0) becomes (2, 0, 0) and then (2, 5, 0).
    const CAffineAbbildung abbildung(CMatrix(2.0), &verschiebung);
    kreis.Transformiere(&abbildung);
    EXPECT_TRUE(PunktNahe(kreis.GetMittelpunkt(), CPunkt(2, 5, 0)));
    EXPECT_EQ(kreis.GetMittelpunkt().GetFlags(), CPunkt::FlagPosition);
    EXPECT_EQ(kreis.GetRadius(), 2.0) << "radius and angles are not mapped";
    EXPECT_EQ(kreis.GetStartwinkel(), 0.25);

    const CAffineAbbildung flach(CMatrix(0.0), nullptr);
    kreis.Transformiere(&flach);
    EXPECT_TRUE(PunktNahe(kreis.GetMittelpunkt(), CPunkt(2, 5, 0))) << "a singular map changes nothing";
    kreis.Transformiere(nullptr);
    EXPECT_TRUE(PunktNahe(kreis.GetMittelpunkt(), CPunkt(2, 5, 0)));
}
