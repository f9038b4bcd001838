// The ridge lines of ten terrace rows of 50 gable houses each, 6 m wide and 10 m deep, every house
// its own two roof planes: 500 ridge edges, each line taking the touching pieces within the reach
// of its first piece's planes (BM_FirstLinien). The lines are built after every recomputation of
// the roof geometry; the aim is under 10 ms.
#include "BenchSpeicher.h"

#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/object/FirstLinie.h"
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
} // namespace
