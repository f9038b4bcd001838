// CKopfMuster: the head pattern a carrier edge hands to the members that end at it, as far as the
// carrier planes make it: the angle of the cut, stored with the edge. The roof members subsystem
// fills the class in.
#pragma once

#include "core/RefObject.h"

class CKopfMuster : public CRefObject
{
    DECLARE_SERIAL(CKopfMuster)
public:
    CKopfMuster() = default;
    explicit CKopfMuster(double dWinkel) : m_dWinkel(dWinkel) {}
    // The angle in radians of the cut at the edge.
    double GetWinkel() const { return m_dWinkel; }

    // Version word 1, then the angle.
    void Serialize(CArchive& ar) override;

private:
    double m_dWinkel = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CKopfMuster)
