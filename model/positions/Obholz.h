// CObholz: the timber that remains above a member on its carrier plane, a length that is stored as
// an object of its own class.
#pragma once

#include "values/Double.h"

class CObholz : public Double
{
    DECLARE_SERIAL(CObholz)
public:
    // 0.0, unset, a length.
    CObholz() = default;
    CObholz(const Double& wert) : Double(wert) {}
    CObholz& operator=(const Double& wert)
    {
        Double::operator=(wert);
        return *this;
    }

    // The notch of a member whose timber above is o on a carrier plane of the pitch w: its depth
    // o / cos w and its shift along the plane o · tan w; FALSE, both untouched, at a pitch of 0 or 90
    // degrees, where the notch has no seat.
    static BOOL BerechneKerve(double o, double w, double& dTiefe, double& dVersatz);

    // The length's part, then version word 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CObholz)

// As an object of class CObholz; files older than the value objects hold the bare number.
CArchive& operator<<(CArchive& ar, const CObholz& wert);
CArchive& operator>>(CArchive& ar, CObholz& wert);
