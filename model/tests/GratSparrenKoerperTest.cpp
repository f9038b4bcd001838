// What the hip rafter pattern does around its member's body: the section made deeper before the
// member cut by the drop of its two planes, the body cut back to the kept height after it (a cut
// that fails keeps the body and is noted), the foot cut by the rafters of the side whose eaves meet
// it, the support faces the body offers a plane and the member's axis edge.
#include "model/roofmembers/GratSparren.h"
#include "model/tests/GratEckeTest.h"
#include "model/tests/HolzTestHilfen.h"

#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerTeilungen.h"
#include "model/computation/Teilung.h"
#include "model/positions/KantenPosition.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grat_sparren_koerper_test
{
namespace
{
constexpr double kToleranz = 1e-6;

std::vector<CPunkt> Eckpunkte(const CMultiPlane& koerper)
{
    CArray<CPunkt*> ecken;
    SammleKantenEndpunkte(ecken, koerper);
    std::vector<CPunkt> punkte;
    for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        punkte.push_back(*ecken[i]);
    LoeschePunktZeiger(ecken);
    return punkte;
}

// The least and greatest n · p over the body's corners.
std::pair<double, double> Bereich(const CMultiPlane& koerper, const CPunkt& n)
{
    double dMin = DBL_MAX;
    double dMax = -DBL_MAX;
    for (const CPunkt& p : Eckpunkte(koerper))
    {
        dMin = std::min(dMin, n.Skalarprodukt(p));
        dMax = std::max(dMax, n.Skalarprodukt(p));
    }
    return {dMin, dMax};
}

// The box [u0, u1] × [−b/2, b/2] × [w0, w1] of the frame x, y, z at the origin, its faces kinded in
// that frame.
CRefPointer<CHolzMultiPlane> KisteImRahmen(const CPunkt& x, const CPunkt& y, const CPunkt& z, double u0,
                                           double u1, double b, double w0, double w1)
{
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    for (Ecken ecken : Kiste(CPunkt(u0, -b / 2, w0), CPunkt(u1, b / 2, w1)))
    {
        for (CPunkt& p : ecken)
            p = p.x * x + p.y * y + p.z * z;
        Flaeche(*pKoerper, ecken);
    }
    BestimmeArten(*pKoerper, x, y, z);
    return pKoerper;
}

// The steps that went wrong, as the computation notes them.
struct FFehler : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_vermerkt.emplace_back(pszWas); }
    mutable std::vector<std::string> m_vermerkt;
};

// One plane carries a rafter division.
struct FTeilungen : CTraegerTeilungen
{
    CTeilung* GetTeilung(const CTraegerFlaeche& flaeche) const override
    {
        return &flaeche == m_pFlaeche ? m_pTeilung : nullptr;
    }
    const CTraegerFlaeche* m_pFlaeche = nullptr;
    CTeilung* m_pTeilung = nullptr;
};

// A member whose length axis cannot be had: every cut of its body fails.
struct FHolzOhneAchse : CHolz
{
    FHolzOhneAchse() : CHolz(0) {}
    void GetRichtungX(CPunkt&) const override
    {
        AfxThrowArchiveException(CArchiveException::genericException);
    }
};

struct GratSparrenKoerper : GratEckeTest
{
    void SetUp() override
    {
        GratEckeTest::SetUp();
        m_pKante = Ecke();
        ASSERT_NE(m_pKante, nullptr);
        m_pMuster = new CGratSparren(*m_pKante, FALSE);
        m_pMuster->SetQuerschnitt(0.12, 0.24);
        m_pPosition = new CKantenPosition(m_pMuster, m_pKante, FALSE, nullptr);
        m_pPosition->SetRahmen({m_X, m_Y, m_Z, CPunkt()});
        CFlaeche* pA = nullptr;
        CFlaeche* pB = nullptr;
        CGratSparren::GetAnschlussFlaechen(pA, pB, *m_pKante);
        m_pA = dynamic_cast<CTraegerFlaeche*>(pA);
        m_pB = dynamic_cast<CTraegerFlaeche*>(pB);
        ASSERT_TRUE(m_pA && m_pB);
    }
    // The pattern's section before the member cut as the drop of the planes makes it, then kept
    // for the cut back.
    void Vertieft(double dHoehe)
    {
        m_pMuster->m_GespeicherteHoehe = m_pMuster->GetStaerkeMass();
        m_pMuster->SetStaerke(dHoehe);
    }

    CTraegerKante* m_pKante = nullptr;
    CRefPointer<CGratSparren> m_pMuster;
    CRefPointer<CKantenPosition> m_pPosition;
    CTraegerFlaeche* m_pA = nullptr;
    CTraegerFlaeche* m_pB = nullptr;
    // The hip's frame: along the line, level across it, up square to it.
    const CPunkt m_X = (1 / std::sqrt(3.0)) * CPunkt(1, 1, 1);
    const CPunkt m_Y = (1 / std::sqrt(2.0)) * CPunkt(-1, 1, 0);
    const CPunkt m_Z = (1 / std::sqrt(6.0)) * CPunkt(-1, -1, 2);
};
} // namespace

TEST_F(GratSparrenKoerper, OnlyAPairOfPlanesUnderASectionCutBackDeepensItByTheirDropAcrossTheHip)
{
    // Oracle: the third axis square to the hip line in its vertical plane; the drop is the spread
    // of the planes' corners along it.
    double dTief = DBL_MAX;
    double dHoch = -DBL_MAX;
    for (const CTraegerFlaeche* pFlaeche : {m_pA, m_pB})
    {
        CArray<CPunkt*> ecken;
        pFlaeche->GetPunkte(ecken);
        for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        {
            dTief = std::min(dTief, m_Z.Skalarprodukt(*ecken[i]));
            dHoch = std::max(dHoch, m_Z.Skalarprodukt(*ecken[i]));
        }
        LoeschePunktZeiger(ecken);
    }
    const double dVertieft = 0.24 + dHoch - dTief;
    ASSERT_NEAR(dHoch - dTief, 4 / std::sqrt(6.0), kToleranz);

    struct Fall
    {
        const char* pszName;
        int nBeibehalten;
        std::vector<int> nummern;
        double dHoehe;
    };
    const Fall faelle[] = {
        {"a pair under a section cut back", 0, {3, 3}, dVertieft},
        {"the section kept", 1, {3, 3}, 0.24},
        {"one plane", 0, {3}, 0.24},
        {"two planes of different numbers", 0, {3, 4}, 0.24},
        {"two planes without a number", 0, {0, 0}, 0.24},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_pMuster->SetStaerke(0.24);
        SetzeGesetzt(m_pMuster->m_QuerschnittBeibehalten, fall.nBeibehalten);
        CTraegerArray traeger;
        CTraegerFlaeche* seiten[] = {m_pA, m_pB};
        for (std::size_t i = 0; i < fall.nummern.size(); ++i)
        {
            seiten[i]->SetNummer(fall.nummern[i]);
            traeger.Add(seiten[i]);
        }
        m_pMuster->ErhoeheQuerschnitt(traeger, *m_pPosition);
        EXPECT_NEAR(m_pMuster->GetStaerkeMass(), fall.dHoehe, kToleranz);
        EXPECT_DOUBLE_EQ(m_pMuster->m_GespeicherteHoehe, 0.24);
    }
}

TEST_F(GratSparrenKoerper, AfterTheCutTheHeightComesBackAndTheBodyIsCutToItAboveItsLowestCorner)
{
    struct Fall
    {
        const char* pszName;
        int nBeibehalten;
        bool bVertieft;
        double dOben;
        int nHilfskoerper;
    };
    // Kept, the uncut body is the one auxiliary body; cut back, it is also kept as the body before
    // the cut. A round log's body is built without a height kept: after a cut back, nothing of that
    // one's height may come back.
    const Fall faelle[] = {{"cut back", 0, true, 1.24, 2},
                           {"the section kept", 1, true, 1.8, 1},
                           {"cut back", 0, true, 1.24, 2},
                           {"no height kept, as for a round log", 0, false, 1.8, 1}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SetzeGesetzt(m_pMuster->m_QuerschnittBeibehalten, fall.nBeibehalten);
        if (fall.bVertieft)
            Vertieft(0.8);
        else
            m_pMuster->SetStaerke(0.3);
        const CRefPointer<CHolz> pHolz = HolzEntlang({0, 0, 1}, {4, 0.12, 1.8}, {1, 0, 0});
        pHolz->AddKoerperZuListe(new CHolzMultiPlane);
        const CRefPointer<CHolzMultiPlane> pVorher(pHolz->GetKoerper());
        m_pMuster->KoerperNachbearbeiten(*HolzPosition(IDS_KIND_HIP_RAFTER, m_pMuster), *pHolz);

        EXPECT_DOUBLE_EQ(m_pMuster->GetStaerkeMass(), fall.bVertieft ? 0.24 : 0.3);
        const auto [dUnten, dOben] = Bereich(*pHolz->GetKoerper(), {0, 0, 1});
        EXPECT_NEAR(dUnten, 1.0, kToleranz);
        EXPECT_NEAR(dOben, fall.dOben, kToleranz);
        EXPECT_NEAR(Bereich(*pHolz->GetKoerper(), {1, 0, 0}).second, 4.0, kToleranz) << "the length stays";
        ASSERT_EQ(pHolz->GetKoerperListenAnzahl(), fall.nHilfskoerper) << "the list emptied first";
        for (int i = 1; i <= fall.nHilfskoerper; ++i)
            EXPECT_EQ(pHolz->GetKoerperAusListe(i), static_cast<CHolzMultiPlane*>(pVorher));
    }
}

TEST_F(GratSparrenKoerper, ACutBackThatFailsKeepsTheBodyAndIsNotedWithTheComputationsFailures)
{
    FFehler fehler;
    const CScopedInstall<CGesamtBerechnungsDienste> installiert(&fehler);
    SetzeGesetzt(m_pMuster->m_QuerschnittBeibehalten, 0);
    Vertieft(0.8);
    const CRefPointer<CHolz> pHolz(new FHolzOhneAchse);
    pHolz->SetRichtungen({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    pHolz->SetKoerper(HolzKisten({{{0, 0, 1}, {4, 0.12, 1.8}}}));
    const CRefPointer<CHolzMultiPlane> pVorher(pHolz->GetKoerper());

    m_pMuster->SchneideAufHoehe(*pHolz);
    EXPECT_EQ(pHolz->GetKoerper(), static_cast<CHolzMultiPlane*>(pVorher));
    EXPECT_NEAR(Bereich(*pHolz->GetKoerper(), {0, 0, 1}).second, 1.8, kToleranz);
    EXPECT_EQ(fehler.m_vermerkt, std::vector<std::string>{"CGratSparren::SchneideAufHoehe"});
}

TEST_F(GratSparrenKoerper, TheFootOfOneSidesEavesIsLengthenedAndCutByThatSidesRafterHead)
{
    const CRefPointer<CHolzMuster> pSparren(new CHolzMuster);
    pSparren->SetKopfMusterAnfang(CAbschnittMuster::kRechtwinklig);
    const CRefPointer<CTeilung> pTeilung(new CTeilung(FALSE));
    pTeilung->SetMuster(pSparren);
    FTeilungen teilungen;
    teilungen.m_pTeilung = pTeilung;
    const CScopedInstall<CTraegerTeilungen> installiert(&teilungen);
    // The rafters' head is square to their plane along its eaves: on the plane z = y through the
    // eaves along x it is y + z = c, on the plane z = x through the eaves along y it is x + z = c.
    const auto fussNormale = [](const CTraegerFlaeche& seite)
    {
        const CPunkt* pN = seite.GetNormale();
        return std::fabs(pN->x) < 0.1 ? (1 / std::sqrt(2.0)) * CPunkt(0, 1, 1)
                                      : (1 / std::sqrt(2.0)) * CPunkt(1, 0, 1);
    };

    struct Fall
    {
        const char* pszName;
        int nTraufFall;
        bool bTeilungAufB;
        int nEndpunkteAusKante;
        double dFuss;
        // The foot's place along the head's normal; NAN: the body stays as it was.
        double dSchnitt;
    };
    const double s = std::sqrt(2.0);
    const Fall faelle[] = {
        {"side A's eaves, the foot from the edge", 3, false, 1, 0.0, 0.0},
        {"side B's eaves", 4, true, 1, 0.0, 0.0},
        {"an entered foot dropped onto the side", 3, false, 0, 0.3, 0.6 / s},
        {"the other side's rafters", 3, true, 1, 0.0, NAN},
        {"a foot past the member's end: nothing would be left", 3, false, 0, 10.0, NAN},
    };
    // Sides and foot are the hip line's run upwards, whichever way a face last turned the edge.
    for (const Fall& fall : faelle)
        for (const bool bAbwaerts : {false, true})
        {
            SCOPED_TRACE(std::string(fall.pszName) + (bAbwaerts ? ", the edge running down" : ""));
            if ((m_pKante->GetAnfangsPunkt()->z > m_pKante->GetEndPunkt()->z) != bAbwaerts)
                m_pKante->Umdrehen();
            CTraegerFlaeche* pSeite = fall.bTeilungAufB ? m_pB : m_pA;
            teilungen.m_pFlaeche = pSeite;
            m_pMuster->m_TraufFall = fall.nTraufFall;
            SetzeGesetzt(m_pMuster->m_EndpunkteAusKante, fall.nEndpunkteAusKante);
            SetzeGesetzt(m_pMuster->m_FussX, fall.dFuss);
            SetzeGesetzt(m_pMuster->m_FussY, fall.dFuss);
            // The member starts half a metre up the hip: only a foot lengthened reaches the eaves.
            const CRefPointer<CHolz> pHolz =
                HolzMit(m_pPosition, KisteImRahmen(m_X, m_Y, m_Z, 0.5, 5.5, 0.12, -0.24, 0));
            const CRefPointer<CHolzMultiPlane> pVorher(pHolz->GetKoerper());
            const int nFlaechenVorher = pVorher->GetAnzahlFlaechen();

            m_pMuster->SchneideFussNachSparren(*m_pPosition, *pHolz);
            const CHolzMultiPlane& koerper = *pHolz->GetKoerper();
            EXPECT_NEAR(Bereich(koerper, m_X).second, 5.5, kToleranz) << "the upper end stays";
            if (std::isnan(fall.dSchnitt))
            {
                EXPECT_EQ(&koerper, static_cast<CHolzMultiPlane*>(pVorher));
                EXPECT_EQ(koerper.GetAnzahlFlaechen(), nFlaechenVorher);
                EXPECT_NEAR(Bereich(koerper, m_X).first, 0.5, kToleranz) << "not lengthened";
                continue;
            }
            const CPunkt n = fussNormale(*pSeite);
            EXPECT_NEAR(Bereich(koerper, n).first, fall.dSchnitt, kToleranz);
            int nAufDemSchnitt = 0;
            for (const CPunkt& p : Eckpunkte(koerper))
                nAufDemSchnitt += std::fabs(n.Skalarprodukt(p) - fall.dSchnitt) < kToleranz ? 1 : 0;
            // Unlengthened, the start face would reach no further than 0.309 along n.
            EXPECT_EQ(nAufDemSchnitt, 4) << "the head runs through the whole section";
    }
}

TEST_F(GratSparrenKoerper, SupportFacesAreTheUpwardFacesDroppedOntoThePlaneThatCoverEnough)
{
    const double dNeigung = 30.0 * std::acos(-1.0) / 180.0;
    const CRefPointer<CTraegerFlaeche> pSchraeg(TraegerVieleck(
        {{0, 0, 0}, {4, 0, 4 * std::tan(dNeigung)}, {4, 2, 4 * std::tan(dNeigung)}, {0, 2, 0}}));
    const CRefPointer<CTraegerFlaeche> pEben(TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}));
    // Profiles in XZ, 0.1 deep along y: a 10 m high block whose right side leans out by k per metre
    // of height, so that its normal's third component is about k.
    const auto lehnend = [](double k) { return Profilkoerper({{0, 0}, {1, 0}, {1 - 10 * k, 10}, {0, 10}}); };

    struct Fall
    {
        const char* pszName;
        CRefPointer<CHolzMultiPlane> pKoerper;
        CTraegerFlaeche* pZiel;
        std::vector<double> inhalte;
    };
    const Fall faelle[] = {
        {"a box onto a roof plane: its top, the sides level",
         HolzKisten({{{1, 0.5, 0}, {3, 1, 0.2}}}),
         pSchraeg,
         {1.0 / std::cos(dNeigung)}},
        {"a top of 0.0004", HolzKisten({{{1, 1, 0}, {1.02, 1.02, 0.2}}}), pEben, {}},
        {"a top of 0.0006", HolzKisten({{{1, 1, 0}, {1.02, 1.03, 0.2}}}), pEben, {0.0006}},
        {"a side whose normal rises by 0.0009", lehnend(0.0009), pEben, {0.1 * 0.991}},
        {"a side whose normal rises by 0.0011", lehnend(0.0011), pEben, {0.1 * 0.989, 0.1 * 0.011}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetKoerper(fall.pKoerper);
        CTraegerArray flaechen;
        m_pMuster->GetAuflageFlaechen(flaechen, pHolz, fall.pZiel, 0);
        CEbene ziel;
        fall.pZiel->GetEbene(ziel);
        std::vector<double> inhalte;
        for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
        {
            inhalte.push_back(flaechen.GetAt(i)->GetInhalt());
            FuerJedeEcke(*flaechen.GetAt(i), [&](const CPunkt& p)
                         { EXPECT_NEAR(ziel.Abstand(p), 0.0, kToleranz) << "on the plane"; });
        }
        std::sort(inhalte.begin(), inhalte.end(), std::greater<>());
        ASSERT_EQ(inhalte.size(), fall.inhalte.size());
        for (std::size_t i = 0; i < inhalte.size(); ++i)
            EXPECT_NEAR(inhalte[i], fall.inhalte[i], 1e-9);
    }
}
TEST_F(GratSparrenKoerper, TheAxisEdgeIsANewCopyOfTheHipLineRunUpwardsForAHipRafterOnItsEdge)
{
    const CRefPointer<CHolz> pHolz = HolzMit(m_pPosition, nullptr);
    const CRefPointer<CHolz> pAnderes(new CHolz(0));
    const CRefPointer<CKantenPosition> pOhneKante(new CKantenPosition);
    EXPECT_EQ(m_pMuster->GetAchsKante(nullptr, m_pPosition), nullptr);
    EXPECT_EQ(m_pMuster->GetAchsKante(pHolz, nullptr), nullptr);
    EXPECT_EQ(m_pMuster->GetAchsKante(pAnderes, m_pPosition), nullptr) << "a member of another kind";
    EXPECT_EQ(m_pMuster->GetAchsKante(pHolz, pOhneKante), nullptr);

    const CRefPointer<CObjKante> pAchse(m_pMuster->GetAchsKante(pHolz, m_pPosition));
    ASSERT_NE(pAchse, nullptr);
    EXPECT_NE(static_cast<CObjKante*>(pAchse), static_cast<CObjKante*>(m_pKante));
    EXPECT_TRUE(*pAchse->GetAnfangsPunkt() == CPunkt(0, 0, 0));
    EXPECT_TRUE(*pAchse->GetEndPunkt() == CPunkt(4, 4, 4));
}
} // namespace grat_sparren_koerper_test
