// CFlaechenHolz: the surface member, placed at its pattern point on a carrier face and lying below
// it by the timber above. The base of the orthogonal members, the trimmers and the infill timbers.
#pragma once

#include "model/positions/HolzMuster.h"
#include "model/positions/Obholz.h"

class CFlaechenHolz : public CAufPunktHolz
{
    DECLARE_SERIAL(CFlaechenHolz)
public:
    // The point-placed pattern's forms with the timber above 0 and unset; each enters the store
    // with bSpeichern only once it is whole. The copy takes the other's timber above and variant
    // word.
    explicit CFlaechenHolz(BOOL bSpeichern = FALSE);
    CFlaechenHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    CFlaechenHolz(const CFlaechenHolz& andere, BOOL bSpeichern = FALSE);

    // Version 2 written; version 1 held the timber above as a bare number.
    void Serialize(CArchive& ar) override;
    // The additional attribute, then the timber above (40413).
    void RegisterWerte() override;

    // Winkel2 takes the plane's slope along the member (SetzeNeigungInLaengsrichtung); the axes
    // are the columns of the rotation from Winkel1 turned by the plane's direction, Winkel2 and
    // Winkel3, at the pattern point carried into the plane. FALSE without a carrier plane, which
    // leaves the frame and the angles.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // The slope of the carrier plane along the member's plan direction (Winkel1 turned by the
    // plane's direction): the elevation between the pattern point and the point one unit further
    // on, both dropped plumb onto the plane. 0 on a level plane and where a plumb line misses it.
    double GetNeigungInLaengsrichtung(const CTraegerFlaeche& tf) const;
    // The radians of Winkel2 take that slope; its degrees and state stay.
    void SetzeNeigungInLaengsrichtung(const CTraegerFlaeche& tf);

    // The timber above the member, square to its carrier plane (input 40413): positive where the
    // member lies below the plane.
    CObholz m_Obholz;
    // The variant word of the member kind: purlins 1, the others 2.
    WORD m_wVariante = 2;
};
DECLARE_RUNTIME_CLASS_OF(CFlaechenHolz)
