// The pieces of a test printer: a page that draws nothing, so that a test's page overrides only what
// it notes, and a print job on a raster printer of a given size and density around such a page.
#pragma once

#include "platform/gdi/PrintJob.h"
#include "platform/gdi/PrintPage.h"

#include <utility>

class SilentPrintPage : public PrintPage
{
public:
    using PrintPage::PrintPage;
    void Clear() override {}
    void SetClip(const RasterRegion*) override {}
    void Stroke(const POINT*, int, bool, const PrintPen&) override {}
    void FillPolygon(const POINT*, int, bool, COLORREF) override {}
    void FillRegion(const RasterRegion&, COLORREF) override {}
    void Ellipse(const RECT&, const COLORREF*, const PrintPen*) override {}
    void Arc(const RECT&, double, double, const PrintPen&) override {}
    void Text(const PrintText&) override {}
    void Image(const RasterSurface&, const RECT&) override {}
    RasterSurface Picture(const RECT& part) const override
    {
        return RasterSurface(part.right - part.left, part.bottom - part.top, false);
    }
    void PlaceChanges(const RasterSurface&, const RasterSurface&, POINT) override {}
};

template <class TestPage> class TestPrintJob final : public PrintJob
{
public:
    // The page gets the size and whatever follows the densities.
    template <class... PageArgs>
    TestPrintJob(int nWidth, int nHeight, int nDpiX, int nDpiY, PageArgs&&... pageArgs)
        : m_Page(nWidth, nHeight, std::forward<PageArgs>(pageArgs)...)
    {
        m_Caps.technology = DT_RASPRINTER;
        m_Caps.horzRes = m_Caps.physicalWidth = nWidth;
        m_Caps.vertRes = m_Caps.physicalHeight = nHeight;
        m_Caps.logPixelsX = nDpiX;
        m_Caps.logPixelsY = nDpiY;
    }
    const DeviceCaps& Caps() const override { return m_Caps; }
    PrintPage& Page() override { return m_Page; }
    int StartDoc(const DOCINFO*) override { return 1; }
    int StartPage() override { return 1; }
    int EndPage() override { return 1; }
    int EndDoc() override { return 1; }
    int AbortDoc() override { return 1; }

private:
    DeviceCaps m_Caps;
    TestPage m_Page;
};
