// CLastFlaeche: a load area of the statics, a carrier plane laid on another carrier plane. The
// statics subsystem fills it in; here it is the plane that knows its carrier.
#pragma once

#include "model/carriers/TraegerFlaeche.h"

class CLastFlaeche : public CTraegerFlaeche
{
    DECLARE_SERIAL(CLastFlaeche)
public:
    BOOL IsLastFlaeche() const override { return TRUE; }
    CTraegerFlaeche* GetTraeger() const { return m_pTraeger; }
    void SetTraeger(CTraegerFlaeche* pTraeger) { m_pTraeger = pTraeger; }

private:
    CPtr<CTraegerFlaeche> m_pTraeger;
};
DECLARE_RUNTIME_CLASS_OF(CLastFlaeche)
