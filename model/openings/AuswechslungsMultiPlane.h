// CAuswechslungsMultiPlane: the body of an opening, a solid of planar faces that marks the opening in
// the 3D model and in drawings and knows the opening it belongs to. The opening owns its body; the
// body only points back, and the pointer goes null when the opening dies.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/TMultiPlane.h"

class CAuswechslung;
class CPunkt;

class CAuswechslungsMultiPlane : public CSimplePlaneMultiPlane
{
    DECLARE_SERIAL(CAuswechslungsMultiPlane)
public:
    static constexpr WORD kVersion = 1;

    // An empty body of the opening; made by class name or cloned, it has none.
    explicit CAuswechslungsMultiPlane(CAuswechslung* pOeffnung = nullptr);
    explicit CAuswechslungsMultiPlane(CForReading tag) : CSimplePlaneMultiPlane(tag) {}
    ~CAuswechslungsMultiPlane() override;

    // The faces, then version 1 and a reference to the opening; another version is refused with
    // the bad-schema error, a reference to an object of another class with the archive's error.
    void Serialize(CArchive& ar) override;
    // A new empty body without opening.
    CMultiPlane* Clone() const override { return new CAuswechslungsMultiPlane; }

    CAuswechslung* GetAuswechslung() const { return m_pAuswechslung; }
    void SetAuswechslung(CAuswechslung* pAuswechslung) { m_pAuswechslung = pAuswechslung; }

    // The flat marker of an opening of width w and height h at the reference point p of its
    // obstruction: in the obstruction's frame (first axis along the width, second along the
    // height) the triangles (0, 0), (w, 0), (w, h) and (0, 0), (w, 0), (0, h), which draw the
    // rectangle's diagonals, and the rectangle itself, all at height p.z; turned about the vertical
    // by the carrier plane's direction d and moved to R + rot(d)(p.x, p.y, 0), R the plane's
    // reference point. The marker stays level: neither pitch, nor angle, nor height mode applies.
    void BaueMarke(const CPunkt& bezugspunkt, double dBreite, double dHoehe, const CPunkt& traegerBezugspunkt,
                   double dTraegerRichtung);
    // Whether the body's corners span less than kMindestAusdehnung along both horizontal axes.
    BOOL IstZuKlein() const;
    // The face that shows a degenerate body: the world corners (0, 0, 0), (1, 0, 0), (1, 1, 0),
    // (0.5, 0.5, 0), (0, 1, 0).
    void AddMarkenFlaeche();

    static constexpr double kMindestAusdehnung = 0.01;

private:
    CPtr<CAuswechslung> m_pAuswechslung;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslungsMultiPlane)
