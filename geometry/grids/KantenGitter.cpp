/*
 * Turns edges into grid filings and picks the nearest one. A rebuild sets the work area first,
 * because filing projects both end points with it, then walks each edge across the cells and sorts
 * the filings once at the end. A query takes its candidates from the cells around the point and
 * leaves the real decision to the edge's own pick test. An edge that was not filed is therefore
 * never found, however near it lies.
 */
#include "geometry/grids/KantenGitter.h"

#include "core/SwallowExceptions.h"
#include "geometry/Kante.h"
#include "geometry/ZeichenBereich.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <utility>

namespace
{
// An edge crossing more cells than this is far longer than any view shows at the grid's cell
// size; filing it would take the memory and time of a hang.
constexpr long long kMeisteZellenJeKante = 1 << 16;
} // namespace

void CKantenGitter::Rebuild(CZeichenBereich* pBereich, BOOL bEindeutig)
{
    Vorbereiten(pBereich, bEindeutig);
    for (CKantenGitterObj* pObjekt : GetObjekte())
        EnterKante(pObjekt);
    Ordnen();
}

CKantenGitterObj* CKantenGitter::FindNaechste(const CPunkt2D& p, WORD wMit, WORD wOhne) const
{
    GetKandidaten(m_kandidaten, p);
    if (m_kandidaten.empty() || !m_pBereich)
        return nullptr;
    // The cells are looked up with p itself, while the pick test takes the converted point q.
    const CPunkt2D q = m_pBereich->WeltZuBlatt(p);
    CKantenGitterObj* pBester = nullptr;
    double dBester = DBL_MAX;
    for (CKantenGitterObj* pObjekt : m_kandidaten)
    {
        const CKante* pKante = pObjekt->GetMathSet();
        double dAbstand = 0.0;
        if (!pKante || !Passt(*pObjekt, wMit, wOhne) || !pKante->IsGetroffen(*m_pBereich, q, dAbstand))
            continue;
        // The sign of the distance does not count: -0.2 beats 0.3. On equal distances the earlier
        // candidate stays.
        if (std::fabs(dAbstand) < dBester)
        {
            dBester = std::fabs(dAbstand);
            pBester = pObjekt;
        }
    }
    return pBester;
}

void CKantenGitter::DeleteAll()
{
    // A part registered twice is deleted once.
    Vorbereiten(m_pBereich, TRUE);
    for (CKantenGitterObj* pObjekt : GetObjekte())
        delete pObjekt;
    // The cells were emptied before the deletion; the list still holds the deleted addresses until
    // here.
    VergissObjekte();
}

void CKantenGitter::EnterKante(CKantenGitterObj* pObjekt)
{
    const CKante* pKante = pObjekt->GetMathSet();
    if (!m_pBereich || !pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
        return;
    // The grid is a pick index: an edge that cannot be filed is left out and the filing goes on.
    SwallowExceptions(
        [&]
        {
            CPunkt2D p, q;
            m_pBereich->Projiziere(p, pKante->GetAnfangsPunkt());
            m_pBereich->Projiziere(q, pKante->GetEndPunkt());
            // Has to come before GetIndex, whose cast needs values within int. The return leaves
            // only the lambda, so just this edge is skipped.
            if (!IsImRaster(p.x) || !IsImRaster(p.y) || !IsImRaster(q.x) || !IsImRaster(q.y))
                return;
            // Steep edges walk the columns, flat ones the rows, from the lower end up.
            const bool bSpalten = std::fabs(q.x - p.x) <= std::fabs(q.y - p.y);
            if (bSpalten ? p.x > q.x : p.y > q.y)
                std::swap(p, q);
            const int c1 = GetIndex(p.x), r1 = GetIndex(p.y), c2 = GetIndex(q.x), r2 = GetIndex(q.y);
            // Indices may reach almost 2^30 either way, so their difference could overflow an int;
            // hence the 64-bit arithmetic.
            if (std::llabs(static_cast<long long>(c2) - c1) + std::llabs(static_cast<long long>(r2) - r1) >
                kMeisteZellenJeKante)
                return;
            // Edges within one column or row are filed directly. What reaches Laufen has different
            // cells along its walking axis, so u1 < u2 holds and its divisions by u2 - u1 are
            // never by zero.
            if (c1 == c2)
                EnterSpalte(c1, r1, r2, pObjekt);
            else if (r1 == r2)
                EnterZeile(r1, c1, c2, pObjekt);
            else if (bSpalten)
                Laufen(p.x, p.y, q.x, q.y, c1, r1, c2, r2,
                       [&](int c, int rVon, int rBis) { EnterSpalte(c, rVon, rBis, pObjekt); });
            else
                Laufen(p.y, p.x, q.y, q.x, r1, c1, r2, c2,
                       [&](int r, int cVon, int cBis) { EnterZeile(r, cVon, cBis, pObjekt); });
        },
        "Fehler in CKantenGitter::EnterKante");
}

template <class Lauf>
void CKantenGitter::Laufen(double u1, double v1, double u2, double v2, int nU1, int nV1, int nU2, int nV2,
                           Lauf&& lauf)
{
    const double s = m_dZellweite;
    const double dSchritt = (v2 - v1) * s / (u2 - u1);
    // vb is the height at which the edge leaves the first cell of u. With s = 1, the edge from
    // (0.5, 0.5) to (2.5, 6.5) climbs 3 per column: vb = 2 gives column 0 the rows 0 to 2, vb = 5
    // gives column 1 the rows 2 to 5, and column 2 takes rows 5 to 6.
    double vb = v1 + ((nU1 + 1) * s - u1) * (v2 - v1) / (u2 - u1);
    int v = GetIndex(vb);
    lauf(nU1, nV1, v);
    for (int u = nU1 + 1; u < nU2; ++u)
    {
        vb += dSchritt;
        const int vNeu = GetIndex(vb);
        lauf(u, v, vNeu);
        v = vNeu;
    }
    lauf(nU2, v, nV2);
}

void CKantenGitter::EnterSpalte(int nSpalte, int nZeile1, int nZeile2, CKantenGitterObj* pObjekt)
{
    // A falling edge hands over its run from top to bottom, so the ends are put in order first.
    const auto [nVon, nBis] = std::minmax(nZeile1, nZeile2);
    for (int nZeile = nVon; nZeile <= nBis; ++nZeile)
        EnterZelle(nSpalte, nZeile, pObjekt);
}

void CKantenGitter::EnterZeile(int nZeile, int nSpalte1, int nSpalte2, CKantenGitterObj* pObjekt)
{
    const auto [nVon, nBis] = std::minmax(nSpalte1, nSpalte2);
    for (int nSpalte = nVon; nSpalte <= nBis; ++nSpalte)
        EnterZelle(nSpalte, nZeile, pObjekt);
}
