// Where a double tie's members end: the pattern's steps on the contour faces of a tie position.
//
// A is the tie's axis (the position's X), Y its width direction. In this order:
//   1. Height alignment. A tie thinner or thicker than the division's pattern hangs from the same
//      top: the faces move down by the difference, and each end that lay on a roof face is cut
//      again on that face, the new end edges taking the heads of the old ones.
//   2. A user's tie (kind 4) ends at the rafters it is seated on: at rafter end e the faces are cut
//      parallel to the rafter's roof plane at the rafter's underside (lowered by the division's roof
//      offset), with a step of (t - s q) / sin a when a seat depth s is given (t the tie's
//      thickness, a the pitch, q = tan a); a seat as deep as the cut's width t / q or deeper gives a
//      plumb cut s behind that point instead.
//   3. A start or a length entered by the user cuts the faces square to A: the start measured from
//      the reference plane's reference point, the length from the start, or, without one, from the
//      roof face under the lower end taken at the ties' height.
// The extreme edges are the edges across the axis (direction square to A) with the least and the
// greatest place along A.
#include "model/positions/Zange.h"

#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/members/Holz.h"

#include <cmath>
#include <memory>

namespace
{
// An edge counts as across the axis while its direction's part along the axis stays below this
// many tolerances.
constexpr double kQuerFaktor = 10.0;
// The face kind of a member body's underside.
constexpr int kFlaecheUnterseite = 3;

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0, FALSE, FALSE);
}

CPunkt Richtung(const CPunkt& p)
{
    CPunkt r(p.x, p.y, p.z, FALSE, FALSE);
    r.Normiere();
    return r;
}

struct SExtremKanten
{
    CTraegerKante* pUnten = nullptr;
    CTraegerKante* pOben = nullptr;
};

SExtremKanten FindeExtremKanten(const CTraegerArray& konturFlaechen, const CPunkt& a)
{
    SExtremKanten extrem;
    double uMin = 0.0;
    double uMax = 0.0;
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        for (CTraegerKante* pKante : pFlaeche ? pFlaeche->GetTraegerKanten() : std::vector<CTraegerKante*>())
        {
            const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt();
            if (!pAnfang ||
                std::fabs(Richtung(pKante->GetRichtung()).Skalarprodukt(a)) >= kQuerFaktor * GeoEps())
                continue;
            const double u = pAnfang->Skalarprodukt(a);
            if (!extrem.pUnten || u < uMin)
            {
                extrem.pUnten = pKante;
                uMin = u;
            }
            if (!extrem.pOben || u > uMax)
            {
                extrem.pOben = pKante;
                uMax = u;
            }
        }
    }
    return extrem;
}

// The first roof face of the building that holds the edge's mid point: in its plane, within its
// height range and within its extent along its level direction.
CTraegerFlaeche* DachflaecheAnKante(const CTraegerKante* pKante)
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt() || !pKoerper)
        return nullptr;
    const CPunkt m = 0.5 * (*pKante->GetAnfangsPunkt() + *pKante->GetEndPunkt());
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (!pFlaeche || !pFlaeche->IsDachflaeche())
            continue;
        CEbene ebene;
        pFlaeche->GetEbene(ebene);
        double dUnten = 0.0;
        double dOben = 0.0;
        double dVon = 0.0;
        double dBis = 0.0;
        const CEbene quer(pFlaeche->GetBezugspunkt(), pFlaeche->GetRichtungsvektor());
        if (std::fabs(ebene.Abstand(m)) < GeoEps() && pFlaeche->GetHoehenbereich(dUnten, dOben) &&
            dUnten <= m.z && m.z <= dOben && pFlaeche->GetAbstandsBereich(quer, dVon, dBis) &&
            dVon <= quer.Abstand(m) && quer.Abstand(m) <= dBis)
            return pFlaeche;
    }
    return nullptr;
}

// The faces cut on the plane, the nearest one ending in it along A and Y.
void SchneideMitEndflaeche(CTraegerArray& konturFlaechen, const CEbene& ebene, const CPunkt& a,
                           const CPunkt& y)
{
    BeschneideTraegerFlaechen(konturFlaechen, ebene, nullptr);
    KappeTraegerFlaechen(konturFlaechen, a, y, ebene);
}

// The member's heights over its body's corners; false without a body or corner.
bool HoehenBereich(const CHolz& holz, double& zMin, double& zMax)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    CRefObjectArray<CObjPunkt> punkte;
    if (!pKoerper || pKoerper->GetPunkte(punkte) == 0)
        return false;
    bool bGefunden = false;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        if (const CObjPunkt* pPunkt = punkte.GetAt(i); pPunkt && pPunkt->IsPosition())
        {
            zMin = bGefunden ? std::min(zMin, pPunkt->z) : pPunkt->z;
            zMax = bGefunden ? std::max(zMax, pPunkt->z) : pPunkt->z;
            bGefunden = true;
        }
    return bGefunden;
}

// Of the rafter position's members the first whose height range overlaps the band; its depth
// below the roof plane: the member's underside's distance from its carrier plane, else its height.
bool SparrenTiefe(const CTeilungsPosition& sparren, double zVon, double zBis, double& o)
{
    for (int i = 1; i <= sparren.GetHolzAnzahl(); ++i)
    {
        const CHolz* pHolz = sparren.GetHolzNr(i);
        double zMin = 0.0;
        double zMax = 0.0;
        if (!pHolz || !HoehenBereich(*pHolz, zMin, zMax) ||
            !IntervalleUeberlappenEcht(zMin, zMax, zVon, zBis))
            continue;
        o = pHolz->GetHoehe();
        CRefObjectArray<CFlaeche> unterseiten;
        const CTraegerFlaeche* pTraeger = pHolz->GetTraegerFlaeche();
        const CEbene* pUnterseite = pHolz->GetFlaechenNachArt(unterseiten, kFlaecheUnterseite) > 0
                                        ? unterseiten.GetAt(unterseiten.m_nBase)->GetEbene()
                                        : nullptr;
        if (pTraeger && pUnterseite)
        {
            CEbene traeger;
            pTraeger->GetEbene(traeger);
            o = -traeger.AbstandEbene(*pUnterseite);
        }
        return true;
    }
    return false;
}

struct SSparrenEnde
{
    CTeilungsPosition* pPosition = nullptr;
    double o = 0.0;
};

// The rafter the user's tie rests on at end e (1 start, 2 far end) and its depth below its roof
// plane: the tie's linked rafter, at the far end the rafter across the roof; when none of its
// members reaches the tie's height band and the division searches its neighbours, the rafter at
// the same place on a rafter plane of the expected direction.
SSparrenEnde SparrenAmEnde(const CTeilungsPosition& zange, const CZangenTeilung& teilung, int e)
{
    SSparrenEnde ende;
    CTeilungsPosition* pPartner = zange.GetBezugsPosition();
    ende.pPosition = pPartner && e == 2 ? pPartner->FindeNachbarPosition() : pPartner;
    if (!ende.pPosition)
        return ende;
    const double dRichtung = teilung.GetBezugsTraegerFlaeche()->GetRichtung() + (e == 2 ? kPi : 0.0);
    const double z1 = teilung.GetHoehe() + CZangenDienste::Get().GetAktivesGeschossHoehe() +
                      teilung.GetMuster()->GetStaerkenWert().m_Value;
    const double t = zange.GetStaerke();
    if (SparrenTiefe(*ende.pPosition, z1 - t, z1, ende.o))
        return ende;
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    for (int i = 1; teilung.GetNachbarSuche() != 0 && pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const CTeilung* pSparren =
            pFlaeche && pFlaeche->IsDachflaeche() ? CTeilung::FindeTeilung(pFlaeche) : nullptr;
        if (!pSparren || !IsZeroAngle(pFlaeche->GetRichtung() - dRichtung))
            continue;
        CTeilungsPosition* pPosition =
            pSparren->FindePosition(pSparren->GetAchsposition(ende.pPosition->GetBezugspunkt()));
        double o = 0.0;
        if (pPosition && SparrenTiefe(*pPosition, z1 - t, z1, o))
            return {pPosition, o};
    }
    ende.o = 0.0;
    return ende;
}

void SchneideBenutzerEnden(CTraegerArray& konturFlaechen, const CTeilungsPosition& zange,
                           const CZangenTeilung& teilung)
{
    const CTraegerFlaeche* pTraeger = teilung.GetTraegerFlaeche();
    if (!pTraeger)
        return;
    const double r0 = pTraeger->GetRichtung();
    const double ao = teilung.GetVersatzLinks().m_Value;
    const double t = zange.GetStaerke();
    for (int e = 1; e <= 2; ++e)
    {
        const SSparrenEnde ende = SparrenAmEnde(zange, teilung, e);
        const CTraegerFlaeche* pDach = ende.pPosition ? ende.pPosition->GetTraegerFlaeche() : nullptr;
        if (!pDach || !pDach->GetNormale())
            continue;
        const double a = pDach->GetNeigung();
        const double q = std::tan(a);
        const double w = std::fabs(q) > GeoEps() ? t / q : 0.0;
        const CPunkt n = Richtung(*pDach->GetNormale());
        const CPunkt p = pDach->GetBezugspunkt() - (ende.o + ao) * n;
        double s = teilung.GetVersatzRechts().m_Value;
        if (s < GeoEps())
            s = 0.0;
        if (s < w)
        {
            const CEbene schnitt(p, n);
            BeschneideTraegerFlaechen(konturFlaechen, schnitt, &r0);
            if (s > GeoEps())
                CZange::SetzeKopfStufe(konturFlaechen, schnitt, (t - s * q) / std::sin(a));
        }
        else
        {
            const CPunkt h = Waagerecht(pDach->GetRichtung() + kPi / 2);
            BeschneideTraegerFlaechen(konturFlaechen, CEbene(p + s * h, -1.0 * h), &r0);
        }
    }
}
} // namespace

void CZange::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    CTeilungsPosition* pPosition = position.AlsTeilungsPosition();
    const auto* pTeilung = pPosition ? dynamic_cast<const CZangenTeilung*>(pPosition->GetTeilung()) : nullptr;
    if (konturFlaechen.GetSize() == 0 || !pTeilung)
        return;
    const CPunkt a = Richtung(position.GetRahmen()[0]);
    const CPunkt y = Richtung(position.GetRahmen()[1]);

    const double d = pTeilung->GetMuster()->GetStaerkenWert().m_Value - GetStaerkenWert().m_Value;
    if (!IsZero(d))
    {
        const SExtremKanten vorher = FindeExtremKanten(konturFlaechen, a);
        const CRefPointer<CKopfMuster> pKopfUnten(vorher.pUnten ? vorher.pUnten->GetKopfMuster() : nullptr);
        const CRefPointer<CKopfMuster> pKopfOben(vorher.pOben ? vorher.pOben->GetKopfMuster() : nullptr);
        CTraegerFlaeche* const dach[] = {DachflaecheAnKante(vorher.pUnten), DachflaecheAnKante(vorher.pOben)};
        VerschiebeKonturFlaechen(konturFlaechen, CPunkt(0.0, 0.0, -d, FALSE, FALSE));
        for (const CTraegerFlaeche* pDach : dach)
            if (pDach)
            {
                CEbene ebene;
                pDach->GetEbene(ebene);
                SchneideMitEndflaeche(konturFlaechen, ebene, a, y);
            }
        const SExtremKanten nachher = FindeExtremKanten(konturFlaechen, a);
        if (nachher.pUnten)
            nachher.pUnten->SetKopfMuster(pKopfUnten);
        if (nachher.pOben)
            nachher.pOben->SetKopfMuster(pKopfOben);
    }

    if (pPosition->GetLage() == kArtBenutzer)
        SchneideBenutzerEnden(konturFlaechen, *pPosition, *pTeilung);

    const CTraegerFlaeche* pBezug = pTeilung->GetBezugsTraegerFlaeche();
    const bool bAnfang = m_Anfang.m_Status == CBasisWert::kEntered;
    const bool bLaenge = m_Laenge.m_Status == CBasisWert::kEntered;
    if ((!bAnfang && !bLaenge) || !pBezug)
        return;
    const CPunkt& p0 = pBezug->GetBezugspunkt();
    if (bAnfang)
        SchneideMitEndflaeche(konturFlaechen, CEbene(p0 + m_Anfang.m_Value * a, -1.0 * a), a, y);
    if (!bLaenge)
        return;
    double s = bAnfang ? m_Anfang.m_Value : 0.0;
    if (!bAnfang)
        if (const CTraegerFlaeche* pDach = DachflaecheAnKante(FindeExtremKanten(konturFlaechen, a).pUnten))
        {
            const CPunkt b = Waagerecht(pBezug->GetRichtung() + kPi / 2);
            const CPunkt oben(0.0, 0.0, 1.0, FALSE, FALSE);
            CEbene dach;
            pDach->GetEbene(dach);
            CKante* pRoh = nullptr;
            const BOOL bSchnitt =
                dach.SchneideEbene(pRoh, CEbene(CPunkt(0.0, 0.0, pTeilung->GetHoehe()), oben));
            const std::unique_ptr<CKante> pLinie(pRoh);
            if (bSchnitt && pLinie && pLinie->GetAnfangsPunkt())
                s = CEbene(p0, b).Abstand(*pLinie->GetAnfangsPunkt());
        }
    SchneideMitEndflaeche(konturFlaechen, CEbene(p0 + (s + m_Laenge.m_Value) * a, a), a, y);
}
