// The battens and counter-battens of the 10 m × 8 m hipped roof at 45°, every plane carrying
// counter-battens 0.04 thick, battens 0.03 at a gauge of 0.33 and tiles 0.3 wide, its rafters
// 0.8 apart: the lath step (the tile courses divided anew, every layer's division built and its
// members made, the battens' eaves boards with them, wedges 0.10 wide and 0.02 to 0.04 thick;
// counters courses, battens, counter_battens, eaves_boards and their members), and one eaves enlarged by a
// centimetre on the roof, the roofs given their shifted planes and checked to have moved, beside
// the same roof's plain solve (RoofBench's solve), timed in the same run (counters applied and
// to_roof_solve). The enlarge reads the roof at the layer's levels that the tile layer solved for
// its faces; that solve belongs to the layer's update, which follows every change of the roof, and
// is not timed.
#include "DachAusEcken.h"
#include "DachHaus.h"
#include "HausPlaene.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "geometry/solids/TMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/HSAdjuster.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/Traufbohle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace
{
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

// The material database's one roof build-up: counter-battens, battens, tiles.
class CLattenKatalog : public CDachaufbauKatalog
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        auto* pKonter = new CKonterlattungschicht;
        SetzeGesetzt(pKonter->GetKonterlattungDatensatz()->Breite, 0.06);
        Schicht(ziel, pKonter, 0.04);
        auto* pLatte = new CTraglattungschicht;
        SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Breite, 0.05);
        SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Keilbohlenbreite, 0.10);
        SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Keilbohlenstaerke_unten, 0.02);
        SetzeGesetzt(pLatte->GetTraglattungDatensatz()->Keilbohlenstaerke_oben, 0.04);
        Schicht(ziel, pLatte, 0.03);
        Schicht(ziel, new CEindeckungschicht, 0.05);
        ziel.m_Name = String(name);
        return TRUE;
    }

private:
    static void Schicht(CSchichten& ziel, CSchicht* pSchicht, double dStaerke)
    {
        pSchicht->GetStaerke() = Double(dStaerke);
        ziel.AddSchicht(pSchicht);
    }
};

// The hipped roof with its build-up, tile layer and rafter divisions, and the program's
// computation on its carrier body.
class CLattenDach
{
public:
    CLattenDach() : m_Haus(haus_plaene::Rechteck())
    {
        if (!m_Haus.GetFehler().empty())
            return;
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        CTraegerMultiPlane& traeger = m_Haus.GetTraeger();
        for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
            SparrenTeilung(*traeger.GetFlaeche(i));
        const CLevelData vorlage(CAbschnitt(2), 0.0);
        SetzeDachaufbau(nullptr, "Lattung", nullptr, &vorlage);
        m_pPfannen = static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr));
        if (!m_pPfannen)
            return;
        PFDataGlobal daten;
        SetzeGesetzt(daten.GetLatten().Teilungsabstand, 0.33);
        SetzeGesetzt(daten.GetLatten().TeilungsAbstand_min, 0.30);
        SetzeGesetzt(daten.GetEindeckung().Breite, 0.3);
        m_pPfannen->SetGlobaleDaten(&daten, TRUE);
    }
    ~CLattenDach()
    {
        EntferneSchichtDaecher();
        LoescheGesamtBerechnung();
    }
    CLattenDach(const CLattenDach&) = delete;
    CLattenDach& operator=(const CLattenDach&) = delete;

    std::string Fehler() const
    {
        if (!m_Haus.GetFehler().empty())
            return m_Haus.GetFehler();
        return m_pPfannen ? std::string() : "no tile layer";
    }
    CGesamtBerechnung& GetBerechnung() const { return *m_pBerechnung; }
    CPfannenSchicht& GetPfannen() const { return *m_pPfannen; }

    // The members of every division of the lath kind in the store.
    template <class Teilung> int ZaehleHoelzer() const
    {
        int n = 0;
        for (CTypIter<Teilung> iter(TRUE); Teilung* pTeilung = iter.GetNext();)
        {
            Feld_Ptr<CHolz> hoelzer;
            n += pTeilung->GetHoelzer(hoelzer);
        }
        return n;
    }

private:
    // Rafters 0.08 wide every 0.8 along the plane's level lines.
    static void SparrenTeilung(CTraegerFlaeche& flaeche)
    {
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetBreite(0.08);
        auto* pTeilung = new CTeilung(pSparren, &flaeche, 0.8, 0, TRUE);
        double dVon = DBL_MAX, dBis = -DBL_MAX;
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            dVon = std::min(dVon, pTeilung->GetAchsposition(*pKante->GetAnfangsPunkt()));
            dBis = std::max(dBis, pTeilung->GetAchsposition(*pKante->GetAnfangsPunkt()));
        }
        for (double v = dVon + 0.04; v <= dBis - 0.04; v += 0.8)
            pTeilung->FuegeTeilungsPunktEin(v, TRUE);
    }

    CDachHaus m_Haus;
    CLattenKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstall{&m_Katalog};
    CGesamtBerechnung* m_pBerechnung = nullptr;
    CPfannenSchicht* m_pPfannen = nullptr;
};

// The courses divided anew, then the lath step: counter-battens and battens built and made.
void BM_Lattung(benchmark::State& state)
{
    CLattenDach dach;
    if (!dach.Fehler().empty())
        return state.SkipWithError(dach.Fehler().c_str());
    int nLagen = 0;
    for (auto _ : state)
    {
        nLagen = 0;
        for (CTraegerKennung* pGruppe = dach.GetPfannen().GetErsteKennung(); pGruppe;
             pGruppe = pGruppe->GetNaechste())
            if (CPfannenLagenBasis* pLage = pGruppe->GetPfannenLage())
            {
                pLage->Invalidiere(1);
                auto& lage = pLage->AlsPfannenLage();
                lage.Aktualisieren(FALSE);
                nLagen += lage.GetTeilung() ? lage.GetTeilung()->GetZeilenAnzahl() : 0;
            }
        dach.GetBerechnung().BerechneLattenTeilungen();
    }
    state.counters["courses"] = nLagen;
    state.counters["battens"] = dach.ZaehleHoelzer<CDachlatten_Teilung>();
    state.counters["counter_battens"] = dach.ZaehleHoelzer<CKonterlatten_Teilung>();
    // The batten division makes its layer's eaves boards in the same step.
    int nBohlen = 0, nBohlenHoelzer = 0;
    for (CTypIter<CTraufbohleposition> iter(TRUE); CTraufbohleposition* pBohle = iter.GetNext(); ++nBohlen)
        nBohlenHoelzer += pBohle->GetHolzAnzahl();
    state.counters["eaves_boards"] = nBohlen;
    state.counters["eaves_board_members"] = nBohlenHoelzer;
}
BENCHMARK(BM_Lattung)->Unit(benchmark::kMillisecond);

// The lowest level edge of the tile layer's first face, the layer solved again for the roof as
// it stands: an eaves the adjuster can move.
CTraegerKante* TraufKante(CPfannenSchicht& schicht)
{
    schicht.Zuruecksetzen(FALSE);
    schicht.Aktualisieren(nullptr, -1);
    CTraegerKante* pTraufe = nullptr;
    CTraegerFlaeche* pFlaeche = schicht.GetAnzahlFlaechen() > 0 ? schicht.GetFlaeche(1) : nullptr;
    for (CTraegerKante* pKante : pFlaeche ? pFlaeche->GetTraegerKanten() : std::vector<CTraegerKante*>())
        if (std::fabs(pKante->GetAnfangsPunkt()->z - pKante->GetEndPunkt()->z) < GeoEps() &&
            (!pTraufe || pKante->GetAnfangsPunkt()->z < pTraufe->GetAnfangsPunkt()->z))
            pTraufe = pKante;
    return pTraufe;
}

// One eaves of the tile layer enlarged by a centimetre (and back, in turn) on the roof, beside the
// plain solve of the same roof; every enlarge moves the roof (applied counts them).
void BM_TraufeVergroessern(benchmark::State& state)
{
    CLattenDach dach;
    if (!dach.Fehler().empty())
        return state.SkipWithError(dach.Fehler().c_str());
    const std::unique_ptr<CAusmittlung> pDach = DachAusEcken(haus_plaene::Rechteck(), 45.0);
    double dVergroessern = 0.0, dReferenz = 0.0;
    double d = -0.01;
    int nAngewandt = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CTraegerKante* pKante = TraufKante(dach.GetPfannen());
        state.ResumeTiming();
        if (!pKante)
            return state.SkipWithError("no eaves on the tile layer");
        const Uhr::time_point start = Uhr::now();
        CHSAdjuster adjuster(&dach.GetPfannen());
        if (adjuster.AddKante(pKante, d) && adjuster.Anwenden())
            ++nAngewandt;
        dVergroessern += Sekunden(start, Uhr::now());
        d = -d;
        state.PauseTiming();
        const Uhr::time_point referenz = Uhr::now();
        pDach->ResetProfile();
        CSimplePlaneMultiPlane koerper;
        benchmark::DoNotOptimize(pDach->Berechne(1, &koerper));
        dReferenz += Sekunden(referenz, Uhr::now());
        state.ResumeTiming();
    }
    state.counters["applied"] = nAngewandt;
    state.counters["to_roof_solve"] = dVergroessern / dReferenz;
}
BENCHMARK(BM_TraufeVergroessern)->Unit(benchmark::kMillisecond);
} // namespace
