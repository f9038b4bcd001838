// CBodenPlatten: the plates of floors. This is the least that the member keys, the joist
// division and the ceiling member step need of them: their storey, the floors they cover and their
// layout; the floor subsystem fills them in.
#pragma once

#include "core/RefPointer.h"
#include "model/floors/Boden.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CGeschoss;

class CBodenPlatten : public CKennungsObject
{
    DECLARE_DYNAMIC(CBodenPlatten)
public:
    // The storey of the floor the plates belong to, or null.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }
    // The floors the plates cover, in the order they were added.
    const std::vector<CPtr<CBoden>>& GetBoeden() const { return m_Boeden; }
    void AddBoden(CBoden* pBoden) { m_Boeden.emplace_back(pBoden); }
    // Lays the plates out anew over their floors.
    virtual void Berechnen() {}

private:
    std::vector<CPtr<CBoden>> m_Boeden;
};
DECLARE_RUNTIME_CLASS_OF(CBodenPlatten)
