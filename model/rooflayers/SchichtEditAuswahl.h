// CSchichtEditAuswahl: what the lath and tile data and the roof build-up input read of the layer edit
// sheet and ask of it: the course it edits when it is the active sheet, taking on a tile layer made
// while it is active, and the sheet itself as the observer of the layered roof bodies.
// The sheet installs it while it is active; plainly no layer edit sheet is active.
#pragma once

#include "core/ScopedInstall.h"

class CPfannenLage;
class CPfannenSchicht;
class CSchichtEditBase;

class CSchichtEditAuswahl : public CInstallierbar<CSchichtEditAuswahl>
{
public:
    virtual ~CSchichtEditAuswahl() = default;
    // The active layer edit sheet's current course; null when it is not active or edits none.
    virtual CPfannenLage* GetAktuelleLage() const { return nullptr; }
    // Whether the layer edit sheet is the active sheet.
    virtual bool IstAktiv() const { return false; }
    // The active sheet shows the new tile layer.
    virtual void SetzePfannenSchicht(CPfannenSchicht* pSchicht) const { (void)pSchicht; }
    // The active layer edit sheet as the observer of the bodies it shows; null when none is active.
    virtual CSchichtEditBase* GetAktivesBlatt() const { return nullptr; }
};
