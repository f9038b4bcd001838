// A printer for the sheet tests whose page notes every stroke with its device points, at a density
// of the test's choice (a square one unless told otherwise) on an A4 landscape sheet.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PrintJob.h"
#include "platform/gdi/PrintPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CLinienDrucker final : public PrintService
{
public:
    explicit CLinienDrucker(int nDpiX, int nDpiY = 0) : m_nDpiX(nDpiX), m_nDpiY(nDpiY ? nDpiY : nDpiX)
    {
        EXPECT_TRUE(m_DC.CreateDC(nullptr, "Test", nullptr, nullptr));
    }

    std::unique_ptr<PrintJob> Open(LPCTSTR, LPCTSTR, const void*) const override
    {
        return std::make_unique<Auftrag>(m_nDpiX, m_nDpiY, m_Striche);
    }

    CDC& DC() { return m_DC; }
    struct Strich
    {
        std::vector<POINT> punkte;
        COLORREF farbe;
    };
    // Each stroke, in order.
    const std::vector<Strich>& Striche() const { return m_Striche; }
    void Leeren() { m_Striche.clear(); }

private:
    class Seite final : public PrintPage
    {
    public:
        Seite(int nBreite, int nHoehe, std::vector<Strich>& striche)
            : PrintPage(nBreite, nHoehe), m_Striche(striche)
        {
        }
        void Clear() override {}
        void SetClip(const RasterRegion*) override {}
        void Stroke(const POINT* pPunkte, int nAnzahl, bool, const PrintPen& stift) override
        {
            m_Striche.push_back({std::vector<POINT>(pPunkte, pPunkte + nAnzahl), stift.color});
        }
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

    private:
        std::vector<Strich>& m_Striche;
    };

    class Auftrag final : public PrintJob
    {
    public:
        Auftrag(int nDpiX, int nDpiY, std::vector<Strich>& striche)
            : m_Seite(nDpiX * 297 * 10 / 254, nDpiY * 210 * 10 / 254, striche)
        {
            m_Caps.technology = DT_RASPRINTER;
            m_Caps.horzRes = m_Caps.physicalWidth = nDpiX * 297 * 10 / 254;
            m_Caps.vertRes = m_Caps.physicalHeight = nDpiY * 210 * 10 / 254;
            m_Caps.logPixelsX = nDpiX;
            m_Caps.logPixelsY = nDpiY;
        }
        const DeviceCaps& Caps() const override { return m_Caps; }
        PrintPage& Page() override { return m_Seite; }
        int StartDoc(const DOCINFO*) override { return 1; }
        int StartPage() override { return 1; }
        int EndPage() override { return 1; }
        int EndDoc() override { return 1; }
        int AbortDoc() override { return 1; }

    private:
        DeviceCaps m_Caps;
        Seite m_Seite;
    };

    int m_nDpiX;
    int m_nDpiY;
    mutable std::vector<Strich> m_Striche;
    CScopedInstall<PrintService> m_Installiert{this};
    CDC m_DC;
};
