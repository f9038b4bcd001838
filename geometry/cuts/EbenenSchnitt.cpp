#include "geometry/cuts/EbenenSchnitt.h"

#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/cuts/OffeneKanten.h"
#include "geometry/cuts/RingFlaechen.h"
#include "geometry/solids/MultiPlane.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Strecke
{
    CPunkt a;
    CPunkt b;
};

// The segments chained end to start into closed rings; a chain that does not close is dropped.
std::vector<CRing> Ringe(const std::vector<Strecke>& strecken)
{
    std::vector<CRing> ringe;
    std::vector<bool> benutzt(strecken.size(), false);
    for (size_t i = 0; i < strecken.size(); ++i)
    {
        if (benutzt[i])
            continue;
        benutzt[i] = true;
        CRing ring(1);
        ring.Add(new CObjPunkt(strecken[i].a));
        for (CPunkt ende = strecken[i].b;;)
        {
            if (ende == strecken[i].a)
            {
                ringe.push_back(ring);
                break;
            }
            size_t j = 0;
            while (j < strecken.size() && (benutzt[j] || !(strecken[j].a == ende)))
                ++j;
            if (j == strecken.size())
                break;
            benutzt[j] = true;
            ring.Add(new CObjPunkt(strecken[j].a));
            ende = strecken[j].b;
        }
    }
    return ringe;
}

// Side of the edges of a face: 0 wholly positive, -1 wholly negative, 1 crossing the plane.
int Verbinde(int nAlt, int nSeite)
{
    if (nSeite == 1 || nAlt == 1)
        return 1;
    return (nSeite == -1 || nAlt == -1) ? -1 : 0;
}

// Faces by their edges against the plane; vertices within 5 eps of it move it against its normal
// by further 5 eps steps until none does, for the classification only.
std::vector<int> KlassifiziereFlaechen(const CMultiPlane& koerper, const CEbene& ebene)
{
    const double eps = GeoEps();
    const std::vector<CObjKante*> kanten = SetElemente(koerper.GetKantenSet());
    std::vector<int> zustand;
    for (double dVersatz = 0.0;; dVersatz += 5.0 * eps)
    {
        zustand.assign(static_cast<size_t>(koerper.GetAnzahlFlaechen()) + 1, 0);
        const auto zuNah = [&](double d) { return std::fabs(0.2 * d) < eps; };
        bool bZuNah = false;
        for (const CObjKante* k : kanten)
        {
            const double ds = ebene.Abstand(*k->GetAnfangsPunkt()) + dVersatz;
            const double de = ebene.Abstand(*k->GetEndPunkt()) + dVersatz;
            if ((bZuNah = zuNah(ds) || zuNah(de)))
                break;
            const int nSeite = (ds > 0.0 && de > 0.0) ? 0 : ((ds <= 0.0 && de <= 0.0) ? -1 : 1);
            for (const CFlaeche* f : {k->GetFlaecheVorwaerts(TRUE), k->GetFlaecheRueckwaerts(TRUE)})
                if (const int i = koerper.FindFlaeche(f); i > 0)
                    zustand[static_cast<size_t>(i)] = Verbinde(zustand[static_cast<size_t>(i)], nSeite);
        }
        if (!bZuNah)
            return zustand;
    }
}

// Closes the body's open edges, all in the plane, with caps that point along its normal.
void SchliesseInEbene(CMultiPlane& koerper, const CEbene& ebene, CFlaeche* pVorlage)
{
    std::vector<Strecke> strecken;
    for (const CObjKante* e : SammleOffeneKanten(koerper))
        strecken.push_back({*e->GetEndPunkt(), *e->GetAnfangsPunkt()});
    std::vector<CRing> ringe = Ringe(strecken);
    CGeoSet* pSet = koerper.GetGeoSet();
    CRefObjectArray<CFlaeche> deckel(1);
    BaueFlaechenAusRingen(
        ringe, ebene.GetNormale(),
        [&] { return pVorlage ? pVorlage->CreateFlaeche(pSet) : koerper.CreateFlaeche(); }, deckel);
    for (int i = 1; i <= deckel.GetUpperBound(); ++i)
        koerper.AddObjFlaeche(*deckel.GetAt(i));
}
} // namespace

CRefObjectArray<CFlaeche> SchneideFlaecheMitEbene(CFlaeche* pFlaeche, const CEbene* pEbene, CGeoSet* pSet)
{
    CRefObjectArray<CFlaeche> ergebnis(1);
    if (pFlaeche == nullptr || pEbene == nullptr || pSet == nullptr || !pFlaeche->IsGueltig())
        return ergebnis;
    const CPunkt n = *pFlaeche->GetNormale();
    // Positions along the cut line order its crossings with the boundary.
    const CPunkt linie = pEbene->IsValid() ? n.Kreuzprodukt(pEbene->GetNormale()) : CPunkt();
    std::vector<Strecke> strecken;
    std::vector<CPunkt> kreuzungen;
    const double eps = GeoEps();
    for (int c = 1; c <= pFlaeche->GetAnzahlKurven(); ++c)
    {
        const CKurve* kurve = pFlaeche->GetKurve(c);
        for (int i = 1; i <= kurve->GetAnzahlKanten(); ++i)
        {
            const CObjKante* k = kurve->GetKante(i, TRUE);
            const CPunkt a = *k->GetAnfangsPunkt(kurve);
            const CPunkt b = *k->GetEndPunkt(kurve);
            const double da = pEbene->Abstand(a), db = pEbene->Abstand(b);
            if (da <= 0.0 && db <= 0.0)
                strecken.push_back({a, b});
            else if (da > 0.0 && db <= 0.0)
            {
                const CPunkt p = a + (da / (da - db)) * (b - a);
                kreuzungen.push_back(p);
                if (p.Abstand(b) > eps)
                    strecken.push_back({p, b});
            }
            else if (da <= 0.0 && db > 0.0)
            {
                const CPunkt p = a + (-da / (db - da)) * (b - a);
                kreuzungen.push_back(p);
                if (p.Abstand(a) > eps)
                    strecken.push_back({a, p});
            }
        }
    }
    std::stable_sort(kreuzungen.begin(), kreuzungen.end(),
                     [&linie](const CPunkt& p, const CPunkt& q)
                     { return linie.Skalarprodukt(p) < linie.Skalarprodukt(q); });
    for (size_t i = 0; i + 1 < kreuzungen.size(); i += 2)
        strecken.push_back({kreuzungen[i], kreuzungen[i + 1]});
    std::vector<CRing> ringe = Ringe(strecken);
    BaueFlaechenAusRingen(
        ringe, n, [&] { return pFlaeche->CreateFlaeche(pSet); }, ergebnis);
    return ergebnis;
}

CRefObjectArray<CMultiPlane> SchneideKoerperMitEbene(CMultiPlane* pKoerper, const CEbene* pEbene,
                                                     CFlaeche* pVorlage)
{
    CRefObjectArray<CMultiPlane> ergebnis(1);
    if (pKoerper == nullptr || pEbene == nullptr)
        return ergebnis;
    const CEbene ebene(*pEbene);
    const std::vector<int> zustand = KlassifiziereFlaechen(*pKoerper, ebene);
    const CRefPointer<CMultiPlane> neu(pKoerper->Clone());
    CGeoSet* pSet = neu->GetGeoSet();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CFlaeche* f = pKoerper->GetFlaeche(i);
        if (zustand[static_cast<size_t>(i)] == -1)
        {
            const CRefPointer<CFlaeche> kopie(f->CreateFlaeche(pSet));
            if (kopie->Kopiere(*f))
                neu->AddObjFlaeche(*kopie);
        }
        else if (zustand[static_cast<size_t>(i)] == 1)
        {
            CRefObjectArray<CFlaeche> teile = SchneideFlaecheMitEbene(f, &ebene, pSet);
            for (int t = 1; t <= teile.GetUpperBound(); ++t)
                neu->AddObjFlaeche(*teile.GetAt(t));
        }
    }
    if (ebene.IsValid())
        SchliesseInEbene(*neu, ebene, pVorlage);
    ergebnis.Add(neu);
    return ergebnis;
}
