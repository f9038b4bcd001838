// The hip and valley rafters of the hip pass on the 10 m × 8 m rectangle and the 40-side L, every
// side hipped at 45° from its eaves, each hip and valley with a member 0.12 × 0.24. The whole pass
// as the building computation runs it: the store's edge positions collected once for the pass, and
// the timber macros' hip positions in the project's store each computed between the roof sets of
// its two sides (its frame, its two carrier planes with their end cuts, the member and its body
// with the corrections). And the body step alone, as the member core runs it for each member: the
// section made deeper by the drop of its two carrier planes, here the strips of half its width
// beside the line on its two roof planes, the member cut from them, the height restored and the
// body cut back to it. Linked with MemberCutBench.cpp, so that the plain rafter cut, the
// reference, runs in the same process. Beside them the chain of edge positions around a rebuild
// of the carrier planes, against the rebuild.
#include "DachAusEcken.h"
#include "DachHaus.h"
#include "HausPlaene.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/driver/StandardFirstPfetten.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roofmembers/GratSparren.h"
#include "model/roofmembers/PositionsKnoten.h"
#include "model/settings/HolzmakroEinstellungen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr double kBreite = 0.12;
constexpr double kHoehe = 0.24;

// The corners of a roof plane's outline, in their order.
std::vector<CPunkt> Umriss(const CTraegerFlaeche& flaeche)
{
    CArray<CPunkt*> punkte;
    flaeche.GetPunkte(punkte);
    std::vector<CPunkt> ecken;
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
    {
        ecken.push_back(*punkte[i]);
        delete punkte[i];
    }
    return ecken;
}

// The strip of half the member's width beside the line from a (low) to b on the plane, facing up.
// The plane's outline runs along r on the line and counter-clockwise about its normal: the plane
// lies to the left of r.
CRefPointer<CTraegerFlaeche> Streifen(const CPunkt& a, const CPunkt& b, const CPunkt& r,
                                      const CTraegerFlaeche& ebene)
{
    CPunkt e = b - a;
    e.Normiere();
    CPunkt quer = ebene.GetNormale()->Kreuzprodukt(r);
    quer.Normiere();
    const CPunkt w = (kBreite / 2) * quer;
    std::vector<CPunkt> ecken{a, b, b + w, a + w};
    if (e.Kreuzprodukt(quer).z < 0)
        ecken = {a, a + w, b + w, b};
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pStreifen(new CTraegerFlaeche);
    pStreifen->SetPunkteBereinigt(punkte, TRUE);
    pStreifen->SetNummer(1);
    return pStreifen;
}

// A hip or valley rafter: its pattern, its position on the line, its member and its two planes.
struct SGrat
{
    CRefPointer<CGratSparren> muster{new CGratSparren};
    CRefPointer<CKantenPosition> position;
    CRefPointer<CHolz> holz;
    CTraegerArray traeger;
};

struct SDach
{
    CTraegerArray flaechen;
    std::vector<std::unique_ptr<SGrat>> grate;

    explicit SDach(const std::vector<CPunkt>& plan)
    {
        const std::unique_ptr<CAusmittlung> pDach = DachAusEcken(plan, 45.0);
        pDach->Berechne(1, nullptr);
        CSimplePlaneMultiPlane dachflaechen;
        CPlaneBuilder(*pDach).Baue(&dachflaechen, CPlaneBuilder::Offen);
        std::vector<std::vector<CPunkt>> umrisse;
        for (int i = 1; i <= dachflaechen.GetAnzahlFlaechen(); ++i)
        {
            CRefPointer<CTraegerFlaeche> pFlaeche;
            BildeTraegerFlaecheAusFlaeche(pFlaeche, *dachflaechen.GetFlaeche(i));
            if (!pFlaeche)
                continue;
            flaechen.Add(pFlaeche);
            umrisse.push_back(Umriss(*pFlaeche));
        }
        // Every inclined line two planes share is a hip or a valley.
        for (std::size_t i = 0; i < umrisse.size(); ++i)
            for (std::size_t k = 0; k < umrisse[i].size(); ++k)
            {
                const CPunkt& a = umrisse[i][k];
                const CPunkt& b = umrisse[i][(k + 1) % umrisse[i].size()];
                if (std::fabs(a.z - b.z) < 1e-6)
                    continue;
                for (std::size_t j = i + 1; j < umrisse.size(); ++j)
                    for (std::size_t m = 0; m < umrisse[j].size(); ++m)
                    {
                        const CPunkt& c = umrisse[j][m];
                        const CPunkt& d = umrisse[j][(m + 1) % umrisse[j].size()];
                        if ((c == a && d == b) || (c == b && d == a))
                            Neu(a, b, d - c, *flaechen.GetAt(static_cast<int>(i) + 1),
                                *flaechen.GetAt(static_cast<int>(j) + 1));
                    }
            }
    }

    // The line from a to b runs so along side A's outline, and against side B's.
    void Neu(CPunkt a, CPunkt b, const CPunkt& rB, const CTraegerFlaeche& seiteA,
             const CTraegerFlaeche& seiteB)
    {
        const CPunkt rA = b - a;
        if (a.z > b.z)
            std::swap(a, b);
        auto& grat = *grate.emplace_back(std::make_unique<SGrat>());
        grat.traeger.Add(Streifen(a, b, rA, seiteA));
        grat.traeger.Add(Streifen(a, b, rB, seiteB));
        grat.muster->SetQuerschnitt(kBreite, kHoehe);
        SetzeGesetzt(grat.muster->m_QuerschnittBeibehalten, 0);
        CTraegerKante* pLinie = nullptr;
        for (CTraegerKante* pKante : grat.traeger.GetAt(1)->GetTraegerKanten())
            if ((*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b) ||
                (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a))
                pLinie = pKante;
        grat.position = new CKantenPosition(grat.muster, pLinie, FALSE, nullptr);
        CPunkt x = b - a;
        x.Normiere();
        CPunkt y = CPunkt(0, 0, 1).Kreuzprodukt(x);
        y.Normiere();
        grat.position->SetRahmen({x, y, x.Kreuzprodukt(y), a});
        grat.holz = new CHolz(grat.position, 0);
    }
};

void BM_GratSparrenKoerper(benchmark::State& state)
{
    SDach dach(state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus());
    for (const std::unique_ptr<SGrat>& pGrat : dach.grate)
        if (!pGrat->position->GetTraegerKante())
            return state.SkipWithError("a strip lost its line");
    if (dach.grate.empty())
        return state.SkipWithError("the roof has no hips");
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (const std::unique_ptr<SGrat>& pGrat : dach.grate)
        {
            pGrat->muster->ErhoeheQuerschnitt(pGrat->traeger, *pGrat->position);
            if (!ausmittlung.Ausmitteln(*pGrat->holz, pGrat->traeger))
                return state.SkipWithError("a hip rafter got no body");
            pGrat->muster->KoerperNachbearbeiten(*pGrat->position, *pGrat->holz);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dach.grate.size()));
    state.counters["hip_lines"] = static_cast<double>(dach.grate.size());
}
BENCHMARK(BM_GratSparrenKoerper)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GratSparrenDurchgang(benchmark::State& state)
{
    const CDachHaus haus(state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus());
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    // The computation runs while the pass does, as in the program.
    const struct SEingeschaltet
    {
        explicit SEingeschaltet(CGesamtBerechnung& b) : berechnung(b) { berechnung.Einschalten(); }
        ~SEingeschaltet() { berechnung.Ausschalten(); }
        CGesamtBerechnung& berechnung;
    } eingeschaltet(*GetGesamtBerechnung());
    ErzeugeStandardGratSparren(haus.GetTraeger(), kBreite, kHoehe);
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        positionen.push_back(pPosition);
    if (positionen.empty())
        return state.SkipWithError("the roof has no hip positions");
    for (auto _ : state)
    {
        const CKantenPositionsVerzeichnis::CDurchgang durchgang;
        for (CKantenPosition* pPosition : positionen)
        {
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            pPosition->GetTraegerFlaechen(pErste, pZweite);
            CGesbeFla_Dach erstes;
            CGesbeFla_Dach zweites;
            if (!pErste || !pZweite || !erstes.Init(pErste, CGesbeFla::kStufeGratsparren) ||
                !zweites.Init(pZweite, CGesbeFla::kStufeGratsparren))
                return state.SkipWithError("a hip position lacks the sets of its sides");
            pPosition->BerechneZwischen(erstes, zweites);
            if (pPosition->GetHolzAnzahl() != 1 || !pPosition->GetHolzNr(1)->GetKoerper())
                return state.SkipWithError("a hip position built no member");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positionen.size()));
    state.counters["hip_lines"] = static_cast<double>(positionen.size());
}
BENCHMARK(BM_GratSparrenDurchgang)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The edge positions of the 40-side L (its hip and valley rafters and ridge purlins) across a
// rebuild of the roof's carrier planes: the rebuild as the building computation runs it, the chain
// of the edge positions around it included (nur_kette 0), and the chain alone, gathered and
// re-attached to the same planes (nur_kette 1).
void BM_KantenPositionenNeuaufbau(benchmark::State& state)
{
    const CDachHaus haus(haus_plaene::LHaus());
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    ErzeugeStandardGratSparren(haus.GetTraeger(), kBreite, kHoehe);
    CHolzmakroEinstellungen seite;
    seite.m_Holzmakro_11 = 0.12;
    seite.m_Holzmakro_12 = 0.14;
    ErzeugeStandardFirstPfetten(haus.GetTraeger(), seite);
    int nPositionen = 0;
    CTypIter<CKantenPosition> iter(TRUE);
    for (const CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        ++nPositionen;
    const bool bNurKette = state.range(0) != 0;
    for (auto _ : state)
    {
        if (bNurKette)
        {
            CPositionsKette kette;
            kette.SammlePositionen();
            benchmark::DoNotOptimize(kette.AktualisierePositionen());
            continue;
        }
        GetDachObjekt()->m_bTraegerAusstehend = TRUE;
        benchmark::DoNotOptimize(BerechneDachTraegerFlaechen(haus.GetTraeger()));
    }
    state.counters["edge_positions"] = static_cast<double>(nPositionen);
}
BENCHMARK(BM_KantenPositionenNeuaufbau)
    ->ArgNames({"nur_kette"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
} // namespace
