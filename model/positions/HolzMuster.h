// CHolzMuster: a member pattern, the kind and values from which a position makes its members, and
// the point-based patterns CAufPunktHolz, CFlaechenHolz and COrthogonalHolz. Their values and
// stored forms are complete; of their behaviour this is the least that the member keys and the
// roof-plane definitions read of them; the member-kinds subsystem fills the rest in.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/KopfMuster.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/Obholz.h"
#include "model/positions/Traufschalung.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include "values/target/DialogTarget.h"

class CBasePosition;
class CHolz;
class CTeilungsPosition;

class CHolzMuster : public CDialogTarget
{
    DECLARE_SERIAL(CHolzMuster)
public:
    // A new pattern's attribute is 0 and set; every other value is 0 and unset.
    CHolzMuster();
    // The other's values (value, state and unit), with a cross-section and head patterns of its own;
    // in no store and with no dialog.
    CHolzMuster(const CHolzMuster& andere);
    CHolzMuster& operator=(const CHolzMuster&) = delete;

    // Version 8 written; versions 2 to 8 read. Versions 2 to 4 hold the width and thickness in
    // their own stored forms, read into the pattern's cross-section. Version 1 held the head
    // patterns in an older form that is not read.
    void Serialize(CArchive& ar) override;

    // A new pattern of the same class (of the nearest base class that can be made for a class that
    // cannot be) with this pattern's values, a cross-section and head patterns of its own. The
    // caller owns it.
    CHolzMuster* ErzeugeKopie() const;

    // The angle the pattern's members are turned by on their carrier plane; a division gives its
    // pattern a right angle when it takes a carrier plane.
    void SetWinkel(double dRadiant) { m_Winkel.SetBogenmass(dRadiant); }
    double GetWinkel() const { return m_Winkel.m_Value; }
    // The pattern's cross-section, null when it has none; a null one leaves the old.
    Dimension* GetDimension() const { return m_pDimension; }
    void SetDimension(Dimension* pDimension)
    {
        if (pDimension)
            m_pDimension = pDimension;
    }
    // The cross-section, made as an empty rectangle when the pattern has none: the one home of the
    // pattern's width and thickness.
    Dimension& GetQuerschnitt() const
    {
        if (!m_pDimension)
            m_pDimension = new Dimension(0.0, 0.0);
        return *m_pDimension;
    }
    // The width and thickness of the members as the cross-section's orientation shows them.
    double GetBreite() const { return GetQuerschnitt().GetBreite().GetWert(); }
    double GetStaerke() const { return GetQuerschnitt().GetStaerke().GetWert(); }
    // Whether width and thickness both exceed the tolerance.
    BOOL IstQuerschnittGueltig() const;
    // The first flag of the cross-section's record: 0 when the record fixes the sizes. Throws
    // without a record.
    LONG GetQuerschnittFlag() const;
    // Whether the pattern's members are listed with width and height exchanged.
    BOOL IstBreiteHoeheGetauscht() const { return m_bBreiteHoeheGetauscht; }
    void SetBreiteHoeheGetauscht(BOOL bGetauscht) { m_bBreiteHoeheGetauscht = bGetauscht; }
    // Whether the pattern's members sit on a storey position, which knows their storey.
    BOOL IstGeschossPosition() const { return m_bGeschossPosition; }
    void SetGeschossPosition(BOOL bGeschossPosition) { m_bGeschossPosition = bGeschossPosition; }

    // The cross-section's stored width and thickness (the member's height); setting one enters it.
    const Double& GetBreitenWert() const { return GetQuerschnitt().Breite.m_Wert; }
    const Double& GetStaerkenWert() const { return GetQuerschnitt().Staerke.m_Wert; }
    void SetBreite(double dBreite) { Eingeben(GetQuerschnitt().Breite.m_Wert, dBreite); }
    void SetStaerke(double dStaerke) { Eingeben(GetQuerschnitt().Staerke.m_Wert, dStaerke); }

    // The kind of the pattern within its member kind, which names it to the user.
    Int m_Variante;
    // A kind attribute kept with the pattern; the additional attribute (input 40661) and a further
    // kind attribute.
    Int m_Merkmal;
    Int m_ZusatzAngabe;
    Int m_ZusatzTyp;
    // Whether the pattern's members carry others that get notches where they rest on them: the
    // additional attribute.
    BOOL IstKervenTraeger() const { return m_ZusatzAngabe.m_Value != 0; }
    // The head patterns of the member's start and far end; null while none was given.
    CRefPointer<CKopfMuster> m_pKopfMusterAnfang;
    CRefPointer<CKopfMuster> m_pKopfMusterEnde;

    // The head list reset to one head of the code; the code of that head, 0 while the list was
    // never reset.
    void SetzeKopfCode(int nCode) { m_nKopfCode = nCode; }
    int GetKopfCode() const { return m_nKopfCode; }

    // The frame of the position's members: length, width and thickness directions and the
    // reference point. The member kinds that place members by their pattern answer TRUE; the plain
    // pattern cannot tell the frame and leaves it.
    virtual BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                 const CBasePosition& position) const
    {
        (void)x, (void)y, (void)z, (void)bezug, (void)position;
        return FALSE;
    }

    // The pattern's code, by which a division carries patterns that the user or an opening gave
    // its positions onto the positions that replace them; 0 here, the member kinds give theirs.
    virtual int GetCode() const { return 0; }

    // The kind of head connection the pattern's members get (the joints the member makes at its
    // ends); 0 none. The member kinds fill it in.
    virtual int GetKopfAnschlussArt() const { return 0; }
    // The body of the position's member was computed; a hip-rafter pattern keeps its bodies.
    virtual void KoerperBerechnet(CBasePosition& position, CHolz& holz) { (void)position, (void)holz; }

protected:
    static void Eingeben(Double& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    }

private:
    // The pattern part of the other's values, with a cross-section and head patterns of its own.
    void UebernimmWerte(const CHolzMuster& andere);

    // The first and the two further orientation angles of the member frame.
    Winkel m_Winkel;
    Winkel m_Winkel2;
    Winkel m_Winkel3;
    int m_nKopfCode = 0;
    BOOL m_bBreiteHoeheGetauscht = FALSE;
    BOOL m_bGeschossPosition = FALSE;
    mutable CRefPointer<Dimension> m_pDimension;
};
DECLARE_RUNTIME_CLASS_OF(CHolzMuster)

// A pattern placed by a reference point that it keeps as three values.
class CAufPunktHolz : public CHolzMuster
{
    DECLARE_SERIAL(CAufPunktHolz)
public:
    // Version 1 written; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // The height of the reference point.
    virtual double GetAufpunktZ() const { return 0.0; }

    // The pattern point in the carrier plane's frame: along the plane, its distance across the
    // plane and its height.
    Double m_PunktX;
    Double m_PunktY;
    Double m_PunktZ;
};
DECLARE_RUNTIME_CLASS_OF(CAufPunktHolz)

// A member placed on a carrier face, below it by the timber above.
class CFlaechenHolz : public CAufPunktHolz
{
    DECLARE_SERIAL(CFlaechenHolz)
public:
    // Version 2 written; version 1 held the timber above as a bare number.
    void Serialize(CArchive& ar) override;

    // The timber above the member, square to its carrier plane.
    CObholz m_Obholz;
    // The variant word of the member kind: purlins 1, the others 2.
    WORD m_wVariante = 2;
};
DECLARE_RUNTIME_CLASS_OF(CFlaechenHolz)

// A member lying across its carrier plane.
class COrthogonalHolz : public CFlaechenHolz
{
    DECLARE_SERIAL(COrthogonalHolz)
public:
    // Version 1 written; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // Not 0: each contour face of a member becomes a rectangle of its own (input 40107).
    Int m_EinzelRechtecke;
    // The member's start and length along the carrier plane's horizontal reference direction.
    Double m_Anfang;
    Double m_Laenge;
};
DECLARE_RUNTIME_CLASS_OF(COrthogonalHolz)

// The rafter pattern; its eaves boarding is a part of its own.
class CSparren : public CHolzMuster
{
    DECLARE_SERIAL(CSparren)
public:
    // Version 2 written; version 1 held the eaves boarding's length and a number no longer read.
    void Serialize(CArchive& ar) override;

    CTraufschalung m_Traufschalung;
};
DECLARE_RUNTIME_CLASS_OF(CSparren)

// The pattern classes that the member tells apart by class: trimmers and filling timbers.
#define TAM_DECLARE_HOLZMUSTER(class_name)                                                                   \
    class class_name : public CHolzMuster                                                                    \
    {                                                                                                        \
        DECLARE_DYNAMIC(class_name)                                                                          \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

TAM_DECLARE_HOLZMUSTER(CWechsel)
TAM_DECLARE_HOLZMUSTER(CFuellHolz)
TAM_DECLARE_HOLZMUSTER(CFreiesHolz)

#undef TAM_DECLARE_HOLZMUSTER

// The corner post of a wall corner, the strongest position of a division. Bit 0 of its corner flags
// marks the post that stands in the corner itself; the wall corners set them, and the corner that
// placed the post with the post's number among its posts.
class CEckPfosten : public CHolzMuster
{
    DECLARE_DYNAMIC(CEckPfosten)
public:
    BOOL IstEcke() const { return (m_nEckFlags & 1) != 0; }
    // The same post of the same corner: one the corner placed before.
    BOOL IstGleicherPfosten(const CEckPfosten& anderer) const
    {
        return m_pEcke == anderer.m_pEcke && m_nIndex == anderer.m_nIndex;
    }
    int m_nEckFlags = 0;
    CPtr<CDialogTarget> m_pEcke;
    int m_nIndex = 0;
};
DECLARE_RUNTIME_CLASS_OF(CEckPfosten)

// The collar-tie pattern. Its own values, and what a pattern copied for one position prepares,
// belong to the collar-tie division; until it fills them in the pattern is its kind alone.
class CZange : public CHolzMuster
{
    DECLARE_SERIAL(CZange)
public:
    // Version 3 written; versions 1 to 3 read: version 1 holds none of the tie's values, version 2
    // only the inversion as a number.
    void Serialize(CArchive& ar) override;
    // Prepares a pattern copied for one position on its own.
    virtual void Initialisiere() {}
    // Computes the four tie points of a ridge tie's position and places the position by them;
    // until the collar-tie division fills it in, the position stays.
    virtual void PlatziereAnZangenPunkten(CTeilungsPosition& position) const { (void)position; }

    // The start cut and the length along the tie's axis, used while entered; whether the
    // suppression of the tie's position is inverted.
    Double m_Anfang;
    Double m_Laenge;
    Int m_Umkehren;
};
DECLARE_RUNTIME_CLASS_OF(CZange)
