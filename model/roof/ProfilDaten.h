// CProfilDaten: the values of one roof-plane definition that fix the section of its roof plane
// (eaves height, overhang, pitch, build-up depth and the reference line of the linked member
// pattern), kept consistent through the relation H = tan(a)·(R + U) + x + E − T / cos(a), with x the
// pattern's thickness D when the plane leans outwards (a > pi/2) and 0 otherwise. The edit and
// optimisation sheets and the roof macro change a plane through it.
//
// Value states: unset, "set" (CBasisWert::kEntered: given, kept when the others are solved for) and
// "computed" (CBasisWert::kSet).
#pragma once

#include "values/Double.h"
#include "values/Winkel.h"

class CProfilDaten
{
public:
    // 1 when the pitch is set and lies strictly between 0 and pi.
    int m_bGueltig = 0;
    Double m_E;
    Double m_U;
    Winkel m_Alpha;
    Double m_T;
    Double m_H;
    Double m_R;
    Double m_D;
    Double m_B;

    // Recomputes and answers the valid flag.
    int PruefeGueltig();
    // A vertical plane: valid with |cos a| <= eps.
    int IstGiebel() const;

    // Each solves the relation for one value (state computed) and marks the two it was solved
    // from as set; nothing happens (answer 0) for an invalid record or a vertical plane.
    int BerechneHoehe();
    int BerechneTraufhoehe();
    int BerechneUeberstand();

    // Takes the pitch and, when given, the overhang and the eaves height (the eaves height only for
    // a plane inclined inwards, cos a > eps); 0 when the pitch is not strictly between 0 and pi.
    int Setze(double dNeigung, const double* pUeberstand, const double* pTraufhoehe);
    // Takes every value; a plane not inclined inwards keeps only its pitch and overhang. Then H is
    // computed.
    int SetzeAlle(double dNeigung, double dU, double dE, double dT, double dR, double dB, double dD);

    // Turns the plane so that it passes through the point d from the side line at height h.
    // Mode 0 keeps the eaves point and changes the pitch; mode 1 keeps the reference line and
    // moves the overhang, any other mode keeps it and moves the eaves height. 0 when no pitch fits.
    int PasseAn(double d, double h, int nModus);

private:
    // x of the relation for the current pitch.
    double Dicke() const;
    int IstBerechenbar() const;
};

// Solves c·cos(t) − b·sin(t) = a for t in [0, 2pi): t1 with the root taken positive, t2 negative.
// Both start at 0.0 (state computed); 0 when |b| or |c| is within eps or b² + c² − a² is not positive.
int LoeseWinkelGleichung(Winkel& t1, Winkel& t2, double a, double b, double c);
