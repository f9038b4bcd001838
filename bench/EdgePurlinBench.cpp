// Purlins on edges and on walls. The edge positions of the 40-side L (its hip and valley rafters,
// ridge purlins and an edge purlin in every valley) across a rebuild of the roof's
// carrier planes from its solved profiles, as after an edit of the roof, with the chain of the edge
// positions around it (BM_DachNeuaufbau/kette:1), beside the same rebuild of the same roof without
// edge positions (/kette:0, the reference), and the chain alone, gathered and re-attached to the
// same planes (BM_PositionsKette). The aim is the chain within half the rebuild.
//
// The purlin supports' wall-node search over a ground plan of 200 timber-frame walls (a 60 m × 20 m
// hall with bays on its long sides) crossed by 100 purlins across the hall (BM_SucheWandKnoten),
// beside the plain walk over the same pairs of purlin and wall, each asked only whether it runs
// square to the wall (BM_WandPfettenPaare, the reference). The aim is the search under 100 ms.
#include "BenchSpeicher.h"
#include "BenchUmgebung.h"
#include "DachHaus.h"
#include "GratDach.h"
#include "HausPlaene.h"

#include "core/iter/SimpleIter.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/driver/StandardFirstPfetten.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/Dach.h"
#include "model/roofmembers/PositionsKnoten.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using grat_dach::kBreite;
using grat_dach::kHoehe;

int AnzahlKantenPositionen()
{
    int n = 0;
    CTypIter<CKantenPosition> iter(TRUE);
    for (const CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        ++n;
    return n;
}

// An edge purlin under each valley beside its valley rafter, as the purlin command lays one: the
// chain then keeps two positions at one place.
void EdgePurlinsInKehlen(const CTraegerMultiPlane& traeger)
{
    for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (pKante->IsArt2() && pKante->GetFlaecheP() == pFlaeche)
                {
                    const CRefPointer<CKantenPfette> pMuster(new CKantenPfette(TRUE));
                    pMuster->SetQuerschnitt(0.12, 0.14);
                    const CRefPointer<CKantenPosition> pPosition(
                        new CKantenPosition(pMuster, pKante, TRUE, nullptr));
                }
}

// The L with its timber macros' hips, valleys and ridge purlins; with bKette also the edge purlins.
struct SLDach
{
    explicit SLDach(bool bKette) : haus(haus_plaene::LHaus())
    {
        if (!bKette || !haus.GetFehler().empty())
            return;
        ErzeugeStandardGratSparren(haus.GetTraeger(), kBreite, kHoehe);
        CHolzmakroEinstellungen seite;
        seite.m_Holzmakro_11 = 0.12;
        seite.m_Holzmakro_12 = 0.14;
        ErzeugeStandardFirstPfetten(haus.GetTraeger(), seite);
        EdgePurlinsInKehlen(haus.GetTraeger());
    }
    CDachHaus haus;
};

void BM_DachNeuaufbau(benchmark::State& state)
{
    SLDach dach(state.range(0) != 0);
    if (!dach.haus.GetFehler().empty())
        return state.SkipWithError(dach.haus.GetFehler().c_str());
    const int nPositionen = AnzahlKantenPositionen();
    if (state.range(0) != 0 && nPositionen < 60)
        return state.SkipWithError("fewer than 60 edge positions");
    // The roof from its solved profiles into the carriers, as after an edit of the roof.
    for (auto _ : state)
        dach.haus.BerechneGebaeudedach(false);
    if (!dach.haus.GetFehler().empty())
        return state.SkipWithError(dach.haus.GetFehler().c_str());
    if (AnzahlKantenPositionen() != nPositionen)
        return state.SkipWithError("edge positions were lost across the rebuild");
    state.counters["edge_positions"] = static_cast<double>(nPositionen);
}
BENCHMARK(BM_DachNeuaufbau)->ArgNames({"kette"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PositionsKette(benchmark::State& state)
{
    const SLDach dach(true);
    if (!dach.haus.GetFehler().empty())
        return state.SkipWithError(dach.haus.GetFehler().c_str());
    const int nPositionen = AnzahlKantenPositionen();
    for (auto _ : state)
    {
        CPositionsKette kette;
        kette.SammlePositionen();
        benchmark::DoNotOptimize(kette.AktualisierePositionen());
    }
    state.counters["edge_positions"] = static_cast<double>(nPositionen);
}
BENCHMARK(BM_PositionsKette)->Unit(benchmark::kMillisecond);

// ---- the wall nodes

// The hall's plan: 60 m × 20 m, 25 bays on the south side and 24 on the north, 200 sides.
std::vector<CPunkt> Halle()
{
    std::vector<CPunkt> ecken;
    haus_plaene::SeiteMitErkern({0, 0, 0}, {60, 0, 0}, 25, ecken);
    haus_plaene::SeiteMitErkern({60, 0, 0}, {60, 20, 0}, 0, ecken);
    haus_plaene::SeiteMitErkern({60, 20, 0}, {0, 20, 0}, 24, ecken);
    haus_plaene::SeiteMitErkern({0, 20, 0}, {0, 0, 0}, 0, ecken);
    return ecken;
}

// The hall's walls in the store, each with its wall plane up to 3 m filed under it in the
// building's carrier body, and 100 purlins of 12/20 across the hall at 2.5 m.
class CHalle
{
public:
    CHalle() : m_Host(Host())
    {
        if (!GetDataBase()->Load(nullptr))
            std::abort();
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        CGeschoss* pGeschoss = m_Umgebung.m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 3.0, 2.8);
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
        pGeschoss->AddHausGrund(pHausGrund);
        const std::vector<CPunkt> ecken = Halle();
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
        {
            pHausGrund->AnhaengenHausseite(CRefPointer<CWand>(new CWand(kWandDicke, 0.0, 0.0, pHausGrund)),
                                           FALSE);
            punkte.Add(new CObjPunkt(ecke));
        }
        punkte.Add(new CObjPunkt(ecken.front()));
        pHausGrund->SetPunkte(punkte, TRUE);
        m_pTraeger = new CTraegerMultiPlane;
        m_pTraeger->AddToDataBase(FALSE);
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
            if (CWand* pWand = pHausGrund->GetHausseite(n))
            {
                const CPunkt a = pWand->GetBezugsA();
                const CPunkt b = pWand->GetBezugsB();
                CRefObjectArray<CObjPunkt> rechteck;
                for (const CPunkt& p :
                     {CPunkt(a.x, a.y, 0), CPunkt(b.x, b.y, 0), CPunkt(b.x, b.y, 3.0), CPunkt(a.x, a.y, 3.0)})
                    rechteck.Add(new CObjPunkt(p));
                const CRefPointer<CTraegerFlaeche> pEbene(new CTraegerFlaeche);
                pEbene->SetPunkteBereinigt(rechteck, TRUE);
                if (m_pTraeger->ZuordnenFlaeche(pWand, *pEbene, FALSE))
                {
                    m_pTraeger->GetFlaeche(m_pTraeger->GetAnzahlFlaechen())
                        ->SetArt(0, CTraegerFlaeche::kArtWand);
                    ++m_nWaende;
                }
            }
        for (int i = 0; i < kPfetten; ++i)
            m_Pfetten.push_back(Pfette(0.3 + 59.4 * i / (kPfetten - 1)));
    }
    ~CHalle()
    {
        m_Pfetten.clear();
        m_pTraeger->RemoveFromDataBase();
        m_pTraeger = nullptr;
        GetDataBase()->CloseStore(FALSE);
    }
    CHalle(const CHalle&) = delete;
    CHalle& operator=(const CHalle&) = delete;

    static constexpr int kPfetten = 100;
    static constexpr double kWandDicke = 0.2;
    int GetWaende() const { return m_nWaende; }
    const std::vector<CRefPointer<CHolz>>& GetPfetten() const { return m_Pfetten; }

private:
    // A purlin running across the hall from y = -1 to 21 at x.
    static CRefPointer<CHolz> Pfette(double x)
    {
        const CPunkt laengs(0, 1, 0), quer(-1, 0, 0), oben(0, 0, 1);
        const double b = 0.12, h = 0.2, l = 22.0;
        const CPunkt ecke(x + b / 2, -1.0, 2.5 - h / 2);
        CRefObjectArray<CObjPunkt> anfang, ende;
        for (const CPunkt& p : {ecke, ecke + b * quer, ecke + b * quer + h * oben, ecke + h * oben})
        {
            anfang.Add(new CObjPunkt(p));
            ende.Add(new CObjPunkt(p + l * laengs));
        }
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        if (!pKoerper->CreateAusPolygonen(anfang, ende))
            std::abort();
        CRefPointer<CHolz> pHolz(new CHolz(IDS_KIND_PURLIN));
        pHolz->SetRichtungen(laengs, quer, oben);
        pHolz->SetKoerper(pKoerper);
        pHolz->AddToDataBase(FALSE);
        return pHolz;
    }

    CBenchHost& m_Host;
    CBenchUmgebung m_Umgebung;
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    CRefPointer<CTraegerMultiPlane> m_pTraeger;
    std::vector<CRefPointer<CHolz>> m_Pfetten;
    int m_nWaende = 0;
};

void BM_SucheWandKnoten(benchmark::State& state)
{
    const CHalle halle;
    if (halle.GetWaende() != 200)
        return state.SkipWithError("the hall has not 200 walls with their planes");
    int nKnoten = 0;
    for (auto _ : state)
    {
        CArrPfettenWandKnoten knoten;
        CPfettenAuflager::SucheWandKnoten(knoten, CPfettenAuflager::kPfette);
        nKnoten = knoten.GetSize();
    }
    if (nKnoten == 0)
        return state.SkipWithError("no purlin rests on a wall");
    state.counters["walls"] = halle.GetWaende();
    state.counters["purlins"] = CHalle::kPfetten;
    state.counters["nodes"] = nKnoten;
}
BENCHMARK(BM_SucheWandKnoten)->Unit(benchmark::kMillisecond);

void BM_WandPfettenPaare(benchmark::State& state)
{
    const CHalle halle;
    CRefObjectArray<CWand> waende;
    GetBauvorhaben()->GetAlleWaende(waende, TRUE, FALSE);
    for (auto _ : state)
    {
        int nQuer = 0;
        for (const CRefPointer<CHolz>& pPfette : halle.GetPfetten())
        {
            CPunkt x;
            pPfette->GetRichtungX(x);
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            {
                CPunkt d = waende.GetAt(i)->GetRichtung();
                d.Normiere();
                nQuer += std::fabs(d.Skalarprodukt(x)) < 0.01 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(nQuer);
    }
    state.counters["pairs"] =
        static_cast<double>(waende.GetSize()) * static_cast<double>(halle.GetPfetten().size());
}
BENCHMARK(BM_WandPfettenPaare)->Unit(benchmark::kMillisecond);
} // namespace
