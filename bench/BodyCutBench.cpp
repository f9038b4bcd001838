// A member body receiving 20 cuts one after the other: slots of a chain of three planes across its
// top, each cut applied to the result of the one before, as machinings of a member do.
#include "geometry/AffineAbbildung.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/TMultiPlane.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int nSchnitte = 20;

CRefPointer<CFlaeche> EbenenFlaeche(const CPunkt& p, const CPunkt& n)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    f->SetEbene(CEbene(p, n), 0);
    return f;
}

// The slot from x = a to x = a + w down to the height z, its walls slightly oblique.
CRefObjectArray<CFlaeche> Schlitz(double a, double w, double z)
{
    CRefObjectArray<CFlaeche> kette(1);
    kette.Add(EbenenFlaeche(CPunkt(a, 0, z), CPunkt(1, 0, -0.1)));
    kette.Add(EbenenFlaeche(CPunkt(a, 0, z), CPunkt(0, 0, 1)));
    kette.Add(EbenenFlaeche(CPunkt(a + w, 0, z), CPunkt(-1, 0, -0.1)));
    return kette;
}

void BM_BalkenMitZwanzigSchnitten(benchmark::State& state)
{
    for (auto _ : state)
    {
        CRefPointer<CMultiPlane> balken(new CSimplePlaneMultiPlane);
        balken->CreateQuader(4.0, 0.2, 0.1);
        for (int i = 0; i < nSchnitte; ++i)
        {
            auto kette = Schlitz(0.1 + 0.19 * i, 0.08, i % 2 ? 0.06 : 0.04);
            CMehrEbenenSchnitt schnitt(kette, FALSE);
            CRefObjectArray<CMultiPlane> ergebnis(1);
            if (!schnitt.Mehrebenenschnitt(balken, ergebnis) || ergebnis.GetSize() != 1)
            {
                state.SkipWithError("a cut failed");
                return;
            }
            balken = ergebnis.GetAt(1);
        }
        benchmark::DoNotOptimize(balken->GetAnzahlFlaechen());
    }
}
BENCHMARK(BM_BalkenMitZwanzigSchnitten)->Unit(benchmark::kMillisecond);
} // namespace
