// CArbeitsBereich: what the graphic objects need of the work area they are drawn in: the kernel's
// drawing area (projection, lines, layer table, sheet) with the mappings between model, drawing,
// sheet and device coordinates. The drawings implement it; tests use a plain mapping.
#pragma once

#include "geometry/ZeichenBereich.h"

class CGraphObj;

class CArbeitsBereich : public CZeichenBereich
{
public:
    // A length on the sheet in metres in drawing units: times the area's scale.
    virtual double BlattZuWeltLaenge(double dLaenge) const = 0;
    virtual CPunkt2D ModellZuBlatt(const CPunkt& p) const = 0;
    virtual CPunkt2D WeltZuBlatt(const CPunkt2D& p) const = 0;
    virtual CPunkt2D BlattZuWelt(const CPunkt2D& p) const = 0;
    // A drawing point at a depth back into the model.
    virtual CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const = 0;
    // A device point of the sheet's window in sheet coordinates.
    virtual CPunkt2D GeraetZuBlatt(int x, int y) const = 0;
    // A length in drawing units in device pixels on the context, or without one on the window of
    // the area's sheet.
    virtual double GetPixelLaenge(CDC* pDC, double dLaenge) const = 0;
    // Whether the object was made for this area: its area id against the area's.
    virtual BOOL IstFuer(const CGraphObj& objekt) const = 0;
    // Whether the area lies on an upright layout part-sheet (taller than wide).
    virtual BOOL IstAufHochkantTeilblatt() const { return FALSE; }
};
