// CObjEbene: the shared, stored plane that areas hold by reference.
#pragma once

#include "core/RefObject.h"
#include "geometry/Ebene.h"

class CObjEbene : public CRefObject, public CEbene
{
    DECLARE_SERIAL(CObjEbene)
public:
    CObjEbene() = default;
    explicit CObjEbene(const CEbene& e) : CEbene(e) {}
    CObjEbene(const CObjEbene&) = delete;
    CObjEbene& operator=(const CObjEbene&) = delete;

    // The same plane with the same orientation.
    BOOL IsEqual(const CRefObject* pAndere) const override;
    // d truncated toward zero, low 16 bits.
    WORD HashKey() const override;
    // Version word 1 (read without a check), then the plane.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CObjEbene)
