// What the brace patterns read of the sheets that place them: the brace sheet's first brace
// placement, its first selected bay position and its active drawing area; the strut sheet's first
// selected bay position and its active drawing area. Each sheet installs its part while it is
// open; plainly no sheet is open, and no preview is drawn.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBandLage;
class CGefachPosition;
class CZeichenBereich;

class CBandBlattAuswahl : public CInstallierbar<CBandBlattAuswahl>
{
public:
    virtual ~CBandBlattAuswahl() = default;
    // The sheet's active drawing area; null while the sheet is not open or has none.
    virtual CZeichenBereich* GetAktiverBereich() const { return nullptr; }
    virtual CBandLage* GetErsteBandLage() const { return nullptr; }
    virtual CGefachPosition* GetErsteGefachPosition() const { return nullptr; }
};

class CStrebenBlattAuswahl : public CInstallierbar<CStrebenBlattAuswahl>
{
public:
    virtual ~CStrebenBlattAuswahl() = default;
    virtual BOOL IstOffen() const { return FALSE; }
    // Null while the sheet is not open or has none.
    virtual CZeichenBereich* GetAktiverBereich() const { return nullptr; }
    virtual CGefachPosition* GetErsteGefachPosition() const { return nullptr; }
};
