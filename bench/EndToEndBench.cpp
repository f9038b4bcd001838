// The whole path of a house to the machine and the timber list, through the program's own code
// without windows, on two houses (argument L): the first house (0: 10 m × 8 m, hipped at 40°) and
// the L of 200 m² with its 40 inner walls on two storeys of outer walls, its eaves on top of them
// at 5.4 m (1), both with the shipped settings and "Start timber macro" ticked (ErstesHaus.h,
// HausMitHoelzern.h).
// - BM_HausBerechnen: the house from the empty project to its computed roof with its members and
//   machinings, as New, the ground plan, the sides' OK and the run a sheet's close starts build it;
//   /timber:0, the same house without its timber, is the reference. The aim is under 1 s for both
//   houses with their timber (Ctrl+Q on the first house with its timber is rafter_bench's
//   BM_HausNeuberechnen/1).
// - BM_Szene3D: the 3D view's scene set-up: the whole-building drawing built from the model (its
//   graphic objects and their layer filter) and its OpenGL display list compiled with the frame
//   drawn off the screen; its reference is the same frame drawn from the kept list (BM_Bild3D).
// - BM_Sparrenliste and BM_Dachliste: the rafter list (its numbering run, every plane with
//   members) and the roof-plane list of the members (every roof plane) made as the list sheet
//   makes them; the reference is one walk over the members' body pieces (BM_ListenKoerper).
// - BM_MaschinenDatei: the hand-off of every member ("Alle übergeben") to the K1 (/format:0) and
//   the BTL writer (/format:1), with the numbering runs before it, the pass and the machine file
//   put in place; the reference is a plain write of the same bytes (BM_MaschinenDateiSchreiben).
// - BM_HolzlistenDatei: the hand-off to the timber list of every member: the numbering run, the
//   records of the body pieces and the transfer file written; the reference is a plain write of the
//   same bytes (BM_HolzlistenDateiSchreiben).
// The counters give the sizes: members, machinings, graphic objects, rows, records and bytes.
#include "BankBlattOGL.h"
#include "BankDachliste.h"
#include "BankSchriften.h"
#include "BenchSprache.h"
#include "DateiReferenz.h"
#include "HausMitHoelzern.h"
#include "MaschinenBank.h"

#include "app/views/BlattSparrenListe.h"
#include "app/views/SparrenListe.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/SchmidlerUebergabe.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/GLAusgabe.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "graphics/pens/PenTable.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/numbering/Nummern.h"
#include "platform/gl/GLKontext.h"
#include "sheets/companions/HolzlistenUebergabe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using erstes_haus_bench::SHausplan;
using haus_mit_hoelzern::CHausMitHoelzern;
using haus_mit_hoelzern::CHolzmakroStart;

SHausplan Plan(const benchmark::State& state)
{
    if (state.range(0) == 0)
        return erstes_haus_bench::Rechteck();
    SHausplan plan = erstes_haus_bench::LHaus();
    plan.nGeschosse = 2;
    plan.bGeschossWaende = true;
    return plan;
}

// The members in the store and the machinings they hold.
void ZaehleHoelzer(benchmark::State& state)
{
    int nHoelzer = 0;
    int nBearbeitungen = 0;
    for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext(); ++nHoelzer)
        nBearbeitungen += static_cast<int>(pHolz->GetBearbeitungen().GetCount());
    state.counters["members"] = nHoelzer;
    state.counters["machinings"] = nBearbeitungen;
}

// The house from the empty project to its computed roof, with its timber (/timber:1) or without.
void BM_HausBerechnen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    const CHolzmakroStart start(state.range(1) != 0);
    erstes_haus_bench::CErstesHaus haus;
    if (const std::string strFehler = erstes_haus_bench::BaueJedesMal(state, haus, plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (state.range(1) != 0 && haus.GetHoelzer() == 0.0)
        return state.SkipWithError("the timber macros made no members");
    haus.Zaehle(state);
    ZaehleHoelzer(state);
}
BENCHMARK(BM_HausBerechnen)
    ->ArgNames({"L", "timber"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// ---- The 3D view ----

// What the 3D view's drawing asks of the program: the project of the sheet and of the document,
// the one in the store; the houses of the benches have their roof.
class CAnsichtUmgebung : public CZeichnungsUmgebung
{
public:
    CBauvorhaben* GetBlattProjekt() const override { return CGrundrissUmgebung::Get().GetBauvorhaben(); }
    CBauvorhaben* GetDokumentProjekt() const override { return GetBlattProjekt(); }
    BOOL IsDachVorhanden() const override { return TRUE; }

private:
    CScopedInstall<const CZeichnungsUmgebung> m_Install{this};
};

// The shipped pens with the program's textures, installed while it lives.
class CBankStifte
{
public:
    CBankStifte() : m_Stifte([](UINT) { return CString(); })
    {
        m_Stifte.LoadStifte(false, {CString(), CString(TAM_TEXTUREN_ORDNER), CString()});
        m_pVorher = CStiftTabelle::Install(&m_Stifte);
    }
    ~CBankStifte() { CStiftTabelle::Install(m_pVorher); }
    CBankStifte(const CBankStifte&) = delete;
    CBankStifte& operator=(const CBankStifte&) = delete;

private:
    CStiftTabelle m_Stifte;
    CStiftTabelle* m_pVorher = nullptr;
};

// The house's whole-building drawing in the 3D view's area on an off-screen OpenGL picture, seen
// from above as the view opens, framed to the whole building, its pens' textures loaded as the
// view's first frame loads them.
class CAnsicht3D
{
public:
    explicit CAnsicht3D(benchmark::State& state)
    {
        CString fehler;
        m_pBild = CGLBildpuffer::Erzeuge(bank_blatt_ogl::kBreite, bank_blatt_ogl::kHoehe, fehler);
        if (!m_pBild || !m_pBild->MachAktuell())
        {
            state.SkipWithError("no off-screen OpenGL");
            return;
        }
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &m_Blatt, 0.0, 0.0, 0.4, 0.3, 0.0, 0.0, 0, 0);
        pBereich->SetZeichnung(m_pZeichnung);
        pBereich->SetOpenGL(TRUE);
        pBereich->SetAktiv(TRUE);
        CRect2D ausschnitt;
        m_pZeichnung->GetRect(pBereich.get(), ausschnitt);
        pBereich->SetAusschnittFest(ausschnitt);
        m_pBereich = pBereich.get();
        m_Blatt.AddBereich(std::move(pBereich));
        m_Blatt.LadeTexturen();
    }
    bool IsBereit() const { return m_pBereich != nullptr; }

    // The drawing built from the model and its display list made anew in the frame.
    void Aufbauen()
    {
        m_pZeichnung->ForceGO(m_pBereich);
        m_pZeichnung->LoescheGLListe();
        Zeichnen();
    }
    // The frame from the display list as it stands, read back.
    void Zeichnen()
    {
        m_Blatt.ZeichneSzene(*m_pBereich, CRect(0, 0, bank_blatt_ogl::kBreite, bank_blatt_ogl::kHoehe),
                             nullptr, CArbeitsBlattOGL::kNahStandard, true);
        benchmark::DoNotOptimize(m_pBild->LesePixel());
    }
    // Whether every member of the store is among the drawing's shown objects.
    bool ZeigtAlleHoelzer() const
    {
        std::set<const CGraphObj*> gezeigt;
        const CGraphObjArray& anzeige = m_pZeichnung->GetAnzeigeListe();
        for (int i = 0; i < anzeige.GetSize(); ++i)
            gezeigt.insert(anzeige.GetAt(i)->GetRootObjekt());
        for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
            if (gezeigt.count(pHolz) == 0)
                return false;
        return true;
    }
    void Zaehle(benchmark::State& state) const
    {
        state.counters["objects"] = static_cast<double>(m_pZeichnung->GetAnzeigeListe().GetSize());
        ZaehleHoelzer(state);
    }

private:
    CAnsichtUmgebung m_Umgebung;
    CBankStifte m_Stifte;
    COpenGLAusgabe m_Ausgabe;
    CScopedInstall<CGLAusgabe> m_AusgabeInstall{&m_Ausgabe};
    std::unique_ptr<CGLBildpuffer> m_pBild;
    CBankBlattOGL m_Blatt;
    CRefPointer<CZeichnung3D> m_pZeichnung{new CZeichnung3D};
    CArbeitsBereich* m_pBereich = nullptr;
};

void BM_Szene3D(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    CAnsicht3D ansicht(state);
    if (!ansicht.IsBereit())
        return;
    for (auto _ : state)
        ansicht.Aufbauen();
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (!ansicht.ZeigtAlleHoelzer())
        return state.SkipWithError("the drawing misses members");
    ansicht.Zaehle(state);
}
BENCHMARK(BM_Szene3D)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same frame from the kept display list.
void BM_Bild3D(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    CAnsicht3D ansicht(state);
    if (!ansicht.IsBereit())
        return;
    ansicht.Aufbauen();
    for (auto _ : state)
        ansicht.Zeichnen();
    ansicht.Zaehle(state);
}
BENCHMARK(BM_Bild3D)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The lists ----

// The rafter list on A4 pages, as the list sheet shows it.
class CBankSparrenliste : public CBlattSparrenListe
{
public:
    CBankSparrenliste()
    {
        SetBlattGroesse(0.21, 0.297);
        SetSeitePixel(bank_dachliste::kDachlistePixelBreite, bank_dachliste::kDachlistePixelHoehe);
        SetAnsichtZustand(CPunkt2D(0.105, 0.1485), 1.0, FALSE);
    }
};

CBankSchriften s_Schriften;

// The rafter list of every plane whose division holds members, after the rafters' numbering run,
// as the plane choice's OK makes it.
void BM_Sparrenliste(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    const CHausMitHoelzern haus(0, Plan(state));
    const bank_dachliste::CDachlistenUmgebung umgebung;
    CBankSparrenliste liste;
    int nEbenen = 0;
    for (auto _ : state)
    {
        const CNummern nummern(CNummern::kSparren);
        const CRefObjectArray<CTraegerFlaeche> ebenen = sparrenliste::EbenenMitHoelzern();
        liste.PrepareSparrenListe(ebenen);
        nEbenen = static_cast<int>(ebenen.GetSize());
    }
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (nEbenen == 0 || liste.GetZeilen().GetSize() == 0)
        return state.SkipWithError("no rafters listed");
    state.counters["planes"] = nEbenen;
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
    state.counters["pages"] = liste.GetSeiten();
    ZaehleHoelzer(state);
}
BENCHMARK(BM_Sparrenliste)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The roof-plane list of the members of every roof plane, its blocks laid out on pages.
void BM_Dachliste(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    const CHausMitHoelzern haus(0, Plan(state));
    const bank_dachliste::CDachlistenUmgebung umgebung;
    const CRefObjectArray<CTraegerFlaeche> flaechen = bank_dachliste::DachflaechenDesHauses();
    bank_dachliste::CBankDachliste liste;
    for (auto _ : state)
        liste.PrepareDachflaechenListe(flaechen);
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (liste.GetBloecke() < flaechen.GetSize())
        return state.SkipWithError("the roof planes were not all listed");
    state.counters["blocks"] = liste.GetBloecke();
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
    state.counters["pages"] = liste.GetSeiten();
    ZaehleHoelzer(state);
}
BENCHMARK(BM_Dachliste)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reference: one walk over the body pieces of the house's members.
void BM_ListenKoerper(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    const std::vector<const CHolz*> hoelzer = haus_mit_hoelzern::HoelzerImSpeicher();
    int nTeile = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nTeile = haus_mit_hoelzern::KoerperTeile(hoelzer));
    state.counters["pieces"] = nTeile;
    ZaehleHoelzer(state);
}
BENCHMARK(BM_ListenKoerper)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- The machine files ----

constexpr const char* kMaschinenDateien[] = {"00001.BVN", "Bench.BTL"};

// Every member of the project to the writer W, as the frame's command hands them over once its
// questions are answered with "Alle übergeben": the numbering runs of the roof and of the walls
// and storeys, the writer's settings read, the members collected, the pass and the machine file
// put in place. The members handed over; 0, the bench told, when the hand-off failed.
template <class W> int Uebergib(benchmark::State& state, const maschinen_bank::CMaschIniOrdner& ordner)
{
    const CNummern dach(CNummern::kDach);
    const CNummern waende(CNummern::kWaendeUndDecken);
    const CRefPointer<W> pSchreiber = maschinen_bank::Schreiber<W>(ordner);
    pSchreiber->m_bAlleUebergeben = 1;
    if (!pSchreiber->SammleHoelzer(nullptr) || !pSchreiber->DateienOeffnen())
    {
        state.SkipWithError("the members could not be handed over");
        return 0;
    }
    const int nHoelzer = static_cast<int>(pSchreiber->m_Hoelzer.GetSize());
    const bool bDurch = pSchreiber->HoelzerDurchlaufen() && maschinen_bank::Beende(*pSchreiber);
    pSchreiber->HoelzerFreigeben();
    if (!bDurch)
        state.SkipWithError("the hand-off failed");
    return bDurch ? nHoelzer : 0;
}

int Uebergib(benchmark::State& state, const maschinen_bank::CMaschIniOrdner& ordner)
{
    return state.range(1) == 0 ? Uebergib<CHundegger_K1_Uebergabe>(state, ordner)
                               : Uebergib<CSchmidlerUebergabe>(state, ordner);
}

std::string MaschinenDatei(const benchmark::State& state, const maschinen_bank::CMaschIniOrdner& ordner)
{
    return ordner.Ordner().GetString() + std::string("/") + kMaschinenDateien[state.range(1)];
}

void BM_MaschinenDatei(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    const maschinen_bank::CMaschIniOrdner ordner;
    int nHoelzer = 0;
    for (auto _ : state)
        if ((nHoelzer = Uebergib(state, ordner)) == 0)
            return;
    state.counters["handed_over"] = nHoelzer;
    state.counters["bytes"] = static_cast<double>(DateiBytes(MaschinenDatei(state, ordner)).size());
    ZaehleHoelzer(state);
}
BENCHMARK(BM_MaschinenDatei)
    ->ArgNames({"L", "format"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The reference: the bytes of the same machine file written plainly to a file of its own.
void BM_MaschinenDateiSchreiben(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    const maschinen_bank::CMaschIniOrdner ordner;
    if (Uebergib(state, ordner) == 0)
        return;
    const std::vector<char> bytes = DateiBytes(MaschinenDatei(state, ordner));
    const std::string strZiel = ordner.Ordner().GetString() + std::string("/plain.bin");
    for (auto _ : state)
        if (!DateiSchreiben(strZiel, bytes))
            return state.SkipWithError("the plain write failed");
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MaschinenDateiSchreiben)
    ->ArgNames({"L", "format"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// ---- The timber list ----

std::string HolzlistenDatei()
{
    return Host().Path("uebergabe.hlz");
}

// Every member to the timber list as "Alle Hölzer übergeben" hands them over: the numbering run,
// the records of their body pieces and the transfer file; the records written.
std::size_t HolzlisteUebergeben()
{
    const CNummern nummern(CNummern::kAlle);
    CHolzlistenUebergabe uebergabe(false);
    uebergabe.SammleAlleHoelzer();
    uebergabe.ErzeugeTransferHoelzer();
    uebergabe.SchreibeTransferDatei(HolzlistenDatei().c_str(), *CGrundrissUmgebung::Get().GetBauvorhaben());
    return uebergabe.GetSaetze().size();
}

void BM_HolzlistenDatei(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    std::size_t nSaetze = 0;
    for (auto _ : state)
        nSaetze = HolzlisteUebergeben();
    state.counters["records"] = static_cast<double>(nSaetze);
    state.counters["bytes"] = static_cast<double>(DateiBytes(HolzlistenDatei()).size());
    std::remove(HolzlistenDatei().c_str());
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (nSaetze == 0)
        return state.SkipWithError("no member was handed over");
    ZaehleHoelzer(state);
}
BENCHMARK(BM_HolzlistenDatei)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reference: the bytes of the same transfer file written plainly to a file of its own.
void BM_HolzlistenDateiSchreiben(benchmark::State& state)
{
    const CHausMitHoelzern haus(0, Plan(state));
    HolzlisteUebergeben();
    const std::vector<char> bytes = DateiBytes(HolzlistenDatei());
    std::remove(HolzlistenDatei().c_str());
    const std::string strZiel = Host().Path("plain.hlz");
    for (auto _ : state)
        if (!DateiSchreiben(strZiel, bytes))
            return state.SkipWithError("the plain write failed");
    std::remove(strZiel.c_str());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_HolzlistenDateiSchreiben)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
