// Projections: COrthProjektion onto a coordinate plane, CParaProjektion parallel to a direction
// onto a plane. Both are affine maps and compose with the others.
#pragma once

#include "geometry/AffineAbbildung.h"

class CEbene;

class COrthProjektion : public CAffineAbbildung
{
    DECLARE_SERIAL(COrthProjektion)
public:
    // Kinds: 0 onto xy (x, y), 1 onto yz (y, z), 2 onto zx (z, x), 3 onto xz (x, z); others give 0.
    explicit COrthProjektion(int nArt = 0);

    void SetArt(int nArt);
    int GetArt() const { return m_nArt; }

    BOOL IsRegulaer() const override { return FALSE; }
    CPunkt& Abbilden(CPunkt& p) const override;
    double GetBildX(const CPunkt& p) const override { return Koordinate(p, m_nQuelleX); }
    double GetBildY(const CPunkt& p) const override { return Koordinate(p, m_nQuelleY); }
    double GetBildZ(const CPunkt& p) const override { return Koordinate(p, m_nQuelleZ); }
    int EnsureMatrix() const override;
    void Zuweisen(const COrthProjektion& m);
    using CAffineAbbildung::Zuweisen;
    // The affine form, a version word and the kind; every version is read.
    void Serialize(CArchive& ar) override;

private:
    // Coordinate selector: 1, 2, 3 for x, y, z; 0 for none.
    static double Koordinate(const CPunkt& p, int nQuelle) { return nQuelle == 0 ? 0.0 : p[nQuelle]; }

    int m_nQuelleX = 0;
    int m_nQuelleY = 0;
    int m_nQuelleZ = 0;
    int m_nArt = 0;
};

class CParaProjektion : public CAffineAbbildung
{
    DECLARE_SERIAL(CParaProjektion)
public:
    CParaProjektion() = default;
    // Projects along d onto e. An invalid plane, a null direction or one parallel to the plane
    // leaves the identity and records status 0x101.
    CParaProjektion(const CEbene& e, const CPunkt& d);

    const CPunkt& GetRichtung() const { return m_richtung; }
    // Takes over the map only; the direction stays.
    void Zuweisen(const CParaProjektion& m) { CAffineAbbildung::Zuweisen(m); }
    using CAffineAbbildung::Zuweisen;
    // The affine form, a version word and the direction; an unknown version raises bad-schema.
    void Serialize(CArchive& ar) override;

private:
    CPunkt m_richtung;
};
