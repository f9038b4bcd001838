// The machinings of one and of all 60 rafters on a roof plane pitched 45°, per rafter beside its
// plain member cut in the same run: each rafter cut from its carrier plane with its bird's mouth (the
// reference), then the same cut followed by the plumb eaves cut-off of its start head, and both
// followed by the bodies of two drillings square through the rafter, each built only where its axis
// runs inside the body; the cut-off followed by the drilling machining of the two holes; then the
// same roof with a tenon at each rafter's upper head into a ridge beam, and one partner search over
// a 500-member project beside the plain walk over its members; last a purlin under 30 of the rafters
// with a cogging of each, its pockets cut together as one comb.
#include "BearbeiteteSparren.h"

#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/Kamm.h"
#include "model/machining/Zapfen.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using bearbeitete_sparren::nSparren;
using bearbeitete_sparren::SBearbeitetesDach;

// Two pegs' drillings, 1.5 and 4.5 up the rafter, square through it at the middle of its width.
void BoreDurch(const CHolz& holz, std::size_t i)
{
    for (const double u : {1.5, 4.5})
    {
        const CPunkt mitte = CPunkt(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0) +
                             u * sparren_dach::X + (sparren_dach::dBreite / 2) * sparren_dach::Y;
        const CBohrMultiPlane bohrung(mitte - sparren_dach::Z, mitte + sparren_dach::Z, 0.016,
                                      holz.GetKoerper(), 0);
        benchmark::DoNotOptimize(bohrung.GetAnzahlFlaechen());
    }
}

enum class EBearbeitung
{
    kKeine,
    kAbschnitt,
    kAbschnittUndBohrungen,
};

// The first state.range(0) rafters, one or all.
void Bearbeite(benchmark::State& state, EBearbeitung art)
{
    const bool bAbschnitt = art != EBearbeitung::kKeine;
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    SBearbeitetesDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) ||
                (bAbschnitt && !dach.abschnitte[i]->ModifyKoerper(&holz)))
            {
                state.SkipWithError("a rafter got no body");
                return;
            }
            if (art == EBearbeitung::kAbschnittUndBohrungen)
                BoreDurch(holz, i);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_SparrenSchnitt(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kKeine);
}
BENCHMARK(BM_SparrenSchnitt)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitTraufabschnitt(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kAbschnitt);
}
BENCHMARK(BM_SparrenMitTraufabschnitt)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitTraufabschnittUndBohrungen(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kAbschnittUndBohrungen);
}
BENCHMARK(BM_SparrenMitTraufabschnittUndBohrungen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The same rafters with their eaves cut-off and a drilling machining of two holes square through
// each, 1.5 and 4.5 up the rafter at the middle of its width, measured from the rafter's foot corner.
void BM_SparrenMitTraufabschnittUndBohrung(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
            if (!dach.Bearbeite(i, ausmittlung))
            {
                state.SkipWithError("a rafter got no body or not its two holes");
                return;
            }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenMitTraufabschnittUndBohrung)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace

// ---- The tenons at the rafters' upper heads into a ridge beam, and the partner search ----
namespace
{
// A stored member of its own position, which the caller keeps, whose body is the box of the lengths
// along its frame from the origin, each face kinded in that frame.
CRefPointer<CHolz> GespeichertesHolz(std::vector<CRefPointer<CBasePosition>>& positionen, const CPunkt& x,
                                     const CPunkt& y, const CPunkt& o, double dx, double dy, double dz)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    positionen.push_back(pPosition);
    pPosition->SetRahmen({x, y, x.Kreuzprodukt(y), o});
    const CAffineAbbildung rahmen(x, y, &o);
    const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    pKoerper->CreateQuader(dx, dy, dz, &rahmen);
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        pKoerper->GetFlaeche(i)->SetFlaechenArt(
            CHolzFlaeche::ArtZurNormalen(*pKoerper->GetFlaeche(i)->GetNormale(), x, y, x.Kreuzprodukt(y)));
    CRefPointer<CHolz> pHolz(new CHolz(pPosition, 1));
    pHolz->SetKoerper(pKoerper);
    return pHolz;
}

// The roof with its eaves cut-offs, a ridge beam square to the rafters whose lower face takes their
// upper heads, a tenon at each rafter's upper head and, for the search, as many members again as
// make the project 500 members, away from the roof.
struct SGezapftesDach : SBearbeitetesDach
{
    static constexpr int nHoelzer = 500;
    std::vector<CRefPointer<CBasePosition>> positionen;
    std::vector<CRefPointer<CHolz>> gespeichert;
    std::vector<CRefPointer<CZapfen>> zapfen;

    SGezapftesDach()
    {
        using namespace sparren_dach;
        const CPunkt x(1, 0, 0);
        const CPunkt y = X.Kreuzprodukt(x);
        gespeichert.push_back(GespeichertesHolz(positionen, x, y, -1.0 * x - 0.5 * y + dLaenge * X,
                                                nSparren * dAbstand + 1.0, 1.0, 0.2));
        for (int i = static_cast<int>(gespeichert.size()) + nSparren; i < nHoelzer; ++i)
            gespeichert.push_back(
                GespeichertesHolz(positionen, x, CPunkt(0, 1, 0), CPunkt(0, 100.0 + i, 0), 4.0, 0.1, 0.2));
        for (const CRefPointer<CHolz>& pSparren : sparren)
        {
            CRefPointer<CZapfen> pZapfen(new CZapfen(1, false, FALSE));
            pZapfen->SetDicke(0.04);
            pZapfen->SetLaenge(0.04);
            pZapfen->AddHolz(pSparren);
            zapfen.push_back(pZapfen);
        }
    }
};

void BM_SparrenMitTraufabschnittUndZapfen(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    SGezapftesDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) || !dach.abschnitte[i]->ModifyKoerper(&holz) ||
                !dach.zapfen[i]->ModifyKoerper(&holz))
            {
                state.SkipWithError("a rafter got no body or no pin");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenMitTraufabschnittUndZapfen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// One partner search at a rafter's upper head over the project's 500 members: the overlap test
// first, the faces only of the ridge beam it touches.
void BM_SucheKopfPartner(benchmark::State& state)
{
    SGezapftesDach dach;
    CHolzAusmittlung ausmittlung;
    CHolz& holz = *dach.sparren[nSparren / 2];
    if (!ausmittlung.Ausmitteln(holz, dach.traeger[nSparren / 2]))
    {
        state.SkipWithError("the rafter got no body");
        return;
    }
    for (auto _ : state)
        if (holz.SucheKopfPartner(1, FALSE) != dach.gespeichert.front())
        {
            state.SkipWithError("the ridge beam was not found");
            return;
        }
}
BENCHMARK(BM_SucheKopfPartner)->Unit(benchmark::kMicrosecond);

// The reference: the plain walk over the same project's members that the search makes, reading
// each member's body.
void BM_HolzSpeicherDurchlauf(benchmark::State& state)
{
    SGezapftesDach dach;
    for (auto _ : state)
    {
        CTypIter<CHolz> hoelzer(TRUE);
        for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
            benchmark::DoNotOptimize(pHolz->GetKoerper());
    }
}
BENCHMARK(BM_HolzSpeicherDurchlauf)->Unit(benchmark::kMicrosecond);
} // namespace

// ---- A purlin under one roof side's 30 rafters, cogged by each ----
namespace
{
constexpr int nGekaemmt = nSparren / 2;

// The roof's rafters cut once, and a purlin square to them across the first 30, 0.16 wide up the
// slope and 0.23 high, its top 0.03 into their undersides, with a cogging of each of the 30.
struct SGekaemmtesDach : SBearbeitetesDach
{
    CRefPointer<CHolz> pfette{new CHolz(0)};
    CRefPointer<CHolzMultiPlane> pfettenKoerper{new CHolzMultiPlane};
    CBearbeitungsFolge kaemme;
    bool bBereit = true;

    SGekaemmtesDach()
    {
        using namespace sparren_dach;
        CHolzAusmittlung ausmittlung;
        for (std::size_t i = 0; i < sparren.size(); ++i)
            bBereit = ausmittlung.Ausmitteln(*sparren[i], traeger[i]) && bBereit;
        double dUnten = 0.0, dOben = 0.0;
        bBereit = bBereit && GetKoerperAusdehnung(*sparren.front()->GetKoerper(), Z, dUnten, dOben);
        const CPunkt x(1, 0, 0);
        const CPunkt o = -0.2 * x + 2.0 * X + (dUnten - 0.2) * Z;
        const CAffineAbbildung rahmen(x, X, &o);
        pfettenKoerper->CreateQuader((nGekaemmt - 1) * dAbstand + 0.3, 0.16, 0.23, &rahmen);
        pfette->SetRichtungen(x, X, Z);
        for (int i = 0; i < nGekaemmt; ++i)
            kaemme.emplace_back(new CKamm(*sparren[static_cast<std::size_t>(i)], *pfette, 0));
    }
};

// The purlin's 30 pockets, cut together as one comb (the grouped cut of the member update), its body
// made anew from the uncut one each time.
void BM_PfetteMitKaemmen(benchmark::State& state)
{
    SGekaemmtesDach dach;
    if (!dach.bBereit)
    {
        state.SkipWithError("a rafter got no body");
        return;
    }
    for (auto _ : state)
    {
        const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        pKoerper->UebernehmeKopien(dach.pfettenKoerper);
        dach.pfette->SetKoerper(pKoerper);
        CBearbeitungsFolge folge = dach.kaemme;
        CKamm::KaemmeBearbeiten(folge, dach.pfette);
        if (!folge.empty() || dach.pfette->GetKoerper()->GetAnzahlFlaechen() <= 6)
        {
            state.SkipWithError("the purlin got no pockets");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * nGekaemmt);
}
BENCHMARK(BM_PfetteMitKaemmen)->Unit(benchmark::kMicrosecond);
} // namespace
