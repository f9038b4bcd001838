// What a drawing area needs of the work sheet that owns it: the page, the mapping between sheet and
// device coordinates, whether it prints, and the application profile that keeps each view kind's
// grid settings. The work sheets implement it.
#pragma once

#include "geometry/ZeichenBereich.h"

class CAppProfile;

class CBereichsBlatt : public CZeichenBlatt
{
public:
    // The page height in metres.
    virtual double GetBlattHoehe() const = 0;
    // Whether the sheet prints or shows a print preview.
    virtual BOOL IsDruckAusgabe() const = 0;
    // A sheet point in device pixels of the sheet's window, and back.
    virtual POINT BlattZuGeraet(const CPunkt2D& p) const = 0;
    virtual CPunkt2D GeraetZuBlatt(int x, int y) const = 0;
    // Whether the drawings of the sheet rebuild their graphic objects when they paint.
    virtual BOOL IsNeuAufbau() const = 0;
    // The application profile, or null when the program has none (the settings then stay unsaved).
    virtual CAppProfile* GetProfil() const = 0;
};
