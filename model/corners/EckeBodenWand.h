// CEckeBodenWand: the corner where a floor meets a wall, read with a project and kept in its store.
// This is the least that the corner records need of it: its storey, the owner of its layers, and
// its link to the carrier edge along which it lies. The wall-corner subsystem fills it in.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerKante.h"
#include "values/identity/KennungsObject.h"

class CGeschoss;

class CEckeBodenWand : public CKennungsObject
{
    DECLARE_DYNAMIC(CEckeBodenWand)
public:
    // The storey of the corner's first part, or null.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }

    CTraegerKante* GetTraegerKante() const { return m_pTraegerKante; }
    // Null clears the link.
    void SetTraegerKante(CTraegerKante* pKante) { m_pTraegerKante = pKante; }

private:
    CPtr<CTraegerKante> m_pTraegerKante;
};
DECLARE_RUNTIME_CLASS_OF(CEckeBodenWand)
