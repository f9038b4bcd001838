// The body operations the machining kinds share: a head cut by a plane (drawn out first when it
// falls short, the other pieces kept, an empty cut leaving the body), the pieces left behind a
// plane, the head another member meets, and the faces of a body.
#include "model/machining/KoerperSchnitte.h"
#include "geometry/Ebene.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

namespace koerper_schnitte_test
{
using Kisten = std::vector<std::pair<CPunkt, CPunkt>>;

// 0.02, the section of every box along x in these tests. Dividing a volume by it gives the length
// of material: 0.05 stands for 2.5.
constexpr double kQuerschnitt = 0.1 * 0.2;

// A member along x with the boxes as its body (0.1 wide, 0.2 high).
CRefPointer<CHolz> Holz(const Kisten& kisten, UINT nArt = 1203)
{
    // Each box becomes a closed piece with six faces of its own, so a member made of two boxes has
    // 12 faces.
    return HolzMit(HolzPosition(nArt), HolzKisten(kisten));
}

Kisten Balken(double a, double b)
{
    return {{CPunkt(a, 0, 0), CPunkt(b, 0.1, 0.2)}};
}

// The least and greatest x of the body.
std::pair<double, double> Ausdehnung(const CHolzMultiPlane& koerper)
{
    CPunkt minimum, maximum;
    // The envelope is taken along the world axes, so the x values of its two corners are the ends
    // of the body. Gaps between pieces do not show in it, which is why the tests check the volume
    // as well.
    koerper.HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return {minimum.x, maximum.x};
}

TEST(KoerperSchnitte, AHeadIsCutByThePlaneAndDrawnOutWhereItFallsShort)
{
    struct Fall
    {
        const char* pszWas;
        Kisten kisten;
        CPunkt normale;
        double dEbeneX;
        int nArt;
        // dVon and dBis are the ends after the cut, dLaenge the length of material left. They
        // differ where there is a gap: in the last case the body runs from 0 to 3, but 1 to 2 is
        // empty, so 2 remains.
        double dVon, dBis, dLaenge;
    };
    const CPunkt vor(1, 0, 0), zurueck(-1, 0, 0);
    // The kind of head decides which side is kept, not the plane's normal: with the same forward
    // normal an end head keeps 0 to 2.5 and a start head keeps 1 to 4. In the cases that fall
    // short, the volume must grow to the full 4.5.
    const Fall faelle[] = {
        {"end head inside", Balken(0, 4), vor, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"a plane facing back is turned", Balken(0, 4), zurueck, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"end head short of the plane", Balken(0, 4), vor, 4.5, CHolzFlaeche::kEndKopf, 0, 4.5, 4.5},
        {"start head inside", Balken(0, 4), vor, 1, CHolzFlaeche::kAnfangsKopf, 1, 4, 3},
        {"start head short of the plane", Balken(0, 4), zurueck, -0.5, CHolzFlaeche::kAnfangsKopf, -0.5, 4,
         4.5},
        {"only the last piece is cut",
         {{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}},
         vor,
         3,
         CHolzFlaeche::kEndKopf,
         0,
         3,
         2},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolz> pHolz = Holz(fall.kisten);
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), fall.normale);
        SetzeEndeAufEbene(pHolz, &ebene, fall.nArt);
        // Fetched after the cut, so the checks see the body the member has now, whether it was
        // changed or exchanged.
        const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        const auto [dVon, dBis] = Ausdehnung(*pKoerper);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        EXPECT_NEAR(Volumen(*pKoerper), fall.dLaenge * kQuerschnitt, 1e-9);
        // With two pieces there are two faces of this kind: the cut one and the head of the piece
        // that was not touched.
        EXPECT_EQ(FlaechenDerArt(*pKoerper, fall.nArt), fall.kisten.size() == 1 ? 1 : 2)
            << "the cut face has the head's kind";
    }

    // The last piece lies wholly beyond the plane: the cut leaves nothing, and the body stays.
    const CRefPointer<CHolz> pGetrennt =
        Holz({{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}});
    // The plane at 1.5 lies in the gap, in front of the whole last piece from 2 to 4. Both pieces
    // must remain, with 2 times 6 faces and the lengths 1 and 2 adding up to 3.
    const CEbene davor(CPunkt(1.5, 0, 0), vor);
    SetzeEndeAufEbene(pGetrennt, &davor, CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pGetrennt->GetKoerper()->GetAnzahlFlaechen(), 12);
    EXPECT_NEAR(Volumen(*pGetrennt->GetKoerper()), 3 * kQuerschnitt, 1e-9);
}

TEST(KoerperSchnitte, WhatLiesBehindThePlaneComesAsOneBodyPerPiece)
{
    const CRefPointer<CHolzMultiPlane> pKoerper =
        HolzKisten({{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}});
    const CRefPointer<CHolzFlaeche> pDeckel(new CHolzFlaeche);
    // A kind that marks the closing face, so that it can be counted in the results.
    pDeckel->SetFlaechenArt(8);
    const CEbene ebene(CPunkt(3, 0, 0), CPunkt(1, 0, 0));
    const CRefObjectArray<CHolzMultiPlane> stuecke = SchneideKoerperMitEbene(pKoerper, &ebene, pDeckel);
    ASSERT_EQ(stuecke.GetSize(), 2);
    // The array counts from 1. The first piece, 0 to 1, lies wholly behind the plane and comes
    // back uncut, so it has no face of kind 8.
    EXPECT_NEAR(Volumen(*stuecke.GetAt(1)), kQuerschnitt, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*stuecke.GetAt(1), 8), 0);
    // The second piece is cut from 2 to 4 down to 2 to 3, which is also a length of 1.
    EXPECT_NEAR(Volumen(*stuecke.GetAt(2)), kQuerschnitt, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*stuecke.GetAt(2), 8), 1) << "closed by a face made like the given one";
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 12) << "the body itself stays";

    // Behind means against the normal, here x below -1, where the body has nothing. The result is
    // an empty array.
    const CEbene davor(CPunkt(-1, 0, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(SchneideKoerperMitEbene(pKoerper, &davor, pDeckel).GetSize(), 0) << "nothing behind the plane";
}

TEST(KoerperSchnitte, AnotherMemberMeetsTheStartHeadAtOrBehindTheCentre)
{
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    // Makes a member 0.1 wide that crosses the beam at x. Its frame has to be set by hand, because
    // Holz gives a member along x and the two would otherwise count as parallel.
    const auto quer = [](double x)
    {
        const CRefPointer<CHolz> pQuer = Holz({{CPunkt(x, -1, 0), CPunkt(x + 0.1, 1, 0.2)}});
        pQuer->GetPosition()->SetRahmen(
            {CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        return pQuer;
    };
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(0.5)));
    // The crossing member covers 1.95 to 2.05, so its middle is at 2, exactly half of the beam's
    // 4. The limit itself still counts as the start.
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(1.95))) << "at the centre";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, quer(3.5)));
    EXPECT_FALSE(LiegtAmAnfang(pHolz, Holz(Balken(5, 6)))) << "parallel members meet nowhere";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, nullptr));
}

TEST(KoerperSchnitte, TheFacesOfABodyAreAppended)
{
    // Begins with one entry to show that the faces are added behind it and the list is not
    // cleared: 1 and 6 make 7. Face 1 of the body therefore stands at index 1.
    std::vector<CFlaeche*> flaechen{nullptr};
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    SammleKoerperFlaechen(pHolz, flaechen);
    ASSERT_EQ(flaechen.size(), 7u);
    EXPECT_EQ(flaechen[1], pHolz->GetKoerper()->GetFlaeche(1));
    // From here on only the size of the list is checked; the faces it points to belonged to the
    // body that is taken away.
    pHolz->SetKoerper(nullptr);
    SammleKoerperFlaechen(pHolz, flaechen);
    EXPECT_EQ(flaechen.size(), 7u) << "nothing without a body";
}
} // namespace koerper_schnitte_test
