// CLastFlaeche: a load area of the statics, a carrier plane laid on another carrier plane. The
// statics subsystem fills it in; here it is the plane that knows its carrier.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "platform/base/StringArray.h"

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

// The information rows of a load area in the load list: its area. The statics give the loads on it
// when they are built.
class CLastFlaechenInfo
{
public:
    explicit CLastFlaechenInfo(CLastFlaeche& flaeche) : m_Flaeche(flaeche.BerechneInhalt()) {}
    int HaengeZeilenAn(CStringArray& zeilen) const;

private:
    double m_Flaeche;
};
