// CRispenband: a wind-bracing band, a metal strap laid across a carrier plane. This is the least
// that the member keys read of it; the connector subsystem fills it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CTraegerFlaeche;

class CRispenband : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CRispenband)
public:
    BOOL IstRispenband() const override { return TRUE; }
    // The carrier plane the band keeps, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const { return nullptr; }
    // Follows the plane it lies on after the roof was computed again.
    virtual void Aktualisieren() {}
};
DECLARE_RUNTIME_CLASS_OF(CRispenband)
