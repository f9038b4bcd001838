// A printer for the sheet tests whose page notes every stroke with its device points, at a density
// of the test's choice (a square one unless told otherwise) on an A4 landscape sheet.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/tests/TestPrintJob.h"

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
        return std::make_unique<TestPrintJob<Seite>>(m_nDpiX * 297 * 10 / 254, m_nDpiY * 210 * 10 / 254, m_nDpiX,
                                                     m_nDpiY, m_Striche);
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
    class Seite final : public SilentPrintPage
    {
    public:
        Seite(int nBreite, int nHoehe, std::vector<Strich>& striche)
            : SilentPrintPage(nBreite, nHoehe), m_Striche(striche)
        {
        }
        void Stroke(const POINT* pPunkte, int nAnzahl, bool, const PrintPen& stift) override
        {
            m_Striche.push_back({std::vector<POINT>(pPunkte, pPunkte + nAnzahl), stift.color});
        }

    private:
        std::vector<Strich>& m_Striche;
    };

    int m_nDpiX;
    int m_nDpiY;
    mutable std::vector<Strich> m_Striche;
    CScopedInstall<PrintService> m_Installiert{this};
    CDC m_DC;
};
