// The roof members on the 10 m × 8 m hipped roof at 45°, its rafters 0.08 wide every 0.8. The
// boarding: every plane boarded with boards 0.20 wide overlapping by 0.02 (spacing 0.18) in a layer
// 0.024 thick under the tiles, the lath step laying them (every boarding division built, its
// boards placed and their members made; counters planes and boards), beside the rafter division of
// the same four planes placed, filled and its members made, timed in the same run
// (to_rafter_division).
#include "DachHaus.h"
#include "HausPlaene.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/Schalung.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <chrono>

namespace
{
using Uhr = std::chrono::steady_clock;
using Sekunden = std::chrono::duration<double>;

// The material database's one roof build-up: boards under the tiles.
class CSchalungsKatalog : public CDachaufbauKatalog
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        auto* pSchalung = new CSchalungsschicht;
        Datensatz_Schalungsschicht& datensatz = *pSchalung->GetSchalungsDatensatz();
        SetzeGesetzt(datensatz.Breite, 0.20);
        SetzeGesetzt(datensatz.Ueberdeckung, 0.02);
        datensatz.LeiteTeilungsabstandAb();
        pSchalung->GetStaerke() = Double(0.024);
        ziel.AddSchicht(pSchalung);
        auto* pZiegel = new CEindeckungschicht;
        pZiegel->GetStaerke() = Double(0.05);
        ziel.AddSchicht(pZiegel);
        ziel.m_Name = String(name);
        return TRUE;
    }
};

// The hipped roof with its rafter divisions and its boarded build-up, and the program's
// computation on its carrier body.
class CSchalungsDach
{
public:
    CSchalungsDach() : m_Haus(haus_plaene::Rechteck())
    {
        if (!m_Haus.GetFehler().empty())
            return;
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        CTraegerMultiPlane& traeger = m_Haus.GetTraeger();
        for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
            m_Sparren.Add(SparrenTeilung(*traeger.GetFlaeche(i)));
        const CLevelData vorlage(CAbschnitt(2), 0.0);
        SetzeDachaufbau(nullptr, "Schalung", nullptr, &vorlage);
    }
    ~CSchalungsDach()
    {
        EntferneSchichtDaecher();
        LoescheGesamtBerechnung();
    }
    CSchalungsDach(const CSchalungsDach&) = delete;
    CSchalungsDach& operator=(const CSchalungsDach&) = delete;

    const std::string& Fehler() const { return m_Haus.GetFehler(); }
    CGesamtBerechnung& GetBerechnung() const { return *m_pBerechnung; }
    const Feld_Ptr<CTeilung>& GetSparrenTeilungen() const { return m_Sparren; }

    // The rafter divisions recomputed as the rafter step does: placed, filled, members made.
    void BerechneSparren()
    {
        for (int i = m_Sparren.m_nBase; i <= m_Sparren.GetUpperBound(); ++i)
            m_pBerechnung->SetBerechnen(m_Sparren.GetAt(i), 1);
        m_pBerechnung->BerechneTeilungspunkte(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
        m_pBerechnung->UebernimmTeilungen(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
        m_pBerechnung->BerechneTeilungen(&m_Sparren, IDS_KIND_RAFTER, IDS_KIND_RAFTER);
    }

private:
    // Rafters 0.08 wide every 0.8 along the plane's level lines, between two fixed end rafters.
    static CTeilung* SparrenTeilung(CTraegerFlaeche& flaeche)
    {
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetQuerschnitt(0.08, 0.18);
        auto* pTeilung = new CTeilung(pSparren, &flaeche, 0.8, 0, TRUE);
        pTeilung->SetModus(0);
        return pTeilung;
    }

    CDachHaus m_Haus;
    CSchalungsKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstall{&m_Katalog};
    CGesamtBerechnung* m_pBerechnung = nullptr;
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
} // namespace
