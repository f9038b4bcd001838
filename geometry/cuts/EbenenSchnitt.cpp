#include "geometry/cuts/EbenenSchnitt.h"

#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/RingFlaechen.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/MultiPlane.h"

#include <algorithm>
#include <cmath>

namespace
{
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

} // namespace

CRefObjectArray<CFlaeche> SchneideFlaecheMitEbene(CFlaeche* pFlaeche, const CEbene* pEbene, CGeoSet* pSet)
{
    CRefObjectArray<CFlaeche> ergebnis(1);
    if (pFlaeche == nullptr || pEbene == nullptr || pSet == nullptr || !pFlaeche->IsGueltig())
        return ergebnis;
    const CPunkt n = *pFlaeche->GetNormale();
    // Positions along the cut line order its crossings with the boundary.
    const CPunkt linie = pEbene->IsValid() ? n.Kreuzprodukt(pEbene->GetNormale()) : CPunkt();
    CObjKanteArray strecken(1);
    const auto strecke = [&strecken](const CPunkt& a, const CPunkt& b) { strecken.Add(new CObjKante(a, b)); };
    std::vector<CPunkt> kreuzungen;
    const double eps = GeoEps();
    // A corner on the plane counts as lying on its positive side, as if the plane lay a little into
    // the negative side: an edge along the plane goes, and the crossings of the edges that leave it
    // bound the pieces along the cut line, so that a hole touching the line opens into the piece.
    const auto positiv = [eps](double d) { return d > -eps; };
    for (int c = 1; c <= pFlaeche->GetAnzahlKurven(); ++c)
    {
        const CKurve* kurve = pFlaeche->GetKurve(c);
        for (int i = 1; i <= kurve->GetAnzahlKanten(); ++i)
        {
            const CObjKante* k = kurve->GetKante(i, TRUE);
            const CPunkt a = *k->GetAnfangsPunkt(kurve);
            const CPunkt b = *k->GetEndPunkt(kurve);
            const double da = pEbene->Abstand(a), db = pEbene->Abstand(b);
            if (!positiv(da) && !positiv(db))
                strecke(a, b);
            else if (positiv(da) != positiv(db))
            {
                const CPunkt p = a + std::clamp(da / (da - db), 0.0, 1.0) * (b - a);
                kreuzungen.push_back(p);
                if (positiv(da) && p.Abstand(b) > eps)
                    strecke(p, b);
                else if (positiv(db) && p.Abstand(a) > eps)
                    strecke(a, p);
            }
        }
    }
    std::stable_sort(kreuzungen.begin(), kreuzungen.end(),
                     [&linie](const CPunkt& p, const CPunkt& q)
                     { return linie.Skalarprodukt(p) < linie.Skalarprodukt(q); });
    // Two crossings in one place, as where a corner touches the line from the negative side, bound
    // no piece of the line between them.
    std::vector<CPunkt> grenzen;
    for (const CPunkt& p : kreuzungen)
        if (!grenzen.empty() && grenzen.back().Abstand(p) <= eps)
            grenzen.pop_back();
        else
            grenzen.push_back(p);
    for (size_t i = 0; i + 1 < grenzen.size(); i += 2)
        strecke(grenzen[i], grenzen[i + 1]);
    std::vector<CRing> ringe = CKoerperOperation::BildeRinge(strecken, n, false);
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
        CKoerperOperation::SchliesseKoerper(*neu, &ebene, pVorlage);
    ergebnis.Add(neu);
    return ergebnis;
}
