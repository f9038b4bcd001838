// CAuswechslungsMultiPlane: the body of an opening, a solid of planar faces that marks the opening
// in the 3D model and in drawings and knows the opening it belongs to. The opening owns its body;
// the body only points back.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/TMultiPlane.h"

class CAuswechslung;

class CAuswechslungsMultiPlane : public CTMultiPlane<CTFlaeche<CObjKante>>
{
    DECLARE_SERIAL(CAuswechslungsMultiPlane)
public:
    // An empty body pointing to the opening; the archive's passes none.
    explicit CAuswechslungsMultiPlane(CAuswechslung* pAuswechslung = nullptr);
    explicit CAuswechslungsMultiPlane(CForReading tag) : CTMultiPlane<CTFlaeche<CObjKante>>(tag) {}

    // A new empty body without an opening.
    CMultiPlane* Clone() const override { return new CAuswechslungsMultiPlane; }
    // After the faces a version word, 1, and the opening as an object reference.
    void Serialize(CArchive& ar) override;

    CAuswechslung* GetAuswechslung() const { return m_pAuswechslung; }
    void SetAuswechslung(CAuswechslung* pAuswechslung) { m_pAuswechslung = pAuswechslung; }

private:
    CPtr<CAuswechslung> m_pAuswechslung;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslungsMultiPlane)
