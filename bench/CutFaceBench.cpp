// The cut groups of the first house's hipped roof (10 m × 8 m): each rafter's, hip rafter's and
// jack rafter's recess faces gathered into groups in both passes (bird's mouths and head cuts),
// the questions the recogniser chain asks of each group with their probes, and the groups seen
// from each long face of the member; beside the body cut of the same members (member_cut_bench's
// plain cut) in the same run. The aim: at most twice the plain cut per member, the whole roof
// under 200 ms.
#include "BankUebergabe.h"
#include "DachHoelzer.h"
#include "HausMitHoelzern.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using dach_hoelzer::SDachHoelzer;

const std::vector<CPunkt> kPlan = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
// The strip the groups seen from a long face take along each hidden edge.
constexpr double kStreifenTiefe = 0.03;

// Members a second: the rate to compare per member.
void Zaehle(benchmark::State& state, std::size_t nHoelzer)
{
    state.counters["members"] = static_cast<double>(nHoelzer);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nHoelzer));
}

// The first house's rafters, hip rafters and jack rafters.
std::vector<CHolz*> Dachhoelzer()
{
    std::vector<CHolz*> hoelzer;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        if (const UINT nArt = pHolz->GetBezeichnungsId();
            pHolz->GetKoerper() &&
            (nArt == IDS_KIND_RAFTER || nArt == IDS_KIND_HIP_RAFTER || nArt == IDS_KIND_JACK_RAFTER))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

// The groups of every member and the chain's questions of each.
void BM_SchnittGruppen(benchmark::State& state)
{
    const haus_mit_hoelzern::CHausMitHoelzern haus(0);
    if (const std::string fehler = haus.Fehler(); !fehler.empty())
        return state.SkipWithError(fehler.c_str());
    bank_uebergabe::CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    const std::vector<CHolz*> hoelzer = Dachhoelzer();
    std::int64_t nGruppen = 0;
    for (auto _ : state)
    {
        nGruppen = 0;
        for (CHolz* pHolz : hoelzer)
        {
            uebergabe.SetzeAktuellesHolz(pHolz);
            CESchnittListe schnitte;
            uebergabe.SammleSchnitte(schnitte, TRUE);
            uebergabe.SammleSchnitte(schnitte, FALSE);
            CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
            int nAntworten = 0;
            int nSeitenFlaeche = 0;
            for (int i = 0; i < schnitte.GetSize(); ++i)
            {
                const CESchnittArr& gruppe = *schnitte.GetAt(i);
                CRefPointer<CESchnittArr> pStreifen;
                nAntworten += gruppe.GemeinsameKanten().GetSize() + gruppe.IstQuerKante(uebergabe, pKoerper) +
                              gruppe.IstLaengsKanteBeidseits(uebergabe, pKoerper) +
                              gruppe.PruefeAufteilung(nSeitenFlaeche, uebergabe) +
                              gruppe.ZerlegeInGruppen(pStreifen, pKoerper);
                for (const CPunkt& ecke : gruppe.Eckpunkte())
                    nAntworten += gruppe.FlaechenTreffen(gruppe.KantenAn(ecke), ecke, pKoerper);
            }
            // Seen from each long face, along the member.
            CPunkt laengs;
            pHolz->GetRichtungX(laengs);
            for (int k = 1; k <= pKoerper->GetAnzahlFlaechen(); ++k)
                if (const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(k);
                    pFlaeche->GetFlaechenArt() >= CHolzFlaeche::kOben &&
                    pFlaeche->GetFlaechenArt() <= CHolzFlaeche::kPlusY)
                    nAntworten += uebergabe.SchnittGruppen(schnitte, *pFlaeche, laengs, kStreifenTiefe);
            benchmark::DoNotOptimize(nAntworten);
            nGruppen += schnitte.GetSize();
        }
    }
    uebergabe.SetzeAktuellesHolz(nullptr);
    uebergabe.SchliesseFehlerDatei();
    state.counters["groups"] = static_cast<double>(nGruppen);
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_SchnittGruppen)->Unit(benchmark::kMillisecond);

// The reference: the body cut of the same members.
void BM_SchnittGruppenKoerper(benchmark::State& state)
{
    const SDachHoelzer dach(kPlan);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        if (!dach.BaueKoerper(ausmittlung))
            return state.SkipWithError("a member got no body");
    Zaehle(state, dach.Hoelzer().size());
}
BENCHMARK(BM_SchnittGruppenKoerper)->Unit(benchmark::kMillisecond);
} // namespace
