// CGratSparren: the pattern of a hip or valley rafter, the member on the line where two roof planes
// meet. One pattern belongs to one edge position on a carrier edge of kind 1 (hip) or 2 (valley).
// It holds the user's options (the ground shift that splits the width by the pitches, the end
// points taken from the edge or entered in plan, the eaves-corner variants at foot and upper end)
// and values worked out for display: the rafter heights of both roof sides and the height the hip
// or valley rafter needs to reach their undersides.
//
// Side A and side B are the first and second plane beside the edge once it is aligned to its face
// (C2KantenHolz::GetAnschlussFlaechen). The pattern builds its member's two carrier planes and
// corrects its body around the member core's cut (GratSparrenKontur.cpp, GratSparrenKoerper.cpp,
// model/computation/GratSparrenHolz.cpp).
#pragma once

#include "model/positions/KantenHolz.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

#include <array>

class CKantenPosition;
class CKopfMuster;
class CObjKante;
class CTraegerArray;
class CTraegerFlaeche;
class CTraegerKante;

class CGratSparren : public C2KantenHolz
{
    DECLARE_SERIAL(CGratSparren)
public:
    // What the pattern adds to its base's class number for the dialog framework.
    static constexpr int kKlassenNummer = 16;

    // Every value unset: the pattern a read fills.
    CGratSparren();
    // The pattern of the edge, aligned first: foot and upper end from the edge's start and end,
    // ground shift, end points from the edge and keeping the section on, the upper eaves variants
    // 0, the foot's the edge's side values; with bSpeichern in the project store.
    CGratSparren(CTraegerKante& kante, BOOL bSpeichern);
    // The other's pattern, its seven options but the dormer foot (which stays unset), its four end
    // coordinates, required and kept height; the rafter heights stay unset until the dialog fills
    // them again.
    CGratSparren(const CGratSparren& andere, BOOL bSpeichern);
    // The other's pattern and options for a further edge: end coordinates and foot variants from
    // that edge as the edge constructor takes them, the upper variants the other's.
    CGratSparren(const CGratSparren& andere, CTraegerKante& kante, BOOL bSpeichern);
    CGratSparren& operator=(const CGratSparren&) = delete;

    // The edge pattern's part, version 2: the dormer foot, the seven options, the four end
    // coordinates. Version 1 lacks the dormer foot, which stays unset; another version is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_HIP_RAFTER; }
    int GetKlassenNummer() const override { return C2KantenHolz::GetKlassenNummer() + kKlassenNummer; }
    BOOL HeisstNachSeitenwerten() const override { return TRUE; }
    // Cross-section record (40561), width and height, the options, foot and upper end, the
    // heights and the eaves-corner variants.
    void RegisterWerte() override;
    // With the roof-timber sheet open, about its first selected edge: foot and upper end follow the
    // edge while they come from it, else stay on its plan line as either coordinate is edited; the
    // required height follows width and rafter heights. Nothing without the sheet.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The edge position applies a confirmed dialog; the pattern accepts it.
    int EndData(UINT nCBID, void* uData) override;
    // The divisions of both of the member's carrier planes are computed again.
    void TraegerNeuBerechnen(CBasePosition* pPosition) override;
    // The body's faces lying in the plane, each run on along its two long edges from its upper end
    // to the plane's outline (GratSparrenFehlFlaechen.cpp): a jack rafter beside the hip's upper end
    // is then cut along the hip's side over its whole width, not stepped at the hip's end.
    void FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                      const CBasePosition& position) const override;

    // The rafter heights of the divisions on both planes of the edge; a zero height stays unset.
    void SetzeNachbarHoehen(CTraegerKante& kante);
    // The height the member needs, from width and both rafter heights, on a hip or valley edge;
    // another edge or a missing value keeps the old one.
    void BerechneErforderlicheHoehe(CTraegerKante& kante);
    // The section's height becomes the required height, when one is known; the members follow.
    void UebernimmErforderlicheHoehe();
    // The four eaves-corner variants, state and value, of the other pattern.
    void KopiereTraufschnitte(const CGratSparren& andere);
    // Whether the foot's first cut is square to the roof plane.
    BOOL IstFussSchnittRechtwinklig() const;

    // ---- the member's carrier planes and end cuts (GratSparrenKontur.cpp, GratKopfMuster.cpp)
    // The pattern builds its members itself, each on its own two carrier planes.
    BOOL BautHoelzer() const override { return TRUE; }
    // The member's two carrier planes, side B's and side A's, numbered 1 as one member's pair and
    // appended (a plane whose face comes out empty is left out): on the hip line, clipped to the
    // stretch both sides' faces cover when it reaches past them, and the outline's corners at the
    // half widths, their end edges carrying the foot's and the upper end's head patterns. The
    // eaves-end case is kept for the body corrections. 0, appending nothing, without the
    // position's edge, one of its two planes or an outline; 1 otherwise.
    int ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                              const CTraegerArray& seiteA, const CTraegerArray& seiteB) override;
    // The head patterns of side A's and side B's foot and of the upper end on the hip line grat
    // (aligned), and the eaves-end case 0 to 6 that the foot's corners give; eigene is the
    // position's own, unclipped edge. Throws the null-pointer text without a start head pattern.
    int BestimmeKopfMuster(CRefPointer<CKopfMuster>& pKopfA, CRefPointer<CKopfMuster>& pKopfB,
                           CRefPointer<CKopfMuster>& pKopfOben, CTraegerKante& grat,
                           const CTraegerKante& eigene);
    // The member's six corners in plan on the hip line, each dropped onto its side's plane: the
    // foot and side B's corners at the foot and upper end, the upper end, side A's at the upper
    // end and the foot. FALSE without a width or one of the two planes, or when a corner fails.
    BOOL BerechneUmriss(std::array<CPunkt, 6>& umriss, CTraegerKante& kante);
    // Whether a verge rafter starts at the foot of the hip line on the plane: the first edge
    // rafter on its edge there with a verge pattern whose square head is on, its edge ending at
    // the hip line's lower end and not running along it.
    BOOL TrifftFlugsparren(const CTraegerKante& eigene, const CTraegerFlaeche& flaeche) const;
    // The kind the first cut of a head pattern takes against the plane
    // (CAbschnittMuster::Klassifiziere); -1 for a pattern without cuts.
    static int KlassifiziereErstenSchnitt(const CKopfMuster& kopf, const CTraegerFlaeche& flaeche);
    // The start head pattern of the rafters of the division on the plane, or null
    // (model/computation/GratSparrenTeilungen.cpp).
    static const CKopfMuster* GetSparrenKopfMuster(const CTraegerFlaeche& flaeche);
    // A valley's foot placed where it meets the side face of the first (else the second) of a
    // dormer's two trimmer rafters, the first two positions of the division on the valley's plane
    // that is no dormer roof plane, when the dormer has both fixed-rafter switches on: foot in
    // plan and dormer foot 1 (set). The dormer foot becomes 0 when the trimmers are found but
    // neither face meets the valley. FALSE on any other edge or failure
    // (model/computation/GratSparrenTeilungen.cpp).
    BOOL BerechneFussAusGaupe(CTraegerKante& kante);

    // ---- the member's body (GratSparrenKoerper.cpp)
    // The parts of the width on side A and side B; 0 when the width is zero.
    BOOL GetHalbeBreiten(double& dBreiteA, double& dBreiteB, CTraegerKante* pKante);
    // Before the body is cut: the height kept; when the section is not kept and the planes hold a
    // pair, the section made deeper by the pair's drop across the hip line in the edge's frame, so
    // that the body can be cut back to the height after.
    void ErhoeheQuerschnitt(CTraegerArray& traeger, const CKantenPosition& position);

    // ---- what the pattern does with its member's body (model/computation/GratSparrenHolz.cpp)
    // After the body: the body kept as the member's auxiliary body; when a height was kept for it,
    // the height restored and the body cut back to it; where one roof side's eaves alone meet the
    // foot, the foot cut by that side's rafters.
    void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) override;
    // Unless the section is kept: the body cut square to the member's height axis at the kept
    // height above its lowest corner; the uncut body joins the auxiliary bodies. A failure keeps
    // the body it met and is noted with the computation's failures.
    void SchneideAufHoehe(CHolz& holz);
    // The foot, lengthened first, cut by the head of the rafters on the side whose eaves meet it
    // (eaves-end case 3: side A, 4: side B). Nothing without that side's division or its pattern;
    // a cut that leaves no piece or several keeps the body.
    void SchneideFussNachSparren(CKantenPosition& position, CHolz& holz);
    // The body's upward faces, each dropped vertically onto the plane, that cover more than half a
    // thousandth of a square metre.
    void GetAuflageFlaechen(CTraegerArray& flaechen, CHolz* pHolz, CTraegerFlaeche* pFlaeche,
                            int nArt) const override;
    // The carrier edge run upwards from the foot, for a hip rafter member on an edge; else none.
    CObjKante* GetAchsKante(CHolz* pHolz, CKantenPosition* pPosition) const override;

    // The options: ground shift, keeping the section, the eaves-corner variants (A and B at the
    // upper end, A and B at the foot), the end points from the edge, the foot at a dormer's trimmer
    // positions (1 placed, 0 tried and failed).
    Int m_Gratverschiebung;
    Int m_QuerschnittBeibehalten;
    Int m_Traufschnitt1;
    Int m_Traufschnitt2;
    Int m_Traufschnitt3;
    Int m_Traufschnitt4;
    Int m_EndpunkteAusKante;
    Int m_FussAusGaupe;
    // Foot and upper end in plan.
    Double m_FussX;
    Double m_FussY;
    Double m_KopfX;
    Double m_KopfY;
    // Shown only, not stored.
    Double m_SparrenHoeheA;
    Double m_SparrenHoeheB;
    Double m_ErforderlicheHoehe;
    // The section's height while the body correction changes it (0 when none is kept), and the
    // eaves-end case the carrier planes found (0 to 6); neither is stored.
    double m_GespeicherteHoehe = 0.0;
    int m_TraufFall = 0;

private:
    // Foot and upper end from the aligned edge, and the foot's eaves variants from its sides.
    void UebernimmKante(CTraegerKante& kante);
    void KopiereOptionen(const CGratSparren& andere);
    // Foot and upper end in plan on the edge: from it, or each kept on its plan line.
    void FolgeKante(UINT nValueId, CTraegerKante& kante);
};
DECLARE_RUNTIME_CLASS_OF(CGratSparren)
