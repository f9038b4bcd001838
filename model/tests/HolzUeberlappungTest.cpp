/*
 * Checks three overlap questions with axis-parallel boxes, so that each answer can be read from
 * the coordinates: body against body, a segment against a body, and a body against an
 * obstruction's outline. The number passed last is the tolerance by which the bodies may miss each
 * other and still count as meeting. Members without a body go through all three questions and have
 * to come out as not meeting, even under a tolerance of 1.0.
 */
#include "model/members/HolzUeberlappung.h"
#include "model/openings/Stoerung.h"
#include "model/tests/KollisionsTestHilfen.h"

#include <gtest/gtest.h>

TEST(HolzUeberlappung, MembersBodiesAreTestedAlongTheirFacePlanes)
{
    const CRefPointer<CHolz> a = Balken("a", {0, 0, 0, 1, 1, 1});
    // The gap between the bodies is 0.0005: a tolerance of 0.001 bridges it, while 0 and a
    // negative one leave the two apart.
    const CRefPointer<CHolz> spalt = Balken("b", {1.0005, 0, 0, 2, 1, 1});
    EXPECT_TRUE(KoerperUeberschneidenSich(a, spalt, nullptr, nullptr, 0.001));
    EXPECT_FALSE(KoerperUeberschneidenSich(a, spalt, nullptr, nullptr, 0.0));
    EXPECT_FALSE(KoerperUeberschneidenSich(a, spalt, nullptr, nullptr, -0.001));
    // A given body stands in for the member's own.
    EXPECT_TRUE(KoerperUeberschneidenSich(a, spalt, nullptr, a->GetKoerper(), 0.0));
    const CRefPointer<CHolz> ohneKoerper(new CHolz);
    EXPECT_FALSE(KoerperUeberschneidenSich(a, ohneKoerper, nullptr, nullptr, 1.0));
}

TEST(HolzUeberlappung, SegmentAgainstAMemberOnTheMembersAxes)
{
    const CRefPointer<CHolz> pfosten = Balken("p", {0, 0, 0, 1, 1, 3});
    // The brace gets directions but no body, because the segment stands for its extent and only
    // its axes are needed. Its x axis is the world's z, its y axis the world's x, so the segment
    // ending at x = -0.5 is apart from the post along the brace's y.
    const CRefPointer<CHolz> strebe(new CHolz);
    strebe->SetRichtungen(CPunkt(0, 0, 1), CPunkt(1, 0, 0), CPunkt(0, 1, 0));
    struct Fall
    {
        const char* name;
        CPunkt P, Q;
        bool bTrifft;
    };
    const Fall faelle[] = {
        {"through the body", {-1, 0.5, 1}, {2, 0.5, 1}, true},
        {"beside it", {-1, 1.5, 1}, {2, 1.5, 1}, false},
        {"below it, apart along the post's z axis", {-1, 0.5, -1}, {2, 0.5, -1}, false},
        {"ending short of it, apart along the brace's y axis", {-2, 0.5, 1}, {-0.5, 0.5, 1}, false},
        {"one point", {0.5, 0.5, 1}, {0.5, 0.5, 1}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StreckeSchneidetKoerper(f.P, f.Q, *strebe, *pfosten, nullptr, 0.0), f.bTrifft) << f.name;
    EXPECT_FALSE(StreckeSchneidetKoerper(CPunkt(0, 0, 0), CPunkt(1, 1, 1), *strebe, *strebe, nullptr, 1.0))
        << "no body";

    CEbene ebene;
    BildeAchsenEbene(ebene, *strebe, *pfosten);
    // The sign of the normal is left open here; only its line, the world's y axis, counts.
    EXPECT_NEAR(std::fabs(ebene.GetNormale().y), 1.0, 1e-12);
    BildeAchsenEbene(ebene, *pfosten, *pfosten);
    EXPECT_NEAR(ebene.GetNormale().x, 1.0, 1e-12) << "parallel axes: normal to the first";
}

TEST(HolzUeberlappung, MemberAgainstAnObstructionsContour)
{
    const CRefPointer<CHolz> sparren = Balken("s", {0, 0, 0, 4, 0.1, 0.2});
    const auto stoerungBei = [](double x0, double x1)
    {
        // Without a carrier plane its outline is its rectangle as it stands.
        CRefPointer<CStoerung> s(new CStoerung);
        // The rectangle lies at z = 0.1, halfway up the rafter. The rafter ends at x = 4, so the
        // one from 3 to 5 covers its last metre and the one from 5 to 6 starts a metre beyond it.
        s->SetMasse(CPunkt(x0, -1, 0.1), x1 - x0, 2.0, 1, nullptr);
        return s;
    };
    EXPECT_TRUE(KoerperSchneidetStoerung(*sparren, *stoerungBei(3, 5), 0.0));
    EXPECT_FALSE(KoerperSchneidetStoerung(*sparren, *stoerungBei(5, 6), 0.0));
    EXPECT_FALSE(KoerperSchneidetStoerung(*CRefPointer<CHolz>(new CHolz), *stoerungBei(3, 5), 1.0));
}
