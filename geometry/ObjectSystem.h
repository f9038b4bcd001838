// CObjectSystem: an orientation (a rotation matrix) that several placed objects share. It stores
// nothing of its own in the archive.
#pragma once

#include "core/RefObject.h"
#include "geometry/Matrix.h"

class CObjectSystem : public CRefObject, public CMatrix
{
    DECLARE_SERIAL(CObjectSystem)
public:
    // The identity rotation.
    CObjectSystem() : CMatrix(0.0, 0.0, 0.0, FALSE) {}
    // The rotation from three angles, as the matrix builds it.
    CObjectSystem(const double& a1, const double& a2, const double& a3, BOOL bTransponiert)
        : CMatrix(a1, a2, a3, bTransponiert)
    {
    }
    // The three vectors as rows (bZeilen) or columns.
    CObjectSystem(const CPunkt& a, const CPunkt& b, const CPunkt& c, BOOL bZeilen) : CMatrix(a, b, c, bZeilen)
    {
    }

    void Serialize(CArchive&) override {}
};
DECLARE_RUNTIME_CLASS_OF(CObjectSystem)
