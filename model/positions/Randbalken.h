// CRandbalken: the edge joist, the member along an edge of a joist layer, on its outer boundary or
// around an opening in it, at its offset from the edge. Its values, stored form, contour and the
// store queries its end cuts need are here (Randbalken.cpp); its frame and end cuts, which read the
// joist division and the bearers, are with the divisions (model/computation/RandbalkenEnden.cpp).
//
// The end cuts: on the outer boundary the member ends square at the edge's two ends, then every
// bearer that lets it (40513 not 0) and lies within 1.1 times its height of the edge's level takes
// its footprint out of it. Around an opening, an end where the edge crosses the joists stops at the
// side face of the nearest joist short of the opening (the division's range end where there is
// none); an end where the edge runs along the joists and the neighbouring opening edge carries an
// edge joist stops at that edge joist's reference face; any other end is cut square at the edge's
// end point.
#pragma once

#include "model/positions/KantenHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Int.h"

class CKantenPosition;
class CTraegerArray;
class CTraegerFlaeche;
class CTraegerKante;

class CRandbalken : public C1KantenHolz
{
    DECLARE_SERIAL(CRandbalken)
public:
    // The one-edge member's defaults, the additional type 0 and set, the width of kind 1 and 0;
    // with bSpeichern in the project store.
    explicit CRandbalken(BOOL bSpeichern = FALSE);
    // The other's one-edge member part and additional type; with bSpeichern in the store.
    CRandbalken(const CRandbalken& andere, BOOL bSpeichern);

    UINT GetNameID() const override { return IDS_KIND_EDGE_JOIST; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_EDGE_JOIST; }
    int GetTyp() const override { return 4; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The edge joist's own additional type stands for the pattern's.
    Int GetZusatzTyp() const override { return m_RandbalkenTyp; }
    // The pattern base's values, then the cross-section record (40561), width (40379), thickness
    // (40380), offset from the edge (40381) and additional type (40377); throws the null-pointer
    // failure without a record.
    void RegisterWerte() override;
    // Every change is taken; OK takes nothing over itself.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    int EndData(UINT nCBID, void* uData) override;
    // The one-edge member part, then version 3 and the additional type; version 2 held the type
    // with its positive values one lower, version 1 none.
    void Serialize(CArchive& ar) override;

    // x along the edge as the carrier plane runs it, z the plane's normal, y = z x x; the reference
    // point the edge's start moved by the offset along y. The edge the planes share keeps its
    // direction. TRUE, the frame untouched without edge or plane.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The member strip cut with the computation's faces, or the strip itself where they cover none
    // of it; each face of number 0. FALSE, nothing added, without a strip.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;
    // The end cuts (see above); nothing without the position's carrier edge and plane. The shared
    // carrier edge keeps its direction: the cuts read it as the plane runs it.
    void ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position) override;

    // The first edge position of the store on the edge, or null.
    static CKantenPosition* FindeKantenPosition(const CTraegerKante* pKante);
    // Whether the position's carrier edge borders an opening: on either side it belongs to a curve
    // that is not the outer curve of its area. FALSE without a carrier edge.
    static BOOL LiegtAnAussparung(const CBasePosition& position);

    // The joint the joists that end against the edge joist get into it, as a trimmer's
    // (CWechsel::GetWechselVerbindung). Not stored: no input sets it yet.
    Int GetWechselVerbindung() const { return m_WechselVerbindung; }
    void SetWechselVerbindung(int nArt) { SetzeGesetzt(m_WechselVerbindung, nArt); }

    // Input 40377: the edge joist's additional type.
    Int m_RandbalkenTyp;

private:
    Int m_WechselVerbindung;
    // The end cuts around an opening of tf; the edge from a to b along d as tf runs it.
    void SchneideEndenAnAussparung(CTraegerArray& konturFlaechen, CBasePosition& position,
                                   const CTraegerFlaeche& tf, const CTraegerKante& kante, const CPunkt& a,
                                   const CPunkt& b, const CPunkt& d) const;
};
DECLARE_RUNTIME_CLASS_OF(CRandbalken)
