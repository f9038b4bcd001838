// The first house as the program builds it, without its windows: a new project (its store opened
// empty and the computation started up as New does), the roof-ground storey the storey bar makes
// and a storey of the storey dialog (or two, each with outer walls of its own), a ground plan of
// house sides entered corner by corner on the roof-ground storey with its inner walls, every side
// given a roof of 40° (and the eaves on top of the storeys' walls) through the side's own
// value check and OK (which hands the ground plan's planes to the roof solver and brings the
// roof-ground storey's wall faces and the views up to date), and the building computation's run as
// a sheet's close starts it; Ctrl+Q, a side turned into a gable and back, and the document's close.
// Every run is timed per phase through the phases the computation calls out to. The houses: the
// 10 m × 8 m rectangle, and an L of 200 m² with 40 inner walls standing on its sides.
#pragma once

#include "BenchSpeicher.h"
#include "BenchUmgebung.h"

#include "core/RefObject.h"
#include "core/store/DataBase.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/roof/Dach.h"
#include "model/roof/EinzelDach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace erstes_haus_bench
{
using Seite = CKonstruktionsDachflaechenDialogTyp;
using Uhr = std::chrono::steady_clock;

constexpr double kNeigung = 40.0 * kPi / 180.0;
// A storey's height from floor to floor.
constexpr double kGeschossHoehe = 2.7;
// The side dialog's values: the roof type, the pitch and the eaves height.
constexpr UINT kWertDachart = IDS_WERT_DACHART;
constexpr UINT kWertNeigung = IDS_WERT_NEIGUNG;
constexpr UINT kWertTraufhoehe = IDS_WERT_TRAUFHOEHE;
// The caller id the side's dialog is shown with and ends with on OK.
constexpr UINT kSeitenDialog = 0;

inline double Sekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double>(bis - von).count();
}

// The phases of a building, each as a counter: the ground plan's entry, the sides' OK and the
// phases of the computation's run.
enum Phase
{
    kNeu,
    kEingabe,
    kSeitenOk,
    kGeschosse,
    kGeometrie,
    kWaende,
    kDecken,
    kBearbeitungen,
    kAbschluss,
    kPhasen
};
constexpr const char* kPhasenNamen[kPhasen] = {"new_ms",      "input_ms",      "sides_ok_ms",
                                               "storeys_ms",  "geometry_ms",   "walls_ms",
                                               "ceilings_ms", "machinings_ms", "close_ms"};

using Zeiten = std::array<double, kPhasen>;

// The computation's own phases, timed as the run reaches them: it starts with the rafter cache and
// calls the storeys, the walls and the automatic machinings in that order; the geometry lies
// between the storeys and the walls, the ceilings between the walls and the run's last call of the
// machinings (the member steps call them too), the close after it. A follow-up run starts anew.
class CPhasenUhr : public CBerechnungsPhasen
{
public:
    void ResetSparrenCache() override
    {
        Abschliessen();
        ++m_nLaeufe;
        m_Laeuft = true;
        m_Marke = Uhr::now();
        CBerechnungsPhasen::ResetSparrenCache();
    }
    void AktualisiereGeschosse() override
    {
        CBerechnungsPhasen::AktualisiereGeschosse();
        Bis(kGeschosse);
    }
    void BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer) override
    {
        Bis(kGeometrie);
        CBerechnungsPhasen::BerechneWaende(bStandardHoelzer, bSchichtHoelzer);
        Bis(kWaende);
    }
    void AutomatischeBearbeitungen() override
    {
        const bool bAussen = m_nTiefe++ == 0;
        const Uhr::time_point anfang = Uhr::now();
        CBerechnungsPhasen::AutomatischeBearbeitungen();
        --m_nTiefe;
        if (bAussen && m_Laeuft)
        {
            m_LetzteBearbeitung = {anfang, Uhr::now()};
            m_bBearbeitet = true;
        }
    }
    // After the run: what was left of it goes to the ceilings, machinings and close.
    void Abschliessen()
    {
        if (!m_Laeuft)
            return;
        const Uhr::time_point ende = Uhr::now();
        if (m_bBearbeitet)
        {
            m_Zeiten[kDecken] += Sekunden(m_Marke, m_LetzteBearbeitung.first);
            m_Zeiten[kBearbeitungen] += Sekunden(m_LetzteBearbeitung.first, m_LetzteBearbeitung.second);
            m_Zeiten[kAbschluss] += Sekunden(m_LetzteBearbeitung.second, ende);
        }
        else
            m_Zeiten[kAbschluss] += Sekunden(m_Marke, ende);
        m_Laeuft = false;
        m_bBearbeitet = false;
    }

    // The computation's current storey, as the program answers it with the roof-ground storey; none
    // unless a benchmark sets it.
    CGeschoss* GetAktuellesGeschoss() override { return m_pAktuell; }

    Zeiten m_Zeiten{};
    // The runs begun.
    int m_nLaeufe = 0;
    CGeschoss* m_pAktuell = nullptr;

private:
    void Bis(Phase phase)
    {
        const Uhr::time_point jetzt = Uhr::now();
        m_Zeiten[phase] += Sekunden(m_Marke, jetzt);
        m_Marke = jetzt;
    }

    bool m_Laeuft = false;
    bool m_bBearbeitet = false;
    int m_nTiefe = 0;
    Uhr::time_point m_Marke;
    std::pair<Uhr::time_point, Uhr::time_point> m_LetzteBearbeitung;
};

// An inner wall standing on house side nSeite, from its start to its end.
struct SInnenwand
{
    int nSeite;
    CPunkt start;
    CPunkt ende;
};

struct SHausplan
{
    // Counter-clockwise.
    std::vector<CPunkt> ecken;
    std::vector<SInnenwand> innenwaende;
    // The roof faces of the hipped roof.
    int nDachflaechen;
    // The storeys of the storey dialog, each 2.7 m above the one before it (one or two).
    int nGeschosse;
    // Each of those storeys stands on the plan's outline with outer walls 0.3 thick of its own, and
    // every side's eaves height is entered at the top of them; else the eaves keep the side's own.
    // The roof-ground storey lies at 0 either way, as the program makes it.
    bool bGeschossWaende;
};

inline SHausplan Rechteck()
{
    return {{{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {}, 4, 1, false};
}

// 20 m × 8 m with a wing of 10 m × 4 m; room walls 3 m deep, 2 m apart, stand on the long sides and
// the wing's, each with a 0.8 m cross wall at its end that hangs on it.
inline SHausplan LHaus()
{
    SHausplan plan{{{0, 0, 0}, {20, 0, 0}, {20, 8, 0}, {10, 8, 0}, {10, 12, 0}, {0, 12, 0}}, {}, 6, 1, false};
    std::vector<SInnenwand>& w = plan.innenwaende;
    const auto raum = [&w](int nSeite, double x, double y, double dy)
    {
        w.push_back({nSeite, {x, y, 0}, {x, y + dy, 0}});
        w.push_back({-static_cast<int>(w.size()), {x, y + dy, 0}, {x + 0.8, y + dy, 0}});
    };
    for (double x = 2; x < 19; x += 2)
        raum(1, x, 0.3, 3.0);
    for (double x = 11; x < 20; x += 2)
        raum(3, x, 7.7, -3.0);
    for (double x = 1; x < 10; x += 2)
        raum(5, x, 11.7, -3.0);
    w.push_back({6, {0.3, 5.5, 0}, {3.3, 5.5, 0}});
    w.push_back({6, {0.3, 7.0, 0}, {3.3, 7.0, 0}});
    return plan;
}

// The project of one benchmark: the program's store, computation and document answers, the timing
// of the phases. Each house is built by New and taken down by the document's close.
class CErstesHaus
{
public:
    CErstesHaus() : m_Host(Host()) { m_pBerechnung = GetGesamtBerechnung(); }
    ~CErstesHaus() { Schliessen(); }
    CErstesHaus(const CErstesHaus&) = delete;
    CErstesHaus& operator=(const CErstesHaus&) = delete;

    // New, the storeys, the ground plan and its roof, and the run a sheet's close starts.
    void Bauen(const SHausplan& plan)
    {
        // The start-up's run over the empty project counts as part of New.
        const Zeiten vorher = m_Uhr.m_Zeiten;
        Uhr::time_point marke = Uhr::now();
        Neu();
        m_Uhr.Abschliessen();
        m_Uhr.m_Zeiten = vorher;
        m_Uhr.m_Zeiten[kNeu] += Sekunden(marke, Uhr::now());
        marke = Uhr::now();
        CBauvorhaben& projekt = *m_Umgebung.m_pProjekt;
        const int nGeschosse = std::min(plan.nGeschosse, 2);
        m_pDachgrund = projekt.NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
        const char* const geschosse[] = {"Erdgeschoss", "Obergeschoss"};
        for (int g = 0; g < nGeschosse; ++g)
        {
            CGeschoss* pGeschoss = projekt.NeuesGeschoss(geschosse[g], kGeschossHoehe * g, 0.2, 2.5, 2.4);
            if (plan.bGeschossWaende)
                Aussenwaende(*pGeschoss, plan);
        }
        m_pHausGrund = Grundriss(*m_pDachgrund, plan);
        const Uhr::time_point eingegeben = Uhr::now();
        m_Uhr.m_Zeiten[kEingabe] += Sekunden(marke, eingegeben);
        for (int n = 1; n <= m_pHausGrund->GetAnzahlHausseiten(); ++n)
        {
            Seite& seite = *m_pHausGrund->GetDachflaechenTyp(n);
            if (plan.bGeschossWaende)
                Traufhoehe(seite, kGeschossHoehe * nGeschosse);
            Neigung(seite, kNeigung);
        }
        marke = Uhr::now();
        m_Uhr.m_Zeiten[kSeitenOk] += Sekunden(eingegeben, marke);
        m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
        m_Uhr.Abschliessen();
    }

    // Ctrl+Q: the roof computed anew from the ground plan, then the building with its roof geometry;
    // the roof's intersection is the time outside the phases.
    void Neuberechnen()
    {
        KompletteNeuberechnung();
        m_Uhr.Abschliessen();
    }

    // Side n to a gable, or back to a hip of 40°, through its dialog's OK; then the run.
    void Giebel(int n, bool bGiebel)
    {
        const Uhr::time_point marke = Uhr::now();
        Seite& seite = *m_pHausGrund->GetDachflaechenTyp(n);
        if (bGiebel)
        {
            seite.m_Dachart = Int(Seite::kGiebel);
            Pruefe(seite.WertGeaendert(kWertDachart) == 0, "the gable refused");
            Pruefe(seite.EndData(kSeitenDialog, nullptr) == 0, "the side's OK refused");
        }
        else
        {
            seite.m_Dachart = Int(0);
            Pruefe(seite.WertGeaendert(kWertDachart) == 0, "the hip refused");
            Neigung(seite, kNeigung);
        }
        m_Uhr.m_Zeiten[kSeitenOk] += Sekunden(marke, Uhr::now());
        m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
        m_Uhr.Abschliessen();
    }

    // The document's close: the computation switched off, the roof object and the store closed.
    void Schliessen()
    {
        if (!m_Umgebung.m_pProjekt)
            return;
        const Uhr::time_point marke = Uhr::now();
        m_pBerechnung->Abschalten();
        m_dAbschalten += Sekunden(marke, Uhr::now());
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        const int nLebend = Lebende();
        m_nUebrig = nLebend - m_nLebend;
        m_nLebend = nLebend;
        m_Umgebung.m_pProjekt = nullptr;
        m_pDachgrund = nullptr;
        m_pHausGrund = nullptr;
    }

    // The house as the plan asks: its sides, the roof faces, carrier planes from the run, and no
    // failure told; else the reason.
    std::string Fehler(const SHausplan& plan) const
    {
        if (!m_Umgebung.m_strMeldung.empty())
            return m_Umgebung.m_strMeldung;
        if (!m_pBerechnung->GetFehler().IsEmpty())
            return std::string("phase failed: ") + static_cast<LPCTSTR>(m_pBerechnung->GetFehler()[0]);
        if (m_pHausGrund->GetAnzahlHausseiten() != static_cast<int>(plan.ecken.size()))
            return "sides: " + std::to_string(m_pHausGrund->GetAnzahlHausseiten());
        if (GetDachflaechen() != plan.nDachflaechen)
            return "roof faces: " + std::to_string(GetDachflaechen());
        if (GetTraegerflaechen() < plan.nDachflaechen)
            return "carrier planes: " + std::to_string(GetTraegerflaechen());
        return m_strFehler;
    }

    int GetDachflaechen() const
    {
        const CEinzelDach* pDach = GetEinzelDach(m_pHausGrund);
        const CDachKoerper* pKoerper = pDach ? static_cast<CDachKoerper*>(pDach->m_Koerper) : nullptr;
        return pKoerper ? pKoerper->GetAnzahlFlaechen() : 0;
    }
    int GetTraegerflaechen() const
    {
        const CTraegerMultiPlane* pKoerper = m_pBerechnung->GetTraegerMultiPlane();
        return pKoerper ? pKoerper->GetAnzahlFlaechen() : 0;
    }
    static double GetHoelzer()
    {
        return static_cast<double>(SammleImSpeicher<CHolz>(FALSE, [](const CHolz&) { return true; }).size());
    }

    // The phases' milliseconds per iteration, and the house's counts.
    void Zaehle(benchmark::State& state) const
    {
        for (int p = 0; p < kPhasen; ++p)
            if (m_Uhr.m_Zeiten[p] > 0.0)
                state.counters[kPhasenNamen[p]] =
                    benchmark::Counter(m_Uhr.m_Zeiten[p] * 1000.0, benchmark::Counter::kAvgIterations);
        state.counters["runs"] = benchmark::Counter(m_Uhr.m_nLaeufe, benchmark::Counter::kAvgIterations);
        state.counters["roof_faces"] = GetDachflaechen();
        state.counters["carrier_planes"] = GetTraegerflaechen();
        state.counters["members"] = GetHoelzer();
    }

    // The shared objects that the last close left alive of its house.
    int GetUebrig() const { return m_nUebrig; }
    // The seconds the closes spent switching the computation off.
    double GetAbschalten() const { return m_dAbschalten; }

    CPhasenUhr m_Uhr;

private:
    // What New does: the store opened empty, the project made, the computation started up with its
    // full run asked for.
    void Neu()
    {
        CDataBase& store = *GetDataBase();
        if (!store.Load(nullptr))
            std::abort();
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
        m_pBerechnung->Initialisieren();
        AktualisiereHausGruende();
    }

    // The ground plan as its input leaves it: a side for each edge, placed by the corners, with
    // the wall width of the exterior-wall input; the inner walls on their sides.
    static CHausGrund* Grundriss(CGeschoss& geschoss, const SHausplan& plan)
    {
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
        geschoss.AddHausGrund(pHausGrund);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : plan.ecken)
        {
            pHausGrund->AnhaengenHausseite(CRefPointer<Seite>(new Seite), FALSE);
            punkte.Add(new CObjPunkt(ecke));
        }
        punkte.Add(new CObjPunkt(plan.ecken.front()));
        pHausGrund->SetPunkte(punkte, TRUE);
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
            pHausGrund->GetDachflaechenTyp(n)->SetWandstaerke(0.3);
        std::vector<CWand*> innen;
        CSchichten aufbau;
        aufbau.SetStaerke(0, 0.115);
        for (const SInnenwand& wand : plan.innenwaende)
        {
            CWand* pParent = wand.nSeite > 0
                                 ? static_cast<CWand*>(pHausGrund->GetDachflaechenTyp(wand.nSeite))
                                 : innen[static_cast<size_t>(-wand.nSeite - 1)];
            // The parent holds the new wall.
            innen.push_back(
                new CInnenWand(pParent, wand.start, wand.ende, FALSE, 1, 0, aufbau, CString(), FALSE, 0));
        }
        pHausGrund->m_bDachBerechnen = TRUE;
        return pHausGrund;
    }

    // A ground plan of plain outer walls on the plan's outline, as the storey's wall input leaves it.
    static void Aussenwaende(CGeschoss& geschoss, const SHausplan& plan)
    {
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
        geschoss.AddHausGrund(pHausGrund);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : plan.ecken)
        {
            pHausGrund->AnhaengenHausseite(CRefPointer<CWand>(new CWand(0.3, 0.0, 0.0, pHausGrund)), FALSE);
            punkte.Add(new CObjPunkt(ecke));
        }
        punkte.Add(new CObjPunkt(plan.ecken.front()));
        pHausGrund->SetPunkte(punkte, TRUE);
    }

    // The side's pitch entered, checked and confirmed; OK hands the ground plan's planes to the
    // roof solver, whose intersection the run's geometry phase asks for.
    // The side's eaves height entered and checked, confirmed with the pitch.
    void Traufhoehe(Seite& seite, double dHoehe)
    {
        seite.m_Traufhoehe.m_Value = dHoehe;
        seite.m_Traufhoehe.m_Status = CBasisWert::kEntered;
        Pruefe(seite.WertGeaendert(kWertTraufhoehe) == 0, "the eaves height refused");
    }
    void Neigung(Seite& seite, double dNeigung)
    {
        seite.m_Neigung = Winkel(dNeigung);
        Pruefe(seite.WertGeaendert(kWertNeigung) == 0, "the pitch refused");
        Pruefe(seite.EndData(kSeitenDialog, nullptr) == 0, "the side's OK refused");
    }
    void Pruefe(bool bGut, const char* pszFehler)
    {
        if (!bGut && m_strFehler.empty())
            m_strFehler = pszFehler;
    }

    static int Lebende()
    {
        int n = 0;
        ForEachLiveRefObject([&n](const CRefObject*) { ++n; });
        return n;
    }

    CBenchHost& m_Host;
    CBenchUmgebung m_Umgebung;
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    CScopedInstall<CBerechnungsPhasen> m_UhrInstall{&m_Uhr};
    CGesamtBerechnung* m_pBerechnung = nullptr;
    CGeschoss* m_pDachgrund = nullptr;
    CHausGrund* m_pHausGrund = nullptr;
    std::string m_strFehler;
    // The shared objects alive after the last close (or before the first New), and those that
    // close left alive beyond the close before it.
    int m_nLebend = Lebende();
    int m_nUebrig = 0;
    double m_dAbschalten = 0.0;
};
// The house built from the empty project in every iteration, the close before each outside the
// time; the reason when a build went wrong, else empty.
inline std::string BaueJedesMal(benchmark::State& state, CErstesHaus& haus, const SHausplan& plan)
{
    std::string strFehler;
    for (auto _ : state)
    {
        state.PauseTiming();
        haus.Schliessen();
        state.ResumeTiming();
        haus.Bauen(plan);
        state.PauseTiming();
        strFehler = haus.Fehler(plan);
        state.ResumeTiming();
        if (!strFehler.empty())
            break;
    }
    return strFehler;
}
} // namespace erstes_haus_bench
