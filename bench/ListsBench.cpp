// One page of a list of 2,000 rows and 11 columns painted into a memory context through the list
// sheet's text table, beside the same visible texts painted as plain text objects, each made once
// with its place and alignment; the aim is a page within 16 ms and at most 1.2 times the reference.
// The hand-off to the timber list of the first house's members (the 10 m × 8 m hipped roof of the
// shipped settings with "Start timber macro" ticked) and 500 members more: collected from the
// store, a record made of each body piece and the transfer file written, beside the same members'
// body pieces (GetKoerperGeometrie); the aim is at most 1.5 times the reference and under 100 ms.
#include "BankSchriften.h"
#include "HausMitHoelzern.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "sheets/companions/HolzlistenUebergabe.h"
#include "sheets/lists/BlattListenBase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int kPixelBreite = 1240;
constexpr int kPixelHoehe = 1754;
constexpr int kZeilen = 2000;
constexpr int kSpalten = 11;

// A member list as the timber lists print it: number, kind, cross-section, lengths, volume.
class CBankListe : public CBlattListenBase
{
public:
    CBankListe()
    {
        SetBlattGroesse(0.21, 0.297);
        SetSeitePixel(kPixelBreite, kPixelHoehe);
        SetAnsichtZustand(CPunkt2D(0.105, 0.1485), 1.0, FALSE);
        m_strFormat = "rlllrrrrrrc";
        for (int i = 1; i <= kZeilen; ++i)
        {
            CString zeile;
            zeile.Format("%d\tSparren\tS-%03d\t8/18\t%.3f\t%.3f\t%.2f\t%.2f\t%.4f\t%d\tNH", i, i % 400,
                         4.0 + i % 7 * 0.125, 4.2 + i % 7 * 0.125, 45.0 + i % 3, 90.0 - i % 5,
                         0.0576 + i % 11 * 0.001, i % 4 + 1);
            m_Zeilen.Add(zeile);
        }
        SetzeTabelle(1.0, 1.5, 4);
        BerechneSeiten();
        GetBereich(kBereichKoerper)->SetAktiv(TRUE);
    }
    CArbeitsBereich& Koerper() const { return *GetBereich(kBereichKoerper); }
};

struct SAufbau
{
    SAufbau()
    {
        dc.CreateCompatibleDC(nullptr);
        bild.CreateBitmap(kPixelBreite, kPixelHoehe, 1, 32, nullptr);
        dc.SelectObject(&bild);
        dc.FillSolidRect(0, 0, kPixelBreite, kPixelHoehe, RGB(255, 255, 255));
    }
    CDC dc;
    CBitmap bild;
};

CBankSchriften s_Schriften;
} // namespace

static void BM_ListPageThroughTable(benchmark::State& state)
{
    SAufbau a;
    CBankListe liste;
    CArbeitsBereich& koerper = liste.Koerper();
    for (auto _ : state)
        koerper.Paint(&a.dc);
    state.counters["rows_per_page"] = liste.GetZeilenProSeite();
}
BENCHMARK(BM_ListPageThroughTable)->Unit(benchmark::kMillisecond);

static void BM_ReferenceTextObjects(benchmark::State& state)
{
    SAufbau a;
    CBankListe liste;
    CArbeitsBereich& koerper = liste.Koerper();
    // The page's cells as the table placed them, one text object each.
    koerper.Paint(&a.dc);
    CTabelle& tabelle = liste.GetTabelle();
    std::vector<std::unique_ptr<CTabellenText>> texte;
    double x = tabelle.GetPosition().x;
    for (unsigned c = 0; c < tabelle.GetSpalten(); ++c)
    {
        const double dBreite = tabelle.GetSpaltenBreite(c);
        for (int r = 0; r < liste.GetZeilenProSeite(); ++r)
        {
            auto pText = std::make_unique<CTabellenText>(&koerper, CTabelle::kLayer, tabelle.GetSchrift());
            pText->SetText(tabelle.GetZelle(static_cast<unsigned>(r), c).m_strText);
            pText->SetFlags(TextFlags::kLinks | TextFlags::kOben);
            pText->SetPosition(CPunkt(x, tabelle.GetPosition().y - r * tabelle.GetZeilenHoehe(), 0.0), 0.0,
                               1);
            texte.push_back(std::move(pText));
        }
        x += dBreite + tabelle.GetSpaltenAbstand();
    }
    for (auto _ : state)
    {
        koerper.SetzeAbbildung(&a.dc);
        const BOOL bGebaut = texte.front()->SelectFont(&koerper, &a.dc, TRUE);
        for (const auto& pText : texte)
            pText->Paint(&koerper, &a.dc, FALSE);
        if (bGebaut)
            texte.front()->ReleaseFont();
        koerper.ResetAbbildung();
    }
    state.counters["texts"] = static_cast<double>(texte.size());
}
BENCHMARK(BM_ReferenceTextObjects)->Unit(benchmark::kMillisecond);

namespace
{
using haus_mit_hoelzern::CHausMitHoelzern;
using haus_mit_hoelzern::kZusatzHoelzer;

CString UebergabeDatei()
{
    return Host().GetUserDataFolder() + "uebergabe.hlz";
}
} // namespace

static void BM_HolzlistenUebergabe(benchmark::State& state)
{
    CHausMitHoelzern haus;
    const CBauvorhaben* pProjekt = CGrundrissUmgebung::Get().GetBauvorhaben();
    if (!pProjekt)
        return state.SkipWithError("no project");
    std::size_t nSaetze = 0;
    std::size_t nHoelzer = 0;
    // The milliseconds of its three steps: collect, make the records, write.
    double schritte[3] = {};
    using Uhr = erstes_haus_bench::Uhr;
    for (auto _ : state)
    {
        const Uhr::time_point start = Uhr::now();
        CHolzlistenUebergabe uebergabe(false);
        uebergabe.SammleAlleHoelzer();
        const Uhr::time_point gesammelt = Uhr::now();
        uebergabe.ErzeugeTransferHoelzer();
        const Uhr::time_point erzeugt = Uhr::now();
        uebergabe.SchreibeTransferDatei(UebergabeDatei(), *pProjekt);
        schritte[0] += erstes_haus_bench::Sekunden(start, gesammelt);
        schritte[1] += erstes_haus_bench::Sekunden(gesammelt, erzeugt);
        schritte[2] += erstes_haus_bench::Sekunden(erzeugt, Uhr::now());
        nHoelzer = uebergabe.GetHoelzer().size();
        nSaetze = uebergabe.GetSaetze().size();
    }
    const char* namen[3] = {"collect_ms", "records_ms", "write_ms"};
    for (int i = 0; i < 3; ++i)
        state.counters[namen[i]] =
            benchmark::Counter(schritte[i] * 1000.0, benchmark::Counter::kAvgIterations);
    std::remove(UebergabeDatei());
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (nHoelzer <= static_cast<std::size_t>(kZusatzHoelzer) || nSaetze < nHoelzer)
        return state.SkipWithError("the members were not all handed over");
    state.counters["members"] = static_cast<double>(nHoelzer);
    state.counters["records"] = static_cast<double>(nSaetze);
}
BENCHMARK(BM_HolzlistenUebergabe)->Unit(benchmark::kMillisecond);

// The reference: the body pieces of the same members.
static void BM_HoelzerKoerperGeometrie(benchmark::State& state)
{
    CHausMitHoelzern haus;
    CHolzlistenUebergabe uebergabe(false);
    uebergabe.SammleAlleHoelzer();
    int nTeile = 0;
    for (auto _ : state)
    {
        nTeile = 0;
        for (const CHolz* pHolz : uebergabe.GetHoelzer())
        {
            CRefObjectArray<CHolzMultiPlane> teile(1);
            pHolz->GetKoerperGeometrie(teile);
            nTeile += teile.GetSize();
        }
        benchmark::DoNotOptimize(nTeile);
    }
    state.counters["members"] = static_cast<double>(uebergabe.GetHoelzer().size());
    state.counters["pieces"] = nTeile;
}
BENCHMARK(BM_HoelzerKoerperGeometrie)->Unit(benchmark::kMillisecond);
