#include "geometry/areas/FlaecheSchnittUtility.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheSchnittKante.h"
#include "geometry/areas/Schnittpunkt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

using namespace FlaechenSchnittMarke;
using namespace FlaechenSchnittIntern;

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

int ErsteKurve(const CFlaeche& f)
{
    return f.IsOffen() ? 2 : 1;
}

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
        ThrowNullPointer();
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
