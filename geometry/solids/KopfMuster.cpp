/*
 * Builds, compares and archives a head pattern, and turns an element's tilt into the normal of its
 * cut plane. The setters for the first element go through ErstesElement, which makes one when the
 * list is empty; reading element n makes none. Depth, code, tilt and state are lost on archiving,
 * so they must be set again after loading.
 */
#include "geometry/solids/KopfMuster.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"

#include <cmath>

IMPLEMENT_SERIAL(CKopfMuster, CRefObject, VERSIONABLE_SCHEMA | 1)

CKopfMuster::CKopfMuster(int nCode, double dTiefe) : m_elemente(1)
{
    m_elemente.front().m_nCode =
        nCode == CAbschnittMuster::kFreierWinkel ? CAbschnittMuster::kLotrecht : nCode;
    m_elemente.front().m_dTiefe = dTiefe;
}

CAbschnittMuster& CKopfMuster::ErstesElement()
{
    if (m_elemente.empty())
        m_elemente.emplace_back();
    return m_elemente.front();
}

void CKopfMuster::SetzeZustand(int nZustand)
{
    for (CAbschnittMuster& element : m_elemente)
        element.m_nMarke = nZustand;
}

CPunkt CKopfMuster::GetEbenenNormale(int n, const CPunkt& d, const CPunkt& N) const
{
    // With d = (1,0,0) and N = (0,0,1) this gives (0,-1,0); tilt 0 keeps that, tilt pi/2 yields N.
    CPunkt aussen = d.Kreuzprodukt(N);
    aussen.Normiere();
    const double w = GetElement(n).m_dNeigung;
    CPunkt normale = std::cos(w) * aussen + std::sin(w) * N;
    normale.Normiere();
    return normale;
}

BOOL CKopfMuster::SindGleich(const CKopfMuster* a, const CKopfMuster* b)
{
    // With one side null, the pointers are equal only if both are.
    if (!a || !b)
        return a == b;
    const auto gleich = [](double x, double y) { return std::fabs(x - y) <= GeoEps(); };
    if (!gleich(a->m_dWinkel, b->m_dWinkel) || a->m_elemente.size() != b->m_elemente.size())
        return FALSE;
    for (std::size_t i = 0; i < a->m_elemente.size(); ++i)
    {
        const CAbschnittMuster& p = a->m_elemente[i];
        const CAbschnittMuster& q = b->m_elemente[i];
        if (p.m_nCode != q.m_nCode || !gleich(p.m_dNeigung, q.m_dNeigung) || !gleich(p.m_dTiefe, q.m_dTiefe))
            return FALSE;
    }
    return TRUE;
}

void CKopfMuster::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << m_dWinkel;
    else
    {
        ar >> m_dWinkel;
        // Replaces any earlier elements by one with code 2 and zero tilt and depth.
        m_elemente.assign(1, CAbschnittMuster{});
    }
}
