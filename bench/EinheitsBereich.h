// A work area for the benchmarks whose model, drawing, sheet and device coordinates are one: the
// least an area does per point. Drawing, the layer table and the sheet are the benchmark's own.
#pragma once

#include "geometry/ZeichenBereich.h"

class CEinheitsBereich : public CZeichenBereich
{
public:
    CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const override
    {
        out.Set(p->x, p->y);
        return out;
    }
    CPunkt2D WeltZuBlatt(const CPunkt2D& p) const override { return p; }
    double BlattZuWeltLaenge(double dLaenge) const override { return dLaenge; }
    CPunkt2D BlattZuWelt(const CPunkt2D& p) const override { return p; }
    CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const override { return {p.x, p.y, dTiefe}; }
    CPunkt2D GeraetZuBlatt(int x, int y) const override { return {static_cast<double>(x), static_cast<double>(y)}; }
    POINT ModellZuGeraet(const CPunkt& p) const override { return {static_cast<LONG>(p.x), static_cast<LONG>(p.y)}; }
    double GetPixelLaenge(CDC*, double dLaenge) const override { return dLaenge; }
    BOOL IstFuer(const CGraphObj&) const override { return TRUE; }
};
