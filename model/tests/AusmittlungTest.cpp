#include "model/roof/Ausmittlung.h"
#include "model/roof/3DProfil.h"
#include "model/roof/AMException.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/StepKnoten.h"
#include "model/tests/ArchivFassungen.h"

#include "core/ScopedInstall.h"
#include "core/SerialLog.h"
#include "core/tests/LiveObjects.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/TMultiPlane.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/Throws.h"
#include "values/identity/KennungsObject.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A solver with a ring of four gables round the unit square, each side its own identity.
struct AusmittlungTest : ::testing::Test
{
    // The planes hold their owners by reference count.
    CRefPointer<CKennungsObject> seiten[4] = {new CKennungsObject, new CKennungsObject, new CKennungsObject,
                                              new CKennungsObject};
    CAusmittlung ausmittlung{nullptr, FALSE, FALSE};

    void Vierseit()
    {
        const CPunkt ecken[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(ausmittlung.AddFlaeche(ecken[i], i * kPi / 2, 0.0, seiten[i]));
    }
};

// The house sides of a ground plan given counter-clockwise as the ground plan hands them over: a
// profile curve of one slope at its pitch over the eaves point, or a gable for a pitch of 90°.
struct SeitenTest : ::testing::Test
{
    CParameter bericht;
    CScopedInstall<CParameter> installiert{&bericht};
    CAusmittlung ausmittlung{nullptr, FALSE, FALSE};
    std::vector<CRefPointer<CKennungsObject>> seiten;

    // The profile of the side from a to b at the eaves height, its slope rising at the pitch.
    C3DProfil& Profil(C3DProfil& profil, const CPunkt& a, const CPunkt& b, double dTraufe, double dNeigung)
    {
        const CPunkt basis(a.x, a.y, dTraufe);
        CPunkt richtung = b - a;
        richtung.Normiere();
        profil.SetLage(&basis, &richtung);
        seiten.emplace_back(new CKennungsObject);
        profil.GetKurve()->Leeren(seiten.back());
        EXPECT_EQ(profil.GetKurve()->AddPunkt(1.0, std::tan(dNeigung), seiten.back()), 1);
        return profil;
    }
    // The side from a to b through AddProfil or AddVerbund, at 90° through AddFlaeche.
    void Seite(const CPunkt& a, const CPunkt& b, double dNeigung, BOOL bVerbund)
    {
        if (std::fabs(dNeigung - kPi / 2) < 1e-12)
        {
            seiten.emplace_back(new CKennungsObject);
            ASSERT_TRUE(ausmittlung.AddFlaeche(CPunkt(a.x, a.y, 3.0), std::atan2(b.y - a.y, b.x - a.x), 0.0,
                                               seiten.back()));
            return;
        }
        C3DProfil profil;
        Profil(profil, a, b, 3.0, dNeigung);
        const int bAngenommen =
            bVerbund ? ausmittlung.AddVerbund(profil, profil.GetBasis(), std::atan2(b.y - a.y, b.x - a.x),
                                              0.0, seiten.back(), 0)
                     : ausmittlung.AddProfil(profil, 0.0, 0.0);
        ASSERT_TRUE(bAngenommen) << ausmittlung.GetFehlerCode();
    }
    void Grundriss(const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen, BOOL bVerbund)
    {
        for (size_t i = 0; i < ecken.size(); ++i)
            Seite(ecken[i], ecken[(i + 1) % ecken.size()], neigungen[i % neigungen.size()], bVerbund);
    }
    // The sides of the plan at 45°, each through AddProfil, or for verbund[i] > 0 through
    // AddVerbund with the profile of side verbund[i] (counted from 1) on its own eaves line.
    void VerbundGrundriss(const std::vector<CPunkt>& ecken, const std::vector<int>& verbund)
    {
        for (size_t i = 0; i < ecken.size(); ++i)
        {
            const size_t j = verbund[i] ? static_cast<size_t>(verbund[i] - 1) : i;
            C3DProfil profil;
            Profil(profil, ecken[j], ecken[(j + 1) % ecken.size()], 3.0, kPi / 4);
            if (verbund[i] == 0)
            {
                ASSERT_TRUE(ausmittlung.AddProfil(profil, 0.0, 0.0));
                continue;
            }
            const CPunkt ecke(ecken[i].x, ecken[i].y, 3.0);
            const CPunkt& ende = ecken[(i + 1) % ecken.size()];
            ASSERT_TRUE(ausmittlung.AddVerbund(profil, ecke, std::atan2(ende.y - ecke.y, ende.x - ecke.x),
                                               0.0, seiten.back(), 1));
        }
    }
    // An insert on a wall of its own, half a metre above the eaves, its slope rising at 45°.
    void Einsatz()
    {
        seiten.emplace_back(new CKennungsObject);
        const CPunkt basis(0, 0, 0.5);
        C3DProfil profil(seiten.back(), &basis, nullptr);
        ASSERT_EQ(profil.GetKurve()->AddPunkt(1.0, 1.0, seiten.back()), 1);
        ASSERT_TRUE(ausmittlung.AddEinsatz(profil, 2.0));
    }
};

const std::vector<CPunkt> kRechteck = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
// An L: a wing 12 by 5 along side 1, a wing 5 by 10 along side 6.
const std::vector<CPunkt> kWinkelhaus = {{0, 0, 0}, {12, 0, 0}, {12, 5, 0},
                                         {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};

TEST_F(SeitenTest, SidesOfARectangleGiveTheHipAndTheGableRoof)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<double> neigungen;
        BOOL bVerbund;
        int nFlaechen;
        CPunkt firstA;
        CPunkt firstB;
    } faelle[] = {
        {"hipped", {kPi / 4}, FALSE, 4, {4, 4, 7}, {6, 4, 7}},
        {"hipped from compounds on their own sides", {kPi / 4}, TRUE, 4, {4, 4, 7}, {6, 4, 7}},
        {"gables on sides 2 and 4", {kPi / 4, kPi / 2}, FALSE, 2, {0, 4, 7}, {10, 4, 7}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        Grundriss(kRechteck, fall.neigungen, fall.bVerbund);
        ASSERT_EQ(ausmittlung.GetProfilAnzahl(), 4);
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        CSimplePlaneMultiPlane koerper;
        CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
        ASSERT_EQ(koerper.GetAnzahlFlaechen(), fall.nFlaechen);
        // The faces cover the plan once and meet in the ridge at 3 + 4.
        double dGrundflaeche = 0.0;
        int nFirstPunkte = 0;
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& flaeche = *koerper.GetFlaeche(i);
            dGrundflaeche += flaeche.GetInhalt() * flaeche.GetNormale()->z;
            for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
            {
                const CPunkt& p = *flaeche.GetKante(k, FALSE)->GetAnfangsPunkt();
                EXPECT_LE(p.z, 7.0 + 1e-9);
                nFirstPunkte += p.Abstand(fall.firstA) < 1e-6 || p.Abstand(fall.firstB) < 1e-6;
            }
        }
        EXPECT_NEAR(dGrundflaeche, 80.0, 1e-6);
        EXPECT_EQ(nFirstPunkte, fall.nFlaechen == 4 ? 6 : 4) << "both ends of the ridge";
    }
}

// Linked sides: a side whose roof is another side's plane is fed as a compound, its own wall under
// that side's profile. Its wall rises as a gable until the plane it takes over comes down to it,
// whether that side comes after it or before it round the ring: each arrangement closes with a face
// per plane, the faces covering the plan once, and with a closed body.
TEST_F(SeitenTest, CompoundsRiseAlongTheirWallsUntilThePlaneTheyTakeOverReachesThem)
{
    const struct Fall
    {
        const char* pszName;
        const std::vector<CPunkt>& ecken;
        // Per side of the plan, the side whose profile it takes: 0 its own, as a normal profile.
        std::vector<int> verbund;
        std::vector<double> grundflaechen;
    } faelle[] = {
        {"sides 2 and 3 under side 4's plane", kRechteck, {0, 4, 4, 0}, {32, 48}},
        {"sides 2 and 3 under side 1's plane", kRechteck, {0, 1, 1, 0}, {32, 48}},
        {"sides 3 and 4 under side 2's plane", kRechteck, {0, 0, 2, 2}, {32, 48}},
        {"sides 3 and 4 under side 1's plane", kRechteck, {0, 0, 1, 1}, {32, 48}},
        {"side 1 under side 2's plane", kRechteck, {2, 0, 0, 0}, {25, 27.5, 27.5}},
        {"side 2 under side 3's plane", kRechteck, {0, 3, 0, 0}, {16, 32, 32}},
        {"side 1 under its own plane", kRechteck, {1, 0, 0, 0}, {16, 16, 24, 24}},
        {"side 2 under side 1's plane", kRechteck, {0, 1, 0, 0}, {16, 32, 32}},
        {"side 3 under side 2's plane", kRechteck, {0, 0, 2, 0}, {25, 27.5, 27.5}},
        {"side 1 under side 4's plane", kRechteck, {4, 0, 0, 0}, {25, 27.5, 27.5}},
        {"side 4 under side 3's plane", kRechteck, {0, 0, 0, 3}, {16, 32, 32}},
        // Side 6's plane runs on over side 1 until side 3's, coming down from the inner corner,
        // meets that wall; from there side 2's.
        {"side 1 of an L under side 6's plane",
         kWinkelhaus,
         {6, 0, 0, 0, 0, 0},
         {6.25, 12.5, 12.5, 25, 28.75}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        ASSERT_NO_FATAL_FAILURE(VerbundGrundriss(fall.ecken, fall.verbund));
        if (ausmittlung.Berechne(1, nullptr) != 1)
        {
            ADD_FAILURE() << "stops with " << ausmittlung.GetFehlerCode();
            continue;
        }
        CSimplePlaneMultiPlane offen;
        CPlaneBuilder(ausmittlung).Baue(&offen, CPlaneBuilder::Offen);
        std::vector<double> grundflaechen;
        for (int i = 1; i <= offen.GetAnzahlFlaechen(); ++i)
            grundflaechen.push_back(offen.GetFlaeche(i)->GetInhalt() * offen.GetFlaeche(i)->GetNormale()->z);
        std::sort(grundflaechen.begin(), grundflaechen.end());
        EXPECT_EQ(grundflaechen.size(), fall.grundflaechen.size());
        for (size_t i = 0; i < std::min(grundflaechen.size(), fall.grundflaechen.size()); ++i)
            EXPECT_NEAR(grundflaechen[i], fall.grundflaechen[i], 1e-6) << i;
        // Closed, the walls and the floor join the faces into a body.
        CSimplePlaneMultiPlane geschlossen;
        CPlaneBuilder(ausmittlung).Baue(&geschlossen, CPlaneBuilder::Geschlossen);
        EXPECT_TRUE(geschlossen.IsGeschlossen());
    }
}

// A compound whose plane has no eaves of its own comes down to its wall aslope: on the 4 x 4
// square with its left wall turned to run from (1, 4) to (0, 0), the plane of eaves at 3 along
// x = 0 rises over that wall from 3 to 4. Its face is the triangle from the wall up to the hip and
// the valley it meets, closed along the wall, and the walls and the floor close the body.
TEST_F(SeitenTest, ACompoundComingDownToItsWallAslopeGetsItsFace)
{
    C3DProfil profil;
    Profil(profil, CPunkt(0, 4, 0), CPunkt(0, 0, 0), 3.0, kPi / 4);
    ASSERT_TRUE(
        ausmittlung.AddVerbund(profil, CPunkt(0, 0, 3), std::atan2(-4.0, -1.0), 0.0, seiten.back(), 1));
    Seite(CPunkt(0, 0, 0), CPunkt(4, 0, 0), kPi / 4, FALSE);
    Seite(CPunkt(4, 0, 0), CPunkt(4, 4, 0), kPi / 4, FALSE);
    Seite(CPunkt(4, 4, 0), CPunkt(1, 4, 0), kPi / 4, FALSE);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    CSimplePlaneMultiPlane offen;
    CPlaneBuilder(ausmittlung).Baue(&offen, CPlaneBuilder::Offen);
    std::vector<double> grundflaechen;
    for (int i = 1; i <= offen.GetAnzahlFlaechen(); ++i)
        grundflaechen.push_back(offen.GetFlaeche(i)->GetInhalt() * offen.GetFlaeche(i)->GetNormale()->z);
    std::sort(grundflaechen.begin(), grundflaechen.end());
    const std::vector<double> soll = {2.4, 3.6, 4.0, 4.0};
    ASSERT_EQ(grundflaechen.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(grundflaechen[i], soll[i], 1e-6) << i;
    CSimplePlaneMultiPlane geschlossen;
    CPlaneBuilder(ausmittlung).Baue(&geschlossen, CPlaneBuilder::Geschlossen);
    EXPECT_TRUE(geschlossen.IsGeschlossen());
    // The roof check takes it: the faces are handed out.
    CSimplePlaneMultiPlane koerper;
    EXPECT_EQ(ausmittlung.Berechne(1, &koerper), 1) << ausmittlung.GetFehlerCode();
    EXPECT_EQ(koerper.GetAnzahlFlaechen(), 4);
}

// Two compounds whose corner an event leaves in front of their walls rise from it between their
// planes. The plan of an ox-eye dormer on the main roof z = y: its sides' planes z = x + y/2 and
// z = 2 - x + y/2 come down aslope to walls along their lines on the main roof, from (0, 0) and
// (2, 0) to where they stand at 0.5 over the back's wall, the main roof leaning out over it; a
// gable in front. The gable closes at (1, 0, 1); from there the two sides' corner rises along their
// ridge into the main roof at (1, 2, 2), where their walls cross, the two lines from the back meet
// it and the roof closes: the sides from the walls and the gable's top up to the ridge, the main
// roof's plane under them behind the back's wall.
TEST_F(SeitenTest, TwoCompoundsMeetInFrontOfTheirWallsAlongTheirPlanesRidge)
{
    const double dNeigung = std::atan(std::hypot(1.0, 0.5));
    C3DProfil links;
    Profil(links, CPunkt(0, 0, 0), CPunkt(0.5, -1, 0), 0.0, dNeigung);
    ASSERT_TRUE(
        ausmittlung.AddVerbund(links, CPunkt(0, 0, 0), std::atan2(-1.0, -0.5), 0.0, seiten.back(), 1));
    seiten.emplace_back(new CKennungsObject);
    ASSERT_TRUE(ausmittlung.AddFlaeche(CPunkt(0, 0, 0), 0.0, 0.0, seiten.back()));
    C3DProfil rechts;
    Profil(rechts, CPunkt(2, 0, 0), CPunkt(2.5, 1, 0), 0.0, dNeigung);
    ASSERT_TRUE(
        ausmittlung.AddVerbund(rechts, CPunkt(2, 0, 0), std::atan2(1.0, -0.5), 0.0, seiten.back(), 1));
    seiten.emplace_back(new CKennungsObject);
    const CPunkt basis(1.75, 0.5, 0.5), richtung(-1, 0, 0);
    C3DProfil hinten;
    hinten.SetLage(&basis, &richtung);
    hinten.GetKurve()->Leeren(seiten.back());
    ASSERT_EQ(hinten.GetKurve()->AddPunkt(-1.0, 1.0, seiten.back()), 1);
    ASSERT_TRUE(ausmittlung.AddProfil(hinten, 0.0, 0.0));
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();

    CSimplePlaneMultiPlane offen;
    CPlaneBuilder(ausmittlung).Baue(&offen, CPlaneBuilder::Offen);
    std::vector<double> grundflaechen;
    int nFirstEnden = 0;
    for (int i = 1; i <= offen.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *offen.GetFlaeche(i);
        grundflaechen.push_back(flaeche.GetInhalt() * flaeche.GetNormale()->z);
        for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
        {
            const CPunkt& p = *flaeche.GetKante(k, FALSE)->GetAnfangsPunkt();
            nFirstEnden += p.Abstand(CPunkt(1, 0, 1)) < 1e-9 || p.Abstand(CPunkt(1, 2, 2)) < 1e-9;
        }
    }
    std::sort(grundflaechen.begin(), grundflaechen.end());
    const std::vector<double> soll = {-1.125, 1.0, 1.0};
    ASSERT_EQ(grundflaechen.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(grundflaechen[i], soll[i], 1e-9) << i;
    EXPECT_EQ(nFirstEnden, 5) << "both sides end at the ridge's ends, the main roof at its top";
    CSimplePlaneMultiPlane geschlossen;
    CPlaneBuilder(ausmittlung).Baue(&geschlossen, CPlaneBuilder::Geschlossen);
    EXPECT_TRUE(geschlossen.IsGeschlossen());
    CSimplePlaneMultiPlane koerper;
    EXPECT_EQ(ausmittlung.Berechne(1, &koerper), 1) << ausmittlung.GetFehlerCode();
    EXPECT_EQ(koerper.GetAnzahlFlaechen(), 3);
}

// Faces that are no sound roof of the plan are not handed out. A side of the L linked to a plane
// that falls below its eaves over it closes the graph, but the faces leave part of the plan
// uncovered (the sloped faces alone) or roof the wing beyond the inner corner with a flat face
// below the eaves (the closed body). Solving alone succeeds; building the body in either mode
// stops with 599, shown as an error in the roof's construction, and leaves the body empty.
TEST_F(SeitenTest, FacesThatAreNoSoundRoofStopTheComputationAndAreNotKept)
{
    const ScopedLanguageLibrary sprache{"SpracheE.DLL"};
    CRecordingUmgebung umgebung;
    const struct Fall
    {
        const char* pszName;
        std::vector<int> verbund;
        // The side whose eaves lost their face in the closed body, which the error names; -1 none.
        int nSeite;
    } faelle[] = {
        {"side 3 linked across the inner corner to side 4", {0, 0, 4, 0, 0, 0}, 0},
        {"side 4 linked across the inner corner to side 3", {0, 0, 0, 3, 0, 0}, 0},
        {"side 6 linked across the plan to side 3", {0, 0, 0, 0, 0, 3}, -1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        const size_t nErste = seiten.size();
        ASSERT_NO_FATAL_FAILURE(VerbundGrundriss(kWinkelhaus, fall.verbund));
        umgebung.m_Boxes.clear();
        ASSERT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | 1, nullptr), 1) << ausmittlung.GetFehlerCode();
        EXPECT_TRUE(umgebung.m_Boxes.empty());
        for (const int nModus : {1, 2})
        {
            SCOPED_TRACE(nModus);
            umgebung.m_Boxes.clear();
            CSimplePlaneMultiPlane koerper;
            EXPECT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | nModus, &koerper), 0);
            EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::KeinEreignis);
            EXPECT_EQ(koerper.GetAnzahlFlaechen(), 0);
            const CKennungsObject* pSeite =
                nModus == 2 && fall.nSeite >= 0 ? seiten[nErste + static_cast<size_t>(fall.nSeite)] : nullptr;
            EXPECT_EQ(ausmittlung.GetFehlerObjekt(), pSeite);
            // After the plane builder's warnings, if any.
            ASSERT_FALSE(umgebung.m_Boxes.empty());
            const std::string box = static_cast<LPCTSTR>(umgebung.m_Boxes.back());
            EXPECT_EQ(box, std::string(pSeite ? "8036|Error in \n" : "8036|Computation cancelled.\n") +
                               "Computation cancelled.\n\nError in roof construction!");
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// The ring walk steps the profiles from the head round, the head twice: each profile gets its eaves
// node, joined along the eaves to the next one's.
TEST_F(SeitenTest, TheRingWalkJoinsTheEavesNodesOfAllProfiles)
{
    for (const BOOL bVerbund : {FALSE, TRUE})
    {
        SCOPED_TRACE(bVerbund);
        ausmittlung.Reset(nullptr);
        Grundriss(kRechteck, {kPi / 4}, bVerbund);
        ausmittlung.BereiteVor();
        std::vector<const CEbenenProfil*> traufen;
        ausmittlung.SucheProfil(
            [&](CEbenenProfil& profil)
            {
                traufen.push_back(&profil);
                return false;
            });
        ASSERT_EQ(traufen.size(), 4u);
        for (size_t i = 0; i < traufen.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CEbenenProfil& naechstes = *traufen[(i + 1) % traufen.size()];
            const CDachKnoten* pTraufe = traufen[i]->GetStartKnoten();
            ASSERT_NE(pTraufe, nullptr);
            EXPECT_EQ(pTraufe->GetLinkB(), naechstes.GetStartKnoten());
            EXPECT_EQ(naechstes.GetStartKnoten()->GetLinkA(), pTraufe);
        }
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        CSimplePlaneMultiPlane koerper;
        EXPECT_EQ(CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen), 4);
    }
}

// A ring without two profiles that step (inserts step through the next profile that is none) has
// no corner: 595 on the plane of the profile that stepped.
TEST_F(SeitenTest, ARingWithoutTwoSteppingProfilesHasNoCorner)
{
    const struct Fall
    {
        const char* pszName;
        size_t nEinsaetze;
        BOOL bSeite;
    } faelle[] = {
        {"one insert", 1, FALSE},
        {"three inserts", 3, FALSE},
        {"one side and two inserts", 2, TRUE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        seiten.clear();
        if (fall.bSeite)
            Seite(kRechteck[0], kRechteck[1], kPi / 4, FALSE);
        for (size_t i = 0; i < fall.nEinsaetze; ++i)
            Einsatz();
        EXPECT_EQ(ausmittlung.Berechne(1, nullptr), 0);
        EXPECT_EQ(ausmittlung.GetFehlerCode(), 595);
        // The side steps for the inserts; inserts alone, the first one steps.
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), static_cast<CKennungsObject*>(seiten.front()));
    }
}

// The roof nodes hold their points by reference; a reset that deletes the profiles must first
// reset them, or the node graph and its points outlive the solver.
TEST_F(SeitenTest, ResetLeavesNoPointOfTheComputedRoofAlive)
{
    const int nVorher = CountLiveObjects<CObjPunkt>();
    Grundriss(kRechteck, {kPi / 4}, FALSE);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    ASSERT_GT(CountLiveObjects<CObjPunkt>(), nVorher);
    ausmittlung.Reset(nullptr);
    EXPECT_EQ(CountLiveObjects<CObjPunkt>(), nVorher);
}

TEST_F(SeitenTest, RefusedProfilesNameTheSectionAtFaultAndAddNothing)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> punkte;
        CPunkt richtung;
        int nErgebnis;
        int nCode;
    } faelle[] = {
        {"one section", {}, {1, 0, 0}, -1, 593},
        {"no ground direction", {{1, 1}}, {0, 0, 0}, -1, 593},
        {"inclined ground direction", {{1, 1}}, {1, 0, 1}, -1, 593},
        {"section 3 starts lower", {{1, -0.5}, {2, 1}}, {1, 0, 0}, 3, 592},
        {"section 4 starts lower", {{1, 1}, {2, 0.5}, {3, 2}}, {1, 0, 0}, 4, 592},
        {"horizontal last section", {{1, 1}, {2, 1}}, {1, 0, 0}, 3, 592},
        {"a drop within the tolerance", {{1, 1}, {2, 1 - 1e-6}, {3, 2}}, {1, 0, 0}, 0, 0},
        // The tolerance is 1e-5.
        {"a ground direction shorter than the tolerance", {{1, 1}}, {0.5e-5, 0, 0}, -1, 593},
        {"a ground direction rising within the tolerance", {{1, 1}}, {1, 0, 0.5e-5}, 0, 0},
        {"a ground direction rising by twice the tolerance", {{1, 1}}, {1, 0, 2e-5}, -1, 593},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CKennungsObject> wand(new CKennungsObject);
        std::vector<CRefPointer<CKennungsObject>> abschnitte;
        C3DProfil profil(wand, nullptr, &fall.richtung);
        for (const CPunkt& p : fall.punkte)
        {
            abschnitte.emplace_back(new CKennungsObject);
            ASSERT_EQ(profil.GetKurve()->AddPunkt(p.x, p.y, abschnitte.back()), 1);
        }
        EXPECT_EQ(CAusmittlung::PruefeProfil(profil), fall.nErgebnis);
        if (fall.nErgebnis == 0)
            continue;
        // The section's own identity, or the first section's (the wall's) for the whole profile.
        const CKennungsObject* pErwartet = fall.nErgebnis > 0 ? abschnitte[fall.nErgebnis - 2] : wand;
        EXPECT_FALSE(ausmittlung.AddProfil(profil, 0.0, 0.0));
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), pErwartet);
        // A compound names its side for a degenerate profile.
        CRefPointer<CKennungsObject> seite(new CKennungsObject);
        EXPECT_FALSE(ausmittlung.AddVerbund(profil, CPunkt(0, 0, 0), 0.0, 0.0, seite, 1));
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), fall.nErgebnis > 0 ? pErwartet : static_cast<CKennungsObject*>(seite));
        EXPECT_FALSE(ausmittlung.AddEinsatz(profil, 1.0));
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 0);
    }
}

// Each add operation stands its lowest plane on the side: a wall facing out, (sin a, -cos a, 0)
// for a side running at the azimuth a, through the base point moved out by the offset. A gable and
// a compound take the overhang; a normal profile only when it is turned from its side by a
// Deltatraufe beyond the tolerance, its direction then turned back by it.
TEST_F(SeitenTest, EachAddOperationStandsItsLowestPlaneOnTheSideMovedOutByItsOffset)
{
    const double a = 0.3;
    const CPunkt basis(1, 2, 3);
    const CPunkt richtung(std::cos(a), std::sin(a), 0);
    enum Art
    {
        Giebel,
        Profil,
        Verbund
    };
    const struct Fall
    {
        const char* pszName;
        Art nArt;
        double dDelta;
        double dAzimut;
        double dAbstand;
    } faelle[] = {
        {"a gable, moved out by the overhang", Giebel, 0.0, a, 0.5},
        {"a profile along its side keeps to the wall", Profil, 0.0, a, 0.0},
        {"a profile turned from its side, moved out by the overhang", Profil, 0.2, a - 0.2, 0.5},
        {"a turn within the tolerance is none", Profil, 0.5e-5, a, 0.0},
        {"a compound on the eaves it is given, moved out by the overhang", Verbund, 0.0, 1.1, 0.5},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        CRefPointer<CKennungsObject> seite(new CKennungsObject);
        C3DProfil profil(seite, &basis, &richtung);
        ASSERT_EQ(profil.GetKurve()->AddPunkt(1.0, 1.0, seite), 1);
        // The compound's eaves line runs elsewhere.
        const CPunkt aufpunkt = fall.nArt == Verbund ? CPunkt(-4, 5, 3) : basis;
        switch (fall.nArt)
        {
        case Giebel:
            ASSERT_TRUE(ausmittlung.AddFlaeche(basis, a, 0.5, seite));
            break;
        case Profil:
            ASSERT_TRUE(ausmittlung.AddProfil(profil, fall.dDelta, 0.5)) << ausmittlung.GetFehlerCode();
            break;
        case Verbund:
            ASSERT_TRUE(ausmittlung.AddVerbund(profil, aufpunkt, fall.dAzimut, 0.5, seite, 1));
            break;
        }
        const CMittlungsEbene& wand = *ausmittlung.GetErstesProfil()->GetAeltestes()->GetEbene();
        EXPECT_LT(wand.GetNormale().Abstand(CPunkt(std::sin(fall.dAzimut), -std::cos(fall.dAzimut), 0)),
                  1e-12);
        EXPECT_NEAR(wand.Abstand(aufpunkt), -fall.dAbstand, 1e-12);
        EXPECT_EQ(wand.GetBesitzer(), static_cast<CKennungsObject*>(seite));
    }
}

TEST_F(SeitenTest, InsertIsBuiltAtTheFootOfItsSideAndKeepsTheCallersBasePoint)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> punkte;
        CPunkt basis;
        int bAngenommen;
        int nCode;
        double dAussenHoehe;
    } faelle[] = {
        {"moved to the foot", {{1, 1}}, {1, 2, 0.5}, TRUE, 528, 0.5},
        {"raised to the eaves level", {{1, 1}}, {0, 0, -0.2}, TRUE, 528, 0.0},
        {"at the foot already", {{1, 1}}, {0, 0, 0.5}, TRUE, 0, 0.5},
        {"a ledge at the eaves level", {{1, 0}, {2, 1}}, {0, 0, 0.0}, FALSE, 592, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ausmittlung.Reset(nullptr);
        ausmittlung.SetFehler(0, nullptr);
        CRefPointer<CKennungsObject> wand(new CKennungsObject);
        C3DProfil profil(wand, &fall.basis, nullptr);
        for (const CPunkt& p : fall.punkte)
            ASSERT_EQ(profil.GetKurve()->AddPunkt(p.x, p.y, wand), 1);
        EXPECT_EQ(ausmittlung.AddEinsatz(profil, 2.0), fall.bAngenommen);
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), fall.nCode ? static_cast<CKennungsObject*>(wand) : nullptr);
        EXPECT_EQ(profil.GetBasis(), fall.basis);
        ASSERT_EQ(ausmittlung.GetProfilAnzahl(), fall.bAngenommen ? 1 : 0);
        if (!fall.bAngenommen)
            continue;
        // The slope goes through the foot at the height it was built at.
        const CEbenenProfil& einsatz = *ausmittlung.GetErstesProfil();
        EXPECT_EQ(einsatz.GetArt(), CEbenenProfil::Einsatz);
        EXPECT_NEAR(einsatz.GetNeuestes()->GetEbene()->Abstand(CPunkt(0, 0, fall.dAussenHoehe)), 0.0, 1e-12);
    }
}

TEST_F(AusmittlungTest, CodesFromTheAbortOnThrowLowerOnesAreWarnings)
{
    const struct
    {
        int nCode;
        bool bAbbruch;
    } faelle[] = {{529, false}, {530, false}, {592, true}, {594, true}, {595, true}, {599, true}, {600, true}};
    for (const auto& fall : faelle)
    {
        CKennungsObject* pSeite = seiten[fall.nCode % 4];
        const bool bGeworfen = Throws<CAMException>([&] { ausmittlung.Abbruch(fall.nCode, pSeite); });
        EXPECT_EQ(bGeworfen, fall.bAbbruch) << fall.nCode;
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        EXPECT_EQ(ausmittlung.GetFehlerObjekt(), pSeite);
        EXPECT_EQ(g_pParameter->GetFehlerCode(), fall.nCode);
    }
    try
    {
        ausmittlung.Abbruch(600, static_cast<CKennungsObject*>(seiten[2]));
        FAIL();
    }
    catch (CAMException* e)
    {
        EXPECT_EQ(e->GetCode(), 600);
        EXPECT_EQ(e->GetKennung(), static_cast<CKennungsObject*>(seiten[2]));
        e->Delete();
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

TEST_F(AusmittlungTest, PointsAreFoundOrAdded)
{
    CObjPunkt* p = ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3));
    EXPECT_EQ(ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3 + GeoEps() / 10)), p);
    EXPECT_NE(ausmittlung.GetPunktObjekt(CPunkt(1, 2, 3 + 10 * GeoEps())), p);
    CAusmittlung ohneMenge;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ohneMenge.GetPunktObjekt(CPunkt(0, 0, 0)); }));
}

TEST_F(AusmittlungTest, RingHeadedByTheFirstProfileAndResetEmptiesIt)
{
    Vierseit();
    EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 4);
    CEbenenProfil* pKopf = ausmittlung.GetErstesProfil();
    ASSERT_NE(pKopf, nullptr);
    EXPECT_EQ(pKopf->GetAeltestes()->GetEbene()->GetBesitzer(), static_cast<CKennungsObject*>(seiten[0]));
    EXPECT_EQ(pKopf->GetVorheriges(FALSE)->GetAeltestes()->GetEbene()->GetBesitzer(), static_cast<CKennungsObject*>(seiten[3]));
    EXPECT_EQ(pKopf->GetAusmittlung(), &ausmittlung);
    // The gable plane lies outside by the overhang.
    EXPECT_EQ(ausmittlung.FindeEbenenKnoten(pKopf->GetAeltestes()->GetEbene()), pKopf->GetAeltestes());

    EXPECT_TRUE(ausmittlung.Reset(seiten[1]));
    EXPECT_EQ(ausmittlung.GetBesitzer(), static_cast<CKennungsObject*>(seiten[1]));
    EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 0);
    EXPECT_FALSE(ausmittlung.Reset(nullptr));
}

TEST_F(AusmittlungTest, StepNodesFollowTheRingOrderOfTheirProfiles)
{
    Vierseit();
    std::vector<CEbenenProfil*> profile;
    for (CEbenenProfil* p = ausmittlung.GetErstesProfil(); profile.size() < 4; p = p->GetNaechstes(FALSE))
        profile.push_back(p);
    // Added out of order, they still line up in the order of the profile ring.
    auto* pEintrag = new CStepKnoten(nullptr, profile[2], nullptr, nullptr, FALSE);
    for (int i : {0, 3, 1})
        new CStepKnoten(pEintrag, profile[i], nullptr, nullptr, FALSE);
    CStepKnoten* p = pEintrag;
    for (int i = 0; i < 4; ++i, p = p->GetNaechstes())
    {
        EXPECT_EQ(p->GetProfil(), profile[(2 + i) % 4]);
        EXPECT_EQ(p->GetNaechstes()->GetVorheriges(), p);
        EXPECT_EQ(p->GetHoehe(), -100.0);
    }
    EXPECT_TRUE(Throws<CAMException>([&] { pEintrag->Abbruch(599); }));
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), static_cast<CKennungsObject*>(seiten[2]));
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    while (pEintrag->GetNaechstes() != pEintrag)
        delete pEintrag->GetNaechstes();
    delete pEintrag;
}
} // namespace

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;

TEST(CAusmittlungArchivTest, StoresVersion1AfterTheErrorAndRefusesEveryTruncation)
{
    CRefPointer<CAusmittlung> pLeer(new CAusmittlung(nullptr, FALSE, TRUE));
    pLeer->SetFehler(CAusmittlung::WarnungStufenbeginn, nullptr);
    const Bytes record = Store(pLeer);
    EXPECT_EQ(record, (AlteFassung<CAusmittlung, CDataBaseObject>(
                          1,
                          [&](CArchive& ar)
                          {
                              const Bytes felder = Le16(0) + Le32(529) + Le32(1) +
                                                   Store(&pLeer->GetPunktMenge()) + Le16(0) + Le16(0) +
                                                   Le32(0);
                              ar.Write(felder.data(), static_cast<UINT>(felder.size()));
                          })));
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));

    // A ring of four gables with its owner and the side at fault.
    CRefPointer<CKennungsObject> pBesitzer(new CKennungsObject);
    CRefPointer<CAusmittlung> pRing(new CAusmittlung(pBesitzer, FALSE, FALSE));
    const CPunkt ecken[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    CRefPointer<CKennungsObject> seiten[4];
    for (int i = 0; i < 4; ++i)
    {
        seiten[i] = new CKennungsObject;
        ASSERT_TRUE(pRing->AddFlaeche(ecken[i], i * kPi / 2, 0.0, seiten[i]));
    }
    pRing->SetFehler(CAusmittlung::WarnungFlaecheOffen, seiten[2]);
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    const Bytes ring = Store(pRing);
    for (const Bytes* pRecord : {&record, &ring})
    {
        {
            const CRefPointer<CAusmittlung> pGelesen = Load<CAusmittlung>(*pRecord);
            ASSERT_TRUE(pGelesen);
            if (pRecord == &record)
                EXPECT_EQ(Store(pGelesen), record) << "read as it was stored";
            else
            {
                ASSERT_EQ(pGelesen->GetProfilAnzahl(), 4);
                EXPECT_TRUE(pGelesen->SucheProfil([&](CEbenenProfil& p) { return p.GetAusmittlung() != pGelesen; }) ==
                            nullptr);
                // The project holds the owner, not its roof: read alone, it goes and is forgotten.
                EXPECT_EQ(pGelesen->GetBesitzer(), nullptr);
                EXPECT_EQ(pGelesen->GetFehlerCode(), 530);
                EXPECT_NE(pGelesen->GetFehlerObjekt(), nullptr);
            }
        }
        JederAbschnittScheitert<CAusmittlung>(*pRecord);
    }
    for (WORD wVersion : {0, 2})
    {
        const Bytes fassung = AlteFassung<CAusmittlung, CDataBaseObject>(
            wVersion,
            [](CArchive& ar)
            {
                const Bytes fehler = Le16(0) + Le32(0) + Le32(0);
                ar.Write(fehler.data(), static_cast<UINT>(fehler.size()));
            });
        EXPECT_EQ(Ursache<CAusmittlung>(fassung), CArchiveException::badSchema) << wVersion;
    }
}

TEST_F(SeitenTest, UnderLogModeEachClassOfAComputedRoofReportsBeginVersionAndEndOfItsLoadAndStore)
{
    // Computed, so that the record holds the roof nodes of the corners and the ridge.
    Grundriss(kRechteck, {kPi / 4}, FALSE);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    ScratchFolder ordner;
    SetLogModus(TRUE, ordner / kSerialLogDatei);
    const Bytes record = Store(&ausmittlung);
    const CRefPointer<CAusmittlung> pGelesen = Load<CAusmittlung>(record);
    SetLogModus(FALSE);
    ASSERT_TRUE(pGelesen);

    // Per class and line kind (address left out), how often it was written.
    std::map<std::string, int> anzahl;
    std::istringstream log(ordner.Get(kSerialLogDatei));
    for (std::string zeile; std::getline(log, zeile);)
        ++anzahl[zeile.substr(0, zeile.rfind(" ("))];
    // Two planes to a side, the wall and its slope; the roof nodes as many as the roof needs.
    const int nDachKnoten = anzahl["CDachKnoten store begin"];
    EXPECT_GT(nDachKnoten, 0);
    const struct
    {
        const char* klasse;
        int nVersion;
        int nObjekte;
    } faelle[] = {{"CAusmittlung", 1, 1},
                  {"CEbenenProfil", 1, 4},
                  {"CEbenenKnoten", 3, 8},
                  {"CMittlungsEbene", 3, 8},
                  {"CDachKnoten", 1, nDachKnoten}};
    for (const auto& fall : faelle)
    {
        const std::string k = fall.klasse;
        for (const char* modus : {" store ", " load "})
        {
            EXPECT_EQ(anzahl[k + modus + "begin"], fall.nObjekte) << k << modus;
            EXPECT_EQ(anzahl[k + modus + "end"], fall.nObjekte) << k << modus;
        }
        EXPECT_EQ(anzahl[k + " version " + std::to_string(fall.nVersion)], 2 * fall.nObjekte) << k;
    }
}

// Cut anywhere, a computed roof's record is refused, and what its read made goes: the roof nodes
// too, which only the graph holds, by their addresses, and with them their points.
TEST_F(SeitenTest, EveryCutOfAComputedRoofIsRefusedAndLeavesNothingOfItAlive)
{
    Grundriss(kRechteck, {kPi / 4}, FALSE);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    const Bytes record = Store(&ausmittlung);
    const int nVorher = CountLiveObjects();
    for (std::size_t n = 0; n < record.size(); ++n)
    {
        ASSERT_NE(Ursache<CAusmittlung>(record.substr(0, n)), CArchiveException::none) << n;
        ASSERT_EQ(CountLiveObjects(), nVorher) << "cut at " << n << " of " << record.size();
    }
}

TEST(CAusmittlungArchivTest, AfterLoadingEveryProfileTakesItsPendingOffset)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    EXPECT_EQ(ausmittlung.UebernimmHoehen(), 0) << "no profiles";
    const CPunkt ecken[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    CRefPointer<CKennungsObject> seite(new CKennungsObject);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(ausmittlung.AddFlaeche(ecken[i], i * kPi / 2, 0.0, seite));
    ausmittlung.SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.SetWartenderVersatz(0.25);
            return false;
        });
    EXPECT_EQ(ausmittlung.UebernimmHoehen(), 1);
    // The offsets are taken once; a profile without one fails the check.
    EXPECT_EQ(ausmittlung.GetErstesProfil()->GetVersatz(), 0.25);
    ausmittlung.GetErstesProfil()->SetWartenderVersatz(0.5);
    EXPECT_EQ(ausmittlung.UebernimmHoehen(), 0);
    EXPECT_EQ(ausmittlung.GetErstesProfil()->GetVersatz(), 0.5);
}
} // namespace
