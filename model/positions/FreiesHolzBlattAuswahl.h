// CFreiesHolzBlattAuswahl: what a free timber reads of the free-timber sheet and tells it while that
// sheet is the active sheet: the plane system of its active area, the sizes and points it remembers
// for the next new free timber, its take-over of the current free timber's values and the rebuild
// of the current free timber. The sheet installs it while it is open; plainly, and whenever another
// sheet is active, there is no plane system and nobody hears of the dialog.
#pragma once

#include "core/ScopedInstall.h"

class CFreiesHolz;
class CPunkt;

class CFreiesHolzBlattAuswahl : public CInstallierbar<CFreiesHolzBlattAuswahl>
{
public:
    virtual ~CFreiesHolzBlattAuswahl() = default;
    // The horizontal and vertical view axes of the active area in model coordinates and its origin
    // point (bMitUrsprung false when it has none), while the sheet is active with a current free
    // timber on an existing carrier plane; false otherwise.
    virtual bool GetEbenenSystem(CPunkt& u, CPunkt& v, CPunkt& ursprung, bool& bMitUrsprung) const
    {
        (void)u, (void)v, (void)ursprung, (void)bMitUrsprung;
        return false;
    }
    // The width, thickness and distance from the plane the next new free timber gets.
    virtual void MerkeMasse(double dBreite, double dStaerke, double dObholz)
    {
        (void)dBreite, (void)dStaerke, (void)dObholz;
    }
    // The start and end point of the free timber being placed.
    virtual void SetzePunkte(const CPunkt& anfang, const CPunkt& ende) { (void)anfang, (void)ende; }
    // The sheet takes the free timber's sizes, points, fractions and distance as its current values.
    virtual void Uebernimm(const CFreiesHolz& holz) { (void)holz; }
    // The current free timber and its position are built anew from the sheet's current values.
    virtual void BaueNeu() {}
    // The free timber's dialog was confirmed.
    virtual void Bestaetigt(CFreiesHolz& holz) { (void)holz; }
};
