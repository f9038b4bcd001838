/*
 * Keeps the list of walls behind an edge and derives the edge's sideways offset from it. The first
 * wall in the list decides the thickness, the inner-wall test and the outer-side test, so the
 * order in which walls arrive matters. Walls come in through the constructor, singly, or from
 * other edges when edges are merged or split, and each of these later ways passes through AddWand,
 * which drops nulls and duplicates.
 */
#include "model/groundplan/WandKante.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/groundplan/InnenWand.h"

#include <cmath>

IMPLEMENT_SERIAL(CWandKante, CObjKante, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kWandKanteVersion = 2;

double Wandstaerke(const CWandKante& kante)
{
    const CWand* pWand = kante.GetErsteWand();
    return pWand ? pWand->GetWandstaerke() : 0.0;
}

// The unit left normal in plan of the edge in its current direction.
CPunkt LinkeNormale(const CKante& kante)
{
    const CPunkt d = kante.GetRichtung();
    CPunkt n(-d.y, d.x, 0.0);
    n.Normiere();
    return n;
}
} // namespace

double EckVersatzStaerke(const CWandKante& kante)
{
    const double t = Wandstaerke(kante);
    // A negative thickness is replaced here as well, whereas GetVersatz replaces only values near
    // zero and lets a negative one move the edge to the right.
    return t <= 0.0 || std::fabs(t) < GeoEps() ? 2.0 * GeoEps() : t;
}

CWandKante::CWandKante(const CPunktRef& a, const CPunktRef& b, int nArt, CWand* pWand) : CObjKante(a, b, nArt)
{
    if (pWand)
        m_Waende.Add(pWand);
}

CWandKante::CWandKante(const CWandKante& andere) : CObjKante(andere)
{
    m_Waende = andere.m_Waende;
}

CWandKante::~CWandKante() = default;

CObjKante* CWandKante::CreateKopie() const
{
    return KopieVon(*this);
}

CWand* CWandKante::GetErsteWand() const
{
    // The list is based at 1, so index 1 is its first entry.
    return m_Waende.GetSize() ? m_Waende.GetAt(1) : nullptr;
}

void CWandKante::AddWand(CWand* pWand)
{
    if (pWand && !m_Waende.Contains(pWand))
        m_Waende.Add(pWand);
}

void CWandKante::UebernimmWaende(const CWandKante& andere)
{
    for (int i = 1; i <= andere.m_Waende.GetUpperBound(); ++i)
        AddWand(andere.m_Waende.GetAt(i));
}

BOOL CWandKante::IsInnenWandKante() const
{
    return dynamic_cast<const CInnenWand*>(GetErsteWand()) != nullptr;
}

BOOL CWandKante::LiegtAufAussenseite() const
{
    CWand* pWand = GetErsteWand();
    const CObjPunkt* pAnfang = GetAnfangsPunkt();
    if (!pWand || !pAnfang)
        return FALSE;
    const CPunkt c = pWand->GetC();
    CPunkt aussen = pWand->GetD() - c;
    const CPunkt d = GetRichtung();
    if (!aussen.Normiere() || d.Betrag() < GeoEps())
        return FALSE;
    const double dKreuz = aussen.x * d.y - aussen.y * d.x;
    // The cross product grows with the edge's length, so the tolerance is scaled by it and the
    // test depends on the angle alone. Either direction along C to D passes.
    if (std::fabs(dKreuz) >= GeoEps() * d.Betrag())
        return FALSE;
    const CPunkt v = *pAnfang - c;
    // With a unit vector the cross product is the start point's distance from the line through C
    // and D. Whether the edge lies between C and D is not tested.
    return std::fabs(aussen.x * v.y - aussen.y * v.x) < GeoEps();
}

CPunkt CWandKante::GetVersatz() const
{
    double t = Wandstaerke(*this);
    if (std::fabs(t) < GeoEps())
        t = 20.0 * GeoEps();
    return t * LinkeNormale(*this);
}

CPunkt CWandKante::GetVersatzAnfang() const
{
    return *GetAnfangsPunkt() + GetVersatz();
}

CPunkt CWandKante::GetVersatzEnde() const
{
    return *GetEndPunkt() + GetVersatz();
}

void CWandKante::UebernimmAttribute(CRefObjectArray<CObjKante>& kanten)
{
    // Running from the back makes the last source's first wall the leading one if this edge had
    // none. The signed index lets the loop end at -1.
    for (INT_PTR i = kanten.GetSize() - 1; i >= 0; --i)
        if (const auto* pQuelle =
                dynamic_cast<const CWandKante*>(kanten.GetAt(kanten.m_nBase + static_cast<int>(i))))
            UebernimmWaende(*pQuelle);
}

void CWandKante::GibAttributeWeiter(CObjKante* pAndere)
{
    if (auto* pTeil = dynamic_cast<CWandKante*>(pAndere))
        pTeil->UebernimmWaende(*this);
}

void CWandKante::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    // The wall of a version 1 record has to be consumed, or the next object would be read from the
    // wrong position.
    if (SerializeVersion(ar, kWandKanteVersion, 1) == 1)
        ReadObjectOf<CWand>(ar);
}
