// The plain vector of the machine transfer (no flags, no virtual operations), the machining plane
// it cuts with, and the angle conversions of a cut given by two angles in degrees: carried from
// reference side 1 of a rectangular member to another side, and restated in a machine's
// convention. The member frame: the axis is x, y across the member (its width B), z up (its height
// H).
#pragma once

#include "platform/base/Types.h"

class Ma_Vektor
{
public:
    Ma_Vektor() = default;
    Ma_Vektor(double dx, double dy, double dz) : x(dx), y(dy), z(dz) {}
    Ma_Vektor(const Ma_Vektor&) = default;
    Ma_Vektor& operator=(const Ma_Vektor&) = default;

    void Leere() { x = y = z = 0.0; }
    // Spherical: a is the length, b the azimuth and c the elevation in radians.
    void Set(double a, double b, double c, BOOL bKugel);

    friend Ma_Vektor operator*(double f, const Ma_Vektor& v) { return {f * v.x, f * v.y, f * v.z}; }
    friend Ma_Vektor operator+(const Ma_Vektor& a, const Ma_Vektor& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend Ma_Vektor operator-(const Ma_Vektor& a, const Ma_Vektor& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    double Skalarprodukt(const Ma_Vektor& v) const { return x * v.x + y * v.y + z * v.z; }
    // this × v.
    Ma_Vektor Kreuzprodukt(const Ma_Vektor& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Azimuth in [0, 2π); 0 for a vector without plan part.
    double GetWinkelXY() const;
    // Elevation; 0 for the null vector.
    double GetNeigungswinkel() const;
    // Scales to length 1; a vector not longer than the tolerance stays and the answer is false.
    BOOL Normiere();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The machining plane of the machine transfer through P with the normal
// (−sin b·sin a, sin b·cos a, cos b), angles in radians: a turns the plane about the vertical, b
// tilts it from level.
class Ma_Ebene
{
public:
    Ma_Ebene(const Ma_Vektor& p, double a, double b);
    virtual ~Ma_Ebene() = default;
    Ma_Ebene(const Ma_Ebene&) = default;
    Ma_Ebene& operator=(const Ma_Ebene&) = default;

    // Where the line through q along r meets the plane; false, result untouched, when |n·r| is not
    // above the squared tolerance (the line runs parallel to the plane).
    BOOL Schnittpunkt(Ma_Vektor& ergebnis, const Ma_Vektor& q, const Ma_Vektor& r) const;
    const Ma_Vektor& GetNormale() const { return m_normale; }
    double GetAbstand() const { return m_dAbstand; }

private:
    Ma_Vektor m_normale;
    double m_dAbstand;
};

// Degrees and radians, with π/4 taken as atan2(1, 1).
double GradZuBogen(double dGrad);
double BogenZuGrad(double dBogen);
// The reference side 1 … 4 that n names cyclically.
int ZyklischeSeite(int n);

// The plane-and-edge operation: the cut through P with the angles α and β (degrees; reference end
// 3 takes α negated for the plane) met with the line along the member's axis through the long edge
// of side s of the cross-section dBreite × dHoehe: (P.x, 0, 0), (P.x, B, 0), (P.x, B, H) or
// (P.x, 0, H) for s = 1 to 4, any other s taken as 1. The edge's base point; the crossing with its
// second and third coordinates 0, (0, 0, 0) when the line runs parallel to the plane; the angles
// after s − 1 quarter turns (SeitenWinkel).
void UebertrageAufSeite(int s, const Ma_Vektor& P, Ma_Vektor& bezugsEcke, Ma_Vektor& schnittPosition,
                        double dBreite, double dHoehe, double alpha, double beta, double& alphaNeu,
                        double& betaNeu, int nBezugsEnde);
// The quarter turn of a cut's plane angles (degrees) to the next side: with d = |90 − β| and
// m = |90 − α|, α′ = a for β < 90, else 180 − a, where a = atan(cos m / tan d) (90 for tan d = 0);
// β′ = 90 + e for α < 90, else 90 − e, where e = atan(tan m · cos |90 − α′|). The cross-section
// cancels out of it.
void SeitenWinkel(double alpha, double beta, double& alphaNeu, double& betaNeu);
// The angles in a machine's convention: mode 0 or 1; any other mode leaves the results.
void MaschinenWinkel(double alpha, double beta, double& alphaNeu, double& betaNeu, int nModus);
