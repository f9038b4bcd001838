// The partner at a member's head: the member whose face lies against the head face.
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Two bodies touch where they come within this of each other; two faces lie in one plane within it.
constexpr double kBeruehrung = 0.001;

// The least and greatest values of (P - O)·u and (P - O)·w over the corners of the face.
struct Ausdehnung
{
    double uMin = DBL_MAX, uMax = -DBL_MAX, wMin = DBL_MAX, wMax = -DBL_MAX;
};

Ausdehnung AusdehnungIn(const CFlaeche& flaeche, const CPunkt& o, const CPunkt& u, const CPunkt& w)
{
    Ausdehnung a;
    for (int i = 1; i <= flaeche.GetAnzahlKanten(); ++i)
    {
        const CPunkt d = *flaeche.GetKante(i, FALSE)->GetAnfangsPunkt() - o;
        a.uMin = std::min(a.uMin, d.Skalarprodukt(u));
        a.uMax = std::max(a.uMax, d.Skalarprodukt(u));
        a.wMin = std::min(a.wMin, d.Skalarprodukt(w));
        a.wMax = std::max(a.wMax, d.Skalarprodukt(w));
    }
    return a;
}

// Whether the head face lies on the partner's face: the centre of the head's extent, in the frame of
// the partner's length direction across the face, lies strictly within the face.
bool UeberdecktFlaeche(const CPunkt& u, const CFlaeche& flaeche, const CFlaeche& kopf)
{
    if (flaeche.GetAnzahlKanten() == 0 || kopf.GetAnzahlKanten() == 0)
        return false;
    const CPunkt o = *flaeche.GetKante(1, FALSE)->GetAnfangsPunkt();
    const CPunkt w = flaeche.GetNormale()->Kreuzprodukt(u);
    const Ausdehnung f = AusdehnungIn(flaeche, o, u, w);
    const Ausdehnung k = AusdehnungIn(kopf, o, u, w);
    const double cu = 0.5 * (k.uMin + k.uMax);
    const double cw = 0.5 * (k.wMin + k.wMax);
    return f.uMin < cu && cu < f.uMax && f.wMin < cw && cw < f.wMax &&
           flaeche.IsInnen(o + cu * u + cw * w) > 0;
}

// Whether a face of the partner lies against the head face: in its plane, facing it, covering it.
bool SucheAnlageFlaeche(const CFlaeche& kopf, const CHolz& partner, BOOL bKopfAnKopf)
{
    CPunkt laengs;
    partner.GetRichtungX(laengs);
    const std::initializer_list<int> kopfArten = {CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf};
    const std::initializer_list<int> seitenArten = {CHolzFlaeche::kOben, CHolzFlaeche::kMinusY,
                                                    CHolzFlaeche::kUnten, CHolzFlaeche::kPlusY};
    for (const int nArt : bKopfAnKopf ? kopfArten : seitenArten)
    {
        CRefObjectArray<CFlaeche> flaechen(1);
        partner.GetFlaechenNachArt(flaechen, nArt);
        for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
        {
            const CFlaeche& f = *flaechen.GetAt(i);
            if (std::fabs(f.GetUrsprungsAbstand() + kopf.GetUrsprungsAbstand()) < kBeruehrung &&
                (*f.GetNormale() + *kopf.GetNormale()).Betrag() < 20.0 * GeoEps() &&
                UeberdecktFlaeche(laengs, f, kopf))
                return true;
        }
    }
    return false;
}

// Of the faces of the head kind, only those stay that really form the member's end: a face that
// looks backwards becomes the other head, one that stops short of the body's extreme along the
// length becomes a face of no kind. The faces are taken from the last to the first.
void BereinigeKopfFlaechen(const CHolz& holz, CRefObjectArray<CFlaeche>& koepfe, int nArt)
{
    CPunkt richtung;
    holz.GetRichtungX(richtung);
    int nGegenart = CHolzFlaeche::kAnfangsKopf;
    if (nArt == CHolzFlaeche::kAnfangsKopf)
    {
        richtung = -richtung;
        nGegenart = CHolzFlaeche::kEndKopf;
    }
    double dMin = 0.0, dMax = 0.0;
    if (!GetKoerperAusdehnung(*holz.GetKoerper(), richtung, dMin, dMax))
        return;
    for (int i = koepfe.GetUpperBound(); i >= koepfe.m_nBase; --i)
    {
        auto* pKopf = static_cast<CHolzFlaeche*>(koepfe.GetAt(i));
        const CPunkt* pNormale = pKopf->GetNormale();
        if (pNormale && pNormale->Skalarprodukt(richtung) < 0.0)
            pKopf->SetFlaechenArt(nGegenart);
        else
        {
            double dKopfMax = -DBL_MAX;
            for (int k = 1; k <= pKopf->GetAnzahlKanten(); ++k)
                dKopfMax =
                    std::max(dKopfMax, pKopf->GetKante(k, FALSE)->GetAnfangsPunkt()->Skalarprodukt(richtung));
            if (std::fabs(dKopfMax - dMax) < GeoEps())
                continue;
            pKopf->SetFlaechenArt(CHolzFlaeche::kUnbestimmt);
        }
        koepfe.RemoveAt(i);
    }
}
} // namespace

CHolz* CHolz::SucheKopfPartner(int nEnde, BOOL bKopfAnKopf) const
{
    if (GetKoerper() == nullptr)
        return nullptr;
    const int nArt = nEnde != 0 ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
    CRefObjectArray<CFlaeche> koepfe(1);
    if (GetFlaechenNachArt(koepfe, nArt) != 1)
        BereinigeKopfFlaechen(*this, koepfe, nArt);
    if (koepfe.GetSize() != 1)
        return nullptr;
    const CFlaeche& kopf = *koepfe.GetAt(1);
    if (kopf.GetEbene() == nullptr)
        return nullptr;
    const CPunkt normale = *kopf.GetNormale();
    // The boxes along the world axes part most members of a project at once; the bodies' own
    // planes are tried only for those whose boxes touch.
    const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    CPunkt eigenMin, eigenMax;
    GetKoerper()->HuellKoerper(eigenMin, eigenMax, ex, ey, ez);
    const auto boxenBeruehren = [&](const CHolzMultiPlane& koerper)
    {
        CPunkt minimum, maximum;
        koerper.HuellKoerper(minimum, maximum, ex, ey, ez);
        return minimum.x <= eigenMax.x + kBeruehrung && eigenMin.x <= maximum.x + kBeruehrung &&
               minimum.y <= eigenMax.y + kBeruehrung && eigenMin.y <= maximum.y + kBeruehrung &&
               minimum.z <= eigenMax.z + kBeruehrung && eigenMin.z <= maximum.z + kBeruehrung;
    };
    CTypIter<CHolz> iter(TRUE);
    for (CHolz* pAnderes = iter.GetNext(); pAnderes != nullptr; pAnderes = iter.GetNext())
    {
        const CHolzMultiPlane* pKoerper = pAnderes->GetKoerper();
        if (pAnderes == this || pAnderes->GetPosition() == nullptr || pKoerper == nullptr ||
            !boxenBeruehren(*pKoerper) || !KoerperUeberschneidenSich(pKoerper, GetKoerper(), kBeruehrung))
            continue;
        CPunkt laengs;
        pAnderes->GetRichtungX(laengs);
        if (!bKopfAnKopf && std::fabs(normale.Skalarprodukt(laengs)) >= 10.0 * GeoEps())
            continue;
        if (SucheAnlageFlaeche(kopf, *pAnderes, bKopfAnKopf))
            return pAnderes;
    }
    return nullptr;
}
