// The arcs of a curved dormer's front as its outline and its penetration of the main roof walk
// them: angles in the vertical plane of the front (x along the eaves, z up), the sense in which
// an arc runs, and its samples every 5 degrees. The front arcs (FrontBogen.h) come by their
// heights and a side; here they become angles, so that one list runs across the whole front.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "model/openings/FrontBogen.h"

#include <vector>

class CGaupenProfil;

struct SGaupenBogen
{
    double dMitteX = 0.0;
    double dMitteZ = 0.0;
    double dRadius = 0.0;
    double dAnfang = 0.0;
    double dEnde = 0.0;
    // +1 counter-clockwise seen with x to the right and z up, -1 clockwise.
    int nRichtung = 1;

    // The angle the arc sweeps from its start to its end in its sense, in (0, 2 pi].
    double GetSpanne() const;
    // The same points, run from the end to the start.
    SGaupenBogen Umgekehrt() const;
    // The point at the angle, (x, z) of the front.
    double GetX(double dWinkel) const;
    double GetZ(double dWinkel) const;
};

// The sampling step of the arcs, 5 degrees.
constexpr double kBogenSchritt = 0.08726646259971647;

// The angles an arc is sampled at: from its start in steps of 5 degrees in its sense, as many as
// whole steps fit in its span, then its end; an arc of less than a step gives its start alone.
std::vector<double> AbtastWinkel(const SGaupenBogen& bogen);

// The front arc as angles: on the left of its centre (the side switch set) or on its right, from
// its lower height to its upper one. Heights beyond the circle are taken at its top or bottom.
SGaupenBogen AlsWinkelBogen(const SFrontBogen& bogen);

// What the arcs read of the roof under the dormer: the storey height, the roof carrier plane
// under it and the main roof's profile, which the answer points to.
SFrontBogenUmgebung BogenUmgebung(const CGaupe& gaupe, const CGaupenProfil& profil);

// The dormer's arcs across its whole front at the distance d: the arcs of its left side from the
// foot up, then those of its right side turned, last first, down to the foot. Arcs that span no
// height are left out; none without a roof under the dormer.
std::vector<SGaupenBogen> GaupenBogenListe(const CGaupe& gaupe, const SFrontBogenUmgebung& umgebung,
                                           double d);

// The steps of an arc's walk: from its start in steps of 5 degrees in its sense, the last one
// ending exactly at its end; the angles are not brought into one turn.
std::vector<double> SchrittWinkel(const SGaupenBogen& bogen);

class CMultiPlane;

// Where a curved dormer's roof runs into the main roof: the arcs of its front at the distance y0
// walked step by step, each arc point taken up the roof at the slope of the curved roof until it
// meets the main roof's profile. A step whose two roof points lie in different profile sections
// is split where the section changes, found by halving the step 30 times. Points are in the roof
// plane's frame, heights above the storey height dGeschossHoehe, mapped into the building by M.
class CBogenDurchdringung
{
public:
    CBogenDurchdringung(const CGaupenProfil& profil, double dGeschossHoehe, double dSteigung, double y0,
                        const CAffineAbbildung& M);
    // The faces between the arc and the main roof, one per step, two where a step is split.
    void AddFlaechen(const SGaupenBogen& bogen, CMultiPlane& koerper) const;
    // The roof points instead, appended to the list of their profile section (a split point to
    // both); sections beyond the lists given are left out.
    void AddDachPunkte(const SGaupenBogen& bogen, std::vector<std::vector<CPunkt>>& abschnitte) const;

private:
    struct SSchritt
    {
        CPunkt arc;
        CPunkt dach;
        int nAbschnitt;
    };
    // The arc point at the angle and where it meets the main roof; false when it meets none.
    bool Punkt(const SGaupenBogen& bogen, double e, SSchritt& schritt) const;
    // Calls the sink with the two ends of every step and, for a split one, the point between.
    template <class Senke> void Gehe(const SGaupenBogen& bogen, Senke&& senke) const;

    const CGaupenProfil& m_Profil;
    double m_dGeschossHoehe;
    double m_dSteigung;
    double m_y0;
    const CAffineAbbildung& m_Rahmen;
};
