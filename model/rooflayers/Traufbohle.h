// The eaves board: a wedge-shaped board along the eaves of a battened roof plane that lifts the
// lowest tile course. Nobody enters one: each time a batten division is computed inside the
// carrier-plane set of its batten layer, that layer's boards are made anew, one per eaves edge of
// each plane of the set (ErzeugeTraufbohlen). A board is an edge position (CTraufbohleposition) on
// the carrier edge with a pattern of its own (CTraufbohle), whose member the position builds like
// every other; the batten layer lists the boards' members beside its battens.
//
// The board's frame: x along the eaves edge as its plane runs it, z against the plane's normal,
// y = z × x. Along the slope it sits where the first laid tile course needs it: for the courses
// from the lowest up, the course point slid along the edge to the height of the edge's midpoint M,
// the first whose point lies on a laid tile decides; with d its distance up the slope from M, the
// board's reference point is the edge's start moved up the slope by d − the lath record's lower
// overhang + the board's width, and out of the plane by the batten layer's thickness.
#pragma once

#include "core/RefPointer.h"
#include "model/layers/Lattenschichten.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"

#include <vector>

class CPfannenLage;
class CWand;
template <class T> class Feld_Ptr;

class CTraufbohle : public C1KantenHolz
{
    DECLARE_SERIAL(CTraufbohle)
public:
    // Only an edge longer than this gets an outline.
    static constexpr double kMinKantenLaenge = 0.05;

    CTraufbohle() = default;
    // The trapezoid cross-section from the layer's batten record ("Keilbohlenbreite",
    // "Keilbohlenstaerke_unten", "Keilbohlenstaerke_oben"; none without a record), the kind 32803
    // set by the program; with bSpeichern in the project store.
    CTraufbohle(CTraglattungschicht* pSchicht, BOOL bSpeichern);

    // The pattern part alone (not the edge-member parts), version 1, the batten layer; another
    // version or a reference of another class is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_BATTEN; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_BATTEN; }
    BOOL BautHoelzer() const override { return TRUE; }

    // The frame of the class comment on the position's edge and plane, with the tile layout of the
    // plane's reference object (the plane itself without one). FALSE without edge, plane, layout or
    // a laid course.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The same over the given layout.
    BOOL BerechneRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CTraegerKante& kante,
                        const CTraegerFlaeche& flaeche, const CPfannenLage* pLage) const;
    // The board's area on its plane appended as a new carrier plane: the frame's origin A, the
    // edge's far end B moved as its start was to A, and both moved by the width along the
    // position's y axis (A, D, C, B, turned to face as the position's plane); whether it was
    // built. Nothing without a frame, for an edge of kMinKantenLaenge or less, or without a plane.
    BOOL Umriss(CTraegerArray& flaechen, const CBasePosition& position);

    CTraglattungschicht* GetSchicht() const { return m_pSchicht; }

private:
    CPtr<CTraglattungschicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CTraufbohle)

class CTraufbohleposition : public CKantenPosition
{
    DECLARE_SERIAL(CTraufbohleposition)
public:
    CTraufbohleposition() = default;
    // A new board pattern for the layer in the store, the position on the edge with it on
    // the plane; with bSpeichern in the project store.
    CTraufbohleposition(CTraegerKante* pKante, CWand* pSeite, CTraglattungschicht* pSchicht,
                        CTraegerFlaeche* pFlaeche, BOOL bSpeichern);

    // The edge position's part, version 1, the house side, the batten layer; another version or a
    // reference of another class is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_BATTEN; }
    CWand* GetSeite() const { return m_pSeite; }
    CTraglattungschicht* GetSchicht() const { return m_pSchicht; }

private:
    CPtr<CWand> m_pSeite;
    CPtr<CTraglattungschicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CTraufbohleposition)

// The eaves-board positions of the store that belong to the batten layer, and those that belong
// to none (a damaged or older file's), in store order.
std::vector<CTraufbohleposition*> TraufbohlenDerSchicht(const CTraglattungschicht* pSchicht);
// Removes those positions with their members.
void LoescheTraufbohlen(const CTraglattungschicht* pSchicht);
