// CStrebe: the brace that crosses a bay of a timber-frame wall (or a block of bays) from one
// corner region to the opposite one. It rises (direction 0) from the lower corner before to the
// upper corner after along the wall, or falls from the upper corner before to the lower corner
// after. End A is its end at the corner before, end B at the corner after; each is measured from
// its corner along the horizontal bay edge there (a distance) or along the vertical one (a
// height), by the brace type:
//
//   type  text                               end A                end B
//   0     "Diagonal brace"                   corner to corner
//   1     "Between bottom and head plate"    distance             distance
//   2     "Between two studs"                height               height
//   3     "Between stud and head plate"      rising: height       rising: distance
//                                            falling: distance    falling: height
//   4     "Between bottom plate and stud"    rising: distance     rising: height
//                                            falling: height      falling: distance
//
// An end value locates where one of the brace's long edges meets the bay edge (the edge rule):
// type 1 the lower end on the upper edge and the upper end on the lower edge, type 2 the other way
// round, type 3 both on the lower edge, type 4 both on the upper edge. Of the inclination and the
// two end values, two given (state 1) fix the third: the inclination with the lower end, the
// inclination with the upper end, or both ends (the two-point solver); the dialog keeps two of
// the three given. The truss marks its own braces with VomBinder.
#pragma once

#include "model/walls/Gefach.h"

struct SGefachEcke;
struct SGefachKante;

class CStrebe : public CGefachHolz
{
    DECLARE_SERIAL(CStrebe)
public:
    // A diagonal brace, rising, its roll a quarter turn (set); with bSpeichern in the project
    // store.
    explicit CStrebe(BOOL bSpeichern = FALSE);
    // The other's bay-member part, roll, type, additional type, direction, inclination, end values
    // and offsets; not from a truss.
    CStrebe(const CStrebe& andere, BOOL bSpeichern);

    // The bay member's part, then version 5: VomBinder (32 bits), the column and row offsets,
    // type, direction and the four end values. Read also: version 4 with the additional type after
    // the type, versions 3 and 2 the same without VomBinder, version 1 without the offsets either;
    // versions 1 and 2 raise an additional type above 0 by one (a 4 becoming 5). A user joist
    // whose bay-member record was of version 1 has no brace record: its version word 4 belongs to
    // the joist, and the archive steps back before it.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override;
    int GetBenutzerBezeichnungId() const override { return static_cast<int>(GetNameID()); }
    int GetTyp() const override { return 10; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The additional attribute, the cross-section record (40561), thickness and width, type,
    // direction, additional type, inclination, the four end values and the timber above.
    void RegisterWerte() override;
    // The two-of-three rule, the dialog laid out again for a new type or direction, and the brace
    // laid at the strut sheet's first selected bay position (its preview redrawn after a new
    // direction). Always accepts.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK is always accepted and changes nothing: the sheet that opened the dialog takes the values.
    int EndData(UINT nCBID, void* uData) override;
    // Every face moved back by the timber above against its own normal, unless that is 0.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // Laid (below), the frame of the rotation from the carrier plane's direction, the inclination
    // (negated when falling) and the roll, at the reference point. FALSE for any position but a bay
    // position.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    BOOL IstSteigend(const CGefachPosition& position) const override;
    BOOL IstFallend(const CGefachPosition& position) const override;
    // Without an offset both the position's bay; with one the start is the lower bay of one column
    // or the bay before along the wall, the end the other.
    void GetGefache(CGefach*& pAnfang, CGefach*& pEnde, const CGefachPosition& position) const override;
    // The brace laid by its type and the given quantities; FALSE, nothing changed, without a bay
    // with a plane, at an empty outline, a degenerate diagonal or too few given quantities.
    BOOL BerechneLage(const CGefachPosition& position) override;

    // The strut dialog: page 0 with the cross-section record, type, direction, thickness, width,
    // additional type and timber above; page 1 with the inclination and the four end values.
    void ZeigeDialog(UINT nCBID);
    // The end pages and items for the type and direction: page 1 only for a type other than 0
    // (type 0 unsets the end values), there the inclination and each end's active value enabled,
    // the other value disabled; the end items' labels by the direction.
    void StrebenDialogAnpassen();
    // Completes what the strut sheet starts with: without end A and the inclination given, end A
    // becomes given, and end B too; with the inclination alone given, end A.
    void PruefeVorgaben();

    BOOL IstSteigend() const { return m_StrebenRichtung.m_Value == 0; }
    // Whether end A (end B) is measured as a distance, else as a height.
    BOOL IstAbstandA() const;
    BOOL IstAbstandB() const;
    // The value of end A (B) that enters the computation.
    Double& AktiverWertA() { return IstAbstandA() ? m_AbstandA : m_HoeheA; }
    Double& AktiverWertB() { return IstAbstandB() ? m_AbstandB : m_HoeheB; }
    const Double& AktiverWertA() const { return IstAbstandA() ? m_AbstandA : m_HoeheA; }
    const Double& AktiverWertB() const { return IstAbstandB() ? m_AbstandB : m_HoeheB; }

    Int m_StrebenTyp;
    // 0 rising, any other value falling.
    Int m_StrebenRichtung;
    Double m_AbstandA;
    Double m_HoeheA;
    Double m_AbstandB;
    Double m_HoeheB;
    // The brace ends in the bay this many columns and rows further.
    LONG m_nSpaltenVersatz = 0;
    LONG m_nZeilenVersatz = 0;
    // The brace was made by a truss.
    BOOL m_bVomBinder = FALSE;

    // The lower (upper) end's value: end A's (B's) of a rising brace.
    Double& UntererWert() { return IstSteigend() ? AktiverWertA() : AktiverWertB(); }
    Double& ObererWert() { return IstSteigend() ? AktiverWertB() : AktiverWertA(); }

private:
    // A user joist is laid from its end values also when none is given.
    virtual BOOL LegtOhneVorgaben() const { return FALSE; }
    // The corners of the lower and the upper end: of the position's bay, the upper corner after
    // (rising) or before (falling) of the end bay when the brace spans bays.
    BOOL GetEndEcken(const CGefachPosition& position, SGefachEcke& unten, SGefachEcke& oben) const;
    // The solvers on the carrier plane of direction dV (StrebeLage.cpp).
    void LoeseMitUnteremEnde(const SGefachEcke& unten, const SGefachEcke& oben, double dV);
    void LoeseMitOberemEnde(const SGefachEcke& unten, const SGefachEcke& oben, double dV);
    BOOL LoeseMitZweiPunkten(const SGefachEcke& unten, const SGefachEcke& oben);
    // Whether the lower (upper) end value locates the brace's upper long edge.
    BOOL UntenAufOberkante() const;
    BOOL ObenAufOberkante() const;
    // The bay edge at the corner along which the lower (upper) end's value counts.
    const SGefachKante& UntereKante(const SGefachEcke& ecke) const;
    const SGefachKante& ObereKante(const SGefachEcke& ecke) const;
    // The brace's direction at the inclination on a plane of direction dV, and the offset from a
    // point of its upper (lower) long edge to the axis.
    CPunkt Richtung(double dV) const;
    CPunkt Versatz(double dV, BOOL bOberkante) const;
};
DECLARE_RUNTIME_CLASS_OF(CStrebe)
