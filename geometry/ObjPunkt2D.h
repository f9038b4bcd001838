// CObjPunkt2D: a shared 2D point. It never equals another, so hash sets never merge 2D points.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt2D.h"

class CObjPunkt2D : public CRefObject, public CPunkt2D
{
    DECLARE_SERIAL(CObjPunkt2D)
public:
    CObjPunkt2D() = default;
    CObjPunkt2D(double x, double y, BOOL bPolar = FALSE) : CPunkt2D(x, y, bPolar) {}
    explicit CObjPunkt2D(const CPunkt2D& p) : CPunkt2D(p) {}

    // Version word 1 (read without a check), then the point.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CObjPunkt2D)
