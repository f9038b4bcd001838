// The rafter's finishing where a cleat carries it, on a plane rising along y at the pitch whose
// slope is (0, 0.8, 0.6) and normal (0, -0.6, 0.8), a rafter 0.08 wide and 0.2 deep lying in it
// at x = 1 from the eaves 5 m up the slope: the seat cut at the purlin member that carries it or
// at the purlin of its roof-plane definition, the notch for the cleat, the drillings through
// rafter and cleat, and the edge a machine transfer aligns the rafter to.
//
// Points are worked in the section: u along the slope, v along the normal (the rafter fills
// u in [0, 5], v in [-0.2, 0]); the world point of (u, v) is u·S + v·N, so a purlin point at
// (u, v) has Y = 0.8u - 0.6v and Z = 0.6u + 0.8v.
#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"

#include "geometry/ObjKante.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/machining/KnaggenBohrung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Knagge.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace sparren_knaggen_test
{
namespace
{
const CPunkt kS(0, 0.8, 0.6, FALSE, FALSE);
const CPunkt kN(0, -0.6, 0.8, FALSE, FALSE);
constexpr double kBreite = 0.08;
constexpr double kTiefe = 0.2;
constexpr double kLaenge = 5.0;
constexpr double kPfettenBreite = 0.16;

CPunkt Schnitt(double x, double u, double v)
{
    return CPunkt(x, 0, 0) + u * kS + v * kN;
}

// The box over [x0, x1] across, [u0, u1] up the slope and [v0, v1] along the normal, kinded in the
// rafter's frame (X up the slope, Z the normal).
CRefPointer<CHolzMultiPlane> SchraegeKiste(double x0, double x1, double u0, double u1, double v0, double v1)
{
    const auto p = [&](int i, int j, int k) { return Schnitt(i ? x1 : x0, j ? u1 : u0, k ? v1 : v0); };
    // Each face counter-clockwise seen from outside; Y = Z × X is -x.
    const std::vector<Ecken> flaechen = {
        {p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0)}, {p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)},
        {p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0)}, {p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)},
        {p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)}, {p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0)},
    };
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    for (const Ecken& ecken : flaechen)
        Flaeche(*pKoerper, ecken);
    BestimmeArten(*pKoerper, kS, kN.Kreuzprodukt(kS), kN);
    return pKoerper;
}

CRefPointer<CHolz> Holz(CBasePosition* pPosition, CHolzMultiPlane* pKoerper)
{
    CRefPointer<CHolz> pHolz(new CHolz(pPosition, FALSE));
    pHolz->SetRichtungen(kS, kN.Kreuzprodukt(kS), kN);
    pHolz->SetKoerper(pKoerper);
    pPosition->AddHolz(pHolz);
    return pHolz;
}

// A purlin of the width whose point lies at (u, v) of the section.
CRefPointer<CPfette> Pfette(double u, double v)
{
    CRefPointer<CPfette> pPfette(new CPfette);
    pPfette->SetBreite(kPfettenBreite);
    pPfette->SetStaerke(0.24);
    pPfette->m_PunktY = Double(0.8 * u - 0.6 * v);
    pPfette->m_PunktZ = Double(0.6 * u + 0.8 * v);
    return pPfette;
}

// The roof-plane definition with the purlin the test gives it.
class FSeite : public CKonstruktionsDachflaechenDialogTyp
{
public:
    void SetzePfette(CPfette* pPfette) { m_pPfette = pPfette; }
};

int KnaggenBohrungen(CHolz& holz)
{
    int n = 0;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        n += pBearbeitung->IsKindOf(RUNTIME_CLASS(CKnaggenBohrung)) ? 1 : 0;
    return n;
}

class SparrenKnaggenTest : public DachFlaechenTest
{
protected:
    void SetUp() override
    {
        DachFlaechenTest::SetUp();
        m_pFlaeche = Dachflaeche(m_pSeite, 0, 4, 0, std::atan(0.75));
        ASSERT_NEAR((m_pFlaeche->GetSteigungsvektor() - kS).Betrag(), 0.0, 1e-9);
        ASSERT_NEAR(m_pFlaeche->GetRichtung(), 0.0, 1e-9) << "the plane's frame lies along the world's";
        ASSERT_EQ(m_pFlaeche->GetBezugspunkt(), CPunkt(0, 0, 0));
        m_pTeilung = Sparrenteilung(m_pFlaeche);
        m_pPosition = new CTeilungsPosition(1.0, m_pTeilung, FALSE);
        m_pTeilung->HaengePositionAn(m_pPosition);
        ASSERT_TRUE(m_pPosition->BerechneRahmen());
        m_pSparren =
            Holz(m_pPosition, SchraegeKiste(1 - kBreite / 2, 1 + kBreite / 2, 0, kLaenge, -kTiefe, 0));
        m_pKnaggen = new CKnaggenTeilung(m_pFlaeche);
        m_Objekte.Add(m_pKnaggen);
        Knagge().m_OberAbstand = Double(0.0);
        Knagge().m_UnterAbstand = Double(0.0);
        Knagge().m_BohrDurchmesser = Double(0.0);
    }
    void TearDown() override
    {
        m_pSeite->SetzePfette(nullptr);
        DachFlaechenTest::TearDown();
    }
    CKnagge& Knagge() const { return static_cast<CKnagge&>(*m_pKnaggen->GetMuster()); }
    // A purlin position on the plane whose member runs along the eaves under the rafter, its top at
    // the seat's level, touching the rafter's underside.
    void PfettenPosition(double u, double v)
    {
        m_pPfettenPosition = new CFlaechenPosition(Pfette(u, v), m_pFlaeche, 0);
        m_pPfettenPosition->AddToDataBase(FALSE);
        const double y = (u * kS + v * kN).y;
        const double z = (u * kS + v * kN).z;
        m_pPfettenPosition->AddHolz(
            GespeichertesHolz(m_pPfettenPosition, CPunkt(0, y, z - 0.24), CPunkt(4, y + kPfettenBreite, z)));
    }
    // The cleat position of the rafter with a member over [u0, u1] up the slope, its top at v1.
    CRefPointer<CHolz> KnaggenHolz(double u0, double u1, double v1)
    {
        auto* pKnagge = new CTeilungsPosition(1.0, m_pKnaggen, FALSE);
        m_pKnaggen->HaengePositionAn(pKnagge);
        pKnagge->SetBezugsPosition(m_pPosition);
        return Holz(pKnagge, SchraegeKiste(0.9, 1.1, u0, u1, v1 - 0.06, v1));
    }
    double Entfernt() const { return kBreite * kLaenge * kTiefe - Volumen(*m_pSparren->GetKoerper()); }
    void Nachbearbeiten() { m_pPosition->GetMuster()->KoerperNachbearbeiten(*m_pPosition, *m_pSparren); }

    CRefPointer<FSeite> m_pSeite{new FSeite};
    CTraegerFlaeche* m_pFlaeche = nullptr;
    CTeilung* m_pTeilung = nullptr;
    CTeilungsPosition* m_pPosition = nullptr;
    CRefPointer<CHolz> m_pSparren;
    CRefPointer<CKnaggenTeilung> m_pKnaggen;
    CRefPointer<CFlaechenPosition> m_pPfettenPosition;
};

// The seat point P is the purlin's point moved by its width (0.16) up the slope; the cut takes the
// corner below the plane through P along the roof and down the slope of the plane through P square
// to it; with a cut distance d only the length d of it below P.
struct SSitzFall
{
    const char* pszFall;
    bool bPfettenHolz;       // a purlin member at (2, -0.1) carries the rafter
    bool bDefinitionsPfette; // the definition's purlin lies at (1, -0.05)
    std::optional<double> d; // the cleat's cut distance
    double dEntfernt;
};
const SSitzFall kSitzFaelle[] = {
    // P = (2.16, -0.1): 0.08 · 2.16 · 0.1.
    {"PurlinMember", true, true, std::nullopt, 0.08 * 2.16 * 0.1},
    // 0.08 · 0.3 · 0.1.
    {"PurlinMemberCutDistance", true, false, 0.3, 0.08 * 0.3 * 0.1},
    // A cut distance of zero is dropped: the whole corner.
    {"PurlinMemberCutDistanceZero", true, false, 0.0, 0.08 * 2.16 * 0.1},
    // P = (1.16, -0.05): 0.08 · 1.16 · 0.15.
    {"DefinitionsPurlin", false, true, std::nullopt, 0.08 * 1.16 * 0.15},
    {"NoPurlin", false, false, std::nullopt, 0.0},
};
class SparrenSitz : public SparrenKnaggenTest, public testing::WithParamInterface<SSitzFall>
{
};
TEST_P(SparrenSitz, TheSeatIsCutAtTheCarryingPurlinElseAtTheDefinitionsPurlin)
{
    const SSitzFall& fall = GetParam();
    if (fall.bPfettenHolz)
        PfettenPosition(2, -0.1);
    if (fall.bDefinitionsPfette)
        m_pSeite->SetzePfette(Pfette(1, -0.05));
    if (fall.d)
        Knagge().m_SchnittAbstand = Double(*fall.d);
    Nachbearbeiten();
    EXPECT_NEAR(Entfernt(), fall.dEntfernt, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*m_pSparren->GetKoerper(), 27) > 0, fall.dEntfernt > 0);
    if (fall.d && *fall.d == 0.0)
    {
        EXPECT_TRUE(Knagge().m_SchnittAbstand.IsUnset());
    }
}
INSTANTIATE_TEST_SUITE_P(Faelle, SparrenSitz, testing::ValuesIn(kSitzFaelle),
                         [](const auto& info) { return std::string(info.param.pszFall); });

TEST_F(SparrenKnaggenTest, TheDefinitionYieldsItsPurlinsSeatPointOnlyWithAValidSection)
{
    CPunkt p;
    EXPECT_FALSE(m_pPosition->GetPfettenAuflagerpunkt(p)) << "no purlin";
    const CRefPointer<CPfette> pPfette = Pfette(1, -0.05);
    m_pSeite->SetzePfette(pPfette);
    ASSERT_TRUE(m_pPosition->GetPfettenAuflagerpunkt(p));
    EXPECT_NEAR((p - Schnitt(0, 1.16, -0.05)).Betrag(), 0.0, 1e-9);
    pPfette->SetBreite(0.0);
    EXPECT_FALSE(m_pPosition->GetPfettenAuflagerpunkt(p)) << "a purlin without width";
}

// The cleat's member lies over u in [3, 3.2] with its top at v = -0.15; the notch takes the
// rafter's part under the cleat's top between its heads: 0.08 · 0.2 · 0.05.
struct SKerbFall
{
    const char* pszFall;
    std::optional<double> dSchnitt; // 40579
    double dOben;                   // 40073
    double dUnten;                  // 40072
    bool bKerbe;
};
const SKerbFall kKerbFaelle[] = {
    {"NoValues", std::nullopt, 0.0, 0.0, false},   {"GapsAtTheLeast", std::nullopt, 0.0001, 0.0001, false},
    {"UpperGap", std::nullopt, 0.0002, 0.0, true}, {"LowerGap", std::nullopt, 0.0, 0.0002, true},
    {"CutDistance", 0.05, 0.0, 0.0, true},
};
class SparrenKerbe : public SparrenKnaggenTest, public testing::WithParamInterface<SKerbFall>
{
};
TEST_P(SparrenKerbe, TheCleatIsNotchedOnlyWithACutDistanceOrAGapAboveTheLeast)
{
    const SKerbFall& fall = GetParam();
    KnaggenHolz(3.0, 3.2, -0.15);
    if (fall.dSchnitt)
        Knagge().m_SchnittAbstand = Double(*fall.dSchnitt);
    Knagge().m_OberAbstand = Double(fall.dOben);
    Knagge().m_UnterAbstand = Double(fall.dUnten);
    Nachbearbeiten();
    EXPECT_NEAR(Entfernt(), fall.bKerbe ? 0.08 * 0.2 * 0.05 : 0.0, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Faelle, SparrenKerbe, testing::ValuesIn(kKerbFaelle),
                         [](const auto& info) { return std::string(info.param.pszFall); });

// Drillings of before on rafter and cleat go each time; new ones only above 0.0001.
class SparrenBohrung : public SparrenKnaggenTest, public testing::WithParamInterface<double>
{
};
TEST_P(SparrenBohrung, DrillingsAreMadeAnewAboveTheLeastDiameterAndOnlyRemovedBelowIt)
{
    const double dDurchmesser = GetParam();
    const CBerechnungEingeschaltet berechnung;
    CRefPointer<CHolz> pKnagge = KnaggenHolz(3.0, 3.2, -0.15);
    Knagge().m_BohrDurchmesser = Double(0.016);
    ASSERT_EQ(CKnaggenBohrung::BohreKnagge(*m_pSparren, *pKnagge), 2) << "the drillings of before";
    Knagge().m_BohrDurchmesser = Double(dDurchmesser);
    Nachbearbeiten();
    const int nErwartet = dDurchmesser > 0.0001 ? 1 : 0;
    EXPECT_EQ(KnaggenBohrungen(*m_pSparren), nErwartet);
    EXPECT_EQ(KnaggenBohrungen(*pKnagge), nErwartet);
}
INSTANTIATE_TEST_SUITE_P(Durchmesser, SparrenBohrung, testing::Values(0.0001, 0.016));

// The top face's edges run along the slope at x = 0.96 and x = 1.04; counter-clockwise seen from
// above the plane, the one running up it (along X) is the one at x = 1.04.
TEST_F(SparrenKnaggenTest, TheRaftersEdgeIsItsTopsEdgeRunningUpTheSlope)
{
    const std::unique_ptr<CObjKante> pKante(m_pPosition->GetMuster()->GetHolzKante(m_pSparren, m_pPosition));
    ASSERT_NE(pKante, nullptr);
    EXPECT_NEAR((*pKante->GetAnfangsPunkt() - Schnitt(1.04, 0, 0)).Betrag(), 0.0, 1e-9);
    EXPECT_NEAR((*pKante->GetEndPunkt() - Schnitt(1.04, kLaenge, 0)).Betrag(), 0.0, 1e-9);
    EXPECT_EQ(m_pPosition->GetMuster()->GetHolzKante(m_pSparren, nullptr), nullptr) << "no position";
}
} // namespace
} // namespace sparren_knaggen_test
