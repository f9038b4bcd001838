// CPfette: the purlin pattern, the wall plates and purlins that carry rafters, placed across its
// carrier plane by its height and the timber above it. Its values and stored form are complete; of
// its behaviour this is the least that the roof-plane definitions hand to and take from their
// purlin; the member-kinds subsystem fills the rest in.
#pragma once

#include "model/positions/OrthogonalHolz.h"

class CTraegerFlaeche;

class CPfette : public COrthogonalHolz
{
    DECLARE_SERIAL(CPfette)
public:
    // The placement kind: 0 by the pattern point on the carrier plane; 1 along a carrier edge and
    // 2 along a house side, the ascending purlins that belong to the current storey.
    explicit CPfette(int nPfettenArt = 0);
    int GetPfettenArt() const { return m_nPfettenArt; }

    // Version 5 written; versions 1 to 4 read, each holding fewer of the purlin's values.
    void Serialize(CArchive& ar) override;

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
    // The height and the distance across the plane are entered for the carrier plane; placing the
    // purlin on it is the member kinds'.
    void UebernehmeWerte(double dHoehe, double dAbstand, CTraegerFlaeche* pFlaeche);

    Int m_Kippung;
    // The user chose the purlin kind in the dialog: the roof-plane definition leaves it alone.
    BOOL m_bVarianteFest = FALSE;
    // A further length of ascending purlins (input 40385).
    Double m_ZusatzMass;
    // The tilt of an ascending purlin, from its line and carrier plane, in radians.
    double m_dKippwinkel = 0.0;

private:
    LONG m_nPfettenArt;
};
DECLARE_RUNTIME_CLASS_OF(CPfette)
