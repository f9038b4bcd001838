// A drawing of 50,000 graphic objects on 40 layers, half of them switched off in the area: the full
// rebuild (build list, layer filter into the display list) and a repaint without the sheet's rebuild
// request (display list refiltered, every shown object dispatched to its paint).
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/gdi/DC.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Times two paths through one drawing with Google Benchmark. The drawing creates its objects once
// in its constructor and hands references to them over whenever its object list is built. The
// fixture joins it to a sheet stub and an area whose layer flags decide what is shown. The sheet's
// rebuild flag is the switch between the two runs: it stays set for the rebuild and is cleared
// after one untimed build for the repaint.
constexpr int kObjekte = 50000;
constexpr int kLayer = 40;

// An A3 sheet without a window; only its rebuild request matters here.
class CBankBlatt : public CBereichsBlatt
{
public:
    CZeichenBereich* GetHauptBereich() const override { return nullptr; }
    double GetBlattBreite() const override { return 0.42; }
    double GetBlattHoehe() const override { return 0.297; }
    void GetSichtbarerBereich(CPunkt2D& a, CPunkt2D& b) const override { a = b = CPunkt2D(); }
    double GetBeschriftungsBreite() const override { return 0.0; }
    int GetPixelLaenge(double) const override { return 0; }
    BOOL IsDruckAusgabe() const override { return FALSE; }
    POINT BlattZuGeraet(const CPunkt2D&) const override { return {0, 0}; }
    CPunkt2D GeraetZuBlatt(int, int) const override { return {}; }
    BOOL IsNeuAufbau() const override { return m_bNeuAufbau; }
    BOOL IsRenderBild() const override { return FALSE; }
    CAppProfile* GetProfil() const override { return nullptr; }
    // One pixel per millimetre of the 0.42 by 0.297 sheet.
    SIZE GetSeitenPixel() const override { return {420, 297}; }
    BOOL IsZoomAn() const override { return FALSE; }
    double GetZoomFaktor() const override { return 1.0; }
    CPunkt2D GetZoomPunkt() const override { return {}; }
    BOOL IsGanzeSeite() const override { return FALSE; }
    CPunkt2D GetDruckRaender() const override { return {}; }
    BOOL IsStiftPlotter() const override { return FALSE; }
    COLORREF GetHintergrundFarbe() const override { return RGB(255, 255, 255); }
    BOOL IsAlleRahmen() const override { return FALSE; }
    int ZeigtAusgeschalteteHoelzer() const override { return 0; }
    void Aktualisiere(int) override {}
    void ZeichneLinie(const CPunkt2D&, const CPunkt2D&, CDC*, int, BOOL, COLORREF) override {}
    void ZeichneMarke(const CPunkt2D&, CDC*, int, int, BOOL, COLORREF) override {}
    BOOL m_bNeuAufbau = TRUE;
};

class CBankZeichnung : public CArbeitsZeichnung
{
public:
    CBankZeichnung()
    {
        for (int i = 0; i < kObjekte; ++i)
        {
            CRefPointer<CGraphObj> p = new CGraphObj;
            // Layers run from 2 to 41, so object 0 and object 40 both land on layer 2 and each
            // layer gets 50000 / 40 = 1250 objects.
            p->SetLayer(static_cast<WORD>(2 + i % kLayer));
            m_Modell.push_back(p);
        }
    }
    // Appends references to existing objects, so a timed rebuild pays for filling the list but not
    // for creating 50,000 objects. It does not clear the list itself.
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        for (const CRefPointer<CGraphObj>& p : m_Modell)
            GetGOListe().Add(p);
        return TRUE;
    }

private:
    // Holds its own references, which keep the objects alive when the drawing's lists let go of
    // them.
    std::vector<CRefPointer<CGraphObj>> m_Modell;
};

struct SAufbau
{
    SAufbau() : bereich(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0)
    {
        // Clears the even layers 2 to 40, which are 20 of the 40, leaving 25,000 objects on the
        // odd layers 3 to 41.
        for (int n = 2; n < 2 + kLayer; n += 2)
            bereich.ClearLayerFlag(n, CLayer::ZEICHNEN);
    }
    // Must stay declared before the area, which is constructed with its address.
    CBankBlatt blatt;
    CArbeitsBereich bereich;
    CBankZeichnung zeichnung;
    CDC dc;
};
} // namespace

static void BM_DrawingRebuild(benchmark::State& state)
{
    SAufbau a;
    for (auto _ : state)
    {
        a.zeichnung.ForceGO(&a.bereich);
        benchmark::DoNotOptimize(a.zeichnung.GetAnzeigeListe().GetSize());
    }
    // Counts all 50,000 objects per pass, including those the layer filter drops.
    state.SetItemsProcessed(state.iterations() * kObjekte);
}
BENCHMARK(BM_DrawingRebuild)->Unit(benchmark::kMillisecond);

static void BM_DrawingRepaint(benchmark::State& state)
{
    SAufbau a;
    // Fills the lists before timing starts, while the sheet still requests a rebuild.
    a.zeichnung.ForceGO(&a.bereich);
    a.blatt.m_bNeuAufbau = FALSE;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.zeichnung.Paint(&a.bereich, &a.dc));
    state.SetItemsProcessed(state.iterations() * kObjekte);
}
BENCHMARK(BM_DrawingRepaint)->Unit(benchmark::kMillisecond);
