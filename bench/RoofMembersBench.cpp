// The roof members on the 10 m × 8 m hipped roof at 45°, each over a roof build-up of one layer
// under the tiles laid by the lath step, beside the rafter division of the same planes timed in the
// same run.
// The boarding: every plane boarded with boards 0.20 wide overlapping by 0.02 (spacing 0.18) in a
// layer 0.024 thick, the lath step laying them (every boarding division built, its boards placed
// and their members made; counters planes and boards), beside the rafters 0.08 wide every 0.8 of
// the same four planes placed, filled and their members made (to_rafter_division).
// The coupled purlins: the south plane's coupled-purlin layer (0.12 thick) lays 12 purlins
// 0.10 × 0.14 across 16 rafters 0.6 apart, each purlin bolted (0.016) and cogged to every rafter it
// crosses and cut by its butt joint where a piece would pass 3.0 m: the lath step that builds and
// computes them (counters purlins, rafters, bolts, cogs and joint_cuts), beside the rafter division
// of the same plane computed with its members (to_rafters); with argument 1 both steps are followed
// by the machining pass, which applies the cogs, bolts and joint cuts to the purlins and the
// rafters they cross.
// The stillage boards: the stillage board step over 500 board positions on the same rectangle,
// rafters 0.1 × 0.18 at 0.7: one board per gap between two rafters of each plane, on ten lines
// parallel to the eaves, each with its one piece, beside the rafter step of the same planes' rafters.
#include "BenchSpeicher.h"
#include "DachHaus.h"
#include "GliedSchritt.h"
#include "HausPlaene.h"
#include "SparrenTeilungen.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/computation/Schalung.h"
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
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Uhr = std::chrono::steady_clock;
using Sekunden = std::chrono::duration<double>;

// The material database's one roof build-up: the layer the maker makes, under the tiles.
class CEinSchichtKatalog : public CDachaufbauKatalog
{
public:
    explicit CEinSchichtKatalog(std::function<CSchicht*()> erzeugeSchicht)
        : m_ErzeugeSchicht(std::move(erzeugeSchicht))
    {
    }
    BOOL IstVorhanden() const override { return TRUE; }
    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        ziel.AddSchicht(m_ErzeugeSchicht());
        auto* pZiegel = new CEindeckungschicht;
        pZiegel->GetStaerke() = Double(0.05);
        ziel.AddSchicht(pZiegel);
        ziel.m_Name = String(name);
        return TRUE;
    }

private:
    std::function<CSchicht*()> m_ErzeugeSchicht;
};

// The hipped roof with that build-up on every plane and the program's computation on its carrier
// body; the layered roofs and the computation go with it.
class CAufbauDach
{
public:
    explicit CAufbauDach(std::function<CSchicht*()> erzeugeSchicht)
        : m_Haus(haus_plaene::Rechteck()), m_Katalog(std::move(erzeugeSchicht))
    {
        if (!m_Haus.GetFehler().empty())
            return;
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        const CLevelData vorlage(CAbschnitt(2), 0.0);
        SetzeDachaufbau(nullptr, "Dachaufbau", nullptr, &vorlage);
    }
    ~CAufbauDach()
    {
        EntferneSchichtDaecher();
        LoescheGesamtBerechnung();
    }
    CAufbauDach(const CAufbauDach&) = delete;
    CAufbauDach& operator=(const CAufbauDach&) = delete;

    std::string Fehler() const { return m_Haus.GetFehler(); }
    CGesamtBerechnung& GetBerechnung() const { return *m_pBerechnung; }
    CTraegerMultiPlane& GetTraeger() { return m_Haus.GetTraeger(); }

private:
    CDachHaus m_Haus;
    CEinSchichtKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstall{&m_Katalog};
    CGesamtBerechnung* m_pBerechnung = nullptr;
};

// Boards under the tiles, with their rafter divisions on the four planes.
class CSchalungsDach : public CAufbauDach
{
public:
    CSchalungsDach() : CAufbauDach(&ErzeugeSchalung)
    {
        if (!Fehler().empty())
            return;
        for (int i = 1; i <= GetTraeger().GetAnzahlFlaechen(); ++i)
            m_Sparren.Add(SparrenTeilung(*GetTraeger().GetFlaeche(i)));
    }

    const Feld_Ptr<CTeilung>& GetSparrenTeilungen() const { return m_Sparren; }

    // The rafter divisions recomputed as the rafter step does: placed, filled, members made.
    void BerechneSparren()
    {
        for (int i = m_Sparren.m_nBase; i <= m_Sparren.GetUpperBound(); ++i)
            GetBerechnung().SetBerechnen(m_Sparren.GetAt(i), 1);
        GetBerechnung().BerechneTeilungspunkte(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
        GetBerechnung().UebernimmTeilungen(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
        GetBerechnung().BerechneTeilungen(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
    }

private:
    static CSchicht* ErzeugeSchalung()
    {
        auto* pSchalung = new CSchalungsschicht;
        Datensatz_Schalungsschicht& datensatz = *pSchalung->GetSchalungsDatensatz();
        SetzeGesetzt(datensatz.Breite, 0.20);
        SetzeGesetzt(datensatz.Ueberdeckung, 0.02);
        datensatz.LeiteTeilungsabstandAb();
        pSchalung->GetStaerke() = Double(0.024);
        return pSchalung;
    }
    // Rafters 0.08 wide every 0.8 along the plane's level lines, between two fixed end rafters.
    static CTeilung* SparrenTeilung(CTraegerFlaeche& flaeche)
    {
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetQuerschnitt(0.08, 0.18);
        auto* pTeilung = new CTeilung(pSparren, &flaeche, 0.8, 0, TRUE);
        pTeilung->SetModus(0);
        return pTeilung;
    }

    Feld_Ptr<CTeilung> m_Sparren;
};

// The lath step laying the boards of the four planes, beside the rafter division of the same planes.
void BM_Schalung(benchmark::State& state)
{
    CSchalungsDach dach;
    if (!dach.Fehler().empty())
        return state.SkipWithError(dach.Fehler().c_str());
    double dSchalung = 0.0, dReferenz = 0.0;
    for (auto _ : state)
    {
        const Uhr::time_point start = Uhr::now();
        dach.GetBerechnung().BerechneLattenTeilungen();
        dSchalung += Sekunden(Uhr::now() - start).count();
        state.PauseTiming();
        const Uhr::time_point referenz = Uhr::now();
        dach.BerechneSparren();
        dReferenz += Sekunden(Uhr::now() - referenz).count();
        state.ResumeTiming();
    }
    int nFlaechen = 0, nBretter = 0;
    for (CTypIter<CSchalungsTeilung> iter(TRUE); CSchalungsTeilung* pTeilung = iter.GetNext(); ++nFlaechen)
    {
        Feld_Ptr<CHolz> hoelzer;
        nBretter += pTeilung->GetHoelzer(hoelzer);
    }
    int nSparren = 0, nStellen = 0;
    for (int i = dach.GetSparrenTeilungen().m_nBase; i <= dach.GetSparrenTeilungen().GetUpperBound(); ++i)
    {
        Feld_Ptr<CHolz> hoelzer;
        nSparren += dach.GetSparrenTeilungen().GetAt(i)->GetHoelzer(hoelzer);
        nStellen += static_cast<int>(dach.GetSparrenTeilungen().GetAt(i)->GetPositionen().GetCount());
    }
    state.counters["rafter_positions"] = nStellen;
    state.counters["planes"] = nFlaechen;
    state.counters["boards"] = nBretter;
    state.counters["rafters"] = nSparren;
    state.counters["to_rafter_division"] = dSchalung / dReferenz;
}
BENCHMARK(BM_Schalung)->Unit(benchmark::kMillisecond);

// Coupled purlins under the tiles, with 16 rafters on the south plane, the purlins laid once.
class CKoppelDach : public CAufbauDach
{
public:
    CKoppelDach() : CAufbauDach(&ErzeugeKoppelpfetten)
    {
        if (!CAufbauDach::Fehler().empty())
            return;
        CTraegerMultiPlane& traeger = GetTraeger();
        for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
                pFlaeche->GetNormale()->Abstand(CPunkt(0, -std::sqrt(0.5), std::sqrt(0.5))) < 1e-9)
                m_pSued = pFlaeche;
        if (!m_pSued)
            return;
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetBreite(0.08);
        pSparren->SetStaerke(0.2);
        m_pSparren = new CTeilung(pSparren, m_pSued, 0.6, 0, TRUE);
        for (int i = 0; i < 16; ++i)
            m_pSparren->FuegeTeilungsPunktEin(0.5 + 0.6 * i, TRUE);
        BerechneSparren();
        GetBerechnung().BerechneLattenTeilungen();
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

    std::string Fehler() const
    {
        if (std::string fehler = CAufbauDach::Fehler(); !fehler.empty())
            return fehler;
        return m_pTeilung ? std::string() : "no coupled-purlin division";
    }
    // Each step, with bBearbeiten followed by the machining pass over the members it queued.
    void BerechneKoppelpfetten(bool bBearbeiten = true) const
    {
        GetBerechnung().SetBerechnen(m_pTeilung, 1);
        GetBerechnung().BerechneLattenTeilungen();
        if (bBearbeiten)
            GetBerechnung().AutomatischeBearbeitungen();
    }
    void BerechneSparren(bool bBearbeiten = true) const
    {
        GetBerechnung().SetBerechnen(m_pSparren, 1);
        GetBerechnung().BerechneSparren(nullptr);
        if (bBearbeiten)
            GetBerechnung().AutomatischeBearbeitungen();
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
    static CSchicht* ErzeugeKoppelpfetten()
    {
        auto* pKoppel = new CKoppelpfetteschicht;
        pKoppel->GetStaerke() = Double(0.12);
        return pKoppel;
    }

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
        dPfetten += Sekunden(b - a).count();
        dSparren += Sekunden(c - b).count();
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
