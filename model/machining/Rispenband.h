// CRispenband: a wind-bracing band, a metal strap laid across a carrier plane. This is the least
// that the member keys and the numbering read of it; the connector subsystem fills it in.
#pragma once

#include "geometry/Punkt.h"
#include "model/machining/BaseBearbeitung.h"

class CBlechMultiPlane;
class CTraegerFlaeche;

class CRispenband : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CRispenband)
public:
    BOOL IstRispenband() const override { return TRUE; }
    // The carrier plane the band keeps, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const { return nullptr; }
    // The strap's sheet-metal body, which carries its name; null while it has none.
    virtual CBlechMultiPlane* GetBlechKoerper() const { return nullptr; }
    // The strap's start and end point; false while it has none.
    virtual BOOL GetStrecke(CPunkt& anfang, CPunkt& ende) const
    {
        (void)anfang, (void)ende;
        return FALSE;
    }
    // Follows the plane it lies on after the roof was computed again.
    virtual void Aktualisieren() {}
};
DECLARE_RUNTIME_CLASS_OF(CRispenband)
