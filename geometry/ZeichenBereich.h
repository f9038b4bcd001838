// What the kernel needs of the drawing side: the work area of a drawing, which maps model points
// into drawing coordinates and draws lines, and the sheet that shows it. The drawing framework
// implements both; the kernel's drawing, picking and preview operations go through them.
#pragma once

#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/ColorRef.h"

class CDC;
class CZeichenBlatt;

class CZeichenBereich
{
public:
    // No pen of its own, and the colour of the current pen.
    static constexpr int kKeinStift = -1;
    static constexpr COLORREF kStiftfarbe = 0xFFFFFFFF;

    virtual ~CZeichenBereich() = default;

    // The model point in the area's drawing coordinates.
    virtual CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const = 0;
    // The line between two model points, into the device context or, without one, the area's own
    // window; with the pen (or none), inverting or not, in the colour (or the pen's).
    virtual void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe) = 0;
    // The layer table: layer 1 always, layer 0 never, otherwise every flag of the mask set.
    virtual BOOL IsLayerGesetzt(int nLayer, unsigned nMaske) const = 0;
    // The sheet that holds the area, or null.
    virtual CZeichenBlatt* GetBlatt() const = 0;
};

class CZeichenBlatt
{
public:
    virtual ~CZeichenBlatt() = default;

    // The work area the sheet treats as its main one, or null.
    virtual CZeichenBereich* GetHauptBereich() const = 0;
    // The page width in metres.
    virtual double GetBlattBreite() const = 0;
    // The client area's lower-left and upper-right corners in sheet coordinates.
    virtual void GetSichtbarerBereich(CPunkt2D& linksUnten, CPunkt2D& rechtsOben) const = 0;
    // The width of the first label strip (legend, title block), 0 without one.
    virtual double GetBeschriftungsBreite() const = 0;
};

// The part of the sheet its window shows, in sheet coordinates, its right edge limited to the page
// (less the label strip when layer 2 or 3 of the main area is set). False, outputs untouched, for
// an area without a sheet or a sheet without a main area.
BOOL GetSichtbarerBlattBereich(const CZeichenBereich* pBereich, CPunkt2D& linksUnten, CPunkt2D& rechtsOben,
                               double& dBreite, double& dHoehe);
