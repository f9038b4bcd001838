// CPunkt: the one 3D point and vector type. The position bit tells a point, which affine maps
// translate, from a direction, which they only turn and scale. Its grid part lets point grids file
// it; the grid word is 0 after every constructor but the copy.
#pragma once

#include "geometry/Dienste.h"
#include "geometry/GitterObj.h"
#include "geometry/MathSet.h"
#include "geometry/Parameter.h"
#include "platform/base/Archive.h"

#include <algorithm>
#include <cmath>

class CPunkt2D;

class CPunkt : public CMathSet, public CPunktGitterObj
{
public:
    enum : WORD
    {
        FlagPosition = 0x0001,
        FlagKantenEnde = 0x0002,
        FlagsPunkt = FlagPosition | FlagKantenEnde
    };

    CPunkt() : m_nFlags(FlagPosition), x(0.0), y(0.0), z(0.0) {}
    CPunkt(double dx, double dy, double dz) : m_nFlags(FlagPosition), x(dx), y(dy), z(dz) {}
    CPunkt(double dx, double dy) : m_nFlags(FlagPosition), x(dx), y(dy), z(0.0) {}
    // For an archive to read the point into: the flags and coordinates are left to the read.
    explicit CPunkt(CForReading) {}
    // Spherical: a is the length, b the azimuth and c the elevation in radians.
    CPunkt(double a, double b, double c, BOOL bKugel, BOOL bPosition = TRUE, BOOL bKantenEnde = FALSE)
        : m_nFlags(static_cast<WORD>((bPosition ? FlagPosition : 0) | (bKantenEnde ? FlagKantenEnde : 0)))
    {
        Set(a, b, c, bKugel);
    }
    explicit CPunkt(const CPunkt2D& p);
    CPunkt(const CPunkt& p) = default;

    CPunkt& operator=(const CPunkt& p)
    {
        if (this != &p)
        {
            SetGitterWort(p.GetGitterWort());
            m_nFlags = static_cast<WORD>((m_nFlags & ~FlagsPunkt) | (p.m_nFlags & FlagsPunkt));
            x = p.x;
            y = p.y;
            z = p.z;
        }
        return *this;
    }
    CPunkt& operator=(const CPunkt2D& p);

    void Set(double a, double b, double c, BOOL bKugel = FALSE)
    {
        if (bKugel)
        {
            const double dHorizontal = a * std::cos(c);
            x = dHorizontal * std::cos(b);
            y = dHorizontal * std::sin(b);
            z = a * std::sin(c);
        }
        else
        {
            x = a;
            y = b;
            z = c;
        }
    }
    static void Swap(CPunkt& a, CPunkt& b)
    {
        const CPunkt h(a);
        a = b;
        b = h;
    }

    // Flags.
    WORD GetFlags() const { return m_nFlags; }
    void SetFlags(WORD nFlags) { m_nFlags = nFlags; }
    BOOL IsPosition() const { return (m_nFlags & FlagPosition) != 0; }
    void SetPosition(BOOL bPosition) { SetFlag(FlagPosition, bPosition); }
    BOOL IsKantenEnde() const { return (m_nFlags & FlagKantenEnde) != 0; }
    void SetKantenEnde(BOOL bEnde) { SetFlag(FlagKantenEnde, bEnde); }

    // Arithmetic; results carry grid word 0 and a clear edge-end bit.
    friend CPunkt operator+(const CPunkt& a, const CPunkt& b)
    {
        return Ergebnis(a.x + b.x, a.y + b.y, a.z + b.z, a.IsPosition() || b.IsPosition());
    }
    friend CPunkt operator-(const CPunkt& a, const CPunkt& b)
    {
        return Ergebnis(a.x - b.x, a.y - b.y, a.z - b.z, a.IsPosition() || b.IsPosition());
    }
    CPunkt operator-() const { return Ergebnis(-x, -y, -z, IsPosition()); }
    friend CPunkt operator*(double f, const CPunkt& p)
    {
        return Ergebnis(f * p.x, f * p.y, f * p.z, p.IsPosition());
    }
    CPunkt& operator+=(const CPunkt& p)
    {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    CPunkt& operator-=(const CPunkt& p)
    {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }

    CPunkt Kreuzprodukt(const CPunkt& p) const
    {
        return Ergebnis(y * p.z - z * p.y, z * p.x - x * p.z, x * p.y - y * p.x,
                        IsPosition() || p.IsPosition());
    }
    // This × p in place.
    CPunkt& KreuzproduktMit(const CPunkt& p)
    {
        *this = Kreuzprodukt(p);
        return *this;
    }
    double Skalarprodukt(const CPunkt& p) const { return x * p.x + y * p.y + z * p.z; }
    double BetragQuadrat() const { return x * x + y * y + z * z; }
    double Betrag() const { return std::sqrt(BetragQuadrat()); }
    double AbstandQuadrat(const CPunkt& p) const
    {
        const double dx = x - p.x, dy = y - p.y, dz = z - p.z;
        return dx * dx + dy * dy + dz * dz;
    }
    double Abstand(const CPunkt& p) const { return std::sqrt(AbstandQuadrat(p)); }
    // Scales to length 1; a vector not longer than eps stays as it is and the answer is false.
    BOOL Normiere()
    {
        const double dLaenge = Betrag();
        if (!(dLaenge > GeoEps()))
            return FALSE;
        const double f = 1.0 / dLaenge;
        x *= f;
        y *= f;
        z *= f;
        return TRUE;
    }
    // 1, 2, 3 give x, y, z; other indices are taken cyclically.
    double& operator[](int i) { return Koordinate(GeoDienste::ZyklischerIndex(i, 3)); }
    double operator[](int i) const
    {
        return const_cast<CPunkt*>(this)->Koordinate(GeoDienste::ZyklischerIndex(i, 3));
    }
    // a · (b × c).
    static double Spatprodukt(const CPunkt& a, const CPunkt& b, const CPunkt& c)
    {
        return a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) + a.z * (b.x * c.y - b.y * c.x);
    }

    // Comparisons: points are equal when their squared distance is below eps².
    bool operator==(const CPunkt& p) const { return this == &p || AbstandQuadrat(p) < GeoEps2(); }
    bool operator!=(const CPunkt& p) const { return this != &p && !(AbstandQuadrat(p) < GeoEps2()); }
    // Opposite directions and vectors shorter than eps count as parallel.
    BOOL IsParallel(const CPunkt& p) const;
    BOOL IsParallelWinkel(const CPunkt& p, double dToleranzGrad) const;
    // Angle between the vectors in [0, π]; 0 when either is shorter than eps.
    double GetWinkel(const CPunkt& p) const;
    // Azimuth in [0, 2π).
    double GetWinkelXY() const;
    // Elevation in [−π/2, π/2].
    double GetNeigungswinkel() const;
    // The azimuth of the plan vector (x, y) in [0, 2π), and the elevation of (x, y, z); 0 for the
    // null vector. Shared with the plain vectors of the machine transfer.
    static double AzimutVon(double dx, double dy);
    static double ElevationVon(double dx, double dy, double dz);

    // Maps the point in place; the flags word stays as it was.
    CPunkt& Abbilden(const CAbbildung& abbildung);

    BOOL IsValid() const override { return TRUE; }
    BOOL IsEmpty() const override { return FALSE; }
    int GetDimension() const override { return DimensionPunkt; }
    CMathSet* CreateAbbild(const CAbbildung& abbildung) const override;
    CPunkt* GetMathSet() override { return this; }

    // Flags word, then x, y, z (26 bytes); the grid word is not stored.
    virtual void Serialize(CArchive& ar);
    // Reading: the numbers that precede the point in a stored form, then the point, with one check
    // of the buffer for all. Inline, as a load reads a point object for nearly every corner.
    template <class... Vorher> void ReadAfter(CArchive& ar, Vorher&... vorher)
    {
        ar.ReadNumbers(vorher..., m_nFlags, x, y, z);
    }

private:
    static CPunkt Ergebnis(double dx, double dy, double dz, bool bPosition)
    {
        CPunkt p(dx, dy, dz);
        p.m_nFlags = bPosition ? FlagPosition : 0;
        return p;
    }
    void SetFlag(WORD nFlag, BOOL bAn)
    {
        m_nFlags = static_cast<WORD>(bAn ? (m_nFlags | nFlag) : (m_nFlags & ~nFlag));
    }
    double& Koordinate(int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Cosine of the angle between two vectors, both longer than eps.
    double Kosinus(const CPunkt& p) const { return Skalarprodukt(p) / (Betrag() * p.Betrag()); }

    WORD m_nFlags;

public:
    double x;
    double y;
    double z;
};
