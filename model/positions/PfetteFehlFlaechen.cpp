// The faces the layers leave out for a purlin: on a roof plane those of its body, or for an
// abutment purlin the strip along the house side that defines the plane; in a tie-beam layer the
// part of the layer between the purlin's side face and the layer's outline.
#include "model/positions/Pfette.h"

#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKennung.h"
#include "model/groundplan/Wand.h"
#include "model/positions/BasePosition.h"
#include "model/services/HolzKoerperDienste.h"
#include "model/services/PfettenDienste.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// How far beyond the roof plane's lowest line the abutment strip reaches, in metres.
constexpr double kStreifenUeberstand = 1.0;

// A new face of the plane's kind through the corners, or null when they span no area.
CRefPointer<CTraegerFlaeche> FlaecheAusEcken(const std::vector<CPunkt>& ecken, const CTraegerFlaeche& tf)
{
    // The corners are taken by copy, so marking them as positions leaves the caller's list as it
    // was; FehlFlaecheDachflaeche still compares edges with that list afterwards. The mark is
    // needed because corners built from sums with directions have to count as places.
    CRefObjectArray<CObjPunkt> punkte;
    for (CPunkt p : ecken)
    {
        p.SetPosition(TRUE);
        punkte.Add(new CObjPunkt(p));
    }
    tf.RichtePunkteAus(punkte);
    CRefPointer<CTraegerFlaeche> pNeu(
        new CTraegerFlaeche(tf.GetBezugspunkt(), tf.GetArt(), tf.GetUnterArt(), punkte, nullptr));
    if (!pNeu->GetAussenKurve() || pNeu->IsLeer())
        return nullptr;
    return pNeu;
}

// Where the line through p along d meets the segment from a to b; FALSE when they run parallel or
// miss each other.
BOOL SchnittMitStrecke(CPunkt& schnitt, const CPunkt& p, const CPunkt& d, const CPunkt& a, const CPunkt& b)
{
    // Solves p + s·d = a + t·w by crossing both sides with d for t and with w for s. With p =
    // (0,0,0), d = (1,0,0), a = (2,-1,0) and b = (2,1,0), dw is (0,0,2) and dNenner 4, which gives
    // t = 0.5, s = 2 and the crossing (2,0,0).
    const CPunkt w = b - a;
    const CPunkt dw = d.Kreuzprodukt(w);
    const double dNenner = dw.Skalarprodukt(dw);
    // dNenner is a squared length, hence the squared tolerance. It also turns away a segment of no
    // length, so the divisions below never meet a zero.
    if (dNenner < GeoEps2())
        return FALSE;
    const CPunkt ap = a - p;
    const double t = ap.Kreuzprodukt(d).Skalarprodukt(dw) / dNenner;
    const double dLaenge = std::sqrt(w.Skalarprodukt(w));
    // t is a fraction of the segment; times the length it becomes a distance, so the tolerance at
    // both ends is the same for short and long segments.
    if (t * dLaenge < -GeoEps() || (t - 1.0) * dLaenge > GeoEps())
        return FALSE;
    // s is not limited, so crossings behind p count too; the caller has to sort them out by their
    // distance.
    const double s = ap.Kreuzprodukt(w).Skalarprodukt(dw) / dNenner;
    schnitt = p + s * d;
    // In space two lines that are not parallel can still pass each other. The point on the segment
    // and the point on the line must coincide, or there is no crossing.
    if ((a + t * w).Abstand(schnitt) > GeoEps())
        return FALSE;
    return TRUE;
}
} // namespace

// Chooses by the kind of the carrier plane. A roof plane goes to the base class or, for Variante3,
// gives a strip for each definition found; a layer of kind kArtZangen gives at most one face;
// other planes give none. pHolz may be null on a roof plane but is required for the layer.
void CPfette::FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                           const CBasePosition& position) const
{
    if (tf.IsDachflaeche())
    {
        if (!IstVariante3())
        {
            COrthogonalHolz::FehlFlaechen(fehlFlaechen, pHolz, tf, position);
            return;
        }
        const auto* pPosition = dynamic_cast<const CFlaechenPosition*>(&position);
        const CTraegerKennung* pKennung = tf.GetKennung();
        if (!pPosition || tf.GetArt() == CTraegerFlaeche::kArtFolgeflaeche ||
            tf.GetArt() == CTraegerFlaeche::kArtAufschiebling || !pKennung || pKennung->GetCount() == 0)
            return;
        // The identity's last object is the plane's own definition: it comes first.
        const int n = pKennung->GetCount();
        // With three objects in the identity the indices run 2, 0, 1. Objects for which the
        // service finds no definition are passed over, and each one found adds its own strip.
        for (int k = 0; k < n; ++k)
            if (CWand* pDefinition = CPfettenDienste::Get().GetAnlaufDefinition(
                    pKennung->GetAt(k == 0 ? n - 1 : k - 1), position))
                FehlFlaecheDachflaeche(fehlFlaechen, *pPosition, *pDefinition, tf);
        return;
    }
    if (tf.GetArt() != CTraegerFlaeche::kArtZangen || !pHolz)
        return;
    const CZangenTeilung* pTeilung = tf.GetZangenTeilung();
    if (!pTeilung || !CPfettenDienste::Get().SchneidetAnPfetten(*pTeilung))
        return;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    GetWinkel(a1, a2, a3);
    const double eps = GeoEps();
    CPunkt x = position.GetRahmen()[0];
    x.SetPosition(FALSE);
    // Only a member lying level and unturned is handled: a2 and a3 must be multiples of 180
    // degrees, and x must run along the layer's direction, either way round. That is why the
    // absolute value of the scalar product is compared with 1.
    if (std::fabs(std::sin(a2)) < eps && std::fabs(std::sin(a3)) < eps &&
        std::fabs(std::fabs(x.Skalarprodukt(tf.GetRichtungsvektor())) - 1.0) <= eps)
        FehlFlaecheZangenlage(fehlFlaechen, *pHolz, tf, position, *pTeilung);
}

void CPfette::FehlFlaecheDachflaeche(CTraegerArray& fehlFlaechen, const CFlaechenPosition& position,
                                     CWand& definition, const CTraegerFlaeche& tf) const
{
    // The measures come from the position's own pattern, not from this object; a position whose
    // pattern is no purlin gets no strip.
    const auto* pPfette = dynamic_cast<const CPfette*>(position.GetMuster());
    double dXMin = 0.0, dXMax = 0.0, dYMin = 0.0, dYMax = 0.0;
    if (!pPfette || !tf.GetAusdehnung(dXMin, dXMax, dYMin, dYMax))
        return;
    const CPunkt s = tf.GetSteigungsvektor();
    const double w = pPfette->GetBreiteMass();
    // A quarter turn from the house side's angle gives u, level and square to it: at angle 0, u is
    // (0,1,0).
    const double dQuer = definition.GetAbsolutenWinkel() + M_PI / 2.0;
    const CPunkt u(std::cos(dQuer), std::sin(dQuer), 0.0, FALSE, FALSE);
    const CPunkt a = definition.GetBezugsA();
    const CPunkt b = definition.GetBezugsB();
    const double y = pPfette->m_PunktY.m_Value;
    const double dUnten = dYMin + kStreifenUeberstand;
    // Corners 0 and 1 are the edge at the purlin: the house side moved by y along u, projected
    // into the plane, then taken on by the purlin's width along the slope. The edge loop below
    // finds this edge by these two indices, so the order must stay.
    std::vector<CPunkt> ecken = {tf.ProjizierePunkt(b + y * u) + w * s, tf.ProjizierePunkt(a + y * u) + w * s,
                                 tf.ProjizierePunkt(a - dUnten * u), tf.ProjizierePunkt(b - dUnten * u)};
    CRefPointer<CTraegerFlaeche> pStreifen = FlaecheAusEcken(ecken, tf);
    if (!pStreifen)
        return;
    // The layers end at the purlin square to the plane and plumb at the strip's other edges.
    const CRefPointer<CKopfMuster> pAnPfette(new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0));
    const CRefPointer<CKopfMuster> pSonst(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
    for (CTraegerKante* pKante : pStreifen->GetTraegerKanten())
    {
        const CPunkt& p = *pKante->GetAnfangsPunkt();
        const CPunkt& q = *pKante->GetEndPunkt();
        // The new face may run round in either direction, so the edge is recognised with its ends
        // in both orders.
        const BOOL bAnPfette = (p == ecken[0] && q == ecken[1]) || (p == ecken[1] && q == ecken[0]);
        pKante->SetArt(CTraegerKante::kKontur);
        pKante->SetKopfMuster(bAnPfette ? pAnPfette : pSonst);
    }
    fehlFlaechen.Add(pStreifen);
}

// Builds a rectangle from the purlin's side face into the layer. Height, side and depth are
// checked in turn, and the first that does not fit ends the method without a face.
void CPfette::FehlFlaecheZangenlage(CTraegerArray& fehlFlaechen, const CHolz& holz, const CTraegerFlaeche& tf,
                                    const CBasePosition& position, const CZangenTeilung& teilung) const
{
    const CHolzMultiPlane* pKoerper = CHolzKoerperDienste::Get().GetKoerper(holz);
    if (!pKoerper)
        return;
    const double eps = GeoEps();
    // The limits start the wrong way round, so a body that yields no corner leaves dUnten above
    // dOben and is turned away below.
    double dUnten = DBL_MAX, dOben = -DBL_MAX;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
            FuerJedeEcke(*pFlaeche,
                         [&](const CPunkt& p)
                         {
                             dUnten = std::min(dUnten, p.z);
                             dOben = std::max(dOben, p.z);
                         });
    const CPunkt& r = tf.GetBezugspunkt();
    const double t = CPfettenDienste::Get().GetMusterStaerke(teilung);
    CRefObjectArray<CFlaeche> seiten;
    pKoerper->SammleUnterobjekteNachArt(seiten, CHolzFlaeche::kPlusY, CHolzFlaeche::kPlusY);
    // The layer reaches down from its reference point by the thickness t. With r.z = 2.80 and t =
    // 0.16 it fills 2.64 to 2.80, so a purlin from 2.70 to 2.94 shares height with it and goes on.
    if (dUnten > dOben || !IntervalleUeberlappenEcht(dUnten, dOben, r.z - t, r.z) || seiten.GetSize() == 0)
        return;

    const CEbene* pSeite = seiten.GetAt(seiten.m_nBase)->GetEbene();
    CPunkt schwerpunkt;
    // The layer's centre must lie in front of the side face, on the side its normal points to.
    // Written as a negated comparison, the test also turns away a distance that is not a number.
    if (!pSeite || !tf.GetSchwerpunkt(schwerpunkt) || !(pSeite->Abstand(schwerpunkt) > 0.0))
        return;
    const CPunkt n = pSeite->GetNormale();
    CPunkt fuss;
    pSeite->GetAufpunkt(fuss);
    const CPunkt q0 = tf.ProjizierePunkt(fuss);

    // The layer reaches from the side face to its outline, the nearest crossing ahead of the face.
    double dTiefe = 0.0;
    // Without an outline or a crossing dTiefe stays 0. The four corners then fall onto one line,
    // FlaecheAusEcken returns null and nothing is added.
    if (const CKurve* pUmriss = tf.GetAussenKurve())
    {
        double dNaechste = DBL_MAX;
        for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
        {
            const CObjKante* pKante = pUmriss->GetKante(j);
            CPunkt schnitt;
            if (!SchnittMitStrecke(schnitt, q0, n, *pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt()))
                continue;
            const double d = pSeite->Abstand(schnitt);
            // Drops crossings behind the side face or in it. Of crossings at -1.2, 0, 3.4 and 5.0
            // the depth becomes 3.4, so the face stops where a recessed outline is first met.
            if (d > eps)
                dNaechste = std::min(dNaechste, d);
        }
        if (dNaechste < DBL_MAX)
            dTiefe = dNaechste;
    }

    CPunkt x = position.GetRahmen()[0];
    x.SetPosition(FALSE);
    // The extent along the purlin is taken over all collected side faces, measured from q0, while
    // plane and depth come from the first one alone.
    double a = DBL_MAX, b = -DBL_MAX;
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
        FuerJedeEcke(*seiten.GetAt(i),
                     [&](const CPunkt& p)
                     {
                         const double d = x.Skalarprodukt(p - q0);
                         a = std::min(a, d);
                         b = std::max(b, d);
                     });
    if (!(std::fabs(b - a) > eps))
        return;
    // The corners go round the rectangle in order. With a = -1.5, b = 2.5 and dTiefe = 3.4 it is
    // 4.0 long and 3.4 deep.
    const std::vector<CPunkt> ecken = {q0 + a * x, q0 + b * x, q0 + b * x + dTiefe * n,
                                       q0 + a * x + dTiefe * n};
    if (CRefPointer<CTraegerFlaeche> pFlaeche = FlaecheAusEcken(ecken, tf))
        fehlFlaechen.Add(pFlaeche);
}
