// CWandPlatten: the sheathing plates of one side of a wall. This is the least that the building
// computation collects them by and the stud division asks of them: their wall, their panel kind and
// where the joints between the panels lie; the wall-panel subsystem fills them in.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CEbene;
class CWand;

class CWandPlatten : public CKennungsObject
{
    DECLARE_DYNAMIC(CWandPlatten)
public:
    // The panel kind whose joints get studs.
    static constexpr int kStielPlatten = 1;

    // The wall the plates sheathe; null while none.
    CWand* GetWand() const;
    void SetWand(CWand* pWand);
    // The plates dialog's two settings: whether the panels are divided, and the panel kind.
    int GetPlattenTeilung() const { return m_nPlattenTeilung; }
    void SetPlattenTeilung(int nTeilung) { m_nPlattenTeilung = nTeilung; }
    int GetPlattenArt() const { return m_nPlattenArt; }
    void SetPlattenArt(int nArt) { m_nPlattenArt = nArt; }
    // A point on the joint between two panels; the panels' layout sets them.
    void AddStoss(const CPunkt& punkt) { m_Stoesse.push_back(punkt); }
    // The signed distance of every joint from the plane, in the order the joints were added.
    std::vector<double> GetStossWerte(const CEbene& ebene) const;

private:
    CPtr<CWand> m_pWand;
    int m_nPlattenTeilung = 0;
    int m_nPlattenArt = 0;
    std::vector<CPunkt> m_Stoesse;
};
DECLARE_RUNTIME_CLASS_OF(CWandPlatten)

// A removal that goes with a rebuild without the cascade: the object leaves the project store; its
// panels are the timber-frame walls' to let go of once it holds any. Nothing for null.
void EntferneWandPlatten(CWandPlatten* pPlatten);
