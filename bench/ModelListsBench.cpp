// The lists of the model, each beside one walk over the same members' body pieces
// (GetKoerperGeometrie) in the same run; the aim is each list under 1 s and at most 10 times the
// walk, and a page turn under 50 ms.
#include "BankSchriften.h"
#include "HausMitHoelzern.h"

#include "app/views/BlattDachliste.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "sheets/BlattUmgebung.h"

#include <benchmark/benchmark.h>

// ---- The roof-plane list of the 10 m × 8 m hipped roof with the icons of its blocks: the blocks
// collected and laid out on pages, then every icon's graphic objects built, as the first paint of
// each page builds them; a page turn paints the next page's rows and builds its icons.
namespace
{
using haus_mit_hoelzern::CHausMitHoelzern;

constexpr int kDachlistePixelBreite = 1240;
constexpr int kDachlistePixelHoehe = 1754;

// The sheets' project is the one in the store.
class CDachlistenUmgebung : public CBlattUmgebung
{
public:
    CBauvorhaben* GetBauvorhaben(CDocument*) override { return CGrundrissUmgebung::Get().GetBauvorhaben(); }

private:
    CScopedInstall<CBlattUmgebung> m_Install{this};
};

class CBankDachliste : public CBlattDachliste
{
public:
    CBankDachliste()
    {
        SetBlattGroesse(0.21, 0.297);
        SetSeitePixel(kDachlistePixelBreite, kDachlistePixelHoehe);
        SetAnsichtZustand(CPunkt2D(0.105, 0.1485), 1.0, FALSE);
    }
    // Every icon's objects built anew; their count.
    int BaueIcons()
    {
        int nObjekte = 0;
        for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
            nObjekte += BaueIcon(k);
        return nObjekte;
    }
    int BaueIcon(int k)
    {
        CArbeitsBereich* pBereich = GetBereich(k);
        CArbeitsZeichnung* pIcon = pBereich->GetZeichnung();
        pIcon->GetGOListe().RemoveAll();
        pIcon->BuildGOArray(pBereich);
        return static_cast<int>(pIcon->GetGOListe().GetSize());
    }
    // The next page (the one before from the last): its rows painted, its icons built.
    void BlaettereUm(CDC& dc)
    {
        OnTaste(GetSeite() < GetSeiten() ? kTasteBildAb : kTasteBildAuf);
        GetBereich(kBereichKoerper)->Paint(&dc);
        for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
            if (GetIconSeite(k) == GetSeite())
                BaueIcon(k);
    }
};

CRefObjectArray<CTraegerFlaeche> DachflaechenDesHauses()
{
    CObArray dach;
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        pKoerper->GetDachFlaechen(dach, TRUE);
    CRefObjectArray<CTraegerFlaeche> flaechen(1);
    for (INT_PTR i = 0; i < dach.GetSize(); ++i)
        flaechen.Add(static_cast<CTraegerFlaeche*>(dach.GetAt(i)));
    return flaechen;
}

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
    std::vector<const CHolz*> hoelzer;
    for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
        hoelzer.push_back(pHolz);
    int nTeile = 0;
    for (auto _ : state)
    {
        nTeile = 0;
        for (const CHolz* pHolz : hoelzer)
        {
            CRefObjectArray<CHolzMultiPlane> teile(1);
            pHolz->GetKoerperGeometrie(teile);
            nTeile += teile.GetSize();
        }
        benchmark::DoNotOptimize(nTeile);
    }
    state.counters["members"] = static_cast<double>(hoelzer.size());
    state.counters["pieces"] = nTeile;
}
BENCHMARK(BM_DachlisteReferenzKoerper)->Unit(benchmark::kMillisecond);
