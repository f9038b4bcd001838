/*
 * Files points under the single cell of their projection and finds the nearest by comparing
 * distances among the candidates around the query point. Rebuilding has to come before a query,
 * since it supplies the work area used for projecting.
 */
#include "geometry/grids/PunktGitter.h"

#include "geometry/Punkt.h"
#include "geometry/ZeichenBereich.h"

#include <cfloat>

void CPunktGitter::Rebuild(CZeichenBereich* pBereich, double dZellweite, BOOL bEindeutig)
{
    // Set before any index is computed; the filings made with the old size are dropped by the next
    // call. Without a work area the grid then stays empty.
    m_dZellweite = dZellweite;
    Vorbereiten(pBereich, bEindeutig);
    if (!pBereich)
        return;
    for (CPunktGitterObj* pObjekt : GetObjekte())
    {
        const CPunkt* pPunkt = pObjekt->GetMathSet();
        if (!pPunkt)
            continue;
        CPunkt2D p;
        pBereich->Projiziere(p, pPunkt);
        if (IsImRaster(p.x) && IsImRaster(p.y))
            EnterZelle(GetIndex(p.x), GetIndex(p.y), pObjekt);
    }
    Ordnen();
}

CPunktGitterObj* CPunktGitter::FindNaechste(const CPunkt2D& p, WORD wMit, WORD wOhne) const
{
    GetKandidaten(m_kandidaten, p);
    if (!m_pBereich)
        return nullptr;
    CPunktGitterObj* pBester = nullptr;
    double dBester = DBL_MAX;
    for (CPunktGitterObj* pObjekt : m_kandidaten)
    {
        const CPunkt* pPunkt = pObjekt->GetMathSet();
        if (!pPunkt || !Passt(*pObjekt, wMit, wOhne))
            continue;
        CPunkt2D projiziert;
        // Squared distances order the candidates as the distances would, without a root.
        const double dAbstand = m_pBereich->Projiziere(projiziert, pPunkt).AbstandQuadrat(p);
        if (dAbstand < dBester)
        {
            dBester = dAbstand;
            pBester = pObjekt;
        }
    }
    return pBester;
}

void CPunktGitter::DeleteAll()
{
    // A part registered twice is deleted once; a part that stands for another object's point is
    // not the grid's to delete.
    Vorbereiten(m_pBereich, TRUE);
    for (CPunktGitterObj* pObjekt : GetObjekte())
    {
        CPunkt* pPunkt = pObjekt->GetMathSet();
        // The cast gives the address of the grid part inside the point, which may differ from the
        // point's own address; only a match means that the part is this point.
        if (pPunkt && static_cast<CPunktGitterObj*>(pPunkt) == pObjekt)
            delete pPunkt;
    }
    VergissObjekte();
}
