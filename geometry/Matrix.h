// CMatrix: the 3×3 matrix of the kernel, row-major, points as column vectors (image = M·p). Its
// state word classifies it as singular, general or orthonormal and decides how it is inverted and
// solved.
#pragma once

#include "geometry/Punkt.h"

#include <memory>

class CArchive;

class CMatrix
{
public:
    enum Zustand
    {
        Singulaer = 0,
        Regulaer = 1,
        Orthonormal = 2
    };
    static constexpr int nOrdnung = 3;

    // The identity.
    CMatrix();
    // s·I.
    explicit CMatrix(double s);
    // Rows as passed, with the given state and rank.
    CMatrix(const double zeile1[3], const double zeile2[3], const double zeile3[3], int nZustand, int nRang);
    // The vectors as rows (bZeilen) or columns; the state is determined from the elements.
    CMatrix(const CPunkt& a, const CPunkt& b, const CPunkt& c, BOOL bZeilen);
    // Rz(a1)·Ry(−a2)·Rx(a3), or its transpose.
    CMatrix(double a1, double a2, double a3, BOOL bTransponiert);
    // Rx(a2)·Rz(a1).
    CMatrix(double a1, double a2);
    // Rotation about an axis through the origin.
    CMatrix(const CPunkt& achse, double dWinkel);
    // Orthonormal frame: first axis a, b a vector in the plane of the first two axes.
    CMatrix(const CPunkt& a, const CPunkt& b);

    double& operator()(int i, int j) { return m_a[(i - 1) * nOrdnung + (j - 1)]; }
    double operator()(int i, int j) const { return m_a[(i - 1) * nOrdnung + (j - 1)]; }
    CPunkt GetZeile(int i) const;
    CPunkt GetSpalte(int j) const;
    int GetRang() const { return m_nRang; }
    int GetZustand() const { return m_nZustand; }
    BOOL IsRegulaer() const { return m_nZustand != Singulaer; }

    // M·p, carrying p's flags word.
    CPunkt Multipliziere(const CPunkt& p) const
    {
        CPunkt q(m_a[0] * p.x + m_a[1] * p.y + m_a[2] * p.z, m_a[3] * p.x + m_a[4] * p.y + m_a[5] * p.z,
                 m_a[6] * p.x + m_a[7] * p.y + m_a[8] * p.z);
        q.SetFlags(p.GetFlags());
        return q;
    }
    double ZeileMal(int i, const CPunkt& p) const
    {
        const double* z = &m_a[(i - 1) * nOrdnung];
        return z[0] * p.x + z[1] * p.y + z[2] * p.z;
    }
    CMatrix& operator*=(const CMatrix& b);
    CMatrix operator*(const CMatrix& b) const;
    CMatrix& operator*=(double s);
    CMatrix operator-() const;
    bool operator==(const CMatrix& b) const;
    // The same elements bit for bit, with the same state and rank: what a result kept for one
    // matrix may be reused for, where == allows the tolerance.
    bool IsBitGleich(const CMatrix& b) const;
    void Transponiere();

    // A new inverse, or null for a singular matrix (status 0x102 recorded).
    std::unique_ptr<CMatrix> CreateInverse() const;
    // One solution of M·x = b as a position, or null when there is none.
    std::unique_ptr<CPunkt> Loese(const CPunkt& b) const;
    // Decomposes a rotation of the three-angle form; false when it is not one.
    BOOL GetDrehwinkel(double& a1, double& a2, double& a3, BOOL bTransponiert) const;

    // The nine elements row by row, then a word with the order (low) and the rank (high); loading
    // determines the state from the elements.
    void Serialize(CArchive& ar);
    // Determines rank and state from the elements.
    void BestimmeZustand();

private:
    void SetzeZustand(int nZustand)
    {
        m_nZustand = nZustand;
        m_nRang = nOrdnung;
    }

    WORD m_nRang = nOrdnung;
    int m_nZustand = Orthonormal;
    double m_a[nOrdnung * nOrdnung];
};

// Gauss–Jordan elimination with partial pivoting in place; returns the rank. Each row holds the
// pivot columns followed by nExtra further columns; pbPivot (may be null) marks the pivot columns.
int Eliminiere(double** ppZeilen, BOOL* pbPivot, int nExtra, int nPivotSpalten, int nZeilen);

// Solves the three plane equations n_i·X = d_i; returns the rank (X set only at rank 3).
int SchneideDreiEbenenGleichungen(const CPunkt normalen[3], const double abstaende[3], CPunkt& x);

// (a, b, c) = u × v and d = (a, b, c)·P.
void EbenenGleichung(const CPunkt& p, const CPunkt& u, const CPunkt& v, double& a, double& b, double& c,
                     double& d);
