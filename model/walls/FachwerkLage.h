// CFachwerkLage: a timber-frame layer, the framing of a wall on one carrier plane. This is the
// least that the building computation selects it by; the timber-frame subsystem fills it in.
#pragma once

#include "core/FeldPtr.h"
#include "values/target/DialogTarget.h"

class CBasePosition;

class CTraegerFlaeche;

class CFachwerkLage : public CDialogTarget
{
    DECLARE_DYNAMIC(CFachwerkLage)
public:
    // The carrier plane the layer lies on, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const { return nullptr; }
    // The layer follows its wall with the computation's flag word; nothing here.
    virtual void Aktualisieren(DWORD dwFlags) { (void)dwFlags; }
    // The infill positions of the layer, appended; none here.
    virtual void SammleGefachPositionen(Feld_Ptr<CBasePosition>& positionen) const { (void)positionen; }
};
DECLARE_RUNTIME_CLASS_OF(CFachwerkLage)
