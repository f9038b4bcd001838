// The drawing area's own objects and what it offers tools to catch.
#include "drawings/area/ArbeitsBereich.h"

#include "core/SwallowExceptions.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOPunkt.h"

namespace
{
// The reference point's marker, and the kind of the copies of point objects.
constexpr WORD kBezugspunktStift = 0;
constexpr WORD kBezugspunktLayer = 71;
constexpr WORD kBezugspunktArt = 15;
constexpr WORD kKopieArt = 2;
} // namespace

void CArbeitsBereich::AddPunktObjekt(int nStift, int nLayer, const CPunkt& p, int nArt)
{
    m_Objekte.Add(new CGOPunkt(static_cast<WORD>(nStift), static_cast<WORD>(nLayer), new CObjPunkt(p),
                               static_cast<WORD>(nArt)));
}

void CArbeitsBereich::AddKantenObjekt(int nStift, int nLayer, const CPunkt& a, const CPunkt& b)
{
    CObjKante* pKante = new CObjKante(a, b);
    pKante->SetStift(static_cast<WORD>(nStift));
    pKante->SetLayer(static_cast<WORD>(nLayer));
    m_Objekte.Add(pKante);
}

int CArbeitsBereich::AddBereichsObjekte(CGraphObjArray& a) const
{
    const int nVorher = a.GetSize();
    SwallowExceptions(
        [&]
        {
            if (m_dwFlags & BEREICH_BEZUGSPUNKT)
            {
                a.Add(new CGOPunkt(kBezugspunktStift, kBezugspunktLayer, m_pBezugspunkt, kBezugspunktArt));
            }
            for (int i = 0; i < m_Objekte.GetSize(); ++i)
            {
                CGraphObj* pObjekt = m_Objekte.GetAt(i);
                if (auto* pPunkt = dynamic_cast<CGOPunkt*>(pObjekt))
                {
                    if (!pPunkt->GetPunkt())
                        continue;
                    CGOPunkt* pKopie = new CGOPunkt(
                        pPunkt->GetStift(), pPunkt->GetLayer(),
                        new CObjPunkt(static_cast<const CPunkt&>(*pPunkt->GetPunkt())), kKopieArt);
                    pKopie->SetOwner(pPunkt->GetOwner());
                    a.Add(pKopie);
                }
                else if (dynamic_cast<CObjKante*>(pObjekt))
                    a.Add(pObjekt);
            }
        },
        "CArbeitsBereich::AddBereichsObjekte");
    return a.GetSize() - nVorher;
}
