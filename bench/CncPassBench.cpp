// The machine transfer's collection and member pass over the members of two hipped roofs: the first
// house's (10 m × 8 m) and a terrace's of about 500 members (170 m × 10 m), with a writer that counts
// the pieces and records it is handed; beside the analysis alone of the same members, and in the
// same run as CncAnalysisBench.cpp's. The aim is 500 members under 1 s.
//
// The pass runs each member's pieces through the machining dispatch, the head cuts, the markings,
// the analysis, the drillings and the planing, and empties its record list after each piece; the
// collection takes every transferable member of the store, resetting its numbers. The roofs on
// purlins have every member in the project store, where the notch analyses look for what a piece
// rests on: a purlin ring under the planes, its four purlins corner-lapped under the hip rafters,
// which take their notches from the laps; the reference is again the analysis alone.
#include "BankUebergabe.h"
#include "DachHoelzer.h"

#include "geometry/Matrix.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/Blatten.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace
{
using bank_uebergabe::CBankUebergabe;
using dach_hoelzer::SDachHoelzer;

std::vector<CPunkt> Plan(std::int64_t nPlan)
{
    const double l = nPlan == 0 ? 10.0 : 170.0;
    const double b = nPlan == 0 ? 8.0 : 10.0;
    return {{0, 0, 0}, {l, 0, 0}, {l, b, 0}, {0, b, 0}};
}

// The roof's members with their bodies built; null when one got none.
std::unique_ptr<SDachHoelzer> GebautesDach(benchmark::State& state)
{
    auto pDach = std::make_unique<SDachHoelzer>(Plan(state.range(0)));
    CHolzAusmittlung ausmittlung;
    if (!pDach->BaueKoerper(ausmittlung))
    {
        state.SkipWithError("a member got no body");
        return nullptr;
    }
    return pDach;
}

void Zaehle(benchmark::State& state, std::size_t nHoelzer)
{
    state.counters["members"] = static_cast<double>(nHoelzer);
    state.counters["per_member_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(nHoelzer)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nHoelzer));
}

// The member pass over the members, each collected with a new record list, as often as the bench
// asks; the pieces and records of the last run are counted.
void Durchlaufe(benchmark::State& state, const std::vector<CHolz*>& hoelzer)
{
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    uebergabe.m_bMarkierungMitText = 1;
    for (auto _ : state)
    {
        for (CHolz* pHolz : hoelzer)
        {
            uebergabe.m_Hoelzer.Add(pHolz);
            pHolz->NeueMaschinenListe();
        }
        uebergabe.m_nStuecke = uebergabe.m_nSaetze = 0;
        if (!uebergabe.HoelzerDurchlaufen())
            return state.SkipWithError("the pass failed");
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["pieces"] = static_cast<double>(uebergabe.m_nStuecke);
    state.counters["records"] = static_cast<double>(uebergabe.m_nSaetze);
    Zaehle(state, hoelzer.size());
}

// The reference: the analysis alone of every member.
void BM_DachAnalyse(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (auto _ : state)
        for (CHolz* pHolz : hoelzer)
            benchmark::DoNotOptimize(uebergabe.Analysiere(*pHolz));
    uebergabe.SchliesseFehlerDatei();
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_DachAnalyse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The member pass over every member, each collected with a new record list.
void BM_DachDurchlauf(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    Durchlaufe(state, pDach->Hoelzer());
}
BENCHMARK(BM_DachDurchlauf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A purlin's position: its kind, its pattern and its frame, on no carrier plane.
class CPfettenLage : public CFlaechenPosition
{
public:
    CPfettenLage(CHolzMuster* pMuster, const CPunkt& x, const CPunkt& y, const CPunkt& z)
        : CFlaechenPosition(pMuster, nullptr, 0)
    {
        SetRahmen({x, y, z, CPunkt(0, 0, 0)});
    }
    UINT GetNameID() const override { return IDS_KIND_PURLIN; }
};

// The roof of the plan with a purlin ring 1.5 m in from the eaves in plan: 0.12 square, their tops
// 0.05 above the rafters' undersides, each running 0.06 beyond the line of the purlin it crosses,
// and corner-lapped with it under the hip rafter there. Every member is in the project store while
// the roof lives.
struct SGepfettetesDach
{
    static constexpr double kEinzug = 1.5;
    static constexpr double kQuerschnitt = 0.12;
    static constexpr double kKerventiefe = 0.05;

    SGepfettetesDach(benchmark::State& state) : pDach(GebautesDach(state))
    {
        if (!pDach)
            return;
        hoelzer = pDach->Hoelzer();
        double dOben = 0.0;
        if (!TraufUnterseite(dOben))
        {
            state.SkipWithError("no rafter of the front plane");
            pDach = nullptr;
            return;
        }
        dOben += kKerventiefe;
        const std::vector<CPunkt> plan = Plan(state.range(0));
        const double l = plan[1].x;
        const double b = plan[2].y;
        const double e = kEinzug;
        const double h = kQuerschnitt / 2.0;
        const CPunkt x(1, 0, 0);
        const CPunkt y(0, 1, 0);
        CHolz* pVorne = Pfette(x, CPunkt(e - h, e - h, dOben), l - 2 * e + kQuerschnitt);
        CHolz* pHinten = Pfette(x, CPunkt(e - h, b - e - h, dOben), l - 2 * e + kQuerschnitt);
        CHolz* pLinks = Pfette(y, CPunkt(e + h, e - h, dOben), b - 2 * e + kQuerschnitt);
        CHolz* pRechts = Pfette(y, CPunkt(l - e + h, e - h, dOben), b - 2 * e + kQuerschnitt);
        Blatt(*pVorne, *pLinks, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kAnfangsKopf);
        Blatt(*pVorne, *pRechts, CHolzFlaeche::kEndKopf, CHolzFlaeche::kAnfangsKopf);
        Blatt(*pHinten, *pRechts, CHolzFlaeche::kEndKopf, CHolzFlaeche::kEndKopf);
        Blatt(*pHinten, *pLinks, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf);
        for (CHolz* pHolz : hoelzer)
            pHolz->AddToDataBase(TRUE);
    }
    ~SGepfettetesDach()
    {
        for (const CRefPointer<CBlatten>& pBlatt : blaetter)
        {
            pBlatt->RemoveHolz();
            pBlatt->RemoveFromDataBase();
        }
        for (CHolz* pHolz : hoelzer)
            pHolz->RemoveFromDataBase();
    }
    SGepfettetesDach(const SGepfettetesDach&) = delete;
    SGepfettetesDach& operator=(const SGepfettetesDach&) = delete;

    // The height of the rafters' underside 1.5 m up from the front eaves in plan.
    bool TraufUnterseite(double& dHoehe) const
    {
        for (CHolz* pHolz : hoelzer)
        {
            CPunkt x;
            CKante bezug;
            pHolz->GetRichtungX(x);
            // A rafter of the front plane rises along y.
            if (std::fabs(x.x) > 0.01 || x.y < 0.1 || !pHolz->GetBezugskante(bezug))
                continue;
            const CPunkt& a = *bezug.GetAnfangsPunkt();
            const CPunkt& b = *bezug.GetEndPunkt();
            dHoehe = a.z + (kEinzug - a.y) / (b.y - a.y) * (b.z - a.z);
            return true;
        }
        return false;
    }
    // A level purlin along x from the corner at its start, low side and bottom (frame y = z × x).
    CHolz* Pfette(const CPunkt& x, const CPunkt& oben, double dLaenge)
    {
        const CPunkt z(0, 0, 1);
        const CPunkt y = z.Kreuzprodukt(x);
        const CRefPointer<CPfettenLage> pLage(new CPfettenLage(muster, x, y, z));
        lagen.push_back(pLage);
        const CPunkt ecke = oben - kQuerschnitt * z;
        const CAffineAbbildung rahmen(CMatrix(x, y, z, FALSE), &ecke);
        const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        pKoerper->CreateQuader(dLaenge, kQuerschnitt, kQuerschnitt, &rahmen);
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            pKoerper->GetFlaeche(i)->SetFlaechenArt(
                CHolzFlaeche::ArtZurNormalen(*pKoerper->GetFlaeche(i)->GetNormale(), x, y, z));
        pfetten.emplace_back(new CHolz(pLage, FALSE));
        pfetten.back()->SetKoerper(pKoerper);
        hoelzer.push_back(pfetten.back());
        return pfetten.back();
    }
    void Blatt(CHolz& a, CHolz& b, int nEndeA, int nEndeB)
    {
        blaetter.emplace_back(new CBlatten(a, b, nEndeA, nEndeB, 0));
    }

    std::unique_ptr<SDachHoelzer> pDach;
    CRefPointer<CPfette> muster{new CPfette};
    std::vector<CRefPointer<CPfettenLage>> lagen;
    std::vector<CRefPointer<CHolz>> pfetten;
    std::vector<CRefPointer<CBlatten>> blaetter;
    std::vector<CHolz*> hoelzer;
};

// The reference of the roofs on purlins: the analysis alone of every member.
void BM_GepfettetesDachAnalyse(benchmark::State& state)
{
    SGepfettetesDach dach(state);
    if (!dach.pDach)
        return;
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    std::size_t nSaetze = 0;
    for (auto _ : state)
    {
        nSaetze = 0;
        for (CHolz* pHolz : dach.hoelzer)
            nSaetze += uebergabe.Analysiere(*pHolz);
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["records"] = static_cast<double>(nSaetze);
    Zaehle(state, dach.hoelzer.size());
}
BENCHMARK(BM_GepfettetesDachAnalyse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The member pass over every member of the roofs on purlins.
void BM_GepfettetesDachDurchlauf(benchmark::State& state)
{
    SGepfettetesDach dach(state);
    if (!dach.pDach)
        return;
    Durchlaufe(state, dach.hoelzer);
}
BENCHMARK(BM_GepfettetesDachDurchlauf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The collection of every member of the store with "Alle übergeben".
void BM_DachSammeln(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    // The members in the project store, as the program keeps them.
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (CHolz* pHolz : hoelzer)
        pHolz->AddToDataBase(TRUE);
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    uebergabe.m_bAlleUebergeben = 1;
    uebergabe.m_dKleinsteHolzlaenge = 0.5;
    std::size_t nGesammelt = 0;
    for (auto _ : state)
    {
        uebergabe.SammleHoelzer(nullptr);
        nGesammelt = static_cast<std::size_t>(uebergabe.m_Hoelzer.GetSize());
        uebergabe.HoelzerFreigeben();
        uebergabe.m_Hoelzer.RemoveAll();
    }
    for (CHolz* pHolz : hoelzer)
        pHolz->RemoveFromDataBase();
    state.counters["collected"] = static_cast<double>(nGesammelt);
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_DachSammeln)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
