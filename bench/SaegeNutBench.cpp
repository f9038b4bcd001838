// The saw-groove rows of the machine transfer on the analysis bench's 60 rafters: a face of each
// rafter's bird's mouth sawn along its fold by a writer that gives every groove its values, per
// member, as the chain's saw does with a face no recogniser names; beside the rafters' body
// machining in the same run (CncAnalysisBench.cpp).
#include "BankUebergabe.h"
#include "BearbeiteteSparren.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using bearbeitete_sparren::nSparren;

// A writer that writes nothing and gives every groove 0.05 deep.
class CSaegeBankUebergabe : public bank_uebergabe::CBankUebergabe
{
public:
    CSaegeBankUebergabe() : CBankUebergabe(CString()) {}

    void BerechneSaegeNut(int&, BYTE&, double& dTiefe, double&, CPunkt& p1, CPunkt& p2) override
    {
        dTiefe = 0.05;
        p1 = m_SaegeNut.ErsterSehnenPunkt;
        p2 = m_SaegeNut.ZweiterSehnenPunkt;
    }
};

// The first face of the rafter's first cut group (a face of its bird's mouth) and the group's first
// fold, as the analysis would hand them to the saw.
bool ErsteSchnittKante(CMaschinenUebergabe& uebergabe, CHolz& holz, CHolzFlaeche*& pFlaeche,
                       CObjKante*& pKante)
{
    uebergabe.SetzeAktuellesHolz(&holz);
    CESchnittListe schnitte;
    if (uebergabe.SammleSchnitte(schnitte, FALSE) == 0)
        return false;
    const CESchnittArr& gruppe = *schnitte.GetAt(0);
    const CObjKanteArray kanten = gruppe.GemeinsameKanten();
    if (kanten.GetSize() == 0)
        return false;
    pKante = kanten.GetAt(0);
    pFlaeche = gruppe.GetFlaeche(0);
    return true;
}

void BM_SaegeNutReihen(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    CSaegeBankUebergabe uebergabe;
    std::vector<std::pair<CHolzFlaeche*, CObjKante*>> kanten(nAnzahl);
    for (std::size_t i = 0; i < nAnzahl; ++i)
        if (!dach.Bearbeite(i, ausmittlung, false) ||
            !ErsteSchnittKante(uebergabe, *dach.sparren[i], kanten[i].first, kanten[i].second))
        {
            state.SkipWithError("a rafter got no body or no cut group");
            return;
        }
    std::size_t nNuten = 0;
    for (auto _ : state)
    {
        nNuten = 0;
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            uebergabe.SetzeAktuellesHolz(dach.sparren[i]);
            CMaschinenSaetze& saetze = dach.sparren[i]->NeueMaschinenListe();
            uebergabe.SaegeSchnittAnKante(kanten[i].second, kanten[i].first);
            nNuten += saetze.size();
        }
    }
    state.counters["grooves_per_member"] = static_cast<double>(nNuten) / static_cast<double>(nAnzahl);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SaegeNutReihen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace
