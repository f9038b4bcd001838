// The roof solved again at a layer's level: the building's own roof read back through its solved
// profiles, raised by a level map and intersected anew, beside the building's roof it leaves alone.
#include "model/rooflayers/DachMitLevelMap.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/AMDump.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/TraegerMap.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/RechteckhausTest.h"

#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/tests/ScratchFolder.h"
#include "values/tests/ArchivTestHilfen.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dach_mit_level_map_test
{
constexpr double kToleranz = 1e-6;
// The settings word of a map whose roofs are intersected jointly, with their walls and gables.
constexpr int kGemeinsam = CLevelMap::kStandardEinstellung | 0x4;

// The sloped faces of a body, and its vertical faces.
std::vector<const CDachFlaeche*> Flaechen(const CDachKoerper& koerper, bool bSenkrecht)
{
    std::vector<const CDachFlaeche*> flaechen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CDachFlaeche& flaeche = *koerper.GetFlaeche(i);
        if (bSenkrecht ? flaeche.IstSenkrechteFlaeche() != 0 : flaeche.IstDachFlaeche() != 0)
            flaechen.push_back(&flaeche);
    }
    return flaechen;
}

// The face of the list facing the normal's way; null when none does.
const CDachFlaeche* MitNormale(const std::vector<const CDachFlaeche*>& flaechen, const CPunkt& n)
{
    for (const CDachFlaeche* pFlaeche : flaechen)
        if (pFlaeche->GetNormale()->Abstand(n) < kToleranz)
            return pFlaeche;
    return nullptr;
}

// The highest corners of the body's sloped faces, by x.
std::vector<CPunkt> Firstpunkte(const CDachKoerper& koerper)
{
    std::vector<CPunkt> punkte;
    double zMax = -1e9;
    for (const CDachFlaeche* pFlaeche : Flaechen(koerper, false))
    {
        const CKurve& kurve = *pFlaeche->GetAussenKurve();
        for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        {
            const CPunkt p = *kurve.GetKante(k)->GetAnfangsPunkt();
            if (p.z > zMax + kToleranz)
                punkte.clear(), zMax = p.z;
            bool bNeu = std::fabs(p.z - zMax) <= kToleranz;
            for (const CPunkt& q : punkte)
                bNeu = bNeu && q.Abstand(p) > kToleranz;
            if (bNeu)
                punkte.push_back(p);
        }
    }
    std::sort(punkte.begin(), punkte.end(), [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
    return punkte;
}

// Whether a corner of the face's outline lies at the point.
bool HatEcke(const CDachFlaeche& flaeche, const CPunkt& p)
{
    const CKurve& kurve = *flaeche.GetAussenKurve();
    for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        if (kurve.GetKante(k)->GetAnfangsPunkt()->Abstand(p) < kToleranz)
            return true;
    return false;
}

// The running computation's notes of faults.
struct CVermerke : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_Vermerkt.emplace_back(pszWas); }
    mutable std::vector<CString> m_Vermerkt;
};

// The roof solver's record written into a folder of the test's own.
class CDumpImOrdner : public CAMDump
{
public:
    // The record closes before its folder goes.
    ~CDumpImOrdner() override { CAMDump::Schliesse(); }
    CString GetOrdner() const override { return m_Ordner.Path().c_str(); }
    std::string Inhalt() const
    {
        std::ifstream in(m_Ordner.Path() + "/" + kDateiName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    ScratchFolder m_Ordner;
};

class DachMitLevelMap : public RechteckhausTest
{
protected:
    static const CDachKoerper& Gebaeudedach() { return *GetDachObjekt()->m_Koerper; }
};

TEST_F(DachMitLevelMap, WithoutAProjectRoofNothingIsBuilt)
{
    CDachKoerper ziel;
    EXPECT_EQ(BerechneDachMitLevelMap(ziel, CEqualLevel(0.1)), 0);
    EXPECT_EQ(ziel.GetAnzahlFlaechen(), 0);
}

TEST_F(DachMitLevelMap, AtLevelZeroTheRoofIsSolvedAgainInTheBuildingsPlanes)
{
    for (const auto& [bGiebel, nFlaechen] : {std::pair{false, 4u}, {true, 2u}})
    {
        SCOPED_TRACE(bGiebel);
        SchliesseDach();
        m_pGeschoss = new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4);
        Rechteckhaus(bGiebel);
        const std::vector<const CDachFlaeche*> gebaeude = Flaechen(Gebaeudedach(), false);
        ASSERT_EQ(gebaeude.size(), nFlaechen);
        for (const int nEinstellung : {CLevelMap::kStandardEinstellung, kGemeinsam})
        {
            CDachKoerper ziel;
            ASSERT_EQ(BerechneDachMitLevelMap(ziel, CEqualLevel(0.0, CAbschnitt(), nullptr, nEinstellung)), 1);
            const std::vector<const CDachFlaeche*> neu = Flaechen(ziel, false);
            ASSERT_EQ(neu.size(), nFlaechen);
            for (const CDachFlaeche* pFlaeche : gebaeude)
            {
                const CDachFlaeche* pNeu = MitNormale(neu, *pFlaeche->GetNormale());
                ASSERT_NE(pNeu, nullptr);
                EXPECT_NEAR(pNeu->GetEbene()->GetD(), pFlaeche->GetEbene()->GetD(), kToleranz);
                EXPECT_NEAR(pNeu->GetInhalt(), pFlaeche->GetInhalt(), kToleranz);
            }
        }
    }
}

TEST_F(DachMitLevelMap, ASquareLevelMovesEveryPlaneAlongItsNormalAndRaisesTheRidge)
{
    Rechteckhaus();
    const CDachKoerper& gebaeude = Gebaeudedach();
    const int nGebaeudeFlaechen = gebaeude.GetAnzahlFlaechen();
    CDachKoerper ziel;
    ASSERT_EQ(BerechneDachMitLevelMap(ziel, CEqualLevel(0.1, CAbschnitt(), nullptr, kGemeinsam)), 1);

    const std::vector<const CDachFlaeche*> neu = Flaechen(ziel, false);
    ASSERT_EQ(neu.size(), 4u);
    // Solved jointly, the roof stands on its walls, which carry the eaves marks; square to the
    // planes they move out by 0.1 sin 45° with the eaves, which is their largest offset.
    const double q = 0.1 * std::sqrt(0.5);
    const std::vector<const CDachFlaeche*> waende = Flaechen(ziel, true);
    ASSERT_EQ(waende.size(), 4u);
    for (const CDachFlaeche* pWand : waende)
    {
        EXPECT_EQ(pWand->GetTraufMarke(), 1);
        EXPECT_NEAR(pWand->GetMaxVersatz(), q, kToleranz);
        const CEbene& wand = *pWand->GetEbene();
        const CPunkt aussen[] = {{-q, 4, 3}, {10 + q, 4, 3}, {5, -q, 3}, {5, 8 + q, 3}};
        EXPECT_TRUE(std::any_of(std::begin(aussen), std::end(aussen),
                                [&](const CPunkt& p) { return std::fabs(wand.Abstand(p)) < kToleranz; }))
            << wand.GetD();
    }
    for (const CDachFlaeche* pFlaeche : neu)
        EXPECT_EQ(pFlaeche->GetTraufMarke(), 0);
    for (const CDachFlaeche* pFlaeche : Flaechen(gebaeude, false))
    {
        const CDachFlaeche* pNeu = MitNormale(neu, *pFlaeche->GetNormale());
        ASSERT_NE(pNeu, nullptr);
        EXPECT_NEAR(pNeu->GetEbene()->GetD(), pFlaeche->GetEbene()->GetD() + 0.1, kToleranz);
    }
    const std::vector<CPunkt> first = Firstpunkte(ziel);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_LT(first[0].Abstand(CPunkt(4.0, 4.0, 7.0 + 0.1 * std::sqrt(2.0))), kToleranz);
    EXPECT_LT(first[1].Abstand(CPunkt(6.0, 4.0, 7.0 + 0.1 * std::sqrt(2.0))), kToleranz);
    EXPECT_NEAR(first[0].z, 7.141421, 1e-6);

    EXPECT_EQ(Gebaeudedach().GetAnzahlFlaechen(), nGebaeudeFlaechen) << "the building's roof stays";
    EXPECT_EQ(Firstpunkte(Gebaeudedach()).front().z, 7.0);
}
TEST_F(DachMitLevelMap, TheCutDirectionMovesTheEavesAndLeavesTheVergesAndTheRidge)
{
    // 0.1 over the 45° planes: a plumb cut raises the eaves by 0.1 / cos 45° on the wall, a
    // horizontal one moves them out by 0.1 / sin 45° at the eaves height, a square one by 0.1
    // along the normal; the planes, and so the ridge 0.1 / cos 45° higher, are the same in every
    // mode, and the gables' verges stay in their planes. Solved jointly, the roof stands on its
    // walls.
    const double r = 0.1 * std::sqrt(2.0);
    const double q = 0.1 * std::sqrt(0.5);
    struct Fall
    {
        int nModus;
        double dAussen;
        double dHoeher;
    } const faelle[] = {{0, 0.0, r}, {1, r, 0.0}, {2, q, q}};
    for (const bool bGiebel : {false, true})
    {
        SchliesseDach();
        m_pGeschoss = new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4);
        Rechteckhaus(bGiebel);
        for (const Fall& fall : faelle)
        {
            SCOPED_TRACE(testing::Message() << "gable " << bGiebel << " mode " << fall.nModus);
            CDachKoerper ziel;
            ASSERT_EQ(
                BerechneDachMitLevelMap(ziel, CEqualLevel(0.1, CAbschnitt(fall.nModus), nullptr, kGemeinsam)),
                1);
            const CDachFlaeche* pSued =
                MitNormale(Flaechen(ziel, false), CPunkt(0, -std::sqrt(0.5), std::sqrt(0.5)));
            ASSERT_NE(pSued, nullptr);
            // The eaves walls stand outside the building's by the eaves' move, their largest
            // offset; the gables stay in theirs.
            const std::vector<const CDachFlaeche*> waende = Flaechen(ziel, true);
            EXPECT_EQ(waende.size(), 4u);
            for (const CDachFlaeche* pWand : waende)
                EXPECT_NEAR(pWand->GetMaxVersatz(),
                            std::fabs(pWand->GetNormale()->y) > 0.5 || !bGiebel ? fall.dAussen : 0.0,
                            kToleranz);
            EXPECT_NEAR(pSued->GetEbene()->Abstand(CPunkt(0, 0, 3)), -0.1, kToleranz);
            // Hipped, the eaves corner moves out across both walls; gabled, it stays on the verge.
            const double a = fall.dAussen;
            const double x0 = bGiebel ? 0.0 : -a;
            const double z = 3.0 + fall.dHoeher;
            const double zFirst = 7.0 + r;
            const CPunkt ecken[] = {{x0, -a, z},
                                    {10 - x0, -a, z},
                                    {bGiebel ? 10.0 : 6.0, 4, zFirst},
                                    {bGiebel ? 0.0 : 4.0, 4, zFirst}};
            for (const CPunkt& ecke : ecken)
                EXPECT_TRUE(HatEcke(*pSued, ecke)) << ecke.x << " " << ecke.y << " " << ecke.z;
        }
    }
}
TEST_F(DachMitLevelMap, TheEavesPassOfTwoRoofsLeavesRaisedEavesThatMeetNoOtherRoof)
{
    // Two houses 10 apart: their roofs are intersected jointly and their eaves nestled, which
    // finds nothing to nestle however far the walls stand out.
    Rechteckhaus();
    Rechteckhaus(false, 20.0);
    const double q = 0.1 * std::sqrt(0.5);
    CDachKoerper ziel;
    ASSERT_EQ(BerechneDachMitLevelMap(ziel, CEqualLevel(0.1)), 1);
    const std::vector<const CDachFlaeche*> neu = Flaechen(ziel, false);
    ASSERT_EQ(neu.size(), 8u);
    for (const double dX : {0.0, 20.0})
    {
        const CDachFlaeche* pSued = nullptr;
        for (const CDachFlaeche* pFlaeche : neu)
            if (pFlaeche->GetNormale()->Abstand(CPunkt(0, -std::sqrt(0.5), std::sqrt(0.5))) < kToleranz &&
                HatEcke(*pFlaeche, CPunkt(dX + 4, 4, 7 + 0.1 * std::sqrt(2.0))))
                pSued = pFlaeche;
        ASSERT_NE(pSued, nullptr) << dX;
        EXPECT_TRUE(HatEcke(*pSued, CPunkt(dX - q, -q, 3 + q))) << dX;
        EXPECT_TRUE(HatEcke(*pSued, CPunkt(dX + 10 + q, -q, 3 + q))) << dX;
        EXPECT_NEAR(pSued->GetInhalt(), (10 + 2 * q + 2) / 2 * (4 + q) * std::sqrt(2.0), 1e-6) << dX;
    }
}
TEST_F(DachMitLevelMap, CarriersAtALayersLevelTakeTheRaisedRoofFaces)
{
    Rechteckhaus();
    CTraegerMultiPlane traeger;
    const CEqualLevel ebenen(0.1);
    const CLevelMapSchichten schichten(ebenen);
    EXPECT_TRUE(BerechneDachTraegerFlaechen(traeger, &schichten));
    ASSERT_EQ(traeger.GetAnzahlFlaechen(), 4);
    const std::vector<const CDachFlaeche*> gebaeude = Flaechen(Gebaeudedach(), false);
    for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *traeger.GetFlaeche(i);
        const CDachFlaeche* pGebaeude = MitNormale(gebaeude, *flaeche.GetNormale());
        ASSERT_NE(pGebaeude, nullptr);
        EXPECT_NEAR(flaeche.GetEbene()->GetD(), pGebaeude->GetEbene()->GetD() + 0.1, kToleranz);
    }
}
TEST_F(DachMitLevelMap, ARoofThatCannotBeSolvedAtTheLevelsFailsAndIsShownWhenTheMapAsks)
{
    CHausGrund* pHausGrund = Rechteckhaus();
    const int nGebaeudeFlaechen = Gebaeudedach().GetAnzahlFlaechen();
    // The settings word's bit 3 is the map's bit 2: the solver's errors shown.
    for (const auto& [nEinstellung, nMeldungen] : {std::pair{kGemeinsam, 1u}, {kGemeinsam & ~0x8, 0u}})
    {
        SCOPED_TRACE(nEinstellung);
        // Side 1's plane alone raised by 10.0, above the roof the other planes close: its eaves
        // lose their face.
        CTraegerMap karte(nullptr, nullptr, nEinstellung);
        karte.SetLevelData(pHausGrund->GetHausseite(1), new CLevelData(10.0));
        CRecordingUmgebung boxen;
        CDachKoerper ziel;
        EXPECT_EQ(BerechneDachMitLevelMap(ziel, karte), 0);
        EXPECT_EQ(ziel.GetAnzahlFlaechen(), 0);
        ASSERT_EQ(boxen.m_Boxes.size(), nMeldungen);
        if (nMeldungen)
        {
            EXPECT_EQ(
                boxen.m_Boxes.front(),
                CString(
                    "8036|Error in Building Side:1\nComputation cancelled.\n\nError in roof construction!"));
        }
        EXPECT_EQ(Gebaeudedach().GetAnzahlFlaechen(), nGebaeudeFlaechen) << "the building's roof stays";
    }
}
TEST_F(DachMitLevelMap, ACutAlongThePlanesMovesNoPlaneAndIsToldOnce)
{
    Rechteckhaus();
    // A cut at the roof's own pitch, measured from the horizontal: it runs along every roof plane.
    CAbschnitt entlang;
    ASSERT_EQ(LoadWith(Le32(0) + Le64(kPi / 4), [&](CArchive& ar) { entlang.Serialize(ar); }),
              CArchiveException::none);
    CVermerke vermerke;
    const CScopedInstall<CGesamtBerechnungsDienste> install(&vermerke);
    CDachKoerper ziel;
    ASSERT_EQ(BerechneDachMitLevelMap(ziel, CEqualLevel(0.1, entlang, nullptr, kGemeinsam)), 1);
    const std::vector<const CDachFlaeche*> neu = Flaechen(ziel, false);
    ASSERT_EQ(neu.size(), 4u);
    for (const CDachFlaeche* pFlaeche : Flaechen(Gebaeudedach(), false))
    {
        const CDachFlaeche* pNeu = MitNormale(neu, *pFlaeche->GetNormale());
        ASSERT_NE(pNeu, nullptr);
        EXPECT_NEAR(pNeu->GetEbene()->GetD(), pFlaeche->GetEbene()->GetD(), kToleranz);
    }
    EXPECT_EQ(vermerke.m_Vermerkt.size(), 1u);
}
TEST_F(DachMitLevelMap, ALayersUpdateLeavesTheSolversRecordAsTheBuildingsSolveWroteIt)
{
    CDumpImOrdner dump;
    const CScopedInstall<CAMDump> installiert(&dump);
    CAMDump::Schliesse();
    CHausGrund* pHausGrund = Rechteckhaus();
    const std::string gebaeude = dump.Inhalt();
    ASSERT_NE(gebaeude.find("--- Normalprofil"), std::string::npos);
    ASSERT_TRUE(CAMDump::IstOffen()) << "the building's roof keeps the record open";
    for (const double dLevel : {0.05, 0.12})
    {
        const CRefPointer<CSchichtDach> pSchichtDach(
            new CSchichtDach(FALSE, new CEqualLevel(dLevel), nullptr));
        EXPECT_TRUE(pSchichtDach->Aktualisieren(nullptr, CSchichtDach::kKoerperEinstellung)) << dLevel;
    }
    // A layer's solve that fails neither records nor closes the record.
    CTraegerMap karte(nullptr, nullptr, kGemeinsam & ~0x8);
    karte.SetLevelData(pHausGrund->GetHausseite(1), new CLevelData(10.0));
    CDachKoerper ziel;
    EXPECT_EQ(BerechneDachMitLevelMap(ziel, karte), 0);
    EXPECT_TRUE(CAMDump::IstOffen());
    EXPECT_EQ(dump.Inhalt(), gebaeude);
    CAMDump::Schliesse();
}
} // namespace dach_mit_level_map_test
