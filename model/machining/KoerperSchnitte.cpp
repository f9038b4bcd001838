#include "model/machining/KoerperSchnitte.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"

void SammleKoerperFlaechen(const CBearbeitetesHolz* pHolz, std::vector<CFlaeche*>& flaechen)
{
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper)
        return;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        flaechen.push_back(pKoerper->GetFlaeche(i));
}

CRefObjectArray<CHolzMultiPlane> SchneideKoerperMitEbene(CHolzMultiPlane* pKoerper, const CEbene* pEbene,
                                                         CHolzFlaeche* pFlaeche)
{
    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    if (!pKoerper || !pEbene || !pEbene->IsValid())
        return stuecke;
    const CRefObjectArray<CMultiPlane> rest = SchneideKoerperMitEbene(
        static_cast<CMultiPlane*>(pKoerper), pEbene, static_cast<CFlaeche*>(pFlaeche));
    for (int i = 1; i <= rest.GetUpperBound(); ++i)
        if (auto* pRest = dynamic_cast<CHolzMultiPlane*>(rest.GetAt(i));
            pRest && pRest->GetAnzahlFlaechen() > 0)
            // What is left behind the plane may fall apart into pieces: each becomes a body.
            pRest->GetKoerper(pEbene->GetNormale(), stuecke);
    return stuecke;
}

bool LiegtAmAnfang(const CBearbeitetesHolz* pHolz, const CBearbeitetesHolz* pAnderes)
{
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    const CHolzMultiPlane* pAndererKoerper = pAnderes ? pAnderes->GetKoerper() : nullptr;
    if (!pKoerper || !pAndererKoerper)
        return false;
    const CPunkt x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const auto mitte = [&](const CHolzMultiPlane& koerper)
    {
        CPunkt minimum, maximum;
        koerper.HuellKoerper(minimum, maximum, x, y, z);
        return 0.5 * (minimum + maximum);
    };
    const CPunkt m1 = mitte(*pKoerper), m2 = mitte(*pAndererKoerper);
    CPunkt x1, x2;
    pHolz->GetRichtungX(x1);
    pAnderes->GetRichtungX(x2);
    // The plane along the other member that holds the normal of both axes: the member's axis pierces
    // it where the two members meet.
    const CEbene ebene(m2, x2, x2.Kreuzprodukt(x1));
    CPunkt schnitt;
    if (!ebene.IsValid() || !ebene.Durchstosspunkt(m1, schnitt, &x1))
        return false;
    return (schnitt - m1).Skalarprodukt(x1) <= 0.0;
}

void SetzeEndeAufEbene(CBearbeitetesHolz* pHolz, const CEbene* pEbene, int nFlaechenArt)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper || !pEbene || !pEbene->IsValid() || pKoerper->GetAnzahlFlaechen() == 0)
        return;
    const bool bEnde = nFlaechenArt == CHolzFlaeche::kEndKopf;
    CPunkt laenge;
    pHolz->GetRichtungX(laenge);
    CEbene ebene(*pEbene);
    if (ebene.GetNormale().Skalarprodukt(laenge) < 0.0)
        ebene.Umdrehen();

    // The corner farthest beyond the plane for the end head, the one farthest before it for the
    // start head; d runs from that corner along the length to the plane (positive: the plane lies
    // ahead of the corner).
    double dMin = 0.0, dMax = 0.0;
    GetKoerperAbstandsbereich(*pKoerper, ebene, dMin, dMax);
    const double dQuer = ebene.GetNormale().Skalarprodukt(laenge);
    const double dAbstand = bEnde ? dMax : dMin;
    const double d = IsZero(dQuer) ? -dAbstand : -dAbstand / dQuer;

    CRefObjectArray<CHolzMultiPlane> stuecke(1);
    pKoerper->GetKoerper(laenge, stuecke);
    if (stuecke.GetSize() == 0)
        return;
    const int nKopf = bEnde ? stuecke.GetUpperBound() : 1;
    CHolzMultiPlane* pKopf = stuecke.GetAt(nKopf);
    // A head short of the plane, or barely through it, reaches 5 beyond the plane before the cut.
    if (bEnde && d > -1.0)
        pKopf->VerschiebeFlaechen(CHolzFlaeche::kEndKopf, d + 5.0, laenge, FALSE);
    if (!bEnde && d < 1.0)
        pKopf->VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, d - 5.0, laenge, FALSE);
    // The start head keeps what lies ahead of the plane.
    if (!bEnde)
        ebene.Umdrehen();

    const CRefPointer<CHolzFlaeche> pSchnittFlaeche(new CHolzFlaeche);
    pSchnittFlaeche->SetFlaechenArt(nFlaechenArt);
    const CRefObjectArray<CHolzMultiPlane> rest = SchneideKoerperMitEbene(pKopf, &ebene, pSchnittFlaeche);
    if (rest.GetSize() == 0)
        return;
    stuecke.SetAt(nKopf, rest.GetAt(1));
    // The member's own body takes the pieces, so that its drawings show the cut head.
    pKoerper->Leeren();
    for (int i = 1; i <= stuecke.GetUpperBound(); ++i)
        pKoerper->UebernehmeKopien(stuecke.GetAt(i));
}
