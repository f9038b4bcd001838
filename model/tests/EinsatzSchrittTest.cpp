// The insert step: ground plans whose corners carry runs of insert profiles.
#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace einsatz_schritt_test
{
using namespace dach_test;

const std::vector<CPunkt> kRechteck = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};

// An insert: its plane's level lines run at the azimuth, rising to their left at the pitch.
struct Einsatz
{
    // The side after which the insert comes.
    size_t nNachSeite;
    double dAzimut;
    double dNeigung;
    double dStartHoehe;
};

struct EinsatzSchrittTest : ::testing::Test
{
    CParameter parameter;
    CScopedInstall<CParameter> installiert{&parameter};
    CAusmittlung ausmittlung{nullptr, FALSE, FALSE};
    std::vector<CRefPointer<CKennungsObject>> seiten;

    // The rectangle's sides at 45° from eaves at height 3, the inserts after their sides.
    ::testing::AssertionResult Grundriss(const std::vector<Einsatz>& einsaetze)
    {
        for (size_t i = 0; i < kRechteck.size(); ++i)
        {
            const CPunkt a(kRechteck[i].x, kRechteck[i].y, 3.0);
            CPunkt richtung = kRechteck[(i + 1) % kRechteck.size()] - kRechteck[i];
            richtung.Normiere();
            seiten.emplace_back(new CKennungsObject);
            C3DProfil profil(seiten.back(), &a, &richtung);
            profil.GetKurve()->AddPunkt(1.0, 1.0, seiten.back());
            if (!ausmittlung.AddProfil(profil, 0.0, 0.0))
                return ::testing::AssertionFailure() << "side " << i << ": " << ausmittlung.GetFehlerCode();
            for (const Einsatz& einsatz : einsaetze)
            {
                if (einsatz.nNachSeite != i)
                    continue;
                const CPunkt fuss(0, 0, 0);
                const CPunkt r(std::cos(einsatz.dAzimut), std::sin(einsatz.dAzimut), 0.0);
                seiten.emplace_back(new CKennungsObject);
                C3DProfil einsatzProfil(seiten.back(), &fuss, &r);
                einsatzProfil.GetKurve()->AddPunkt(1.0, std::tan(einsatz.dNeigung), seiten.back());
                if (!ausmittlung.AddEinsatz(einsatzProfil, einsatz.dStartHoehe))
                    return ::testing::AssertionFailure() << "insert: " << ausmittlung.GetFehlerCode();
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// The faces of the stepped roof in both modes: the closed body closes, every side has its face at
// its eaves, every insert a face in its plane, and the roof faces cover the plan once, within it.
::testing::AssertionResult FlaechenStimmen(CAusmittlung& ausmittlung)
{
    for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
    {
        const char* pszModus = nModus == CPlaneBuilder::Offen ? "open: " : "closed: ";
        CSimplePlaneMultiPlane koerper;
        CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
        const BOOL bGeschlossen = nModus == CPlaneBuilder::Geschlossen;
        if (bGeschlossen && !koerper.IsGeschlossen())
            return ::testing::AssertionFailure() << pszModus << "the body is not closed";
        if (::testing::AssertionResult r = DeckenGrundriss(koerper, kRechteck, bGeschlossen); !r)
            return r << " (" << pszModus << ")";
        if (::testing::AssertionResult r = IstGesund(koerper, kRechteck, std::vector<bool>(4, true), 3.0); !r)
            return r << " (" << pszModus << ")";
        const CEbenenProfil* pOhneFlaeche = ausmittlung.SucheProfil(
            [&](const CEbenenProfil& profil)
            {
                if (profil.GetArt() != CEbenenProfil::Einsatz)
                    return false;
                const CPunkt& n = profil.GetAeltestes()->GetNormale();
                for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
                    if (koerper.GetFlaeche(i)->GetNormale()->Abstand(n) < 1e-9)
                        return false;
                return true;
            });
        if (pOhneFlaeche)
            return ::testing::AssertionFailure() << pszModus << "an insert has no face";
    }
    return ::testing::AssertionSuccess();
}

// The point where the insert's run starts: where the line of the corner it sits in reaches the
// first insert's start height above the eaves.
CPunkt Schnittpunkt(size_t nEcke, double dStartHoehe)
{
    const CPunkt& e = kRechteck[(nEcke + 1) % kRechteck.size()];
    const CPunkt innen(e.x < 5 ? 1 : -1, e.y < 4 ? 1 : -1, 0);
    return CPunkt(e.x + dStartHoehe * innen.x, e.y + dStartHoehe * innen.y, 3 + dStartHoehe);
}

TEST_F(EinsatzSchrittTest, InsertsStartOnTheLineOfTheirCornerAtTheirHeight)
{
    const double d20 = 20 * kPi / 180;
    const struct Fall
    {
        const char* pszName;
        std::vector<Einsatz> einsaetze;
        int nCode;
        // The index into seiten of the identity the code names (the sides and inserts in order).
        size_t nFehlerSeite;
    } faelle[] = {
        {"one insert a metre up", {{0, kPi / 4, d20, 1.0}}, 0, 0},
        {"one insert at the eaves", {{0, kPi / 4, d20, 0.0}}, 0, 0},
        {"a run of two inserts", {{0, kPi / 6, d20, 1.0}, {0, kPi / 3, d20, 1.0}}, 0, 0},
        {"inserts at two corners", {{0, kPi / 4, d20, 1.0}, {2, 5 * kPi / 4, d20, 0.5}}, 0, 0},
        {"inserts at every corner",
         {{0, kPi / 4, d20, 1.0},
          {1, 3 * kPi / 4, d20, 1.0},
          {2, 5 * kPi / 4, d20, 1.0},
          {3, 7 * kPi / 4, d20, 1.0}},
         0,
         0},
        {"a steeper insert two metres up", {{0, kPi / 4, 1.5 * d20, 2.0}}, 0, 0},
        {"an insert at the ring's first corner", {{3, 7 * kPi / 4, d20, 1.0}}, 0, 0},
        {"a flat insert half a metre up", {{1, 3 * kPi / 4, kPi / 18, 0.5}}, 0, 0},
        {"a second insert of another height", {{0, kPi / 6, d20, 1.0}, {0, kPi / 3, d20, 2.0}}, 528, 2},
        {"an insert in the plane of the side before it", {{0, 0.0, kPi / 4, 1.0}}, 596, 1},
        {"an insert parallel to the side before it", {{0, 0.0, kPi / 4 - 0.1, 1.0}}, 596, 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        seiten.clear();
        ASSERT_TRUE(Grundriss(fall.einsaetze));
        EXPECT_EQ(ausmittlung.Berechne(1, nullptr), fall.nCode < 592);
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        if (fall.nCode)
        {
            EXPECT_EQ(ausmittlung.GetFehlerObjekt(),
                      static_cast<CKennungsObject*>(seiten[fall.nFehlerSeite]));
        }
        if (fall.nCode >= 592)
            continue;
        // The lines of a run part at its point: the step engine raises each insert's line above it.
        ausmittlung.SucheProfil(
            [&](CEbenenProfil& profil)
            {
                if (profil.GetArt() == CEbenenProfil::Einsatz)
                {
                    const CDachKnoten* pStart = profil.GetStartKnoten();
                    const CDachKnoten* pOben = pStart ? pStart->GetOben() : nullptr;
                    EXPECT_TRUE(pOben && pOben->GetHoehe() > pStart->GetHoehe() + 0.5);
                }
                return false;
            });
        EXPECT_TRUE(FlaechenStimmen(ausmittlung));
        // Each insert starts at its run's point, the first insert's height above the eaves on
        // the corner's hip, and its line rises from there (the ring walk alone, before the step
        // engine takes the lines on).
        ausmittlung.BereiteVor();
        std::vector<CPunkt> punkte;
        for (const Einsatz& e : fall.einsaetze)
            if (punkte.empty() || &e == &fall.einsaetze.front() || e.nNachSeite != (&e - 1)->nNachSeite)
                punkte.push_back(Schnittpunkt(e.nNachSeite, e.dStartHoehe));
        int nEinsaetze = 0;
        ausmittlung.SucheProfil(
            [&](CEbenenProfil& profil)
            {
                if (profil.GetArt() != CEbenenProfil::Einsatz)
                    return false;
                ++nEinsaetze;
                const CDachKnoten* pStart = profil.GetStartKnoten();
                EXPECT_NE(pStart, nullptr);
                if (pStart == nullptr)
                    return false;
                const CPunkt p = pStart->GetPunkt();
                EXPECT_TRUE(std::any_of(punkte.begin(), punkte.end(),
                                        [&](const CPunkt& q) { return p.Abstand(q) < 1e-9; }))
                    << p.x << ", " << p.y << ", " << p.z;
                EXPECT_NEAR(profil.GetAeltestes()->GetEbene()->Abstand(p), 0.0, 1e-9);
                const CDachKnoten* pLinie = pStart->GetOben();
                EXPECT_TRUE(pLinie && pLinie->GetKantenLinie() && pLinie->GetElevation() > 0.0);
                return false;
            });
        EXPECT_EQ(nEinsaetze, static_cast<int>(fall.einsaetze.size()));
    }
}
// The insert's face runs from its start up its two lines to where they meet the ridge's lines.
TEST_F(EinsatzSchrittTest, TheInsertFaceRisesFromItsStartToTheRidge)
{
    ASSERT_TRUE(Grundriss({{0, kPi / 4, 20 * kPi / 180, 1.0}}));
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    const CEbenenProfil* pEinsatz = ausmittlung.SucheProfil(
        [](const CEbenenProfil& profil) { return profil.GetArt() == CEbenenProfil::Einsatz; });
    ASSERT_NE(pEinsatz, nullptr);
    CSimplePlaneMultiPlane koerper;
    CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
    std::vector<CPunkt> ecken;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (koerper.GetFlaeche(i)->GetNormale()->Abstand(pEinsatz->GetAeltestes()->GetNormale()) < 1e-9)
            FuerJedenRand(*koerper.GetFlaeche(i),
                          [&](const CPunkt& a, const CPunkt&) { ecken.push_back(a); });
    // To two decimals.
    const CPunkt soll[] = {{9, 1, 4}, {7.46, 5.46, 5.54}, {3.38, 4.62, 6.38}, {3.06, 3.06, 6.06}};
    ASSERT_EQ(ecken.size(), std::size(soll));
    for (const CPunkt& p : soll)
        EXPECT_TRUE(
            std::any_of(ecken.begin(), ecken.end(), [&](const CPunkt& q) { return p.Abstand(q) < 0.01; }))
            << p.x << ", " << p.y << ", " << p.z;
}
} // namespace einsatz_schritt_test
