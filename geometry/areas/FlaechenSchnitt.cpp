// Where two areas meet: the segments on their planes' common line that lie in both, and the splitting
// of their boundary edges at the ends of those segments.
#include "geometry/areas/FlaecheGeradenSchnitt.h"

#include "geometry/Parameter.h"

#include <cfloat>
#include <cmath>
#include <memory>

BOOL CObjKante::Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                      CRefPointer<CObjKante>& rest)
{
    CKurve* pKurve = KindCast<CKurve>(GetKurveVorwaerts());
    if (pKurve == nullptr)
        pKurve = KindCast<CKurve>(GetKurveRueckwaerts());
    if (pKurve == nullptr)
        return n <= 0;
    if (n <= 0 || pErster == nullptr)
        return FALSE;
    // The curve lets go of this edge on the first split.
    const CRefPointer<CObjKante> halter(this);
    if (n == 1)
    {
        CRefPointer<CObjKante> teil1, teil2;
        if (!pKurve->TeileKante(P + pErster->m_t * Y, this, 1, TRUE, &teil1, &teil2))
            return FALSE;
        pErster->m_pKante = teil1;
        rest = teil2;
        return TRUE;
    }
    // The records run along Y; the piece ending at a record lies before it along Y, which is the
    // curve's first part when the edge runs along Y in the curve.
    CPunkt r;
    const bool bMitY = GetRichtung(r, pKurve).Skalarprodukt(Y) >= 0.0;
    CRefPointer<CObjKante> laufend(this);
    int nGeteilt = 0;
    for (CSchnittpunkt* s = pErster; s && nGeteilt < n && laufend; s = s->GetNext())
    {
        CRefPointer<CObjKante> teil1, teil2;
        if (!pKurve->TeileKante(P + s->m_t * Y, laufend, 1, TRUE, &teil1, &teil2))
            break;
        ++nGeteilt;
        s->m_pKante = bMitY ? teil1 : teil2;
        laufend = bMitY ? teil2 : teil1;
    }
    if (pErster->m_pKante == this && pErster->GetNext())
        pErster->m_pKante = pErster->GetNext()->m_pKante;
    rest = laufend;
    return nGeteilt == n;
}

BOOL CObjKante::TeileUndReicheWeiter(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
                                     CRefPointer<CObjKante>& rest,
                                     const std::function<void(CObjKante& teil)>& neuesTeil)
{
    const CRefPointer<CObjKante> halter(this);
    const BOOL bGeteilt = CObjKante::Teile(n, pErster, P, Y, rest);
    const auto melde = [&](CObjKante* pTeil)
    {
        if (pTeil && pTeil != this)
            neuesTeil(*pTeil);
    };
    int i = 0;
    for (CSchnittpunkt* s = pErster; s != nullptr && i < n; s = s->GetNext(), ++i)
        melde(s->m_pKante);
    melde(rest);
    return bGeteilt;
}

namespace
{
// The cut points of the overlaps again, once for each area's edge, grouped by edge along the line.
struct KantenPunkte
{
    std::unique_ptr<CSchnittpunktSort[]> pFeld;
    CSchnittList liste;
};

void SammleNachKante(const CSchnittList& punkte, KantenPunkte& nachKante)
{
    nachKante.pFeld = std::make_unique<CSchnittpunktSort[]>(2 * static_cast<size_t>(punkte.m_nCount));
    int n = 0;
    for (const CSchnittpunkt* s = punkte.GetErster(); s; s = s->GetNext())
    {
        const auto* s2 = static_cast<const CSchnittpunkt2*>(s);
        if (s2->m_pKante)
            nachKante.pFeld[n++].Setze(s2->m_t, s2->m_pKante, s2->m_pKurve, CSchnittpunkt::FeldRest);
        if (s2->m_pKante2)
            nachKante.pFeld[n++].Setze(s2->m_t, s2->m_pKante2, s2->m_pKurve2, CSchnittpunkt::FeldRest);
    }
    for (int i = 0; i < n; ++i)
        nachKante.liste.Insert(&nachKante.pFeld[i]);
}

bool AufEinerKante(const CSchnittpunkt2& a, const CSchnittpunkt2& b)
{
    return (a.m_pKante && a.m_pKante == b.m_pKante) || (a.m_pKante2 && a.m_pKante2 == b.m_pKante2);
}
} // namespace

int CFlaeche::SchneideFlaeche(CFlaeche& andere, CRefObjectArray<CObjKante>& ergebnis, int nModus)
{
    CKante* pLinie = nullptr;
    if (!m_pEbene->SchneideEbene(pLinie, *andere.m_pEbene))
        return 0;
    const std::unique_ptr<CKante> linie(pLinie);
    const CPunkt P = *linie->GetAnfangsPunkt();
    const CPunkt D = linie->GetRichtung();

    CSchnittIntervallList innen, innenAndere, treffer;
    CSchnittList punkte;
    int nWert = 0;
    const std::unique_ptr<CSchnittList> liste(BildeSchnittIntervalle(*this, P, D, innen, nWert));
    const std::unique_ptr<CSchnittList> listeAndere(BildeSchnittIntervalle(andere, P, D, innenAndere, nWert));
    if (liste && liste->GetErster() && listeAndere && listeAndere->GetErster())
        SchneideIntervalle(innen, innenAndere, treffer, punkte);

    // The records name the edges as they were before splitting; they must stay alive to be compared.
    CObjKanteArray alteKanten;
    for (const CSchnittpunkt* s = punkte.GetErster(); s; s = s->GetNext())
    {
        for (CObjKante* pKante : {s->m_pKante, static_cast<const CSchnittpunkt2*>(s)->m_pKante2})
            if (pKante)
                alteKanten.AddUnique(pKante);
    }

    if (nModus < 3)
    {
        KantenPunkte nachKante;
        SammleNachKante(punkte, nachKante);
        for (CSchnittpunkt* s = nachKante.liste.GetErster(); s;)
        {
            CObjKante* pKante = s->m_pKante;
            int n = 0;
            CSchnittpunkt* pNaechste = s;
            for (; pNaechste && pNaechste->m_pKante == pKante; pNaechste = pNaechste->GetNext())
                ++n;
            CRefPointer<CObjKante> rest;
            if (!pKante->Teile(n, s, P, D, rest))
                break;
            if (nModus == 1)
            {
                if (rest)
                    ergebnis.AddUnique(rest);
                for (CSchnittpunkt* t = s; t != pNaechste; t = t->GetNext())
                    ergebnis.AddUnique(t->m_pKante);
            }
            s = pNaechste;
        }
    }

    for (auto* iv = static_cast<CSchnittIntervall*>(treffer.m_pFirst); iv; iv = iv->GetNext())
    {
        const auto& a = static_cast<const CSchnittpunkt2&>(*iv->m_anfang);
        const auto& b = static_cast<const CSchnittpunkt2&>(*iv->m_ende);
        // A stretch reaching to infinity has no segment.
        if (std::fabs(a.m_t) == DBL_MAX || std::fabs(b.m_t) == DBL_MAX)
            continue;
        if ((nModus > 1 || !AufEinerKante(a, b)) && std::fabs(b.m_t - a.m_t) >= GeoEps())
            ergebnis.AddUnique(m_pGeoSet->InsertStrecke(P + a.m_t * D, P + b.m_t * D));
    }
    return 1;
}
