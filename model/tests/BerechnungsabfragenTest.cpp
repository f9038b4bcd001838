// The computation's queries: the outline planes of the current storey, the roof planes beside a
// ridge line, the rafter divisions that follow listed ones, the tie divisions on their planes and
// the division of a plane's identity.
#include "model/computation/object/Berechnungsabfragen.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/object/UmrissTraegerFlaechen.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Pfosten.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/walls/Gefach.h"

#include "geometry/SetElemente.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace berechnungsabfragen_test
{
namespace
{
struct FAktuellesGeschoss : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

// Roof planes filed one per identity in the carrier body that the computation caches, each with a
// plain rafter division, sharing their common edges.
class Berechnungsabfragen : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        GetGesamtBerechnung()->Einschalten();
        GetGesamtBerechnung()->VergissTraegerMultiPlane();
        ASSERT_EQ(GetGesamtBerechnung()->GetTraegerMultiPlane(), m_pKoerper);
    }
    void TearDown() override
    {
        GetGesamtBerechnung()->GetFirstLinien().clear();
        GetGesamtBerechnung()->Ausschalten();
        TeilungsKoerperTest::TearDown();
    }
    // A roof plane through the corners under an identity of its own.
    CTraegerFlaeche* Dachflaeche(std::initializer_list<CPunkt> ecken)
    {
        CKennungsObject* pKennung = Speichern(new CKennungsObject);
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pKennung, *TraegerVieleck(ecken), FALSE));
        CTraegerFlaeche* pFlaeche = m_pKoerper->FindKennungsListe(pKennung)->GetAt(0);
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        return pFlaeche;
    }
    // The body's edge from a to b, either way round, made a shared edge.
    CTraegerKante* GemeinsameKante(const CPunkt& a, const CPunkt& b)
    {
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : m_pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if ((*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b) ||
                    (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a))
                {
                    pKante->SetArt(CTraegerKante::kNachbar);
                    return pKante;
                }
        ADD_FAILURE() << "no edge";
        return nullptr;
    }
    // A plain rafter division on the plane, aligning with its neighbours when asked to.
    CTeilung* Sparren(CTraegerFlaeche* pFlaeche, int nNachbarn = 1, int nUeberKanten = 0)
    {
        CTeilung* pTeilung = Speichern(new CTeilung(new CSparren, pFlaeche, 1.0, 0, FALSE));
        pTeilung->GetOptionen().m_Nachbarn = Int(nNachbarn);
        pTeilung->GetOptionen().m_UeberKanten = Int(nUeberKanten);
        return pTeilung;
    }
    // The plane each edge runs along once the divisions have asked for their planes' edges one
    // after another in store order: that of the last division whose plane has it, else its own.
    static std::map<const CTraegerKante*, const CTraegerFlaeche*>
    EntlangDerLetztenTeilung(const std::vector<CTraegerKante*>& kanten)
    {
        std::map<const CTraegerKante*, const CTraegerFlaeche*> entlang;
        for (const CTraegerKante* pKante : kanten)
            entlang[pKante] = pKante->GetFlaecheP();
        CTypIter<CTeilung> iter;
        for (const CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        {
            const CKurve* pKurve = pTeilung->GetTraegerFlaeche()->GetKurve(1);
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                entlang[static_cast<CTraegerKante*>(pKurve->GetKante(j, TRUE))] =
                    pTeilung->GetTraegerFlaeche();
        }
        return entlang;
    }
};
} // namespace

class UmrissTraegerFlaechen : public ProjektSpeicherTest
{
protected:
    static CRefObjectArray<CObjPunkt> Quadrat(double x0, double y0, double a)
    {
        return PunkteAus({{x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + a, 0}, {x0, y0 + a, 0}});
    }

    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(UmrissTraegerFlaechen, AWallFaceGivesItsOutlineOrAllItsHolesTogetherAsOnePlane)
{
    // A storey's face of 10 by 10 with two holes of 2 by 2.
    CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche);
    CRefObjectArray<CObjPunkt> aussen = Quadrat(0, 0, 10);
    pFlaeche->SetPunkte(aussen);
    for (const double x0 : {1.0, 6.0})
    {
        CRefObjectArray<CObjPunkt> loch = Quadrat(x0, 1, 2);
        ASSERT_TRUE(pFlaeche->AddLochAusPunkten(loch));
    }
    m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).Add(pFlaeche);
    CTraegerArray umriss;
    BildeUmrissTraegerFlaechen(*m_pGeschoss, umriss, FALSE);
    ASSERT_EQ(umriss.GetSize(), 1);
    EXPECT_NEAR(umriss.GetAt(1)->BerechneInhalt(), 100.0, 1e-9);
    CTraegerArray loecher;
    BildeUmrissTraegerFlaechen(*m_pGeschoss, loecher, TRUE);
    ASSERT_EQ(loecher.GetSize(), 1);
    EXPECT_EQ(loecher.GetAt(1)->GetAnzahlKanten(), 8) << "the corners of both holes in one plane";
    // A face without holes gives no hole plane.
    m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).RemoveAll();
    CRefPointer<CWandFlaeche> pVoll(new CWandFlaeche);
    CRefObjectArray<CObjPunkt> voll = Quadrat(0, 0, 4);
    pVoll->SetPunkte(voll);
    m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).Add(pVoll);
    CTraegerArray keine;
    BildeUmrissTraegerFlaechen(*m_pGeschoss, keine, TRUE);
    EXPECT_EQ(keine.GetSize(), 0);
}

TEST_F(UmrissTraegerFlaechen, TheComputationTakesTheCurrentStoreysOutlineIntoItsTarget)
{
    CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche);
    CRefObjectArray<CObjPunkt> aussen = Quadrat(0, 0, 4);
    pFlaeche->SetPunkte(aussen);
    m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).Add(pFlaeche);
    FAktuellesGeschoss phasen;
    const CScopedInstall<CBerechnungsPhasen> installiert(&phasen);
    CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
    CTraegerArray& ziel = berechnung.GetUmrissFlaechen();
    ziel.Add(TraegerRechteck(0, 1));
    berechnung.ErzeugeUmrissTraegerFlaechen(ziel, FALSE);
    EXPECT_EQ(ziel.GetSize(), 1) << "without a current storey the target stays";
    phasen.m_pGeschoss = m_pGeschoss;
    berechnung.ErzeugeUmrissTraegerFlaechen(ziel, FALSE);
    ASSERT_EQ(ziel.GetSize(), 1);
    EXPECT_NEAR(ziel.GetAt(1)->BerechneInhalt(), 16.0, 1e-9);
    ziel.RemoveAll();
    LoescheGesamtBerechnung();
}

TEST_F(Berechnungsabfragen, TheRidgesOtherEdgesGiveTheirPlanesOnEachSideOnce)
{
    // Two ridges on one line: the first between a1 and b1 over x from 0 to 10, the second where
    // a2 over x from 10 to 30 meets b2 and b3, split at x = 20.
    CTraegerFlaeche* a1 = Dachflaeche({{0, 0, 0}, {10, 0, 0}, {10, 5, 5}, {0, 5, 5}});
    CTraegerFlaeche* b1 = Dachflaeche({{10, 10, 0}, {0, 10, 0}, {0, 5, 5}, {10, 5, 5}});
    CTraegerFlaeche* a2 = Dachflaeche({{10, 0, 0}, {30, 0, 0}, {30, 5, 5}, {20, 5, 5}, {10, 5, 5}});
    CTraegerFlaeche* b2 = Dachflaeche({{20, 10, 0}, {10, 10, 0}, {10, 5, 5}, {20, 5, 5}});
    CTraegerFlaeche* b3 = Dachflaeche({{30, 10, 0}, {20, 10, 0}, {20, 5, 5}, {30, 5, 5}});
    auto pLinie = std::make_unique<sFirstKante>();
    CTraegerKante* pErste = GemeinsameKante(CPunkt(0, 5, 5), CPunkt(10, 5, 5));
    for (CTraegerKante* pKante : {pErste, GemeinsameKante(CPunkt(10, 5, 5), CPunkt(20, 5, 5)),
                                  GemeinsameKante(CPunkt(20, 5, 5), CPunkt(30, 5, 5))})
        pLinie->kanten.push_back(pKante);
    GetGesamtBerechnung()->GetFirstLinien().push_back(std::move(pLinie));
    CTraegerArray links;
    CTraegerArray rechts;
    GetGesamtBerechnung()->GetFirstNachbarFlaechen(links, rechts, *pErste);
    // a2 lies beside both other edges and stands once on its side.
    std::vector<CTraegerFlaeche*> gefunden;
    for (const CTraegerArray* pSeite : {&links, &rechts})
        for (int i = pSeite->m_nBase; i <= pSeite->GetUpperBound(); ++i)
            gefunden.push_back(pSeite->GetAt(i));
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<CTraegerFlaeche*> erwartet = {a2, b2, b3};
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_TRUE(links.Enthaelt(a2) != rechts.Enthaelt(a2));
    EXPECT_FALSE(links.Enthaelt(a1) || rechts.Enthaelt(b1)) << "the edge's own planes are not among them";
    // An edge in no ridge line gives nothing.
    CTraegerArray weder;
    CTraegerArray noch;
    GetGesamtBerechnung()->GetFirstLinien().clear();
    GetGesamtBerechnung()->GetFirstNachbarFlaechen(weder, noch, *pErste);
    EXPECT_EQ(weder.GetSize() + noch.GetSize(), 0);
}

TEST_F(Berechnungsabfragen, AnEdgeOfARidgeLineThatWentIsPassedOver)
{
    Dachflaeche({{0, 0, 0}, {10, 0, 0}, {10, 5, 5}, {0, 5, 5}});
    Dachflaeche({{10, 10, 0}, {0, 10, 0}, {0, 5, 5}, {10, 5, 5}});
    auto pLinie = std::make_unique<sFirstKante>();
    CTraegerKante* pErste = GemeinsameKante(CPunkt(0, 5, 5), CPunkt(10, 5, 5));
    CRefPointer<CTraegerKante> pWeg(
        new CTraegerKante(CPunkt(10, 5, 5), CPunkt(20, 5, 5), CTraegerKante::kNachbar));
    pLinie->kanten.push_back(pErste);
    pLinie->kanten.emplace_back(pWeg);
    const sFirstKante& linie = *GetGesamtBerechnung()->GetFirstLinien().emplace_back(std::move(pLinie));
    // Its plane recomputed, an edge goes while the lines wait for the next geometry phase.
    pWeg = nullptr;
    EXPECT_EQ(linie.kanten.back(), nullptr);
    CTraegerArray links;
    CTraegerArray rechts;
    GetGesamtBerechnung()->GetFirstNachbarFlaechen(links, rechts, *pErste);
    EXPECT_EQ(links.GetSize() + rechts.GetSize(), 0);
}

// The end points of the edge, lower x first, for comparing edges whichever way they run.
std::pair<CPunkt, CPunkt> Enden(const CKante& kante)
{
    CPunkt a = *kante.GetAnfangsPunkt();
    CPunkt b = *kante.GetEndPunkt();
    if (b.x < a.x)
        std::swap(a, b);
    return {a, b};
}

TEST_F(Berechnungsabfragen, RidgeLinesJoinCollinearPiecesWithinTheReachOfTheirPlanesOnly)
{
    struct sFall
    {
        const char* name;
        double dZweiteVon; // where the second gable along the same ridge starts
        int nLinien;
    };
    // The second gable continues the first; then it stands 20 m away, out of the planes' reach.
    for (const sFall& fall : {sFall{"continued", 10.0, 1}, sFall{"apart", 30.0, 2}})
    {
        SCOPED_TRACE(fall.name);
        const double x = fall.dZweiteVon;
        Dachflaeche({{0, 0, 0}, {10, 0, 0}, {10, 5, 5}, {0, 5, 5}});
        Dachflaeche({{10, 10, 0}, {0, 10, 0}, {0, 5, 5}, {10, 5, 5}});
        Dachflaeche({{x, 0, 0}, {x + 10, 0, 0}, {x + 10, 5, 5}, {x, 5, 5}});
        Dachflaeche({{x + 10, 10, 0}, {x, 10, 0}, {x, 5, 5}, {x + 10, 5, 5}});
        CTraegerKante* pErste = GemeinsameKante(CPunkt(0, 5, 5), CPunkt(10, 5, 5));
        CTraegerKante* pZweite = GemeinsameKante(CPunkt(x, 5, 5), CPunkt(x + 10, 5, 5));

        CFirstLinien linien;
        ASSERT_EQ(BildeFirstKanten(linien, m_pKoerper), fall.nLinien);
        ASSERT_EQ(static_cast<int>(linien.size()), fall.nLinien);
        const sFirstKante* pLinie = FindeFirstLinie(linien, pErste);
        ASSERT_TRUE(pLinie);
        EXPECT_EQ(pLinie->Enthaelt(pZweite), fall.nLinien == 1);
        const double dBis = fall.nLinien == 1 ? 20.0 : 10.0;
        EXPECT_EQ(Enden(*pLinie->pGesamt), std::make_pair(CPunkt(0, 5, 5), CPunkt(dBis, 5, 5)));
        EXPECT_EQ(pLinie->pGesamt->GetArt(), CTraegerKante::kNachbar);
        EXPECT_EQ(FindeErsteFirstKante(pLinie->pGesamt, linien),
                  static_cast<CTraegerKante*>(pLinie->kanten.front()));
        EXPECT_EQ(FindeErsteFirstKante(pErste, linien), nullptr) << "a member is no combined edge";
        m_pKoerper->RemoveAll();
    }
}

TEST_F(Berechnungsabfragen, AGableRoofHasOneRidgeLineAlongItsRidgeFoundOnDemand)
{
    Dachflaeche({{0, 0, 0}, {10, 0, 0}, {10, 5, 5}, {0, 5, 5}});
    Dachflaeche({{10, 10, 0}, {0, 10, 0}, {0, 5, 5}, {10, 5, 5}});
    CTraegerKante* pFirst = GemeinsameKante(CPunkt(0, 5, 5), CPunkt(10, 5, 5));
    const auto richtungen = [&]
    {
        std::vector<std::pair<CPunkt, CPunkt>> enden;
        for (const CObjKante* pKante : SetElemente(m_pKoerper->GetKantenSet()))
            enden.emplace_back(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        return enden;
    };
    const std::vector<std::pair<CPunkt, CPunkt>> vorher = richtungen();
    // The computation builds its lines on the first question; each question appends again.
    std::vector<CTraegerKante*> firste;
    EXPECT_EQ(GetGesamtBerechnung()->GetZugehoerigeFirste(firste, *pFirst), 1);
    EXPECT_EQ(GetGesamtBerechnung()->GetZugehoerigeFirste(firste, *pFirst), 2);
    EXPECT_EQ(firste, std::vector<CTraegerKante*>({pFirst, pFirst}));
    const CFirstLinien& linien = GetGesamtBerechnung()->GetFirstLinien();
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(Enden(*linien.front()->pGesamt), Enden(*pFirst));
    EXPECT_EQ(richtungen(), vorher) << "building the lines turns no edge of the stored model";
    // An edge of no line leaves the array as it was.
    const CRefPointer<CTraegerKante> pFremde(
        new CTraegerKante(CPunkt(0, 0, 0), CPunkt(10, 0, 0), CTraegerKante::kNachbar));
    EXPECT_EQ(GetGesamtBerechnung()->GetZugehoerigeFirste(firste, *pFremde), 2);
}

TEST_F(Berechnungsabfragen, CollinearPiecesOfASlopedLineStartingAtDifferentHeightsStaySeparate)
{
    // Two pieces of one line rising 1 in 2, each between two planes, meeting at (10, 5, 5).
    Dachflaeche({{0, 0, -1}, {10, 0, 4}, {10, 5, 5}, {0, 5, 0}});
    Dachflaeche({{0, 5, 0}, {10, 5, 5}, {10, 10, 4}, {0, 10, -1}});
    Dachflaeche({{10, 0, 4}, {20, 0, 9}, {20, 5, 10}, {10, 5, 5}});
    Dachflaeche({{10, 5, 5}, {20, 5, 10}, {20, 10, 9}, {10, 10, 4}});
    CTraegerKante* pUnten = GemeinsameKante(CPunkt(0, 5, 0), CPunkt(10, 5, 5));
    CTraegerKante* pOben = GemeinsameKante(CPunkt(10, 5, 5), CPunkt(20, 5, 10));
    ASSERT_TRUE(pUnten->IsKollinear(*pOben));
    CFirstLinien linien;
    EXPECT_EQ(BildeFirstKanten(linien, m_pKoerper), 2);
    EXPECT_NE(FindeFirstLinie(linien, pUnten), FindeFirstLinie(linien, pOben));
}

TEST_F(Berechnungsabfragen, WithoutACarrierBodyThereAreNoRidgeLines)
{
    CFirstLinien linien;
    linien.push_back(std::make_unique<sFirstKante>());
    EXPECT_EQ(BildeFirstKanten(linien, nullptr), 0);
    EXPECT_TRUE(linien.empty());
}

TEST_F(Berechnungsabfragen, TheRafterDivisionsOfNeighbouringPlanesFollowAlongTheChain)
{
    // Three level planes side by side, sharing the edges at x = 4 and x = 8.
    CTraegerFlaeche* p1 = Dachflaeche({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CTraegerFlaeche* p2 = Dachflaeche({{4, 0, 0}, {8, 0, 0}, {8, 1, 0}, {4, 1, 0}});
    CTraegerFlaeche* p3 = Dachflaeche({{8, 0, 0}, {12, 0, 0}, {12, 1, 0}, {8, 1, 0}});
    GemeinsameKante(CPunkt(4, 0, 0), CPunkt(4, 1, 0));
    GemeinsameKante(CPunkt(8, 0, 0), CPunkt(8, 1, 0));
    // The division in the middle, of its class.
    enum Mitte
    {
        kSparren,
        kStiele,
        kZangen
    };
    struct Fall
    {
        const char* pszName;
        int nMitteNachbarn;
        int nMitteUeberKanten;
        Mitte mitte;
        int nHinzu;
    } const faelle[] = {
        {"the third option along the chain", 1, 0, kSparren, 2},
        {"the middle one not aligning", 0, 0, kSparren, 0},
        {"the middle one aligning across shared edges", 0, 1, kSparren, 2},
        {"a stud division in the middle", 1, 1, kStiele, 0},
        {"a tie division in the middle", 1, 1, kZangen, 0},
    };
    const auto mitte = [p2](Mitte art) -> CTeilung*
    {
        switch (art)
        {
        case kStiele:
            return new CPfostenTeilung(new CPfosten, p2, 0.6, 0);
        case kZangen:
        {
            auto* pZangen = new CZangenTeilung(FALSE);
            pZangen->SetTraegerFlaeche(p2);
            return pZangen;
        }
        default:
            return new CTeilung(new CSparren, p2, 1.0, 0, FALSE);
        }
    };
    for (const Fall& fall : faelle)
    {
        CTeilung* pErste = Sparren(p1);
        CTeilung* pMitte = Speichern(mitte(fall.mitte));
        pMitte->GetOptionen().m_Nachbarn = Int(fall.nMitteNachbarn);
        pMitte->GetOptionen().m_UeberKanten = Int(fall.nMitteUeberKanten);
        CTeilung* pLetzte = Sparren(p3, 0, 1);
        Feld_Ptr<CTeilung> liste;
        liste.Add(pErste);
        EXPECT_EQ(GetGesamtBerechnung()->ErweitereTeilungen(liste), fall.nHinzu > 0) << fall.pszName;
        EXPECT_EQ(liste.GetSize(), 1 + fall.nHinzu) << fall.pszName;
        if (fall.nHinzu)
        {
            EXPECT_TRUE(liste.Contains(pMitte) && liste.Contains(pLetzte)) << fall.pszName;
        }
        for (CTeilung* pTeilung : {pErste, pMitte, pLetzte})
            pTeilung->RemoveFromDataBase();
    }
    // Switched off, or with nothing listed, the list stays.
    Feld_Ptr<CTeilung> leer;
    EXPECT_FALSE(GetGesamtBerechnung()->ErweitereTeilungen(leer));
    Feld_Ptr<CTeilung> liste;
    liste.Add(Sparren(p1));
    Sparren(p2);
    GetGesamtBerechnung()->Ausschalten();
    EXPECT_FALSE(GetGesamtBerechnung()->ErweitereTeilungen(liste));
    EXPECT_EQ(liste.GetSize(), 1);
}

// Seeded grids of planes, with random shared edges, edge directions, options and listed
// divisions. The oracle: the divisions that follow are those a listed one reaches across shared
// edges, each step onto one that follows neighbours or edges; and every edge of a division's plane
// runs along the plane of the last division in store order that has it, as the divisions asking
// for their planes' edges one after another have always left it. Nothing listed, nothing is asked.
TEST_F(Berechnungsabfragen, TheDivisionsThatFollowAndTheirEdgesDirectionsAreThoseOfTheWalkOverAllDivisions)
{
    constexpr int kSeite = 4;
    std::vector<CTraegerFlaeche*> flaechen;
    for (int y = 0; y < kSeite; ++y)
        for (int x = 0; x < kSeite; ++x)
            flaechen.push_back(Dachflaeche({{x + 0.0, y + 0.0, 0},
                                            {x + 1.0, y + 0.0, 0},
                                            {x + 1.0, y + 1.0, 0},
                                            {x + 0.0, y + 1.0, 0}}));
    std::vector<CTraegerKante*> kanten;
    for (const CTraegerFlaeche* pFlaeche : flaechen)
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            if (std::find(kanten.begin(), kanten.end(), pKante) == kanten.end())
                kanten.push_back(pKante);
    const int nArtVorher = kanten.front()->GetArt();
    std::mt19937 zufall(20261230);
    for (int nFall = 0; nFall < 40; ++nFall)
    {
        const auto wurf = [&zufall](int nVon) { return static_cast<int>(zufall() % nVon); };
        for (CTraegerKante* pKante : kanten)
        {
            pKante->SetArt(wurf(2) ? CTraegerKante::kNachbar : nArtVorher);
            if (wurf(2))
                pKante->Umdrehen();
        }
        std::map<const CTraegerFlaeche*, CTeilung*> teilungAuf;
        for (CTraegerFlaeche* pFlaeche : flaechen)
            if (wurf(4))
                teilungAuf[pFlaeche] = Sparren(pFlaeche, wurf(2), wurf(2));
        Feld_Ptr<CTeilung> liste;
        for (const CTraegerFlaeche* pFlaeche : flaechen)
            if (const auto it = teilungAuf.find(pFlaeche); it != teilungAuf.end() && wurf(8) == 0)
                liste.Add(it->second);

        const auto teilungenIn = [](const Feld_Ptr<CTeilung>& feld)
        {
            std::set<const CTeilung*> menge;
            for (int i = feld.m_nBase; i <= feld.GetUpperBound(); ++i)
                menge.insert(feld.GetAt(i));
            return menge;
        };
        std::set<const CTeilung*> erreicht = teilungenIn(liste);
        for (std::vector<const CTeilung*> offen(erreicht.begin(), erreicht.end()); !offen.empty();)
        {
            const CTraegerFlaeche* pVon = offen.back()->GetTraegerFlaeche();
            offen.pop_back();
            for (const CTraegerKante* pKante : kanten)
            {
                const CTraegerFlaeche* pP = pKante->GetFlaecheP();
                const CTraegerFlaeche* pQ = pKante->GetFlaecheQ();
                if (!pKante->IsNachbarKante() || !pP || !pQ || (pP != pVon && pQ != pVon))
                    continue;
                const auto it = teilungAuf.find(pP == pVon ? pQ : pP);
                if (it == teilungAuf.end() || erreicht.count(it->second))
                    continue;
                const CTeilungsOptionen& optionen = it->second->GetOptionen();
                if (optionen.m_Nachbarn.m_Value || optionen.m_UeberKanten.m_Value)
                {
                    erreicht.insert(it->second);
                    offen.push_back(it->second);
                }
            }
        }
        std::map<const CTraegerKante*, const CTraegerFlaeche*> entlang;
        if (liste.GetSize())
            entlang = EntlangDerLetztenTeilung(kanten);
        else
            for (const CTraegerKante* pKante : kanten)
                entlang[pKante] = pKante->GetFlaecheP();

        const INT_PTR nGelistet = liste.GetSize();
        EXPECT_EQ(GetGesamtBerechnung()->ErweitereTeilungen(liste), erreicht.size() > std::size_t(nGelistet))
            << nFall;
        EXPECT_EQ(teilungenIn(liste), erreicht) << nFall;
        for (const CTraegerKante* pKante : kanten)
            EXPECT_EQ(pKante->GetFlaecheP(), entlang[pKante]) << nFall;
        for (const auto& [pFlaeche, pTeilung] : teilungAuf)
            pTeilung->RemoveFromDataBase();
    }
}

// After one query has faced the edges, each later one walks every division's planes again only
// after a change that can alter which curves it asks or which edges they hold; an edge that was
// only turned or relinked is faced again alone. Either way every edge ends as the walk over all
// divisions leaves it. Each kind of change, one after another on the same three planes.
TEST_F(Berechnungsabfragen, TheEdgesAreFacedAgainByAWholeWalkOnlyAfterAChangeOfWhatTheWalkAsks)
{
    // Three planes in a row, each under its identity with a rafter division, and a plane aside.
    CTraegerFlaeche* p1 = Dachflaeche({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CTraegerFlaeche* p2 = Dachflaeche({{4, 0, 0}, {8, 0, 0}, {8, 1, 0}, {4, 1, 0}});
    CTraegerFlaeche* p3 = Dachflaeche({{8, 0, 0}, {12, 0, 0}, {12, 1, 0}, {8, 1, 0}});
    CTraegerFlaeche* pAbseits = Dachflaeche({{0, 5, 0}, {4, 5, 0}, {4, 6, 0}, {0, 6, 0}});
    CTraegerKante* pLinks = GemeinsameKante(CPunkt(4, 0, 0), CPunkt(4, 1, 0));
    CTraegerKante* pRechts = GemeinsameKante(CPunkt(8, 0, 0), CPunkt(8, 1, 0));
    std::vector<CTraegerKante*> kanten;
    for (const CTraegerFlaeche* pFlaeche : {p1, p2, p3})
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            if (std::find(kanten.begin(), kanten.end(), pKante) == kanten.end())
                kanten.push_back(pKante);
    CTeilung* pErste = Sparren(p1);
    Sparren(p2);
    CTeilung* pLetzte = Sparren(p3);
    const CTeilungsFolge& folge = GetGesamtBerechnung()->GetTeilungsFolge();
    const auto abfragen = [&]
    {
        Feld_Ptr<CTeilung> liste;
        liste.Add(pErste);
        GetGesamtBerechnung()->ErweitereTeilungen(liste);
        return folge.GetAnzahlDurchgaenge();
    };
    CRefPointer<CTeilung> pNeue;
    struct Fall
    {
        const char* pszAenderung;
        bool bGanzerGang;
        std::function<void()> aendere;
    } const faelle[] = {
        {"nothing", false, [] {}},
        {"a shared edge turned", false, [&] { pLinks->Umdrehen(); }},
        {"both shared edges turned, one twice", false,
         [&]
         {
             pLinks->Umdrehen();
             pRechts->Umdrehen();
             pRechts->Umdrehen();
         }},
        {"a curve's edges reversed and back", true,
         [&]
         {
             p2->GetKurve(1)->Umdrehen();
             p2->GetKurve(1)->Umdrehen();
         }},
        {"a hole cut into a plane", true,
         [&]
         {
             CRefObjectArray<CObjPunkt> loch =
                 PunkteAus({{5, 0.25, 0}, {7, 0.25, 0}, {7, 0.75, 0}, {5, 0.75, 0}});
             EXPECT_TRUE(p2->AddLochAusPunkten(loch));
         }},
        {"a plane filed under a division's identity", true,
         [&]
         {
             EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(
                 p3->GetKennungsObjekt(), *TraegerVieleck({{12, 0, 0}, {13, 0, 0}, {13, 1, 0}}), FALSE));
         }},
        {"a member joining an identity", true,
         [&] { p2->GetKennung()->Insert(Speichern(new CKennungsObject), FALSE); }},
        {"a division made", true, [&] { pNeue = Sparren(pAbseits); }},
        {"a division given another plane", true, [&] { pNeue->SetTraegerFlaeche(p2); }},
        {"a division gone", true, [&] { pNeue->RemoveFromDataBase(); }},
        {"the last one moved to the plane aside", true, [&] { pLetzte->SetTraegerFlaeche(pAbseits); }},
        // Last: the edge's geometry then runs against its links.
        {"an edge's sides exchanged without turning it", false,
         [&]
         {
             CRefObject* pVorwaerts = pRechts->GetKurveVorwaerts();
             pRechts->SetKurveVorwaerts(pRechts->GetKurveRueckwaerts());
             pRechts->SetKurveRueckwaerts(pVorwaerts);
         }},
    };
    int nVorher = abfragen();
    EXPECT_EQ(nVorher, 1) << "the first query walks everything";
    for (const Fall& fall : faelle)
    {
        fall.aendere();
        const std::map<const CTraegerKante*, const CTraegerFlaeche*> entlang =
            EntlangDerLetztenTeilung(kanten);
        const int nNachher = abfragen();
        EXPECT_EQ(nNachher - nVorher, fall.bGanzerGang ? 1 : 0) << fall.pszAenderung;
        for (const CTraegerKante* pKante : kanten)
            EXPECT_EQ(pKante->GetFlaecheP(), entlang.at(pKante)) << fall.pszAenderung;
        nVorher = nNachher;
    }
}

TEST_F(Berechnungsabfragen, ThePlanesDivisionIsFoundOfAnyClassAndTheTiesOnItsPlanes)
{
    CTraegerFlaeche* p1 = Dachflaeche({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CTraegerFlaeche* p2 = Dachflaeche({{4, 0, 0}, {8, 0, 0}, {8, 1, 0}, {4, 1, 0}});
    EXPECT_EQ(FindeTeilungZuKennung(p1), nullptr) << "no division on the plane's identity";
    EXPECT_EQ(FindeTeilungZuKennung(nullptr), nullptr);
    CTeilung* pStiele = Speichern(new CPfostenTeilung(new CPfosten, p1, 0.6, 0));
    EXPECT_EQ(FindeTeilungZuKennung(p1), pStiele);
    EXPECT_EQ(CTeilung::FindeTeilung(p1), nullptr) << "the rafter search takes the plain class only";
    CZangenTeilung* pZange = Speichern(new CZangenTeilung(FALSE));
    pZange->SetBezugsTraegerFlaeche(p2);
    CZangenTeilung* pAndere = Speichern(new CZangenTeilung(FALSE));
    pAndere->SetBezugsTraegerFlaeche(p1);
    Feld_Ptr<CTeilung> teilungen;
    teilungen.Add(Sparren(p2));
    teilungen.Add(Sparren(p2));
    Feld_Ptr<CZangenTeilung> zangen;
    CGesamtBerechnung::SammleZangenTeilungen(zangen, teilungen);
    ASSERT_EQ(zangen.GetSize(), 1) << "once for the first division that matches";
    EXPECT_EQ(zangen.GetAt(0), pZange);
}
TEST_F(Berechnungsabfragen, ADivisionCopiedOntoAnotherPlaneIsRebuiltThereAndComputed)
{
    CTraegerFlaeche* p1 = Dachflaeche({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CTraegerFlaeche* p2 = Dachflaeche({{4, 0, 0}, {8, 0, 0}, {8, 1, 0}, {4, 1, 0}});
    for (CTraegerFlaeche* pFlaeche : {p1, p2})
        pFlaeche->SetBezugspunkt(CPunkt(0, 0, 0));
    CTeilung* pQuelle = Sparren(p1);
    pQuelle->GetMuster()->SetBreite(0.1);
    for (const double v : {1.0, 3.9})
        pQuelle->FuegeTeilungsPunktEin(v, TRUE);
    CTeilung* pZiel = Sparren(p2, 0, 0);
    pZiel->GetMuster()->SetBreite(0.1);
    pZiel->m_nMarkiert = 1;

    GetGesamtBerechnung()->KopiereTeilung(*pZiel, *pQuelle, TRUE);
    // The source's point within the widened extents, and the own plane's ends.
    ErwarteWerte(PositionsWerte(pZiel->GetPositionen()), {3.9, 4.05, 7.95});
    EXPECT_EQ(pZiel->GetModus(), 2) << "manual";
    EXPECT_EQ(pZiel->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(pZiel->GetOptionen().m_UeberKanten.m_Value, 1);
    EXPECT_EQ(pZiel->m_nMarkiert, 0) << "computed at once";

    // Without a plane there is no set to copy into.
    const CRefPointer<CTeilung> pOhneFlaeche(new CTeilung(FALSE));
    pOhneFlaeche->SetMuster(MusterDerBreite(0.1));
    GetGesamtBerechnung()->KopiereTeilung(*pOhneFlaeche, *pQuelle, TRUE);
    EXPECT_EQ(pOhneFlaeche->GetModus(), 0);
}

TEST_F(Berechnungsabfragen, AWallPlanePreparedForItsNogsAnswersItsInfillFields)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    const Feld_Ptr<CHolz> hoelzer;
    EXPECT_EQ(CGesamtBerechnung::BereiteRiegelFlaecheVor(pWand, hoelzer), 0) << "no list of fields";
    for (int i = 0; i < 2; ++i)
        pWand->AddGefach(new CGefach);
    EXPECT_EQ(CGesamtBerechnung::BereiteRiegelFlaecheVor(pWand, hoelzer), 2);
    EXPECT_EQ(CGesamtBerechnung::BereiteRiegelFlaecheVor(nullptr, hoelzer), 0);
}
} // namespace berechnungsabfragen_test
