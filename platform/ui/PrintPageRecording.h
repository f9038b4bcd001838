// Private to the platform layer: a printed page recorded by cairo, the page of the system's print
// jobs. Its recording goes into the PDF document as it is.
#pragma once

#include "platform/gdi/PrintPage.h"

#include <optional>

using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;

class PrintPageRecording final : public PrintPage
{
public:
    PrintPageRecording(int width, int height);
    ~PrintPageRecording() override;

    void Clear() override;
    void SetClip(const RasterRegion* pClip) override;
    void Stroke(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen) override;
    void FillPolygon(const POINT* pPoints, int nCount, bool bWinding, COLORREF color) override;
    void FillRegion(const RasterRegion& region, COLORREF color) override;
    void Ellipse(const RECT& box, const COLORREF* pFill, const PrintPen* pPen) override;
    void Arc(const RECT& box, double start, double sweep, const PrintPen& pen) override;
    void Text(const PrintText& text) override;
    void Image(const RasterSurface& picture, const RECT& dest) override;
    RasterSurface Picture(const RECT& part) const override;
    void PlaceChanges(const RasterSurface& before, const RasterSurface& after, POINT at) override;

    // The drawing, to be written into a document.
    cairo_surface_t* Recording() const { return m_pRecording; }

private:
    void Begin();
    void ApplyClip();
    void RegionPath(const RasterRegion& region);
    void SetColor(COLORREF color);
    void StrokeSegments(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen);

    cairo_surface_t* m_pRecording = nullptr;
    cairo_t* m_pCairo = nullptr;
    std::optional<RasterRegion> m_clip;
};
