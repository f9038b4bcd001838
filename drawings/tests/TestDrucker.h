// A printer for the drawing tests: a printing device context whose page (an A4 landscape sheet at
// 100 pixels per inch) notes what is drawn on it, in order.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/tests/TestPrintJob.h"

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
        return std::make_unique<TestPrintJob<Seite>>(1169, 827, 100, 100, m_Protokoll);
    }

    CDC& DC() { return m_DC; }
    // What was drawn: "image" with its rectangle, or the kind of vector.
    const std::vector<std::string>& Protokoll() const { return m_Protokoll; }

private:
    class Seite final : public SilentPrintPage
    {
    public:
        Seite(int nBreite, int nHoehe, std::vector<std::string>& protokoll)
            : SilentPrintPage(nBreite, nHoehe), m_Protokoll(protokoll)
        {
        }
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

    private:
        std::vector<std::string>& m_Protokoll;
    };

    mutable std::vector<std::string> m_Protokoll;
    CScopedInstall<PrintService> m_Installiert{this};
    CDC m_DC;
};
