// The planing calculator on the roof of the machining bench, the rafters' plain member cut in the
// same run as the reference: the 60 rafters of the 45° roof plane and 4 purlins along it, on a roof
// plane boarded at the eaves (0.8 up every rafter) and at the gable (the purlins' first 0.7), with
// "Plane roof overhang" and the allowances set. Timed: the member cut of the 64 members, the
// automatic planings of all 64 renewed as the building computation renews them (the old ones
// removed, the new ones made), and the planed lengths of 500 member pieces as the lists ask them.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Hobeln.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/Pfette.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
constexpr int nSparren = 60;
constexpr int nPfetten = 4;
constexpr int nLaengen = 500;
using sparren_dach::SDach;

// A position on the boarded roof plane that makes members of its kind.
class CDachLage : public CFlaechenPosition
{
public:
    CDachLage(CHolzMuster* pMuster, CTraegerFlaeche* pDach, UINT nArt)
        : CFlaechenPosition(pMuster, pDach, 0), m_nArt(nArt)
    {
    }
    UINT GetNameID() const override { return m_nArt; }

private:
    UINT m_nArt;
};

// A boarding face in the roof plane 0.25 above the members' carrier faces, over the stretch of
// the slope (u) and along the eaves (x).
CRefPointer<CFlaeche> Schalung(double dVonU, double dBisU, double dVonX, double dBisX)
{
    CRefObjectArray<CObjPunkt> ecken;
    for (const auto& [x, u] : {std::pair{dVonX, dVonU}, {dBisX, dVonU}, {dBisX, dBisU}, {dVonX, dBisU}})
        ecken.Add(new CObjPunkt(CPunkt(x, 0, 0) + u * sparren_dach::X + 0.25 * sparren_dach::Z));
    CRefPointer<CFlaeche> flaeche(new CFlaeche);
    flaeche->SetPunkteBereinigt(ecken, TRUE);
    return flaeche;
}

void Planbar(CHolzMuster& muster)
{
    Datensatz_Querschnitt& satz = *muster.GetDimension()->Querschnitt;
    satz.m_iWerkstoff = 1;
    satz.m_iFormtyp = Int(1);
}

struct SGehobeltesDach : SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    CGlobalSettings settings;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> settingsInstall{&settings};
    CRefPointer<CTraegerFlaeche> dach{new CTraegerFlaeche};
    CRefPointer<CDachLage> sparrenLage;
    CRefPointer<CPfette> pfettenMuster{new CPfette};
    CRefPointer<CDachLage> pfettenLage;
    std::vector<CRefPointer<CHolz>> hoelzer;
    std::vector<CRefObjectArray<CTraegerFlaeche>> hoelzerTraeger;
    CHolzAusmittlung m_ausmittlung;

    SGehobeltesDach() : SDach(nSparren, true)
    {
        settings.m_Schalung_1 = 0;
        settings.m_Schalung_2 = 1;
        settings.m_Hobeln_1 = 0.2;
        settings.m_Hobeln_2 = 0.1;
        dach->SetArt(0, CTraegerFlaeche::kArtDach);
        const double dReihe = nSparren * sparren_dach::dAbstand;
        // The bench's boarding in place of the plane's own.
        CRefObjectArray<CFlaeche>& schalung = *dach->GetSchalungsFlaechen();
        schalung.RemoveAll();
        schalung.Add(Schalung(-0.5, 0.8, -1.5, dReihe));
        schalung.Add(Schalung(-0.5, 6.5, -1.5, -0.5));
        GetGesamtBerechnung()->Einschalten();

        Planbar(*muster);
        sparrenLage = new CDachLage(muster, dach, IDS_KIND_RAFTER);
        sparrenLage->SetRahmen({sparren_dach::X, sparren_dach::Y, sparren_dach::Z, CPunkt(0, 0, 0)});
        for (std::size_t i = 0; i < sparren.size(); ++i)
        {
            sparren[i]->SetPosition(sparrenLage);
            hoelzer.push_back(sparren[i]);
            hoelzerTraeger.push_back(traeger[i]);
        }

        // The purlins run along the eaves from beyond the gable, square to the rafters.
        pfettenMuster->SetDimension(new Dimension(0.12, 0.2));
        Planbar(*pfettenMuster);
        pfettenLage = new CDachLage(pfettenMuster, dach, IDS_KIND_PURLIN);
        const CPunkt x(1, 0, 0);
        pfettenLage->SetRahmen({x, sparren_dach::X, sparren_dach::Z, CPunkt(0, 0, 0)});
        for (int k = 0; k < nPfetten; ++k)
        {
            const CPunkt o = CPunkt(-1.2, 0, 0) + (1.5 + 1.2 * k) * sparren_dach::X;
            CRefObjectArray<CObjPunkt> ecken;
            for (const auto& [s, v] : {std::pair{0.0, 0.0}, {dReihe, 0.0}, {dReihe, 0.12}, {0.0, 0.12}})
                ecken.Add(new CObjPunkt(o + s * x + v * sparren_dach::X));
            CRefPointer<CTraegerFlaeche> flaeche(new CTraegerFlaeche);
            flaeche->SetPunkteBereinigt(ecken, TRUE);
            CRefObjectArray<CTraegerFlaeche> liste;
            liste.Add(flaeche);
            hoelzerTraeger.push_back(liste);
            hoelzer.emplace_back(new CHolz(pfettenLage, 0));
        }
    }
    ~SGehobeltesDach()
    {
        GetGesamtBerechnung()->Ausschalten();
        GetDataBase()->Clear();
    }

    // The members cut from their carrier faces; false when one got no body, which skips the run.
    bool Schneide(benchmark::State& state)
    {
        for (std::size_t i = 0; i < hoelzer.size(); ++i)
            if (!m_ausmittlung.Ausmitteln(*hoelzer[i], hoelzerTraeger[i]))
            {
                state.SkipWithError("a member got no body");
                return false;
            }
        return true;
    }
};

void BM_DachHoelzerSchnitt(benchmark::State& state)
{
    SGehobeltesDach dach;
    for (auto _ : state)
        if (!dach.Schneide(state))
            return;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dach.hoelzer.size()));
}
BENCHMARK(BM_DachHoelzerSchnitt)->Unit(benchmark::kMicrosecond);

void BM_DachHobelungen(benchmark::State& state)
{
    SGehobeltesDach dach;
    if (!dach.Schneide(state))
        return;
    CHobeln hobeln;
    for (auto _ : state)
        for (const CRefPointer<CHolz>& pHolz : dach.hoelzer)
        {
            pHolz->EntferneAutoHobel();
            hobeln.ErzeugeHobelBearbeitungen(pHolz);
        }
    if (dach.hoelzer.front()->GetBearbeitungen().IsEmpty())
        state.SkipWithError("a rafter under the boarding got no planing");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dach.hoelzer.size()));
}
BENCHMARK(BM_DachHobelungen)->Unit(benchmark::kMicrosecond);

void BM_Hobellaengen(benchmark::State& state)
{
    SGehobeltesDach dach;
    if (!dach.Schneide(state))
        return;
    CHobeln hobeln;
    double dSumme = 0.0;
    for (auto _ : state)
        for (int i = 0; i < nLaengen; ++i)
        {
            CHolz& holz = *dach.hoelzer[static_cast<std::size_t>(i) % dach.hoelzer.size()];
            dSumme += hobeln.GetHobellaenge(&holz, holz.GetKoerper(), nullptr, CString());
        }
    benchmark::DoNotOptimize(dSumme);
    if (dSumme <= 0.0)
        state.SkipWithError("nothing was planed");
    state.SetItemsProcessed(state.iterations() * nLaengen);
}
BENCHMARK(BM_Hobellaengen)->Unit(benchmark::kMicrosecond);
} // namespace
