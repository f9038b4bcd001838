#include "geometry/areas/FlaecheSchnittUtility.h"

#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Schnittpunkt.h"
#include "geometry/booleans/FlaecheSchnitt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace FlaechenSchnittMarke;

namespace
{
int Marke(const CObjKante* e)
{
    return e->GetArtWort() & Alle;
}

void Markiere(CObjKante* e, int nMarke)
{
    if (e != nullptr)
        e->SetArtWort((e->GetArtWort() & ~Alle) | nMarke);
}

// The direction as seen from a curve: shared edges of the working copies lie either way round.
CPunkt Richtung(const CObjKante* k, const CKurve* pKurve)
{
    CPunkt r;
    return k->GetRichtung(r, pKurve);
}

int ErsteKurve(const CFlaeche& f)
{
    return f.IsOffen() ? 2 : 1;
}

// An edge as its curve runs it: its start a (the point of a ray or line), unit direction r and the
// range t0 .. t1 of the parameter t of a + t·r that it covers.
struct GerichteteKante
{
    CPunkt a, r;
    double t0, t1;

    static GerichteteKante Von(const CKurve& K, int i)
    {
        const CObjKante* k = K.GetKante(i, TRUE);
        GerichteteKante e{*k->GetAnfangsPunkt(&K), Richtung(k, &K), 0.0, DBL_MAX};
        switch (k->GetArt())
        {
        case CKante::Strecke:
            e.t1 = k->GetLaenge();
            break;
        case CKante::Gerade:
            e.t0 = -DBL_MAX;
            break;
        default:
            // A ray that comes from infinity, as the curve runs it, ends at its point.
            if ((k->GetArt() == CKante::HalbgeradeBis) != (e.r.Skalarprodukt(k->GetRichtung()) < 0.0))
            {
                e.t0 = -DBL_MAX;
                e.t1 = 0.0;
            }
            break;
        }
        return e;
    }
    // Whether t lies on the edge, its ends included within the tolerance.
    bool Auf(double t) const { return t >= t0 - GeoEps() && t <= t1 + GeoEps(); }
    // Whether t lies inside the edge, off its ends.
    bool ImInnern(double t) const { return t > t0 + GeoEps() && t < t1 - GeoEps(); }
    // A point inside the edge: the middle of a segment, one unit along a ray, the point of a line.
    CPunkt InnererPunkt() const
    {
        const double t = t1 == DBL_MAX ? (t0 == 0.0 ? 1.0 : 0.0) : (t0 == -DBL_MAX ? -1.0 : 0.5 * t1);
        CPunkt q = a + t * r;
        q.SetPosition(TRUE);
        return q;
    }
};

// Whether edge k lies on the line through x with direction Y.
bool AufGerade(const CObjKante& k, const CPunkt& x, const CPunkt& Y)
{
    const double dEps = GeoEps();
    return k.IsValid() && std::fabs(std::fabs(k.GetRichtung().Skalarprodukt(Y)) - 1.0) < dEps &&
           k.Abstand(x) < dEps;
}

// The edge of the area that runs along the line of direction Y through q and holds q, with its
// curve; null when there is none. With bInnen, q must lie inside the edge, off its ends.
CObjKante* KanteDurch(const CFlaeche& f, const CPunkt& q, const CPunkt& Y, CKurve*& pKurve, bool bInnen)
{
    for (int i = 1; i <= f.GetAnzahlKurven(); ++i)
    {
        CKurve* K = f.GetKurve(i);
        for (int j = 1; j <= K->GetAnzahlKanten(); ++j)
        {
            CObjKante* k = K->GetKante(j, TRUE);
            if (!AufGerade(*k, q, Y) || !k->EnthaeltPunkt(q, 1))
                continue;
            if (bInnen && (q == *k->GetAnfangsPunkt() || (k->IsStrecke() && q == *k->GetEndPunkt())))
                continue;
            pKurve = K;
            return k;
        }
    }
    return nullptr;
}

// The corners of the area's edges that run along the line through P with direction Y.
std::vector<CPunkt> EckenAufGerade(const CFlaeche& f, const CPunkt& P, const CPunkt& Y)
{
    std::vector<CPunkt> ecken;
    for (int i = 1; i <= f.GetAnzahlKurven(); ++i)
    {
        const CKurve* K = f.GetKurve(i);
        for (int j = 1; j <= K->GetAnzahlKanten(); ++j)
        {
            const CObjKante* k = K->GetKante(j, TRUE);
            if (!AufGerade(*k, P, Y) || k->GetArt() == CKante::Gerade)
                continue;
            ecken.push_back(*k->GetAnfangsPunkt());
            if (k->IsStrecke())
                ecken.push_back(*k->GetEndPunkt());
        }
    }
    return ecken;
}

// Splits an edge at a point of it; its curves leave it whole at its ends.
bool TeileAnPunkt(CObjKante* k, const CPunkt& x)
{
    if (k == nullptr)
        throw g_szNullRefPointer;
    CPunkt Y = k->GetRichtung();
    Y.SetPosition(FALSE);
    CSchnittpunkt punkt(0.0, nullptr, nullptr, CSchnittpunkt::Einzeln);
    CRefPointer<CObjKante> rest;
    return k->Teile(1, &punkt, x, Y, rest);
}

// Marks edge m of C by where its interior lies against the other area: along one of that area's
// edges, the same way or the opposite way, inside, or outside (no mark). An edge run along is split
// where edge m ends, so that the two boundaries share the piece. False when a split failed.
bool Klassifiziere(CKurve* C, int m, const CFlaeche& andere)
{
    CObjKante* e = C->GetKante(m);
    const CPunkt Y = Richtung(e, C);
    const CPunkt q = GerichteteKante::Von(*C, m).InnererPunkt();
    CKurve* K = nullptr;
    if (const CObjKante* k = KanteDurch(andere, q, Y, K, false))
    {
        Markiere(e, Y.Skalarprodukt(Richtung(k, K)) >= 0.0 ? Gleich : Gegen);
        if (e->GetArt() == CKante::Gerade)
            return true;
        bool bOk = true;
        for (const CPunkt* pEnde : {e->GetAnfangsPunkt(C), e->GetEndPunkt(C)})
            if (CObjKante* pLaeuft = KanteDurch(andere, *pEnde, Y, K, true))
                bOk = TeileAnPunkt(pLaeuft, *pEnde) && bOk;
        return bOk;
    }
    if (andere.IsInnen(q) == 1)
        Markiere(e, Innen);
    return true;
}
} // namespace

CObjPunkt* CObjKanteExt::GetAnfangsPunkt() const
{
    return m_bUmgedreht ? m_pKante->GetEndPunkt(m_pKurve) : m_pKante->GetAnfangsPunkt(m_pKurve);
}

CObjPunkt* CObjKanteExt::GetEndPunkt() const
{
    return m_bUmgedreht ? m_pKante->GetAnfangsPunkt(m_pKurve) : m_pKante->GetEndPunkt(m_pKurve);
}

CPunkt CObjKanteExt::GetRichtung() const
{
    const CPunkt r = Richtung(m_pKante, m_pKurve);
    return m_bUmgedreht ? -r : r;
}

int CObjKanteExt::GetArt() const
{
    return m_pKante->GetArt();
}

bool CObjKanteExt::KommtAusUnendlich() const
{
    return GetArt() == (m_bUmgedreht ? CKante::HalbgeradeAb : CKante::HalbgeradeBis);
}

bool CObjKanteExt::GehtNachUnendlich() const
{
    return GetArt() == (m_bUmgedreht ? CKante::HalbgeradeBis : CKante::HalbgeradeAb);
}

// ---- Splitting and classifying ----

int CFlaecheSchnittUtility::KlassifiziereKanten()
{
    // One list serves every line cut of both passes.
    CSchnittList* pListe = nullptr;
    int nErgebnis = -1;
    try
    {
        nErgebnis = KlassifiziereErsteFlaeche(pListe);
        nErgebnis = KlassifiziereZweiteFlaeche(pListe, nErgebnis);
    }
    catch (...)
    {
        delete pListe;
        throw;
    }
    delete pListe;
    return nErgebnis;
}

int CFlaecheSchnittUtility::KlassifiziereErsteFlaeche(CSchnittList*& pListe)
{
    const CFlaeche& f1 = *m_pFlaeche1;
    const CFlaeche& f2 = *m_pFlaeche2;
    int nErgebnis = 0;
    for (int nKurve = ErsteKurve(f1); nKurve <= f1.GetAnzahlKurven() && nErgebnis >= 0; ++nKurve)
    {
        CKurve* C = f1.GetKurve(nKurve);
        for (int m = 1; m <= C->GetAnzahlKanten() && nErgebnis >= 0; ++m)
        {
            CObjKante* e = C->GetKante(m);
            if (Marke(e) != 0)
                continue;
            const GerichteteKante g = GerichteteKante::Von(*C, m);
            f2.SchneideGerade(g.a, g.r, &pListe);

            // The finite cut points on e split it; a run along the line out to infinity gives none.
            std::vector<double> teilung;
            for (const CSchnittpunkt* s = pListe != nullptr ? pListe->GetErster() : nullptr; s;
                 s = s->GetNext())
            {
                const double t = s->m_t;
                if (std::fabs(t) == DBL_MAX || !g.Auf(t))
                    continue;
                // A crossing splits the other area's edge there too.
                if (s->GetEreignis() == CSchnittpunkt::Kreuzung && !TeileAnPunkt(s->m_pKante, g.a + t * g.r))
                    nErgebnis = -1;
                teilung.push_back(t);
            }
            // Where the other boundary runs along e, its corners there split e too: the line cut
            // records no corner of a run that goes on to infinity.
            for (const CPunkt& x : EckenAufGerade(f2, g.a, g.r))
                if (const double t = (x - g.a).Skalarprodukt(g.r); g.Auf(t))
                    teilung.push_back(t);
            std::sort(teilung.begin(), teilung.end());
            int nImInnern = 0;
            for (size_t i = 0; i < teilung.size(); ++i)
                if (g.ImInnern(teilung[i]) && (i == 0 || teilung[i] - teilung[i - 1] > GeoEps()))
                    ++nImInnern;
            const int nVorher = C->GetAnzahlKanten();
            if (!teilung.empty())
            {
                const size_t n = teilung.size();
                const std::unique_ptr<CSchnittpunkt[]> punkte(new CSchnittpunkt[n]);
                for (size_t i = 0; i < n; ++i)
                {
                    punkte[i].m_t = teilung[i];
                    punkte[i].m_pNext = i + 1 < n ? &punkte[i + 1] : nullptr;
                }
                CRefPointer<CObjKante> rest;
                if (!e->Teile(static_cast<int>(n), punkte.get(), g.a, g.r, rest))
                    nErgebnis = -1;
            }
            if (nErgebnis < 0)
                break;
            // The pieces follow one another in C from position m on; e left whole at a point inside
            // it could not be classified piece by piece.
            const int nNeu = C->GetAnzahlKanten() - nVorher;
            if (nNeu < nImInnern)
            {
                nErgebnis = -1;
                break;
            }
            nErgebnis += nNeu;
            for (int i = 0; i <= nNeu && nErgebnis >= 0; ++i)
                if (!Klassifiziere(C, m + i, f2))
                    nErgebnis = -1;
        }
    }
    return nErgebnis;
}

int CFlaecheSchnittUtility::KlassifiziereZweiteFlaeche(CSchnittList*& pListe, int nErgebnis)
{
    const CFlaeche& f1 = *m_pFlaeche1;
    const CFlaeche& f2 = *m_pFlaeche2;
    for (int nKurve = ErsteKurve(f2); nKurve <= f2.GetAnzahlKurven() && nErgebnis >= 0; ++nKurve)
    {
        CKurve* C = f2.GetKurve(nKurve);
        for (int m = 1; m <= C->GetAnzahlKanten() && nErgebnis >= 0; ++m)
        {
            // The first pass split the edge wherever the first area's boundary crosses it; a
            // crossing left inside it means that it failed.
            const GerichteteKante g = GerichteteKante::Von(*C, m);
            f1.SchneideGerade(g.a, g.r, &pListe);
            for (const CSchnittpunkt* s = pListe != nullptr ? pListe->GetErster() : nullptr; s;
                 s = s->GetNext())
                if (s->GetEreignis() == CSchnittpunkt::Kreuzung && g.ImInnern(s->m_t))
                    nErgebnis = -1;
            if (nErgebnis >= 0 && !Klassifiziere(C, m, f1))
                nErgebnis = -1;
        }
    }
    return nErgebnis;
}

// ---- Selection ----

void CFlaecheSchnittUtility::SammleKanten(CKandidaten& kandidaten)
{
    for (int nFlaeche = 1; nFlaeche <= 2; ++nFlaeche)
    {
        const CFlaeche& f = nFlaeche == 1 ? *m_pFlaeche1 : *m_pFlaeche2;
        for (int nKurve = ErsteKurve(f); nKurve <= f.GetAnzahlKurven(); ++nKurve)
        {
            CKurve* C = f.GetKurve(nKurve);
            for (int m = 1; m <= C->GetAnzahlKanten(); ++m)
            {
                CObjKante* e = C->GetKante(m);
                const int b = Marke(e);
                bool bNehmen = false;
                switch (m_nModus)
                {
                case Schnitt:
                    bNehmen = nFlaeche == 1 ? (b == Innen || b == Gleich) : b == Innen;
                    break;
                case Vereinigung:
                    bNehmen = nFlaeche == 1 ? (b == Gleich || b == 0) : b == 0;
                    break;
                case Differenz:
                    bNehmen = nFlaeche == 1 ? b == 0 : (b == Innen || b == Gegen);
                    break;
                default:
                    break;
                }
                if (bNehmen)
                    kandidaten.Add(new CObjKanteExt(e, C, nFlaeche == 2 && m_nModus == Differenz));
            }
        }
    }
}

// ---- Chains ----

CObjKanteExt* CFlaecheSchnittUtility::FindeNachfolger(CKandidaten& kandidaten, CObjKanteExt* pAktuell,
                                                      CNewObjectArray<CObjKanteExt>&)
{
    const bool bGeteilt = pAktuell->GetArt() == CKante::Strecke;
    if (!bGeteilt && !pAktuell->KommtAusUnendlich())
        return nullptr;
    // A segment ends at a shared point, a ray from infinity at its own point, compared by value. A
    // ray that comes from infinity names its point as its start too, but never continues a chain.
    const CObjPunkt* pEnde = pAktuell->GetEndPunkt();
    std::vector<CObjKanteExt*> passende;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
    {
        CObjKanteExt* p = kandidaten.GetAt(i);
        if (!p->KommtAusUnendlich() &&
            (bGeteilt ? p->GetAnfangsPunkt() == pEnde : *p->GetAnfangsPunkt() == *pEnde))
            passende.push_back(p);
    }
    if (passende.size() <= 1)
        return passende.empty() ? nullptr : passende.front();
    const CPunkt d0 = pAktuell->GetRichtung();
    const CPunkt L = m_pFlaeche1->GetNormale()->Kreuzprodukt(d0);
    const auto winkel = [&](const CObjKanteExt* p)
    {
        const CPunkt d = p->GetRichtung();
        const double c = d.Skalarprodukt(d0);
        const double w = c <= -1.0 ? M_PI : (c >= 1.0 ? 0.0 : std::acos(c));
        return L.Skalarprodukt(d) < 0.0 ? -w : w;
    };
    CObjKanteExt* pBeste = passende.back();
    double dBeste = winkel(pBeste);
    for (size_t i = 0; i + 1 < passende.size(); ++i)
    {
        const double w = winkel(passende[i]);
        if (m_nModus == Vereinigung ? w < dBeste : w > dBeste)
        {
            pBeste = passende[i];
            dBeste = w;
        }
    }
    return pBeste;
}

namespace
{
// Removes from the candidates the first one with the same edge and curve, deleting it.
void EntferneGleichen(CKandidaten& kandidaten, const CObjKanteExt* p)
{
    const CObjKante* pKante = p->m_pKante;
    const CKurve* pKurve = p->m_pKurve;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        if (kandidaten.GetAt(i)->m_pKante == pKante && kandidaten.GetAt(i)->m_pKurve == pKurve)
        {
            kandidaten.RemoveAt(i);
            return;
        }
}
} // namespace

CFlaecheSchnittUtility::Ende CFlaecheSchnittUtility::KettenEnde(CKandidaten& kandidaten,
                                                                CNewObjectArray<CObjKanteExt>& kette,
                                                                const CPunkt& start)
{
    CObjKanteExt* s = kette.GetAt(kette.GetSize());
    const int d = s->GetArt();
    // A full line closes on itself at infinity: it is a loop of its own, held once.
    if (d == CKante::Gerade)
    {
        s->m_bBenutzt = 1;
        return Ende::Fertig;
    }
    if (s->KommtAusUnendlich())
    {
        s->m_bBenutzt = 1;
        kette.RemoveAll();
        return Ende::Fertig;
    }
    if (s->GehtNachUnendlich())
    {
        if (!kette.GetAt(1)->KommtAusUnendlich())
        {
            for (int i = 1; i <= kette.GetSize(); ++i)
                kette.GetAt(i)->m_bBenutzt = 0;
            kette.RemoveAll();
        }
        return Ende::Fertig;
    }
    if (d != CKante::Strecke)
        return Ende::Fehler;
    const CPunkt E = *s->GetEndPunkt();
    if (E == start)
        return Ende::Fertig;
    const int nGroesse = kette.GetSize();
    int e = 1;
    while (e < nGroesse && !(*kette.GetAt(e)->GetAnfangsPunkt() == E || *kette.GetAt(e)->GetEndPunkt() == E))
        ++e;
    if (e < nGroesse)
    {
        if (nGroesse - e + 1 > 2)
        {
            // The chain ran into itself: the lead-in goes, the loop stays.
            if (kette.GetAt(e)->GetArt() == CKante::Strecke)
                ++e;
            kette.RemoveAt(1, e - 1);
            return Ende::Fertig;
        }
        for (int i = e; i <= nGroesse; ++i)
            EntferneGleichen(kandidaten, kette.GetAt(i));
        kette.RemoveAt(e, nGroesse - e + 1);
        return kette.GetSize() > 0 ? Ende::Weiter : Ende::Fertig;
    }
    if (nGroesse == 2 && *kette.GetAt(2)->GetEndPunkt() == *kette.GetAt(1)->GetAnfangsPunkt())
    {
        const CObjKanteExt erste = *kette.GetAt(1), zweite = *kette.GetAt(2);
        kette.RemoveAll();
        EntferneGleichen(kandidaten, &erste);
        EntferneGleichen(kandidaten, &zweite);
        return Ende::Fertig;
    }
    const CObjKante* pKante = s->m_pKante;
    const CKurve* pKurve = s->m_pKurve;
    if (pKante->GetKurveVorwaerts() != pKante->GetKurveRueckwaerts())
    {
        kette.RemoveAll();
        return Ende::Fertig;
    }
    kette.RemoveAt(nGroesse);
    for (int i = kandidaten.GetSize(); i >= 1; --i)
        if (kandidaten.GetAt(i)->m_pKante == pKante && kandidaten.GetAt(i)->m_pKurve == pKurve)
            kandidaten.RemoveAt(i);
    if (nGroesse < 2)
    {
        kette.RemoveAll();
        return Ende::Fertig;
    }
    return kette.GetSize() > 0 ? Ende::Weiter : Ende::Fertig;
}

int CFlaecheSchnittUtility::BildeKetten(CKetten& ketten, CKandidaten& kandidaten)
{
    if (KlassifiziereKanten() < 0)
        return 0;
    SammleKanten(kandidaten);
    // Chains start in list order; the end handling may delete candidates, so the order is taken first
    // and a candidate is used only while the list still holds it.
    std::vector<CObjKanteExt*> reihenfolge;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        reihenfolge.push_back(kandidaten.GetAt(i));
    const auto enthalten = [&](const CObjKanteExt* p)
    {
        for (int i = 1; i <= kandidaten.GetSize(); ++i)
            if (kandidaten.GetAt(i) == p)
                return true;
        return false;
    };
    for (CObjKanteExt* p : reihenfolge)
    {
        if (!enthalten(p) || p->m_bBenutzt)
            continue;
        const CPunkt S = *p->GetAnfangsPunkt();
        auto* pKette = new CNewObjectArray<CObjKanteExt>(false);
        ketten.Add(pKette);
        p->m_bBenutzt = 1;
        pKette->Add(p);
        for (CObjKanteExt* s = p; s != nullptr;)
        {
            CObjKanteExt* pNaechster = FindeNachfolger(kandidaten, s, *pKette);
            if (pNaechster != nullptr && !pNaechster->m_bBenutzt)
            {
                pNaechster->m_bBenutzt = 1;
                pKette->Add(pNaechster);
                s = pNaechster;
                continue;
            }
            const Ende ende = KettenEnde(kandidaten, *pKette, S);
            if (ende == Ende::Fehler)
            {
                ketten.RemoveAt(ketten.GetSize());
                return 0;
            }
            s = ende == Ende::Weiter ? pKette->GetAt(pKette->GetSize()) : nullptr;
        }
        if (pKette->GetSize() == 0)
            ketten.RemoveAt(ketten.GetSize());
    }
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        kandidaten.GetAt(i)->m_bBenutzt = 0;
    return 1;
}

// ---- Result ----

void CFlaecheSchnittUtility::OrdneKurveEin(CKurve* pKurve, CRefObjectArray<CKurve>& aussen,
                                           CRefObjectArray<CKurve>& loecher)
{
    CPunkt n;
    double dInhalt = 0.0;
    pKurve->GetNormale(n, dInhalt);
    if (n.Skalarprodukt(*m_pFlaeche1->GetNormale()) < 0.0)
        loecher.Add(pKurve);
    else
        aussen.Add(pKurve);
}

void CFlaecheSchnittUtility::BildeKurven(CKetten& ketten, CRefObjectArray<CKurve>& loecher,
                                         CRefObjectArray<CKurve>& aussen, CRefObjectArray<CKurve>& unbegrenzt)
{
    for (int i = 1; i <= ketten.GetSize(); ++i)
    {
        CNewObjectArray<CObjKanteExt>* pKette = ketten.GetAt(i);
        if (pKette == nullptr || pKette->GetSize() == 0)
            continue;
        CObjKanteArray kanten;
        for (int k = 1; k <= pKette->GetSize(); ++k)
        {
            CObjKanteExt* p = pKette->GetAt(k);
            // A ray or line has one point to compare; its direction tells how it lies.
            const bool bGegen =
                p->m_pKante->IsStrecke()
                    ? (*p->m_pKante->GetAnfangsPunkt() == p->m_anfang) == (p->m_bUmgedreht != 0)
                    : p->m_pKante->GetRichtung().Skalarprodukt(p->m_richtung) < 0.0;
            if (bGegen)
                p->m_pKante->Umdrehen();
            kanten.Add(p->m_pKante);
        }
        const CRefPointer<CKurve> kurve(m_pFlaeche1->CreateKurve());
        if (kurve == nullptr)
            throw g_szNullRefPointer;
        kurve->UebernehmeKanten(kanten, nullptr, nullptr);
        // A loop that touches itself is filed as it is: the curves evaluate every loop they take.
        if (kurve->IsEmpty() || kurve->IsOffen() || !kurve->IsEben())
            continue;
        if (kurve->IsBegrenzt())
            OrdneKurveEin(kurve, aussen, loecher);
        else
            unbegrenzt.Add(kurve);
    }
}

void CFlaecheSchnittUtility::BildeErgebnis(CRefObjectArray<CFlaeche>& ergebnis, CKetten& ketten,
                                           CKandidaten& kandidaten)
{
    struct Verknuepfung
    {
        CRefObject* pVorwaerts;
        CRefObject* pRueckwaerts;
        CPunkt anfang;
    };
    std::vector<Verknuepfung> gesichert;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
    {
        CObjKanteExt* p = kandidaten.GetAt(i);
        CObjKante* e = p->m_pKante;
        gesichert.push_back({e->GetKurveVorwaerts(), e->GetKurveRueckwaerts(), *p->GetAnfangsPunkt()});
        p->m_anfang = *e->GetAnfangsPunkt(p->m_pKurve);
        p->m_richtung = p->GetRichtung();
        const CRefObject* pKurve = p->m_pKurve;
        if (e->GetKurveVorwaerts() == pKurve)
            e->SetKurveVorwaerts(static_cast<CRefObject*>(nullptr));
        else if (e->GetKurveRueckwaerts() == pKurve)
            e->SetKurveRueckwaerts(static_cast<CRefObject*>(nullptr));
    }
    try
    {
        CRefObjectArray<CKurve> loecher, aussen, unbegrenzt;
        BildeKurven(ketten, loecher, aussen, unbegrenzt);
        BildeFlaechen(loecher, aussen, unbegrenzt, ergebnis);
    }
    catch (...)
    {
        for (int i = 1; i <= kandidaten.GetSize(); ++i)
        {
            CObjKanteExt* p = kandidaten.GetAt(i);
            const Verknuepfung& v = gesichert[static_cast<size_t>(i - 1)];
            if (!(*p->GetAnfangsPunkt() == v.anfang))
                p->m_pKante->Umdrehen();
            p->m_pKante->SetKurveVorwaerts(v.pVorwaerts);
            p->m_pKante->SetKurveRueckwaerts(v.pRueckwaerts);
        }
        throw;
    }
}

namespace
{
// Whether p lies left of the loop about the normal N: 1 left, 0 right, -1 on the loop. The nearest
// point of the loop decides; at a corner, both edges that meet there.
int SeiteDerSchleife(const CKurve& K, const CPunkt& p, const CPunkt& N)
{
    const int n = K.GetAnzahlKanten();
    const auto links = [&](const CPunkt& a, const CPunkt& r)
    { return N.Skalarprodukt(r.Kreuzprodukt(p - a)) > 0.0; };
    double dBester = DBL_MAX;
    int nKante = 0, nEcke = 0;
    for (int i = 1; i <= n; ++i)
    {
        const GerichteteKante e = GerichteteKante::Von(K, i);
        const double t = std::clamp((p - e.a).Skalarprodukt(e.r), e.t0, e.t1);
        const double d = (e.a + t * e.r).Abstand(p);
        if (d < dBester)
        {
            dBester = d;
            nKante = i;
            nEcke = t == e.t1 ? 1 : (t == e.t0 && e.t0 == 0.0 ? -1 : 0);
        }
    }
    if (nKante == 0 || dBester < GeoEps())
        return -1;
    const GerichteteKante e = GerichteteKante::Von(K, nKante);
    if (nEcke == 0)
        return links(e.a, e.r) ? 1 : 0;
    // The corner between the edge running in and the edge running out.
    const GerichteteKante ein = nEcke > 0 ? e : GerichteteKante::Von(K, nKante - 1);
    const GerichteteKante aus = nEcke > 0 ? GerichteteKante::Von(K, nKante + 1) : e;
    const CPunkt ecke = nEcke > 0 ? aus.a : e.a;
    const bool bLinksEin = links(ecke, ein.r), bLinksAus = links(ecke, aus.r);
    const bool bKonvex = N.Skalarprodukt(ein.r.Kreuzprodukt(aus.r)) >= 0.0;
    return (bKonvex ? bLinksEin && bLinksAus : bLinksEin || bLinksAus) ? 1 : 0;
}

// Whether loop b lies left of loop a, judged at the first point of b off a.
bool SchleifeLinksVon(const CKurve& a, const CKurve& b, const CPunkt& N)
{
    for (int i = 1; i <= b.GetAnzahlKanten(); ++i)
    {
        const GerichteteKante e = GerichteteKante::Von(b, i);
        const int nSeite = SeiteDerSchleife(a, e.InnererPunkt(), N);
        if (nSeite >= 0)
            return nSeite == 1;
    }
    return true;
}

// Sorts the unbounded loops into geordnet piece by piece, the loops that bound one piece of the
// result together; one range of positions in geordnet for each piece.
std::vector<std::pair<int, int>> OrdneNachStuecken(CRefObjectArray<CKurve>& unbegrenzt, const CPunkt& N,
                                                   CRefObjectArray<CKurve>& geordnet)
{
    // Two loops bound one piece when each lies left of the other and every other loop has both on
    // the same side: their rows of the table of sides agree.
    const size_t n = static_cast<size_t>(unbegrenzt.GetSize());
    const auto schleife = [&](size_t i)
    { return unbegrenzt.GetAt(unbegrenzt.m_nBase + static_cast<int>(i)); };
    std::vector<std::vector<bool>> links(n, std::vector<bool>(n, true));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            if (i != k)
                links[i][k] = SchleifeLinksVon(*schleife(k), *schleife(i), N);
    std::vector<std::pair<int, int>> stuecke;
    std::vector<bool> vergeben(n, false);
    for (size_t i = 0; i < n; ++i)
    {
        if (vergeben[i])
            continue;
        const int nVon = geordnet.GetSize() + 1;
        for (size_t j = i; j < n; ++j)
            if (!vergeben[j] && links[j] == links[i])
            {
                vergeben[j] = true;
                geordnet.Add(schleife(j));
            }
        stuecke.emplace_back(nVon, geordnet.GetSize());
    }
    return stuecke;
}
} // namespace

void CFlaecheSchnittUtility::BildeFlaechen(CRefObjectArray<CKurve>& loecher, CRefObjectArray<CKurve>& aussen,
                                           CRefObjectArray<CKurve>& unbegrenzt,
                                           CRefObjectArray<CFlaeche>& ergebnis)
{
    CFlaeche& f1 = *m_pFlaeche1;
    CFlaeche& f2 = *m_pFlaeche2;
    const int nVorher = ergebnis.GetSize();
    bool bGanzeEbene = false;
    switch (m_nModus)
    {
    case Schnitt:
        bGanzeEbene = f1.IsOffen() && f2.IsOffen();
        break;
    case Vereinigung:
        bGanzeEbene = f1.IsOffen() || f2.IsOffen() ||
                      (f1.IsUnbegrenzt() && f2.IsUnbegrenzt() && unbegrenzt.GetSize() == 0);
        break;
    case Differenz:
        // The plane less an area that reaches to infinity is bounded by that area's loops.
        bGanzeEbene = f1.IsOffen() && !f2.IsOffen() && unbegrenzt.GetSize() == 0;
        break;
    default:
        break;
    }
    // A new area of the first area's kind from the loops nVon .. nBis, or the whole plane for none.
    const auto neueFlaeche = [&](CRefObjectArray<CKurve>* pKurven, int nVon, int nBis)
    {
        const CRefPointer<CFlaeche> f(f1.CreateFlaeche(f1.GetGeoSet()));
        if (f == nullptr)
            throw g_szNullRefPointer;
        if (pKurven == nullptr)
            f->SetEbene(*f1.GetEbene(), 0);
        else
            f->SetKurven(*pKurven, f1.GetObjEbene(), nVon, nBis, 0);
        if (!f->IsLeer())
            ergebnis.Add(f);
    };
    if (bGanzeEbene)
        neueFlaeche(nullptr, 0, 0);
    else if (m_nModus == Vereinigung)
        for (int i = unbegrenzt.m_nBase; i <= unbegrenzt.GetUpperBound(); ++i)
            aussen.Add(unbegrenzt.GetAt(i));
    else
    {
        // Every piece of the result that reaches to infinity becomes an area of its own, bounded by
        // all of its unbounded loops.
        CRefObjectArray<CKurve> geordnet;
        for (const auto& [nVon, nBis] : OrdneNachStuecken(unbegrenzt, *f1.GetNormale(), geordnet))
            neueFlaeche(&geordnet, nVon, nBis);
    }
    unbegrenzt.RemoveAll();

    for (int j = 1; j <= aussen.GetSize(); ++j)
        neueFlaeche(&aussen, j, j);
    for (int i = nVorher + 1; i <= ergebnis.GetSize(); ++i)
        ergebnis.GetAt(i)->UebernimmLoecher(loecher, 1);

    f1.ZuruecksetzenGeometrie();
    f2.ZuruecksetzenGeometrie();

    const double dEps2 = GeoEps2();
    const auto treffen = [dEps2](const CObjPunkt* a, const CObjPunkt* b)
    { return a == b || (a != nullptr && b != nullptr && a->AbstandQuadrat(*b) < dEps2); };
    for (int i = nVorher + 1; i <= ergebnis.GetSize(); ++i)
    {
        CFlaeche* f = ergebnis.GetAt(i);
        for (int nKurve = 1; nKurve <= f->GetAnzahlKurven(); ++nKurve)
        {
            CKurve* K = f->GetKurve(nKurve);
            const int n = K->GetAnzahlKanten();
            for (int k = 1; k <= n; ++k)
            {
                CObjKante* e = K->GetKante(k, TRUE);
                if (k == 2)
                {
                    CObjKante* e1 = K->GetKante(1, TRUE);
                    if (!treffen(e1->GetEndPunkt(), e->GetAnfangsPunkt()))
                    {
                        if (treffen(e1->GetEndPunkt(), e->GetEndPunkt()))
                            e->Umdrehen();
                        else if (treffen(e1->GetAnfangsPunkt(), e->GetAnfangsPunkt()))
                            e1->Umdrehen();
                        else
                        {
                            e1->Umdrehen();
                            e->Umdrehen();
                        }
                    }
                }
                else if (k > 2 && !treffen(K->GetKante(k - 1, TRUE)->GetEndPunkt(), e->GetAnfangsPunkt()))
                    e->Umdrehen();
            }
            for (int k = 1; k <= n; ++k)
            {
                CObjKante* e = K->GetKante(k, TRUE);
                // The marks were the cutting's own; the kind word is stored with the edge.
                Markiere(e, 0);
                if (e->GetKurveVorwaerts() != static_cast<CRefObject*>(K))
                    e->SetKurveVorwaerts(K, FALSE);
            }
            K->SetFlaeche(f);
            K->VereinigeKanten();
        }
    }
}

// ---- Entry points ----

namespace
{
int Verknuepfe(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis, int nModus)
{
    if (a.IsLeer() || b.IsLeer())
        return 0;
    // The other area is read turned to this area's side, and handed back as it was.
    const bool bGedreht = a.GetNormale()->Skalarprodukt(*b.GetNormale()) < 0.0 && b.Umdrehen();
    struct Zurueck
    {
        CFlaeche& f;
        bool bGedreht;
        ~Zurueck()
        {
            if (bGedreht)
                f.Umdrehen();
        }
    } zurueck{b, bGedreht};

    if (a.IsBegrenzt() && b.IsBegrenzt())
        return nModus == CFlaecheSchnittUtility::Differenz ? FlaecheDifferenz(a, b, ergebnis)
                                                           : FlaecheSchnittmenge(a, b, ergebnis);
    // Working copies on one fresh set, so that points and edge ends common to both are one object.
    const CRefPointer<CGeoSet> set(a.CreateGeoSet());
    const CRefPointer<CFlaeche> erste(a.CreateFlaeche(set)), zweite(a.CreateFlaeche(set));
    if (erste == nullptr || zweite == nullptr)
        throw g_szNullRefPointer;
    if (!erste->Kopiere(a) || !zweite->Kopiere(b))
        return 0;
    CFlaecheSchnittUtility utility(erste, zweite, nModus);
    CKandidaten kandidaten(true);
    CKetten ketten(true);
    const int nErgebnis = utility.BildeKetten(ketten, kandidaten);
    if (nErgebnis != 0)
        utility.BildeErgebnis(ergebnis, ketten, kandidaten);
    return nErgebnis;
}
} // namespace

int CFlaeche::Schnittmenge(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Verknuepfe(*this, andere, ergebnis, CFlaecheSchnittUtility::Schnitt);
}

int CFlaeche::Differenz(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Verknuepfe(*this, andere, ergebnis, CFlaecheSchnittUtility::Differenz);
}

int CFlaeche::Verschneide(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Schnittmenge(andere, ergebnis);
}
