// CKantenHolz: the pattern of a member that follows a carrier edge, with its two limits along the
// edge; C1KantenHolz lies on one carrier plane at a distance from its edge (verge rafters:
// model/positions/FlugSparren.h, sills, edge joists: model/positions/Randbalken.h), C2KantenHolz on the edge
// between two planes (hip rafters, edge purlins, valley boards; the hip and valley rafter is
// model/roofmembers/GratSparren.h, the valley board model/positions/KehlBohle.h, the edge purlin
// model/positions/KantenPfette.h). The patterns turn the edge into the member frame.
#pragma once

#include "model/positions/HolzMuster.h"
#include "model/positions/Obholz.h"
#include "model/timberframe/WandVersaetze.h"
#include "sprache/common/ids/MemberKindIds.h"

class CBasePosition;
class CFlaeche;
class CTraegerArray;
class CTraegerKante;

class CKantenHolz : public CHolzMuster
{
    DECLARE_SERIAL(CKantenHolz)
public:
    // Both limits 0 and unset.
    CKantenHolz() = default;
    // The pattern's values and both limits copied; in no store.
    CKantenHolz(const CKantenHolz& andere) = default;
    // The pattern part, version word 1, start and end limit; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // The position's y axis turned to point from the carrier edge into the carrier plane; the axis
    // unchanged without edge or plane, or when the turn cannot be told.
    CPunkt GetInnenRichtung(const CBasePosition& position) const;
    // The same turn of y; FALSE, y left, without edge or plane or when the turn cannot be told.
    static BOOL DreheNachInnen(CPunkt& y, const CBasePosition& position);

protected:
    // The edge's start in its current direction; the origin for an edge without one.
    static CPunkt Anfang(const CTraegerKante& kante);

public:
    // The measure along the edge from the first plane's reference point to the member, and the
    // member's total length: computed, or fixed when entered.
    Double m_LaengeZuPfette1;
    Double m_Gesamtlaenge;
};
DECLARE_RUNTIME_CLASS_OF(CKantenHolz)

class C1KantenHolz : public CKantenHolz
{
    DECLARE_SERIAL(C1KantenHolz)
public:
    C1KantenHolz() = default;
    // The edge pattern's part and the distance copied; in no store.
    C1KantenHolz(const C1KantenHolz& andere) = default;
    // The edge pattern's part, version word 1, the distance; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // x along the edge as the carrier plane runs it, z the plane's normal, y = z x x; the
    // reference point the edge's start moved by the distance along y. TRUE.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // Where the member's outer face meets the carrier plane below the edge's start; FALSE without
    // edge, plane or intersection.
    BOOL GetAnschlussPunkt(CPunkt& punkt, const CBasePosition& position) const;

    double GetAbstand() const { return m_Abstand.m_Value; }

    // The distance of the member's reference line from the edge, in the carrier plane.
    Double m_Abstand;
};
DECLARE_RUNTIME_CLASS_OF(C1KantenHolz)

class C2KantenHolz : public CKantenHolz
{
    DECLARE_SERIAL(C2KantenHolz)
public:
    C2KantenHolz() = default;
    // The edge pattern's part and the timber above copied; in no store.
    C2KantenHolz(const C2KantenHolz& andere) = default;
    // The edge pattern's part, version word 1, the timber above; versions 1 and 2 read alike.
    void Serialize(CArchive& ar) override;

    // x along the edge turned to its face's direction, z perpendicular to x in the vertical plane
    // through it pointing up, y = z x x; the reference point the edge's start. TRUE.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The two areas the edge joins, the edge first turned to its face's direction.
    static void GetAnschlussFlaechen(CFlaeche*& pErste, CFlaeche*& pZweite, CTraegerKante& kante);
    // Whether an edge position names the members by the turn of the edge's two planes (hip,
    // valley, or hip at one end and valley at the other): the hip and valley rafter answers TRUE.
    virtual BOOL HeisstNachSeitenwerten() const { return FALSE; }

    // The height of the member above the edge.
    CObholz m_Obholz;
};
DECLARE_RUNTIME_CLASS_OF(C2KantenHolz)

// A sill or plate that follows an edge of its carrier plane (the parallel bottom plate of the
// sill sheets); the timber-frame walls give it its values and member frame.
class CKantenSchwelle : public C1KantenHolz
{
    DECLARE_SERIAL(CKantenSchwelle)
public:
    CKantenSchwelle() = default;
    // The other sill's values copied, the end among them; in no store.
    CKantenSchwelle(const CKantenSchwelle& andere) = default;
    // The edge pattern's part, version word 3, the end and the kind text's id; version 2 had no
    // kind text, version 1 no end.
    void Serialize(CArchive& ar) override;

    // The kind text the user sees ("Verge nog", …); the pattern's own while none was given.
    int GetBenutzerBezeichnungId() const override;
    void SetArtText(UINT nTextId) { m_nArtText = nTextId; }

    // Where the plate ends along its wall, when given.
    Double m_Ende;
    CWandVersaetze m_WandVersaetze;

private:
    UINT m_nArtText = 0;
};
DECLARE_RUNTIME_CLASS_OF(CKantenSchwelle)

// The sill of a timber-frame wall along an edge.
class CKantenSchwelleHRB : public CKantenSchwelle
{
    DECLARE_DYNAMIC(CKantenSchwelleHRB)
};
DECLARE_RUNTIME_CLASS_OF(CKantenSchwelleHRB)
