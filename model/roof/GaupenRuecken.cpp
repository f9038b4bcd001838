#include "model/roof/GaupenRuecken.h"

#include "model/groundplan/HausGrund.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/GaupenFront.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/ProfilKurve.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/curves/Kurve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct SStrecke
{
    CPunkt a, b;
};

bool Gleich(const CPunkt& p, const CPunkt& q)
{
    return (p - q).BetragQuadrat() < GeoEps2();
}

// The edges of the outer boundaries of the body's sloped faces that face up, except the back's,
// each in its face's running direction.
std::vector<SStrecke> DachKanten(const CDachKoerper& koerper)
{
    std::vector<SStrecke> kanten;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CDachFlaeche* pFlaeche = koerper.GetFlaeche(i);
        if (!pFlaeche || CDachKoerper::GetFlaechenRolle(*pFlaeche) == 3 || !pFlaeche->IstDachFlaeche() ||
            !pFlaeche->GetNormale() || pFlaeche->GetNormale()->z <= 0.0 || pFlaeche->GetAnzahlKurven() == 0)
            continue;
        CPunkt* pPunkte = nullptr;
        const int n = pFlaeche->GetKurve(0)->GetPunkte(pPunkte, nullptr);
        const std::unique_ptr<CPunkt[]> punkte(pPunkte);
        for (int j = 0; j < n; ++j)
            if (const CPunkt& a = punkte[j], &b = punkte[(j + 1) % n]; !Gleich(a, b))
                kanten.push_back({a, b});
    }
    return kanten;
}

// The faces' common outline: the edges that no other face runs back along, chained from the first
// one; empty when they do not close.
std::vector<CPunkt> Umriss(const std::vector<SStrecke>& kanten)
{
    std::vector<SStrecke> rand;
    for (const SStrecke& k : kanten)
        if (std::none_of(kanten.begin(), kanten.end(),
                         [&](const SStrecke& r) { return Gleich(r.a, k.b) && Gleich(r.b, k.a); }))
            rand.push_back(k);
    if (rand.size() < 3)
        return {};
    std::vector<CPunkt> umriss{rand.front().a};
    std::vector<bool> genommen(rand.size(), false);
    genommen.front() = true;
    CPunkt ende = rand.front().b;
    while (!Gleich(ende, umriss.front()))
    {
        std::size_t k = 0;
        while (k < rand.size() && (genommen[k] || !Gleich(rand[k].a, ende)))
            ++k;
        if (k == rand.size())
            return {};
        genommen[k] = true;
        umriss.push_back(ende);
        ende = rand[k].b;
    }
    return umriss;
}

// The outline's corners in plan, stood on the plane; those on a straight run between their
// neighbours left out.
std::vector<CPunkt> AufEbene(const std::vector<CPunkt>& umriss, const CEbene& ebene)
{
    const CPunkt& n = ebene.GetNormale();
    std::vector<CPunkt> ecken;
    const std::size_t k = umriss.size();
    for (std::size_t i = 0; i < k; ++i)
    {
        const CPunkt &vor = umriss[(i + k - 1) % k], &p = umriss[i], &nach = umriss[(i + 1) % k];
        const double ux = p.x - vor.x, uy = p.y - vor.y, vx = nach.x - p.x, vy = nach.y - p.y;
        if (std::fabs(ux * vy - uy * vx) <= GeoEps() * std::hypot(ux, uy) * std::hypot(vx, vy))
            continue;
        CPunkt ecke(p.x, p.y, (ebene.GetD() - n.x * p.x - n.y * p.y) / n.z);
        ecke.SetPosition(TRUE);
        ecken.push_back(ecke);
    }
    return ecken;
}
} // namespace

BOOL SetzeGaupenRuecken(CDachKoerper& koerper, const CEbene& hauptdach, CKennungsObject* pRuecken)
{
    CPunkt n = hauptdach.GetNormale();
    if (std::fabs(n.z) <= GeoEps())
        return FALSE;
    const std::vector<CPunkt> ecken = AufEbene(Umriss(DachKanten(koerper)), hauptdach);
    if (ecken.size() < 3)
        return FALSE;
    if (n.z < 0.0)
        n = -1.0 * n;
    n.SetPosition(FALSE);
    const CRefPointer<CMittlungsEbene> pEbene(new CMittlungsEbene(n, ecken.front(), pRuecken, 0));
    CObArray kennung;
    kennung.Add(pEbene);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CDachKoerper> pNeu(new CDachKoerper(koerper.GetGeoSet()));
    CFlaeche* pFlaeche = nullptr;
    if (!pNeu->AddFlaecheMitKennung(punkte, kennung, &pFlaeche) || !pFlaeche)
        return FALSE;
    if (pFlaeche->GetNormale()->z < 0.0)
        pFlaeche->Umdrehen();
    for (int i = koerper.GetAnzahlFlaechen(); i >= 1; --i)
        if (const CDachFlaeche* pAlt = koerper.GetFlaeche(i);
            pAlt && CDachKoerper::GetFlaechenRolle(*pAlt) == 3)
            koerper.RemoveFlaecheAt(i);
    return koerper.FlaechenUebernehmen(*pNeu) != 0;
}

void CGaupenDach::RueckenSetzen(const CSchichtQuelle* pSchichten, CDachKoerper& koerper)
{
    const auto* pGaupe = dynamic_cast<const CHausGrund*>(GetBesitzer());
    CKonstruktionsDachflaechenDialogTyp* pRuecken =
        pGaupe && pGaupe->IsGaupe() ? pGaupe->GetDachflaechenTyp(3) : nullptr;
    const CEbenenProfil* pProfil = pRuecken ? ProfilDerSeite(*this, pRuecken) : nullptr;
    C3DProfil hauptdach;
    if (!pProfil || !pRuecken->Erzeuge3DProfil(hauptdach))
        return;
    // The back's section starts on its wall line, where the dormer meets the main roof; the main
    // roof's plane there, raised as the layers raise it.
    C3DProfil ruecken;
    pProfil->ExportProfil(ruecken);
    if (pSchichten)
        hauptdach.Aufdoppeln(*pSchichten, TRUE);
    const CPunkt& d = hauptdach.GetRichtung();
    CPunkt abwaerts(d.y, -d.x, 0.0);
    abwaerts.SetPosition(FALSE);
    const CEbene wand(ruecken.GetBasis(), abwaerts);
    CPunkt schnitt;
    if (const int i = hauptdach.GetKurve()->SchnittSenkrecht(wand.Abstand(hauptdach.GetBasis()), 2, schnitt))
        SetzeGaupenRuecken(koerper, EbeneDerKante(hauptdach, i), pRuecken);
}
