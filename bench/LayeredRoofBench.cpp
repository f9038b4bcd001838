// A layered roof body's update at square levels of 0.05, 0.08 and 0.12 (the roof solved again at
// the level, its faces grouped into carrier faces by the roof planes' identities), beside the
// building's own roof computation of the same plan, its reference: from the ground plan (the
// planes fed to the solver as a side's OK does) or from the roofs' profiles as they stand, the
// roof solved, its body built and its carrying faces handed to the building's carriers. The
// plans: the 10 m × 8 m rectangle and a 40-side orthogonal L, every side hipped at 45° from an
// eaves height of 3.0 without overhang. Every iteration redoes the whole work: the layer is reset
// first, as a changed level map resets it. The solver's profile record goes into the benchmark's
// own folder. The openings' benchmark puts a chimney and a roof window on the roof and times the
// update after one of them changed against the full update of a new layer.
#include "DachHaus.h"
#include "HausPlaene.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/roof/AMDump.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using Uhr = std::chrono::steady_clock;

std::vector<CPunkt> Plan(const benchmark::State& state)
{
    return state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus();
}

// The reference; the second argument 1 starts from the ground plan, 0 from the profiles.
void BM_GebaeudeDach(benchmark::State& state)
{
    CDachHaus haus(Plan(state));
    const bool bAusGrundriss = state.range(1) != 0;
    for (auto _ : state)
    {
        if (!haus.GetFehler().empty())
            break;
        haus.BerechneGebaeudedach(bAusGrundriss);
    }
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    state.counters["sides"] = haus.GetSeiten();
    state.counters["carrier_faces"] = haus.GetTraeger().GetAnzahlFlaechen();
}
BENCHMARK(BM_GebaeudeDach)
    ->ArgNames({"L", "from_plan"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

// The layer's level in millimetres is the second argument. Between the layer's updates the
// building's roof is computed both ways, outside the timing, so that the counters to_plan_roof and
// to_solved_roof give the layer's time over each reference's as the machine ran them side by side.
void BM_SchichtDach(benchmark::State& state)
{
    CDachHaus haus(Plan(state));
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    const CRefPointer<CSchichtDach> pSchicht(new CSchichtDach(FALSE, nullptr, nullptr));
    const CLevelData level(static_cast<double>(state.range(1)) / 1000.0);
    pSchicht->SetStandardEbene(&level);
    double dSchicht = 0.0;
    double dAusGrundriss = 0.0;
    double dAusProfilen = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const Uhr::time_point anfang = Uhr::now();
        haus.BerechneGebaeudedach(true);
        const Uhr::time_point mitte = Uhr::now();
        haus.BerechneGebaeudedach(false);
        const Uhr::time_point ende = Uhr::now();
        dAusGrundriss += Sekunden(anfang, mitte);
        dAusProfilen += Sekunden(mitte, ende);
        state.ResumeTiming();
        const Uhr::time_point start = Uhr::now();
        pSchicht->Zuruecksetzen(FALSE);
        pSchicht->Aktualisieren(nullptr, -1);
        dSchicht += Sekunden(start, Uhr::now());
        if (!haus.GetFehler().empty())
            return state.SkipWithError(haus.GetFehler().c_str());
        if (pSchicht->GetAnzahlFlaechen() == 0)
            return state.SkipWithError("the layer has no faces");
    }
    state.counters["sides"] = haus.GetSeiten();
    state.counters["layer_faces"] = pSchicht->GetAnzahlFlaechen();
    state.counters["roof_faces"] = pSchicht->GetDachKoerper()->GetAnzahlFlaechen();
    state.counters["to_plan_roof"] = dSchicht / dAusGrundriss;
    state.counters["to_solved_roof"] = dSchicht / dAusProfilen;
}
BENCHMARK(BM_SchichtDach)
    ->ArgNames({"L", "level_mm"})
    ->ArgsProduct({{0, 1}, {50, 80, 120}})
    ->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// A chimney, or a roof window in a carrier plane, as the layers see it: its hole, a square in plan
// from (x, y) along the world's axes.
class CBenchOeffnung : public CAuswechslung
{
public:
    CBenchOeffnung(CTraegerFlaeche* pTraeger, double x, double y, double dSeite)
        : CAuswechslung(pTraeger, FALSE)
    {
        CPunkt p(x, y, 0);
        TransformiereZwischenObjektenBezug(p, nullptr, pTraeger);
        GetStoerung()->SetMasse(p, dSeite, dSeite, 1, pTraeger);
        GetStoerung()->m_Winkel.SetRadians(pTraeger ? -pTraeger->GetBezugsRichtung() : 0.0);
        AddToDataBase(FALSE);
    }
    BOOL IsKamin() const override { return !GetTraegerFlaeche(); }
    BOOL IsDachFenster() const override { return GetTraegerFlaeche() != nullptr; }
};

// The first roof carrier plane of the building that lies over the plan point.
CTraegerFlaeche* DachflaecheUeber(const CTraegerMultiPlane& traeger, const CPunkt& p)
{
    for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
            pFlaeche->IsDachflaeche() && !pFlaeche->IsWaagerecht())
        {
            CPunkt q = p;
            if (pFlaeche->ProjiziereLotrecht(q) && pFlaeche->IsInnen(q))
                return pFlaeche;
        }
    return nullptr;
}

// A linked layer with a chimney and a roof window on the south roof: each iteration changes the
// chimney, as moving it reports, and updates the layer; a new layer's full update, timed between
// them, is the reference (counter to_full_update).
void BM_SchichtDachOeffnung(benchmark::State& state)
{
    CDachHaus haus(Plan(state));
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    CTraegerFlaeche* pSued = DachflaecheUeber(haus.GetTraeger(), CPunkt(3.5, 1.5, 0));
    if (!pSued)
        return state.SkipWithError("no roof plane over the window");
    const CRefPointer<CBenchOeffnung> pKamin(new CBenchOeffnung(nullptr, 4.7, 2.2, 0.6));
    const CRefPointer<CBenchOeffnung> pFenster(new CBenchOeffnung(pSued, 3.0, 1.0, 1.0));
    const CLevelData level(0.05);
    const auto neueSchicht = [&]
    {
        CRefPointer<CSchichtDach> pNeu(new CSchichtDach(TRUE, nullptr, nullptr));
        pNeu->SetStandardEbene(&level);
        pNeu->Aktualisieren(nullptr, -1);
        return pNeu;
    };
    CRefPointer<CSchichtDach> pSchicht = neueSchicht();
    double dVoll = 0.0;
    double dOeffnung = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const Uhr::time_point anfang = Uhr::now();
        const CRefPointer<CSchichtDach> pVoll = neueSchicht();
        dVoll += Sekunden(anfang, Uhr::now());
        EntferneSchichtDach(pVoll);
        state.ResumeTiming();
        const Uhr::time_point start = Uhr::now();
        MeldeOeffnungGeaendert(pKamin, CLochContainer::kAendern);
        pSchicht->Aktualisieren(nullptr, -1);
        dOeffnung += Sekunden(start, Uhr::now());
    }
    int nLoecher = 0;
    for (CSchichtLoch* pLoch = pSchicht->GetOeffnungen()->GetKopf(); pLoch; pLoch = pLoch->GetNaechstes())
        nLoecher += pLoch->GetFlaechen().GetSize() > 0 ? 1 : 0;
    EntferneSchichtDaecher();
    if (nLoecher != 2)
        return state.SkipWithError("the chimney and the window do not both cut the layer");
    state.counters["sides"] = haus.GetSeiten();
    state.counters["layer_faces"] = pSchicht->GetAnzahlFlaechen();
    state.counters["to_full_update"] = dOeffnung / dVoll;
    pKamin->RemoveFromDataBase();
    pFenster->RemoveFromDataBase();
}
BENCHMARK(BM_SchichtDachOeffnung)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
