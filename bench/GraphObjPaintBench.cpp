// Painting 50,000 model edges through the graphic-object base (each selects its pen, draws through
// the work area and gives the pen back) into a 1920 × 1080 memory context, beside the plain
// MoveTo/LineTo of the same edges as the reference.
#include "EinheitsBereich.h"
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kEdges = 50000;

struct Edge
{
    POINT from, to;
};

std::vector<Edge> Edges()
{
    std::mt19937 random(28);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), d(-300, 300);
    std::vector<Edge> edges;
    for (int i = 0; i < kEdges; ++i)
    {
        const POINT p{x(random), y(random)};
        edges.push_back({p, {std::clamp<LONG>(p.x + d(random), 0, kWidth - 1), std::clamp<LONG>(p.y + d(random), 0, kHeight - 1)}});
    }
    return edges;
}

struct Picture
{
    CDC dc;
    CBitmap bitmap;
    Picture()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
    }
};

// A work area whose drawing units are the picture's pixels: the least a sheet does per line.
class CPixelBereich : public CEinheitsBereich
{
public:
    void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int, BOOL, COLORREF) override
    {
        pDC->MoveTo(static_cast<int>(p1.x), static_cast<int>(p1.y));
        pDC->LineTo(static_cast<int>(p2.x), static_cast<int>(p2.y));
    }
    BOOL IsLayerGesetzt(int nLayer, unsigned) const override { return nLayer != 0; }
    CZeichenBlatt* GetBlatt() const override { return nullptr; }
};

void GraphicObjects(benchmark::State& state)
{
    const std::vector<Edge> edges = Edges();
    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    pOwner->SetStift(5);
    CGraphObjArray objects;
    for (const Edge& e : edges)
        objects.Add(new CObjKante(CPunkt(e.from.x, e.from.y, 0.0), CPunkt(e.to.x, e.to.y, 0.0), pOwner));
    Picture picture;
    CPixelBereich bereich;
    for (auto _ : state)
        objects.PaintAlle(&bereich, &picture.dc);
    state.SetItemsProcessed(state.iterations() * kEdges);
}

void PlainLines(benchmark::State& state)
{
    const std::vector<Edge> edges = Edges();
    Picture picture;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    picture.dc.SelectObject(&pen);
    for (auto _ : state)
        for (const Edge& e : edges)
        {
            picture.dc.MoveTo(e.from);
            picture.dc.LineTo(e.to);
        }
    state.SetItemsProcessed(state.iterations() * kEdges);
    picture.dc.SelectStockObject(BLACK_PEN);
}
} // namespace

BENCHMARK(GraphicObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLines)->Unit(benchmark::kMillisecond);
