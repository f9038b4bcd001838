// CHolzMuster: a member pattern, the kind and values from which a position makes its members, with
// the neutral answers of the steps a member kind overrides (its frame, its contour, its missing
// faces; the contour and missing-face steps in HolzMusterKontur.cpp and HolzMusterFehlFlaechen.cpp),
// and the point-placed pattern CAufPunktHolz (AufPunktHolz.cpp).
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/KopfMuster.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/Traufschalung.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include "values/target/DialogTarget.h"

#include <vector>

class CAffineAbbildung;
class CFlaeche;
class CBasePosition;
class CGOFlaeche;
class CHolz;
class CHolzMultiPlane;
class CKantenPosition;
class CMultiPlane;
class CObjKante;
class CTraegerArray;
class CTraegerFlaeche;
class CTraegerKante;
class CTeilung;
template <class T> class CRefObjectArray;

class CHolzMuster : public CDialogTarget
{
    DECLARE_SERIAL(CHolzMuster)
public:
    // A default cross-section, head patterns of one square cut each, the feature 0 and set, every
    // other value 0 and unset; with bSpeichern in the project store.
    explicit CHolzMuster(BOOL bSpeichern = FALSE);
    // The defaults with the given width and thickness in the cross-section.
    CHolzMuster(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    // The defaults, then CopyFrom the other.
    CHolzMuster(const CHolzMuster& andere, BOOL bSpeichern = FALSE);
    CHolzMuster& operator=(const CHolzMuster&) = delete;

    // The other's cross-section, head elements, angles, variant and attributes, each as an object
    // of its own; the feature and the end-cut values keep their defaults.
    void CopyFrom(const CHolzMuster& andere);

    // Version 8 written; versions 2 to 8 read. Versions 2 to 4 hold the width and thickness in
    // their own stored forms, read into the pattern's cross-section. Version 1 held the head
    // patterns in an older form that is not read.
    void Serialize(CArchive& ar) override;
    void CreateValueMap() override;
    // The additional attribute (40661).
    void RegisterWerte() override;

    // A new pattern of the same class (of the nearest base class that can be made for a class that
    // cannot be), CopyFrom this one. The caller owns it.
    CHolzMuster* ErzeugeKopie() const;

    // The numeric code of the member kind, by which a division carries patterns that the user or an
    // opening gave its positions onto the positions that replace them; 0 for the plain pattern.
    virtual int GetTyp() const { return 0; }

    // ---- the pattern's own operations, which the member kinds override
    // The text id of the kind's name as the user sees it.
    virtual int GetBenutzerBezeichnungId() const;
    // The variant's value; its state stays.
    virtual void SetVariante(int nVariante) { m_Variante.m_Value = nVariante; }
    virtual int GetZusatzAngabe() const { return m_ZusatzAngabe.m_Value; }
    virtual void SetZusatzAngabe(const Int& zusatzAngabe);
    // The cross-section, null only after a read of a record that held none.
    virtual Dimension* GetDimension() const { return m_pQuerschnitt; }
    // Takes the cross-section (a null one leaves the old) and sets its material flag.
    virtual void SetDimension(Dimension* pDimension);
    // A profiled cross-section of a kind that checks materials, whose record is of material code 2.
    virtual BOOL IstWerkstoff2() const;
    // The kinds whose members may be of a material with a pen and layer of its own answer TRUE.
    virtual BOOL WerkstoffPruefen() const { return FALSE; }
    // The width object of the cross-section as its orientation shows it. A pattern without a
    // cross-section takes an empty rectangle first: the one operation that makes one. The
    // read-only form answers the same object.
    virtual CBreite* GetBreite();
    const CBreite* GetBreite() const;
    // The thickness object likewise; without a cross-section it throws.
    virtual CStaerke* GetStaerke();
    const CStaerke* GetStaerke() const;
    // The thickness in metres.
    virtual double GetStaerkeMass() const { return GetStaerke()->GetWert(); }
    // Each sets the size only when it changes, so an unchanged value marks nothing modified.
    virtual void SetBreite(double dBreite);
    virtual void SetStaerke(double dStaerke);
    virtual void SetQuerschnitt(double dBreite, double dStaerke);
    // Whether width and thickness both exceed the tolerance.
    virtual BOOL IstQuerschnittGueltig() const;
    // The head patterns of the member's start and far end.
    virtual CKopfMuster* GetKopfMusterAnfang() const { return m_pKopfMusterAnfang; }
    virtual CKopfMuster* GetKopfMusterEnde() const { return m_pKopfMusterEnde; }
    // The head pattern reduced to one cut of the code.
    virtual void SetKopfMusterAnfang(int nCode);
    virtual void SetKopfMusterEnde(int nCode);
    virtual Int GetZusatzTyp() const { return m_ZusatzTyp; }
    // The orientation angles in radians: entered by the user with bEingegeben, else set by the
    // program.
    virtual void SetWinkel1(double dRadiant, BOOL bEingegeben);
    virtual void SetWinkel2(double dRadiant, BOOL bEingegeben);
    virtual void SetWinkel3(double dRadiant, BOOL bEingegeben);
    virtual void GetWinkel(double& dWinkel1, double& dWinkel2, double& dWinkel3) const;
    // The angles' value objects, whose states tell an angle given from one computed.
    const Winkel& GetWinkel1Wert() const { return m_Winkel1; }
    const Winkel& GetWinkel2Wert() const { return m_Winkel2; }
    const Winkel& GetWinkel3Wert() const { return m_Winkel3; }
    // The three angles of the rotation that takes the model's x and y axes to the given
    // directions.
    virtual void BerechneWinkel(const CPunkt& x, const CPunkt& y);
    // Appends the member's missing faces in the carrier plane: those of its body's faces that lie in
    // it, of its bounding box for a profiled cross-section; none without a body.
    virtual void FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                              const CBasePosition& position) const;
    // Appends the missing faces in the carrier plane of the body's faces that face its way: each
    // face moved onto the plane, where it covers more than half a thousandth of a square metre.
    virtual void FehlFlaechenSchnitt(CTraegerArray& fehlFlaechen, const CTraegerFlaeche& tf,
                                     const CMultiPlane* pKoerper) const;
    // Appends the body's faces that lie in the carrier plane (within a hundred times the tolerance;
    // off the plane too when KoplanarOhneAbstand) facing its way, or against it when LiegtAufTraeger
    // (each then turned to the plane's way), their edges contour edges with a head.
    virtual void FehlFlaechenKoplanar(CTraegerArray& fehlFlaechen, const CHolzMultiPlane* pKoerper,
                                      const CTraegerFlaeche& tf) const;
    // The graphic face the pattern gives its position, and its flag; none for the plain pattern.
    virtual void ErzeugeFlaeche(CRefPointer<CGOFlaeche>& pFlaeche, int& nFlag,
                                const CBasePosition& position) const;
    // Whether the members stand upright on their carrier plane: FALSE when their width direction
    // runs along the normal of a vertical or level plane, or plumb on an inclined one; TRUE
    // without a plane.
    virtual BOOL IstHochkant(const CBasePosition& position) const;
    // The kind's own contour faces from the computation's faces of the carrier plane; the plain
    // pattern has none and answers FALSE.
    virtual BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                            const CTraegerArray& flaechen) const
    {
        (void)konturFlaechen, (void)position, (void)flaechen;
        return FALSE;
    }
    // The contour faces of a member between the two roof sides of an edge position, from the
    // planes the computation gathered for each side; 1 when built, 0 when nothing could be. The
    // plain pattern has none.
    virtual int ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                                      const CTraegerArray& seiteA, const CTraegerArray& seiteB)
    {
        (void)konturFlaechen, (void)position, (void)seiteA, (void)seiteB;
        return 0;
    }
    virtual void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
    {
        (void)konturFlaechen, (void)position;
    }
    // Whether the position builds the kind's members on contour faces. A kind whose member
    // building is still to come answers FALSE: its positions keep the members they have.
    virtual BOOL BautHoelzer() const;
    // The frame of the position's members: length, width and thickness directions and the
    // reference point. The member kinds that place members by their pattern answer TRUE, and
    // complete the values they compute from the carrier plane on the way; the plain pattern
    // cannot tell the frame and leaves it.
    virtual BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                 const CBasePosition& position)
    {
        (void)x, (void)y, (void)z, (void)bezug, (void)position;
        return FALSE;
    }
    // Finishes the body the member core built for the position's member; a hip-rafter pattern
    // keeps its bodies.
    virtual void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) { (void)position, (void)holz; }
    // The member was machined by hand on the member-editing sheet (cut off at an edge or at
    // members); the hip and verge rafter patterns answer it, the others need nothing.
    virtual void VonHandBearbeitet(CHolz& holz) { (void)holz; }
    // Keeps the face groups (a face with the other face of its number) whose extent across the
    // member is its width when it stands upright, else its thickness.
    virtual void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const;
    // Drops faces of two corners or fewer and makes each end of the others one straight edge
    // between its outermost corners along the member.
    virtual void BegradigeKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const;
    // In mode 1: each face replaced by its rectangle in the member frame, or all faces by one.
    // Rectangles with an extent below the tolerance are dropped.
    virtual void KonturFlaechenAlsRechtecke(CTraegerArray& konturFlaechen, short nModus,
                                            const CBasePosition& position) const;
    virtual void KonturFlaecheAlsRechteck(CTraegerArray& konturFlaechen, short nModus,
                                          const CBasePosition& position) const;
    // The end-cut dialog page of the start end (pages 1 to 5) or the far end (6 to 10) that fits
    // the end's cut kind is the one enabled; kinds without values of their own enable none.
    virtual void ZeigeKopfSeiteAnfang();
    virtual void ZeigeKopfSeiteEnde();
    virtual void SetMerkmal(int nMerkmal);
    virtual int GetMerkmal() const { return m_Merkmal.m_Value; }
    // Whether the missing faces of a body face that lies parallel to the carrier plane but off it
    // count too.
    virtual BOOL KoplanarOhneAbstand() const { return FALSE; }
    // Whether the members lie on their carrier planes from outside, so that their faces in a plane
    // face against its normal.
    virtual BOOL LiegtAufTraeger() const { return FALSE; }
    virtual BOOL IstKantenSchwelle() const { return FALSE; }
    // The least and the greatest corner of the member's bounding box in its frame; both unchanged
    // without a body.
    virtual void HuellKoerper(CPunkt& minimum, CPunkt& maximum, const CHolz& holz) const;
    // A new edge the caller owns, which a rafter kind's member aligns to; none here.
    virtual CObjKante* GetHolzKante(const CHolz* pHolz, const CBasePosition* pPosition) const
    {
        (void)pHolz, (void)pPosition;
        return nullptr;
    }
    // The plain pattern has no geometry of its own to move.
    virtual void Transformiere(const CAffineAbbildung& abbildung) { (void)abbildung; }
    // The kinds that depend on the position's carrier planes mark their owners for recomputation.
    virtual void TraegerNeuBerechnen(CBasePosition* pPosition) { (void)pPosition; }

    // Appends the member's faces that rest on the carrier plane; the plain pattern has none. The
    // integer is the kind the face-building step takes.
    virtual void GetAuflageFlaechen(CTraegerArray& flaechen, CHolz* pHolz, CTraegerFlaeche* pFlaeche,
                                    int nArt) const
    {
        (void)flaechen, (void)pHolz, (void)pFlaeche, (void)nArt;
    }
    // A new edge the caller owns along the member's axis; none for the plain pattern.
    virtual CObjKante* GetAchsKante(CHolz* pHolz, CKantenPosition* pPosition) const
    {
        (void)pHolz, (void)pPosition;
        return nullptr;
    }

    // The kind of head connection the pattern's members get (the joints the member makes at its
    // ends); 0 none. The member kinds fill it in.
    virtual int GetKopfAnschlussArt() const { return 0; }

    // ---- the sizes in metres, which the member kinds read
    // The cross-section; without one it throws.
    Dimension& GetQuerschnitt() const;
    // The width in metres.
    double GetBreiteMass() const { return GetBreite()->GetWert(); }
    // The first flag of the cross-section's record: 0 when the record fixes the sizes. Throws
    // without a record.
    LONG GetQuerschnittFlag() const;
    // The designation of the cross-section's record, the value of dialog item 40561. Throws the
    // null-pointer failure without a cross-section or a record.
    String& GetQuerschnittsBezeichnung() const;
    // Registers that designation as 40561 with this pattern as its owner: the first value of every
    // member kind whose dialog offers the cross-section record.
    void RegisterQuerschnittsDatensatz();
    // A profiled cross-section, or a record that gives a size of its own.
    BOOL HatQuerschnittsmasse() const;
    // Whether the pattern's members are listed with width and height exchanged.
    BOOL IstBreiteHoeheGetauscht() const { return m_bBreiteHoeheGetauscht; }
    void SetBreiteHoeheGetauscht(BOOL bGetauscht) { m_bBreiteHoeheGetauscht = bGetauscht; }
    // Whether the pattern's members sit on a storey position, which knows their storey.
    BOOL IstGeschossPosition() const { return m_bGeschossPosition; }
    void SetGeschossPosition(BOOL bGeschossPosition) { m_bGeschossPosition = bGeschossPosition; }

    // The value objects of the width and the thickness (the member's height).
    const Double& GetBreitenWert() const { return GetBreite()->m_Wert; }
    const Double& GetStaerkenWert() const { return GetStaerke()->m_Wert; }

    // How the dialog that placed the position cuts the pattern's members: 1 from a position's,
    // 2 from a division point's. Not stored.
    void SetSchnittTyp(int nSchnittTyp) { m_nSchnittTyp = nSchnittTyp; }
    int GetSchnittTyp() const { return m_nSchnittTyp; }

    // Whether the pattern's members carry others that get notches where they rest on them: the
    // additional attribute.
    BOOL IstKervenTraeger() const { return m_ZusatzAngabe.m_Value != 0; }

    // The kind of the pattern within its member kind, which names it to the user.
    Int m_Variante;
    // A kind attribute kept with the pattern; the additional attribute (input 40661) and a further
    // kind attribute.
    Int m_Merkmal;
    Int m_ZusatzAngabe;
    Int m_ZusatzTyp;
    // The end-cut values that the rafter kinds show: per end its kind (index 0 the start, 2 the far
    // end), angle and three lengths. They are neither stored nor copied with the pattern.
    Int m_KopfArt[4];
    Winkel m_KopfWinkel[4];
    Double m_KopfMass1[4];
    Double m_KopfMass2[4];
    Double m_KopfMass3[4];
    // The head patterns of the member's start and far end; never null but after a read of a record
    // that held none.
    CRefPointer<CKopfMuster> m_pKopfMusterAnfang;
    CRefPointer<CKopfMuster> m_pKopfMusterEnde;

protected:
    // The radians of the second angle alone; its degrees and state stay.
    void SetWinkel2Radiant(double dRadiant) { m_Winkel2.m_Value = dRadiant; }
    // The first angle's radians with its degrees; its state stays.
    void SetWinkel1Zahl(double dRadiant) { m_Winkel1.SetRadians(dRadiant); }
    // The angles' value objects, which a kind's dialog edits in place.
    Winkel& GetWinkel1Eingabe() { return m_Winkel1; }
    Winkel& GetWinkel2Eingabe() { return m_Winkel2; }
    Winkel& GetWinkel3Eingabe() { return m_Winkel3; }
    // The value entered by the user.
    static void Eingeben(Double& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    }

private:
    void SetzeVorgaben();
    // Of the five end-cut pages from nErsteSeite on, the one of the cut kind.
    void ZeigeKopfSeite(int nErsteSeite, int nKopfArt);

    // The three orientation angles of the member frame: azimuth, elevation and roll.
    Winkel m_Winkel1;
    Winkel m_Winkel2;
    Winkel m_Winkel3;
    BOOL m_bBreiteHoeheGetauscht = FALSE;
    BOOL m_bGeschossPosition = FALSE;
    int m_nSchnittTyp = 0;
    CRefPointer<Dimension> m_pQuerschnitt;
};
DECLARE_RUNTIME_CLASS_OF(CHolzMuster)

// ---- steps on contour faces that several member kinds take
// Moves every face by the vector.
void VerschiebeKonturFlaechen(CTraegerArray& konturFlaechen, const CPunkt& verschiebung);
// The edges of every face's outer outline that run along the position's member axis lose their
// head: the member is cut only at its ends.
void EntferneKopfMusterLaengsKanten(CTraegerArray& konturFlaechen, const CBasePosition& position);
// Appends the edges of every face's outer outline; the array's count.
int SammleKonturKanten(CRefObjectArray<CTraegerKante>& kanten, const CTraegerArray& konturFlaechen);
// Appends the wall carrier faces (kind 5) of every wall across a corner of the member's wall; none
// for a member that is not on a wall.
void SammleNachbarwandFlaechen(CTraegerArray& flaechen, const CHolz& holz);
// A new carrier face of the plane's kind over the outer corners of the body face, in their reverse
// order when bWenden, null when nothing of an area is left; the edges of such a missing face made
// contour edges that end plumb.
CRefPointer<CTraegerFlaeche> FehlFlaecheAus(const CFlaeche& flaeche, const CTraegerFlaeche& tf,
                                            bool bWenden = false);
void SetzeFehlFlaechenKanten(CTraegerFlaeche& fehlFlaeche);
// A new carrier face of the plane's kind over the corners, which it takes; null when they give no
// area.
CRefPointer<CTraegerFlaeche> TraegerFlaecheUeber(CRefObjectArray<CObjPunkt>& ecken,
                                                 const CTraegerFlaeche& tf);
// Appends every member of the project store that crosses the carrier plane, of the kinds in the
// filter when one is given (kind-name ids), and the missing faces it leaves in the plane: where its
// body's section with the plane lies within the plane's outline, else, for a purlin or a bottom
// plate that runs square into the plane, where its cross-section carried along it meets the plane.
// Members of the plane itself, of a wall parallel to the plane's wall and edge sills do not cross.
void SchneidendeHoelzer(CRefObjectArray<CHolz>& hoelzer, CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf,
                        const std::vector<UINT>* pArtFilter = nullptr);

// A pattern whose members are placed at a point of their carrier plane and turned by the pattern's
// three angles: the base of the face-placed members and of free timber.
class CAufPunktHolz : public CHolzMuster
{
    DECLARE_SERIAL(CAufPunktHolz)
public:
    // The pattern's forms with the point at the origin, unset; each enters the store with
    // bSpeichern only once it is whole. The copy takes the other's point into values of its own.
    explicit CAufPunktHolz(BOOL bSpeichern = FALSE);
    CAufPunktHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    CAufPunktHolz(const CAufPunktHolz& andere, BOOL bSpeichern = FALSE);
    CAufPunktHolz& operator=(const CAufPunktHolz&) = delete;

    // Version 1 written; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;
    int GetTyp() const override { return 0; }
    // The frame turned from the model axes by the three angles (the inverse of BerechneWinkel),
    // at the point carried into the carrier plane; FALSE without a carrier plane, which leaves
    // the frame.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // The point in the carrier plane's plan frame, each coordinate set.
    virtual void SetPunkt(const CPunkt& punkt);
    CPunkt GetPunkt() const;
    // The point in model coordinates: its plan coordinates turned by the plane's direction and
    // moved by its reference point; the height stays.
    CPunkt GetPunktInEbene(const CTraegerFlaeche* pTF) const;
    // The height's value object, which strut trestles edit in place.
    Double& GetZWert() { return m_PunktZ; }
    const Double& GetZWert() const { return m_PunktZ; }

    // The point in the carrier plane's frame: along the plane, its distance across the plane and
    // its height.
    Double m_PunktX;
    Double m_PunktY;
    Double m_PunktZ;

protected:
    // The frame whose axes are the columns of the rotation from the three angles, the first
    // turned further by dDrehung, at the point carried into the carrier plane.
    void SetzeRahmen(double dDrehung, const CTraegerFlaeche& tf, CPunkt& x, CPunkt& y, CPunkt& z,
                     CPunkt& bezug) const;
};
DECLARE_RUNTIME_CLASS_OF(CAufPunktHolz)

// The rafter pattern; its eaves boarding is a part of its own. Its dialog (the rafter division's,
// Sparren.cpp) edits the end-cut values of both ends, whose dependent values follow each entry.
class CSparren : public CHolzMuster
{
    DECLARE_SERIAL(CSparren)
public:
    // A rafter square to the eaves (Winkel1 pi/2, still unset) whose far end is cut plumb without
    // offset.
    explicit CSparren(BOOL bSpeichern = FALSE);
    // The other's pattern part and eaves boarding.
    CSparren(const CSparren& andere, BOOL bSpeichern = FALSE);

    // Version 2 written; version 1 held the eaves boarding's length and a number no longer read.
    void Serialize(CArchive& ar) override;
    int GetTyp() const override { return 19; }
    UINT GetNameID() const override { return IDS_KIND_RAFTER; }
    // "Oblique Jack Rafter" when IstSchraeg, else "Rafters".
    int GetBenutzerBezeichnungId() const override;
    // The rafter runs obliquely to the eaves: Winkel1 off a right angle by more than the tolerance.
    BOOL IstSchraeg() const;
    // The rafter's positions build its members on their contour faces.
    BOOL BautHoelzer() const override { return TRUE; }
    // The base's value map, the additional attribute (40661), then RegisterWerte.
    void CreateValueMap() override;
    // The cross-section record (40561; the null-pointer failure without one), width, thickness,
    // the end-cut values of the start end's and the far end's segments, and the first orientation
    // angle, the oblique jack rafter's (40384).
    void RegisterWerte() override;
    // An end-cut value changed: its end's dependent values follow; an entered thickness recomputes
    // both ends under the rafter division's commands for all and for the picked profiles, whose
    // dialog then shows the pages of the kinds.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The dependent values of end 1 (start) or 2 (far end) by its kind, in the side view at the pitch
    // of the roof-timber sheet's current division; nothing without that sheet.
    void BerechneKopfWerte(int nEnde);

    // ---- the member building (model/computation/SparrenRahmen.cpp, SparrenKontur.cpp,
    // SparrenKoerper.cpp)
    // The frame of a rafter at its division position: X up the carrier plane at Winkel1 from the
    // base direction, Z square to the plane, the reference point on the division's axis, moved for
    // an oblique jack rafter. FALSE, nothing written, for another position or without carrier plane
    // or division.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // An oblique jack rafter ends at the side face of its neighbouring rafter; a user-defined
    // trimmer takes out the faces it interrupts.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;
    // The rafter's contour faces are taken as they are.
    void BegradigeKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }
    // The eaves sections at the foot, then per cleat division the seat cut, the notch and the
    // drillings of the cleat that carries the rafter.
    void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) override;
    // A new edge the caller owns: the first edge of the member's first side face (kind 1 or 12)
    // that runs along its X direction; null for another member kind or without body or such edge.
    CObjKante* GetHolzKante(const CHolz* pHolz, const CBasePosition* pPosition) const override;

    // The command whose dialog shows the pattern; not stored.
    void SetDialogBefehl(UINT nBefehl) { m_nDialogBefehl = nBefehl; }
    UINT GetDialogBefehl() const { return m_nDialogBefehl; }

    CTraufschalung m_Traufschalung;

private:
    void SchneideAmNachbarsparren(CTraegerArray& konturFlaechen, CBasePosition& position) const;
    void UnterbrechungDurchWechsel(CTraegerArray& konturFlaechen, CBasePosition& position) const;
    void KorrigiereSchifterBezugspunkt(CPunkt& bezug, const CTeilung& teilung) const;

    UINT m_nDialogBefehl = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSparren)
