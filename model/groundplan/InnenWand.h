// CInnenWand: an inner wall, standing against a house side or against another inner wall. This is
// what the house sides and storeys need of it so far: the wall it stands against and its copy; its
// placement, geometry and stored form follow with the inner walls.
#pragma once

#include "model/groundplan/Wand.h"

class CInnenWand : public CWand
{
    DECLARE_DYNAMIC(CInnenWand)
public:
    CInnenWand() = default;
    CInnenWand(const CInnenWand& quelle, CHausGrund* pHausGrund) : CWand(quelle, pHausGrund) {}

    // The wall it stands against.
    CWand* GetParent() const { return m_pParent; }
    void SetParent(CWand* pParent) { m_pParent = pParent; }

private:
    CPtr<CWand> m_pParent;
};
DECLARE_RUNTIME_CLASS_OF(CInnenWand)
