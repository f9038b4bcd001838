// The members of the whole project that cross a carrier plane, and the missing faces they leave in
// it: a layer of a roof, a wall or a floor leaves out what passes through it.
#include "model/positions/HolzMuster.h"

#include "model/carriers/TraegerArray.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/Pfette.h"
#include "model/services/HolzKoerperDienste.h"

#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"

#include <algorithm>
#include <array>

namespace
{
// Walls within this angle of each other are parallel: a member of the one does not cross the other.
constexpr double kWandParallelGrad = 3.0;
// How far a member must reach below the plane (against its normal) to cross it: more than a millimetre.
constexpr double kTiefe = -0.001;
// How far beyond the member's length its cross-section is carried to meet the plane.
constexpr double kVerlaengerung = 5.0;

// A member as the crossing test sees it: its position, its frame and its box in that frame.
struct SKreuzendesHolz
{
    const CHolz& holz;
    const CBasePosition& position;
    CPunkt x, y, z;
    // The box's corners, world points.
    CPunkt minimum, maximum;
};

// Whether the box reaches below the plane and, by more than the allowance, not wholly past it: the
// signed distances of its two corners from the plane, the smaller against the depth, the larger
// against the allowance.
bool ReichtInDieEbene(const SKreuzendesHolz& h, const CEbene& ebene, double dZugabe)
{
    const double d1 = ebene.Abstand(h.minimum);
    const double d2 = ebene.Abstand(h.maximum);
    return std::min(d1, d2) < kTiefe && -dZugabe < std::max(d1, d2) + kTiefe;
}

// Appends the parts of the area that lie within the carrier plane's outline, as carrier faces of
// the plane; whether any was appended.
bool HaengeInnerhalbAn(CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf, CFlaeche& flaeche)
{
    CRefObjectArray<CFlaeche> teile;
    tf.Schnittmenge(flaeche, teile);
    bool bAngehaengt = false;
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        if (auto* pTeil = dynamic_cast<CTraegerFlaeche*>(teile.GetAt(i)); pTeil && !pTeil->IsLeer())
        {
            fehlFlaechen.Add(pTeil);
            bAngehaengt = true;
        }
    return bAngehaengt;
}

// Any member: its body cut by the plane, what of each section lies within the plane's outline.
bool SchnittFlaechenDesKoerpers(CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf, const CEbene& ebene,
                                const SKreuzendesHolz& h, double dZugabe)
{
    CHolzMultiPlane* pKoerper = CHolzKoerperDienste::Get().GetKoerper(h.holz);
    if (!pKoerper || !ReichtInDieEbene(h, ebene, dZugabe))
        return false;
    CRefObjectArray<CFlaeche> schnitte;
    pKoerper->GetSchnittFlaechen(ebene, schnitte);
    bool bAngehaengt = false;
    for (int i = schnitte.m_nBase; i <= schnitte.GetUpperBound(); ++i)
        bAngehaengt = HaengeInnerhalbAn(fehlFlaechen, tf, *schnitte.GetAt(i)) || bAngehaengt;
    return bAngehaengt;
}

// Purlins, edge purlins and bottom plates that run square into the plane, whose body the section
// may miss (a plane just past a head cut): the cross-section at the box's start carried along the
// member into the plane.
bool DurchstossFlaeche(CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf, const CEbene& ebene,
                       const SKreuzendesHolz& h, double dZugabe)
{
    const CPunkt diagonale = h.maximum - h.minimum;
    const double dLaenge = diagonale.Skalarprodukt(h.x);
    const double dBreite = diagonale.Skalarprodukt(h.y);
    const double dHoehe = diagonale.Skalarprodukt(h.z);
    const double eps = GeoEps();
    if (dLaenge <= eps || dBreite <= eps || dHoehe <= eps || !h.x.IsParallel(ebene.GetNormale()))
        return false;
    const CHolzMuster* pMuster = h.position.GetMuster();
    const bool bArt = (pMuster && (pMuster->IsKindOf(RUNTIME_CLASS(CPfette)) ||
                                   pMuster->IsKindOf(RUNTIME_CLASS(CKantenPfette)))) ||
                      h.position.GetNameID() == IDS_KIND_SILL;
    if (!bArt || !ReichtInDieEbene(h, ebene, dZugabe))
        return false;

    const CPunkt strahl = (dLaenge + kVerlaengerung) * h.x;
    CRefObjectArray<CObjPunkt> ecken;
    for (const CPunkt& anfang : {h.minimum, h.minimum + dBreite * h.y,
                                 h.minimum + dBreite * h.y + dHoehe * h.z, h.minimum + dHoehe * h.z})
    {
        const double d0 = ebene.Abstand(anfang);
        const double d1 = ebene.Abstand(anfang + strahl);
        if (d0 == d1 || (d0 > 0.0 && d1 > 0.0) || (d0 < 0.0 && d1 < 0.0))
            return false;
        CPunkt durchstoss = anfang + (d0 / (d0 - d1)) * strahl;
        durchstoss.SetPosition(TRUE);
        ecken.Add(new CObjPunkt(durchstoss));
    }
    const CRefPointer<CTraegerFlaeche> pQuerschnitt(
        new CTraegerFlaeche(tf.GetBezugspunkt(), tf.GetArt(), tf.GetUnterArt(), ecken, nullptr));
    return !pQuerschnitt->IsLeer() && HaengeInnerhalbAn(fehlFlaechen, tf, *pQuerschnitt);
}

// Whether a member of the wall runs along the other wall, so that it cannot cross it.
bool LaeuftLaengsDerWand(CWand* pWandTF, CWand* pWandHolz)
{
    return pWandTF && pWandHolz && pWandTF != pWandHolz &&
           pWandTF->GetRichtung().IsParallelWinkel(pWandHolz->GetRichtung(), kWandParallelGrad);
}
} // namespace

void SchneidendeHoelzer(CRefObjectArray<CHolz>& hoelzer, CTraegerArray& fehlFlaechen, CTraegerFlaeche& tf,
                        const std::vector<UINT>* pArtFilter)
{
    const CEbene* pEbene = tf.GetEbene();
    if (!pEbene)
        return;
    const CHolzKoerperDienste& dienste = CHolzKoerperDienste::Get();
    CWand* pWandTF = tf.GetWand();
    for (CPositionsHolz* pPositionsHolz : dienste.GetHoelzer())
    {
        const CHolz& holz = *pPositionsHolz->AlsHolz();
        const CBasePosition* pPosition = dienste.GetPosition(holz);
        if (!pPosition || !dienste.GetKoerper(holz))
            continue;
        if (pArtFilter &&
            std::find(pArtFilter->begin(), pArtFilter->end(), pPosition->GetNameID()) == pArtFilter->end())
            continue;
        const CHolzMuster* pMuster = pPosition->GetMuster();
        if (pMuster && pMuster->IstKantenSchwelle())
            continue;
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        pPosition->GetTraegerFlaechen(pErste, pZweite);
        if ((!pErste && !pZweite) || pErste == &tf || pZweite == &tf)
            continue;
        CWand* pWandHolz = pErste ? pErste->GetWand() : nullptr;
        if (LaeuftLaengsDerWand(pWandTF, pWandHolz))
            continue;
        const double dZugabe = pWandTF && pPosition->GetNameID() != IDS_KIND_CORNER_STUD
                                   ? pWandTF->GetSchichten()->GetStaerke(0).m_Value
                                   : 0.0;

        SKreuzendesHolz h{holz, *pPosition, {}, {}, {}, {}, {}};
        pPosition->GetRichtungen(h.x, h.y, h.z);
        dienste.HuellKoerper(holz, h.minimum, h.maximum);
        if (SchnittFlaechenDesKoerpers(fehlFlaechen, tf, *pEbene, h, dZugabe) ||
            DurchstossFlaeche(fehlFlaechen, tf, *pEbene, h, dZugabe))
            pPositionsHolz->SammleEinzeln(hoelzer);
    }
}
