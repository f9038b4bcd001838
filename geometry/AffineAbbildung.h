// CAffineAbbildung: the affine 3D map, a linear part and a translation. Without a matrix the linear
// part is the identity; without a translation nothing is added.
#pragma once

#include "geometry/Abbildung.h"
#include "geometry/Matrix.h"
#include "geometry/Punkt.h"

#include <optional>

class CEbene;

class CAffineAbbildung : public CAbbildung
{
    DECLARE_SERIAL(CAffineAbbildung)
public:
    CAffineAbbildung() = default;
    CAffineAbbildung(const CAffineAbbildung& m);
    CAffineAbbildung& operator=(const CAffineAbbildung&) = delete;
    CAffineAbbildung(const CMatrix& matrix, const CPunkt* pVerschiebung);
    CAffineAbbildung(double a1, double a2, double a3, const CPunkt* pVerschiebung, BOOL bTransponiert);
    CAffineAbbildung(double a1, double a2, const CPunkt* pVerschiebung);
    // Frame map: maps coordinates local to the frame (axis x, x–y plane through xy, origin) to global ones.
    CAffineAbbildung(const CPunkt& x, const CPunkt& xy, const CPunkt* pUrsprung);
    // Rotation by the angle about the axis through the centre (null: the origin).
    CAffineAbbildung(const CPunkt& achse, double dWinkel, const CPunkt* pZentrum);
    // Carries the source frame (axis, plane vector) onto the target frame.
    CAffineAbbildung(const CPunkt& zielAchse, const CPunkt& quellAchse, const CPunkt& zielEbene,
                     const CPunkt& quellEbene);

    BOOL IsRegulaer() const override;
    int GetRang() const override;
    CMathSet* CreateBild(const CMathSet& menge) const override;
    CPunkt& Abbilden(CPunkt& p) const override;
    CPunkt GetBild(const CPunkt& p) const override;
    // The image by the matrix and the translation: what Abbilden and GetBild give for a map of this
    // very class (a derived one's Abbilden may map otherwise). Inline for a caller that holds such a
    // map by value, as a view holds its rotation, which a paint applies to every point.
    CPunkt GetAffinesBild(const CPunkt& p) const
    {
        if (!m_oMatrix)
            EnsureMatrix();
        CPunkt q = m_oMatrix->Multipliziere(p);
        q.SetGitterWort(0);
        if (m_oVerschiebung && q.IsPosition())
            q += *m_oVerschiebung;
        return q;
    }
    double GetBildX(const CPunkt& p) const override;
    double GetBildY(const CPunkt& p) const override;
    double GetBildZ(const CPunkt& p) const override;
    std::unique_ptr<CPunkt> GetUrbild(const CPunkt& p) const override;
    CPunkt GetUrbildPunkt(const CPunkt& p) const override;

    // Gives the map an explicit identity matrix when it has none; 1 when the map keeps a matrix of
    // its own kind (projections), else 0.
    virtual int EnsureMatrix() const;
    virtual BOOL IsGleich(const CAffineAbbildung& m) const;
    // The same matrix and translation bit for bit, a map without a matrix only like another without.
    bool IsBitGleich(const CAffineAbbildung& m) const;
    virtual void Zuweisen(const CAffineAbbildung& m);
    // This becomes this ∘ b: a point is mapped first by b, then by this map.
    virtual void Verketten(const CAffineAbbildung& b);

    bool operator!=(const CAffineAbbildung& m) const { return !IsGleich(m); }
    std::unique_ptr<CAffineAbbildung> operator*(const CAffineAbbildung& b) const;
    // A new inverse map, or null when the linear part is singular.
    std::unique_ptr<CAffineAbbildung> CreateInverse() const;
    CEbene GetBild(const CEbene& e) const;

    BOOL GetDrehwinkel(double& a1, double& a2, double& a3, BOOL bTransponiert) const;
    CPunkt GetVerschiebung() const;
    // A translation null by the tolerance removes the translation.
    void SetVerschiebung(const CPunkt& t);
    BOOL HatMatrix() const { return m_oMatrix.has_value(); }
    BOOL HatVerschiebung() const { return m_oVerschiebung.has_value(); }
    const CMatrix& GetMatrix() const
    {
        EnsureMatrix();
        return *m_oMatrix;
    }

    // Version word, then the matrix and the translation, each behind a presence word.
    void Serialize(CArchive& ar) override;

    // This becomes T ∘ this, T the translation by t.
    void Verschiebe(const CPunkt& t);
    // This becomes S ∘ this, S the reflection in the plane through p with normal n.
    void Spiegele(const CPunkt& p, const CPunkt& n);
    // This becomes R ∘ this, R the rotation by the angle about the axis through c.
    void Drehe(const CPunkt& c, const CPunkt& achse, double dWinkel);
    // Appends the change from frame (a, b) to frame (c, d).
    void VerketteSystemwechsel(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d);

protected:
    void SetMatrix(const CMatrix& m) const { m_oMatrix = m; }
    const std::optional<CMatrix>& GetMatrixRoh() const { return m_oMatrix; }

private:
    // Absent: the identity. A map that has been used usually holds an explicit identity.
    mutable std::optional<CMatrix> m_oMatrix;
    std::optional<CPunkt> m_oVerschiebung;
};
DECLARE_RUNTIME_CLASS_OF(CAffineAbbildung)
