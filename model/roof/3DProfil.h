// C3DProfil: a profile curve placed in the world at the eaves point of a house side, its x axis
// horizontal at right angles to the side and its y axis up.
#pragma once

#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjPunkt.h"
#include "model/roof/ProfilKurve.h"

class CSchichtQuelle;

class C3DProfil
{
public:
    // The base point defaults to the origin and the direction to (1, 0, 0).
    explicit C3DProfil(CKennungsObject* pKennung = nullptr, const CPunkt* pBasis = nullptr,
                       const CPunkt* pRichtung = nullptr);
    C3DProfil(const C3DProfil& anderes) = delete;
    // A curve of its own is copied, a shared one shared; the placement is shared.
    C3DProfil& operator=(const C3DProfil& anderes);
    virtual ~C3DProfil() = default;

    CProfilKurve* GetKurve() const { return m_pKurve; }
    const CPunkt& GetBasis() const { return *m_pBasis; }
    const CPunkt& GetRichtung() const { return *m_pRichtung; }
    int IstEigeneKopie() const { return m_nEigeneKopie; }
    void SetEigeneKopie(int n) { m_nEigeneKopie = n; }

    // Stores copies of the given values; the base is always a position, the direction a vector.
    void SetLage(const CPunkt* pBasis, const CPunkt* pRichtung);
    // Curve coordinates into the world.
    CAffineAbbildung GetAbbildung() const;
    // Replaces the curve by the curve offset by the roof layers over its sloped planes; with
    // bTraufe the eaves point rises by the first layered plane's thickness measured vertically.
    // 1 when a layer applied; the curve stays as it was otherwise.
    int Aufdoppeln(const CSchichtQuelle& schichten, BOOL bTraufe);

private:
    int m_nEigeneKopie = 1;
    CRefPointer<CProfilKurve> m_pKurve;
    CRefPointer<CObjPunkt> m_pBasis;
    CRefPointer<CObjPunkt> m_pRichtung;
};
