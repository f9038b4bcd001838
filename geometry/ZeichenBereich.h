// What the kernel needs of the drawing side: the work area of a drawing, which maps model points
// into drawing coordinates and draws lines, and the sheet that shows it. The drawing framework
// implements both; the kernel's drawing, picking and preview operations go through them.
#pragma once

#include "geometry/Kante2D.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/ColorRef.h"
#include "platform/base/Rect.h"

class CDC;
class CGraphObj;
class CKante;
class CZeichenBlatt;

class CZeichenBereich
{
public:
    // No pen of its own, and the colour of the current pen.
    static constexpr int kKeinStift = -1;
    static constexpr COLORREF kStiftfarbe = 0xFFFFFFFF;
    // Below this many pixels a pick point counts as on the object.
    static constexpr int kPickPixel = 20;

    virtual ~CZeichenBereich() = default;

    // The model point in the area's drawing coordinates.
    virtual CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const = 0;
    // A drawing point in the coordinates of the sheet (of a sub-sheet when the area has one), the
    // coordinates of the pick tests.
    virtual CPunkt2D WeltZuBlatt(const CPunkt2D& p) const = 0;
    // The edge in drawing coordinates: a segment from its start to its end point, bounded; a line
    // or ray through its point along its direction, unbounded; an edge without points, the bounded
    // edge at the origin.
    CKante2D& ProjiziereKante(CKante2D& out, const CKante& k) const;
    // The model point in sheet coordinates: projected, then taken to the sheet.
    CPunkt2D& ModellZuBlatt(CPunkt2D& out, const CPunkt* p) const;
    // Whether a sheet length is a pick distance: shorter than nPixel pixels of the sheet's window.
    // False without a sheet or when the sheet cannot tell.
    BOOL IsInPickAbstand(double dAbstand, int nPixel = kPickPixel) const;
    // Whether the sheet point picks the model segment: its foot lies on the segment's image on the
    // sheet and its distance (set on a hit) is a pick distance.
    BOOL PicktStrecke(const CPunkt& a, const CPunkt& b, const CPunkt2D& punkt, double& dAbstand) const;
    // The line between two model points, into the device context or, without one, the area's own
    // window; with the pen (or none), inverting or not, in the colour (or the pen's).
    virtual void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe) = 0;
    // The arc round a centre in drawing coordinates, radius in drawing units, from the start angle
    // over the sweep (radians, counter-clockwise); pen arguments as ZeichneLinie. Without a drawing
    // of its own the area draws it as a polyline of at most five degrees a segment.
    virtual void ZeichneBogen(const CPunkt2D& mitte, double dRadius, double dStart, double dOeffnung,
                              CDC* pDC, int nStift, BOOL bInvertieren, COLORREF nFarbe);
    // The full circle round a model centre; the radius in drawing units.
    virtual void ZeichneKreis(const CPunkt& mitte, double dRadius, CDC* pDC, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe);
    // A point marker of the symbol kind (1 to 16) at a model point. Without markers of its own the
    // area draws every kind as a cross of seven pixels.
    virtual void ZeichnePunkt(const CPunkt& p, int nSymbol, CDC* pDC, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe);
    // The layer table: layer 1 always, layer 0 never, otherwise every flag of the mask set.
    virtual BOOL IsLayerGesetzt(int nLayer, unsigned nMaske) const = 0;
    // The sheet that holds the area, or null.
    virtual CZeichenBlatt* GetBlatt() const = 0;

    // What graphic objects draw and pick with: the mappings between model, drawing, sheet and device
    // coordinates. A length on the sheet in metres in drawing units: times the area's scale.
    virtual double BlattZuWeltLaenge(double dLaenge) const = 0;
    virtual CPunkt2D BlattZuWelt(const CPunkt2D& p) const = 0;
    // A drawing point at a depth back into the model.
    virtual CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const = 0;
    // A device point of the sheet's window in sheet coordinates, and a model point in device
    // coordinates of the window.
    virtual CPunkt2D GeraetZuBlatt(int x, int y) const = 0;
    virtual POINT ModellZuGeraet(const CPunkt& p) const = 0;
    // A length in drawing units in device pixels on the context, or without one on the window of
    // the area's sheet.
    virtual double GetPixelLaenge(CDC* pDC, double dLaenge) const = 0;
    // Whether the object was made for this area: its area id against the area's.
    virtual BOOL IstFuer(const CGraphObj& objekt) const = 0;
    // Copies the area's id into the object's display data; an area without one leaves it.
    virtual void GibBereichsID(CGraphObj& /*objekt*/) const {}
    // Whether the area lies on an upright layout part-sheet (taller than wide).
    virtual BOOL IstAufHochkantTeilblatt() const { return FALSE; }
};

class CZeichenBlatt
{
public:
    virtual ~CZeichenBlatt() = default;

    // The work area the sheet treats as its main one, or null.
    virtual CZeichenBereich* GetHauptBereich() const = 0;
    // The work area the user works in now; a sheet of one area works in its main one.
    virtual CZeichenBereich* GetAktiverBereich() const { return GetHauptBereich(); }
    // The page width and height in metres.
    virtual double GetBlattBreite() const = 0;
    virtual double GetBlattHoehe() const = 0;
    // The client area's lower-left and upper-right corners in sheet coordinates.
    virtual void GetSichtbarerBereich(CPunkt2D& linksUnten, CPunkt2D& rechtsOben) const = 0;
    // The width of the first label strip (legend, title block), 0 without one.
    virtual double GetBeschriftungsBreite() const = 0;
    // The pixels of a sheet length in the sheet's window, the view's zoom applied.
    virtual int GetPixelLaenge(double dLaenge) const = 0;
};

// The part of the sheet its window shows, in sheet coordinates, its right edge limited to the page
// (less the label strip when layer 2 or 3 of the main area is set). False, outputs untouched, for
// an area without a sheet or a sheet without a main area.
BOOL GetSichtbarerBlattBereich(const CZeichenBereich* pBereich, CPunkt2D& linksUnten, CPunkt2D& rechtsOben,
                               double& dBreite, double& dHoehe);
