// CSchwellenMakro: the sill and head-plate settings of one wall: which plates a timber-frame wall
// gets, how thick each is, and whether studs are mortised into the oblique head plate. Every
// house side owns one. This is the least the ground plan needs: the fields, their copy and the
// stored form; the timber-frame subsystem takes the settings pages over into it.
#pragma once

#include "values/identity/KennungsObject.h"

#include <array>

class CSchwellenMakro : public CKennungsObject
{
    DECLARE_SERIAL(CSchwellenMakro)
public:
    // The plates in their stored order.
    enum Platte
    {
        kSchwelle1,
        kSchwelle2,
        kRaehm1,
        kRaehm2,
        kSchraegRaehm1,
        kSchraegRaehm2,
        kPlatten
    };

    // Every field 0.
    CSchwellenMakro() = default;
    CSchwellenMakro(const CSchwellenMakro& quelle);
    CSchwellenMakro& operator=(const CSchwellenMakro&) = delete;

    // Stored in version 2; versions 1 and 2 are read.
    void Serialize(CArchive& ar) override;

    LONG m_nAktiv = 0;
    std::array<double, kPlatten> m_dStaerke{};
    std::array<LONG, kPlatten> m_nVerwenden{};
    LONG m_nSchraegRaehmVerzapft = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchwellenMakro)
