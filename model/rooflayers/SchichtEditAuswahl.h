// CSchichtEditAuswahl: what the lath and tile data read of the layer edit sheet and ask of it: the
// course it edits when it is the active sheet, and taking on a tile layer made while it is active.
// The sheet installs it while it is active; plainly no layer edit sheet is active.
#pragma once

#include "core/ScopedInstall.h"

class CPfannenLage;
class CPfannenSchicht;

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
};
