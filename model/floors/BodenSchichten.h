// The floor layer sets of a storey: CBodenschichten, the layers of the storey's joist layer, which
// also holds the storey's floor build-ups (CBodenaufbauschichten) and ceiling sub-constructions
// (CUnterbauschichten), and the floor-plate carrier arrays of a storey. This is the least the
// storey needs: the sets with their stored form; the floor subsystem fills in the build-ups, their
// regions and the carrier arrays.
#pragma once

#include "model/layers/Schichten.h"

class CGeschoss;

class CBodenaufbauschichten : public CSchichten
{
    DECLARE_DYNAMIC(CBodenaufbauschichten)
};
DECLARE_RUNTIME_CLASS_OF(CBodenaufbauschichten)

class CUnterbauschichten : public CSchichten
{
    DECLARE_DYNAMIC(CUnterbauschichten)
};
DECLARE_RUNTIME_CLASS_OF(CUnterbauschichten)

class CBodenschichten : public CSchichten
{
    DECLARE_SERIAL(CBodenschichten)
public:
    CBodenschichten() = default;
    explicit CBodenschichten(CGeschoss* pGeschoss);
    ~CBodenschichten() override;

    // The layer set, then version 2: the build-ups, the sub-constructions and the storey; version 1
    // held the storey only.
    void Serialize(CArchive& ar) override;

    // The layers go, and the build-ups and sub-constructions with them.
    void Leeren();

    CRefObjectArray<CBodenaufbauschichten> m_Bodenaufbauten;
    CRefObjectArray<CUnterbauschichten> m_Unterbauten;
    CPtr<CGeschoss> m_pGeschoss;
};
DECLARE_RUNTIME_CLASS_OF(CBodenschichten)

// The carrier planes of a storey's floor plates.
class CBodenplatten_Traegerflaeche_Array : public CRefObject
{
    DECLARE_DYNAMIC(CBodenplatten_Traegerflaeche_Array)
};
DECLARE_RUNTIME_CLASS_OF(CBodenplatten_Traegerflaeche_Array)
