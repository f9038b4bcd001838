// CHobeln: the planing calculator. It finds the stretches in which a roof member runs under the
// roof's boarding, makes the automatic planings of the building computation, and answers the planed
// length of a member's body piece, with its machine planing records, for the lists and the machine
// transfer. The project settings of the page "Boarding/Plane" decide: "Plane entire roof" counts
// every qualifying member as planed over its whole length and makes no planing machining; "Plane
// roof overhang" plans where the member lies under boarding, with an allowance added at the
// stretch's inner end; "Don't plane" plans nothing.
//
// How the stretches are found. The two upper longitudinal edges of the piece's box in the member
// frame are split where, seen in plan, they cross an edge of the boarding faces of the member's
// carrier planes (a crossing within 0.001 of an end point does not count). Every stretch whose
// midpoint lies under a boarding face (the vertical through it meets the face's plane inside the
// face) is a planed interval along the member; overlapping intervals merge. A planing machine plans
// from the ends, so only the two ends around the largest unplaned gap are kept (BehalteEnden).
//
// Intervals are distances along the member's length direction from the start plane of the piece
// (the plane through its box's least corner, square to the length direction).
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/machining/MaschinenBearbeitung.h"
#include "platform/base/String.h"

#include <utility>
#include <vector>

class CFlaeche;
class CHolz;
class CHolzMultiPlane;

// A planed stretch along a member piece, from dVon to dBis (metres from its start plane).
struct SHobelIntervall
{
    double dVon;
    double dBis;
};
using CHobelIntervalle = std::vector<SHobelIntervall>;
// A straight edge from its start to its end.
using CStrecke = std::pair<CPunkt, CPunkt>;

class CHobeln : public CRefObject
{
public:
    // Stretches whose end lies this close to a piece end take the allowance at the other end.
    static constexpr double kEndNaehe = 0.05;
    // A crossing this close (plan distance) to an end point of either edge splits nothing.
    static constexpr double kKreuzungsAbstand = 0.001;

    CHobeln();
    ~CHobeln() override;

    // The automatic planings of the member: one per planed stretch of each body piece; nothing for
    // a member without a body, one that does not qualify, or with "Plane entire roof".
    void ErzeugeHobelBearbeitungen(CHolz* pHolz);
    // The planed length of the body piece of the member; with pSaetze its planing records are
    // appended to them, carrying the sides text. 0 for a member that does not qualify.
    double GetHobellaenge(const CHolz* pHolz, CHolzMultiPlane* pKoerper, CMaschinenSaetze* pSaetze,
                          const CString& seiten);
    // Whether the member is planed at all: rafters, edge rafters, purlins and hip rafters that are
    // no valley board, whose cross-section record is of material kind 1 and shape type 1. A
    // qualifying kind whose pattern has no record throws the null-reference exception.
    static BOOL IstHobelbar(const CHolz* pHolz);

    // The edges of the boarding faces of the current member's carrier planes, the faces collected
    // for LiegtUnterSchalung.
    std::vector<CStrecke> GetSchalungsKanten_fuer_ein_Holz();
    // Appends the planed intervals of the current piece, merged, before BehalteEnden.
    void GetHobelintervalle(CHobelIntervalle& intervalle);
    // Where, along the edge from its start, it passes over or under the boarding edge in plan;
    // false when the two do not cross away from their ends.
    static BOOL GetSchnittAbstand(const CStrecke& kante, const CStrecke& schalungsKante, double& dAbstand);
    // Whether the point lies under (or over) one of the collected boarding faces.
    BOOL LiegtUnterSchalung(const CPunkt& punkt) const;
    // Merges every pair of intervals that overlap by more than the tolerance, later ones into
    // earlier ones, keeping the earlier's place.
    static void VereinigeIntervalle(CHobelIntervalle& intervalle);
    // Keeps the piece's two ends around its largest unplaned gap, on a piece of length dLaenge.
    static void BehalteEnden(CHobelIntervalle& intervalle, double dLaenge);

    // The boarding faces collected by the last call.
    const CRefObjectArray<CFlaeche>& GetSchalungsflaechen() const { return m_Schalungsflaechen; }

private:
    // Takes the member and its piece as the current ones; the piece's length along the member.
    double SetzeStueck(const CHolz* pHolz, CHolzMultiPlane* pKoerper);
    // The intervals of the current piece as the settings want them; false with "Plane entire roof".
    bool PlanIntervalle(CHobelIntervalle& intervalle);
    // The interval with the allowance of its member's kind at the end away from the piece's ends.
    SHobelIntervall MitZugabe(const SHobelIntervall& intervall) const;

    CRefObjectArray<CFlaeche> m_Schalungsflaechen{1};
    // The member under computation, for the length of one call.
    const CHolz* m_pHolz = nullptr;
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    double m_dLaenge = 0.0;
};
