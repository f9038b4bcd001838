// The members of the project that cross a carrier plane and the missing faces they leave in it: the
// section of a body that passes through the plane, the cross-section of a purlin or bottom plate
// carried into it, and the members that cannot cross it (its own, touching, beside it, of a wall
// along the plane's wall).
#include "model/positions/HolzMuster.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "model/carriers/TraegerArray.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"

#include <gtest/gtest.h>

namespace schneidende_hoelzer_test
{
namespace
{

// A carrier plane of a wall through the corners.
class FWandEbene : public CTraegerFlaeche
{
public:
    FWandEbene(CWand* pWand, std::initializer_list<CPunkt> ecken) : m_pWand(pWand)
    {
        auto punkte = PunkteAus(ecken);
        SetPunkteBereinigt(punkte, TRUE);
    }
    CWand* GetWand() const override { return m_pWand; }
    CRefPointer<CWand> m_pWand;
};

// Members of the kind and pattern in the store, each on a carrier plane of its own unless given one,
// along the world axes unless turned to stand along z.
class SchneidendeHoelzer : public ProjektSpeicherTest
{
protected:
    void TearDown() override
    {
        Leere();
        ProjektSpeicherTest::TearDown();
    }

    // The store emptied of every member and position.
    void Leere()
    {
        m_hoelzer.clear();
        m_positionen.clear();
        GetDataBase()->Clear();
    }
    CHolz* Holz(const std::vector<std::pair<CPunkt, CPunkt>>& kisten, UINT nArt = 1203,
                CHolzMuster* pMuster = nullptr, CTraegerFlaeche* pTraeger = nullptr, bool bStehend = false)
    {
        m_positionen.push_back(
            HolzPosition(nArt, pMuster, pTraeger ? pTraeger : static_cast<CTraegerFlaeche*>(m_pEigene)));
        if (bStehend)
            m_positionen.back()->SetRahmen({CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(1, 0, 0, FALSE, FALSE),
                                            CPunkt(0, 1, 0, FALSE, FALSE), CPunkt(0, 0, 0)});
        m_hoelzer.emplace_back(new CHolz(m_positionen.back(), TRUE));
        m_hoelzer.back()->SetKoerper(HolzKisten(kisten));
        return m_hoelzer.back();
    }

    struct Ergebnis
    {
        int nHoelzer = 0;
        int nFlaechen = 0;
        double dInhalt = 0.0;
    };
    static Ergebnis Schneide(CTraegerFlaeche& tf, const std::vector<UINT>* pFilter = nullptr)
    {
        CRefObjectArray<CHolz> hoelzer;
        CTraegerArray fehlFlaechen;
        ::SchneidendeHoelzer(hoelzer, fehlFlaechen, tf, pFilter);
        Ergebnis ergebnis{static_cast<int>(hoelzer.GetSize()), static_cast<int>(fehlFlaechen.GetSize()), 0.0};
        for (int i = 1; i <= fehlFlaechen.GetSize(); ++i)
        {
            const CTraegerFlaeche& f = *fehlFlaechen.GetAt(i);
            ergebnis.dInhalt += f.GetInhalt();
            EXPECT_EQ(f.GetArt(), tf.GetArt()) << "a face of the plane";
            CPunkt schwerpunkt;
            EXPECT_TRUE(f.GetSchwerpunkt(schwerpunkt));
            EXPECT_NEAR(tf.GetEbene()->Abstand(schwerpunkt), 0.0, 1e-9) << "in the plane";
        }
        return ergebnis;
    }

    // A level plane of 4 by 1 m at height 0, facing up.
    CRefPointer<CTraegerFlaeche> m_pTF = TraegerRechteck(0.0, 4.0);
    CRefPointer<CTraegerFlaeche> m_pEigene = TraegerRechteck(0.0, 1.0, 5.0, 6.0);
    std::vector<CRefPointer<FPosition<CBasePosition>>> m_positionen;
    // The store lets a member go with its last owner outside it.
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};

TEST_F(SchneidendeHoelzer, AMemberThroughThePlaneLeavesItsSectionWithinTheOutline)
{
    const CPunkt a(1, 0.2, -1);
    const CPunkt b(1.1, 0.3, 1);
    struct Fall
    {
        const char* pName;
        CPunkt a, b;
        bool bAufTF;
        int nHoelzer;
        double dInhalt;
    };
    const CPunkt oben(0, 0, 1.5, FALSE, FALSE);
    const CPunkt weit(9, 0, 0, FALSE, FALSE);
    for (const Fall& fall : {
             Fall{"through", a, b, false, 1, 0.01},
             Fall{"on the plane itself", a, b, true, 0, 0.0},
             Fall{"ending at the plane", a, CPunkt(1.1, 0.3, 0), false, 0, 0.0},
             Fall{"above it", a + oben, b + oben, false, 0, 0.0},
             Fall{"beside its outline", a + weit, b + weit, false, 0, 0.0},
             Fall{"half over the edge of the outline", CPunkt(-0.05, 0.2, -1), CPunkt(0.05, 0.3, 1), false, 1,
                  0.005},
         })
    {
        Leere();
        Holz({{fall.a, fall.b}}, 1203, nullptr, fall.bAufTF ? static_cast<CTraegerFlaeche*>(m_pTF) : nullptr);
        const Ergebnis ergebnis = Schneide(*m_pTF);
        EXPECT_EQ(ergebnis.nHoelzer, fall.nHoelzer) << fall.pName;
        EXPECT_NEAR(ergebnis.dInhalt, fall.dInhalt, 1e-9) << fall.pName;
    }
}

TEST_F(SchneidendeHoelzer, TheKindFilterAndEdgelessMembersChooseWhatIsVisited)
{
    Holz({{CPunkt(1, 0.2, -1), CPunkt(1.1, 0.3, 1)}}, 1203);
    Holz({{CPunkt(2, 0.2, -1), CPunkt(2.1, 0.3, 1)}}, IDS_KIND_SILL);
    m_hoelzer.emplace_back(new CHolz(m_positionen.back(), TRUE));

    EXPECT_EQ(Schneide(*m_pTF).nHoelzer, 2) << "the member without a body is passed over";
    const std::vector<UINT> nurSchwellen{IDS_KIND_SILL};
    const Ergebnis schwellen = Schneide(*m_pTF, &nurSchwellen);
    EXPECT_EQ(schwellen.nHoelzer, 1);
    EXPECT_NEAR(schwellen.dInhalt, 0.01, 1e-9);
    const std::vector<UINT> keine{IDS_KIND_CORNER_STUD};
    EXPECT_EQ(Schneide(*m_pTF, &keine).nFlaechen, 0);
}

// A member standing along z whose body leaves a gap where the plane runs: its section is empty, so
// only a purlin or a bottom plate leaves its cross-section.
TEST_F(SchneidendeHoelzer, APurlinOrBottomPlateSquareToThePlaneLeavesItsCrossSectionCarriedIntoIt)
{
    const std::vector<std::pair<CPunkt, CPunkt>> mitLuecke = {{CPunkt(1, 0.2, -1), CPunkt(1.1, 0.3, -0.2)},
                                                              {CPunkt(1, 0.2, 0.3), CPunkt(1.1, 0.3, 1)}};
    struct Fall
    {
        const char* pName;
        UINT nArt;
        bool bPfette;
        int nHoelzer;
    };
    for (const Fall& fall : {Fall{"a plain rafter", 1203, false, 0}, Fall{"a purlin", 40006, true, 1},
                             Fall{"a bottom plate", IDS_KIND_SILL, false, 1}})
    {
        Leere();
        const CRefPointer<CHolzMuster> pMuster(fall.bPfette ? new CPfette : new CHolzMuster);
        Holz(mitLuecke, fall.nArt, pMuster, nullptr, true);
        const Ergebnis ergebnis = Schneide(*m_pTF);
        EXPECT_EQ(ergebnis.nHoelzer, fall.nHoelzer) << fall.pName;
        EXPECT_NEAR(ergebnis.dInhalt, 0.01 * fall.nHoelzer, 1e-9) << fall.pName;
    }
    Leere();
    Holz(mitLuecke, IDS_KIND_SILL, nullptr, nullptr, false);
    EXPECT_EQ(Schneide(*m_pTF).nHoelzer, 0) << "a bottom plate along the plane";
}

// A wall plane across x = 2, the wall running along y, its load-bearing layer 0.1 thick.
class SchneidendeHoelzerInWand : public SchneidendeHoelzer
{
protected:
    SchneidendeHoelzerInWand() { m_pWandTF->m_pWand->GetSchichten()->SetStaerke(0, 0.1); }
    CRefPointer<FWandEbene> m_pWandTF{
        new FWandEbene(new FStreckenWand(CPunkt(2, 0, 0), CPunkt(2, 4, 0)),
                       {CPunkt(2, 0, 0), CPunkt(2, 4, 0), CPunkt(2, 4, 3), CPunkt(2, 0, 3)})};
};

TEST_F(SchneidendeHoelzerInWand, AMemberOfAWallAlongThePlanesWallDoesNotCrossIt)
{
    const CPunkt a(1.5, 0.2, 0.2);
    const CPunkt b(2.5, 0.3, 0.4);
    for (const auto& [ende, nHoelzer] : {std::pair{CPunkt(2, 8, 0), 0}, std::pair{CPunkt(6, 0.2, 0), 1}})
    {
        Leere();
        const CRefPointer<FWandEbene> pAndere(new FWandEbene(
            new FStreckenWand(CPunkt(2, 4, 0), ende), {CPunkt(0, 6, 0), CPunkt(1, 6, 0), CPunkt(1, 6, 1)}));
        Holz({{a, b}}, 1203, nullptr, pAndere);
        const Ergebnis ergebnis = Schneide(*m_pWandTF);
        EXPECT_EQ(ergebnis.nHoelzer, nHoelzer);
        EXPECT_NEAR(ergebnis.dInhalt, 0.02 * nHoelzer, 1e-9);
    }
}

TEST_F(SchneidendeHoelzerInWand, APurlinEndingWithinTheLoadBearingLayerLeavesItsCrossSection)
{
    const CRefPointer<CHolzMuster> pPfette(new CPfette);
    Holz({{CPunkt(0, 0.2, 0.2), CPunkt(1.95, 0.3, 0.4)}}, 40006, pPfette);
    const Ergebnis ergebnis = Schneide(*m_pWandTF);
    EXPECT_EQ(ergebnis.nHoelzer, 1);
    EXPECT_NEAR(ergebnis.dInhalt, 0.02, 1e-9);

    m_pWandTF->m_pWand->GetSchichten()->SetStaerke(0, 0.0);
    EXPECT_EQ(Schneide(*m_pWandTF).nHoelzer, 0) << "without the layer it stops short of the wall";
}
} // namespace
} // namespace schneidende_hoelzer_test
