// A work area for the graphic-object tests: a top view whose drawing units are the model's, a sheet
// at scale 1:100 and a window of 1000 pixels per drawing unit. It keeps the lines drawn in it. The
// pick tests give it a sheet whose window shows a tenth of a millimetre of the sheet as a pixel.
#pragma once

#include "core/GraphObj.h"
#include "geometry/ZeichenBereich.h"

#include <cmath>
#include <vector>

class CTestZeichenBlatt : public CZeichenBlatt
{
public:
    static constexpr double kPixelJeBlattEinheit = 10000.0;

    CZeichenBereich* GetHauptBereich() const override { return nullptr; }
    double GetBlattBreite() const override { return 0.42; }
    double GetBlattHoehe() const override { return 0.297; }
    void GetSichtbarerBereich(CPunkt2D&, CPunkt2D&) const override {}
    double GetBeschriftungsBreite() const override { return 0.0; }
    int GetPixelLaenge(double dLaenge) const override
    {
        return static_cast<int>(std::lround(dLaenge * kPixelJeBlattEinheit));
    }
};

class CTestArbeitsBereich : public CZeichenBereich
{
public:
    static constexpr double kMassstab = 100.0;
    static constexpr double kPixelJeEinheit = 1000.0;

    CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const override
    {
        out.Set(p->x, p->y);
        return out;
    }
    void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC*, int, BOOL, COLORREF) override
    {
        m_Linien.push_back({p1, p2});
    }
    BOOL IsLayerGesetzt(int nLayer, unsigned) const override { return nLayer != 0; }
    CZeichenBlatt* GetBlatt() const override { return m_pBlatt; }

    double BlattZuWeltLaenge(double dLaenge) const override { return dLaenge * kMassstab; }
    CPunkt2D WeltZuBlatt(const CPunkt2D& p) const override { return {p.x / kMassstab, p.y / kMassstab}; }
    CPunkt2D BlattZuWelt(const CPunkt2D& p) const override { return {p.x * kMassstab, p.y * kMassstab}; }
    CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const override { return {p.x, p.y, dTiefe}; }
    // One pixel is a tenth of a millimetre on the sheet.
    CPunkt2D GeraetZuBlatt(int x, int y) const override { return {x * 0.0001, y * 0.0001}; }
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        return {static_cast<LONG>(p.x * kPixelJeEinheit), static_cast<LONG>(-p.y * kPixelJeEinheit)};
    }
    double GetPixelLaenge(CDC*, double dLaenge) const override { return dLaenge * kPixelJeEinheit; }
    BOOL IstFuer(const CGraphObj& objekt) const override { return objekt.GetGraphObjDaten()->m_Tag == m_nTag; }

    struct SLinie
    {
        CPunkt a, b;
    };
    std::vector<SLinie> m_Linien;
    int m_nTag = 0;
    CZeichenBlatt* m_pBlatt = nullptr;
};
