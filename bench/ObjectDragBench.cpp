// Dragging a picture of edges with the object drag: each mouse move inverts the set pixels of the
// monochrome picture, painted once, on the window twice (the old place away, the new one on).
// Beside it one repaint of the dragged edges, which a move is held to. Two loads: 5,000 edges over the
// whole 20 m by 14 m plan (nearly the whole screen), and 500 edges in a 3 m square, a macro's size.
#include "SpitzenSpeicher.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZGraphObjMove.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace
{
// The screen of a 1920 x 1080 monitor.
constexpr int kPixelBreite = 1920;
constexpr int kPixelHoehe = 1080;

// A sheet without a window showing a 20 m by 14 m plan, with random edges in a square of the given
// side at its lower left corner (the whole plan for 20).
class CZiehBlatt : public CArbeitsBlatt
{
public:
    CZiehBlatt(int nKanten, double dSeite)
    {
        RemoveAlleBereiche();
        SetSeitePixel(kPixelBreite, kPixelHoehe);
        auto pBereich = std::make_unique<CArbeitsBereich>(0, this, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetAusschnittFest(CRect2D(0.0, 0.0, 20.0, 14.0));
        pBereich->SetZeichnung(&zeichnung);
        AddBereich(std::move(pBereich));
        std::mt19937 zufall(5);
        std::uniform_real_distribution<double> x(0.5, std::min(dSeite, 19.5));
        std::uniform_real_distribution<double> y(0.5, std::min(dSeite, 13.5));
        std::uniform_real_distribution<double> d(-0.5, 0.5);
        for (int i = 0; i < nKanten; ++i)
        {
            const CPunkt a(x(zufall), y(zufall), 0.0);
            zeichnung.GetGOListe().AddLinie(1, 1, a, CPunkt(a.x + d(zufall), a.y + d(zufall), 0.0));
        }
    }
    CArbeitsZeichnung zeichnung;
};

// The screen the drag's picture takes its size from: memory contexts answer it.
class CBildschirm final : public ScreenDevice
{
public:
    DeviceCaps Caps() const override
    {
        DeviceCaps caps;
        caps.horzRes = kPixelBreite;
        caps.vertRes = kPixelHoehe;
        caps.logPixelsX = caps.logPixelsY = 96;
        return caps;
    }
};

struct SFenster
{
    SFenster()
    {
        m_pVorher = ScreenDevice::Install(&m_Bildschirm);
        dc.CreateCompatibleDC(nullptr);
        bild.CreateBitmap(kPixelBreite, kPixelHoehe, 1, 32, nullptr);
        dc.SelectObject(&bild);
        dc.FillSolidRect(0, 0, kPixelBreite, kPixelHoehe, RGB(255, 255, 255));
    }
    ~SFenster() { ScreenDevice::Install(m_pVorher); }
    SFenster(const SFenster&) = delete;
    SFenster& operator=(const SFenster&) = delete;

    CBildschirm m_Bildschirm;
    ScreenDevice* m_pVorher = nullptr;
    CDC dc;
    CBitmap bild;
};
} // namespace

static void BM_DragMove(benchmark::State& state)
{
    SFenster fenster;
    CZiehBlatt blatt(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
    CArbeitsBereich* pBereich = blatt.GetBereich(0);
    CRefPointer<CWZGraphObjMove> pZiehen = new CWZGraphObjMove(1, &blatt, pBereich, nullptr);
    const CGraphObjArray& objekte = blatt.zeichnung.GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        pZiehen->AddObjekt(objekte.GetAt(i));
    pZiehen->SetBezugspunkt(CPunkt(10.0, 7.0, 0.0));
    const CPunkt2D orte[] = {CPunkt2D(0.14, 0.10), CPunkt2D(0.15, 0.11)};
    // The first move paints the picture.
    pZiehen->OnPktMove(orte[0], orte[0], nullptr, 0, 1, &fenster.dc);
    int n = 0;
    for (auto _ : state)
    {
        ++n;
        pZiehen->OnPktMove(orte[n % 2], orte[(n + 1) % 2], nullptr, 0, 0, &fenster.dc);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}
BENCHMARK(BM_DragMove)->Args({5000, 20})->Args({500, 3})->Unit(benchmark::kMillisecond);

// The reference: the edges painted at every move.
static void BM_ReferencePaintPerMove(benchmark::State& state)
{
    SFenster fenster;
    CZiehBlatt blatt(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
    const CArbeitsBereich* pBereich = blatt.GetBereich(0);
    const CGraphObjArray& objekte = blatt.zeichnung.GetGOListe();
    for (auto _ : state)
        for (int i = 0; i < objekte.GetSize(); ++i)
            objekte.GetAt(i)->Paint(pBereich, &fenster.dc, FALSE);
    state.SetItemsProcessed(state.iterations());
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}
BENCHMARK(BM_ReferencePaintPerMove)->Args({5000, 20})->Args({500, 3})->Unit(benchmark::kMillisecond);
