/*
 * Gives a geometric edge a counted reference to its roof plane and keeps that reference through
 * copying, replacing and splitting. The base class does the geometry, and the overrides add the
 * plane afterwards.
 */
#include "model/roof/ProfilKurvenKante.h"

#include "geometry/areas/Schnittpunkt.h"

IMPLEMENT_SERIAL(CProfilKurvenKante, CObjKante, 1)

CProfilKurvenKante::CProfilKurvenKante(const CPunkt& p, double dAzimut, double dElevation, int nArt,
                                       CKennungsObject* pKennung)
    : m_pKennung(pKennung)
{
    // An unbounded line has its own constructor without a flag; for rays the flag is true when the
    // ray ends at p.
    if (nArt == CKante::Gerade)
        CKante::operator=(CKante(p, dAzimut, dElevation));
    else
        CKante::operator=(CKante(p, dAzimut, dElevation, nArt == CKante::HalbgeradeBis));
}

CProfilKurvenKante::CProfilKurvenKante(const CKante& geometrie, CKennungsObject* pKennung)
    : m_pKennung(pKennung)
{
    CKante::operator=(geometrie);
}

CObjKante* CProfilKurvenKante::CreateKopie() const
{
    const CPunktRef a(CKante::GetAnfangsPunkt());
    const CPunktRef b(GetZweitesObjekt());
    auto* pKopie = new CProfilKurvenKante(a, b, GetArt());
    pKopie->m_pKennung = m_pKennung;
    return pKopie;
}

void CProfilKurvenKante::GibAttributeWeiter(CObjKante* pAndere)
{
    CObjKante::GibAttributeWeiter(pAndere);
    // Edges of another class have no place for a plane and are left as they are.
    if (auto* pProfilKante = dynamic_cast<CProfilKurvenKante*>(pAndere))
        pProfilKante->m_pKennung = m_pKennung;
}

BOOL CProfilKurvenKante::Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                               CRefPointer<CObjKante>& rest)
{
    // The curve lets go of this edge while it splits it; the plane must outlive that.
    const CRefPointer<CObjKante> halter(this);
    // The split comes first, since the parts that take over the plane exist only afterwards.
    const BOOL bGeteilt = CObjKante::Teile(n, pErster, P, Y, rest);
    const auto uebernimm = [this](CObjKante* pTeil)
    {
        if (auto* pProfilKante = dynamic_cast<CProfilKurvenKante*>(pTeil);
            pProfilKante && pProfilKante != this)
            pProfilKante->m_pKennung = m_pKennung;
    };
    int i = 0;
    // Stops at n or at the end of the list, whichever comes first.
    for (CSchnittpunkt* s = pErster; s != nullptr && i < n; s = s->GetNext(), ++i)
        uebernimm(s->m_pKante);
    // An empty rest is harmless, as dynamic_cast turns null into null.
    uebernimm(rest);
    return bGeteilt;
}
