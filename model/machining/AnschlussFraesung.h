// CAnschlussFraesung: the mortising that joins a post of a timber-frame wall (its first member) to
// the rafters and inclined bottom plates running across its end in the wall's plane (its further
// members, all in this one machining). Each partner gets a seat milled into it over the post's
// width, and the post's end is cut square to its axis at the seat of its first partner. It is no
// cogging kind and takes no part in the grouped comb cut.
//
// The crossing (BerechneFraesKreuzung): in the plane E0 spanned by both axes the post's two sides
// and the partner's two sides bound a parallelogram, spanned from its corner c1 by vA along the post
// and vB along the partner, both taken with positive factors, so that c1 lies on the partner's side
// the post runs against and c2 = c1 + vA + vB on its other side and the post's other side.
//
// The seat (GetFraesFlaechen): of the two points where the partner's side at c1 meets the post's
// sides, the lower one is raised by the mortiser setting of the timber-frame exterior walls, the
// horizontal measure m (type 0: by m·tan α, α the partner's slope) or the notch depth m measured
// square to the partner's side (type 1: by m / cos α). The post's cutting plane A runs through the
// raised point square to the post's axis; the partner loses what lies between the post's sides on
// the post's side of A.
#pragma once

#include "model/machining/AnschlussKamm.h"

class CAnschlussFraesung : public CAnschlussKamm
{
    DECLARE_SERIAL(CAnschlussFraesung)
public:
    // The post's end is moved this far along its axis before it is cut, so that it surely reaches
    // the cutting plane.
    static constexpr double kKopfVorlauf = 1.0;

    CAnschlussFraesung() = default;
    // The mortising of the post with the user flag; it enters the project store and attaches the
    // post. The partners are attached after it.
    CAnschlussFraesung(CBearbeitetesHolz& pfosten, int nUser);
    // The post's mortisings go; one new mortising takes every partner the search finds, each queued
    // once for the computation's automatic machinings; none without a partner. The number of
    // partners.
    static int ErzeugeFuer(CBearbeitetesHolz& pfosten, int nUser);

    // Appends the rafters (exactly of the rafter pattern) and the inclined bottom plates whose axis
    // lies in the plane of the post's axes X and Y and whose body overlaps the post's, each once.
    static void SucheFraesHoelzer(CBearbeitetesHolz& pfosten, std::vector<CBearbeitetesHolz*>& hoelzer);
    // The crossing of the post with the partner, as above; FALSE when the post or the partner has no
    // body, the axes are parallel or the sides' lines do not meet.
    static BOOL BerechneFraesKreuzung(const CBearbeitetesHolz& pfosten, const CBearbeitetesHolz& partner,
                                      CEbene& e0, CPunkt& c1, CPunkt& c2, CPunkt& vA, CPunkt& vB);
    // The seat faces of the partner from its own crossing with the post (face kind 20: the post's
    // side facing the other, A turned to the post, the other side), and the post's cutting plane A
    // with the post's axis as normal. FALSE without the post or when the crossing cannot be computed.
    BOOL GetFraesFlaechen(const CBearbeitetesHolz& partner, CRefObjectArray<CFlaeche>& flaechen,
                          CEbene& a) const;

    // "Connection mortising".
    BOOL GetFraesText(CString& text) const;
    BOOL IstKammArt() const override { return FALSE; }
    // A partner gets its seat; whether it was cut. The post ends on the cutting plane of its second
    // member's seat with an end face of kind 6 (FALSE); a post whose crossing cannot be computed, or
    // whose body the plane would take wholly, keeps its body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The connection cogging's part, then version 1 and nothing; only version 1 is read.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CAnschlussFraesung)
