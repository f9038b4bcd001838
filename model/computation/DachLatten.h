// The battens and counter-battens of a roof build-up. Each batten layer (CTraglattungschicht) and
// counter-batten layer (CKonterlattungschicht) owns one division over its carrier plane, the face
// of the layer's outer body: CDachlatten_Teilung lays one batten across the slope on every course
// of the plane's tile layout, CKonterlatten_Teilung one counter-batten up the slope over every
// active rafter of the roof plane below. Their patterns give the members kind, cross-section (the
// layer record's "Breite" and thickness) and frame.
//
// A batten's division runs up the slope: a position's value is the distance of its course line
// from the plane through the division's origin square to the slope, so that the member strips the
// division cuts from the roof plane lie along the courses. A counter-batten's division runs along
// the eaves with the rafter division's origin and values.
#pragma once

#include "core/RefPointer.h"
#include "model/computation/LattenTeilung.h"
#include "sprache/common/ids/MemberKindIds.h"

class CKonterlattungschicht;
class CTraglattungschicht;

class CDachlatten_Teilung : public CLattenTeilung
{
    DECLARE_SERIAL(CDachlatten_Teilung)
public:
    // For a read: no side, no layer, no pattern.
    CDachlatten_Teilung() = default;
    // Linked to the side and the layer at once (SetzeDachSchicht); with bSpeichern in the store.
    CDachlatten_Teilung(CWand* pSeite, CTraglattungschicht* pSchicht, BOOL bSpeichern);

    // The lath part, then version 1: the batten layer. The house side is not stored; the layer's
    // next build links it again.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_BATTEN; }

    // A layer of another kind than CTraglattungschicht is refused with the null-pointer text.
    // The layer's outer face 1 becomes the carrier plane; locked (40058 := 2) against the
    // redistribution of the rafters, as the tile layout places the battens.
    void SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht) override;
    // The origin where the plumb line through the reference plane's reference point meets the
    // carrier plane; the axis up the carrier plane's slope.
    void SetzeAchseAusTraegerFlaeche() override;
    // One position for each course of the reference plane's tile layout, at the course line's
    // distance from the origin up the slope; TRUE when there was a course. Without the layout, its
    // division or a carrier plane the division stays empty.
    BOOL Verteilen(CGesbeFla& set) override;
    // The members of the positions, then in a lath set the set's eaves boards made anew; a
    // failure joins the computation's failures.
    void Berechnen(CGesbeFla& set) override;

    CTraglattungschicht* GetSchicht() const { return m_pSchicht; }
    CSchicht* GetTeilungsSchicht() const override;

private:
    CPtr<CTraglattungschicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CDachlatten_Teilung)

class CKonterlatten_Teilung : public CLattenTeilung
{
    DECLARE_SERIAL(CKonterlatten_Teilung)
public:
    CKonterlatten_Teilung() = default;
    CKonterlatten_Teilung(CWand* pSeite, CKonterlattungschicht* pSchicht, BOOL bSpeichern);

    // The lath part, then version 1: the counter-batten layer.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_COUNTER_BATTEN; }

    // A layer of another kind than CKonterlattungschicht is refused with the null-pointer text.
    // Every outer face in turn becomes the carrier plane, so the last one stays.
    void SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht) override;
    // As the batten division's origin; the axis along the carrier plane's level lines.
    void SetzeAchseAusTraegerFlaeche() override;
    // The rafter division on the reference plane gives its origin and a position at the value of
    // each of its active positions; FALSE, nothing placed, without a carrier plane, its reference
    // plane or that division.
    BOOL Verteilen(CGesbeFla& set) override;

    CKonterlattungschicht* GetSchicht() const { return m_pSchicht; }
    CSchicht* GetTeilungsSchicht() const override;

private:
    CPtr<CKonterlattungschicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CKonterlatten_Teilung)

// The batten pattern: "Dachtraglattung", the batten layer's cross-section.
class CDachlatten_HolzMuster : public CHolzMuster
{
    DECLARE_SERIAL(CDachlatten_HolzMuster)
public:
    CDachlatten_HolzMuster() = default;
    // The kind (computed) and the layer record's width and thickness, the width measured from
    // the lower edge; a layer without a record leaves the sizes unset. With bSpeichern in the store.
    CDachlatten_HolzMuster(CWand* pSeite, CTraglattungschicht* pSchicht, BOOL bSpeichern);

    // The pattern's part, then version 1 with nothing after it.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_BATTEN; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_BATTEN; }
    BOOL BautHoelzer() const override { return TRUE; }
    // Along the level lines, up the slope and out of the carrier plane; the origin half a batten
    // below the course line. FALSE without the position's carrier plane or division.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
};
DECLARE_RUNTIME_CLASS_OF(CDachlatten_HolzMuster)

// The counter-batten pattern: "Dachkonterlattung", the counter-batten layer's cross-section.
class CKonterlatten_HolzMuster : public CWandLatten
{
    DECLARE_SERIAL(CKonterlatten_HolzMuster)
public:
    CKonterlatten_HolzMuster() = default;
    CKonterlatten_HolzMuster(CWand* pSeite, CKonterlattungschicht* pSchicht, BOOL bSpeichern);

    // The wall lath part, then version 1 with nothing after it.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_COUNTER_BATTEN; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_COUNTER_BATTEN; }
    // Up the slope along the rafter, out of the carrier plane; the origin at the position's place
    // along the division from the carrier's reference point dropped square onto it, no shift.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
};
DECLARE_RUNTIME_CLASS_OF(CKonterlatten_HolzMuster)
