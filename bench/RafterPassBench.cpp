// The ridge lines of ten terrace rows of 50 gable houses each, 6 m wide and 10 m deep, every house
// its own two roof planes: 500 ridge edges, each line taking the touching pieces within the reach
// of its first piece's planes (BM_FirstLinien). The lines are built after every recomputation of
// the roof geometry; the aim is under 10 ms.
//
// The rafter pass over every rafter of the first house's 10 m × 8 m roof with its default roof
// timber, hipped (/0) and with gables on its short sides (/1), the rafters' ridge heads cut for the
// ridge lap with drillings: the opposite rafters collected, the laps kept and the ridge gap renewed,
// as every recomputation runs it (BM_SparrenDurchgang). Its reference in the same run is the plain
// member cut (BM_TausendSparrenPrisma, linked from MemberCutBench.cpp); the aim is a rafter within
// twice the cut of one, and under 1 ms.
#include "BenchSpeicher.h"
#include "ErstesHaus.h"

#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/SparrenBearbeitung.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/FirstBlatt.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/identity/KennungsObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kReihen = 10;
constexpr int kHaeuser = 50;
constexpr double kBreite = 6.0;
constexpr double kTiefe = 10.0;
constexpr double kFirstHoehe = 5.0;

struct SReihenhaeuser
{
    SBenchProjekt projekt;
    CRefPointer<CTraegerMultiPlane> koerper{new CTraegerMultiPlane};
    std::vector<CRefPointer<CKennungsObject>> kennungen;

    SReihenhaeuser()
    {
        koerper->AddToDataBase(FALSE);
        for (int r = 0; r < kReihen; ++r)
        {
            const double y = r * 2 * kTiefe;
            const double yFirst = y + kTiefe / 2;
            for (int h = 0; h < kHaeuser; ++h)
            {
                const double x0 = h * kBreite;
                const double x1 = x0 + kBreite;
                Dachflaeche({{x0, y, 0}, {x1, y, 0}, {x1, yFirst, kFirstHoehe}, {x0, yFirst, kFirstHoehe}});
                CTraegerFlaeche* pNord = Dachflaeche({{x1, y + kTiefe, 0},
                                                      {x0, y + kTiefe, 0},
                                                      {x0, yFirst, kFirstHoehe},
                                                      {x1, yFirst, kFirstHoehe}});
                for (CTraegerKante* pKante : pNord->GetTraegerKanten())
                    if (pKante->IsHorizontal() && pKante->GetAnfangsPunkt()->z > kFirstHoehe - 0.01)
                        pKante->SetArt(CTraegerKante::kNachbar);
            }
        }
    }
    CTraegerFlaeche* Dachflaeche(std::initializer_list<CPunkt> ecken)
    {
        CKennungsObject* pKennung = kennungen.emplace_back(new CKennungsObject);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
        if (!koerper->ZuordnenFlaeche(pKennung, *pFlaeche, FALSE))
            std::abort();
        const CTraegerPtrArray* pListe = koerper->FindKennungsListe(pKennung);
        CTraegerFlaeche* pErgebnis = pListe->GetAt(pListe->GetUpperBound());
        pErgebnis->SetArt(0, CTraegerFlaeche::kArtDach);
        return pErgebnis;
    }
};

void BM_FirstLinien(benchmark::State& state)
{
    const SReihenhaeuser reihen;
    CFirstLinien linien;
    for (auto _ : state)
        benchmark::DoNotOptimize(BildeFirstKanten(linien, reihen.koerper));
    size_t nKanten = 0;
    for (const auto& pLinie : linien)
        nKanten += pLinie->kanten.size();
    state.counters["lines"] = static_cast<double>(linien.size());
    state.counters["edges"] = static_cast<double>(nKanten);
}
BENCHMARK(BM_FirstLinien)->Unit(benchmark::kMillisecond);

// The house's rafters with a body.
std::vector<CHolz*> Sparren()
{
    std::vector<CHolz*> sparren;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && pHolz->GetKoerper())
            sparren.push_back(pHolz);
    return sparren;
}

void BM_SparrenDurchgang(benchmark::State& state)
{
    CGlobalSettings einstellungen;
    einstellungen.ReadProfile();
    einstellungen.m_Holzmakroaktiv = 1;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen);
    const erstes_haus_bench::SHausplan plan = erstes_haus_bench::Rechteck();
    erstes_haus_bench::CErstesHaus haus;
    haus.Bauen(plan);
    if (state.range(0) != 0)
        for (const int n : {2, 4})
            haus.Giebel(n, true);
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    for (CHolz* pSparren : Sparren())
    {
        pSparren->GetMuster()->GetKopfMusterEnde()->GetElement(0).SetzeSchnitt(
            CSparrenBearbeitung::kFirstblattMitBohrung, 0.0);
        pBerechnung->SetBerechnen(pSparren->GetTeilung(), 1);
    }
    pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    const std::vector<CHolz*> sparren = Sparren();
    if (sparren.empty())
        return state.SkipWithError("the timber macros made no rafters");
    for (auto _ : state)
        for (CHolz* pSparren : sparren)
            CSparrenBearbeitung{*pSparren};
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sparren.size()));
    state.counters["rafters"] = static_cast<double>(sparren.size());
    state.counters["ridge_laps"] = static_cast<double>(
        SammleImSpeicher<CFirstBlatt>(FALSE, [](const CFirstBlatt&) { return true; }).size());
}
BENCHMARK(BM_SparrenDurchgang)->ArgName("gables")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
