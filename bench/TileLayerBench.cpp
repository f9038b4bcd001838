// The tile layer of a roof at the battens' level of 0.05 with laths at 0.33 and tiles 0.3 wide:
// the whole layer (its body solved at the level, every course's tile faces, division, laths and
// tiles) and a course's refresh after one eaves edge moved, beside the reference, the plan polygon
// difference of the same courses' carrier faces, timed in the same run (counter
// to_polygon_difference). The plans: the 10 m × 8 m rectangle and a 40-side orthogonal L, every
// side hipped at 45°, the L with a shed and a ridge dormer on two of its planes, whose
// openings the courses leave out.
#include "BenchGaupen.h"
#include "DachHaus.h"
#include "HausPlaene.h"

#include "geometry/Ebene.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/layers/Lattenschichten.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

using bench_gaupen::SGaupe;

// On the plane of the L's east wing's north side and on the plane between the first two bays of its
// south side.
constexpr SGaupe kGaupen[] = {{19, CGaupe::kSchlepp, 3.0, 15}, {5, CGaupe::kGiebel, 1.1, 40}};

// The dormers built on the house and its roof's carriers computed with them; an error names the
// first dormer whose roof did not close.
std::string MitGaupen(CDachHaus& haus)
{
    for (const SGaupe& g : kGaupen)
    {
        CGaupe& gaupe = bench_gaupen::NeueGaupe(haus.GetHausGrund(), g);
        bench_gaupen::Eingeben(gaupe.m_Breite2, 1.2);
        if (!gaupe.Neuaufbau(FALSE))
            return "the dormer on side " + std::to_string(g.nSeite) + " has no roof";
    }
    haus.BerechneGebaeudedach(false);
    return haus.GetFehler();
}

// The plan's house: the rectangle, or the L with its dormers.
std::unique_ptr<CDachHaus> Haus(const benchmark::State& state, std::string& fehler)
{
    auto pHaus =
        std::make_unique<CDachHaus>(state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus());
    fehler = pHaus->GetFehler();
    if (fehler.empty() && state.range(0) != 0)
        fehler = MitGaupen(*pHaus);
    return pHaus;
}

CRefPointer<CPfannenSchicht> NeueSchicht()
{
    CRefPointer<CPfannenSchicht> pSchicht(new CPfannenSchicht(FALSE, nullptr, nullptr));
    const CLevelData level(0.05);
    pSchicht->SetStandardEbene(&level);
    CRefPointer<PFDataGlobal> pDaten(new PFDataGlobal);
    pDaten->GetLatten().Teilungsabstand = Double(0.33);
    pDaten->GetLatten().TeilungsAbstand_min = Double(0.30);
    pDaten->GetEindeckung().Breite = Double(0.3);
    pDaten->GetEindeckung().FirstziegelLaenge = Double(0.4);
    pSchicht->SetGlobaleDaten(pDaten, TRUE);
    return pSchicht;
}

// The reference: each course's carrier faces as one plan polygon difference.
double PolygonDifferenz(CPfannenSchicht& schicht)
{
    static const CEbene plan(CPunkt(0.0, 0.0, 0.0), CPunkt(0.0, 0.0, 1.0, FALSE, FALSE));
    static const CPunkt senkrecht(0.0, 0.0, 1.0, FALSE, FALSE);
    const Uhr::time_point start = Uhr::now();
    for (CTraegerKennung* pGruppe = schicht.GetErsteKennung(); pGruppe; pGruppe = pGruppe->GetNaechste())
    {
        CFlaechenListe flaechen;
        for (int i = 0; i < pGruppe->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pGruppe->GetFlaeche(i))
                flaechen.Add(pFlaeche);
        CFlaechenListe keine;
        KantenFlaechenArray ergebnis;
        FlaechenDifferenz(ergebnis, &flaechen, nullptr, &keine, nullptr, &plan, &senkrecht);
        benchmark::DoNotOptimize(ergebnis.GetSize());
    }
    return Sekunden(start, Uhr::now());
}

// The holes in the courses' tile faces: the dormer openings the courses leave out.
int ZaehleLoecher(CPfannenSchicht& schicht)
{
    int n = 0;
    for (CPfannenLage* pLage = schicht.GetLage(nullptr, TRUE); pLage; pLage = pLage->GetNaechsteLage(TRUE))
    {
        CRefObjectArray<CPfannenFlaeche> flaechen;
        pLage->GetPfannenFlaechen(flaechen);
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            n += std::max(flaechen.GetAt(i)->GetAnzahlKurven() - 1, 0);
    }
    return n;
}

int ZaehleLagen(CPfannenSchicht& schicht)
{
    int n = 0;
    for (CPfannenLage* pLage = schicht.GetLage(nullptr, TRUE); pLage; pLage = pLage->GetNaechsteLage(TRUE))
        ++n;
    return n;
}

// The whole layer anew each iteration: reset, solved at the level, every course laid.
void BM_PfannenSchicht(benchmark::State& state)
{
    std::string fehler;
    const std::unique_ptr<CDachHaus> pHaus = Haus(state, fehler);
    if (!fehler.empty())
        return state.SkipWithError(fehler.c_str());
    const CRefPointer<CPfannenSchicht> pSchicht = NeueSchicht();
    double dSchicht = 0.0, dReferenz = 0.0;
    CSchichtResult ergebnis;
    for (auto _ : state)
    {
        const Uhr::time_point start = Uhr::now();
        pSchicht->Zuruecksetzen(FALSE);
        for (CTraegerKennung* pGruppe = pSchicht->GetErsteKennung(); pGruppe;
             pGruppe = pGruppe->GetNaechste())
            if (CPfannenLagenBasis* pLage = pGruppe->GetPfannenLage())
                pLage->Invalidiere(0);
        pSchicht->GetErgebnis(ergebnis);
        dSchicht += Sekunden(start, Uhr::now());
        state.PauseTiming();
        dReferenz += PolygonDifferenz(*pSchicht);
        state.ResumeTiming();
    }
    state.counters["sides"] = pHaus->GetSeiten();
    state.counters["courses"] = ZaehleLagen(*pSchicht);
    state.counters["openings"] = ZaehleLoecher(*pSchicht);
    state.counters["laths_m"] = ergebnis.m_Latten.m_Value;
    state.counters["tiles"] = ergebnis.m_nGanze;
    state.counters["to_polygon_difference"] = dSchicht / dReferenz;
}
BENCHMARK(BM_PfannenSchicht)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One course's eaves edge moved by a centimetre, back and forth, and the course laid again.
void BM_PfannenSchichtKanteVerschoben(benchmark::State& state)
{
    std::string fehler;
    const std::unique_ptr<CDachHaus> pHaus = Haus(state, fehler);
    if (!fehler.empty())
        return state.SkipWithError(fehler.c_str());
    const CRefPointer<CPfannenSchicht> pSchicht = NeueSchicht();
    CPfannenLage* pLage = pSchicht->GetLage(nullptr, TRUE);
    if (pLage == nullptr || pLage->GetTraufKante() == nullptr)
        return state.SkipWithError("no course with an eaves edge");
    double dRefresh = 0.0, dReferenz = 0.0;
    double d = 0.01;
    int nVerschoben = 0;
    for (auto _ : state)
    {
        const Uhr::time_point start = Uhr::now();
        if (CPfannenKante* pKante = pLage->GetTraufKante())
            nVerschoben += pLage->VerschiebeKante(pKante, d) ? 1 : 0;
        pLage->Aktualisieren(TRUE);
        dRefresh += Sekunden(start, Uhr::now());
        d = -d;
        state.PauseTiming();
        dReferenz += PolygonDifferenz(*pSchicht);
        state.ResumeTiming();
    }
    state.counters["moved"] = nVerschoben;
    state.counters["to_polygon_difference"] = dRefresh / dReferenz;
}
BENCHMARK(BM_PfannenSchichtKanteVerschoben)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
