// The missing faces of a member pattern: the areas of a carrier plane that a member's body takes,
// which the layers of roofs, walls and floors leave out.
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzMuster.h"
#include "model/services/HolzKoerperDienste.h"

#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/HolzMultiPlane.h"

namespace
{
// The smallest area a body face's projection must exceed to count as missing, in square metres.
constexpr double kMindestInhalt = 0.0005;

// A new carrier face of the plane's kind over the outer corners of the area, each first moved along
// the plane's normal onto it when bProjizieren, in their reverse order when bWenden; null when
// nothing of an area is left.
CRefPointer<CTraegerFlaeche> TraegerFlaecheAus(const CFlaeche& flaeche, const CTraegerFlaeche& tf,
                                               bool bProjizieren, bool bWenden = false)
{
    const CKurve* pKurve = flaeche.GetAussenKurve();
    const CEbene* pEbene = tf.GetEbene();
    if (!pKurve || !pEbene)
        return nullptr;
    CRefObjectArray<CObjPunkt> ecken;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     CPunkt q = bProjizieren ? p - pEbene->Abstand(p) * pEbene->GetNormale() : p;
                     q.SetPosition(TRUE);
                     ecken.Add(new CObjPunkt(q));
                 });
    if (bWenden)
        for (INT_PTR i = ecken.m_nBase, j = ecken.GetUpperBound(); i < j; ++i, --j)
        {
            const CRefPointer<CObjPunkt> p(ecken.GetAt(i));
            ecken.SetAt(i, ecken.GetAt(j));
            ecken.SetAt(j, p);
        }
    return TraegerFlaecheUeber(ecken, tf);
}
} // namespace

CRefPointer<CTraegerFlaeche> TraegerFlaecheUeber(CRefObjectArray<CObjPunkt>& ecken, const CTraegerFlaeche& tf)
{
    if (ecken.GetSize() < 3)
        return nullptr;
    CRefPointer<CTraegerFlaeche> pNeu(
        new CTraegerFlaeche(tf.GetBezugspunkt(), tf.GetArt(), tf.GetUnterArt(), ecken, nullptr));
    if (!pNeu->GetAussenKurve())
        return nullptr;
    return pNeu;
}

void CHolzMuster::FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                               const CBasePosition& position) const
{
    (void)position;
    const CHolzKoerperDienste& dienste = CHolzKoerperDienste::Get();
    const CHolzMultiPlane* pKoerper = pHolz ? dienste.GetKoerper(*pHolz) : nullptr;
    if (!pKoerper)
        return;
    // A profile leaves the layers the whole of its box, not the outline of its flanges.
    if (GetQuerschnitt().IsProfil())
    {
        const CRefPointer<CHolzMultiPlane> pQuader = dienste.HuellQuader(*pHolz);
        FehlFlaechenKoplanar(fehlFlaechen, pQuader, tf);
        return;
    }
    FehlFlaechenKoplanar(fehlFlaechen, pKoerper, tf);
}

void CHolzMuster::HuellKoerper(CPunkt& minimum, CPunkt& maximum, const CHolz& holz) const
{
    CHolzKoerperDienste::Get().HuellKoerper(holz, minimum, maximum);
}

void CHolzMuster::FehlFlaechenSchnitt(CTraegerArray& fehlFlaechen, const CTraegerFlaeche& tf,
                                      const CMultiPlane* pKoerper) const
{
    const CPunkt* pNormale = tf.GetNormale();
    if (!pKoerper || !pNormale)
        return;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const CPunkt* pFlaechenNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
        if (!pFlaechenNormale || !(pFlaechenNormale->Skalarprodukt(*pNormale) > 0.0))
            continue;
        CRefPointer<CTraegerFlaeche> pProjektion = TraegerFlaecheAus(*pFlaeche, tf, true);
        if (pProjektion && pProjektion->GetInhalt() > kMindestInhalt)
            fehlFlaechen.Add(pProjektion);
    }
}

void CHolzMuster::FehlFlaechenKoplanar(CTraegerArray& fehlFlaechen, const CHolzMultiPlane* pKoerper,
                                       const CTraegerFlaeche& tf) const
{
    const double dToleranz = 100.0 * GeoEps();
    const CEbene* pEbene = tf.GetEbene();
    if (!pKoerper || !pEbene)
        return;
    CPunkt fuss;
    pEbene->GetAufpunkt(fuss);
    const bool bGegen = LiegtAufTraeger() != FALSE;
    const CPunkt normale = bGegen ? -pEbene->GetNormale() : pEbene->GetNormale();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const CEbene* pFlaechenEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
        if (!pFlaechenEbene || pFlaechenEbene->GetNormale().Abstand(normale) >= dToleranz)
            continue;
        CPunkt flaechenFuss;
        pFlaechenEbene->GetAufpunkt(flaechenFuss);
        if (flaechenFuss.Abstand(fuss) >= dToleranz && !KoplanarOhneAbstand())
            continue;
        CRefPointer<CTraegerFlaeche> pFehl = FehlFlaecheAus(*pFlaeche, tf, bGegen);
        if (!pFehl)
            continue;
        SetzeFehlFlaechenKanten(*pFehl);
        fehlFlaechen.Add(pFehl);
    }
}

CRefPointer<CTraegerFlaeche> FehlFlaecheAus(const CFlaeche& flaeche, const CTraegerFlaeche& tf, bool bWenden)
{
    return TraegerFlaecheAus(flaeche, tf, false, bWenden);
}

void SetzeFehlFlaechenKanten(CTraegerFlaeche& fehlFlaeche)
{
    // The member faces cannot yet derive an edge's head from their neighbour, so every edge ends
    // plumb.
    for (CTraegerKante* pKante : fehlFlaeche.GetTraegerKanten())
    {
        pKante->SetKopfMuster(CRefPointer<CKopfMuster>(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0)));
        pKante->SetArt(CTraegerKante::kKontur);
    }
}
