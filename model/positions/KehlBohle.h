// CKehlBohle: the pattern of a valley board, a board laid flat on one of the two roof planes that
// meet in a valley, one long side along the line where its top face meets the other plane and cut
// there at the angle between the two. Its edge position (CKantenPosition) holds it on the valley's
// carrier edge; the two-edge base's timber above (m_Obholz) is the board's offset, the height of
// its underside above the plane it lies on.
//
// The pattern's code is spread by what it reads: the plane choice, the frame, the values and the
// edit feedback here (KehlBohle.cpp); the top face with its cut edges beside the hip rafters, whose
// head patterns and division lookups it shares (model/roofmembers/KehlBohleKontur.cpp); the faces
// the roof layers leave out, which read a curved dormer's values, with the dormers
// (model/openings/KehlBohleFehlFlaechen.cpp); its dialog on the edge position beside the hip
// rafter's (model/roofmembers/KehlBohlenDialog.cpp).
#pragma once

#include "model/positions/KantenHolz.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

class CEbene;
class CGaupe;
class CKantenPosition;
class CTraegerFlaeche;
class CTraegerKante;

class CKehlBohle : public C2KantenHolz
{
    DECLARE_SERIAL(CKehlBohle)
public:
    // The plane choices: the edge's first plane, its second, or the one the board fits.
    static constexpr int kErsteFlaeche = 0;
    static constexpr int kZweiteFlaeche = 1;
    static constexpr int kAutomatisch = 2;
    // Within this distance of their end points the board's end corners are taken where the end
    // planes meet its top face; farther, the end plane is the plumb one square to the fall line.
    static constexpr double kEndpunktReichweite = 20.0;

    // Every value 0 and unset, as a read fills it; with bSpeichern in the project store. The
    // start head pattern's first cut level.
    explicit CKehlBohle(BOOL bSpeichern = FALSE);
    // The board of the edge, aligned first: its ends in plan from the edge (the far end the start
    // again unless both ends are bounded), ends from the edge and the automatic plane choice, all
    // set; the start head pattern's first cut level.
    CKehlBohle(CTraegerKante& kante, BOOL bSpeichern);
    // The other's pattern and its six values.
    CKehlBohle(const CKehlBohle& andere, BOOL bSpeichern);
    // The other's pattern and plane choice for a further edge: the ends from that edge as the edge
    // constructor takes them; the head patterns stay the other's.
    CKehlBohle(const CKehlBohle& andere, CTraegerKante& kante, BOOL bSpeichern);
    CKehlBohle& operator=(const CKehlBohle&) = delete;

    // The two-edge part, version word 1: plane choice, ends from the edge, both ends in plan.
    // Versions 1 and 2 are read alike; another version is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_HIP_RAFTER; }
    int GetTyp() const override { return C2KantenHolz::GetTyp() + 9; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_VALLEY_BEAM; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The additional attribute, then the cross-section record (40561), width, thickness, offset,
    // ends from the edge, both ends in plan and the plane choice.
    void RegisterWerte() override;
    // With the roof-timber sheet open, about its first selected edge: ends that come from the edge
    // follow it, lower end first; own ends stay on the edge's plan line as either coordinate is
    // edited, the coordinate the line fixes disabled. Nothing without the sheet.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The edge position applies a confirmed dialog; the pattern accepts it.
    int EndData(UINT nCBID, void* uData) override;
    // The board's faces contour filtering would drop: it keeps them all.
    void FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const override
    {
        (void)konturFlaechen, (void)position;
    }

    // x along the aligned edge, z the chosen plane's normal, y = z x x, the reference point the
    // edge's start. FALSE on a position without edge or without a plane to lie on.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The plane the board lies on: by the choice, automatically the one that is no dormer's roof
    // plane, else the one reaching higher, else with equal tops the one reaching lower, with both
    // equal the first. Null unless the edge has both planes.
    CTraegerFlaeche* WaehleTraegerFlaeche(CTraegerKante& kante) const;

    // ---- the board's top face (model/roofmembers/KehlBohleKontur.cpp)
    // The board's top face on the chosen plane raised by thickness and offset, from the upper end
    // to the lower along the line where it meets the other plane (cut there at the angle of the
    // two, "Kehle"), and back along the outer side (its ends plumb, "Ende"); appended, 1. 0,
    // nothing appended, without the position's edge, a width or a plane to lie on. The shared edge
    // is read, never turned.
    int ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                              const CTraegerArray& seiteA, const CTraegerArray& seiteB) override;

    // ---- the faces the roof layers leave out (model/openings/KehlBohleFehlFlaechen.cpp)
    // Beside a curved dormer, on the plane the board does not lie on: that plane cut at the
    // board's top. Else the pattern's own, each moved out to the plane through the valley edge
    // when the board has an offset.
    void FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                      const CBasePosition& position) const override;
    // The board lies on the roof planes: its faces in them, its underside and its valley cut, face
    // against their normals.
    BOOL LiegtAufTraeger() const override { return TRUE; }
    // The curved dormer beside the aligned edge: on its first plane (side 0) or its second (1).
    BOOL FindeBogenGaupe(CGaupe*& pGaupe, int& nSeite, CTraegerKante& kante) const;
    BOOL FindeBogenGaupe(CGaupe*& pGaupe, int& nSeite, const CKantenPosition& position) const;
    // The missing face on tf beside a curved dormer for the member of an edge position on the
    // edge; FALSE, nothing made, when tf is not the other plane beside the edge, the position is
    // on another edge or the cut leaves nothing.
    BOOL BerechneFehlFlaecheGegenueber(CRefPointer<CTraegerFlaeche>& pFlaeche, const CBasePosition& position,
                                       const CTraegerFlaeche& tf, CTraegerKante& kante) const;

    double GetKantenVersatz() const { return m_Obholz.m_Value; }

    Int m_Flaechenwahl;
    Int m_PunkteAusKante;
    // The board's ends in plan, used when they do not come from the edge.
    Double m_AnfangX;
    Double m_AnfangY;
    Double m_EndeX;
    Double m_EndeY;

private:
    // Both ends in plan from the aligned edge.
    void UebernimmKante(CTraegerKante& kante);
    // The ends in plan from the edge, lower first, or each kept on the edge's plan line.
    void FolgeKante(UINT nValueId, const CTraegerKante& kante);
    // The start head pattern's first cut made level.
    void SetzeAnfangWaagerecht();
};
DECLARE_RUNTIME_CLASS_OF(CKehlBohle)
