// The openings' trimming on the 10 m × 8 m hipped rectangle's rafter divisions: fourteen openings in
// the two long roof planes, seven each (four 1.2 × 1.0 rectangles low down, two pentagons of the
// pentagon macro above them, a 0.5 × 0.5 chimney beside those), each given its cut range and trimmed
// in its plane's division as the building computation asks for it: the cut range, the copies of the
// range and the plane set, the trimmers, fillers and oblique trimmers, every trimmer with its member
// and every pentagon with its two oblique trimmers; and the chimneys' penetration answers of every
// roof plane. Then eight roof windows in the two long planes, recomputed as the window's OK recomputes
// them: obstruction, body with frame and pane, cut range and trimming; and one window's OK with its
// plane's division computed anew. Beside them the plain member cut of the roof's rafters, the
// reference; linked with MemberCutBench.cpp, so that member_cut_bench's cut runs in the same process.
#include "BenchSprache.h"
#include "HausPlaene.h"
#include "SparrenTeilungen.h"

#include "model/carriers/TraegerRahmen.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/DachFenster.h"
#include "model/openings/FormArten.h"
#include "model/openings/Kamin.h"
#include "model/openings/Stoerung.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace
{
using sparren_teilungen::CSparrenDach;

// The pentagon macro: two halves 0.6 wide below and 0.4 above, 1.0 high at the outer side and 1.2
// in the middle, their tops sloped at 45°.
CRefPointer<CAuswechslungsMakro> FuenfeckMakro()
{
    CRefPointer<CAuswechslungsMakro> pMakro(new CAuswechslungsMakro(CAuswechslungsMakro::kFuenfeck));
    for (CForm* pHaelfte : {pMakro->GetAussenForm(), pMakro->GetInnenForm()})
        if (auto* pFuenfeck = dynamic_cast<CFuenfeck*>(pHaelfte))
            for (const auto& [nWert, dWert] :
                 {std::pair{CFuenfeck::kBreiteUnten, 0.6}, std::pair{CFuenfeck::kBreiteOben, 0.4},
                  std::pair{CFuenfeck::kKleineHoehe, 1.0}, std::pair{CFuenfeck::kGrosseHoehe, 1.2},
                  std::pair{CFuenfeck::kLaenge, 0.2 * std::sqrt(2.0)},
                  std::pair{CFuenfeck::kWinkel, std::numbers::pi / 4}})
                pFuenfeck->SetWert(pFuenfeck->GetName(nWert), Double(dWert));
    return pMakro;
}

// One opening with the plane it lies in, that plane's division and the division's plane set.
struct SOeffnung
{
    std::unique_ptr<CAuswechslung> oeffnung;
    CTeilung* pTeilung = nullptr;
    std::unique_ptr<CGesbeFla> set;
};

// The roof with its fourteen openings: holes 1.2 wide along the eaves and 1.0 up the slope in plan,
// their lower corners at these points of the front plane's plan, mirrored for the back plane, and a
// chimney in each plane.
struct SOeffnungsDach : CSparrenDach
{
    std::vector<SOeffnung> oeffnungen;

    SOeffnungsDach() : CSparrenDach(haus_plaene::Rechteck())
    {
        const CRefPointer<CAuswechslungsMakro> pFuenfeck = FuenfeckMakro();
        struct SLoch
        {
            double x;
            double y;
            bool bFuenfeck;
        };
        const SLoch loecher[] = {{1.9, 0.8, false}, {3.5, 0.8, false}, {5.1, 0.8, false},
                                 {6.7, 0.8, false}, {3.4, 2.2, true},  {5.2, 2.2, true}};
        for (const auto& [pFlaeche, pTeilung] : teilungen)
        {
            CEbene ebene;
            pFlaeche->GetEbene(ebene);
            const CPunkt& n = ebene.GetNormale();
            if (std::abs(n.y) < 0.5)
                continue; // a hip end
            const bool bVorne = n.y < 0;
            for (const SLoch& loch : loecher)
            {
                SOeffnung& o = oeffnungen.emplace_back();
                o.oeffnung = std::make_unique<CAuswechslung>(pFlaeche, FALSE);
                Lege(o, pFlaeche, pTeilung, loch.x, bVorne ? loch.y : 8.0 - loch.y - 1.0, bVorne, 1.2, 1.0);
                if (loch.bFuenfeck)
                    o.oeffnung->SetMakro(pFuenfeck);
            }
            SOeffnung& kamin = oeffnungen.emplace_back();
            kamin.oeffnung = std::make_unique<CKamin>(pFlaeche, FALSE);
            Lege(kamin, pFlaeche, pTeilung, 7.0, bVorne ? 2.4 : 8.0 - 2.4 - 0.5, bVorne, 0.5, 0.5);
            SetzeGesetzt(static_cast<CKamin&>(*kamin.oeffnung).m_Kaminabstand, 0.04);
        }
    }

    // The opening's hole w × h at (x, y) in plan, on the plane and its division.
    static void Lege(SOeffnung& o, CTraegerFlaeche* pFlaeche, CTeilung* pTeilung, double x, double y,
                     bool bVorne, double w, double h)
    {
        o.oeffnung->SetzeHolzmasse(0.12, 0.06, 0.14, 0.06, 0.10, 0.06, 0.08, 0.06);
        CPunkt lokal(x, y, bVorne ? y : 8.0 - y);
        TransformiereZwischenObjektenBezug(lokal, nullptr, pFlaeche);
        CStoerung& stoerung = *o.oeffnung->GetStoerung();
        stoerung.SetMasse(lokal, w, h, 1, pFlaeche);
        stoerung.m_Winkel.SetRadians(-pFlaeche->GetBezugsRichtung());
        o.pTeilung = pTeilung;
        o.set.reset(ErzeugeGesbeFla(pFlaeche, CGesbeFla::kStufeUebernehmen));
    }
};

// Every opening's cut range and trimming in its division, as the building computation runs them;
// how many got trimmers.
int Trimme(std::span<SOeffnung> oeffnungen)
{
    int nGetrimmt = 0;
    for (SOeffnung& o : oeffnungen)
    {
        CRefPointer<CTraegerFlaeche> pUmriss;
        CPunkt a;
        CPunkt b;
        o.oeffnung->BerechneSchnittbereich(pUmriss, a, b, *o.pTeilung, *o.set);
        if (!pUmriss)
            continue;
        CTraegerFlaeche* pFlaeche = o.oeffnung->GetTraegerFlaeche();
        CGesbeFlaKopie kopien;
        kopien.SetBezugsFlaeche(pFlaeche);
        CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
        pKopie->Kopieren(*pUmriss);
        pKopie->SetBezugspunkt(pFlaeche->GetBezugspunkt());
        kopien.Add(pKopie);
        CGesbeFlaKopie setKopie;
        setKopie.SetBezugsFlaeche(o.set->GetBezugsFlaeche());
        setKopie.Uebernehme(*o.set, TRUE);
        o.oeffnung->Auswechseln(*o.pTeilung, kopien, setKopie, a, b);
        if (o.oeffnung->GetWechselPositionenUnten().GetSize() > 0)
            ++nGetrimmt;
    }
    return nGetrimmt;
}

// The members the trimmers of every opening built, and the oblique trimmers of all of them.
std::pair<int, int> TrimmerHoelzer(std::span<SOeffnung> oeffnungen)
{
    int nHoelzer = 0;
    int nSchraege = 0;
    for (SOeffnung& o : oeffnungen)
    {
        for (auto* pPositionen :
             {&o.oeffnung->GetWechselPositionenUnten(), &o.oeffnung->GetWechselPositionenOben()})
            for (int i = pPositionen->m_nBase; i <= pPositionen->GetUpperBound(); ++i)
                nHoelzer += pPositionen->GetAt(i)->GetHolzAnzahl();
        nSchraege += static_cast<int>(o.oeffnung->GetSchraegePositionen().GetSize());
    }
    return {nHoelzer, nSchraege};
}

void BM_OeffnungenTrimmen(benchmark::State& state)
{
    // The pentagon's numbers are named by the language's texts, as in the program.
    if (!LadeSprache(state, "Sprache.DLL"))
        return;
    SOeffnungsDach dach;
    int nGetrimmt = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nGetrimmt = Trimme(dach.oeffnungen));
    if (nGetrimmt != static_cast<int>(dach.oeffnungen.size()) || dach.oeffnungen.size() != 14)
        return state.SkipWithError("not every opening was trimmed");
    // Every opening's two trimmers lie on rafters they end at; each pentagon adds two oblique ones.
    const auto [nHoelzer, nSchraege] = TrimmerHoelzer(dach.oeffnungen);
    if (nHoelzer < 28 || nSchraege != 8)
        return state.SkipWithError("a trimmer built no member or a pentagon no oblique trimmer");
    state.counters["openings"] = static_cast<double>(nGetrimmt);
    state.counters["trimmer members"] = static_cast<double>(nHoelzer);
}
BENCHMARK(BM_OeffnungenTrimmen)->Unit(benchmark::kMillisecond);

// Each chimney's penetration of every roof plane: the hole's area, its flashing and cladding.
void BM_KaminDurchdringungen(benchmark::State& state)
{
    SOeffnungsDach dach;
    double dFlaeche = 0.0;
    for (auto _ : state)
    {
        dFlaeche = 0.0;
        for (SOeffnung& o : dach.oeffnungen)
            if (auto* pKamin = dynamic_cast<CKamin*>(o.oeffnung.get()))
                for (const auto& [pFlaeche, pTeilung] : dach.teilungen)
                {
                    CKamin::SDurchdringung ebene;
                    pKamin->GetDachdurchdringung(ebene, *pFlaeche);
                    dFlaeche += ebene.dFlaeche;
                }
        benchmark::DoNotOptimize(dFlaeche);
    }
    // Each 0.5 × 0.5 stack meets its own plane alone, sloped at the roof's pitch.
    if (!(dFlaeche > 2 * 0.25))
        return state.SkipWithError("a chimney penetrates no roof plane");
    state.counters["hole area"] = dFlaeche;
}
BENCHMARK(BM_KaminDurchdringungen)->Unit(benchmark::kMillisecond);

// The roof with eight roof windows 0.94 wide and 1.18 long, four in each long plane, two with their
// upper edges 1.5 and two 2.5 above the eaves, with the allowances and clearances of the worked
// example. A window's position along the eaves is measured in its plane's plan frame, whose origin
// (the plan's, dropped onto the plane) and direction the back plane has turned half round: there
// the positions start at the frame's least coordinate on the plane.
struct SDachfensterDach : CSparrenDach
{
    std::vector<SOeffnung> fenster;

    SDachfensterDach() : CSparrenDach(haus_plaene::Rechteck())
    {
        for (const auto& [pFlaeche, pTeilung] : teilungen)
        {
            CEbene ebene;
            pFlaeche->GetEbene(ebene);
            const CPunkt& n = ebene.GetNormale();
            if (std::abs(n.y) < 0.5)
                continue; // a hip end
            const bool bVorne = n.y < 0;
            const double dAnfang = KleinsteLaengsKoordinate(*pFlaeche);
            for (const auto& [h, x] : bVorne ? kVorne : kHinten)
            {
                SOeffnung& o = fenster.emplace_back();
                auto pFenster = std::make_unique<CDachFenster>();
                pFenster->SetTraegerFlaeche(pFlaeche);
                pFenster->InitFenster(FALSE);
                pFenster->SetzeHolzmasse(0.08, 0.16, 0.08, 0.16, 0.08, 0.16, 0.08, 0.16);
                pFenster->GetStoerung()->m_X = Double(dAnfang + x);
                pFenster->GetStoerung()->m_Breite = Double(0.94);
                pFenster->m_Laenge = Double(1.18);
                pFenster->m_ObereHoehe = Double(h);
                pFenster->m_ZugabeOben = Double(0.15);
                pFenster->m_ZugabeUnten = Double(0.05);
                pFenster->m_WechselAbstandOben = Double(0.03);
                pFenster->m_WechselAbstandUnten = Double(0.03);
                o.oeffnung = std::move(pFenster);
                o.pTeilung = pTeilung;
                o.set.reset(ErzeugeGesbeFla(pFlaeche, CGesbeFla::kStufeUebernehmen));
            }
        }
    }

    // Upper height and position along the eaves of the windows of each plane.
    static constexpr std::pair<double, double> kVorne[] = {{1.5, 1.8}, {1.5, 5.0}, {2.5, 2.6}, {2.5, 4.8}};
    static constexpr std::pair<double, double> kHinten[] = {{1.5, 3.4}, {1.5, 6.6}, {2.5, 3.7}, {2.5, 5.9}};

    // Where the plane begins along its reference direction in its plan frame.
    static double KleinsteLaengsKoordinate(const CTraegerFlaeche& flaeche)
    {
        CArray<CPunkt*> ecken;
        flaeche.GetPunkte(ecken);
        double dAnfang = std::numeric_limits<double>::max();
        for (int i = 0; i < ecken.GetSize(); ++i)
        {
            CPunkt lokal = *ecken[i];
            TransformiereZwischenObjektenBezug(lokal, nullptr, &flaeche);
            dAnfang = std::min(dAnfang, lokal.x);
            delete ecken[i];
        }
        return dAnfang;
    }
};

void BM_DachfensterNeuBerechnen(benchmark::State& state)
{
    SDachfensterDach dach;
    int nGetrimmt = 0;
    for (auto _ : state)
    {
        for (SOeffnung& o : dach.fenster)
        {
            auto& fenster = static_cast<CDachFenster&>(*o.oeffnung);
            fenster.BerechneStoerung();
            fenster.BerechneKoerper();
            fenster.BaueTeile();
        }
        benchmark::DoNotOptimize(nGetrimmt = Trimme(dach.fenster));
    }
    if (nGetrimmt != 8 || dach.fenster.size() != 8)
        return state.SkipWithError("not every roof window was trimmed");
    const auto [nHoelzer, nSchraege] = TrimmerHoelzer(dach.fenster);
    if (nHoelzer < 16 || nSchraege != 0)
        return state.SkipWithError(
            ("a roof window's trimmer built no member: " + std::to_string(nHoelzer)).c_str());
    state.counters["roof windows"] = static_cast<double>(nGetrimmt);
    state.counters["trimmer members"] = static_cast<double>(nHoelzer);
}
BENCHMARK(BM_DachfensterNeuBerechnen)->Unit(benchmark::kMillisecond);

// One roof window's OK, as its dialog's confirm recomputes it: the window's obstruction, body, frame
// and pane, then its plane's division anew, the plane's rafters stepped from their pattern and every
// roof window of the plane trimmed in it again.
void BM_DachfensterBestaetigen(benchmark::State& state)
{
    SDachfensterDach dach;
    CTraegerFlaeche* pFlaeche = dach.fenster.front().oeffnung->GetTraegerFlaeche();
    // The windows of a plane follow each other.
    const auto ende =
        std::find_if(dach.fenster.begin(), dach.fenster.end(),
                     [&](const SOeffnung& o) { return o.oeffnung->GetTraegerFlaeche() != pFlaeche; });
    const std::span<SOeffnung> ebene(dach.fenster.data(),
                                     static_cast<std::size_t>(ende - dach.fenster.begin()));
    std::vector<SGlied*> sparren;
    for (const auto& s : dach.sparren)
        if (s->flaechen.Enthaelt(pFlaeche))
            sparren.push_back(s.get());
    // The plane's other windows were confirmed before.
    for (SOeffnung& o : ebene)
    {
        auto& frueher = static_cast<CDachFenster&>(*o.oeffnung);
        frueher.BerechneStoerung();
        frueher.BerechneKoerper();
        frueher.BaueTeile();
    }
    auto& fenster = static_cast<CDachFenster&>(*ebene.front().oeffnung);
    CHolzAusmittlung ausmittlung;
    int nGetrimmt = 0;
    int nSparren = 0;
    for (auto _ : state)
    {
        fenster.BerechneStoerung();
        fenster.BerechneKoerper();
        fenster.BaueTeile();
        nSparren = GliedSchritte(sparren, ausmittlung);
        benchmark::DoNotOptimize(nGetrimmt = Trimme(ebene));
    }
    if (nGetrimmt != static_cast<int>(ebene.size()) || nSparren == 0)
        return state.SkipWithError("the plane's rafters or roof windows were not computed again");
    state.counters["plane rafters"] = static_cast<double>(nSparren);
    state.counters["plane roof windows"] = static_cast<double>(nGetrimmt);
}
BENCHMARK(BM_DachfensterBestaetigen)->Unit(benchmark::kMillisecond);

// The plain member cut of the same roof's rafters from their contour.
void BM_SparrenSchnitt(benchmark::State& state)
{
    SOeffnungsDach dach;
    MissGlieder(state, "rafters", [&](CHolzAusmittlung& a) { return Schnitte(dach.sparren, a); });
}
BENCHMARK(BM_SparrenSchnitt)->Unit(benchmark::kMillisecond);
} // namespace
