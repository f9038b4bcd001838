/*
 * Finds which end of a member was picked, computes the two ends of a connecting timber from a
 * distance and an angle, and gets distance and angle back from the points. VerbindungsEndpunkte
 * tries a quadratic equation first, then the step search, then a fixed substitute point.
 * SEndpunktSuche serves both the equation's roots and the search, so both are judged by the angle
 * really measured at P1. No state is kept between calls.
 */
#include "model/members/VerbindungsholzGeometrie.h"

#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// A root counts as fitting the angle within this, and the search ends within the second.
constexpr double kWurzelFehler = 1e-10;
constexpr double kWinkelFehler = 1e-6;
constexpr int kSuchSchritte = 1000;

CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    p.Normiere();
    return p;
}

CPunkt Mitte(const CKante& achse)
{
    CPunkt mitte;
    GetMittelpunkt(achse, mitte);
    return mitte;
}

// Empty without a body. VerbindungsEnde then answers with code 6, VerbindungsEndpunkte with false.
std::optional<CKante> AchseVon(const CHolz& holz)
{
    CKante achse;
    if (!holz.GetKoerper() || !holz.GetAchse(achse))
        return std::nullopt;
    return achse;
}

CPunkt RichtungX(const CHolz& holz)
{
    CPunkt x;
    holz.GetRichtungX(x);
    return Richtung(x);
}

// The end of the timber at x along the second member and the angle it makes with h at P1.
struct SEndpunktSuche
{
    CPunkt p1, h, b, x2;
    double dAlpha;

    CPunkt Ende(double x) const { return b + x * x2; }
    double Winkel(double x) const
    {
        CPunkt d = Ende(x) - p1;
        d.SetPosition(FALSE);
        return h.GetWinkel(d);
    }
    double Fehler(double x) const { return std::fabs(Winkel(x) - dAlpha); }
};

// The step search of the end; the position found, or none when the steps ran out.
std::optional<double> SucheEndpunkt(const SEndpunktSuche& suche)
{
    double x = 0.0;
    double dDelta = suche.dAlpha - suche.Winkel(x);
    if (std::fabs(dDelta) <= kWinkelFehler)
        return x;
    double dSchritt = 1.0;
    for (int i = 1; i <= kSuchSchritte; ++i)
    {
        x += dSchritt;
        const double dNeu = suche.dAlpha - suche.Winkel(x);
        // Each miss is compared with that of the previous trial, not with the best so far. If the
        // miss changes sign between x = 0 and x = 1, the step becomes -0.5 and the next trial is x
        // = 0.5.
        if ((dNeu < 0.0) != (dDelta < 0.0) || std::fabs(dNeu) > std::fabs(dDelta))
            dSchritt *= -0.5;
        dDelta = dNeu;
        // Found on the last step leaves none to spare: the search failed.
        if (std::fabs(dDelta) <= kWinkelFehler)
            return i < kSuchSchritte ? std::optional<double>(x) : std::nullopt;
    }
    return std::nullopt;
}
} // namespace

int VerbindungsEnde(const CPunkt& p, const CPunkt& v, const CHolz& holz, const CHolz* pErstes)
{
    const CHolz& bezug = pErstes ? *pErstes : holz;
    const std::optional<CKante> achse = AchseVon(bezug);
    if (!achse)
        return kVerbindungsEndeEnde;
    const CPunkt sicht = Richtung(v);
    const CPunkt x = RichtungX(bezug);
    // Without a first member the normal becomes v × (v × X), which is X without its part along the
    // view, negated. For v = (0,0,1) and X = (1,0,0) it is (-1,0,0), and the sign test below turns
    // it to (1,0,0); a pick at or before the middle along X then gives 5.
    const CPunkt aufgespannt = pErstes ? x : sicht.Kreuzprodukt(x);
    CPunkt normale = sicht.Kreuzprodukt(aufgespannt);
    if (normale.Betrag() <= GeoEps() || aufgespannt.Betrag() <= GeoEps())
        return kVerbindungsEndeEnde;
    normale = Richtung(normale);
    // The member's direction (the picked one's with a first member) lies on the positive side.
    if (normale.Skalarprodukt(pErstes ? RichtungX(holz) : x) < 0.0)
        normale = -1.0 * normale;
    CPunkt mitte = Mitte(*achse);
    mitte.SetPosition(TRUE);
    CPunkt punkt = p;
    punkt.SetPosition(TRUE);
    return CEbene(mitte, normale).Abstand(punkt) <= 0.0 ? kVerbindungsEndeAnfang : kVerbindungsEndeEnde;
}

bool VerbindungsEndpunkte(const CHolz& erstes, int nEnde1, const CHolz& zweites, int nEnde2, double dAbstand,
                          double dWinkel, SVerbindungsPunkte& punkte)
{
    const std::optional<CKante> k1 = AchseVon(erstes);
    const std::optional<CKante> k2 = AchseVon(zweites);
    if (!k1 || !k2)
        return false;
    const CPunkt x1 = RichtungX(erstes);
    CPunkt x2 = RichtungX(zweites);
    // Turning X2 negates g and with it both roots. The two candidate points stay the same, but the
    // choice of the larger or smaller root then takes the other one.
    if (nEnde2 == kVerbindungsEndeAnfang)
        x2 = -1.0 * x2;
    CPunkt a, b;
    KuerzesteVerbindung(*k1, *k2, a, b);
    CPunkt p1;
    CPunkt h;
    if (nEnde1 == kVerbindungsEndeAnfang)
    {
        // h points from P1 back to the end the distance was measured from. With an axis from 0 to
        // 5 and dAbstand 1, code 5 puts P1 at 1 with h towards 0, code 6 puts it at 4 with h
        // towards 5.
        p1 = *k1->GetAnfangsPunkt() + dAbstand * x1;
        h = -1.0 * x1;
    }
    else
    {
        p1 = *k1->GetEndPunkt() - dAbstand * x1;
        h = x1;
    }
    p1.SetPosition(TRUE);
    b.SetPosition(TRUE);
    const double dAlpha = std::fabs(dWinkel);
    const double c2 = std::cos(dAlpha) * std::cos(dAlpha);
    // g uses x1 rather than h, and s has no sign, so the linear term can come out with the wrong
    // sign. That negates both roots, which the loop below corrects by trying each negative.
    const double g = x1.Skalarprodukt(x2);
    const double s = a.Abstand(p1);
    const double d = a.AbstandQuadrat(b);
    double w1 = 0.0, w2 = 0.0;
    // Example: axes that cross at right angles with s = 2 and an angle of 45° give -0.5·x² + 2 =
    // 0, so x is 2 or -2. A positive dWinkel takes 2, a negative one -2.
    LoeseQuadratischeGleichung(g * g - c2, 2.0 * g * s * (1.0 - c2), s * s * (1.0 - c2) - d * c2, w1, w2);
    const SEndpunktSuche suche{p1, h, b, x2, dAlpha};
    for (double* pWurzel : {&w1, &w2})
        if (suche.Fehler(*pWurzel) > kWurzelFehler && suche.Fehler(*pWurzel) > suche.Fehler(-*pWurzel))
            *pWurzel = -*pWurzel;
    double x = dWinkel < 0.0 ? std::min(w1, w2) : std::max(w1, w2);
    punkte.anfang = p1;
    if (suche.Fehler(x) <= kWinkelFehler)
    {
        punkte.ende = suche.Ende(x);
        return true;
    }
    // From here the result is true even if the end misses the angle. B serves only while the axes
    // are apart; where they meet, B can coincide with P1 and the timber would have no length.
    if (const std::optional<double> gefunden = SucheEndpunkt(suche))
        punkte.ende = suche.Ende(*gefunden);
    else if (std::sqrt(d) > GeoEps())
        punkte.ende = b;
    else
    {
        // The axes meet: a point at the angle in the plane of both members, or along the second
        // member when they lie in one line.
        CPunkt quer = x2 - x2.Skalarprodukt(h) * h;
        // quer is the unit direction square to h in the plane of h and X2, so cos α·h + sin α·quer
        // makes the angle α with h. At 90° the end is P1 + quer.
        quer = quer.Betrag() > GeoEps() ? Richtung(quer) : x2;
        punkte.ende = p1 + std::cos(dAlpha) * h + std::sin(dAlpha) * quer;
    }
    return true;
}

// Reverses VerbindungsEndpunkte, except that the angle comes back without the sign that chose the
// root. When it returns false, dAbstand and dWinkel are left as they were.
bool VerbindungsWerte(const CHolz& erstes, int nEnde1, const CPunkt& anfang, const CPunkt& ende,
                      double& dAbstand, double& dWinkel)
{
    if (!erstes.GetKoerper())
        return false;
    CPunkt pMin, pMax;
    erstes.HuellKoerper(pMin, pMax);
    const CPunkt x1 = RichtungX(erstes);
    const bool bAnfang = nEnde1 == kVerbindungsEndeAnfang;
    const CPunkt innen = bAnfang ? x1 : -1.0 * x1;
    CPunkt punkt = anfang;
    punkt.SetPosition(TRUE);
    // The normal points into the member, so a start point inside the box gives a positive distance
    // at either end. With a box from 0 to 5 along X, a start at 1 with code 5 and a start at 4
    // with code 6 both give 1.
    dAbstand = CEbene(bAnfang ? pMin : pMax, innen).Abstand(punkt);
    CPunkt richtung = anfang - ende;
    richtung.SetPosition(FALSE);
    // Both directions are the reverse of those in SEndpunktSuche::Winkel, which leaves the angle
    // between them unchanged.
    dWinkel = innen.GetWinkel(Richtung(richtung));
    return true;
}
