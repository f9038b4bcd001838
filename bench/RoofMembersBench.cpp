// The roof members' steps of the building computation, each beside its reference in the same run.
//
// The coupled purlins of the 10 m × 8 m hipped roof at 45°: the south plane's coupled-purlin layer
// (0.12 thick) lays 12 purlins 0.10 × 0.14 across 16 rafters 0.6 apart, each purlin bolted (0.016)
// and cogged to every rafter it crosses and cut by its butt joint where a piece would pass 3.0 m:
// the lath step that builds and computes them (counters purlins, rafters, bolts, cogs and
// joint_cuts), beside the rafter division of the same plane computed with its members in the same
// run (to_rafters); with argument 1 both steps are followed by the machining pass, which applies
// the cogs, bolts and joint cuts to the purlins and the rafters they cross.
//
// The stillage board step over 500 board positions on the same rectangle, every side at 45°,
// rafters 0.1 × 0.18 at 0.7: one board per gap between two rafters of each plane, on ten lines
// parallel to the eaves, each with its one piece. Beside it the reference, the rafter step of the same
// planes' rafters.
#include "BenchSpeicher.h"
#include "DachHaus.h"
#include "GliedSchritt.h"
#include "HausPlaene.h"
#include "SparrenTeilungen.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/roofmembers/Stellbrett.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Uhr = std::chrono::steady_clock;

// The material database's one roof build-up: coupled purlins under the tiles.
class CKoppelpfettenKatalog : public CDachaufbauKatalog
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        auto* pKoppel = new CKoppelpfetteschicht;
        pKoppel->GetStaerke() = Double(0.12);
        ziel.AddSchicht(pKoppel);
        auto* pZiegel = new CEindeckungschicht;
        pZiegel->GetStaerke() = Double(0.05);
        ziel.AddSchicht(pZiegel);
        ziel.m_Name = String(name);
        return TRUE;
    }
};

// The hipped roof with the build-up and 16 rafters on its south plane, the purlins laid once.
class CKoppelDach
{
public:
    CKoppelDach() : m_Haus(haus_plaene::Rechteck())
    {
        if (!m_Haus.GetFehler().empty())
            return;
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        CTraegerMultiPlane& traeger = m_Haus.GetTraeger();
        for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
                pFlaeche->GetNormale()->Abstand(CPunkt(0, -std::sqrt(0.5), std::sqrt(0.5))) < 1e-9)
                m_pSued = pFlaeche;
        if (!m_pSued)
            return;
        const CLevelData vorlage(CAbschnitt(2), 0.0);
        SetzeDachaufbau(nullptr, "Koppelpfetten", nullptr, &vorlage);
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetBreite(0.08);
        pSparren->SetStaerke(0.2);
        m_pSparren = new CTeilung(pSparren, m_pSued, 0.6, 0, TRUE);
        for (int i = 0; i < 16; ++i)
            m_pSparren->FuegeTeilungsPunktEin(0.5 + 0.6 * i, TRUE);
        BerechneSparren();
        m_pBerechnung->BerechneLattenTeilungen();
        CKoppelpfetteschicht* pSchicht =
            m_pSued->GetDachflaechenDialogTyp()->GetDachschichten()->GetKoppelpfetteschicht();
        m_pTeilung = pSchicht && pSchicht->GetTeilung()
                         ? dynamic_cast<CKoppelpfetteTeilung*>(&pSchicht->GetTeilung()->AlsTeilung())
                         : nullptr;
        if (!m_pTeilung)
            return;
        CKoppelpfette& muster = *m_pTeilung->GetKoppelpfette();
        muster.SetQuerschnitt(0.10, 0.14);
        SetzeGesetzt(muster.m_Bohrdurchmesser, 0.016);
        CKoppelpfette_Stoss& stoss = muster.GetVorlageStoss();
        SetzeGesetzt(stoss.m_StossArt, CStossBearbeitung::kGerade);
        SetzeGesetzt(stoss.m_Lage, 1);
        SetzeGesetzt(stoss.m_MaxLaenge, 3.0);
        m_pTeilung->SetAbstand(0.55);
        BerechneKoppelpfetten();
    }
    ~CKoppelDach() { LoescheGesamtBerechnung(); }
    CKoppelDach(const CKoppelDach&) = delete;
    CKoppelDach& operator=(const CKoppelDach&) = delete;

    std::string Fehler() const
    {
        if (!m_Haus.GetFehler().empty())
            return m_Haus.GetFehler();
        return m_pTeilung ? std::string() : "no coupled-purlin division";
    }
    // Each step, with bBearbeiten followed by the machining pass over the members it queued.
    void BerechneKoppelpfetten(bool bBearbeiten = true) const
    {
        m_pBerechnung->SetBerechnen(m_pTeilung, 1);
        m_pBerechnung->BerechneLattenTeilungen();
        if (bBearbeiten)
            m_pBerechnung->AutomatischeBearbeitungen();
    }
    void BerechneSparren(bool bBearbeiten = true) const
    {
        m_pBerechnung->SetBerechnen(m_pSparren, 1);
        m_pBerechnung->BerechneSparren(nullptr);
        if (bBearbeiten)
            m_pBerechnung->AutomatischeBearbeitungen();
    }
    int Pfetten() const
    {
        Feld_Ptr<CHolz> hoelzer;
        return m_pTeilung->GetHoelzer(hoelzer);
    }
    int Sparren() const
    {
        Feld_Ptr<CHolz> hoelzer;
        return m_pSparren->GetHoelzer(hoelzer);
    }
    // The machinings of the class on the purlins.
    int Zaehle(const CRuntimeClass* pKlasse) const
    {
        int n = 0;
        Feld_Ptr<CHolz> hoelzer;
        m_pTeilung->GetHoelzer(hoelzer);
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung :
                 hoelzer.GetAt(i)->GetBearbeitungen().GetFolge())
                n += pBearbeitung->GetRuntimeClass() == pKlasse;
        return n;
    }
    // The joints' places that were cut.
    int Schnitte() const
    {
        int n = 0;
        for (CTypIter<CKoppelpfette_Stoss> iter(TRUE); CKoppelpfette_Stoss* pStoss = iter.GetNext();)
            for (int i = 1; i <= pStoss->GetStossAnzahl(); ++i)
                n += pStoss->GetStoss(i)->m_Zustand.m_Value == CStossabstand::kAutomatisch;
        return n;
    }

private:
    CDachHaus m_Haus;
    CKoppelpfettenKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstall{&m_Katalog};
    CGesamtBerechnung* m_pBerechnung = nullptr;
    CTraegerFlaeche* m_pSued = nullptr;
    CTeilung* m_pSparren = nullptr;
    CKoppelpfetteTeilung* m_pTeilung = nullptr;
};

void BM_Koppelpfetten(benchmark::State& state)
{
    CKoppelDach dach;
    if (!dach.Fehler().empty())
        return state.SkipWithError(dach.Fehler().c_str());
    const bool bBearbeiten = state.range(0) != 0;
    double dPfetten = 0.0, dSparren = 0.0;
    for (auto _ : state)
    {
        const auto a = Uhr::now();
        dach.BerechneKoppelpfetten(bBearbeiten);
        const auto b = Uhr::now();
        state.PauseTiming();
        dach.BerechneSparren(bBearbeiten);
        const auto c = Uhr::now();
        // The rafters are the purlins' partners: the purlins follow them as the program does.
        dach.BerechneKoppelpfetten(bBearbeiten);
        state.ResumeTiming();
        dPfetten += std::chrono::duration<double>(b - a).count();
        dSparren += std::chrono::duration<double>(c - b).count();
    }
    state.counters["purlins"] = dach.Pfetten();
    state.counters["rafters"] = dach.Sparren();
    state.counters["bolts"] = dach.Zaehle(RUNTIME_CLASS(CBohrungsVerbindung));
    state.counters["cogs"] = dach.Zaehle(RUNTIME_CLASS(CKamm));
    state.counters["joint_cuts"] = dach.Schnitte();
    state.counters["to_rafters"] = dSparren > 0.0 ? dPfetten / dSparren : 0.0;
}
BENCHMARK(BM_Koppelpfetten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
using sparren_teilungen::CSparrenDach;

constexpr int kBrettPositionen = 500;
constexpr int kLinien = 10;
// The lines' plan distance up the slope from the eaves.
constexpr double kLinienAbstand = 0.08;

// The boards' positions in the store, on the planes of the roof.
class CStellbrettDach
{
public:
    explicit CStellbrettDach(CSparrenDach& dach)
    {
        for (const auto& [pFlaeche, pTeilung] : dach.teilungen)
            pTeilung->AddToDataBase(FALSE);
        for (int nLinie = 1; nLinie <= kLinien && Anzahl() < kBrettPositionen; ++nLinie)
            for (const auto& [pFlaeche, pTeilung] : dach.teilungen)
                LegeLinie(*pFlaeche, *pTeilung, nLinie * kLinienAbstand);
    }
    int Anzahl() const { return static_cast<int>(m_Positionen.size()); }

private:
    // One board per gap of the division, on the line the distance up the slope from the eaves.
    void LegeLinie(CTraegerFlaeche& flaeche, const CTeilung& teilung, double dAbstand)
    {
        CEbene ebene;
        flaeche.GetEbene(ebene);
        CPunkt hinauf(-ebene.GetNormale().x, -ebene.GetNormale().y, 0.0, FALSE, FALSE);
        if (!hinauf.Normiere())
            return;
        std::vector<double> werte;
        const CTeilungsListe& liste = teilung.GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            werte.push_back(liste.GetNext(pos)->GetPosition());
        const CPunkt lot(0.0, 0.0, 1.0, FALSE, FALSE);
        for (std::size_t i = 0; i + 1 < werte.size() && Anzahl() < kBrettPositionen; ++i)
        {
            CPunkt a = teilung.GetUrsprung() + werte[i] * teilung.GetRichtung() + dAbstand * hinauf;
            CPunkt b = teilung.GetUrsprung() + werte[i + 1] * teilung.GetRichtung() + dAbstand * hinauf;
            if (!ebene.Durchstosspunkt(CPunkt(a), a, &lot) || !ebene.Durchstosspunkt(CPunkt(b), b, &lot))
                continue;
            a.SetPosition(TRUE);
            b.SetPosition(TRUE);
            if ((b - a).Skalarprodukt(flaeche.GetRichtungsvektor()) < 0.0)
                std::swap(a, b);
            m_Positionen.emplace_back(
                new CStellbrettFlaechenPosition(m_pMuster, &flaeche, new CObjKante(a, b), TRUE, FALSE));
        }
    }

    CRefPointer<CStellbrett> m_pMuster{new CStellbrett(TRUE)};
    std::vector<CRefPointer<CStellbrettFlaechenPosition>> m_Positionen;
};

// The board step of the building computation: every board marked, each building its piece.
void BM_StellbrettRechteck(benchmark::State& state)
{
    const SBenchProjekt projekt;
    CSparrenDach dach(haus_plaene::Rechteck());
    const CStellbrettDach bretter(dach);
    CGesamtBerechnung berechnung;
    berechnung.Einschalten();
    for (auto _ : state)
        berechnung.Stellbrett();
    int nStuecke = 0;
    CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
    for (const CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
        nStuecke += p->GetHolzAnzahl();
    if (bretter.Anzahl() != kBrettPositionen || nStuecke < kBrettPositionen)
        state.SkipWithError("not every board position built its piece");
    state.counters["positions"] = bretter.Anzahl();
    state.counters["pieces"] = nStuecke;
    state.SetItemsProcessed(state.iterations() * bretter.Anzahl());
}
BENCHMARK(BM_StellbrettRechteck)->Unit(benchmark::kMillisecond);

// The reference: the rafter step of the same planes' rafters.
void BM_SparrenschrittStellbrettRechteck(benchmark::State& state)
{
    const SBenchProjekt projekt;
    CSparrenDach dach(haus_plaene::Rechteck());
    MissGlieder(state, "rafters", [&](CHolzAusmittlung& a) { return GliedSchritte(dach.sparren, a); });
}
BENCHMARK(BM_SparrenschrittStellbrettRechteck)->Unit(benchmark::kMillisecond);
} // namespace
