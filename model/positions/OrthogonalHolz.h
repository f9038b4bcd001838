// COrthogonalHolz: the orthogonal member, a surface member lying across its carrier plane (purlins,
// sills and plates, upright boards, bearers). Of its pattern point's distance across the plane
// (PunktY), its height (PunktZ) and the timber above (Obholz) any two fix the third:
//
//   the offset plane is the carrier plane moved by Obholz against its normal n, the plane through
//   B - Obholz * n (B the carrier plane's reference point); the member's reference point lies in it.
//   Obholz = -(signed distance of the point from the carrier plane), positive below the plane;
//   PunktZ is where the plumb line through the point meets the offset plane;
//   PunktY is where the level line through the point across the member meets it.
//
// A value of state 1 (entered) is fixed; the computations write the one missing value with state 2.
#pragma once

#include "model/positions/FlaechenHolz.h"

class COrthogonalHolz : public CFlaechenHolz
{
    DECLARE_SERIAL(COrthogonalHolz)
public:
    // The surface member's forms with the own values 0 and unset; the copy takes them too.
    explicit COrthogonalHolz(BOOL bSpeichern = FALSE);
    COrthogonalHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    COrthogonalHolz(const COrthogonalHolz& andere, BOOL bSpeichern = FALSE);

    // Version 1 written; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // ---- the missing one of PunktY, PunktZ and Obholz on the carrier plane, written with state
    // 2; without a plane nothing changes (FALSE)
    // Obholz from the pattern point.
    virtual void BerechneObholz(const CTraegerFlaeche* pTF);
    // PunktZ from PunktY and Obholz; FALSE, nothing changed, on a vertical plane or where the plumb
    // line runs along the offset plane.
    virtual BOOL BerechneZ(const CTraegerFlaeche* pTF);
    // PunktY from PunktZ and Obholz, Winkel2 first set to the plane's slope along the member;
    // FALSE, PunktY unchanged, on a level plane or where the level line across the member runs
    // along the offset plane.
    virtual BOOL BerechneY(const CTraegerFlaeche* pTF);

    // ---- two values fixed (state 1) and the third computed; each written value marked changed
    void SetzeYZ(const double& dY, const double& dZ, const CTraegerFlaeche* pTF);
    void SetzeYObholz(const double& dY, const double& dObholz, const CTraegerFlaeche* pTF);
    void SetzeZObholz(const double& dZ, const double& dObholz, const CTraegerFlaeche* pTF);
    // Places the member on the plane again by the two values that fix it, which stay the fixed
    // ones: Y or Z with the timber above when only that pair is fixed, else Y and Z of its point.
    void PlatziereWieder(const CTraegerFlaeche* pTF);

    // Computes the missing value on the position's carrier plane (Obholz when PunktY and PunktZ
    // are fixed, else PunktZ when PunktY and Obholz are, else PunktY) and answers the pattern point
    // in model coordinates; without a carrier plane nothing changes.
    void BerechneAufpunkt(CPunkt& punkt, const CBasePosition& position);

    // Not 0: each contour face of a member becomes a rectangle of its own, else all one (input
    // 40107).
    Int m_EinzelRechtecke;
    // The member's start and length along the carrier plane's horizontal reference direction,
    // from its reference point; computed by the member kind unless fixed.
    Double m_Anfang;
    Double m_Laenge;

private:
    // The plane parallel to the carrier plane through its reference point moved by Obholz against
    // its normal.
    CEbene GetVersatzEbene(const CTraegerFlaeche& tf) const;
};
DECLARE_RUNTIME_CLASS_OF(COrthogonalHolz)
