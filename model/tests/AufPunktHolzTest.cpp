// The point-placed pattern: the member frame it builds from its three angles and its point carried
// into the carrier plane, the frame refused without a plane, and the copy's own point values.
#include "model/positions/BasePosition.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace auf_punkt_holz_test
{
namespace
{
// A member's three axes and its reference point, as Init_Berechnung fills them in.
struct Rahmen
{
    CPunkt x, y, z, bezug;
};

// The frame the pattern builds for the position, or none.
std::optional<Rahmen> RahmenVon(CAufPunktHolz& muster, const CBasePosition& position)
{
    // Turns the returned false into an empty result, so a test cannot go on with axes that were
    // never filled.
    Rahmen r;
    if (!muster.Init_Berechnung(r.x, r.y, r.z, r.bezug, position))
        return std::nullopt;
    return r;
}

// Scales the vector to length 1, so (1, 1, 0) becomes about (0.707, 0.707, 0). The vector must not
// be null, which has no direction.
CPunkt Richtung(double x, double y, double z)
{
    CPunkt r(x, y, z, FALSE, FALSE);
    r.Normiere();
    return r;
}

TEST(AufPunktHolz, WithTheAnglesZeroTheFrameIsTheModelsAxesAtThePointInThePlane)
{
    // A wall-like plane along the plan diagonal whose reference point is away from the origin.
    const CPunkt o(2, 3, 1);
    // The plane stands upright and runs at 45 degrees in plan, so a point carried along its level
    // lines differs clearly from one merely shifted in the model's axes.
    CRefPointer<CTraegerFlaeche> pTF =
        TraegerRechteck(0.0, 4.0, 0.0, 2.5, o, Richtung(1, 1, 0), CPunkt(0, 0, 1, FALSE, FALSE));
    pTF->SetBezugspunkt(o);
    // The remainder by pi admits the level lines in either sense, a quarter of pi or that plus pi.
    // The expected point below is computed from the same angle and so fits both.
    const double a = pTF->GetRichtung();
    ASSERT_NEAR(std::fmod(a, kPi), kPi / 4, 1e-9) << "the plane's level lines";
    CRefPointer<CAufPunktHolz> pMuster(new CAufPunktHolz);
    pMuster->SetPunkt(CPunkt(1.5, 0.5, 2.0));
    const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, pTF, 1));

    const std::optional<Rahmen> r = RahmenVon(*pMuster, *pPosition);
    ASSERT_TRUE(r);
    // The plane's direction moves only the point; the axes do not turn with it.
    EXPECT_TRUE(r->x == CPunkt(1, 0, 0, FALSE, FALSE));
    EXPECT_TRUE(r->y == CPunkt(0, 1, 0, FALSE, FALSE));
    EXPECT_TRUE(r->z == CPunkt(0, 0, 1, FALSE, FALSE));
    // Along the level lines by x, square to them in plan by y, at the height z.
    const CPunkt erwartet(o.x + 1.5 * std::cos(a) - 0.5 * std::sin(a),
                          o.y + 1.5 * std::sin(a) + 0.5 * std::cos(a), 2.0);
    // With an angle of a quarter of pi this is about (2.707, 4.414, 2). The height is the
    // pattern's own 2.0, not added to the 1 of the plane's reference point.
    EXPECT_TRUE(r->bezug == erwartet);
    EXPECT_TRUE(r->bezug.IsPosition());
    EXPECT_TRUE(pMuster->GetPunktInEbene(pTF) == erwartet);
    EXPECT_TRUE(pMuster->GetPunktInEbene(nullptr) == CPunkt(1.5, 0.5, 2.0)) << "no plane: the model frame";
}

TEST(AufPunktHolz, TheFrameOfTheAnglesIsTheFrameTheyWereTakenFrom)
{
    const CRefPointer<CTraegerFlaeche> pTF = TraegerRechteck(0.0, 4.0);
    const CPunkt senkrecht(0, 0, 1, FALSE, FALSE);
    // Each pair is x and a y square to it: a rising member with a level y, one running against the
    // x axis with y upright, and one falling steeply.
    const CPunkt rahmen[][2] = {
        {Richtung(1, 2, 0.5), senkrecht.Kreuzprodukt(Richtung(1, 2, 0.5))},
        {Richtung(-1, 0, 0), Richtung(0, 0, 1)},
        {Richtung(0.3, -0.2, -0.9), Richtung(0.3, -0.2, -0.9).Kreuzprodukt(Richtung(1, 1, 0))},
    };
    for (const auto& [x, yRoh] : rahmen)
    {
        CPunkt y = yRoh;
        // A cross product of vectors that are not perpendicular is shorter than 1, so y is scaled
        // before it is compared with the unit axis coming back.
        y.Normiere();
        CRefPointer<CAufPunktHolz> pMuster(new CAufPunktHolz);
        // Only x and y go in, since z follows from them as x cross y. The angles taken here must
        // lead Init_Berechnung back to the same three axes.
        pMuster->BerechneWinkel(x, y);
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, pTF, 1));
        const std::optional<Rahmen> r = RahmenVon(*pMuster, *pPosition);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->x == x) << x.x << " " << x.y << " " << x.z;
        EXPECT_TRUE(r->y == y);
        EXPECT_TRUE(r->z == x.Kreuzprodukt(y));
    }
}

TEST(AufPunktHolz, WithoutACarrierPlaneThereIsNoFrameAndTheFrameIsLeft)
{
    CRefPointer<CAufPunktHolz> pMuster(new CAufPunktHolz);
    pMuster->SetPunkt(CPunkt(1, 2, 3));
    const CRefPointer<CBasePosition> pPosition(new CBasePosition(pMuster, FALSE));
    // The sevens are marks: any value written before the refusal would show. The method is called
    // directly because RahmenVon would throw the frame away.
    Rahmen r{CPunkt(7, 7, 7), CPunkt(7, 7, 7), CPunkt(7, 7, 7), CPunkt(7, 7, 7)};
    EXPECT_FALSE(pMuster->Init_Berechnung(r.x, r.y, r.z, r.bezug, *pPosition));
    for (const CPunkt& p : {r.x, r.y, r.z, r.bezug})
        EXPECT_TRUE(p == CPunkt(7, 7, 7));
    EXPECT_EQ(pPosition->GetHolzAnzahl(), 0);
}

class AufPunktHolzImSpeicher : public ProjektSpeicherTest
{
};

TEST_F(AufPunktHolzImSpeicher, ACopyHasTheSamePointInValuesOfItsOwn)
{
    CRefPointer<CAufPunktHolz> pVorlage(new CAufPunktHolz(CBreite(2, 0.1), CStaerke(0, 0.2), TRUE));
    EXPECT_TRUE(pVorlage->IsInDataBase());
    EXPECT_DOUBLE_EQ(pVorlage->GetBreitenWert(), 0.1);
    // The point's values stay unset until SetPunkt, which marks them as set.
    EXPECT_EQ(pVorlage->GetZWert().m_Status, CBasisWert::kUnset);
    pVorlage->SetPunkt(CPunkt(1, 2, 3));
    EXPECT_EQ(pVorlage->GetZWert().m_Status, CBasisWert::kSet);
    // Set by hand to show that the copy takes over the whole value with its flag, not just the
    // number.
    pVorlage->GetZWert().m_Flag = true;

    const CRefPointer<CAufPunktHolz> pKopie(new CAufPunktHolz(*pVorlage, TRUE));
    EXPECT_TRUE(pKopie->IsInDataBase());
    EXPECT_TRUE(pKopie->GetPunkt() == CPunkt(1, 2, 3));
    EXPECT_TRUE(pKopie->GetZWert().m_Flag);
    EXPECT_DOUBLE_EQ(pKopie->GetBreitenWert(), 0.1);
    // Different addresses alone would not prove independence, so the copy's point is changed next
    // and the original's checked.
    EXPECT_NE(&pKopie->GetZWert(), &pVorlage->GetZWert());
    pKopie->SetPunkt(CPunkt(4, 5, 6));
    EXPECT_TRUE(pVorlage->GetPunkt() == CPunkt(1, 2, 3));
    // A pattern made without arguments stays outside the database, unlike the two made with TRUE.
    EXPECT_FALSE(CAufPunktHolz().IsInDataBase());
}

TEST(AufPunktHolz, ItsDialogValuesAreThePatternsAdditionalAttributeAlone)
{
    CAufPunktHolz muster;
    EXPECT_EQ(muster.GetTyp(), 0);
    // The map has to be created before it is asked for.
    muster.CreateValueMap();
    const CValueMap* pWerte = muster.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    ASSERT_EQ(pWerte->GetCount(), 1);
    EXPECT_EQ(pWerte->GetIdAt(0), IDS_HOLZINFO_KERVEN);
    // The point's z value is not entered in the map, and the answer for such a value is 0.
    EXPECT_EQ(pWerte->GetId(&muster.GetZWert()), 0);
}
} // namespace
} // namespace auf_punkt_holz_test
