// CStellbrett: the stillage board, a board set upright between two neighbouring rafters above a
// wall, closing the gap between them. One position CStellbrettFlaechenPosition lies along one wall
// edge on a roof plane; the computation turns it into one member per gap between two rafters of
// the plane's rafter division.
//
// Its frame (Init_Berechnung) has x along the plane's eaves and z by the angle mode: plumb (0),
// square to the roof (1) or turned by the free angle from the vertical (2). The board line runs in
// the wall plane W (through the wall edge, moved by the wall offset) at the rafters' underside U,
// from W ∩ A ∩ U to W ∩ B ∩ U, A and B the planes square to x through the wall edge's ends. Each
// piece (GetKontur1) spans the gap between two rafters' side faces plus the groove depth into each;
// it reaches from the rafter underside up to the distance below the rafter top, its height
// K = (rafter height − that distance) / cos(angle − pitch).
//
// A per-profile board set (Einzelbrett 0) belongs to its roof plane as a whole: one pattern shared
// by one position per wall edge, regenerated from the wall edges when a position asks for it. A
// single board (Einzelbrett 1) was placed between two picked rafters and is never regenerated.
// The wall edges and the computation step live with the building computation
// (model/computation/driver/Stellbretter.cpp), the frame and the pieces with the divisions
// (model/computation/StellbrettKontur.cpp).
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "model/positions/BasePosition.h"
#include "model/positions/OrthogonalHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <cstdint>
#include <functional>
#include <vector>

class CHolz;
class CStellbrettFlaechenPosition;
class CTraegerFlaeche;

class CStellbrett : public COrthogonalHolz
{
    DECLARE_SERIAL(CStellbrett)
public:
    // The angle modes (input 40463).
    static constexpr int kLotrecht = 0;
    static constexpr int kRechtwinkligZumDach = 1;
    static constexpr int kFreierWinkel = 2;

    // Board thickness 0.024 and groove depth 0.02 (unset), the other values 0 (set), plumb; the
    // first angle pi/2, the thickness 1.0. With bSpeichern in the store, which drops the pattern
    // with its last outside holder.
    explicit CStellbrett(BOOL bSpeichern = FALSE);
    // The other's four lengths, mode, angle and integer property; neither the single-board switch
    // nor the reserved value.
    CStellbrett(const CStellbrett& andere, BOOL bSpeichern = FALSE);

    // The orthogonal member's part, then version word 3: the reserved value (version 3), the
    // single-board switch (versions 2 and 3), the four lengths, the mode, the angle and the integer
    // property as a raw 32-bit number. Versions 1 to 3 read; another is refused.
    void Serialize(CArchive& ar) override;

    UINT GetNameID() const override { return IDS_KIND_SETTING_BOARD; }
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_SETTING_BOARD; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The base's value map, then RegisterWerte.
    void CreateValueMap() override;
    // The six board values under 40459 to 40464, in that order.
    void RegisterWerte() override;
    // The coupling of the six values while the dialog is open (see the table at ZuNeigung).
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The head connection its members get: the integer property (6, the stillage board's groove).
    int GetKopfAnschlussArt() const override { return static_cast<int>(m_nEigenschaft); }

    // x along the plane's eaves, z by the angle mode, the origin on the wall edge's start at the
    // wall offset and the rafter underside; the board line into the position, none on a plane
    // without rafter division. FALSE without plane; the null-pointer failure without wall edge.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // One face per gap between two active entries of the plane's division that the board line
    // crosses; TRUE for a board position (the default contour is never taken), FALSE for another.
    BOOL GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                    const CTraegerArray& flaechen) const override;

    // The plane distance of the pattern (its timber above, square to the roof) that puts the
    // board's top the distance below the rafter top, by the angle mode at the roof's pitch.
    double EbenenAbstand(double dDachneigung) const;
    // The mode the entered angle gives: 0 for an angle of 0; mode 0 becomes 1 for the pitch and 2
    // for any other; mode 1 stays for the pitch and becomes 2 otherwise; mode 2 stays. Exact.
    static int ZuNeigung(int nModus, double dNeigung, double dDachneigung);
    // The dialog's values applied: thickness 0.2, start 0 and length 10.0 (entered), width the
    // board thickness, the plane distance and the angle by the mode.
    void Uebernehmen();

    // Fills the list with the plane's per-profile board positions in store order, single boards
    // left out; the first one's pattern values (board values, mode, angle, integer property) are
    // taken over. Answers the list's count.
    int Lade_altes_StellBrett(const CTraegerFlaeche& flaeche,
                              std::vector<CStellbrettFlaechenPosition*>& positionen);
    // Marks the per-profile board positions of the planes (every board plane without a list) as
    // changed, while the building computation is on.
    static void PushStellbretter(const std::vector<CTraegerFlaeche*>* pFlaechen = nullptr);

    CTraegerFlaeche* GetTraegerFlaeche() const { return m_pTraegerFlaeche; }
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche) { m_pTraegerFlaeche = pFlaeche; }
    BOOL IstEinzelbrett() const { return m_Einzelbrett.m_Value != 0; }

    Double m_Brettdicke;
    Double m_Nuttiefe;
    Double m_Wandabstand;
    Double m_AbstandOberkante;
    Int m_Neigungsart;
    Int m_Einzelbrett;
    Winkel m_Neigung;
    // Stored and read, no other use.
    Double m_Reserviert;
    std::int32_t m_nEigenschaft = 6;

private:
    // The height of a piece between rafters of the height: from their underside to the distance
    // below their top, along z.
    double StueckHoehe(double dSparrenHoehe, double dDachneigung) const;

    CPtr<CTraegerFlaeche> m_pTraegerFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CStellbrett)

class CStellbrettFlaechenPosition : public CFlaechenPosition
{
    DECLARE_SERIAL(CStellbrettFlaechenPosition)
public:
    // For reading: no pattern, plane or edges.
    CStellbrettFlaechenPosition() = default;
    // The pattern's position along the wall edge on the roof plane, marked for the computation; a
    // stillage board pattern gets the plane. With bSpeichern in the store; with bDialog its dialog
    // opens modally.
    CStellbrettFlaechenPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, CObjKante* pKante,
                                BOOL bSpeichern, BOOL bDialog);

    // The area position's part, then version word 1: the wall edge (of its class) and the
    // reference point. Versions 1 and 2 read alike; another is refused.
    void Serialize(CArchive& ar) override;

    CStellbrett* GetStellbrett() const;
    CObjKante* GetMauerkante() const { return m_pMauerkante; }
    CObjKante* GetBrettkante() const { return m_pBrettkante; }
    void SetBrettkante(CObjKante* pKante) { m_pBrettkante = pKante; }
    const CObjPunkt& GetBezugsPunkt() const { return m_Bezugspunkt; }
    void SetBezugsPunkt(const CPunkt& punkt) { static_cast<CPunkt&>(m_Bezugspunkt) = punkt; }
    // Whether the plane's wall edges are to be found again.
    BOOL IstNeuZuErmitteln() const { return m_nNeuermitteln != 0; }

    // The reference point and both edges mapped, then the base.
    void Transformiere(const CAffineAbbildung& abbildung) override;
    // After a rebuild of the carrier planes: a board on a plane that was replaced follows it to
    // the plane that took its place, or goes with its members without one; after the roofs were
    // recomputed (flag 0x04) but not the floors (0x10), the plane's wall edges are to be found
    // again.
    void Aktualisieren(DWORD dwFlags) override;

    // One page titled "Stillage Board" with the six board values; nothing without a board pattern.
    void Dialog(BOOL bModal, UINT nCBID, void* uData);
    // The dialog's values take effect on the pattern (CStellbrett::Uebernehmen); the position is
    // marked for the computation and the sheet's selections go. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: only marked here; the command that made the board takes it out again
    // (ErzeugeStellbretter, ErzeugeEinzelbrett), as its pattern never got the dialog's values.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The dialog, modally; whether it ended with OK.
    bool DialogBestaetigt();

private:
    CObjPunkt m_Bezugspunkt;
    CRefPointer<CObjKante> m_pBrettkante;
    CRefPointer<CObjKante> m_pMauerkante;
    int m_nNeuermitteln = 0;
    bool m_bAbgebrochen = false;
};
DECLARE_RUNTIME_CLASS_OF(CStellbrettFlaechenPosition)

// The roof planes that carry boards: the carrier planes of the kinds 2, 11, 3 and 1, kind by kind
// in this order, each kind in the order of the building's carrier body, each plane once.
std::vector<CTraegerFlaeche*> StellbrettDachflaechen();

// Appends the wall edges of the roof plane: the storey's wall outline edges (a dormer plane's:
// its dormer walls' outline edges reversed) that run along the plane's eaves direction, dropped
// plumb onto the plane and cut with its area, one edge per part inside. A non-wall edge in the
// storey's outline raises the null-pointer failure.
void ErmittleMauerkanten(const CTraegerFlaeche& flaeche, CRefObjectArray<CObjKante>& kanten);

// ---- what the roof-timber sheet's stillage board commands do (model/computation/driver/Stellbretter.cpp)
// The dialog a command shows on a new board position, modally; whether the user confirmed it.
using StellbrettDialog = std::function<bool(CStellbrettFlaechenPosition&)>;
// Per-profile boards on each plane, in order, along its current wall edges: the plane's earlier
// per-profile boards go, and their values go to the plane's new pattern (the first plane's); every
// further plane gets a copy of the first plane's pattern. The dialog is shown on the very first
// position, so that its values are those of all. Then the board step runs. A cancelled dialog
// takes the new boards out again and ends the command before any earlier board went.
void ErzeugeStellbretter(const std::vector<CTraegerFlaeche*>& flaechen, const StellbrettDialog& dialog);
// The planes' per-profile boards go with their members; single boards stay.
void LoescheStellbretter(const std::vector<CTraegerFlaeche*>& flaechen);
// A single board between the two rafters along the reference edge: the rafter of the smaller
// division value is the left one; the edge, turned along the plane's eaves, runs from the left
// rafter's side face towards the right one to the right rafter's side face towards the left one.
// The new pattern and position are stored, the dialog shown, the left rafter's division marked,
// the board step run; a cancelled dialog takes the board out again and answers null. Null,
// nothing made, unless both are rafters of division positions whose
// divisions lie on one plane, with bodies.
CStellbrettFlaechenPosition* ErzeugeEinzelbrett(const CHolz& erstes, const CHolz& zweites,
                                                const CObjKante& bezug, const StellbrettDialog& dialog);
