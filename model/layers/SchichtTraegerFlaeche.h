// CSchichtTraegerFlaeche: a carrier plane of one layer of a wall or of a storey's floor layers, of
// kind 14 along the layer's face 1, 15 along its face 0, or 16 across its ends, which the storey
// hands to the layer. The least the storeys need: the plane, its layer and the floor it was made
// from; the layer subsystem distributes members on it.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/Schichten.h"

class CHausGrund;

class CSchichtTraegerFlaeche : public CTraegerFlaeche
{
public:
    explicit CSchichtTraegerFlaeche(CSchicht* pSchicht) : m_pSchicht(pSchicht) {}

    CPtr<CSchicht> m_pSchicht;
    CPtr<CHausGrund> m_pBoden;
};
