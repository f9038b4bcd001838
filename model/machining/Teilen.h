// CTeilen: the split of a member where another member crosses it; CTeilen_Kante (TeilenKante.h)
// splits along a plane. A split is applied alone and counts as a split among the automatic
// machinings: the member keeps its first piece, every further piece becomes a split piece of the
// member, and the pieces it made before carry it again at every recomputation. Deleting a split
// leaves the member without pieces, so its next recomputation makes it whole.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CTeilen : public CBaseBearbeitung
{
    DECLARE_SERIAL(CTeilen)
public:
    // For reading.
    CTeilen() = default;
    // The split of the member at the crossing member; it replaces the member's older split at the
    // same crossing member and enters the project store.
    CTeilen(CBearbeitetesHolz& holz, CBearbeitetesHolz& kreuzend);
    // The member keeps its body and loses its pieces.
    ~CTeilen() override;

    // "Divide at timber".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL IstTrennend() const override { return TRUE; }
    BOOL IstBlattOderStoss() const override { return TRUE; }
    // Cuts the band of the crossing member out of the split's first member: the pieces on both sides
    // of it go to the member. FALSE without both bodies, for parallel members or when the two do
    // not overlap across the plane of their axes.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // A split has no dialog.
    void DoDialog(BOOL, UINT, void*) override {}

    // The machining's part, then version 1 and nothing.
    void Serialize(CArchive& ar) override;

protected:
    // Hands the body pieces to the member, which keeps the first and gives the others to its
    // pieces.
    void VerteileStuecke(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke);
};
DECLARE_RUNTIME_CLASS_OF(CTeilen)
