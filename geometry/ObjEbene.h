// CObjEbene: the shared, stored plane that areas hold by reference.
#pragma once

#include "core/FeldPtr.h"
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

    // Reads the old stored form of a plane selection, a 32-bit count and the planes themselves:
    // each becomes a new shared plane, held by the owner and appended to the selection.
    static void LeseAlteEbenen(CArchive& ar, CRefObjectArray<CObjEbene>& eigentuemer,
                               Feld_Ptr<CObjEbene>& ebenen);
};
DECLARE_RUNTIME_CLASS_OF(CObjEbene)
