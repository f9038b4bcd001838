// CFlugSparren: the verge rafter, the member along a roof plane's verge edge, on one carrier plane
// at a distance from the edge. The distance runs from the edge to the member's far side, so that a
// distance equal to the width puts the member's near side on the edge; verge rafters on one edge are
// ordered by it. The member stands plumb (its sides in vertical planes through the edge) or square
// to the roof plane.
//
// The lines where its sides meet the plane are the seat of its carrier face; the point it gives
// the roof-plane set to move the plane edge out to is its reference point.
#pragma once

#include "model/positions/KantenHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Int.h"

#include <array>

class CKante;
class CObjKante;
class CTraegerFlaeche;
template <class T> class CRefObjectArray;

class CFlugSparren : public C1KantenHolz
{
    DECLARE_SERIAL(CFlugSparren)
public:
    // The edge pattern's defaults, plumb (0, set), the width of kind 1 and 0; with bSpeichern in
    // the project store.
    explicit CFlugSparren(BOOL bSpeichern = FALSE);
    // The other edge pattern's part with its width (of kind 1); a verge rafter's flag with its
    // state. With bSpeichern in the project store.
    CFlugSparren(const C1KantenHolz& andere, BOOL bSpeichern);

    // The one-edge pattern's part, version word 1, the flag as a whole value; versions 1 and 2
    // read alike, any other is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_EDGE_RAFTER; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_EDGE_RAFTER; }
    int GetTyp() const override { return 3; }
    // The cross-section record (40561; the null-pointer failure without one), width (40349),
    // thickness (40350), distance (40351) and the square-to-roof flag (40352).
    void RegisterWerte() override;

    // Whether the member's sides are plumb: the square-to-roof flag is 0.
    BOOL IstLotrecht() const { return m_RechtwinkligerKopf.m_Value == 0; }

    // The member frame: x along the edge turned to its face's direction; z the plane's normal when
    // square to the roof, else square on x in the vertical plane through the edge; y = z x x. The
    // reference point is the edge's start moved across the edge into the plane by (distance -
    // width), then carried along z onto the plane where that line meets it. TRUE, the frame
    // untouched without edge or plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The position's lateral axis turned to point out of the carrier plane across its edge, the
    // edge start moved along it by (distance - width), then, unless square to the roof, carried
    // along the position's height axis onto the plane. FALSE without edge or plane, when the turn
    // cannot be told or the line misses the plane.
    BOOL BerechneBezugsPunkt(CPunkt& punkt, const CBasePosition& position) const;
    // The point the roof-plane set moves the plane edge out to: the reference point, else the
    // position's own.
    CPunkt GetKantenVerschiebungsPunkt(const CBasePosition& position) const;
    // The two lines along the edge where the member's sides meet the carrier plane: through the
    // reference point, and through the point a width across it carried along z onto the plane.
    // FALSE when that line misses the plane.
    BOOL BerechneRandLinien(CKante& erste, CKante& zweite, const CBasePosition& position) const;

    // ---- the member (model/computation/FlugSparrenFlaechen.cpp)
    BOOL BautHoelzer() const override { return TRUE; }
    // The member's carrier face (BildeTraegerFlaechen) with the set's opening areas taken off.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;
    // The carrier face between the two seat lines, appended to flaechen. Each end is cut where the
    // seat lines meet the first verge rafter on the neighbouring edge of the plane (a mitre, only
    // while this one is the first on its own edge, and only with a neighbour of width and
    // thickness), else the neighbouring edge's line, else the square across the edge at the
    // edge's end. The end edges take the neighbour's mitre head, the head of a neighbouring eaves
    // edge (at the lower end of a sloped edge) or ridge edge (at its upper end), else a plumb
    // head. A member farther from the edge than it is wide and not mitred has the areas taken off
    // (its faces' edges along it then carry no head). TRUE, nothing added, without edge, plane,
    // outline or neighbouring edges; FALSE when a seat line misses the plane.
    BOOL BildeTraegerFlaechen(CTraegerArray& flaechen, const CBasePosition& position,
                              const CRefObjectArray<CTraegerFlaeche>& abzuziehen) const;
    // The faces stay as the carrier face gave them: its ends are the cuts.
    void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }
    void BegradigeKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }
    // The body faces that face like the plane (normals within 0.01), dropped vertically onto it,
    // of more than the least area, their edges of kind 10 with a square head (square to the roof)
    // or a plumb one.
    void GetAuflageFlaechen(CTraegerArray& flaechen, CHolz* pHolz, CTraegerFlaeche* pFlaeche,
                            int nArt) const override;
    // A new edge the caller owns along the member's eaves-boarding seat: the first edge of the first
    // body face of that kind that runs along the member. For a verge rafter, and for a rafter with a
    // body when bMitSparren; null otherwise and without such a face.
    static CObjKante* GetSchalungsKante(const CHolz& holz, BOOL bMitSparren);

    // The divisions of both of the member's carrier planes are computed again.
    void TraegerNeuBerechnen(CBasePosition* pPosition) override;

    // Input 40352: 0 the member's sides plumb, 1 the member square to the roof plane; the rafters
    // ending at the plane edge the verge rafter moves get a plumb or a square head alike.
    Int m_RechtwinkligerKopf;

private:
    // The frame of the position as Init_Berechnung gives it.
    std::array<CPunkt, 4> Rahmen(const CBasePosition& position) const;
    BOOL BerechneRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position) const;
};
DECLARE_RUNTIME_CLASS_OF(CFlugSparren)
