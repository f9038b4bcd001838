// The drawing area's own objects and what it offers tools to catch.
#include "drawings/area/ArbeitsBereich.h"

#include "core/ScopedDepth.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOWinkel.h"
#include "model/cad/CadObjekte.h"

namespace
{
// The reference point's marker, and the kind of the copies of point objects.
constexpr WORD kBezugspunktStift = 0;
constexpr WORD kBezugspunktLayer = 71;
constexpr WORD kBezugspunktArt = 15;
constexpr WORD kKopieArt = 2;

// Blocks a collection inside a collection (an object's build that asks its area again).
int s_nSammelnTiefe = 0;

// Every graphic object of the project store of the class or a class derived from it, in store
// order; none for an unknown class.
template <class Aktion> void FuerAlleImSpeicher(const CRuntimeClass* pKlasse, Aktion aktion)
{
    if (!pKlasse || !GetDataBase())
        return;
    CSimpleIter iter(pKlasse, FALSE, CQueryExpressionPTR());
    for (CRefObject* p = iter.GetNext(); p; p = iter.GetNext())
        if (auto* pObjekt = dynamic_cast<CGraphObj*>(p))
            aktion(*pObjekt);
}

// The index of the first partner of the object that is gone, or -1.
int ErsterLeererPartner(const CGraphObj& objekt)
{
    const Feld_Ptr<CDataBaseObject>& partner = objekt.GetBezugsObjekte();
    for (int i = partner.m_nBase; i <= partner.GetUpperBound(); ++i)
        if (!partner.GetAt(i))
            return i;
    return -1;
}

// The free CAD elements whose regions and selves an area offers.
bool IstCadElement(const CGraphObj& objekt)
{
    for (const CRuntimeClass* pKlasse :
         {RUNTIME_CLASS(CGOCadGelaende), RUNTIME_CLASS(CGOCadPlane), RUNTIME_CLASS(CGOCadPolyline),
          RUNTIME_CLASS(CGOCadRectangle), RUNTIME_CLASS(CGOCadCircle), RUNTIME_CLASS(CGOCadLine)})
        if (objekt.IsKindOf(pKlasse))
            return true;
    return false;
}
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

void CArbeitsBereich::AddEigeneObjekte(CGraphObjArray& a) const
{
    if (m_dwFlags & BEREICH_BEZUGSPUNKT)
        a.Add(new CGOPunkt(kBezugspunktStift, kBezugspunktLayer, m_pBezugspunkt, kBezugspunktArt));
    for (int i = 0; i < m_Objekte.GetSize(); ++i)
    {
        CGraphObj* pObjekt = m_Objekte.GetAt(i);
        if (auto* pPunkt = dynamic_cast<CGOPunkt*>(pObjekt))
        {
            if (!pPunkt->GetPunkt())
                continue;
            CGOPunkt* pKopie =
                new CGOPunkt(pPunkt->GetStift(), pPunkt->GetLayer(),
                             new CObjPunkt(static_cast<const CPunkt&>(*pPunkt->GetPunkt())), kKopieArt);
            pKopie->SetOwner(pPunkt->GetOwner());
            a.Add(pKopie);
        }
        else if (dynamic_cast<CObjKante*>(pObjekt))
            a.Add(pObjekt);
    }
}

void CArbeitsBereich::AddGespeicherteObjekte(CGraphObjArray& a) const
{
    // Texts of their own: a text that belongs to a model object comes with that object's build.
    FuerAlleImSpeicher(CArbeitsZeichnung::GetDBTextKlasse(),
                       [&](CGraphObj& text)
                       {
                           if (IstFuer(text) && text.GetBezugsObjekte().GetSize() == 0)
                               a.Add(&text);
                       });
    FuerAlleImSpeicher(CArbeitsZeichnung::GetMassKlasse(),
                       [&](CGraphObj& mass)
                       {
                           if (IstFuer(mass))
                               a.Add(&mass);
                       });
    // An angle that lost one of its legs' objects is offered no more, and the empty entry goes.
    FuerAlleImSpeicher(RUNTIME_CLASS(CGOWinkel),
                       [&](CGraphObj& winkel)
                       {
                           if (!IstFuer(winkel))
                               return;
                           const int nLeer = ErsterLeererPartner(winkel);
                           if (nLeer < 0)
                               a.Add(&winkel);
                           else
                               winkel.GetBezugsObjekte().RemoveAt(nLeer);
                       });
    FuerAlleImSpeicher(RUNTIME_CLASS(CGOCadObj),
                       [&](CGraphObj& objekt)
                       {
                           auto& cad = static_cast<CGOCadObj&>(objekt);
                           // The region goes with its element: one of another area's is not drawn here.
                           if (!IstCadElement(cad) || !IstFuer(cad))
                               return;
                           if (CGORegion* pRegion = cad.GetRegion())
                               a.Add(pRegion);
                           a.Add(&cad);
                       });
}

int CArbeitsBereich::AddBereichsObjekte(CGraphObjArray& a) const
{
    if (s_nSammelnTiefe > 0)
        return 0;
    const CScopedDepth sperre(s_nSammelnTiefe);
    const int nVorher = a.GetSize();
    // The area's own pickable objects only add to the drawing's: the drawing stands without them.
    SwallowExceptions(
        [&]
        {
            AddEigeneObjekte(a);
            AddGespeicherteObjekte(a);
        },
        "CArbeitsBereich::AddBereichsObjekte");
    return a.GetSize() - nVorher;
}
