// CStoerung: the obstruction, the hole an opening cuts into a carrier plane: a rectangle of a
// reference point, a width, a height and a rotation, measured in the plan frame of one carrier
// plane (origin at its reference point, first axis along its reference direction, heights
// absolute). Every opening owns one; its outline, in world coordinates and dropped onto any carrier
// plane, is what the opening's body, the trimming of member divisions, the layer openings, the
// member overlap tests and the studs beside wall openings work from.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "platform/base/Array.h"
#include "values/Double.h"
#include "values/Winkel.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CTraegerFlaeche;

class CStoerung : public CDialogTarget
{
    DECLARE_SERIAL(CStoerung)
public:
    // Height mode 1, angle 0 (set), everything else 0 and unset, no carrier plane.
    CStoerung();
    // The dialog target's part, the carrier plane, the height mode, the five lengths with their
    // states and flags and the angle.
    CStoerung(const CStoerung& andere);
    CStoerung& operator=(const CStoerung& andere);

    // After the dialog target's part a version word, 2; 1 to 3 read (1 without the angle, 3 as 2).
    // Then the angle, x, y, z, width, height, the carrier plane and the height mode (32-bit).
    void Serialize(CArchive& ar) override;
    // The inline form of an opening's own version 1: x, y, z, width, height, the carrier plane and
    // the height mode, without the dialog target's part and without a version word.
    void SerializeEingebettet(CArchive& ar);

    // The reference point, the width, the height and the height mode.
    void GetMasse(CPunkt& punkt, double& dBreite, double& dHoehe, int& nHoehenModus) const;
    // Height mode and carrier plane, the point's coordinates into x, y, z (their states kept), and
    // width and height marked set.
    void SetMasse(const CPunkt& punkt, double dBreite, double dHoehe, int nHoehenModus,
                  CTraegerFlaeche* pTraegerFlaeche);
    CTraegerFlaeche* GetTraegerFlaeche() const;
    void SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche);
    // (x, y, z) in the own plane's plan frame.
    CPunkt GetBezugspunkt() const { return CPunkt(m_X.m_Value, m_Y.m_Value, m_Z.m_Value); }
    double GetBreite() const { return m_Breite.m_Value; }
    double GetHoehe() const { return m_Hoehe.m_Value; }
    int GetHoehenModus() const { return m_nHoehenModus; }

    // The hole outline into an array the caller passes empty and whose new points it deletes: the
    // four corners P, P + (w, 0, 0), that + D, P + D with D the height vector at the own plane's
    // pitch (with height mode other than 0 the height is the plan extent, stretched onto the
    // slope), turned about the vertical through P by the angle. With a target plane (else the own
    // plane) the corners are then carried into world coordinates and, unless the target stands
    // vertical, dropped plumb onto it; without any plane they stay in the own frame.
    void BildeLochKontur(CArray<CPunkt*, CPunkt*>& punkte, const CTraegerFlaeche* pZiel) const;
    // The same corners appended as new shared points.
    void BildeLochPunkte(CRefObjectArray<CObjPunkt>& punkte, const CTraegerFlaeche* pZiel) const;
    // The same corners as values.
    std::vector<CPunkt> GetLochKontur(const CTraegerFlaeche* pZiel = nullptr) const;
    // The reference point in world coordinates; TRUE when its height was taken from the target
    // plane, FALSE (the height as converted) when the target stands vertical or is missing.
    BOOL ProjiziereBezugspunkt(CPunkt& punkt, const CTraegerFlaeche* pZiel) const;

    Double m_X;
    Double m_Y;
    Double m_Z;
    Double m_Breite;
    Double m_Hoehe;
    // About the vertical through the reference point, radians.
    Winkel m_Winkel;

private:
    void SerializeWerte(CArchive& ar);

    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    // 0: the height runs along the sloped plane; else it is the plan extent.
    LONG m_nHoehenModus = 1;
};
DECLARE_RUNTIME_CLASS_OF(CStoerung)
