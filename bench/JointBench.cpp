// The joints and cuts of 60 rafters on a roof plane pitched 45°, per rafter beside its plain member
// cut in the same run: each rafter cut from its carrier plane with its bird's mouth (the reference),
// then the same cut followed by a straight halved joint at the middle of the rafter, 0.4 long, with
// two bolts through the lap, by a trim of its upper head to a plumb plane 0.3 beyond it, or by the
// cut of that head at a plumb plane 0.5 inside it (pushed out, then cut back), or by a convex
// decorative end at its eaves head. The lengthwise
// half-lap's live preview recomputes two members in line up the plane, both lapped with two bolts,
// beside the same two members given their plain bodies.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BlattenLinear.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/StossBearbeitung.h"
#include "model/machining/Trimmen.h"
#include "model/machining/Zierkopf.h"
#include "model/members/HolzAusmittlung.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>

namespace
{
constexpr int nSparren = 60;
using sparren_dach::SDach;

// The rafters' upper heads lie at y = z = 6·√½ ≈ 4.243; a plumb plane at the given y.
CEbene Lot(double y)
{
    return CEbene(CPunkt(0, y, 0), CPunkt(0, 1, 0));
}

struct SGeschnittenesDach : SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    SGeschnittenesDach() : SDach(nSparren, true) {}
    ~SGeschnittenesDach() { GetDataBase()->Clear(); }
};

// The first state.range(0) rafters cut, each then machined by the rafter's own machining.
void Schneide(benchmark::State& state, SGeschnittenesDach& dach, const std::function<BOOL(CHolz&, std::size_t)>& bearbeite)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) || !bearbeite(holz, i))
            {
                state.SkipWithError("a rafter got no body or its machining failed");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_SparrenSchnittReferenz(benchmark::State& state)
{
    SGeschnittenesDach dach;
    Schneide(state, dach, [](CHolz&, std::size_t) { return TRUE; });
}
BENCHMARK(BM_SparrenSchnittReferenz)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The butt joint

void BM_SparrenMitGeradenBlattstoss(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CStossBearbeitung>> stoesse;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
    {
        CRefPointer<CStossBearbeitung> pStoss(new CStossBearbeitung(*pSparren, CStossBearbeitung::kGerade));
        SetzeGesetzt(pStoss->m_StossPosition, sparren_dach::dLaenge / 2);
        SetzeGesetzt(pStoss->m_BlattLaenge, 0.4);
        // The rafters get their bodies in the run: the lap's half depth is set here.
        SetzeGesetzt(pStoss->m_BlattDicke, sparren_dach::dStaerke / 2);
        SetzeGesetzt(pStoss->m_AnzahlBohrungen, 2);
        SetzeGesetzt(pStoss->m_BohrDurchmesser, 0.016);
        stoesse.push_back(pStoss);
    }
    Schneide(state, dach, [&](CHolz& holz, std::size_t i)
             { return stoesse[i]->ModifyKoerper(&holz) && holz.GetBohrungen().GetSize() == 2; });
}
BENCHMARK(BM_SparrenMitGeradenBlattstoss)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The trim and the plane cut

void BM_SparrenMitTrimmen(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CTrimmen>> trimmen;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
        trimmen.emplace_back(new CTrimmen(Lot(4.55), *pSparren, CHolzFlaeche::kEndKopf));
    Schneide(state, dach, [&](CHolz& holz, std::size_t i) { return trimmen[i]->ModifyKoerper(&holz); });
}
BENCHMARK(BM_SparrenMitTrimmen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitSchnittAnEbene(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CSchnittBearbeitung>> schnitte;
    for (const CRefPointer<CHolz>& pSparren : dach.sparren)
        schnitte.emplace_back(
            new CSchnittBearbeitung(*pSparren, Lot(3.9), CHolzFlaeche::kEndKopf, CSchnittBearbeitung::kModusEbene));
    Schneide(state, dach, [&](CHolz& holz, std::size_t i) { return schnitte[i]->ModifyKoerper(&holz); });
}
BENCHMARK(BM_SparrenMitSchnittAnEbene)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The decorative end: a convex profile at the eaves end of every rafter, its default values;
// one rafter's run is the preview the profile's dialog shows after each entry.

void BM_SparrenMitZierkopf(benchmark::State& state)
{
    SGeschnittenesDach dach;
    std::vector<CRefPointer<CZierkopf_Konvex>> profile;
    CHolzAusmittlung ausmittlung;
    ausmittlung.Ausmitteln(*dach.sparren.front(), dach.traeger.front());
    profile.emplace_back(
        new CZierkopf_Konvex(*dach.sparren.front(), CHolzFlaeche::kAnfangsKopf, nullptr, {}));
    for (std::size_t i = 1; i < dach.sparren.size(); ++i)
        profile.emplace_back(
            new CZierkopf_Konvex(*dach.sparren[i], CHolzFlaeche::kAnfangsKopf, profile.front(), {}));
    Schneide(state, dach,
             [&](CHolz& holz, std::size_t i)
             { return profile[i]->ModifyKoerper(&holz) && profile[i]->GetFlaechen().GetSize() > 0; });
}
BENCHMARK(BM_SparrenMitZierkopf)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// ---- The lengthwise half-lap

// Pairs of members in line up the roof plane, each 3 m long with the rafters' section, the second
// starting where the first ends, as two pieces of a purlin.
struct SPaare
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    std::vector<std::pair<CRefPointer<CHolz>, CRefPointer<CHolz>>> paare;
    SPaare()
    {
        for (int i = 0; i < nSparren; ++i)
            paare.emplace_back(Holz(), Holz());
        for (std::size_t i = 0; i < paare.size(); ++i)
            Quader(i);
    }
    ~SPaare() { GetDataBase()->Clear(); }
    static CRefPointer<CHolz> Holz()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetRichtungen(sparren_dach::X, sparren_dach::Y, sparren_dach::Z);
        return pHolz;
    }
    // Pair i gets its plain bodies again, as a recomputation starts.
    void Quader(std::size_t i)
    {
        const CPunkt o(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0);
        Quader(*paare[i].first, o);
        Quader(*paare[i].second, o + 3.0 * sparren_dach::X);
    }
    // The box 3 long from o in the rafters' frame, built face by face as the member cut builds its
    // bodies, each face kinded in that frame.
    static void Quader(CHolz& holz, const CPunkt& o)
    {
        const auto p = [&](double u, double v, double w)
        { return new CObjPunkt(o + u * sparren_dach::X + v * sparren_dach::Y + w * sparren_dach::Z); };
        const double l = 3.0, b = sparren_dach::dBreite, h = sparren_dach::dStaerke;
        const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        for (const auto& ecken : {std::array{p(0, 0, 0), p(0, b, 0), p(l, b, 0), p(l, 0, 0)},
                                  std::array{p(0, 0, h), p(l, 0, h), p(l, b, h), p(0, b, h)},
                                  std::array{p(0, 0, 0), p(l, 0, 0), p(l, 0, h), p(0, 0, h)},
                                  std::array{p(0, b, 0), p(0, b, h), p(l, b, h), p(l, b, 0)},
                                  std::array{p(0, 0, 0), p(0, 0, h), p(0, b, h), p(0, b, 0)},
                                  std::array{p(l, 0, 0), p(l, b, 0), p(l, b, h), p(l, 0, h)}})
        {
            CRefObjectArray<CObjPunkt> punkte(1);
            for (CObjPunkt* pPunkt : ecken)
                punkte.Add(pPunkt);
            pKoerper->AddFlaecheAusPunkten(punkte, TRUE);
        }
        for (int k = 1; k <= pKoerper->GetAnzahlFlaechen(); ++k)
            pKoerper->GetFlaeche(k)->SetFlaechenArt(CHolzFlaeche::ArtZurNormalen(
                *pKoerper->GetFlaeche(k)->GetNormale(), sparren_dach::X, sparren_dach::Y, sparren_dach::Z));
        holz.SetKoerper(pKoerper);
    }
};

// The first state.range(0) pairs recomputed, with the lap's two applications when bMitBlatt.
void Verlaengere(benchmark::State& state, bool bMitBlatt)
{
    SPaare paare;
    std::vector<CRefPointer<CBlatten_Linear>> blaetter;
    if (bMitBlatt)
        for (auto& [pErstes, pZweites] : paare.paare)
        {
            CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*pErstes, *pZweites));
            SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 2);
            SetzeGesetzt(pBlatt->m_BohrDurchmesser, 0.016);
            // OK on the dialog the lap opened takes the values over.
            pBlatt->EndData(0, nullptr);
            blaetter.push_back(pBlatt);
        }
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            paare.Quader(i);
            CHolz& erstes = *paare.paare[i].first;
            CHolz& zweites = *paare.paare[i].second;
            if (bMitBlatt && !(blaetter[i]->ModifyKoerper(&erstes) && blaetter[i]->ModifyKoerper(&zweites) &&
                               zweites.GetBohrungen().GetSize() == 2))
            {
                state.SkipWithError("a member's lap failed");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_PaarReferenz(benchmark::State& state)
{
    Verlaengere(state, false);
}
BENCHMARK(BM_PaarReferenz)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_PaarMitBlattVorschau(benchmark::State& state)
{
    Verlaengere(state, true);
}
BENCHMARK(BM_PaarMitBlattVorschau)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace
