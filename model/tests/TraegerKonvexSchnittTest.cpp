// The plain cut of a quadrilateral with a strictly convex carrier plane against its oracle, the
// polygon boolean: on seeded convex outlines in tilted planes, their sides of mixed kinds and head
// patterns, and quadrilaterals crossing, holding or missing them, both give the same corners in the
// same turning, each edge with the same kind and head pattern, every third outline with a hole. Where
// a corner comes near a side, a hole near the strip, or the plane is not strictly convex, the plain
// cut leaves the answer to the boolean.
#include "model/carriers/TraegerKonvexSchnitt.h"

#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace traeger_konvex_schnitt_test
{
namespace
{
// The boolean's cut of the quadrilateral with the plane, one face or none.
CRefPointer<CTraegerFlaeche> Boolescher(CTraegerFlaeche& ebene, const std::array<CPunkt, 4>& viereck)
{
    CRefPointer<CTraegerFlaeche> pViereck;
    BildeTraegerFlaecheAusEcken(pViereck, viereck[0], viereck[1], viereck[2], viereck[3]);
    CTraegerArray traeger, teile;
    traeger.Add(&ebene);
    traeger.SchneideMitFlaeche(pViereck, teile);
    EXPECT_LE(teile.GetSize(), 1) << "two convex outlines meet in one piece at most";
    return teile.GetSize() == 1 ? CRefPointer<CTraegerFlaeche>(teile.GetAt(teile.m_nBase)) : nullptr;
}
} // namespace

TEST(TraegerKonvexSchnitt, AConvexPlaneCutsAQuadrilateralAsTheBooleanDoes)
{
    std::mt19937 zufall(131);
    const auto gleich = [&](double a, double b)
    { return std::uniform_real_distribution<double>(a, b)(zufall); };
    const int kArten[] = {CTraegerKante::kFirstSteigend, CTraegerKante::kFirstFallend,
                          CTraegerKante::kOrtgang, CTraegerKante::kTraufe, CTraegerKante::kUnbestimmt};
    int nSchnitte = 0, nLeer = 0, nMitLoch = 0;
    for (int nFall = 0; nFall < 150; ++nFall)
    {
        SCOPED_TRACE("case " + std::to_string(nFall));
        // A plane tilted at random about a random level axis, its frame u, v.
        const double dAzimut = gleich(0.0, 2 * kPi), dNeigung = gleich(0.0, 1.3);
        const CPunkt u(std::cos(dAzimut), std::sin(dAzimut), 0.0, FALSE, FALSE);
        const CPunkt quer(-std::sin(dAzimut), std::cos(dAzimut), 0.0, FALSE, FALSE);
        const CPunkt v = std::cos(dNeigung) * quer + CPunkt(0, 0, std::sin(dNeigung), FALSE, FALSE);
        const CPunkt o(gleich(-20, 20), gleich(-20, 20), gleich(0, 10));
        const auto inEbene = [&](double a, double b) { return o + a * u + b * v; };

        // A convex outline: corners on an ellipse at sorted angles, turning either way.
        const int nEcken = 3 + nFall % 4;
        std::vector<double> winkel;
        for (int i = 0; i < nEcken; ++i)
            winkel.push_back(gleich(0.0, 2 * kPi));
        std::sort(winkel.begin(), winkel.end());
        const double ra = gleich(2.0, 8.0), rb = gleich(2.0, 8.0);
        std::vector<CPunkt> ecken;
        for (const double w : winkel)
            ecken.push_back(inEbene(ra * std::cos(w), rb * std::sin(w)));
        if (nFall % 2 == 1)
            std::reverse(ecken.begin(), ecken.end());
        const CRefPointer<CTraegerFlaeche> pEbene = TraegerVieleck(ecken);
        if (pEbene->IsLeer())
            continue;
        // Every third outline has a hole, the outline shrunk about its middle.
        const bool bLoch = nFall % 3 == 0;
        if (bLoch)
        {
            CPunkt mitte(0, 0, 0);
            for (const CPunkt& e : ecken)
                mitte = mitte + (1.0 / static_cast<double>(ecken.size())) * e;
            CRefObjectArray<CObjPunkt> loch;
            for (auto it = ecken.rbegin(); it != ecken.rend(); ++it)
                loch.Add(new CObjPunkt(mitte + 0.3 * (*it - mitte)));
            ASSERT_TRUE(pEbene->AddLochAusPunkten(loch));
        }
        for (CTraegerKante* pKante : pEbene->GetTraegerKanten())
        {
            pKante->SetArt(kArten[std::uniform_int_distribution<int>(0, 4)(zufall)]);
            if (gleich(0, 1) < 0.5)
                pKante->SetKopfMuster(new CKopfMuster(gleich(0.1, 1.5), 0.0));
        }

        // A strip across it at a random angle and offset, at times wholly inside or apart.
        const double dDrehung = gleich(0.0, 2 * kPi), dBreite = gleich(0.05, nFall % 5 == 0 ? 12.0 : 0.4);
        const double dLaenge = nFall % 7 == 0 ? 0.5 : 20.0;
        const double a0 = gleich(-9, 9), b0 = gleich(-9, 9);
        const CPunkt ls = std::cos(dDrehung) * u + std::sin(dDrehung) * v;
        const CPunkt qs = -std::sin(dDrehung) * u + std::cos(dDrehung) * v;
        const CPunkt m = inEbene(a0, b0);
        const std::array<CPunkt, 4> viereck = {m - dLaenge * ls, m + dLaenge * ls,
                                               m + dLaenge * ls + dBreite * qs,
                                               m - dLaenge * ls + dBreite * qs};

        CRefPointer<CTraegerFlaeche> pSchnitt;
        if (!SchneideViereckKonvex(*pEbene, viereck, pSchnitt))
            continue;
        const CRefPointer<CTraegerFlaeche> pOrakel = Boolescher(*pEbene, viereck);
        ASSERT_EQ(pSchnitt == nullptr, pOrakel == nullptr);
        if (!pSchnitt)
        {
            ++nLeer;
            continue;
        }
        ++nSchnitte;
        nMitLoch += bLoch ? 1 : 0;
        EXPECT_EQ(pSchnitt->GetArt(), pOrakel->GetArt());
        EXPECT_EQ(pSchnitt->GetAnzahlKurven(), pOrakel->GetAnzahlKurven());
        const std::vector<std::string> schnitt = EckenMitKanten(*pSchnitt->GetKurve(1));
        EXPECT_EQ(schnitt, WieBegonnen(schnitt, EckenMitKanten(*pOrakel->GetKurve(1))));
    }
    // The cases reach both answers, not only the boolean's.
    EXPECT_GE(nSchnitte, 40);
    EXPECT_GE(nLeer, 1);
    EXPECT_GE(nMitLoch, 5) << "strips clear of a hole are cut plainly too";
}

TEST(TraegerKonvexSchnitt, WhereTheCutIsNotPlainTheBooleanDecides)
{
    const std::array<CPunkt, 4> streifen = {CPunkt(-1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 1.2, 0),
                                            CPunkt(-1, 1.2, 0)};
    struct Fall
    {
        const char* pszWas;
        std::vector<CPunkt> ebene;
        std::array<CPunkt, 4> viereck;
    };
    const Fall faelle[] = {
        {"a corner in the middle of a side",
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
         streifen},
        {"a plane turning in", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 0.5, 0}, {0, 3, 0}}, streifen},
        {"a corner of the strip on a side",
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
         {CPunkt(0, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 1.2, 0), CPunkt(0, 1.2, 0)}},
        {"a corner of the plane on a side of the strip",
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 3, 0}},
         streifen},
        {"a strip along a side",
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
         {CPunkt(-1, 0, 0), CPunkt(5, 0, 0), CPunkt(5, 0.2, 0), CPunkt(-1, 0.2, 0)}},
        {"a strip off the plane",
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
         {CPunkt(-1, 1, 0.1), CPunkt(5, 1, 0.1), CPunkt(5, 1.2, 0.1), CPunkt(-1, 1.2, 0.1)}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CTraegerFlaeche> pEbene = TraegerVieleck(fall.ebene);
        ASSERT_FALSE(pEbene->IsLeer());
        CRefPointer<CTraegerFlaeche> pSchnitt(new CTraegerFlaeche);
        const CTraegerFlaeche* pVorher = pSchnitt;
        EXPECT_FALSE(SchneideViereckKonvex(*pEbene, fall.viereck, pSchnitt));
        EXPECT_EQ(pSchnitt.operator->(), pVorher) << "the result stays untouched";
    }

    // A hole the strip crosses, holds, lies in or touches within the tolerance.
    const CRefPointer<CTraegerFlaeche> pGelocht =
        TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
    auto loch = PunkteAus({{1, 2, 0}, {3, 2, 0}, {3, 2.5, 0}, {1, 2.5, 0}});
    ASSERT_TRUE(pGelocht->AddLochAusPunkten(loch));
    const struct
    {
        const char* pszWas;
        double y0, y1, x0, x1;
    } streifenAmLoch[] = {
        {"across the hole", 2.1, 2.3, -1.0, 5.0},
        {"over the hole", 1.9, 2.6, -1.0, 5.0},
        {"within the hole", 2.1, 2.3, 1.5, 2.5},
        {"beside the hole within the tolerance", 1.8, 2.0 - 1e-7, -1.0, 5.0},
        {"into the hole's side", 2.1, 2.3, -1.0, 2.0},
    };
    for (const auto& fall : streifenAmLoch)
    {
        SCOPED_TRACE(fall.pszWas);
        CRefPointer<CTraegerFlaeche> pSchnitt;
        EXPECT_FALSE(SchneideViereckKonvex(*pGelocht,
                                           {CPunkt(fall.x0, fall.y0, 0), CPunkt(fall.x1, fall.y0, 0),
                                            CPunkt(fall.x1, fall.y1, 0), CPunkt(fall.x0, fall.y1, 0)},
                                           pSchnitt));
    }
    // Clear of it, the strip is cut as the outline alone cuts it.
    CRefPointer<CTraegerFlaeche> pSchnitt;
    ASSERT_TRUE(SchneideViereckKonvex(*pGelocht, streifen, pSchnitt));
    ASSERT_NE(pSchnitt, nullptr);
    EXPECT_NEAR(pSchnitt->GetInhalt(), 4.0 * 0.2, 1e-9);
}
} // namespace traeger_konvex_schnitt_test
