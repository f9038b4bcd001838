#include "geometry/areas/FlaecheSchnittUtility.h"

#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Schnittpunkt.h"
#include "geometry/booleans/FlaecheSchnitt.h"

#include <cmath>
#include <memory>

using namespace FlaechenSchnittMarke;

namespace
{
const char* const szNullzeiger = " Nullpointeraufruf im Refpointer !!";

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

// Splits an edge of the other area at P + t·Y.
bool TeileBei(CObjKante* k, double t, const CPunkt& P, const CPunkt& Y,
              CRefPointer<CObjKante>* pRest = nullptr)
{
    CSchnittpunkt punkt(t, nullptr, nullptr, CSchnittpunkt::Einzeln);
    CRefPointer<CObjKante> rest;
    const BOOL bOk = k != nullptr && k->Teile(1, &punkt, P, Y, rest);
    if (pRest != nullptr)
        *pRest = rest;
    return bOk;
}

// The edge that follows k in its curve.
CObjKante* Folgekante(CKurve* pKurve, const CObjKante* k, int nSchritt = 1)
{
    const int nPos = pKurve != nullptr ? pKurve->FindKante(k, 1) : 0;
    if (nPos == 0)
        throw szNullzeiger;
    return pKurve->GetKante(nPos + nSchritt);
}

int ErsteKurve(const CFlaeche& f)
{
    return f.IsOffen() ? 2 : 1;
}

bool IsBegrenztOderLeer(const CFlaeche& f)
{
    return f.IsLeer() || f.IsBegrenzt();
}

// An edge whose line misses the other area's boundary is outside a bounded area; an area bounded by
// rays or lines may still hold it, which its own point test tells.
bool InnenOhneSchnitt(const CFlaeche& andere, const CObjKante& e, const CPunkt& P, const CPunkt& Y)
{
    if (IsBegrenztOderLeer(andere) || andere.IsOffen())
        return false;
    CPunkt q = P;
    switch (e.GetArt())
    {
    case CKante::Strecke:
        q = P + 0.5 * e.GetLaenge() * Y;
        break;
    case CKante::HalbgeradeAb:
        q = P + Y;
        break;
    case CKante::HalbgeradeBis:
        q = P - Y;
        break;
    default:
        break;
    }
    q.SetPosition(TRUE);
    return andere.IsInnen(q) == 1;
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
    const double dEps = GeoEps();
    const CPunkt N1 = *f1.GetNormale(), N2 = *f2.GetNormale();
    int nErgebnis = 0;
    for (int nKurve = ErsteKurve(f1); nKurve <= f1.GetAnzahlKurven() && nErgebnis >= 0; ++nKurve)
    {
        CKurve* C = f1.GetKurve(nKurve);
        for (int m = 1; m <= C->GetAnzahlKanten() && nErgebnis >= 0; ++m)
        {
            CObjKante* e = C->GetKante(m);
            if (Marke(e) != 0)
                continue;
            const CPunkt P = *e->GetAnfangsPunkt(C);
            const CPunkt Y = Richtung(e, C);
            const double Lg = e->GetLaenge();
            const bool bBisPunkt = e->GetArt() == CKante::HalbgeradeBis;
            // A ray that ends at P and a full line through P both reach back behind P.
            const bool bVonUnendlich = bBisPunkt || e->GetArt() == CKante::Gerade;
            const int c = f2.SchneideGerade(P, Y, &pListe);
            const int n = pListe != nullptr ? pListe->m_nCount : 0;
            if (c == 0 || n == 0)
            {
                if (InnenOhneSchnitt(f2, *e, P, Y))
                    Markiere(e, Innen);
                continue;
            }

            std::unique_ptr<CSchnittpunkt2[]> rec(new CSchnittpunkt2[static_cast<size_t>(n) + 1]);
            int j = 0;
            for (const CSchnittpunkt* s = pListe->GetErster(); s && j < n; s = s->GetNext(), ++j)
            {
                rec[j].Setze(s->m_t, s->m_pKante, s->m_pKurve, s->m_nArt);
                rec[j].m_pKante2 = s->m_pKante;
                rec[j].m_pKurve2 = s->m_pKurve;
            }
            for (int i = 0; i < n; ++i)
                rec[i].m_pNext = &rec[i + 1];
            const auto art = [&](int i)
            { return i >= 0 && i <= n ? rec[i].m_nArt & CSchnittpunkt::EreignisMaske : 0; };

            int h = 0;
            if (!bVonUnendlich)
            {
                while (h < n && rec[h].m_t < -dEps)
                    ++h;
                if (h == n)
                    continue;
            }
            int l = h;
            while (l < n && rec[l].m_t < (bBisPunkt ? dEps : Lg + dEps))
                ++l;

            if (h == l)
            {
                if (c == -1)
                {
                    if (h == 0)
                        continue;
                    CObjKante* k = rec[h - 1].m_pKante2;
                    const CKurve* K = rec[h - 1].m_pKurve2;
                    if (k == nullptr)
                        throw szNullzeiger;
                    const CPunkt dirK = Richtung(k, K);
                    const bool bAufKante =
                        e->IsStrecke() ? k->EnthaeltPunkt(*e->GetEndPunkt(C), 1) : k->IsParallel(*e);
                    if (bAufKante)
                    {
                        Markiere(e, Y.Skalarprodukt(dirK) >= 0.0 ? Gleich : Gegen);
                        // The other edge is split where e begins and, for a segment, where it ends.
                        CSchnittpunkt grenzen[2] = {
                            CSchnittpunkt(0.0, nullptr, nullptr, CSchnittpunkt::Einzeln),
                            CSchnittpunkt(Lg, nullptr, nullptr, CSchnittpunkt::Einzeln)};
                        grenzen[0].m_pNext = &grenzen[1];
                        CRefPointer<CObjKante> rest;
                        if (!k->Teile(e->IsStrecke() ? 2 : 1, grenzen, P, Y, rest))
                            nErgebnis = -1;
                    }
                    else if (Y.Skalarprodukt(N1.Kreuzprodukt(dirK)) > 0.0)
                        Markiere(e, Innen);
                }
                else if (c % 2 != 0)
                    Markiere(e, Innen);
                continue;
            }

            CRefPointer<CObjKante> rest;
            if (!e->Teile(l - h, &rec[h], P, Y, rest))
            {
                nErgebnis = -1;
                break;
            }
            rec[l].m_pKante = rest;
            for (int i = h; i <= l; ++i)
                rec[i].m_pKurve = C;
            nErgebnis += l - h;
            const auto stueck = [&](int i) { return i >= h && i <= l ? rec[i].m_pKante : nullptr; };
            const auto innen = [&](int i) { Markiere(stueck(i), Innen); };

            int a = 0;
            if (c == -1)
                a = -1;
            else if (bVonUnendlich)
                // The count tells of P, the end of a ray from infinity; its first piece lies before
                // every cut point.
                a = f2.IsInnen(P + (rec[h].m_t - 1.0) * Y) == 1 ? 1 : 0;
            else if (IsBegrenztOderLeer(f2))
                a = c % 2 != 0 ? 1 : 0;
            else
                // The first piece runs up to the first cut point: it lies inside when it leaves the
                // other area there, running against that edge's inner side.
                a = N2.Kreuzprodukt(Richtung(rec[h].m_pKante2, rec[h].m_pKurve2))
                                .Skalarprodukt(Richtung(stueck(h), C)) < 0.0
                        ? 1
                        : 0;
            if (a == 1)
                innen(h);

            for (j = h; j < l && nErgebnis >= 0;)
            {
                CObjKante* k = rec[j].m_pKante2;
                CKurve* K = rec[j].m_pKurve2;
                switch (art(j))
                {
                case 1:
                {
                    if (art(j + 1) & 1)
                    {
                        ++j;
                        if (a >= 0)
                            a = 1 - a;
                    }
                    if (j + 1 >= l && std::fabs(rec[j].m_t - Lg) < dEps)
                    {
                        ++j;
                        break;
                    }
                    int q = j + 1;
                    while (q < l && ((art(q) & 2) || (!(art(q) & 4) && rec[q].m_t == rec[q - 1].m_t)))
                        ++q;
                    if (q > l || rec[j].m_pKante2 == nullptr)
                    {
                        nErgebnis = -1;
                        break;
                    }
                    const CPunkt S = Richtung(rec[j].m_pKante2, rec[j].m_pKurve2);
                    const CPunkt D = Richtung(stueck(j + 1), C);
                    for (int i = j + 1; i <= std::max(q - 1, j + 1); ++i)
                        if (!((art(i) & 2) && (art(i - 1) & 2)))
                            Markiere(stueck(i), D.Skalarprodukt(S) < 0.0 ? Gegen : Gleich);
                    if (art(q - 1) & 1)
                    {
                        if (!TeileBei(rec[q - 1].m_pKante2, Lg, P, Y))
                            nErgebnis = -1;
                    }
                    else if (a == -1 && q - 2 >= 0)
                    {
                        CObjKante* k2 = rec[q - 2].m_pKante2;
                        const CObjKante* kNeben =
                            Folgekante(rec[q - 2].m_pKurve2, k2, (Marke(k2) & Gegen) ? -1 : 1);
                        if (N1.Kreuzprodukt(Richtung(kNeben, rec[q - 2].m_pKurve2))
                                .Skalarprodukt(Richtung(stueck(q - 1), C)) > 0.0)
                        {
                            innen(q - 1);
                            a = 1;
                        }
                        else
                        {
                            if (q < l)
                                innen(q);
                            a = 0;
                        }
                    }
                    else if (q - j > 1 && (art(q - 2) & 2))
                    {
                        if (a == 0)
                            innen(q);
                        a = 1 - a;
                    }
                    else if (a == 1)
                        innen(q);
                    j = q;
                    break;
                }
                case 2:
                {
                    if (rec[j].m_t < dEps)
                    {
                        ++j;
                        break;
                    }
                    if (k == nullptr)
                        throw szNullzeiger;
                    Markiere(stueck(j), Y.Skalarprodukt(Richtung(k, K)) < 0.0 ? Gegen : Gleich);
                    CRefPointer<CObjKante> kAus;
                    const int i = j + 1;
                    if (!TeileBei(k, 0.0, P, Y, &kAus))
                    {
                        nErgebnis = -1;
                        break;
                    }
                    if (i < l && (art(i) & 2))
                    {
                        const CObjKante* kFolge = Folgekante(rec[i].m_pKurve2, kAus);
                        if (N1.Kreuzprodukt(Richtung(kFolge, rec[i].m_pKurve2))
                                .Skalarprodukt(Richtung(stueck(i), C)) > 0.0)
                        {
                            innen(i);
                            a = 1;
                        }
                        else
                        {
                            innen(i + 1);
                            a = 0;
                        }
                        j = i + 1;
                        break;
                    }
                    const bool bAmEnde = i >= l;
                    if (bAmEnde || rec[i].m_t != rec[i - 1].m_t)
                    {
                        const CObjKante* kFolge = Folgekante(rec[bAmEnde ? l - 1 : i].m_pKurve2, kAus);
                        if (Y.Skalarprodukt(
                                N1.Kreuzprodukt(Richtung(kFolge, rec[bAmEnde ? l - 1 : i].m_pKurve2))) > 0.0)
                        {
                            innen(bAmEnde ? l : i);
                            a = 1;
                        }
                        else
                        {
                            if (!bAmEnde)
                                innen(i + 1);
                            a = 0;
                        }
                    }
                    j = i;
                    break;
                }
                case 4:
                {
                    if (k == nullptr)
                        throw szNullzeiger;
                    const bool bWeiteres = stueck(j + 1) != stueck(j);
                    if (a == -1)
                    {
                        if (Y.Skalarprodukt(N1.Kreuzprodukt(Richtung(k, K))) > 0.0)
                        {
                            innen(j);
                            if (bWeiteres)
                                innen(j + 1);
                            a = 1;
                        }
                        else
                            a = 0;
                    }
                    else if (a == 0)
                    {
                        if (bWeiteres)
                            innen(j + 1);
                        a = 1;
                    }
                    else
                        a = 0;
                    if (!TeileBei(k, rec[j].m_t, P, Y))
                        nErgebnis = -1;
                    ++j;
                    break;
                }
                case 9:
                {
                    if (k == nullptr)
                        throw szNullzeiger;
                    if (a == -1)
                    {
                        if (Y.Skalarprodukt(N1.Kreuzprodukt(Richtung(k, K))) >= 0.0)
                        {
                            a = 1;
                            innen(j + 1);
                        }
                        else
                            a = 0;
                    }
                    if (!TeileBei(k, rec[j].m_t, P, Y))
                        nErgebnis = -1;
                    ++j;
                    break;
                }
                default:
                    ++j;
                }
            }
        }
    }
    return nErgebnis;
}

int CFlaecheSchnittUtility::KlassifiziereZweiteFlaeche(CSchnittList*& pListe, int nErgebnis)
{
    const CFlaeche& f1 = *m_pFlaeche1;
    const CFlaeche& f2 = *m_pFlaeche2;
    const double dEps = GeoEps();
    const CPunkt N1 = *f1.GetNormale();
    for (int nKurve = ErsteKurve(f2); nKurve <= f2.GetAnzahlKurven() && nErgebnis >= 0; ++nKurve)
    {
        CKurve* C = f2.GetKurve(nKurve);
        for (int m = 1; m <= C->GetAnzahlKanten() && nErgebnis >= 0; ++m)
        {
            CObjKante* e = C->GetKante(m);
            const CPunkt P = *e->GetAnfangsPunkt(C);
            const CPunkt Y = Richtung(e, C);
            const double Lg = e->GetLaenge();
            const bool bBisPunkt = e->GetArt() == CKante::HalbgeradeBis;
            const int c = f1.SchneideGerade(P, Y, &pListe);
            const int n = pListe != nullptr ? pListe->m_nCount : 0;
            if (c == 0 || n == 0)
            {
                if (InnenOhneSchnitt(f1, *e, P, Y))
                    Markiere(e, Innen);
                continue;
            }
            std::vector<const CSchnittpunkt*> w;
            for (const CSchnittpunkt* s = pListe->GetErster(); s; s = s->GetNext())
                w.push_back(s);
            const auto kante = [&](int i)
            {
                if (w[static_cast<size_t>(i)]->m_pKante == nullptr)
                    throw szNullzeiger;
                return w[static_cast<size_t>(i)]->m_pKante;
            };
            const auto art = [&](int i)
            { return w[static_cast<size_t>(i)]->m_nArt & CSchnittpunkt::EreignisMaske; };
            const auto t = [&](int i) { return w[static_cast<size_t>(i)]->m_t; };

            int r = 0;
            if (!bBisPunkt)
                while (r < n && !(t(r) >= dEps || (std::fabs(t(r)) < dEps && !(art(r) & 2))))
                    ++r;

            bool bInnen = false;
            if (r == n || (bBisPunkt && t(0) > -dEps))
            {
                const int r1 = r == 0 ? 1 : r;
                const CObjKante* A = kante(r1 - 1);
                const CKurve* KA = w[static_cast<size_t>(r1 - 1)]->m_pKurve;
                if (c == -1)
                    bInnen = (bBisPunkt && Y.Skalarprodukt(N1.Kreuzprodukt(Richtung(A, KA))) < 0.0) ||
                             (r1 == n && n % 2 != 0);
                else
                    bInnen =
                        N1.Kreuzprodukt(Richtung(A, KA)).Skalarprodukt(P - *A->GetAnfangsPunkt(KA)) > 0.0;
            }
            else if (t(r) >= Lg + dEps)
            {
                if (c == -1)
                {
                    const int r0 = r == 0 ? 0 : r - 1;
                    const CObjKante* kFolge = Folgekante(w[static_cast<size_t>(r0)]->m_pKurve, kante(r0));
                    bInnen = Y.Skalarprodukt(N1.Kreuzprodukt(
                                 Richtung(kFolge, w[static_cast<size_t>(r0)]->m_pKurve))) > 0.0;
                }
                else if (IsBegrenztOderLeer(f1) || w[static_cast<size_t>(r)]->m_pKante == nullptr)
                    // A whole plane cuts the line at its infinite ends, with no edge to look at.
                    bInnen = c % 2 != 0;
                else
                    bInnen = N1.Kreuzprodukt(Richtung(kante(r), w[static_cast<size_t>(r)]->m_pKurve))
                                 .Skalarprodukt(Y) < 0.0;
            }
            else
            {
                nErgebnis += n;
                const CObjKante* A = kante(r);
                const CKurve* K = w[static_cast<size_t>(r)]->m_pKurve;
                // An odd count tells that P lies inside only for an area closed by segments.
                if (c >= 0 && c % 2 != 0 && f1.IsBegrenzt())
                    bInnen = true;
                else if (art(r) == 1 && c == -1)
                {
                    int r1 = r;
                    if (r + 1 < n && (art(r + 1) & 1))
                        r1 = r + 1;
                    Markiere(e,
                             Y.Skalarprodukt(Richtung(kante(r1), w[static_cast<size_t>(r1)]->m_pKurve)) < 0.0
                                 ? Gegen
                                 : Gleich);
                }
                else if ((art(r) == 1 || art(r) == 9) && c >= 0)
                    // Met at a vertex of an area that the count cannot decide: its own point test.
                    bInnen = InnenOhneSchnitt(f1, *e, P, Y);
                else if (art(r) == 9)
                {
                    const double v = Y.Skalarprodukt(N1.Kreuzprodukt(Richtung(A, K)));
                    bInnen = (v > 0.0 && std::fabs(t(r)) <= dEps) || (v <= 0.0 && std::fabs(t(r)) > dEps);
                }
                else if (art(r) == 4 && c >= 0)
                {
                    if (IsBegrenztOderLeer(f1))
                        bInnen = f1.IsBegrenzt() &&
                                 (std::fabs(t(r) - Lg) > std::fabs(t(r)) ? c % 2 == 0 : c % 2 != 0);
                    else
                        bInnen = N1.Kreuzprodukt(Richtung(A, K)).Skalarprodukt(Y) < 0.0;
                }
                else if (art(r) == 4)
                {
                    if (t(r) >= Lg - dEps || t(r) <= dEps)
                        bInnen = Y.Skalarprodukt(N1.Kreuzprodukt(Richtung(A, K))) > 0.0;
                    else
                        nErgebnis = -1;
                }
                else
                    nErgebnis = -1;
            }
            if (bInnen)
                Markiere(e, Innen);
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
    // A segment ends at a shared point, a ray from infinity at its own point, compared by value.
    const CObjPunkt* pEnde = pAktuell->GetEndPunkt();
    std::vector<CObjKanteExt*> passende;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
    {
        CObjKanteExt* p = kandidaten.GetAt(i);
        if (bGeteilt ? p->GetAnfangsPunkt() == pEnde
                     : !p->KommtAusUnendlich() && *p->GetAnfangsPunkt() == *pEnde)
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
    if (d == CKante::Gerade)
    {
        s->m_bBenutzt = 1;
        kette.Add(s);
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
            throw szNullzeiger;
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
        bGanzeEbene = f1.IsOffen() && !f2.IsOffen();
        break;
    default:
        break;
    }
    if (bGanzeEbene)
    {
        const CRefPointer<CFlaeche> ebene(f1.CreateFlaeche(f1.GetGeoSet()));
        if (ebene == nullptr)
            throw szNullzeiger;
        ebene->SetEbene(*f1.GetEbene(), 0);
        if (!ebene->IsLeer())
            ergebnis.Add(ebene);
    }
    else
        for (int i = unbegrenzt.m_nBase; i <= unbegrenzt.GetUpperBound(); ++i)
            (i == unbegrenzt.m_nBase || m_nModus == Vereinigung ? aussen : loecher).Add(unbegrenzt.GetAt(i));
    unbegrenzt.RemoveAll();

    for (int j = 1; j <= aussen.GetSize(); ++j)
    {
        const CRefPointer<CFlaeche> f(f1.CreateFlaeche(f1.GetGeoSet()));
        if (f == nullptr)
            throw szNullzeiger;
        f->SetKurven(aussen, f1.GetObjEbene(), j, j, 0);
        if (!f->IsLeer())
            ergebnis.Add(f);
    }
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
        }
        f->VereinigeKanten();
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
        throw " Nullpointeraufruf im Refpointer !!";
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
