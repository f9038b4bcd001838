// CPfette: the purlin pattern, the wall plates, middle, ridge and abutment purlins and bearers that
// carry rafters, lying across their carrier plane. A horizontal purlin (placement kind 0) is placed
// by its pattern point, two of PunktY, PunktZ and Obholz fixed; an ascending purlin follows a carrier
// edge (1) or a house side (2). PunktZ is measured from the active storey's base height h (the lower
// height of its wall heights, 0 without an active storey): wherever the purlin carries its point into
// the model it adds h, and takes it off on the way back.
//
// Its frame and values are here (Pfette.cpp), its contour with the end rules at hips, valleys and
// gables in PfetteKontur.cpp, the faces the roof layers leave out for it in PfetteFehlFlaechen.cpp.
#pragma once

#include "model/positions/OrthogonalHolz.h"
#include "sprache/common/ids/MemberKindIds.h"

class CFlaechenPosition;
class CTraegerKante;
class CWand;
class CZangenTeilung;

class CPfette : public COrthogonalHolz
{
    DECLARE_SERIAL(CPfette)
public:
    // The placement kinds: by the pattern point on the carrier plane, along a carrier edge, along a
    // house side.
    enum : int
    {
        kLageFlaeche = 0,
        kLageKante = 1,
        kLageWand = 2
    };
    // The purlin kinds (Variante) the program itself gives: the abutting purlin of a rafter roof.
    static constexpr int kVarianteAnlauf = 3;

    // The orthogonal member with width kind 0 and thickness kind 1, both 0; EinzelRechtecke 0 and
    // the additional attribute 1, both set; the variant word 1.
    explicit CPfette(int nLageArt = kLageFlaeche, BOOL bSpeichern = FALSE);
    CPfette(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    // The orthogonal part, the placement kind and the tilt mode; the kind choice, the further length
    // and the tilt angle start anew.
    CPfette(const CPfette& andere, BOOL bSpeichern = FALSE);
    // As the plain copy but keeping the kind choice; then the missing one of PunktY, PunktZ and
    // Obholz is computed on the plane (nothing with fewer than two fixed).
    CPfette(const CPfette& andere, const CTraegerFlaeche* pTF, BOOL bSpeichern);

    // Version 5 written; versions 1 to 4 read, each holding fewer of the purlin's values.
    void Serialize(CArchive& ar) override;

    int GetTyp() const override { return 12; }
    // The purlin's positions build its members on their contour faces.
    BOOL BautHoelzer() const override { return TRUE; }
    // "Purlin".
    UINT GetNameID() const override { return IDS_KIND_PURLIN; }
    // 3083 + Variante: "Wall plate", "Middle Purlin", "Ridge Purlin", "Abutment Purlin", "Bearer",
    // then the user's own designations.
    int GetBenutzerBezeichnungId() const override;
    // The purlin dialog's values; throws the null-pointer failure for a cross-section without record.
    void RegisterWerte() override;
    // The purlin sheet's reaction to a changed value is its own; until it comes every change is
    // taken.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;

    // ---- the storey-relative forms of the orthogonal member's computations
    void BerechneObholz(const CTraegerFlaeche* pTF) override;
    BOOL BerechneZ(const CTraegerFlaeche* pTF) override;
    BOOL BerechneY(const CTraegerFlaeche* pTF) override;

    // ---- the member frame
    // Turns the position's contour building back on, then by the placement kind: the horizontal
    // purlin's frame (BerechneFlaechenLage, then the surface member's frame raised by h), or the
    // line of an ascending purlin with its axes turned by the three angles alone.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The horizontal purlin's frame: tilted by the plane's pitch in tilt mode 1, the missing value
    // completed (BerechneAufpunkt), the axes from Winkel1 turned by the plane's direction, Winkel2 and
    // Winkel3. FALSE without a carrier plane.
    virtual BOOL BerechneFlaechenLage(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                      const CBasePosition& position);
    // Whether the cross-section is valid and two of PunktY, PunktZ and Obholz are fixed; FALSE
    // without a cross-section.
    virtual BOOL IstLageBestimmt() const;

    // The plan symbol of a position without members: a square of the width (0.2 for a width below
    // ten times the tolerance) about the reference point, pen 2 on layer 1, flag 1; none otherwise.
    void ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                        const CBasePosition& position) const override;

    // ---- the contour (PfetteKontur.cpp)
    // Supplies a face over the whole plane when none was found, cuts at a fixed start or length,
    // moves the ends at hips, valleys and gables by the settings, makes rectangles and reports the
    // start and length found. A failure keeps the faces of the last completed step and is noted with
    // the computation's failures.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // A rectangle over the whole carrier plane along its reference direction, across the axis by
    // the width's kind: 0 towards +Y, 1 towards -Y, 2 centred. Null without a plane or extent.
    void ErzeugeKonturFlaeche(CRefPointer<CTraegerFlaeche>& pFlaeche, const CBasePosition& position) const;
    // Cuts the faces at a fixed Anfang and a fixed Laenge, the face nearest to each cut ending in it.
    void SchneideAnfangLaenge(CTraegerArray& konturFlaechen, const CBasePosition& position) const;
    // Whether the end rules apply on the plane: always but on a dormer's plane, there only on the
    // sides 2 and 4 of the dormer kinds that allow it.
    BOOL EndenAnpassungErlaubt(const CTraegerFlaeche* pTF) const;
    // Moves the end edges at hips, valleys and gables by the six purlin settings; FALSE, nothing
    // changed, when none applies or the member stands plumb.
    BOOL PasseEndenAn(CTraegerArray& konturFlaechen, const CPunkt& bezug, const CPunkt& x, const CPunkt& y,
                      const CPunkt& z) const;
    // The gable wall at a gable edge: among the house sides of the active storey that define a
    // roof plane, one whose outer face runs parallel to the edge, beside the face along v and
    // overlapping the edge along itself; of several the furthest out at the end flag's end. Null
    // without.
    CWand* SucheGiebelWand(const CTraegerKante& kante, const CPunkt& v, double dMin, double dMax,
                           BOOL bEnde) const;

    // ---- the missing faces (PfetteFehlFlaechen.cpp)
    // On a roof plane the base answer, for an abutment purlin its strip along the house side; in a
    // tie-beam layer the face between its side and the layer's boundary; elsewhere none.
    void FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                      const CBasePosition& position) const override;
    // The abutment purlin's strip along the definition's house side, from the purlin to one metre
    // beyond the plane's lowest line.
    void FehlFlaecheDachflaeche(CTraegerArray& fehlFlaechen, const CFlaechenPosition& position,
                                CWand& definition, const CTraegerFlaeche& tf) const;
    // The face of the tie-beam layer between the member's side face of kind 4 and the layer's
    // outline, as long as the member's extent along its axis.
    void FehlFlaecheZangenlage(CTraegerArray& fehlFlaechen, const CHolz& holz, const CTraegerFlaeche& tf,
                               const CBasePosition& position, const CZangenTeilung& teilung) const;

    int GetLageArt() const { return m_nLageArt; }
    BOOL IstLinienLage() const { return m_nLageArt == kLageKante || m_nLageArt == kLageWand; }
    // Input 40106: 1 tilts the purlin by its carrier plane's pitch.
    BOOL IstGekippt() const { return m_Kippung.m_Value == 1; }
    // Tilted or not, marked computed.
    void SetKippung(BOOL bGekippt);
    BOOL IstVariante3() const { return m_Variante.m_Value == kVarianteAnlauf; }
    // The abutting purlin kind, unless the user chose a kind.
    void SetVariante3WennFrei();

    // Input 40106: 0 not tilted, 1 by the carrier plane's pitch, 2 by the entered Winkel3.
    Int m_Kippung;
    // The user chose the purlin kind in the dialog: the roof-plane definition leaves it alone.
    BOOL m_bVarianteFest = FALSE;
    // A further length of ascending purlins (input 40385), kept and stored.
    Double m_ZusatzMass;
    // The tilt of an ascending purlin, from its line and carrier plane, in radians.
    double m_dKippwinkel = 0.0;

private:
    void SetzePfettenVorgaben();
    // The line of an ascending purlin from P1 to P2, along its carrier edge or its house side.
    BOOL BerechneKantenLage(CPunkt& bezug, const CBasePosition& position);
    BOOL BerechneWandLage(CPunkt& bezug, const CBasePosition& position);
    // Winkel1 and Winkel2 from the line, the tilt angle, and the reference point where the plumb
    // line through P1 moved by PunktY across the line meets the offset plane.
    BOOL BerechneLinienAufpunkt(CPunkt& bezug, const CPunkt& p1, const CPunkt& p2, const CTraegerFlaeche& tf);

    LONG m_nLageArt;
};
DECLARE_RUNTIME_CLASS_OF(CPfette)
