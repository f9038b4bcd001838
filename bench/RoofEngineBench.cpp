// The roof intersection of one ground plan: preparing the profiles' corners and running the
// stepping engine, on convex ground plans of 4, 12 and 40 sides with one pitch.
#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"

#include "geometry/NumberFunctions.h"
#include "values/identity/KennungsObject.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// The sides of an ellipse's inscribed polygon, counter-clockwise, as profiles of a wall and a roof
// plane rising at the pitch from the eaves at height 0; 4 sides give a rectangle.
void AddEllipse(CAusmittlung& ausmittlung, int nSeiten, double dNeigung)
{
    auto ecke = [nSeiten](int i)
    {
        const double a = (i + 0.5) * 2 * kPi / nSeiten;
        return CPunkt(10.0 * std::cos(a), 6.0 * std::sin(a), 0.0);
    };
    for (int i = 0; i < nSeiten; ++i)
    {
        const CPunkt a = ecke(i), b = ecke(i + 1);
        const double dAzimut = std::atan2(b.y - a.y, b.x - a.x);
        CPunkt richtung(std::cos(dAzimut), std::sin(dAzimut), 0.0);
        richtung.SetPosition(FALSE);
        CRefPointer<CKennungsObject> pSeite = new CKennungsObject;
        C3DProfil profil(pSeite, &a, &richtung);
        profil.GetKurve()->AddPunkt(1.0, std::tan(dNeigung), pSeite);
        CPunkt wand(std::sin(dAzimut), -std::cos(dAzimut), 0.0);
        wand.SetPosition(FALSE);
        ausmittlung.NimmProfil(
            new CEbenenProfil(ausmittlung, profil, new CMittlungsEbene(wand, a, pSeite, 0), 0.0, FALSE));
    }
}

void BM_Berechne(benchmark::State& state)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddEllipse(ausmittlung, static_cast<int>(state.range(0)), 40.0 * kPi / 180);
    for (auto _ : state)
    {
        // Computed again each time, from the profiles up.
        ausmittlung.ResetProfile();
        if (!ausmittlung.Berechne(1, nullptr))
        {
            state.SkipWithError("the roof did not close");
            break;
        }
    }
}
BENCHMARK(BM_Berechne)->Arg(4)->Arg(12)->Arg(40);
} // namespace
