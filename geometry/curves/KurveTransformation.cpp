// Moving a curve's shared geometry once per shared point, transformed copies, and copying edges of
// another curve or onto another point/edge set.
#include "geometry/curves/Kurve.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/curves/TransformStruct.h"

#include <memory>

namespace
{
// The image keeps the point's flags; a direction (no position bit) stays a unit vector.
CPunkt BildPunkt(const CAffineAbbildung& abbildung, const CPunkt& p)
{
    CPunkt bild = abbildung.GetBild(p);
    if (!p.IsPosition())
        bild.Normiere();
    bild.SetFlags(p.GetFlags());
    return bild;
}

// The image of a source point: the one already mapped, or the mapped point shared through the set.
CObjPunkt* BildVon(CObjPunkt* pQuelle, const CAffineAbbildung& abbildung, CGeoSet& set,
                   CPunktTransformMap& map)
{
    if (pQuelle == nullptr)
        return nullptr;
    if (CObjPunkt* pBild = map.GetBild(pQuelle))
        return pBild;
    CObjPunkt* pBild = set.AddPunkt(BildPunkt(abbildung, *pQuelle));
    map.SetBild(pQuelle, pBild);
    return pBild;
}
} // namespace

BOOL CKurve::Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pKontext)
{
    if (pAbbildung == nullptr || !pAbbildung->IsRegulaer())
        return FALSE;
    CGeoSet& set = *m_pGeoSet.operator->();
    std::unique_ptr<TransformStruct> eigener;
    if (pKontext == nullptr)
    {
        eigener = std::make_unique<TransformStruct>(set.GetPunktSet().GetAnzahl());
        pKontext = eigener.get();
    }
    CPunktTransformMap& map = *pKontext->m_pPunkte;
    const int n = GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
    {
        CObjKante* e = GetKante(i);
        if (pKontext->m_kanten.Find(e) >= pKontext->m_kanten.m_nBase)
            continue;
        // Held while the edge lets go of its old points: an image may be one of them (the edge lands
        // on its own place or a neighbour's) and would die with its last edge reference.
        const CRefPointer<CObjPunkt> pStart(BildVon(e->GetAnfangsPunkt(), *pAbbildung, set, map));
        const CRefPointer<CObjPunkt> pEnde(pStart ? BildVon(e->GetZweitesObjekt(), *pAbbildung, set, map)
                                                  : nullptr);
        if (pStart != nullptr && pEnde != nullptr)
        {
            e->SetAnfangsPunkt(pStart);
            e->SetEndPunkt(pEnde);
            set.GetKantenSet().Update(e);
            pKontext->m_kanten.Add(e);
            continue;
        }
        // A point without image: every edge moved so far goes back to its source points.
        for (int k = 1; k < i; ++k)
        {
            CObjKante* f = GetKante(k);
            if (CObjPunkt* pQuelle = map.GetQuelle(f->GetAnfangsPunkt()))
                f->SetAnfangsPunkt(pQuelle);
            if (CObjPunkt* pQuelle = map.GetQuelle(f->GetZweitesObjekt()))
                f->SetEndPunkt(pQuelle);
            set.GetKantenSet().Update(f);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CKurve::TransformiereKopie(CAffineAbbildung* pAbbildung, CRefPointer<CKurve>& ziel,
                                CObjKanteArray* pErledigt)
{
    CObjKanteArray eigene;
    if (pErledigt == nullptr)
        pErledigt = &eigene;
    if (ziel == nullptr || ziel->IsGeometrieGesetzt())
        ziel = CreateKurve(m_pGeoSet);
    const int n = GetAnzahlKanten();
    for (int i = 1; i <= n && ziel != nullptr; ++i)
    {
        CObjKante* d = GetKante(i);
        if (pErledigt->Find(d) >= pErledigt->m_nBase)
            continue;
        CObjKante* e = ziel->CreateKante(d);
        CGeoSet& zielSet = *ziel->m_pGeoSet.operator->();
        CObjPunkt* pStart = zielSet.AddPunkt(BildPunkt(*pAbbildung, *d->GetAnfangsPunkt()));
        CObjPunkt* pZweites = zielSet.AddPunkt(BildPunkt(*pAbbildung, *d->GetZweitesObjekt()));
        if (e == nullptr || pStart == nullptr || pZweites == nullptr)
        {
            ziel = nullptr;
            break;
        }
        e->SetAnfangsPunkt(pStart);
        e->SetEndPunkt(pZweites);
        pErledigt->Add(e);
        if (ziel->GetAnzahlKanten() > 0)
        {
            CObjKante* pLetzte = ziel->m_kanten.GetAt(ziel->GetAnzahlKanten());
            if (*pLetzte->CKante::GetEndPunkt() != *e->GetAnfangsPunkt(this))
            {
                ziel = nullptr;
                break;
            }
        }
        m_pGeoSet->GetKantenSet().Update(e);
        ziel->m_kanten.Add(e);
        e->SetKurveVorwaerts(ziel, FALSE);
    }
    if (ziel == nullptr)
        return FALSE;
    ziel->UpdateStatus();
    ziel->SetGeometrieGesetzt(TRUE);
    return TRUE;
}

BOOL CKurve::Kopiere(const CKurve* pQuelle)
{
    const int nAlt = GetAnzahlKanten();
    const int nQuelle = pQuelle->GetAnzahlKanten();
    if (nAlt == 0 && nQuelle == 0)
        return TRUE;
    BOOL bErfolg = TRUE;
    try
    {
        for (int i = 1; i <= nQuelle && bErfolg; ++i)
        {
            CObjKante* e = CreateKante(pQuelle->GetKante(i));
            bErfolg = e != nullptr && AttachKante(e);
            if (bErfolg)
                m_kanten.Add(e);
        }
    }
    catch (...)
    {
        // A copy that fails answers FALSE and keeps the old edges: the caller tries another way.
        DropCaughtException();
        bErfolg = FALSE;
    }
    // All or nothing: either the old edges or the new ones leave, the last first.
    const int nErste = bErfolg ? 1 : nAlt + 1;
    const int nLetzte = bErfolg ? nAlt : GetAnzahlKanten();
    for (int i = nLetzte; i >= nErste; --i)
    {
        DetachKante(m_kanten.GetAt(i));
        m_kanten.RemoveAt(i);
    }
    if (bErfolg)
        m_nStatus = pQuelle->m_nStatus;
    return bErfolg;
}

BOOL CKurve::SetGeoSet(CGeoSet* pNeu, CTMergeMap<CObjKante>* pKantenMap)
{
    std::unique_ptr<CTMergeMap<CObjKante>> eigene;
    if (pKantenMap == nullptr && !IsEmpty())
    {
        try
        {
            CTMergeMap<CObjKante>* pMap = nullptr;
            pNeu->ShareAus(m_pGeoSet.operator->(), &pMap, TRUE);
            eigene.reset(pMap);
            pKantenMap = pMap;
        }
        catch (...)
        {
            // A curve that cannot move to the other set answers FALSE and stays on its own.
            DropCaughtException("if((pKantenMap == NULL)&& !IsEmpty())");
            return FALSE;
        }
    }
    if (pKantenMap != nullptr && !IsEmpty())
    {
        try
        {
            for (int i = 1; i <= GetAnzahlKanten(); ++i)
            {
                const CRefPointer<CObjKante> alt(GetKante(i));
                CObjKante* pNeueKante = pKantenMap->Lookup(alt);
                if (pNeueKante == nullptr)
                    return FALSE;
                if (pNeueKante->GetRichtung().Skalarprodukt(alt->GetRichtung()) < 0.0)
                    pNeueKante->Umdrehen();
                DetachKante(alt);
                SetKante(i, pNeueKante);
            }
        }
        catch (...)
        {
            // Edges that cannot move to the other set answer FALSE, which its callers test.
            DropCaughtException("if(pKantenMap != NULL && !IsEmpty())");
            return FALSE;
        }
    }
    m_pGeoSet = pNeu;
    return TRUE;
}
