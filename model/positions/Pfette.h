// CPfette: the purlin pattern, the wall plates and purlins that carry rafters, placed across its
// carrier plane by its height and the timber above it. This is the least that the roof-plane
// definitions hand to and take from their purlin; the member-kinds subsystem fills it in.
#pragma once

#include "model/positions/HolzMuster.h"

class CTraegerFlaeche;

class CPfette : public COrthogonalHolz
{
    DECLARE_DYNAMIC(CPfette)
public:
    // Purlin kinds 1 and 2 are the special purlins that belong to the current storey.
    explicit CPfette(int nPfettenArt = 0) : m_nPfettenArt(nPfettenArt) {}
    int GetPfettenArt() const { return m_nPfettenArt; }

    // The purlin kind of a rafter roof: it abuts the rafters instead of carrying them.
    static constexpr int kVarianteAnlauf = 3;

    // Input 40106: 1 tilts the purlin by its carrier plane's pitch.
    BOOL IstGekippt() const { return m_Kippung.m_Value == 1; }
    // Tilted or not, marked computed.
    void SetKippung(BOOL bGekippt);
    // The abutting purlin kind, unless the user chose a kind.
    void SetVariante3WennFrei();
    // The height and the timber above are entered; the distance across the plane follows from
    // them on the plane, which the purlin's placement computes, so here it is marked computed.
    void SetLage(double dHoehe, double dObholz, CTraegerFlaeche* pFlaeche);

    Int m_Kippung;
    // The user chose the purlin kind in the dialog: the roof-plane definition leaves it alone.
    BOOL m_bVarianteFest = FALSE;

private:
    int m_nPfettenArt;
};
DECLARE_RUNTIME_CLASS_OF(CPfette)
