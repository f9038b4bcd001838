// CMarker: the marking lines drawn on a member (the second, marked member) where another member (the
// first) rests on it or crosses it. It never changes a body: it builds four model edges, which the
// marked member lists among its marking edges and draws, and which the machine transfer reads.
//
// Two members that lie on each other (their faces within kMarkerBeruehrung) are marked in their
// contact plane with the two lines across the marked member at the first member's sides and the
// two diagonals between them. Members that cut into each other are marked on the face of the marked
// member that the crossing reaches: a line across that face (over its neighbouring faces' width)
// at each side of the first member, kMarkerAbstand outside the face, and the two diagonals.
#pragma once

#include <array>
#include <utility>

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "model/machining/BaseBearbeitung.h"

class CBearbeitetesHolz;

class CMarker : public CBaseBearbeitung
{
    DECLARE_SERIAL(CMarker)
public:
    // The largest gap between the faces of two members that still rest on each other, and the
    // least overlap of the bodies of crossing members.
    static constexpr double kMarkerBeruehrung = 0.005;
    // How far the lines of crossing members lie outside the marked face.
    static constexpr double kMarkerAbstand = 0.0005;

    // For loading: no edges yet.
    CMarker() = default;
    // The marking of the member that crosses (HartHolz) the marked one (WeichHolz). Made by the
    // computation (nUser 0) it first deletes the older joint of the two; it enters the project store,
    // attaches itself to both and marks the second member at once.
    CMarker(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser);

    // "Marking".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    int GetKopfAnschlussArt() const override { return 1; }
    BOOL IstHolzHolz() const override { return TRUE; }
    // Builds the four edges on the marked member when it is the second member; whether a marking was
    // found. A crossing whose faces hold none of the crossing's middle keeps the edges it had.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The corners p, q, r, s of the contact rectangle of two members lying on each other: p and q
    // at the marked member's least extent across the first, r and s at its greatest, p and s at the
    // first member's least extent along the marked one. FALSE when they do not touch.
    BOOL GetBeruehrungsPunkte(CPunkt& p, CPunkt& q, CPunkt& r, CPunkt& s) const;
    // The two points of crossing members: both on one side line of the marked member, one at each
    // side of the first member, P at the marked body's least height across the crossing plane and Q
    // at its greatest. FALSE for parallel members or bodies that do not overlap. The machine
    // transfer's marking record is made from them alone.
    BOOL GetMarkerPunkte(CPunkt& p, CPunkt& q) const;

    // Edge i (1 to 4), null before the first marking.
    CObjKante* GetMarkerKante(int i) const { return m_markerKanten.at(static_cast<std::size_t>(i - 1)); }

    // The machining base, the version word (2) and the four edges as object references (null
    // allowed); version 1 held no edges.
    void Serialize(CArchive& ar) override;

private:
    // The four edges from the corner pairs, each cleared of the display bit 0x80 and listed with
    // the marked member.
    void SetzeKanten(CBearbeitetesHolz& holz, const std::array<std::pair<CPunkt, CPunkt>, 4>& enden);

    std::array<CRefPointer<CObjKante>, 4> m_markerKanten;
};
DECLARE_RUNTIME_CLASS_OF(CMarker)
