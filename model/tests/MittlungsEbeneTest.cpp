/*
 * Checks how a plane derives its profile state and its offset from the plane below, how moving it
 * changes distance and offset, how an edge is cut with it and which stored versions load. A plane
 * holds the points p with n·p = D, which settles the sign of the expected distances and offsets.
 * The state tests call BestimmeZustand on the lower plane first, with nullptr as its predecessor,
 * because the upper plane's result depends on what that call left in the lower one.
 */
#include "model/roof/MittlungsEbene.h"
#include "model/tests/ArchivFassungen.h"

#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;

// The unit normal of a plane that rises away from its eaves direction at the given azimuth of
// its fall line in plan and the given slope; slope pi/2 gives a vertical plane.
CPunkt Normale(double dFallAzimut, double dNeigung)
{
    // Azimuth 0 and slope pi/4 give (-0.707, 0, 0.707). At slope pi/2 the cosine in floating point
    // is about 6e-17 and not 0, so a plane made here must count as vertical within a tolerance.
    return CPunkt(-std::cos(dFallAzimut) * std::sin(dNeigung), -std::sin(dFallAzimut) * std::sin(dNeigung),
                  std::cos(dNeigung));
}

TEST(CMittlungsEbeneTest, StateFollowsThePlaneBelow)
{
    const double v = 0.3;
    // The step measured horizontally. Between planes at 45 degrees that is a perpendicular
    // distance of 0.5 * sqrt(0.5) = 0.354, the predecessor's D in the third row, while the
    // expected offset is the horizontal -0.5.
    const double g = 0.5;
    struct Fall
    {
        const char* name;
        CPunkt vorgaengerNormale;
        int nVorgaengerZustand;
        CPunkt normale;
        double dVorgaengerD;
        // The answer and the state go together: the fourth row expects answer 0 with state 0 and
        // offset 0, so a sloped plane finds no state over a sloped one that faces another way.
        int nAntwort;
        int nZustand;
        double dVersatz;
    };
    // A state-1 predecessor is vertical, a state-2 one rises at 45 degrees; the successor rises
    // at 45 degrees towards +x (same facing) or towards +y (other facing). The lower plane of the
    // parallel step lies g further out (towards -x, the eaves side), which gives the offset -g.
    const Fall faelle[] = {
        {"same facing over vertical", Normale(0, kPi / 2), 1, Normale(0, kPi / 4), 0.0, 1, 3, v},
        {"other facing over vertical", Normale(0, kPi / 2), 1, Normale(kPi / 2, kPi / 4), 0.0, 1, 4, 0.0},
        {"same facing over sloped", Normale(0, kPi / 4), 2, Normale(0, kPi / 4), g * std::sqrt(0.5), 1, 5,
         -g},
        {"other facing over sloped", Normale(0, kPi / 4), 2, Normale(kPi / 2, kPi / 4), 0.0, 0, 0, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        CRefPointer<CMittlungsEbene> vorgaenger(
            new CMittlungsEbene(fall.vorgaengerNormale, fall.dVorgaengerD, nullptr, 0));
        ASSERT_EQ(vorgaenger->BestimmeZustand(nullptr, v), 1);
        ASSERT_EQ(vorgaenger->GetProfilZustand(), fall.nVorgaengerZustand) << fall.name;
        CRefPointer<CMittlungsEbene> ebene(new CMittlungsEbene(fall.normale, 0.0, nullptr, 0));
        // The successor is handed offset 0.0, so the 0.3 expected in the first row can come from
        // the predecessor alone.
        EXPECT_EQ(ebene->BestimmeZustand(vorgaenger, 0.0), fall.nAntwort) << fall.name;
        EXPECT_EQ(ebene->GetProfilZustand(), fall.nZustand) << fall.name;
        EXPECT_NEAR(ebene->GetVersatz(), fall.dVersatz, 1e-9) << fall.name;
    }
}

TEST(CMittlungsEbeneTest, FirstPlaneAndParallelStepSign)
{
    CRefPointer<CMittlungsEbene> senkrecht(new CMittlungsEbene(CPunkt(1, 0, 0), 2.0, nullptr, 0));
    ASSERT_EQ(senkrecht->BestimmeZustand(nullptr, 0.7), 1);
    EXPECT_EQ(senkrecht->GetProfilZustand(), CMittlungsEbene::SenkrechtErste);
    EXPECT_DOUBLE_EQ(senkrecht->GetVersatz(), 0.7);
    // Here the plane is its own predecessor. The result is not the state 3 of an equally facing
    // plane over a vertical one but that of a first sloped plane, and the offset 0.7 drops to 0.
    ASSERT_EQ(senkrecht->BestimmeZustand(senkrecht, 0.7), 1);
    EXPECT_EQ(senkrecht->GetProfilZustand(), CMittlungsEbene::GeneigtErste);
    EXPECT_DOUBLE_EQ(senkrecht->GetVersatz(), 0.0);

    // A lower plane on the inner side of the upper one gives a positive offset; planes closer
    // than the tolerance give none.
    const CPunkt n = Normale(0, kPi / 4);
    // The offset is the perpendicular distance divided by sin 45 degrees, with its sign turned: D
    // = -0.5 gives 0.707. For 1e-7 the formula would give -1.4e-7, which the 1e-9 bound below
    // would reject, so the tolerance is really tested.
    for (const auto& [dUnten, dVersatz] :
         {std::pair{-0.5, 0.5 * std::sqrt(2.0)}, std::pair{0.5, -0.5 * std::sqrt(2.0)}, std::pair{1e-7, 0.0}})
    {
        CRefPointer<CMittlungsEbene> unten(new CMittlungsEbene(n, dUnten, nullptr, 0));
        ASSERT_EQ(unten->BestimmeZustand(nullptr, 0.0), 1);
        CRefPointer<CMittlungsEbene> oben(new CMittlungsEbene(n, 0.0, nullptr, 0));
        ASSERT_EQ(oben->BestimmeZustand(unten, 0.0), 1);
        EXPECT_NEAR(oben->GetVersatz(), dVersatz, 1e-9) << dUnten;
    }
}

TEST(CMittlungsEbeneTest, MovingShiftsDistanceAndOffset)
{
    const CPunkt n = Normale(0, kPi / 4);
    CRefPointer<CMittlungsEbene> geneigt(new CMittlungsEbene(n, 0.0, nullptr, 0));
    ASSERT_EQ(geneigt->BestimmeZustand(nullptr, 0.0), 1);
    // D grows by the product of normal and shift: (-0.707) * (-1) = 0.707.
    ASSERT_EQ(geneigt->VerschiebeEbene(CPunkt(-1, 0, 0)), 1);
    EXPECT_NEAR(geneigt->GetD(), std::sqrt(0.5), 1e-12);
    // A first sloped plane keeps its offset 0.
    EXPECT_DOUBLE_EQ(geneigt->GetVersatz(), 0.0);

    CRefPointer<CMittlungsEbene> senkrecht(new CMittlungsEbene(CPunkt(-1, 0, 0), 0.0, nullptr, 0));
    ASSERT_EQ(senkrecht->BestimmeZustand(nullptr, 0.25), 1);
    ASSERT_EQ(senkrecht->VerschiebeEbene(CPunkt(-1, 0, 0)), 1);
    // The shift runs along the normal, so D grows by 1 and the offset falls by the same amount,
    // from 0.25 to -0.75.
    EXPECT_NEAR(senkrecht->GetVersatz(), 0.25 - 1.0, 1e-12);

    // A default-built plane refuses the move with answer 0.
    CRefPointer<CMittlungsEbene> leer(new CMittlungsEbene);
    EXPECT_EQ(leer->VerschiebeEbene(CPunkt(1, 0, 0)), 0);
}

TEST(CMittlungsEbeneTest, EdgeMeetsPlaneInAPointOrLiesInIt)
{
    const CMittlungsEbene ebene(CPunkt(0, 0, 1), 2.0, nullptr, 0);
    CPunkt punkt(9, 9, 9);
    EXPECT_EQ(ebene.SchnittMitKante(CKante(CPunkt(1, 1, 0), CPunkt(1, 1, 4)), punkt, TRUE), 1);
    EXPECT_TRUE(PunktNahe(punkt, CPunkt(1, 1, 2)));
    // An edge within the plane has no single cutting point: the answer is -1 and the point is
    // reset to the origin, overwriting the (1, 1, 2) of the call before, yet remains a position.
    EXPECT_EQ(ebene.SchnittMitKante(CKante(CPunkt(0, 0, 2), CPunkt(3, 0, 2)), punkt, TRUE), -1);
    EXPECT_TRUE(PunktNahe(punkt, CPunkt(0, 0, 0)));
    EXPECT_TRUE(punkt.IsPosition());
    // The edge ends at z = 1 and its line would reach the plane at z = 2, so a cut beyond the end
    // is not reported.
    EXPECT_EQ(ebene.SchnittMitKante(CKante(CPunkt(0, 0, 0), CPunkt(0, 0, 1)), punkt, TRUE), 0);
}

TEST(CMittlungsEbeneTest, StoresVersion3AndReadsOlderVersions)
{
    CRefPointer<CMittlungsEbene> unten(new CMittlungsEbene(Normale(0, kPi / 4), -0.5, nullptr, 0));
    unten->BestimmeZustand(nullptr, 0.0);
    // Mark 7, state 5 and an offset of 0.707 all differ, so fields swapped in the record would
    // show.
    CRefPointer<CMittlungsEbene> ebene(new CMittlungsEbene(Normale(0, kPi / 4), 0.0, nullptr, 7));
    ASSERT_EQ(ebene->BestimmeZustand(unten, 0.0), 1);

    const Bytes record = Store(ebene);
    const Bytes kopf =
        AlteFassung<CMittlungsEbene, CKennungsObject>(3, [&](CArchive& ar) { ebene->CEbene::Serialize(ar); });
    // After the plane's own part come the state and the mark with four bytes each, the offset with
    // eight and two zero bytes. This order is the file format, and a change to it needs a new
    // version.
    EXPECT_EQ(record, kopf + Le32(5) + Le32(7) + Le64(ebene->GetVersatz()) + Le16(0));
    const CRefPointer<CMittlungsEbene> gelesen = Load<CMittlungsEbene>(record);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetProfilZustand(), 5);
    EXPECT_EQ(gelesen->GetMarke(), 7);
    EXPECT_DOUBLE_EQ(gelesen->GetVersatz(), ebene->GetVersatz());
    EXPECT_TRUE(gelesen->IsIdentisch(*ebene));
    JederAbschnittScheitert<CMittlungsEbene>(record);

    // Builds a record of any version from the same plane part, so that the cases below differ in
    // their version and trailing fields only.
    const auto alt = [&](WORD wVersion, const Bytes& felder)
    {
        return AlteFassung<CMittlungsEbene, CKennungsObject>(wVersion,
                                                             [&](CArchive& ar)
                                                             {
                                                                 ebene->CEbene::Serialize(ar);
                                                                 ar.Write(felder.data(),
                                                                          static_cast<UINT>(felder.size()));
                                                             });
    };
    // Version 2 has neither state nor mark, and the state reads as 0. Version 1 lacks the offset
    // too, which then becomes 0.
    const CRefPointer<CMittlungsEbene> v2 = Load<CMittlungsEbene>(alt(2, Le64(0.25) + Le16(0)));
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->GetProfilZustand(), 0);
    EXPECT_DOUBLE_EQ(v2->GetVersatz(), 0.25);
    const CRefPointer<CMittlungsEbene> v1 = Load<CMittlungsEbene>(alt(1, Le16(0)));
    ASSERT_TRUE(v1);
    EXPECT_DOUBLE_EQ(v1->GetVersatz(), 0.0);
    // The versions next to the readable range 1 to 3 on either side.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CMittlungsEbene>(alt(wVersion, Le16(0))), CArchiveException::badSchema) << wVersion;
    // The layout is that of a good version 3 record, so the refusal comes from the state 9 and not
    // from a short record.
    EXPECT_NE(Ursache<CMittlungsEbene>(alt(3, Le32(9) + Le32(0) + Le64(0) + Le16(0))),
              CArchiveException::none);
}
} // namespace
