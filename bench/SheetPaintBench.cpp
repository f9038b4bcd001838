// A work sheet showing a drawing of 12,500 to 200,000 edges, repainted through its whole paint path
// (grid off, the area, its clip and the drawing's display list) into a memory context of an A3
// page at screen density; beside it the floor of that work, the same device lines drawn straight
// on the same context.
#include "SpitzenSpeicher.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "sheets/ArbeitsBlatt.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
constexpr int kPixelBreite = 1587;
constexpr int kPixelHoehe = 1123;
// The drawing's window in metres: a 20 m by 14 m plan.
constexpr double kPlanBreite = 20.0;
constexpr double kPlanHoehe = 14.0;
constexpr COLORREF kWeiss = RGB(255, 255, 255);

class CBankZeichnung : public CArbeitsZeichnung
{
public:
    explicit CBankZeichnung(int nKanten)
    {
        std::mt19937 zufall(5);
        std::uniform_real_distribution<double> x(0.0, kPlanBreite);
        std::uniform_real_distribution<double> y(0.0, kPlanHoehe);
        std::uniform_real_distribution<double> d(-0.5, 0.5);
        for (int i = 0; i < nKanten; ++i)
        {
            const CPunkt a(x(zufall), y(zufall), 0.0);
            m_Kanten.push_back({a, CPunkt(a.x + d(zufall), a.y + d(zufall), 0.0)});
        }
    }
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        for (const auto& [a, b] : m_Kanten)
            GetGOListe().AddLinie(1, 1, a, b);
        return TRUE;
    }
    const std::vector<std::pair<CPunkt, CPunkt>>& Kanten() const { return m_Kanten; }

private:
    std::vector<std::pair<CPunkt, CPunkt>> m_Kanten;
};

// A sheet without a window, as when it paints for an export: its page is its visible part.
class CBankBlatt : public CArbeitsBlatt
{
public:
    explicit CBankBlatt(int nKanten) : zeichnung(nKanten)
    {
        RemoveAlleBereiche();
        SetSeitePixel(kPixelBreite, kPixelHoehe);
        SetAnsichtZustand(CPunkt2D(0.21, 0.1485), 1.0, FALSE);
        auto pBereich = std::make_unique<CArbeitsBereich>(0, this, 0.01, 0.01, 0.41, 0.29, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetAusschnittFest(CRect2D(0.0, 0.0, kPlanBreite, kPlanHoehe));
        pBereich->SetZeichnung(&zeichnung);
        AddBereich(std::move(pBereich));
        zeichnung.ForceGO(GetBereich(0));
        NeuAufbau(FALSE);
    }
    CBankZeichnung zeichnung;
};

struct SAufbau
{
    SAufbau()
    {
        dc.CreateCompatibleDC(nullptr);
        bild.CreateBitmap(kPixelBreite, kPixelHoehe, 1, 32, nullptr);
        dc.SelectObject(&bild);
        dc.FillSolidRect(0, 0, kPixelBreite, kPixelHoehe, kWeiss);
    }
    // The pixels that the drawing changed, so that both sides are seen to draw alike.
    double Gezeichnet() const
    {
        int n = 0;
        for (int y = 0; y < kPixelHoehe; ++y)
            for (int x = 0; x < kPixelBreite; ++x)
                n += dc.GetPixel(x, y) != kWeiss;
        return n;
    }
    CDC dc;
    CBitmap bild;
};
} // namespace

static void BM_SheetRepaint(benchmark::State& state)
{
    SAufbau a;
    CBankBlatt blatt(static_cast<int>(state.range(0)));
    for (auto _ : state)
        blatt.OnDraw(&a.dc);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pixels"] = a.Gezeichnet();
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}
BENCHMARK(BM_SheetRepaint)
    ->ArgName("edges")
    ->Arg(12500)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

// The floor: the same edges as device lines, mapped once before the loop.
static void BM_ReferenceDeviceLines(benchmark::State& state)
{
    SAufbau a;
    CBankBlatt blatt(static_cast<int>(state.range(0)));
    const CArbeitsBereich& bereich = *blatt.GetBereich(0);
    std::vector<std::pair<POINT, POINT>> linien;
    for (const auto& [p, q] : blatt.zeichnung.Kanten())
        linien.emplace_back(blatt.BlattZuGeraet(&a.dc, bereich.WeltZuBlatt(CPunkt2D(p.x, p.y))),
                            blatt.BlattZuGeraet(&a.dc, bereich.WeltZuBlatt(CPunkt2D(q.x, q.y))));
    for (auto _ : state)
        for (const auto& [p, q] : linien)
        {
            a.dc.MoveTo(p);
            a.dc.LineTo(q);
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pixels"] = a.Gezeichnet();
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}
BENCHMARK(BM_ReferenceDeviceLines)
    ->ArgName("edges")
    ->Arg(12500)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
