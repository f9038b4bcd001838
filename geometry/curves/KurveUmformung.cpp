// Reshaping a built curve while keeping the edges that still fit, and joining collinear runs of
// edges in this curve and in the neighbouring curves that share them.
#include "geometry/curves/Kurve.h"

#include "geometry/Dienste.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <vector>

BOOL CKurve::KannVereinigen(CObjKante* a, CObjKante* b)
{
    if (a == nullptr || b == nullptr || a == b)
        return FALSE;
    const int nLose = CObjKante::LoseVorwaerts | CObjKante::LoseRueckwaerts;
    if (a->GetKurveVorwaerts() != b->GetKurveVorwaerts() ||
        a->GetKurveRueckwaerts() != b->GetKurveRueckwaerts() ||
        (a->GetArtWort() & nLose) != (b->GetArtWort() & nLose))
        return FALSE;
    const CPunkt& anfang = *a->GetAnfangsPunkt(this);
    const CPunkt& ende = *b->GetEndPunkt(this);
    if (anfang == ende)
        return FALSE;
    // A ray has one point, so the test below holds for any neighbour: a ray or line goes on only
    // along its own direction.
    if (!a->IsStrecke() || !b->IsStrecke())
    {
        CPunkt ra, rb;
        a->GetRichtung(ra, this);
        b->GetRichtung(rb, this);
        if (!ra.IsParallel(rb) || ra.Skalarprodukt(rb) <= 0.0)
            return FALSE;
    }
    const CKante ueber(anfang, ende);
    return ueber.EnthaeltPunkt(*b->GetAnfangsPunkt(this), 1) && a->KannVereinigen(b);
}

void CKurve::ErsetzeLauf(const CObjKanteArray& lauf, BOOL bVonVorn, CObjKante* pNeu)
{
    const int nLaenge = static_cast<int>(lauf.GetSize());
    const int nErste = FindKante(lauf.GetAt(bVonVorn ? 1 : nLaenge), 1);
    if (nErste <= 0)
        return;
    for (int j = 1; j <= nLaenge; ++j)
        DetachKante(lauf.GetAt(j));
    m_kanten.SetAt(nErste, pNeu);
    for (int j = 1; j <= nLaenge; ++j)
        if (const int k = m_kanten.Find(lauf.GetAt(j)); k >= m_kanten.m_nBase)
            m_kanten.RemoveAt(k);
    VerknuepfeWennFrei(pNeu);
}

int CKurve::VereinigeKanten()
{
    // The walk covers the edges the curve had at the start.
    const int n = GetAnzahlKanten();
    if (n < 2)
        return 0;
    // A ring is walked from behind its first break, so that no run is cut at the list's start; any
    // other curve ends at its last edge, whose successor in the list lies across infinity or a gap.
    const BOOL bRing = GetKante(1)->IsStrecke() && GetKante(n)->IsStrecke() &&
                       *GetKante(n)->GetEndPunkt() == *GetKante(1)->GetAnfangsPunkt();
    int i = 1;
    if (bRing)
    {
        int c = 1;
        while (c + 1 <= n && KannVereinigen(GetKante(c), GetKante(c + 1)))
            ++c;
        i = c + 1;
    }
    int nBesucht = 0;
    int nVereinigt = 0;
    while (nBesucht < n)
    {
        CObjKante* q = GetKante(i);
        int nLaenge = 1;
        while (nBesucht + nLaenge < n && KannVereinigen(q, GetKante(i + nLaenge)))
            ++nLaenge;
        nBesucht += nLaenge;
        if (nLaenge == 1)
        {
            ++i;
            continue;
        }
        CObjKante* l = GetKante(i + nLaenge - 1);
        CPunkt rq, rl;
        q->GetRichtung(rq, this);
        l->GetRichtung(rl, this);
        double dAzimutQ = rq.GetWinkelXY(), dElevationQ = rq.GetNeigungswinkel();
        double dAzimutL = rl.GetWinkelXY(), dElevationL = rl.GetNeigungswinkel();
        CObjKante* pNeu = nullptr;
        const int nArtQ = q->GetArt();
        const int nArtL = l->GetArt();
        if (nArtQ == CKante::Strecke && nArtL == CKante::Strecke)
            pNeu = m_pGeoSet->InsertStrecke(*q->GetAnfangsPunkt(), *l->GetEndPunkt());
        else if (nArtQ == CKante::Strecke && nArtL == CKante::HalbgeradeAb)
            pNeu = CreateKante(*q->GetAnfangsPunkt(), &dAzimutL, &dElevationL, FALSE);
        else if (nArtQ == CKante::HalbgeradeBis && nArtL == CKante::Strecke)
            pNeu = CreateKante(*l->GetEndPunkt(), &dAzimutQ, &dElevationQ, TRUE);
        else if (nArtQ == CKante::HalbgeradeBis && nArtL == CKante::HalbgeradeAb)
            pNeu = CreateKante(*q->GetAnfangsPunkt(), &dAzimutQ, &dElevationQ);
        if (pNeu == nullptr)
        {
            i += nLaenge;
            continue;
        }
        const CRefPointer<CObjKante> neu(pNeu);
        CObjKanteArray lauf;
        for (int j = 0; j < nLaenge; ++j)
            lauf.Add(GetKante(i + j));
        pNeu->UebernimmAttribute(lauf);
        // The run in the forward curve of q, then in its backward curve, where it lies in front of q.
        auto* pVorwaerts = q->IsVorwaertsLose() ? nullptr : KindCast<CKurve>(q->GetKurveVorwaerts());
        auto* pRueckwaerts =
            q->IsRueckwaertsLose() ? nullptr : KindCast<CKurve>(q->GetKurveRueckwaerts());
        if (pVorwaerts)
            pVorwaerts->ErsetzeLauf(lauf, TRUE, pNeu);
        if (pRueckwaerts)
            pRueckwaerts->ErsetzeLauf(lauf, FALSE, pNeu);
        nVereinigt += nLaenge;
        i = m_kanten.Find(pNeu) + 1;
    }
    return nVereinigt;
}

namespace
{
BOOL Zusammen(const CPunkt* a, const CPunkt* b)
{
    return a == b || a->AbstandQuadrat(*b) < GeoEps2();
}
} // namespace

int CKurve::BaueUm(CRefObjectArray<CObjPunkt>& punkte, BOOL bSchliessen, void* pArg)
{
    CObjKanteArray arbeit;
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        CObjKante* e = GetKante(i);
        if (!e->IsEntfernbar())
            return 0;
        arbeit.Add(e);
    }
    // The vertices without repeats: a zero-length segment would be no edge.
    std::vector<CObjPunkt*> v;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        if (CObjPunkt* p = punkte.GetAt(i); p && (v.empty() || !Zusammen(v.back(), p)))
            v.push_back(p);
    if (bSchliessen && v.size() > 1 && Zusammen(v.back(), v.front()))
        v.pop_back();
    m_kanten.RemoveAll();
    RemoveAllKanten(TRUE);
    const int n = static_cast<int>(v.size());
    const int nSegmente = bSchliessen ? n : n - 1;
    const auto vertex = [&](int i) -> const CPunkt& { return *v[GeoDienste::ZyklischerIndex(i, n)]; };
    // A closed polygon starts where its direction changes, so that no straight run is cut.
    int o = 1;
    if (bSchliessen)
        while (o <= n && (vertex(o + 1) - vertex(o)).IsParallel(vertex(o) - vertex(o - 1)))
            ++o;
    if (o > n)
        o = 1;
    BOOL bTeilweise = FALSE;
    for (int s = 0; s < nSegmente; ++s)
    {
        const int i = o + s;
        const int k = GeoDienste::ZyklischerIndex(i, n) + 1;
        const CPunkt& a = vertex(i);
        const CPunkt& b = vertex(i + 1);
        int nAlt = 0;
        for (int j = 1; j <= arbeit.GetSize() && nAlt == 0; ++j)
            if (Zusammen(arbeit.GetAt(j)->CKante::GetAnfangsPunkt(), &a))
                nAlt = j;
        if (nAlt && arbeit.GetAt(nAlt)->IsStrecke() &&
            Zusammen(arbeit.GetAt(nAlt)->CKante::GetEndPunkt(), &b))
        {
            m_kanten.SetAtGrow(k, arbeit.GetAt(nAlt));
            arbeit.RemoveAt(nAlt);
            continue;
        }
        CObjKante* pNeu = CreateKante(a, b);
        if (pNeu)
        {
            VerknuepfeWennFrei(pNeu);
            m_kanten.SetAtGrow(k, pNeu);
        }
        // Consume the old edges the new segment covers.
        while (nAlt)
        {
            const CRefPointer<CObjKante> alt(arbeit.GetAt(nAlt));
            if (alt->EnthaeltPunkt(b, 1))
            {
                if (!Zusammen(&b, alt->CKante::GetEndPunkt()))
                    if (CObjKante* pRest = CreateKante(b, *alt->CKante::GetEndPunkt()))
                    {
                        VerknuepfeWennFrei(pRest);
                        arbeit.InsertAt(nAlt, pRest);
                        ++nAlt;
                    }
                DetachKante(alt);
                arbeit.RemoveAt(nAlt);
                break;
            }
            const BOOL bKette =
                nAlt < arbeit.GetSize() &&
                Zusammen(arbeit.GetAt(nAlt + 1)->CKante::GetAnfangsPunkt(), alt->CKante::GetEndPunkt()) &&
                arbeit.GetAt(nAlt + 1)->IsParallel(*alt);
            DetachKante(alt);
            arbeit.RemoveAt(nAlt);
            if (!bKette)
            {
                bTeilweise = TRUE;
                break;
            }
        }
    }
    for (int j = 1; j <= arbeit.GetSize(); ++j)
        DetachKante(arbeit.GetAt(j));
    arbeit.RemoveAll();
    UpdateStatus();
    SetGeometrieGesetzt(TRUE);
    if (!Pruefe(pArg))
        return 0;
    return bTeilweise ? 1 : 2;
}

int CKurve::Angleichen(const CKurve* pVorlage, void* pArg)
{
    if (pVorlage == nullptr)
        return 0;
    if (!IsGeometrieGesetzt())
        return Kopiere(pVorlage);
    const double dEps2 = GeoEps2();
    const auto trifft = [dEps2](const CObjPunkt* a, const CObjPunkt* b)
    { return a == b || (a != nullptr && b != nullptr && a->AbstandQuadrat(*b) < dEps2); };
    // The template's corners: an edge that does not lead on to the next one from its end, but does
    // from its start, runs against the template and gives its end.
    CRefObjectArray<CObjPunkt> ecken;
    const int n = pVorlage->GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
    {
        const CObjKante* e = pVorlage->GetKante(i);
        CObjPunkt* pStart = e->GetAnfangsPunkt(pVorlage);
        CObjPunkt* pEcke = pStart;
        if (i < n)
        {
            const CObjKante* f = pVorlage->GetKante(i + 1);
            const CObjPunkt* a = f->GetAnfangsPunkt(pVorlage);
            const CObjPunkt* b = f->GetEndPunkt(pVorlage);
            CObjPunkt* pEnde = e->GetEndPunkt(pVorlage);
            if (!trifft(pEnde, a) && !trifft(pEnde, b) && (trifft(pStart, a) || trifft(pStart, b)))
                pEcke = pEnde;
        }
        ecken.Add(new CObjPunkt(static_cast<const CPunkt&>(*pEcke)));
    }
    const int nErgebnis = SetPunkte(ecken, TRUE, pArg);
    if (nErgebnis == 0)
        return 0;
    CPunkt start;
    pVorlage->GetAnfangsPunkt(start);
    SetStartPunkt(start);
    const int m = std::min(GetAnzahlKanten(), n);
    for (int j = 1; j <= m; ++j)
    {
        CRefObjectArray<CObjKante> quelle;
        quelle.Add(pVorlage->GetKante(j, TRUE));
        GetKante(j)->UebernimmAttribute(quelle);
    }
    return nErgebnis;
}
