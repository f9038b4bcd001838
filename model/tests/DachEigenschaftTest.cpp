// The roof intersection over thousands of random simple ground plans of several seeds: it never
// crashes, ends by its own bounds, and either closes the roof graph or fails with one of its error
// codes. A closed roof is sound when its bodies cover the plan in both modes, every sloped face
// stays within the plan and every eaves side bounds one face. Every convex plan closes soundly,
// every oblique plan closes, and the share of sound roofs of each kind stays where it is.
#include "model/roof/DachKnoten.h"
#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"
#include "model/tests/DachZufall.h"

#include "geometry/Parameter.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

namespace
{
using namespace dach_test;

struct Grundriss
{
    std::vector<CPunkt> ecken;
    std::vector<double> neigungen;
};

Grundriss Zufallsgrundriss(std::mt19937& zufall, int nFall)
{
    Grundriss g;
    std::uniform_int_distribution<int> seiten(3, 40), spalten(1, 19);
    g.ecken = nFall % 2 ? Rechtwinklig(zufall, spalten(zufall)) : Schief(zufall, seiten(zufall));
    std::uniform_real_distribution<double> neigung(kPi / 9, kPi / 3);
    if (nFall % 4 < 2)
        g.neigungen.assign(1, neigung(zufall));
    else
        for (size_t i = 0; i < g.ecken.size(); ++i)
            g.neigungen.push_back(neigung(zufall));
    return g;
}

// The graph is closed: its links agree both ways, the eaves nodes form one ring with a node per
// corner, and every upward walk from the eaves ends at a summit the engine recorded (the roof's
// top or a corner closed against a face that runs on).
::testing::AssertionResult GraphGeschlossen(const CAusmittlung& ausmittlung, size_t nEcken)
{
    const CDachKnoten* pStart = ausmittlung.GetErstesProfil()->GetStartKnoten();
    if (pStart == nullptr)
        return ::testing::AssertionFailure() << "no start node";
    std::vector<const CDachKnoten*> traufe;
    const CDachKnoten* p = pStart;
    do
    {
        traufe.push_back(p);
        if (p->GetLinkB() == nullptr || p->GetLinkB()->GetLinkA() != p || traufe.size() > nEcken)
            return ::testing::AssertionFailure() << "eaves ring broken";
        p = p->GetLinkB();
    } while (p != pStart);
    if (traufe.size() != nEcken)
        return ::testing::AssertionFailure() << traufe.size() << " eaves nodes for " << nEcken << " corners";
    std::set<const CDachKnoten*> spitzen;
    std::set<const CDachKnoten*> gesehen;
    for (const CDachKnoten* t : traufe)
    {
        size_t nSchritte = 0;
        for (p = t; p->GetOben(); p = p->GetOben())
        {
            const CDachKnoten* o = p->GetOben();
            if (o->GetLinkA() != p && o->GetLinkB() != p)
                return ::testing::AssertionFailure() << "upper node does not link back";
            if (++nSchritte > 4 * nEcken + 8)
                return ::testing::AssertionFailure() << "cycle above the eaves";
            gesehen.insert(o);
        }
        spitzen.insert(p);
    }
    for (const CDachKnoten* k : gesehen)
        for (const CDachKnoten* u : {k->GetLinkA(), k->GetLinkB()})
            if (u && u->GetOben() != k)
                return ::testing::AssertionFailure() << "lower node does not link up";
    const std::vector<CDachKnoten*>& gipfel = ausmittlung.GetGipfel();
    for (const CDachKnoten* spitze : spitzen)
        if (std::find(gipfel.begin(), gipfel.end(), spitze) == gipfel.end())
            return ::testing::AssertionFailure() << "open top at " << spitze->GetHoehe();
    return ::testing::AssertionSuccess();
}

BOOL IstKonvex(const std::vector<CPunkt>& ecken)
{
    const size_t n = ecken.size();
    for (size_t i = 0; i < n; ++i)
        if ((ecken[(i + 1) % n] - ecken[i]).Kreuzprodukt(ecken[(i + 2) % n] - ecken[(i + 1) % n]).z < 0.0)
            return FALSE;
    return TRUE;
}

// How the plans of one kind ended: closed graphs, among them the sound ones, the cases that are
// not, and the failures by code and case.
struct Bilanz
{
    int nFaelle = 0;
    int nGeschlossen = 0;
    int nGesund = 0;
    std::vector<int> ungesund;
    std::map<int, int> fehler;
    std::vector<int> gestoppt;
};

// The bodies of a closed graph in both modes cover the plan once, the closed one is closed, and
// the roof is sound (bTraufe: the sides with a sloped face at their eaves). The graph was solved
// with the profiles marked (mode bit 1, which only drops eaves offsets these plans do not have),
// so that the driver builds the open body (mode 3) and the closed one (mode 2, as a joint roof)
// from the one solution, checking each against the plan of its eaves: it hands out exactly the
// sound ones and stops with 599 on the others.
BOOL KoerperStimmen(CAusmittlung& ausmittlung, const std::vector<CPunkt>& ecken,
                    const std::vector<bool>& bTraufe)
{
    BOOL bGesund = TRUE;
    for (const int nModus : {3, 2})
    {
        CSimplePlaneMultiPlane gebaut;
        const int nGebaut = ausmittlung.Berechne(nModus, &gebaut);
        const int nCode = ausmittlung.GetFehlerCode();
        const BOOL bGeschlossen = nModus == 2;
        // A body handed out must be sound; for one held back, the graph's faces built apart must not.
        CSimplePlaneMultiPlane zurueckgehalten;
        if (!nGebaut)
            CPlaneBuilder(ausmittlung)
                .Baue(&zurueckgehalten, bGeschlossen ? CPlaneBuilder::Geschlossen : CPlaneBuilder::Offen);
        CMultiPlane& koerper = nGebaut ? gebaut : zurueckgehalten;
        const BOOL bStimmt = DeckenGrundriss(koerper, ecken, bGeschlossen) &&
                             (!bGeschlossen || koerper.IsGeschlossen()) && IstGesund(koerper, ecken, bTraufe);
        EXPECT_EQ(nGebaut, bStimmt) << "mode " << nModus;
        if (!nGebaut)
        {
            EXPECT_EQ(nCode, 599) << "mode " << nModus;
            EXPECT_EQ(gebaut.GetAnzahlFlaechen(), 0) << "mode " << nModus;
        }
        bGesund = bGesund && bStimmt;
    }
    return bGesund;
}

void DruckeFaelle(const char* pszWas, const std::vector<int>& faelle)
{
    if (faelle.empty())
        return;
    std::printf("    %s in cases", pszWas);
    for (int nFall : faelle)
        std::printf(" %d", nFall);
    std::printf("\n");
}

// The seeds of the random plans: each a sequence of plans of its own.
class DachEigenschaftTest : public ::testing::TestWithParam<unsigned>
{
};

// A side of a plan with wall steps: a gable, a plain slope, or a slope, a wall up from its top and
// a steeper slope on, of random widths and heights.
Kurve Zufallskurve(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> art(0, 3), halbe(2, 4), wand(1, 3);
    switch (art(zufall))
    {
    case 0:
        return {};
    case 1:
        return {{1, 1, 0}};
    default:
    {
        const double a = halbe(zufall) / 2.0, h = halbe(zufall) / 2.0, w = wand(zufall);
        return {{a, h, 0}, {a, h + w, 0}, {a + 1, h + w + 2, 0}};
    }
    }
}

// Orthogonal plans whose sides climb in wall steps or end in gables: each closes its roof graph or
// fails with one of the roof intersection's codes, and nearly all closed ones are sound (the cases
// that are not are printed).
TEST_P(DachEigenschaftTest, WallStepPlansCloseWithSoundBodiesOrFailWithACode)
{
    const unsigned kSaat = GetParam() + 1;
    constexpr int kFaelle = 150;
    std::mt19937 zufall(kSaat);
    std::uniform_int_distribution<int> spalten(1, 6);
    std::map<int, int> fehler;
    std::vector<int> ungesund;
    int nGeschlossen = 0;
    for (int nFall = 0; nFall < kFaelle; ++nFall)
    {
        const std::vector<CPunkt> ecken = Rechtwinklig(zufall, spalten(zufall));
        std::vector<Kurve> kurven;
        std::vector<bool> bTraufe;
        for (size_t i = 0; i < ecken.size(); ++i)
        {
            kurven.push_back(Zufallskurve(zufall));
            bTraufe.push_back(!kurven.back().empty());
        }
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, ecken, kurven, seiten)) << "case " << nFall;
        if (ausmittlung.Berechne(3, nullptr) == 0)
        {
            const int nCode = ausmittlung.GetFehlerCode();
            ++fehler[nCode];
            EXPECT_TRUE(nCode == 592 || nCode == 594 || nCode == 595 || nCode == 599 || nCode == 600)
                << "seed " << kSaat << " case " << nFall << " code " << nCode;
            continue;
        }
        ++nGeschlossen;
        EXPECT_TRUE(GraphGeschlossen(ausmittlung, ecken.size())) << "seed " << kSaat << " case " << nFall;
        if (!KoerperStimmen(ausmittlung, ecken, bTraufe))
            ungesund.push_back(nFall);
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    const int nGesund = nGeschlossen - static_cast<int>(ungesund.size());
    EXPECT_GE(nGesund, 0.95 * nGeschlossen) << nGesund << " of " << nGeschlossen;
    std::printf("seed %u: %d of %d wall-step plans close, %d of them sound;", kSaat, nGeschlossen, kFaelle,
                nGesund);
    for (const auto& [nCode, nAnzahl] : fehler)
        std::printf(" %d: %d", nCode, nAnzahl);
    std::printf("\n");
    DruckeFaelle("not sound, stopped with 599", ungesund);
}

TEST_P(DachEigenschaftTest, RandomGroundPlansCloseOrFailWithACode)
{
    const unsigned kSaat = GetParam();
#ifdef __SANITIZE_ADDRESS__
    // The sanitized run checks memory on fewer plans of the same sequence.
    constexpr int kFaelle = 300;
#else
    constexpr int kFaelle = 3000;
#endif
    std::mt19937 zufall(kSaat);
    std::map<std::string, Bilanz> bilanzen;
    for (int nFall = 0; nFall < kFaelle; ++nFall)
    {
        const Grundriss g = Zufallsgrundriss(zufall, nFall);
        const BOOL bKonvex = IstKonvex(g.ecken);
        const BOOL bGleich = g.neigungen.size() == 1;
        const std::string art = std::string(nFall % 2 ? "orthogonal" : "oblique") +
                                (bKonvex ? ", convex" : "") +
                                (bGleich ? ", equal pitches" : ", unequal pitches");
        Bilanz& bilanz = bilanzen[art];
        ++bilanz.nFaelle;
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        AddGrundriss(ausmittlung, g.ecken, g.neigungen);
        const int nErgebnis = ausmittlung.Berechne(3, nullptr);
        if (nErgebnis == 0)
        {
            const int nCode = ausmittlung.GetFehlerCode();
            ++bilanz.fehler[nCode];
            bilanz.gestoppt.push_back(nFall);
            EXPECT_FALSE(bKonvex) << "seed " << kSaat << " case " << nFall << " code " << nCode;
            EXPECT_TRUE(nCode == 592 || nCode == 594 || nCode == 595 || nCode == 599 || nCode == 600)
                << "seed " << kSaat << " case " << nFall << " code " << nCode;
            continue;
        }
        ++bilanz.nGeschlossen;
        EXPECT_TRUE(GraphGeschlossen(ausmittlung, g.ecken.size())) << "seed " << kSaat << " case " << nFall;
        const BOOL bGesund = KoerperStimmen(ausmittlung, g.ecken, std::vector<bool>(g.ecken.size(), true));
        bilanz.nGesund += bGesund;
        if (!bGesund)
            bilanz.ungesund.push_back(nFall);
        EXPECT_TRUE(bGesund || !bKonvex) << "seed " << kSaat << " case " << nFall;
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    // Oblique plans, of one pitch or of many, all close.
    for (const char* pszArt : {"oblique, equal pitches", "oblique, unequal pitches"})
        EXPECT_EQ(bilanzen[pszArt].nGeschlossen, bilanzen[pszArt].nFaelle) << pszArt;
    // The share of plans that close soundly stays where the solver has got it: nearly every plan
    // of each kind, also orthogonal plans of many pitches, whose corners run into faces far round
    // the ring. The shares leave room for the few plans of the shorter sanitized run.
    const std::pair<const char*, double> mindestens[] = {{"orthogonal, equal pitches", 0.98},
                                                         {"oblique, equal pitches", 0.98},
                                                         {"oblique, unequal pitches", 0.98},
                                                         {"orthogonal, unequal pitches", 0.98}};
    for (const auto& [pszArt, dAnteil] : mindestens)
        EXPECT_GE(bilanzen[pszArt].nGesund, dAnteil * bilanzen[pszArt].nFaelle) << pszArt;
    std::printf("seed %u\n", kSaat);
    for (const auto& [art, bilanz] : bilanzen)
    {
        std::printf("  %-38s %4d plans: %4d close, %4d of them sound;", art.c_str(), bilanz.nFaelle,
                    bilanz.nGeschlossen, bilanz.nGesund);
        for (const auto& [nCode, nAnzahl] : bilanz.fehler)
            std::printf(" %d: %d", nCode, nAnzahl);
        std::printf("\n");
        DruckeFaelle("stopped", bilanz.gestoppt);
        DruckeFaelle("not sound, stopped with 599", bilanz.ungesund);
    }
}

INSTANTIATE_TEST_SUITE_P(Saaten, DachEigenschaftTest, ::testing::Values(20261217u, 20261219u, 20261221u));
} // namespace
