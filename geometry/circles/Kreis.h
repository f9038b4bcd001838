// CKreis: the stored circle or arc of circle graphic objects and CAD circles: a centre in space, the
// radius and, for an arc, its start and sweep angles, measured in the drawing plane.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt.h"

class CAffineAbbildung;

class CKreis : public CRefObject
{
public:
    // An arc of radius 0 at the origin.
    CKreis() = default;
    // The full circle.
    CKreis(const CPunkt& mittelpunkt, const double& dRadius);
    // The arc from dStart over dBogen (radians, counter-clockwise); both angles below eps make a
    // full circle.
    CKreis(const CPunkt& mittelpunkt, const double& dStart, const double& dBogen, const double& dRadius);
    CKreis(const CKreis& k) = default;

    void SetzeKreis(const CPunkt& mittelpunkt, const double& dRadius);
    // An arc, also when both angles are 0.
    void SetzeBogen(const CPunkt& mittelpunkt, const double& dStart, const double& dBogen,
                    const double& dRadius);

    const CPunkt& GetMittelpunkt() const { return m_mittelpunkt; }
    double GetStartwinkel() const { return m_dStartwinkel; }
    double GetBogenwinkel() const { return m_dBogenwinkel; }
    double GetRadius() const { return m_dRadius; }
    BOOL IsVollkreis() const { return m_bVollkreis; }

    // A regular map moves the centre (its flags stay); radius and angles stay. Any other map changes
    // nothing.
    virtual void Transformiere(const CAffineAbbildung* pAbbildung);

    // Version word 1, the centre, start, sweep and radius as doubles, the full-circle flag as a
    // 32-bit integer. Another version is refused.
    void Serialize(CArchive& ar) override;

private:
    CPunkt m_mittelpunkt{0.0, 0.0, 0.0};
    double m_dStartwinkel = 0.0;
    double m_dBogenwinkel = 0.0;
    double m_dRadius = 0.0;
    BOOL m_bVollkreis = FALSE;
};
