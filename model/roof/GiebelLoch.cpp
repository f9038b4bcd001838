#include "model/roof/GiebelLoch.h"

#include "geometry/Parameter.h"
#include "geometry/areas/Schnittpunkt.h"
#include "model/roof/DachFlaeche.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <optional>

namespace
{
// The horizontal unit vector along a face's level lines.
CPunkt Waagrecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}

// The plane's point nearest the origin, moved back against its normal by the offset.
CPunkt Fusspunkt(const CEbene& ebene, double dVersatz)
{
    CPunkt fuss;
    ebene.GetAufpunkt(fuss);
    return fuss - dVersatz * ebene.GetNormale();
}

// Where two horizontal lines meet in plan, at the height of the first.
std::optional<CPunkt> WaagrechterSchnitt(const CPunkt& a, const CPunkt& da, const CPunkt& b, const CPunkt& db)
{
    const double det = da.x * db.y - da.y * db.x;
    if (std::fabs(det) < GeoEps2())
        return std::nullopt;
    const double t = ((b.x - a.x) * db.y - (b.y - a.y) * db.x) / det;
    return CPunkt(a.x + t * da.x, a.y + t * da.y, a.z);
}

// A gable face on one side of a ring edge, with the edge read from its start to its end.
struct RingKante
{
    CDachFlaeche* pFlaeche = nullptr;
    CPunkt start;
    CPunkt vektor;
};
} // namespace

void CGiebelLoch::Leere()
{
    m_Ebenen.clear();
    m_Umriss.RemoveAll();
    m_bGeschlossen = 0;
}

int CGiebelLoch::BaueBezugsEbenen(const CObjKanteArray& ring)
{
    try
    {
        Leere();
        const int n = ring.GetSize();
        const int nBasis = ring.GetUpperBound() - n + 1;
        std::vector<RingKante> kanten(n);
        int s = -1;
        double zMin = 100.0;
        for (int i = n - 1; i >= 0; --i)
        {
            const CObjKante& kante = *ring.GetAt(nBasis + i);
            RingKante& k = kanten[i];
            k.pFlaeche = dynamic_cast<CDachFlaeche*>(kante.GetFlaecheVorwaerts(TRUE));
            k.start = *kante.GetAnfangsPunkt();
            CPunkt ende = *kante.GetEndPunkt();
            if (!k.pFlaeche || !k.pFlaeche->IstSenkrechteFlaeche())
            {
                k.pFlaeche = dynamic_cast<CDachFlaeche*>(kante.GetFlaecheRueckwaerts(TRUE));
                std::swap(k.start, ende);
            }
            if (!k.pFlaeche || !k.pFlaeche->IstSenkrechteFlaeche())
                return GetAnzahl();
            k.vektor = ende - k.start;
            if (k.start.z < zMin)
            {
                zMin = k.start.z;
                s = i;
            }
        }
        if (n == 0 || s < 0)
            return GetAnzahl();
        const CPunkt letztesEnde = kanten[n - 1].start + kanten[n - 1].vektor;
        if ((letztesEnde - kanten[0].start).BetragQuadrat() >= GeoEps2())
            return GetAnzahl();

        // The faces in the order of their level lines, from the lowest edge's face on.
        const auto richtung = [&](const RingKante& k)
        { return Waagrecht(k.pFlaeche->GetHorizontalWinkel()).Skalarprodukt(k.vektor); };
        std::deque<CDachFlaeche*> reihe{kanten[s].pFlaeche};
        m_bGeschlossen = richtung(kanten[s]) >= 0.0;
        const CDachFlaeche* pAktuell = kanten[s].pFlaeche;
        for (int j = (s + 1) % n; j != s; j = (j + 1) % n)
        {
            CDachFlaeche* pNeu = kanten[j].pFlaeche;
            if (pNeu == pAktuell)
                continue;
            pAktuell = pNeu;
            bool bBekannt = false;
            for (const CDachFlaeche* pDa : reihe)
                bBekannt = bBekannt || pDa->IstKoplanar(*pNeu);
            if (bBekannt)
                continue;
            const double d = richtung(kanten[j]);
            if (d < -GeoEps())
            {
                reihe.push_front(pNeu);
                m_bGeschlossen = 0;
            }
            else if (d > GeoEps())
                reihe.push_back(pNeu);
        }
        if (reihe.size() < 2)
            m_bGeschlossen = 0;

        // Each plane anchored where it meets the previous one, at the faces' walls.
        const CDachFlaeche* V = m_bGeschlossen ? reihe.back() : reihe.front();
        CPunkt R = Fusspunkt(*V->GetEbene(), V->GetMaxVersatz());
        for (size_t i = m_bGeschlossen ? 0 : 1; i < reihe.size(); ++i)
        {
            const CDachFlaeche* E = reihe[i];
            CPunkt H = Fusspunkt(*E->GetEbene(), E->GetMaxVersatz());
            if (const std::optional<CPunkt> schnitt = WaagrechterSchnitt(
                    H, Waagrecht(E->GetHorizontalWinkel()), R, Waagrecht(V->GetHorizontalWinkel())))
            {
                H = *schnitt;
                m_Ebenen.push_back(std::make_unique<CBezugsEbene>(H, E->GetEbene()->GetNormale()));
            }
            R = H;
            V = E;
        }
        if (!m_bGeschlossen && reihe.size() > 1 && !m_Ebenen.empty())
            m_Ebenen.insert(m_Ebenen.begin(),
                            std::make_unique<CBezugsEbene>(m_Ebenen.front()->GetBezugspunkt(),
                                                           reihe.front()->GetEbene()->GetNormale()));
        return GetAnzahl();
    }
    catch (...)
    {
        // The planes built so far go; the failure passes on.
        Leere();
        throw;
    }
}

bool CGiebelLoch::IstInnen(int i) const
{
    return m_bGeschlossen || (i > 0 && i < GetAnzahl() - 1);
}

int CGiebelLoch::SchneideLinie(CDachFlaeche& flaeche, const CPunkt& P, const CPunkt& D, double dVon,
                               double dBis)
{
    const double tol = GeoEps();
    if (!(dBis > dVon + tol))
        return 0;
    CSchnittList* pRoh = nullptr;
    flaeche.SchneideGerade(P, D, &pRoh);
    const std::unique_ptr<CSchnittList> liste(pRoh);
    if (!liste)
        return 0;
    int nAnzahl = 0;
    for (CSchnittpunkt* a = liste->GetErster(); a && a->GetNext(); a = a->GetNext())
    {
        const CSchnittpunkt* b = a->GetNext();
        if (b->m_t - a->m_t <= tol || a->m_pKante == b->m_pKante || !(b->m_t > dVon + tol) ||
            !(a->m_t + tol < dBis))
            continue;
        // Only stretches inside the face: their middle must lie in it.
        const double tA = std::max(a->m_t, dVon);
        const double tB = std::min(b->m_t, dBis);
        if (flaeche.IsInnen(P + 0.5 * (tA + tB) * D) <= 0)
            continue;
        const CPunkt anfang = P + tA * D;
        const CPunkt ende = P + tB * D;
        // A stretch that ends on the boundary splits the edge there.
        if (std::fabs(tA - a->m_t) < tol && a->m_pKurve)
            a->m_pKurve->TeileKante(anfang, a->m_pKante, 0, TRUE);
        if (std::fabs(tB - b->m_t) < tol && b->m_pKurve)
            b->m_pKurve->TeileKante(ende, b->m_pKante, 0, TRUE);
        if (CObjKante* pKante = flaeche.GetGeoSet()->ShareStrecke(anfang, ende))
        {
            m_Umriss.Add(pKante);
            ++nAnzahl;
        }
    }
    return nAnzahl;
}

void CGiebelLoch::SchneideSenkrechteFlaeche(CDachFlaeche& flaeche)
{
    m_Umriss.RemoveAll();
    const CEbene& Q = *flaeche.GetEbene();
    const double tol = GeoEps();
    for (int i = GetAnzahl() - 1; i >= 0; --i)
    {
        const CBezugsEbene& ebene = *m_Ebenen[i];
        double b = Q.Abstand(ebene.GetBezugspunkt());
        double a;
        if (IstInnen(i))
            a = Q.Abstand(m_Ebenen[(i + 1) % GetAnzahl()]->GetBezugspunkt());
        else
        {
            // At an end of an open ring the plane runs on along its level lines.
            a = Q.GetNormale().Skalarprodukt(Waagrecht(ebene.GetHorizontalWinkel()));
            if (i == 0)
            {
                a = -a;
                std::swap(a, b);
            }
        }
        if ((a > tol) == (b > tol))
            continue;
        CKante* pRoh = nullptr;
        if (!Q.SchneideEbene(pRoh, ebene))
            continue;
        const std::unique_ptr<CKante> linie(pRoh);
        SchneideLinie(flaeche, *linie->GetAnfangsPunkt(), CPunkt(0.0, 0.0, b > tol ? -1.0 : 1.0), -DBL_MAX,
                      DBL_MAX);
    }
}

void CGiebelLoch::SchneideGeneigteFlaeche(CDachFlaeche& flaeche)
{
    m_Umriss.RemoveAll();
    const double tol = GeoEps();
    // The face's extent in plan.
    CPunkt boxMin(DBL_MAX, DBL_MAX, 0.0), boxMax(-DBL_MAX, -DBL_MAX, 0.0);
    const CKurve* pAussen = flaeche.GetAussenKurve();
    for (int k = 1; pAussen && k <= pAussen->GetAnzahlKanten(); ++k)
        for (const CPunkt* p :
             {pAussen->GetKante(k, TRUE)->GetAnfangsPunkt(), pAussen->GetKante(k, TRUE)->GetEndPunkt()})
        {
            boxMin = CPunkt(std::min(boxMin.x, p->x), std::min(boxMin.y, p->y), 0.0);
            boxMax = CPunkt(std::max(boxMax.x, p->x), std::max(boxMax.y, p->y), 0.0);
        }
    const CEbene& ebeneF = *flaeche.GetEbene();
    for (int i = GetAnzahl() - 1; i >= 0; --i)
    {
        const CBezugsEbene& ebene = *m_Ebenen[i];
        const bool bInnen = IstInnen(i);
        CPunkt P = ebene.GetBezugspunkt();
        CPunkt P2 = bInnen ? m_Ebenen[(i + 1) % GetAnzahl()]->GetBezugspunkt() : P;
        if (std::max(P.x, P2.x) < boxMin.x || std::min(P.x, P2.x) > boxMax.x ||
            std::max(P.y, P2.y) < boxMin.y || std::min(P.y, P2.y) > boxMax.y)
            continue;
        CPunkt D = flaeche.GetNormale()->Kreuzprodukt(ebene.GetNormale());
        if (D.Betrag() > tol)
            D.Normiere();
        const bool bUmgekehrt = D.Skalarprodukt(Waagrecht(ebene.GetHorizontalWinkel())) < 0.0;
        ebeneF.ProjiziereSenkrecht(P);
        ebeneF.ProjiziereSenkrecht(P2);
        double dVon, dBis;
        if (bInnen)
        {
            dVon = 0.0;
            dBis = (P2 - P).Betrag();
            if (bUmgekehrt)
                P = P2;
        }
        else
        {
            dVon = bUmgekehrt ? 0.0 : -DBL_MAX;
            dBis = bUmgekehrt ? DBL_MAX : 0.0;
            if (i != 0)
            {
                const double dAlt = dVon;
                dVon = -dBis;
                dBis = -dAlt;
            }
        }
        SchneideLinie(flaeche, P, D, dVon, dBis);
    }
}
