// CProfilKurvenKante: an edge of a roof profile curve. It remembers the roof plane whose section it
// is, and hands that plane on to every edge that replaces it or is split from it.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "values/identity/KennungsObject.h"

class CProfilKurvenKante : public CObjKante
{
    DECLARE_SERIAL(CProfilKurvenKante)
public:
    CProfilKurvenKante() = default;
    // An edge of the given kind on shared points, as the point/edge set builds it.
    CProfilKurvenKante(const CPunktRef& a, const CPunktRef& b, int nArt) : CObjKante(a, b, nArt) {}
    // A ray (nArt HalbgeradeAb or HalbgeradeBis) or line from p in the given direction.
    CProfilKurvenKante(const CPunkt& p, double dAzimut, double dElevation, int nArt,
                       CKennungsObject* pKennung);
    // The geometry of an existing edge on new points, with the plane.
    CProfilKurvenKante(const CKante& geometrie, CKennungsObject* pKennung);
    CProfilKurvenKante(const CProfilKurvenKante&) = delete;
    CProfilKurvenKante& operator=(const CProfilKurvenKante&) = delete;

    CKennungsObject* GetKennung() const { return m_pKennung; }
    void SetKennung(CKennungsObject* pKennung) { m_pKennung = pKennung; }

    CObjKante* CreateKopie() const override;
    void GibAttributeWeiter(CObjKante* pAndere) override;
    BOOL Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
               CRefPointer<CObjKante>& rest) override;

private:
    CRefPointer<CKennungsObject> m_pKennung;
};
DECLARE_RUNTIME_CLASS_OF(CProfilKurvenKante)
