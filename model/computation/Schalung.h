// The boarding of a build-up's boarding layer: CSchalungsTeilung lays the boards over the layer's
// outer face, one position for each board, and CSchalung gives them their kind, cross-section (the
// record's "Breite" and the layer's thickness) and frame.
//
// The boards lie square to the division's axis: for orientation 1 the axis is the vertical (0, 0, 1),
// so that the boards run along the level lines stacked up the slope by their height, else the
// plane's horizontal reference direction, the boards running up the slope stacked along the eaves.
// A vertical axis leaves the plane: the boards' strips and frames are carried back onto it
// horizontally, square to its level lines, keeping their heights. The range the plane spans along the axis is
// widened at both ends by half of what the last board would lack, so that whole boards cover it
// and the excess is shared equally at both ends; a range shorter than one board stays as it is.
#pragma once

#include "core/RefPointer.h"
#include "model/computation/LattenTeilung.h"
#include "sprache/common/ids/MemberKindIds.h"

class Datensatz_Schalungsschicht;

class CSchalungsTeilung : public CLattenTeilung
{
    DECLARE_SERIAL(CSchalungsTeilung)
public:
    // Below this rest (m) a range counts as a whole number of boards.
    static constexpr double kRestToleranz = 0.001;

    // For a read: no side, no layer, no pattern.
    CSchalungsTeilung() = default;
    // Linked to the side and the layer at once (SetzeDachSchicht); with bSpeichern in the store.
    CSchalungsTeilung(CWand* pSeite, CSchicht* pSchicht, BOOL bSpeichern);

    // The lath part, then version 2: the boarding layer; version 1 held nothing. The house side is
    // not stored; the layer's next build links it again.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_BOARDING; }
    BOOL IsLattenTeilung() const override { return FALSE; }
    BOOL IsSchalungsTeilung() const override { return TRUE; }
    // Boards lie edge to edge.
    BOOL IsLueckenlos() const override { return TRUE; }

    // The side and the layer linked, a new CSchalung, the layer's first outer face as the carrier
    // plane, the record's spacing, type 4 (the rest shared by both ends), neighbour alignment on,
    // alignment across edges off. The null-pointer text for a layer without a boarding record.
    void SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht) override;
    // The origin at the carrier plane's reference point; the axis vertical for orientation 1, else
    // the horizontal unit vector at the plane's reference direction.
    void SetzeAchseAusTraegerFlaeche() override;
    // The range's two end boards; the fill between them lays the rest. FALSE, nothing placed, when
    // the positions are kept (40058 not 0), without a carrier plane or for an empty set.
    BOOL Verteilen(CGesbeFla& set) override;
    // The base's range widened to whole boards (VerbreitereAufGanzeBretter).
    BOOL GetBereich(double& dMin, double& dMax, BOOL& bAnfangAufLager, BOOL& bEndeAufLager,
                    const CGesbeFla& set) const override;
    // The base's rectangle, each corner carried onto the carrier plane horizontally square to its
    // level lines: for a vertical axis the strip of heights becomes the plane's strip.
    void BildeRechteck(CFlaeche& flaeche, const CPunkt& a, const CPunkt& b) const override;
    // A board is never refused by its neighbours.
    BOOL PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher, double v,
                       double w) const override;

    CSchicht* GetSchicht() const { return m_pSchicht; }
    CSchicht* GetTeilungsSchicht() const override { return m_pSchicht; }
    // The layer's boarding record; null without the layer or with a record of another kind.
    Datensatz_Schalungsschicht* GetDatensatz() const;

    // Widens [dMin, dMax] so that whole boards of the spacing fill it: with n whole spacings in it
    // and a rest above kRestToleranz, both ends move out by (spacing - rest) / 2. A range shorter
    // than one spacing, or a spacing not above 0, leaves it.
    static void VerbreitereAufGanzeBretter(double& dMin, double& dMax, double dAbstand);

private:
    CPtr<CSchicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CSchalungsTeilung)

// The board pattern: kind "Boarding", the record's width and the layer's thickness.
class CSchalung : public CHolzMuster
{
    DECLARE_SERIAL(CSchalung)
public:
    // For a read: the pattern's part only.
    CSchalung() = default;
    // The null-pointer text for a layer without a boarding record. With bSpeichern in the store.
    CSchalung(CWand* pSeite, CSchicht* pSchicht, BOOL bSpeichern);

    // The pattern's part, then version 1 with nothing after it.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_BOARDING; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_BOARDING; }
    BOOL BautHoelzer() const override { return TRUE; }
    // Along the board square to the axis, across it against the axis (its part in the plane), out
    // of the carrier plane; the origin at the carrier plane's reference point moved along the axis
    // by the position's value, carried back onto the plane as the strips are. FALSE without the
    // position's carrier plane, division or the plane's normal.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
};
DECLARE_RUNTIME_CLASS_OF(CSchalung)
