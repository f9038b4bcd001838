// Building an area from edges: one loop of edges as a further curve, or a flat list of edges that
// falls into loops, the first the outer curve and the others holes; faces of the polygon booleans
// in both directions.
#include "geometry/areas/Flaeche.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/PunktListen.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <algorithm>
#include <vector>

namespace
{
// The end that a following edge meets: the end point of a segment, the point of a line or ray.
const CPunkt& Ende(const CObjKante* e)
{
    return e->IsStrecke() ? *e->CKante::GetEndPunkt() : *e->CKante::GetAnfangsPunkt();
}

const CPunkt& Anfang(const CObjKante* e)
{
    return *e->CKante::GetAnfangsPunkt();
}

} // namespace

BOOL CFlaeche::KantenVerbunden(const CObjKante* e1, const CObjKante* e2, bool& bDreheErste,
                               bool& bDreheZweite)
{
    bDreheErste = bDreheZweite = false;
    if (Ende(e1) == Anfang(e2))
        return TRUE;
    if (Ende(e1) == Ende(e2))
        bDreheZweite = true;
    else if (Anfang(e1) == Anfang(e2))
        bDreheErste = true;
    else if (Anfang(e1) == Ende(e2))
        bDreheErste = bDreheZweite = true;
    else
        return FALSE;
    return TRUE;
}

int CFlaeche::SetKantenZeiger(CObjKante** ppKanten, int n, void* pArg)
{
    if (ppKanten == nullptr || n <= 0)
        return 0;
    const CRefPointer<CKurve> kurve(CreateKurve());
    kurve->SetKanten(ppKanten, n, pArg);
    CPunkt normale;
    double dInhalt = 0.0;
    if (!KurvenNormale(*kurve, normale, dInhalt))
    {
        // A loop without an area gives no plane: the area stays as it was.
        kurve->RemoveAllKanten(TRUE);
        return 0;
    }
    AddKurve(kurve);
    m_dInhalt = dInhalt;
    m_pEbene = new CObjEbene(CEbene(*ppKanten[0]->GetAnfangsPunkt(kurve), normale));
    m_nStatus = StatusBegrenzt | StatusGeometrie;
    return 1;
}

int CFlaeche::SetKanten(CObjKanteArray& kanten, bool bVorwaerts, int nArg)
{
    if (IsGeometrieGesetzt() || kanten.GetSize() == 0)
        return 0;
    {
        // A long outline asks the set for each of its corners and sides.
        const CGeoSetIndex index(*m_pGeoSet, static_cast<int>(kanten.GetSize()));
        for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        {
            CObjKante* e = m_pGeoSet->AddKante(kanten.GetAt(i));
            if (e == nullptr)
                return 0;
            kanten.SetAt(i, e);
        }
    }
    if (!SetKantenIntern(kanten, bVorwaerts))
        return 0;
    if (Pruefe(nArg))
        return 1;
    SetGeometrieGesetzt(false);
    return 0;
}

int CFlaeche::SetKantenIntern(CObjKanteArray& kanten, bool bVorwaerts)
{
    const int n = static_cast<int>(kanten.GetSize());
    if (n == 0 || IsGeometrieGesetzt())
        return 0;
    m_dInhalt = 0.0;
    const BOOL bNeu = GetAnzahlKurven() == 0;
    auto kante = [&](int i) { return kanten.GetAt(kanten.m_nBase + i); };
    BOOL bErfolg = TRUE;
    for (int s = 0; s < n && bErfolg;)
    {
        // One loop from edge s: each edge that meets the next adds its start (its end when it must
        // be turned); the loop closes where an edge meets edge s again.
        std::vector<CPunkt*> punkte;
        CObjKanteArray schleife;
        int b = s;
        for (; b < n; ++b)
        {
            bool bDreheErste = false, bDreheZweite = false;
            const bool bWeiter =
                b + 1 < n && KantenVerbunden(kante(b), kante(b + 1), bDreheErste, bDreheZweite);
            if (!bWeiter && !KantenVerbunden(kante(b), kante(s), bDreheErste, bDreheZweite))
                break;
            CObjKante* e = kante(b);
            punkte.push_back(bDreheErste && e->IsStrecke() ? e->CKante::GetEndPunkt()
                                                           : e->CKante::GetAnfangsPunkt());
            schleife.Add(e);
            if (!bWeiter)
            {
                ++b;
                break;
            }
        }
        CPunkt normale;
        double dInhalt = 0.0;
        if (schleife.GetSize() == 0 ||
            !GetNormaleUndInhalt(punkte.data(), static_cast<int>(punkte.size()), normale, dInhalt) ||
            !(dInhalt > 0.0))
        {
            bErfolg = FALSE;
            break;
        }
        const BOOL bAussen = bNeu && GetAnzahlKurven() == 0;
        if (bAussen)
        {
            if (!bVorwaerts)
                normale = -normale;
            m_pEbene =
                new CObjEbene(CEbene(*schleife.GetAt(schleife.GetUpperBound())->GetAnfangsPunkt(), normale));
            m_dInhalt += dInhalt;
        }
        else
            m_dInhalt -= dInhalt;
        const CRefPointer<CKurve> kurve(CreateKurve());
        bErfolg = kurve->UebernehmeKanten(schleife, nullptr, nullptr) && !kurve->IsEmpty() &&
                  kurve->IsAusgewertet();
        if (bErfolg)
        {
            AddKurve(kurve);
            if (GetAnzahlKurven() == 1)
                UpdateStatus();
            else if (kurve->IsOffen() || (IsBegrenzt() && !kurve->IsBegrenzt()))
                bErfolg = FALSE;
        }
        s = b;
    }
    if (bErfolg)
    {
        SetGeometrieGesetzt(true);
        return 1;
    }
    Leeren();
    UpdateStatus();
    AddKurve(CRefPointer<CKurve>(CreateKurve()));
    m_dInhalt = 0.0;
    SetGeometrieGesetzt(true);
    return 0;
}

int CFlaeche::SetAusFlaeche(const KantenFlaeche& f, int nArg)
{
    if (IsGeometrieGesetzt() || m_pGeoSet == nullptr)
        return 0;
    CObjKanteArray kanten;
    int nSeiten = 0;
    for (int l = 0; l < f.GetSize(); ++l)
        nSeiten += f.GetAt(l) != nullptr ? static_cast<int>(f.GetAt(l)->GetSize()) : 0;
    {
        // A long outline asks the set for each of its corners and sides.
        const CGeoSetIndex index(*m_pGeoSet, nSeiten);
        for (int l = 0; l < f.GetSize(); ++l)
        {
            const KantenArray* pSchleife = f.GetAt(l);
            for (int k = 0; pSchleife != nullptr && k < pSchleife->GetSize(); ++k)
            {
                const CSchnittKante* pKante = pSchleife->GetAt(k);
                CObjKante* e =
                    pKante != nullptr && pKante->GetAnfangsPunkt() != nullptr
                        ? m_pGeoSet->ShareStrecke(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt())
                        : nullptr;
                if (e == nullptr)
                    break;
                kanten.Add(e);
            }
        }
    }
    if (kanten.GetSize() == 0 || !SetKantenIntern(kanten, true))
        return 0;
    DataTransfer(f);
    if (Pruefe(nArg))
        return 1;
    SetGeometrieGesetzt(false);
    return 0;
}

int CFlaeche::DataTransfer(const KantenFlaeche& f)
{
    try
    {
        for (int i = 1; i <= std::min(GetAnzahlKurven(), f.GetSize()); ++i)
        {
            const CKurve* pKurve = GetKurve(i);
            const KantenArray& schleife = *f.GetAt(i - 1);
            for (int j = 1; j <= std::min(pKurve->GetAnzahlKanten(), schleife.GetSize()); ++j)
            {
                CRefObjectArray<CObjKante> quellen;
                for (CObjKante* q : schleife.GetAt(j - 1)->GetQuellKanten())
                    quellen.Add(q);
                pKurve->GetKante(j)->UebernimmAttribute(quellen);
            }
        }
        return 1;
    }
    catch (...)
    {
        // Attributes that cannot be handed on answer 0, which its callers test.
        DropCaughtException("EXCEPTION CAUGHT in CFlaeche::DataTransfer\r\n");
        return 0;
    }
}

int CFlaeche::GetKantenFlaeche(KantenFlaeche& f) const
{
    try
    {
        for (int i = 1; i <= GetAnzahlKurven(); ++i)
        {
            const CKurve* pKurve = GetKurve(i);
            KantenArray schleife;
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            {
                CObjKante* e = pKurve->GetKante(j);
                CSchnittKante kante(*e->GetAnfangsPunkt(pKurve), *e->GetEndPunkt(pKurve), -1);
                kante.AddQuellKante(e);
                schleife.Add(kante);
            }
            f.Add(schleife);
        }
        return 1;
    }
    catch (...)
    {
        // A description that cannot be made answers 0 and reaches no consumer.
        DropCaughtException();
        return 0;
    }
}
