/*
 * Walks the pieces of a tile course through three nested levels: the parts of its chain, the rows
 * of a part and the pieces of a row. The base class holds the position and the search, while the
 * derived iterators supply the first piece of a row and its successor. Start has to come before
 * Naechstes; the corner and end point methods then read the current piece and map it through
 * Abbild.
 */
#include "model/rooflayers/LagenIterator.h"

#include "geometry/Ebene.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/TeilungFolge.h"

#include <cmath>

BOOL CLagenIterator::Start()
{
    m_pStueck = nullptr;
    m_pPart = m_pLage ? m_pLage->GetTeilungFolge() : nullptr;
    m_nZaehler = 0;
    return Suche();
}

BOOL CLagenIterator::Suche()
{
    while (m_pPart)
    {
        const int n = m_pPart->GetZeilenAnzahl();
        // The counter runs up while the row number runs down: with n = 3 it visits rows 3, 2, 1.
        // It is kept between calls, so the next search resumes after the current row, and rows
        // without a piece are passed over.
        while (++m_nZaehler <= n)
            if (Waehle(*m_pPart, n - m_nZaehler + 1))
                return TRUE;
        m_pPart = m_pPart->GetNaechster();
        m_nZaehler = 0;
    }
    m_pStueck = nullptr;
    return FALSE;
}

CLagenObjekt* CLagenIterator::Naechstes()
{
    // Nachfolger dereferences the current piece, so the end has to be caught first.
    if (m_pStueck == nullptr)
        return nullptr;
    if (CLagenObjekt* pNaechstes = Nachfolger())
        return m_pStueck = pNaechstes;
    return Suche() ? m_pStueck : nullptr;
}

BOOL CLagenIterator::Abbild(double u, double v, CPunkt& p) const
{
    const CLagenTeilung* pTeilung = m_pLage ? m_pLage->GetTeilung() : nullptr;
    if (pTeilung == nullptr)
        return FALSE;
    p = pTeilung->GetPunkt(u, v);
    // Lifted vertically onto the course's plane.
    const CEbene& ebene = m_pLage->GetEbene();
    const CPunkt& n = ebene.GetNormale();
    // On a vertical or invalid plane z stays as GetPunkt delivered it.
    if (ebene.IsValid() && std::abs(n.z) > 0.0)
        p.z = (ebene.GetD() - n.x * p.x - n.y * p.y) / n.z;
    return TRUE;
}

CLattenAbschnitt* CLattenIterator::GetAktuell() const
{
    return static_cast<CLattenAbschnitt*>(m_pStueck);
}

BOOL CLattenIterator::Waehle(const CLagenPart& part, int nZeile)
{
    m_pStueck = part.GetLatten(nZeile);
    return m_pStueck != nullptr;
}

CLagenObjekt* CLattenIterator::Nachfolger() const
{
    return GetAktuell()->m_pNaechster;
}

BOOL CLattenIterator::GetEndpunkte(CPunkt& a, CPunkt& b) const
{
    a = b = CPunkt(0.0, 0.0, 0.0);
    const CLattenAbschnitt* pLatte = GetAktuell();
    if (pLatte == nullptr || !Abbild(pLatte->m_dVon, pLatte->m_dPosition, a))
        return FALSE;
    // Abbild fails only without a division, which the first call has already ruled out.
    Abbild(pLatte->m_dBis, pLatte->m_dPosition, b);
    return TRUE;
}

CPfannenZeile* CPfannenIterator::GetAktuell() const
{
    return static_cast<CPfannenZeile*>(m_pStueck);
}

BOOL CPfannenIterator::Waehle(const CLagenPart& part, int nZeile)
{
    m_pStueck = part.GetPfannen(nZeile);
    return m_pStueck != nullptr;
}

CLagenObjekt* CPfannenIterator::Nachfolger() const
{
    return GetAktuell()->m_pNaechste;
}

BOOL CPfannenIterator::GetEckpunkte(CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const
{
    p1 = p2 = p3 = p4 = CPunkt(0.0, 0.0, 0.0);
    const CPfannenZeile* pZeile = GetAktuell();
    if (pZeile == nullptr || !Abbild(pZeile->m_dVon, pZeile->m_dUnten, p1))
        return FALSE;
    Abbild(pZeile->m_dBis, pZeile->m_dUnten, p2);
    Abbild(pZeile->m_dVon, pZeile->m_dOben, p3);
    // The fourth corner completes the parallelogram: p1 = (0, 0), p2 = (4, 0), p3 = (1, 3) give p4
    // = (5, 3).
    p4 = p2 + p3 - p1;
    return TRUE;
}

double CPfannenIterator::GetPfannenBreite() const
{
    const CPfannenZeile* pZeile = GetAktuell();
    if (pZeile == nullptr)
        return 0.0;
    const double w = pZeile->GetEinzelbreite();
    return w <= 0.0 ? w : w * m_pLage->GetLaengenfaktorLatten();
}
