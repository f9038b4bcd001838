// CObjPunkt: a point that several geometric objects share by reference, so that the corner of two
// edges is one object and moving it moves the corner of both. CPunktRef is the owning reference.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "platform/base/Archive.h"

class CObjPunkt : public CRefObject, public CPunkt
{
    DECLARE_SERIAL(CObjPunkt)
public:
    CObjPunkt() = default;
    // For an archive to read the point into, which sets all of it.
    explicit CObjPunkt(CForReading tag) : CPunkt(tag) {}
    explicit CObjPunkt(const CPunkt& p) : CPunkt(p) {}
    // Spherical construction as for CPunkt; used for the unit directions of lines and rays.
    CObjPunkt(double a, double b, double c, BOOL bKugel, BOOL bPosition = TRUE)
        : CPunkt(a, b, c, bKugel, bPosition)
    {
    }
    CObjPunkt(const CObjPunkt&) = delete;
    CObjPunkt& operator=(const CObjPunkt&) = delete;
    using CPunkt::operator=;

    // 100·|p|² truncated toward zero; its low 16 bits (0 when it does not fit 64 bits).
    WORD HashKey() const override;
    // Same object or closer than the tolerance, and the same position and edge-end bits.
    BOOL IsEqual(const CRefObject* pAnderer) const override;
    CPunkt& GetPunkt(CPunkt& out) const
    {
        out = *this;
        return out;
    }

    // Version word 1, then the point.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CObjPunkt)

using CPunktRef = CRefPointer<CObjPunkt>;
