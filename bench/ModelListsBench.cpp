// The lists of the model, each beside one walk over the same members' body pieces
// (CHolz::GetKoerperGeometrie) in the same run; the aim is each list under 1 s and at most 10 times
// the walk, and a page turn under 50 ms.
#include "BankDachliste.h"
#include "BankSchriften.h"
#include "BenchSprache.h"
#include "BenchUmgebung.h"
#include "HausMitHoelzern.h"
#include "ListenHaus.h"

#include "app/views/BlattWandFlaechenListe.h"
#include "app/views/BlattWandHoelzerListe.h"
#include "app/views/WandFlaechenMessung.h"
#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Auswechslung.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// ---- The wall-area list and the wall and floor timber list on the lists' house (ListenHaus.h) of
// two storeys of ten walls each, 20 walls with 40 openings in the store and 500 wall members, its
// carrier body the building's; and the cut of 40 openings out of the 20 wall faces that the
// wall-area list measures.
namespace
{
constexpr int kSeitenProGeschoss = 10;
constexpr int kOeffnungen = 40;

struct CHausTraeger : CTraegerUmgebung
{
    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }
    CTraegerMultiPlane* m_pKoerper = nullptr;
};

// The house with its openings, the program's document answering its project, its carrier body the
// building's.
class CWandListenHaus
{
public:
    CWandListenHaus()
    {
        m_Umgebung.m_pProjekt = &m_Haus.Projekt();
        m_Traeger.m_pKoerper = &m_Haus.Koerper();
        for (int i = 0; i < kOeffnungen; ++i)
        {
            m_Oeffnungen.emplace_back(new CAuswechslung);
            m_Oeffnungen.back()->AddToDataBase(FALSE);
        }
    }
    const CListenHaus& Haus() const { return m_Haus; }

private:
    CListenHaus m_Haus{kSeitenProGeschoss};
    CBenchUmgebung m_Umgebung;
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    CHausTraeger m_Traeger;
    CScopedInstall<const CTraegerUmgebung> m_TraegerInstall{&m_Traeger};
    std::vector<CRefPointer<CAuswechslung>> m_Oeffnungen;
};
} // namespace

static void BM_WallAreaList(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CWandListenHaus haus;
    CBlattWandFlaechenListe liste;
    for (auto _ : state)
    {
        liste.PrepareWandFlaechenListe();
        benchmark::DoNotOptimize(liste.GetZeilen().GetSize());
    }
    state.counters["walls"] = 2 * kSeitenProGeschoss;
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
}
BENCHMARK(BM_WallAreaList)->Unit(benchmark::kMillisecond);

static void BM_WallAndFloorTimberList(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CWandListenHaus haus;
    CBlattWandHoelzerListe liste;
    for (auto _ : state)
    {
        liste.PrepareWandHoelzerListe();
        benchmark::DoNotOptimize(liste.GetZeilen().GetSize());
    }
    state.counters["members"] = CListenHaus::kWandHoelzer + 2 * CListenHaus::kBalken;
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
}
BENCHMARK(BM_WallAndFloorTimberList)->Unit(benchmark::kMillisecond);

// What the wall-area list does per wall once the openings lie in its division: two openings of
// 1.2 and 0.8 m² cut out of each of the 20 walls' faces.
static void BM_WallAreaOpeningCuts(benchmark::State& state)
{
    std::vector<CRefPointer<CTraegerFlaeche>> waende;
    std::vector<std::unique_ptr<CTraegerArray>> oeffnungen;
    const auto rechteck = [](double x0, double x1, double z0, double z1)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(x0, 0, z0), CPunkt(x1, 0, z0), CPunkt(x1, 0, z1), CPunkt(x0, 0, z1)})
            punkte.Add(new CObjPunkt(p));
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
        return pFlaeche;
    };
    for (int i = 0; i < 2 * kSeitenProGeschoss; ++i)
    {
        waende.push_back(rechteck(0.0, CListenHaus::kSeitenLaenge, 0.0, 2.5));
        oeffnungen.push_back(std::make_unique<CTraegerArray>());
        oeffnungen.back()->Add(rechteck(0.3, 1.3, 0.9, 2.1));
        oeffnungen.back()->Add(rechteck(1.5, 2.3, 1.1, 2.1));
    }
    for (auto _ : state)
    {
        double dSumme = 0.0;
        for (std::size_t i = 0; i < waende.size(); ++i)
        {
            CTraegerArray flaechen;
            flaechen.Add(waende[i]);
            dSumme += wandflaechen::Miss(flaechen, *oeffnungen[i], 1.0).dOhneOeffnungen;
        }
        benchmark::DoNotOptimize(dSumme);
    }
    state.counters["openings"] = kOeffnungen;
}
BENCHMARK(BM_WallAreaOpeningCuts)->Unit(benchmark::kMillisecond);

// The reference: one walk over the members' body pieces.
static void BM_ReferenceBodyPieceWalk(benchmark::State& state)
{
    CWandListenHaus haus;
    for (auto _ : state)
    {
        int nTeile = 0;
        for (const CRefPointer<CHolz>& pHolz : haus.Haus().Hoelzer())
        {
            CRefObjectArray<CHolzMultiPlane> teile;
            pHolz->GetKoerperGeometrie(teile);
            nTeile += static_cast<int>(teile.GetSize());
        }
        benchmark::DoNotOptimize(nTeile);
    }
}
BENCHMARK(BM_ReferenceBodyPieceWalk)->Unit(benchmark::kMillisecond);

// ---- The roof-plane list of the 10 m × 8 m hipped roof with the icons of its blocks: the blocks
// collected and laid out on pages, then every icon's graphic objects built, as the first paint of
// each page builds them; a page turn paints the next page's rows and builds its icons.
namespace
{
using haus_mit_hoelzern::CHausMitHoelzern;

using namespace bank_dachliste;

CBankSchriften s_DachlistenSchriften;
} // namespace

static void BM_DachlisteMitIcons(benchmark::State& state)
{
    CHausMitHoelzern haus;
    const CDachlistenUmgebung umgebung;
    const CRefObjectArray<CTraegerFlaeche> flaechen = DachflaechenDesHauses();
    CBankDachliste liste;
    int nObjekte = 0;
    for (auto _ : state)
    {
        liste.PrepareDachflaechenListe(flaechen);
        nObjekte = liste.BaueIcons();
    }
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (liste.GetBloecke() < 4 || nObjekte == 0)
        return state.SkipWithError("the roof planes were not all listed");
    state.counters["blocks"] = liste.GetBloecke();
    state.counters["pages"] = liste.GetSeiten();
    state.counters["icon_objects"] = nObjekte;
}
BENCHMARK(BM_DachlisteMitIcons)->Unit(benchmark::kMillisecond);

static void BM_DachlisteUmblaettern(benchmark::State& state)
{
    CHausMitHoelzern haus;
    const CDachlistenUmgebung umgebung;
    CBankDachliste liste;
    liste.PrepareDachflaechenListe(DachflaechenDesHauses());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bild;
    bild.CreateBitmap(kDachlistePixelBreite, kDachlistePixelHoehe, 1, 32, nullptr);
    dc.SelectObject(&bild);
    for (auto _ : state)
        liste.BlaettereUm(dc);
    state.counters["pages"] = liste.GetSeiten();
}
BENCHMARK(BM_DachlisteUmblaettern)->Unit(benchmark::kMillisecond);

// The reference: one walk over the body pieces of the house's members.
static void BM_DachlisteReferenzKoerper(benchmark::State& state)
{
    CHausMitHoelzern haus;
    const std::vector<const CHolz*> hoelzer = haus_mit_hoelzern::HoelzerImSpeicher();
    int nTeile = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nTeile = haus_mit_hoelzern::KoerperTeile(hoelzer));
    state.counters["members"] = static_cast<double>(hoelzer.size());
    state.counters["pieces"] = nTeile;
}
BENCHMARK(BM_DachlisteReferenzKoerper)->Unit(benchmark::kMillisecond);
