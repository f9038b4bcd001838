// CKopfMuster: the head pattern a carrier edge hands to the members that end at it, as far as the
// carrier planes make it: the angle of the cut. The roof members subsystem fills the class in.
#pragma once

#include "core/RefObject.h"

class CKopfMuster : public CRefObject
{
public:
    explicit CKopfMuster(double dWinkel) : m_dWinkel(dWinkel) {}
    // The angle in radians of the cut at the edge.
    double GetWinkel() const { return m_dWinkel; }

private:
    double m_dWinkel;
};
DECLARE_RUNTIME_CLASS_OF_AS(CKopfMuster, RUNTIME_CLASS(CRefObject))
