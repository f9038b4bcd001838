#include "geometry/areas/FlaecheAusdehnung.h"

#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Poligon.h"

#include <algorithm>
#include <cmath>
#include <vector>

void GetFlaechenAusdehnung(const CFlaeche& flaeche, const CPunkt& richtung, double& dMin, double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    FuerJedeEcke(flaeche, [&](const CPunkt& p) { Erweitere(p.Skalarprodukt(richtung), dMin, dMax); });
}

void GetFlaechenAbstandsbereich(const CFlaeche& flaeche, const CEbene& ebene, double& dMin, double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    FuerJedeEcke(flaeche, [&](const CPunkt& p) { Erweitere(ebene.Abstand(p), dMin, dMax); });
}

void ProjiziereFlaecheAufEbene(CFlaeche& flaeche, CFlaeche*& pNeu, const CEbene& ebene,
                               const CPunkt& richtung)
{
    pNeu = nullptr;
    if (flaeche.GetAnzahlKurven() == 0 || !ebene.IsValid())
        return;
    // Handed to the caller without a reference, as the create operations do.
    CFlaeche* pFlaeche = flaeche.CreateFlaeche(flaeche.CreateGeoSet());
    try
    {
        for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = flaeche.GetKurve(k);
            CRefObjectArray<CObjPunkt> punkte;
            for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
            {
                CPunkt bild = *pKurve->GetKante(j)->GetAnfangsPunkt();
                // A direction along the plane reaches it nowhere: no area rather than stray corners.
                if (!ebene.Durchstosspunkt(bild, bild, &richtung))
                {
                    delete pFlaeche;
                    return;
                }
                bild.SetPosition(TRUE);
                punkte.Add(new CObjPunkt(bild));
            }
            if (k > 1)
                pFlaeche->AddLochAusPunkten(punkte);
            else if (!pFlaeche->SetPunkteBereinigt(punkte, TRUE))
            {
                delete pFlaeche;
                return;
            }
        }
    }
    catch (...)
    {
        delete pFlaeche;
        throw;
    }
    pNeu = pFlaeche;
}

BOOL CEbene::ProjiziereFlaeche(CFlaeche& flaeche, CFlaeche*& pZiel, const CPunkt& richtung) const
{
    ProjiziereFlaecheAufEbene(flaeche, pZiel, *this, richtung);
    return pZiel != nullptr;
}

bool UmschliesstKonvex(const CFlaeche& aussen, const CFlaeche& innen)
{
    const CKurve* pUmriss = aussen.GetAnzahlKurven() == 1 ? aussen.GetKurve(1) : nullptr;
    if (!pUmriss)
        return false;
    std::vector<CPunkt> ecken;
    FuerJedeEcke(*pUmriss, [&](const CPunkt& p) { ecken.push_back(p); });
    if (ecken.size() < 3)
        return false;
    // The outline's normal by Newell's sum, so that its own turning sense says which side is in.
    CPunkt n(0.0, 0.0, 0.0, FALSE, FALSE);
    for (std::size_t i = 0; i < ecken.size(); ++i)
        n = n + ecken[i].Kreuzprodukt(ecken[(i + 1) % ecken.size()]);
    if (!n.Normiere())
        return false;
    const double eps = GeoEps();
    // Left of every side or on it, within eps: the outline's own corners (then it is convex) and
    // the other area's.
    const auto linksVonAllen = [&](const CPunkt& q)
    {
        for (std::size_t i = 0; i < ecken.size(); ++i)
        {
            const CPunkt seite = ecken[(i + 1) % ecken.size()] - ecken[i];
            const double dLaenge = seite.Betrag();
            if (dLaenge > eps && seite.Kreuzprodukt(q - ecken[i]).Skalarprodukt(n) < -eps * dLaenge)
                return false;
        }
        return true;
    };
    if (!std::ranges::all_of(ecken, linksVonAllen))
        return false;
    bool bInnen = true, bEcken = false;
    FuerJedeEcke(innen,
                 [&](const CPunkt& q)
                 {
                     bEcken = true;
                     bInnen = bInnen && std::fabs(n.Skalarprodukt(q - ecken[0])) <= eps && linksVonAllen(q);
                 });
    return bEcken && bInnen;
}

int KlassifizierePunktFlaechen(const CPunkt& p, const CRefObjectArray<CFlaeche>& flaechen,
                               const CPunkt& richtung)
{
    if (flaechen.GetSize() == 0)
        return 0;
    CPunkt q = p;
    if (const CEbene* pEbene = flaechen.GetAt(flaechen.m_nBase)->GetEbene(); pEbene && pEbene->IsValid())
        pEbene->Durchstosspunkt(p, q, &richtung);
    int nErgebnis = 0;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const int r = flaechen.GetAt(i)->IsInnen(q);
        const int nWert = r < 0 ? -1 : r;
        if (i == flaechen.m_nBase || nErgebnis == 0 || nWert == 1)
            nErgebnis = nWert;
        if (nErgebnis == 1)
            break;
    }
    return nErgebnis;
}

void SchneidePoligonMitEbene(const CEbene& ebene, CFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& ergebnis)
{
    Poligon poligon(pFlaeche);
    poligon.SchneideMitEbene(ebene);
    poligon.ErzeugeFlaechen(ergebnis);
}
