// A printer for the drawing tests: a printing device context whose page (an A4 landscape sheet at
// 100 pixels per inch) notes what is drawn on it, in order.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PrintJob.h"
#include "platform/gdi/PrintPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CTestDrucker final : public PrintService
{
public:
    CTestDrucker() { EXPECT_TRUE(m_DC.CreateDC(nullptr, "Test", nullptr, nullptr)); }

    std::unique_ptr<PrintJob> Open(LPCTSTR, LPCTSTR, const void*) const override
    {
        return std::make_unique<Auftrag>(m_Protokoll);
    }

    CDC& DC() { return m_DC; }
    // What was drawn: "image" with its rectangle, or the kind of vector.
    const std::vector<std::string>& Protokoll() const { return m_Protokoll; }

private:
    class Seite final : public PrintPage
    {
    public:
        Seite(int nBreite, int nHoehe, std::vector<std::string>& protokoll)
            : PrintPage(nBreite, nHoehe), m_Protokoll(protokoll)
        {
        }
        void Clear() override {}
        void SetClip(const RasterRegion*) override {}
        void Stroke(const POINT*, int, bool, const PrintPen&) override { m_Protokoll.push_back("stroke"); }
        void FillPolygon(const POINT*, int, bool, COLORREF) override { m_Protokoll.push_back("polygon"); }
        void FillRegion(const RasterRegion&, COLORREF) override { m_Protokoll.push_back("region"); }
        void Ellipse(const RECT&, const COLORREF*, const PrintPen*) override
        {
            m_Protokoll.push_back("ellipse");
        }
        void Arc(const RECT&, double, double, const PrintPen&) override { m_Protokoll.push_back("arc"); }
        void Text(const PrintText&) override { m_Protokoll.push_back("text"); }
        void Image(const RasterSurface&, const RECT& r) override
        {
            m_Protokoll.push_back("image " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                  std::to_string(r.right) + "," + std::to_string(r.bottom));
        }
        RasterSurface Picture(const RECT& part) const override
        {
            return RasterSurface(part.right - part.left, part.bottom - part.top, false);
        }
        void PlaceChanges(const RasterSurface&, const RasterSurface&, POINT) override {}

    private:
        std::vector<std::string>& m_Protokoll;
    };

    class Auftrag final : public PrintJob
    {
    public:
        explicit Auftrag(std::vector<std::string>& protokoll) : m_Seite(1169, 827, protokoll)
        {
            m_Caps.technology = DT_RASPRINTER;
            m_Caps.horzRes = m_Caps.physicalWidth = 1169;
            m_Caps.vertRes = m_Caps.physicalHeight = 827;
            m_Caps.logPixelsX = m_Caps.logPixelsY = 100;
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

    mutable std::vector<std::string> m_Protokoll;
    CScopedInstall<PrintService> m_Installiert{this};
    CDC m_DC;
};
