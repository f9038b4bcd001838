// The default roof timber of the shipped timber macros ("Holzmakro": rafters 0.1 x 0.18 at 0.7,
// purlins 0.16 x 0.24) on a computed 10 x 8 hipped house: every roof plane gets rafter members of
// that width, no two neighbours further apart than the spacing, and a spacing the user entered
// stays through the next recalculation; numbered by kind 1, the rafters of each plane are named by
// the active storey's part, the plane's label and their running number along the division; the
// purlins the macros gave the roof planes stay through a roof edit, and a side turned into a gable
// keeps none; every complete recalculation gives the hips their rafters.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"

#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/ProgrammTraegerFlaechenDienste.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/machining/FirstSpalt.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/BauvorhabenEinstellungen.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/Double.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace standard_dach_hoelzer_test
{
// The face kinds of a member's top and of its two ends.
constexpr int kOberseite = 1;
constexpr int kAnfangsFlaeche = 5;
constexpr int kEndFlaeche = 6;

class StandardDachHoelzer : public TamrolDachRechteckMitHoelzernTest
{
protected:
    // The places of the division's positions that carry members.
    static std::vector<double> RafterPlaces(const CTeilung& teilung)
    {
        std::vector<double> places;
        const CTeilungsListe& liste = teilung.GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            if (const CTeilungsPosition* pPosition = liste.GetNext(pos); pPosition->GetHolzAnzahl() > 0)
                places.push_back(pPosition->GetPosition());
        return places;
    }

    // A hip's run in plan, from its carrier line alone: from the foot up to the upper point.
    struct SGratLauf
    {
        CPunkt fuss;
        CPunkt kopf;
        CPunkt u;
        double dGrundLaenge = 0.0;
        explicit SGratLauf(const CTraegerKante& linie)
            : fuss(*linie.GetAnfangsPunkt()), kopf(*linie.GetEndPunkt())
        {
            if (kopf.z < fuss.z)
                std::swap(fuss, kopf);
            u = kopf - fuss;
            u.z = 0.0;
            dGrundLaenge = u.Betrag();
            u.Normiere();
        }
        double Entlang(const CPunkt& p) const { return u.x * (p.x - fuss.x) + u.y * (p.y - fuss.y); }
        double Abstand(const CPunkt& p) const
        {
            return std::fabs(u.x * (p.y - fuss.y) - u.y * (p.x - fuss.x));
        }
    };

    // The hips that lie on an edge position with its carrier line, each with that position.
    static std::vector<std::pair<const CHolz*, const CKantenPosition*>> GratPositionen()
    {
        std::vector<std::pair<const CHolz*, const CKantenPosition*>> grate;
        for (const CHolz* pGrat : Hoelzer<CGratSparren>())
            if (const auto* pPosition = dynamic_cast<const CKantenPosition*>(pGrat->GetPosition());
                pPosition && pPosition->GetTraegerKante())
                grate.emplace_back(pGrat, pPosition);
        return grate;
    }

    // The store's members whose pattern is a T.
    template <class T> static std::vector<CHolz*> Hoelzer()
    {
        std::vector<CHolz*> hoelzer;
        CTypIter<CHolz> iter;
        while (CHolz* pHolz = iter.GetNext())
            if (dynamic_cast<const T*>(pHolz->GetMuster()))
                hoelzer.push_back(pHolz);
        return hoelzer;
    }

    // The corners of the member's top, each once: a body operation may hand the top back in pieces.
    static std::vector<CPunkt> Oberseite(const CHolz& holz)
    {
        std::vector<CPunkt> ecken;
        const CHolzMultiPlane& koerper = *holz.GetKoerper();
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            if (const auto* pFlaeche = KindCast<const CHolzFlaeche>(koerper.GetFlaeche(i));
                pFlaeche && pFlaeche->GetFlaechenArt() == kOberseite)
                FuerJedeEcke(*pFlaeche,
                             [&](const CPunkt& p)
                             {
                                 if (std::none_of(ecken.begin(), ecken.end(),
                                                  [&](const CPunkt& q) { return q.Abstand(p) < 1e-6; }))
                                     ecken.push_back(p);
                             });
        return ecken;
    }

    // The area of the member's top, over all its pieces.
    static double OberseitenInhalt(const CHolz& holz)
    {
        double dInhalt = 0.0;
        const CHolzMultiPlane& koerper = *holz.GetKoerper();
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            if (auto* pFlaeche = KindCast<CHolzFlaeche>(koerper.GetFlaeche(i));
                pFlaeche && pFlaeche->GetFlaechenArt() == kOberseite)
                dInhalt += pFlaeche->BerechneInhalt();
        return dInhalt;
    }

    // A hip with the jack rafters against it: those on its own roof planes whose top comes up to the
    // hip along its run.
    struct SGratMitSchiftern
    {
        SGratLauf lauf;
        double dHalbeBreite;
        std::vector<CHolz*> schifter;
    };
    static std::vector<SGratMitSchiftern> GrateMitSchiftern()
    {
        std::vector<SGratMitSchiftern> grate;
        for (const auto& [pGrat, pPosition] : GratPositionen())
        {
            CTraegerFlaeche* pSeiteA = nullptr;
            CTraegerFlaeche* pSeiteB = nullptr;
            pPosition->GetTraegerFlaechen(pSeiteA, pSeiteB);
            EXPECT_TRUE(pSeiteA && pSeiteB) << "the hip's two roof planes";
            SGratMitSchiftern grat{
                SGratLauf(*pPosition->GetTraegerKante()), pGrat->GetQuerschnittsBreite() / 2.0, {}};
            const SGratLauf& lauf = grat.lauf;
            for (CHolz* pSparren : Hoelzer<CSparren>())
            {
                const std::vector<CPunkt> oben = Oberseite(*pSparren);
                const bool bAmGrat = std::any_of(oben.begin(), oben.end(),
                                                 [&](const CPunkt& p)
                                                 {
                                                     return lauf.Abstand(p) < grat.dHalbeBreite + 0.02 &&
                                                            lauf.Entlang(p) > -0.02 &&
                                                            lauf.Entlang(p) < lauf.dGrundLaenge + 0.02;
                                                 });
                const auto aufSeite = [&](const CTraegerFlaeche* pSeite)
                {
                    return pSeite && !oben.empty() &&
                           std::all_of(oben.begin(), oben.end(),
                                       [&](const CPunkt& p)
                                       { return std::fabs(pSeite->GetEbene()->Abstand(p)) < 1e-6; });
                };
                if (bAmGrat && (aufSeite(pSeiteA) || aufSeite(pSeiteB)))
                    grat.schifter.push_back(pSparren);
            }
            grate.push_back(std::move(grat));
        }
        return grate;
    }

    // The corners of the jack's top on the hip's side; fails the test for a corner inside the hip.
    static std::vector<CPunkt> EndeAnDerSeite(const CHolz& schifter, const SGratMitSchiftern& grat)
    {
        std::vector<CPunkt> ende;
        for (const CPunkt& p : Oberseite(schifter))
        {
            EXPECT_GE(grat.lauf.Abstand(p), grat.dHalbeBreite - 1e-6)
                << "a top corner inside the hip at " << p.x << ", " << p.y;
            if (std::fabs(grat.lauf.Abstand(p) - grat.dHalbeBreite) < 1e-6)
                ende.push_back(p);
        }
        return ende;
    }
};

TEST_F(StandardDachHoelzer, EveryRoofPlaneGetsRaftersOfTheMacrosSectionAtItsSpacing)
{
    const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>();
    ASSERT_NE(pMakro, nullptr);
    ASSERT_NE(pMakro->m_Holzmakro_1, 0) << "the shipped settings make rafters";
    const double eps = GeoEps();
    ASSERT_EQ(m_Seiten.size(), 4u);
    for (std::size_t i = 0; i < m_Seiten.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CTeilung* pTeilung = m_Seiten[i]->GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr);
        EXPECT_DOUBLE_EQ(pTeilung->GetAbstand(), pMakro->m_Holzmakro_4);
        const std::vector<double> places = RafterPlaces(*pTeilung);
        ASSERT_GE(places.size(), 2u) << "a plane 8 or 10 m long carries rafters";
        for (std::size_t k = 1; k < places.size(); ++k)
            EXPECT_LE(places[k] - places[k - 1], pMakro->m_Holzmakro_4 + eps) << k;

        const CTeilungsListe& liste = pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
            {
                const CHolz* pHolz = pPosition->GetHolzNr(n);
                ASSERT_NE(pHolz, nullptr);
                ASSERT_NE(pHolz->GetKoerper(), nullptr);
                EXPECT_NEAR(pHolz->GetQuerschnittsBreite(), pMakro->m_Holzmakro_2, 1e-6)
                    << "the rafter's width";
                EXPECT_NEAR(pHolz->GetQuerschnittsHoehe(), pMakro->m_Holzmakro_3, 1e-6)
                    << "the rafter's thickness";
            }
        }
    }
}

TEST_F(StandardDachHoelzer, ASpacingTheUserEnteredStays)
{
    CTeilung* pTeilung = m_Seiten[0]->GetSparrenTeilung();
    ASSERT_NE(pTeilung, nullptr);
    // As the division's dialog takes the user's entry.
    pTeilung->CreateValueMap();
    const CValueMap* pWerte = pTeilung->GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    const int nIndex = pWerte->FindId(IDS_TEILUNG_ABSTAND);
    ASSERT_GE(nIndex, 0);
    auto* pAbstand = static_cast<Double*>(pWerte->GetValue(nIndex));
    pAbstand->m_Value = 0.625;
    pAbstand->m_Status = CBasisWert::kEntered;
    pTeilung->DeleteValueMap();
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    EXPECT_DOUBLE_EQ(pTeilung->GetAbstand(), 0.625);
    const std::vector<double> places = RafterPlaces(*pTeilung);
    ASSERT_GE(places.size(), 2u);
    for (std::size_t k = 1; k < places.size(); ++k)
        EXPECT_LE(places[k] - places[k - 1], 0.625 + GeoEps()) << k;
}
TEST_F(StandardDachHoelzer, NumberingNamesEachPlanesRaftersByItsLabelAndTheirPlaceAlongIt)
{
    // The program's answers to which storey is active, as the application installs them.
    const CProgrammBerechnungsPhasen phasen;
    const CProgrammTraegerFlaechenDienste dienste(m_Holzmakros.Settings());
    const CGeschoss* pGeschoss = GetBauvorhaben()->GetDachgrundGeschoss();
    ASSERT_NE(pGeschoss, nullptr);
    const std::string strGeschossTeil = (std::string(pGeschoss->GetName()) + "    ").substr(0, 4);
    ASSERT_NE(strGeschossTeil, "    ") << "the roof-ground storey has a name";
    CNummern nummern(CNummern::kSparren);
    std::vector<int> labels;
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : m_Seiten)
    {
        const CTeilung* pTeilung = pSeite->GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr);
        const CTeilungsListe& liste = pTeilung->GetPositionen();
        int nLaufend = 0;
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            if (pPosition->GetHolzAnzahl() == 0)
                continue;
            ASSERT_EQ(pPosition->GetHolzAnzahl(), 1) << "a plain rafter is one member";
            const CHolz* pHolz = pPosition->GetHolzNr(1);
            const int h = pHolz->GetTraegerNummer();
            if (nLaufend == 0)
                labels.push_back(h);
            char szErwartet[32];
            std::snprintf(szErwartet, sizeof szErwartet, "/%02d/%02d0%02d", h, h, ++nLaufend);
            EXPECT_EQ(std::string(pHolz->GetBezeichnung()), strGeschossTeil + szErwartet);
        }
        EXPECT_GE(nLaufend, 2);
    }
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 4})) << "the planes' labels in the order of the sides";
}
TEST_F(StandardDachHoelzer, TheRoofPlanesKeepTheirPurlinsWhenASideBecomesAGable)
{
    const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>();
    ASSERT_NE(pMakro, nullptr);
    m_Seiten[0]->m_Neigung = Winkel(kPi / 2);
    m_Seiten[0]->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kGiebel);
    m_Seiten[0]->SetDachflaechenGeaendert(TRUE);
    CHausGrund* pHausGrund = GetBauvorhaben()->GetDachgrundGeschoss()->GetHausGrund(1);
    ASSERT_NE(pHausGrund, nullptr);
    pHausGrund->m_bDachBerechnen = TRUE;
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    for (std::size_t i = 1; i < m_Seiten.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CFlaechenPosition* pPfette = m_Seiten[i]->GetPfettenPosition();
        ASSERT_NE(pPfette, nullptr);
        ASSERT_EQ(pPfette->GetHolzAnzahl(), 1) << "the roof plane's purlin";
        const CHolz* pHolz = pPfette->GetHolzNr(1);
        ASSERT_NE(pHolz->GetKoerper(), nullptr);
        EXPECT_NEAR(pHolz->GetQuerschnittsBreite(), pMakro->m_Holzmakro_6, 1e-6);
        EXPECT_NEAR(pHolz->GetQuerschnittsHoehe(), pMakro->m_Holzmakro_7, 1e-6);
    }
    // The gable has no roof plane: the purlin it had there keeps no member.
    const CFlaechenPosition* pGiebelPfette = m_Seiten[0]->GetPfettenPosition();
    EXPECT_TRUE(!pGiebelPfette || pGiebelPfette->GetHolzAnzahl() == 0);
    EXPECT_EQ(Hoelzer<CPfette>().size(), m_Seiten.size() - 1);
}
TEST_F(StandardDachHoelzer, TheRecalculationGivesTheHipsTheirRafters)
{
    const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>();
    ASSERT_NE(pMakro, nullptr);
    ASSERT_NE(pMakro->m_Holzmakro_14, 0) << "the shipped settings make hip rafters";
    // The timber macros run with the full computation a new project asks for; the house computed
    // again, as Ctrl+Q does, keeps its four hips' rafters.
    GetGesamtBerechnung()->SetVollBerechnungAngefordert(TRUE);
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    for (int nLauf = 1; nLauf <= 3; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        const std::vector<CHolz*> grate = Hoelzer<CGratSparren>();
        ASSERT_EQ(grate.size(), 4u) << "one member on each hip of the hipped rectangle";
        for (const CHolz* pHolz : grate)
            EXPECT_NEAR(pHolz->GetQuerschnittsBreite(), pMakro->m_Holzmakro_15, 1e-6);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }
}
// Each hip ends plumb at the ridge point, as its head pattern there asks, not square to its axis:
// worked out from the hip's line and its upper end alone, every face of the body that faces up the
// hip's run near that end stands vertical, and no corner reaches past the ridge point in plan.
TEST_F(StandardDachHoelzer, EachHipRaftersUpperEndIsCutPlumbAtTheRidgePoint)
{
    const auto grate = GratPositionen();
    ASSERT_EQ(grate.size(), 4u) << "each hip on its carrier line";
    for (const auto& [pGrat, pPosition] : grate)
    {
        ASSERT_NE(pGrat->GetKoerper(), nullptr);
        const SGratLauf lauf(*pPosition->GetTraegerKante());
        SCOPED_TRACE(testing::Message() << "hip up to " << lauf.kopf.x << ", " << lauf.kopf.y);

        const CHolzMultiPlane& koerper = *pGrat->GetKoerper();
        int nKopfFlaechen = 0;
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& flaeche = *koerper.GetFlaeche(i);
            double dNaechste = DBL_MAX;
            FuerJedeEcke(flaeche,
                         [&](const CPunkt& p)
                         {
                             dNaechste = std::min(dNaechste, lauf.dGrundLaenge - lauf.Entlang(p));
                             EXPECT_LE(lauf.Entlang(p), lauf.dGrundLaenge + 1e-6)
                                 << "a corner past the ridge point at " << p.x << ", " << p.y << ", " << p.z;
                         });
            const CPunkt n = *flaeche.GetNormale();
            const auto* pHolzFlaeche = KindCast<const CHolzFlaeche>(&flaeche);
            const bool bKopf =
                pHolzFlaeche && (pHolzFlaeche->GetFlaechenArt() == 5 || pHolzFlaeche->GetFlaechenArt() == 6);
            if (!bKopf || dNaechste > 0.05 || lauf.u.x * n.x + lauf.u.y * n.y < 0.3)
                continue;
            ++nKopfFlaechen;
            EXPECT_NEAR(n.z, 0.0, 1e-6) << "an upper end face that is not plumb";
        }
        EXPECT_GE(nKopfFlaechen, 1) << "the hip's upper end";
    }
}
// Every jack rafter against a hip ends at the hip's side, not at the hip's line half the hip's
// width inside it; those beside the hip's upper end, where the hip meets the ridge, straddle the
// hip's plumb end and must still end against its side over their whole width. Worked out from the
// hip alone, its side on a roof plane is the line half the hip's width off the hip line in plan:
// the jack's top keeps out of that strip, and both corners of its end lie on the side's line.
TEST_F(StandardDachHoelzer, EveryJackRafterAgainstAHipIsCutAlongTheHipsSideOverItsWholeWidth)
{
    const auto grate = GrateMitSchiftern();
    ASSERT_EQ(grate.size(), 4u) << "each hip on its carrier line";
    for (const SGratMitSchiftern& grat : grate)
    {
        const CPunkt& kopf = grat.lauf.kopf;
        SCOPED_TRACE(testing::Message() << "hip up to " << kopf.x << ", " << kopf.y);
        int nAmKopf = 0;
        for (const CHolz* pSchifter : grat.schifter)
        {
            const std::vector<CPunkt> oben = Oberseite(*pSchifter);
            nAmKopf +=
                std::any_of(oben.begin(), oben.end(),
                            [&](const CPunkt& p) { return std::hypot(p.x - kopf.x, p.y - kopf.y) < 0.2; });
            EXPECT_EQ(EndeAnDerSeite(*pSchifter, grat).size(), 2u)
                << "the end's two top corners on the hip's side";
        }
        EXPECT_GE(grat.schifter.size(), 4u) << "jacks along the hip on both its planes";
        EXPECT_GE(nAmKopf, 1) << "a jack beside the hip's upper end";
    }
}
// A jack rafter recomputed with a machining on it, as the queue after the automatic machinings
// recomputes it, ends against the hip as it did: the update then also runs the notch computation,
// which cuts the birdsmouth at the plate and may hand the faces back in pieces, but the top keeps its
// area, no corner of it comes inside the hip, and the end's two corners stay where they were.
TEST_F(StandardDachHoelzer, AJackRecomputedWithAMachiningKeepsItsCutAlongTheHipsSide)
{
    ASSERT_TRUE(CHolz::AutomatischeKerven()) << "the shipped settings notch the rafters";
    const auto grate = GrateMitSchiftern();
    ASSERT_EQ(grate.size(), 4u) << "each hip on its carrier line";
    for (const SGratMitSchiftern& grat : grate)
    {
        SCOPED_TRACE(testing::Message() << "hip up to " << grat.lauf.kopf.x << ", " << grat.lauf.kopf.y);
        ASSERT_GE(grat.schifter.size(), 4u) << "jacks along the hip on both its planes";
        for (CHolz* pSchifter : grat.schifter)
        {
            SCOPED_TRACE(pSchifter->GetBezeichnung());
            const double dInhalt = OberseitenInhalt(*pSchifter);
            const std::vector<CPunkt> ende = EndeAnDerSeite(*pSchifter, grat);
            // A ridge gap cuts nothing where no ridge purlin has a gap: what changes is the update.
            const CRefPointer<CFirstSpalt> pSpalt(new CFirstSpalt(*pSchifter, TRUE));
            ASSERT_TRUE(pSchifter->Aktualisieren(TRUE));
            EXPECT_NEAR(OberseitenInhalt(*pSchifter), dInhalt, 1e-9);
            const std::vector<CPunkt> nachher = EndeAnDerSeite(*pSchifter, grat);
            ASSERT_EQ(nachher.size(), ende.size()) << "the end's corners on the hip's side";
            for (const CPunkt& p : ende)
                EXPECT_TRUE(std::any_of(nachher.begin(), nachher.end(),
                                        [&](const CPunkt& q) { return q.Abstand(p) < 1e-6; }))
                    << "the end's corner at " << p.x << ", " << p.y << ", " << p.z << " moved";
        }
    }
}
// The ridge purlin the macros lay hangs its cleat divisions on tie planes made from its roof planes,
// which a complete recalculation does not take for divisions whose plane has gone.
// The house is symmetric about its two middle lines: each rafter has its mirror image on the opposite
// plane and at the mirrored place of its own plane, of the same length, and each ends at the eaves as
// the rafter pattern's start head says (square to the rafter), whatever order the computation met
// the eaves and the areas beside it in.
TEST_F(StandardDachHoelzer, MirroredRaftersHaveEqualLengthsAndFeetCutAsThePatternSays)
{
    struct SSparren
    {
        std::size_t nFlaeche;
        double dStelle;
        const CHolz* pHolz;
        std::vector<CPunkt> ecken;
    };
    std::vector<SSparren> sparren;
    CPunkt minimum(DBL_MAX, DBL_MAX, DBL_MAX);
    CPunkt maximum(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    ASSERT_EQ(m_Seiten.size(), 4u);
    for (std::size_t i = 0; i < m_Seiten.size(); ++i)
    {
        const CTeilung* pTeilung = m_Seiten[i]->GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr);
        const CTeilungsListe& liste = pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPosition* pPosition = liste.GetNext(pos);
            for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
            {
                const CHolz* pHolz = pPosition->GetHolzNr(n);
                ASSERT_TRUE(pHolz && pHolz->GetKoerper());
                SSparren s{i, pPosition->GetPosition(), pHolz, {}};
                const CHolzMultiPlane& koerper = *pHolz->GetKoerper();
                for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
                    FuerJedeEcke(*koerper.GetFlaeche(f),
                                 [&](const CPunkt& p)
                                 {
                                     if (std::ranges::none_of(s.ecken, [&](const CPunkt& q)
                                                              { return q.Abstand(p) < 1e-6; }))
                                         s.ecken.push_back(p);
                                 });
                for (const CPunkt& p : s.ecken)
                {
                    minimum = CPunkt(std::min(minimum.x, p.x), std::min(minimum.y, p.y), 0.0);
                    maximum = CPunkt(std::max(maximum.x, p.x), std::max(maximum.y, p.y), 0.0);
                }
                sparren.push_back(std::move(s));
            }
        }
    }
    ASSERT_GE(sparren.size(), 8u);
    const CPunkt mitte = 0.5 * (minimum + maximum);
    const std::vector<std::pair<const char*, CPunkt>> spiegel = {
        {"across the long middle line", {1.0, -1.0, 1.0}},
        {"across the short middle line", {-1.0, 1.0, 1.0}}};
    const auto gleicheEcken = [](const std::vector<CPunkt>& a, const std::vector<CPunkt>& b)
    {
        return a.size() == b.size() &&
               std::ranges::all_of(
                   a, [&](const CPunkt& p)
                   { return std::ranges::any_of(b, [&](const CPunkt& q) { return q.Abstand(p) < 1e-4; }); });
    };
    for (const SSparren& s : sparren)
    {
        SCOPED_TRACE(::testing::Message() << "plane " << s.nFlaeche + 1 << ", the rafter at " << s.dStelle);
        for (const auto& [pWo, faktor] : spiegel)
        {
            std::vector<CPunkt> gespiegelt;
            for (const CPunkt& p : s.ecken)
                gespiegelt.emplace_back(mitte.x + faktor.x * (p.x - mitte.x),
                                        mitte.y + faktor.y * (p.y - mitte.y), p.z);
            const auto bild = std::ranges::find_if(sparren, [&](const SSparren& t)
                                                   { return gleicheEcken(t.ecken, gespiegelt); });
            if (bild == sparren.end())
            {
                ADD_FAILURE() << "no rafter is its mirror image " << pWo;
                continue;
            }
            EXPECT_NEAR(bild->pHolz->GetLaenge(), s.pHolz->GetLaenge(), 1e-6) << pWo;
        }

        // The foot: of the two end faces the lower one; square to the rafter, it stands square on
        // the top face as well.
        const CHolzMultiPlane& koerper = *s.pHolz->GetKoerper();
        const CHolzFlaeche* pFuss = nullptr;
        const CHolzFlaeche* pOben = nullptr;
        double dFussHoehe = DBL_MAX;
        for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
        {
            const auto* pFlaeche = KindCast<const CHolzFlaeche>(koerper.GetFlaeche(f));
            if (!pFlaeche)
                continue;
            if (pFlaeche->GetFlaechenArt() == kOberseite)
                pOben = pFlaeche;
            if (pFlaeche->GetFlaechenArt() != kAnfangsFlaeche && pFlaeche->GetFlaechenArt() != kEndFlaeche)
                continue;
            double dHoehe = DBL_MAX;
            FuerJedeEcke(*pFlaeche, [&](const CPunkt& p) { dHoehe = std::min(dHoehe, p.z); });
            if (dHoehe < dFussHoehe)
            {
                dFussHoehe = dHoehe;
                pFuss = pFlaeche;
            }
        }
        ASSERT_TRUE(pFuss && pOben) << "the rafter's foot and top";
        EXPECT_NEAR(pFuss->GetNormale()->Skalarprodukt(*pOben->GetNormale()), 0.0, 1e-6)
            << "the foot is cut square to the rafter";
    }
}

TEST_F(StandardDachHoelzer, TheRidgePurlinKeepsItsMemberAndItsCleatsThroughEveryRecalculation)
{
    GetGesamtBerechnung()->SetVollBerechnungAngefordert(TRUE);
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    for (int nLauf = 1; nLauf <= 2; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        std::vector<const CKantenPosition*> pfetten;
        CTypIter<CKantenPosition> iter;
        while (const CKantenPosition* pPosition = iter.GetNext())
            if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
                pfetten.push_back(pPosition);
        ASSERT_EQ(pfetten.size(), 1u) << "one purlin on the hipped rectangle's ridge";
        EXPECT_EQ(pfetten.front()->GetHolzAnzahl(), 1) << "the ridge purlin's member";
        const CRefObjectArray<CZangenTeilung>& teilungen = pfetten.front()->GetZangenTeilungen();
        ASSERT_GT(teilungen.GetSize(), 0) << "the ridge purlin hangs its cleats";
        for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        {
            const CZangenTeilung* pTeilung = teilungen.GetAt(i);
            ASSERT_NE(pTeilung, nullptr);
            EXPECT_TRUE(pTeilung->IsInDataBase());
            const CTraegerFlaeche* pFlaeche = pTeilung->GetTraegerFlaeche();
            ASSERT_NE(pFlaeche, nullptr) << "the cleats' tie plane";
            EXPECT_EQ(pFlaeche->GetArt(), CTraegerFlaeche::kArtZangen);
        }
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }
}
// The ridge cleats' tie plane is the hipped roof's level section at their height: from the cleats'
// roof plane across the ridge to the plane facing it, along the eaves from the hips' section less
// far past the farther end by the eaves allowance; worked out here from the planes' equations
// alone. The cleats span it.
TEST_F(StandardDachHoelzer, TheRidgeCleatsTiePlaneIsTheRoofsLevelSectionAndTheCleatsSpanIt)
{
    // The program's answers to which storey is active, whose roof planes the section meets.
    const CProgrammBerechnungsPhasen phasen;
    const CProgrammTraegerFlaechenDienste dienste(m_Holzmakros.Settings());
    GetGesamtBerechnung()->SetVollBerechnungAngefordert(TRUE);
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    const CZangenTeilung* pTeilung = nullptr;
    CTypIter<CKantenPosition> iter;
    while (const CKantenPosition* pPosition = iter.GetNext())
        if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()) &&
            pPosition->GetZangenTeilungen().GetSize() > 0)
            pTeilung = pPosition->GetZangenTeilungen().GetAt(pPosition->GetZangenTeilungen().m_nBase);
    ASSERT_NE(pTeilung, nullptr) << "the ridge purlin's cleats";
    ASSERT_LT(std::fabs(pTeilung->GetVersatzLinks().m_Value) +
                  std::fabs(pTeilung->GetVersatzRechts().m_Value),
              1e-9)
        << "the oracle below takes the cleats without offsets";
    const CTraegerFlaeche* pEbene = pTeilung->GetTraegerFlaeche();
    const CTraegerFlaeche* pDach = pTeilung->GetBezugsTraegerFlaeche();
    ASSERT_NE(pEbene, nullptr);
    ASSERT_NE(pDach, nullptr);
    const double h = pEbene->GetBezugspunkt().z;
    const CBauvorhabenEinstellungen* pEinstellungen = GetEinstellungen<CBauvorhabenEinstellungen>();
    ASSERT_NE(pEinstellungen, nullptr);
    const double g = pEinstellungen->m_Grundeinstellung_6;

    // Each roof plane n . p = d meets the level z = h in the plan line n.x x + n.y y = d - n.z h.
    struct Linie
    {
        double a, b, c;
    };
    auto linie = [h](const CTraegerFlaeche& f)
    {
        CEbene e;
        f.GetEbene(e);
        const CPunkt& n = e.GetNormale();
        return Linie{n.x, n.y, e.GetD() - n.z * h};
    };
    auto schnitt = [h](const Linie& p, const Linie& q)
    {
        const double det = p.a * q.b - p.b * q.a;
        return CPunkt((p.c * q.b - p.b * q.c) / det, (p.a * q.c - p.c * q.a) / det, h);
    };
    const Linie basis = linie(*pDach);
    auto planNormale = [](const Linie& l) { return (1.0 / std::hypot(l.a, l.b)) * CPunkt(l.a, l.b, 0.0); };
    std::optional<Linie> gegen;
    std::vector<Linie> grate;
    for (const CTraegerFlaeche* pFlaeche : erstes_haus::DachTraegerFlaechen())
    {
        const Linie l = linie(*pFlaeche);
        const double c = planNormale(l).Skalarprodukt(planNormale(basis));
        if (c < -0.999)
            gegen = l;
        else if (std::fabs(c) < 1e-3)
            grate.push_back(l);
    }
    ASSERT_TRUE(gegen.has_value()) << "the plane across the ridge";
    ASSERT_EQ(grate.size(), 2u) << "the two hip ends";
    // The section's ends on both long planes, and how far they reach along the eaves.
    const CPunkt u = pDach->GetRichtungsvektor();
    auto entlang = [&](const CPunkt& p) { return (p - pDach->GetBezugspunkt()).Skalarprodukt(u); };
    const CPunkt vorn = schnitt(basis, grate[0]), hinten = schnitt(*gegen, grate[0]);
    double dVon = 1e9, dBis = -1e9;
    for (const Linie& grat : grate)
        for (const Linie& seite : {basis, *gegen})
        {
            dVon = std::min(dVon, entlang(schnitt(seite, grat)));
            dBis = std::max(dBis, entlang(schnitt(seite, grat)));
        }
    auto bei = [&](const CPunkt& aufLinie, double s) { return aufLinie + (s - entlang(aufLinie)) * u; };
    const std::vector<CPunkt> erwartet = {bei(vorn, dVon - g), bei(vorn, dBis + g), bei(hinten, dBis + g),
                                          bei(hinten, dVon - g)};
    EXPECT_TRUE(HatEcken(*pEbene, erwartet, 1e-6));

    // Each cleat runs across the section, from one plane to the other.
    const double dBreite = std::fabs(planNormale(basis).Skalarprodukt(hinten - vorn));
    int nHoelzer = 0;
    const CTeilungsListe& liste = pTeilung->GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
    {
        const CTeilungsPosition* pPosition = liste.GetNext(pos);
        for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i, ++nHoelzer)
            EXPECT_NEAR(pPosition->GetHolzNr(i)->GetLaenge(), dBreite, 0.05) << "cleat " << i;
    }
    EXPECT_GT(nHoelzer, 0) << "the cleats have their members";
}

// The macros' wall-plate purlins leave the eaves where the profile has them: a second recalculation
// gives every member, the ridge purlin's among them, the body the first gave it.
TEST_F(StandardDachHoelzer, ASecondRecalculationKeepsEveryMemberWithItsBody)
{
    struct SHolzLage
    {
        std::string strMuster;
        CPunkt minimum, maximum;
    };
    const auto lagen = []
    {
        std::vector<SHolzLage> lagen;
        CTypIter<CHolz> iter;
        while (const CHolz* pHolz = iter.GetNext())
        {
            SHolzLage lage{typeid(*pHolz->GetMuster()).name(), {}, {}};
            if (pHolz->GetHuellQuaderMitKopf(lage.minimum, lage.maximum))
                lagen.push_back(lage);
        }
        // Rounded, so that noise in the last digits cannot reorder members of one place.
        const auto schluessel = [](const SHolzLage& l)
        {
            const auto mm = [](double d) { return std::lround(d * 1000.0); };
            return std::tuple(l.strMuster, mm(l.minimum.x), mm(l.minimum.y), mm(l.minimum.z), mm(l.maximum.x),
                              mm(l.maximum.y), mm(l.maximum.z));
        };
        std::ranges::sort(lagen, {}, schluessel);
        return lagen;
    };
    const std::vector<SHolzLage> erste = lagen();
    ASSERT_EQ(std::ranges::count(erste, std::string(typeid(CKantenPfette).name()), &SHolzLage::strMuster), 1)
        << "the ridge purlin";
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    const std::vector<SHolzLage> zweite = lagen();
    ASSERT_EQ(zweite.size(), erste.size());
    for (std::size_t i = 0; i < erste.size(); ++i)
    {
        SCOPED_TRACE(erste[i].strMuster);
        EXPECT_EQ(zweite[i].strMuster, erste[i].strMuster);
        EXPECT_TRUE(PunktNahe(zweite[i].minimum, erste[i].minimum, 1e-6)) << i;
        EXPECT_TRUE(PunktNahe(zweite[i].maximum, erste[i].maximum, 1e-6)) << i;
    }
}
// A shed dormer confirmed on the house with the macros' timber keeps its roof through the
// recalculations that give the house its members.
TEST_F(StandardDachHoelzer, AShedDormerKeepsItsRoofThroughTheRecalculations)
{
    const CProgrammBerechnungsPhasen phasen;
    const CProgrammTraegerFlaechenDienste dienste(m_Holzmakros.Settings());
    CKonstruktionsDachflaechenDialogTyp& dach = *m_Seiten[0];
    dach.NeueGaupe();
    CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    const auto eingegeben = [](CBasisWert& wert)
    {
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Changed = true;
    };
    gaupe.m_Neigung.m_Value = kPi / 12;
    eingegeben(gaupe.m_Neigung);
    // 1.6 m wide, 3 m along the eaves and 1 m up the roof, its purlin top 2 m high, no side measures.
    const std::pair<Double*, double> masse[] = {{&gaupe.m_Abstand, 3.0},       {&gaupe.m_Versatz, 1.0},
                                                {&gaupe.m_Breite, 1.6},        {&gaupe.m_Hoehenversatz, 2.0},
                                                {&gaupe.m_SeitenMass[0], 0.0}, {&gaupe.m_SeitenMass[1], 0.0},
                                                {&gaupe.m_SeitenMass[2], 0.0}};
    for (const auto& [pMass, d] : masse)
    {
        pMass->m_Value = d;
        eingegeben(*pMass);
    }
    // As the dormer dialog's OK leaves it.
    ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
    GetGesamtBerechnung()->SetHausGrundGeaendert(&gaupe, 1);
    for (int nLauf = 1; nLauf <= 2; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
        EXPECT_TRUE(gaupe.IsGueltig()) << "the dormer's roof";
    }
}
} // namespace standard_dach_hoelzer_test
