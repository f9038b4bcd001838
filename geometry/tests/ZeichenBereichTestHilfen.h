// A work area and its sheet for the drawing tests: a plain top view (x, y of the model point) that
// keeps the lines it was asked to draw. The sheet shows the drawing shifted by an offset, and a
// sheet unit takes a fixed number of pixels.
#pragma once

#include "geometry/ZeichenBereich.h"

#include <gtest/gtest.h>

#include <vector>

struct GezeichneteLinie
{
    CPunkt a, b;
    int nStift;
    BOOL bInvertieren;
    COLORREF nFarbe;
};

class CTestBlatt : public CZeichenBlatt
{
public:
    CZeichenBereich* GetHauptBereich() const override { return m_pHaupt; }
    double GetBlattBreite() const override { return m_dBreite; }
    double GetBlattHoehe() const override { return m_dHoehe; }
    void GetSichtbarerBereich(CPunkt2D& linksUnten, CPunkt2D& rechtsOben) const override
    {
        linksUnten = m_linksUnten;
        rechtsOben = m_rechtsOben;
    }
    double GetBeschriftungsBreite() const override { return m_dBeschriftung; }
    int GetPixelLaenge(double dLaenge) const override
    {
        return static_cast<int>(dLaenge * m_dPixelProEinheit);
    }

    CZeichenBereich* m_pHaupt = nullptr;
    double m_dBreite = 0.42;
    double m_dHoehe = 0.297;
    CPunkt2D m_linksUnten, m_rechtsOben;
    double m_dBeschriftung = 0.0;
    double m_dPixelProEinheit = 100.0;
};

class CTestBereich : public CZeichenBereich
{
public:
    CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const override
    {
        out.Set(p->x, p->y);
        return out;
    }
    CPunkt2D WeltZuBlatt(const CPunkt2D& p) const override { return p + m_blattVersatz; }
    void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int nStift, BOOL bInvertieren,
                      COLORREF nFarbe) override
    {
        EXPECT_EQ(pDC, m_pDC);
        m_linien.push_back({p1, p2, nStift, bInvertieren, nFarbe});
    }
    BOOL IsLayerGesetzt(int nLayer, unsigned) const override
    {
        return nLayer == 1 || (nLayer > 1 && (m_nLayer & (1u << nLayer)) != 0);
    }
    CZeichenBlatt* GetBlatt() const override { return m_pBlatt; }
    // Drawing, sheet and model coordinates are one; a pixel is a drawing unit.
    double BlattZuWeltLaenge(double dLaenge) const override { return dLaenge; }
    CPunkt2D BlattZuWelt(const CPunkt2D& p) const override { return p; }
    CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const override { return {p.x, p.y, dTiefe}; }
    CPunkt2D GeraetZuBlatt(int x, int y) const override
    {
        return {static_cast<double>(x), static_cast<double>(y)};
    }
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        return {static_cast<LONG>(p.x), static_cast<LONG>(p.y)};
    }
    double GetPixelLaenge(CDC*, double dLaenge) const override { return dLaenge; }
    BOOL IstFuer(const CGraphObj&) const override { return FALSE; }

    CDC* m_pDC = nullptr;
    unsigned m_nLayer = 0;
    CZeichenBlatt* m_pBlatt = nullptr;
    CPunkt2D m_blattVersatz;
    std::vector<GezeichneteLinie> m_linien;
};
