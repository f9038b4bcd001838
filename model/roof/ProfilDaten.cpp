/*
 * Solves the section relation of a roof plane for one value at a time and turns the plane to a new
 * pitch. The setters check the pitch and refresh m_bGueltig; the solvers and PasseAn go by that
 * stored flag, so a pitch written directly into m_Alpha needs PruefeGueltig() first. The solvers,
 * setters and PasseAn test before they write, so an answer of 0 leaves the record unchanged.
 */
#include "model/roof/ProfilDaten.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cmath>

namespace
{
void Gesetzt(CBasisWert& wert)
{
    wert.m_Status = CBasisWert::kEntered;
}

void Berechnet(Double& wert, double dWert)
{
    wert.m_Value = dWert;
    wert.m_Status = CBasisWert::kSet;
}

// Unlike Berechnet and Gesetzt, this also raises m_Changed.
void Eingegeben(Double& wert, double dWert)
{
    wert.m_Value = dWert;
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Changed = true;
}

// Only the state changes; m_Value keeps its last number.
void Loesche(CBasisWert& wert)
{
    wert.m_Status = CBasisWert::kUnset;
}
} // namespace

int CProfilDaten::PruefeGueltig()
{
    m_bGueltig = !m_Alpha.IsUnset() && m_Alpha.m_Value > 0.0 && m_Alpha.m_Value < kPi ? 1 : 0;
    return m_bGueltig;
}

int CProfilDaten::IstGiebel() const
{
    return m_bGueltig && std::fabs(std::cos(m_Alpha.m_Value)) <= GeoEps() ? 1 : 0;
}

double CProfilDaten::Dicke() const
{
    return m_Alpha.m_Value > kPi / 2.0 ? m_D.m_Value : 0.0;
}

int CProfilDaten::IstBerechenbar() const
{
    return m_bGueltig && std::fabs(std::cos(m_Alpha.m_Value)) > GeoEps() ? 1 : 0;
}

int CProfilDaten::BerechneHoehe()
{
    if (!IstBerechenbar())
        return 0;
    const double a = m_Alpha.m_Value;
    // With a = pi/4, R = 1, U = 0.5, E = 3 and T = 0.2, H becomes 1.5 + 0 + 3 - 0.283 = 4.217.
    Berechnet(m_H, std::tan(a) * (m_R.m_Value + m_U.m_Value) + Dicke() + m_E.m_Value - m_T.m_Value / std::cos(a));
    Gesetzt(m_E);
    Gesetzt(m_U);
    return 1;
}

int CProfilDaten::BerechneTraufhoehe()
{
    if (!IstBerechenbar())
        return 0;
    const double a = m_Alpha.m_Value;
    Berechnet(m_E, m_T.m_Value / std::cos(a) + m_H.m_Value - std::tan(a) * (m_R.m_Value + m_U.m_Value) - Dicke());
    Gesetzt(m_H);
    Gesetzt(m_U);
    return 1;
}

int CProfilDaten::BerechneUeberstand()
{
    if (!IstBerechenbar())
        return 0;
    const double a = m_Alpha.m_Value;
    // The tangent cannot be zero here, because a valid pitch lies strictly between 0 and pi.
    Berechnet(m_U, (m_T.m_Value / std::cos(a) + m_H.m_Value - Dicke() - m_E.m_Value) / std::tan(a) - m_R.m_Value);
    Gesetzt(m_H);
    Gesetzt(m_E);
    return 1;
}

int CProfilDaten::Setze(double dNeigung, const double* pUeberstand, const double* pTraufhoehe)
{
    // Written as a negated range so that a NaN pitch is refused too.
    if (!(dNeigung > 0.0 && dNeigung < kPi))
        return 0;
    m_Alpha.SetRadians(dNeigung);
    m_Alpha.m_Status = CBasisWert::kEntered;
    m_Alpha.m_Changed = true;
    if (pUeberstand)
        Eingegeben(m_U, *pUeberstand);
    if (pTraufhoehe && std::cos(dNeigung) > GeoEps())
        Eingegeben(m_E, *pTraufhoehe);
    // Must come before IstBerechenbar(), which reads the stored flag and not the new pitch's
    // range.
    PruefeGueltig();
    if (IstBerechenbar())
    {
        Gesetzt(m_T);
        Gesetzt(m_R);
    }
    return 1;
}

int CProfilDaten::SetzeAlle(double dNeigung, double dU, double dE, double dT, double dR, double dB, double dD)
{
    if (!Setze(dNeigung, &dU, &dE))
        return 0;
    if (std::cos(dNeigung) <= GeoEps())
    {
        for (CBasisWert* pWert : {static_cast<CBasisWert*>(&m_E), static_cast<CBasisWert*>(&m_T),
                                  static_cast<CBasisWert*>(&m_H), static_cast<CBasisWert*>(&m_R),
                                  static_cast<CBasisWert*>(&m_D), static_cast<CBasisWert*>(&m_B)})
            Loesche(*pWert);
    }
    else
    {
        Eingegeben(m_T, dT);
        Eingegeben(m_R, dR);
        Eingegeben(m_B, dB);
        Eingegeben(m_D, dD);
    }
    // For a vertical plane this answers 0 and H stays unset; the pitch was accepted, so the answer
    // is still 1.
    BerechneHoehe();
    return 1;
}

int CProfilDaten::PasseAn(double d, double h, int nModus)
{
    if (!IstBerechenbar())
        return 0;
    if (nModus == 0)
    {
        const double r = m_U.m_Value + d;
        const double s = h - m_E.m_Value;
        // The point must lie above the eaves point and not straight over it; the new pitch then
        // stays inside (0, pi) and m_bGueltig still holds.
        if (s <= 0.0 || std::fabs(r) <= GeoEps())
            return 0;
        // The arctangent covers only inward pitches, so a point on the outer side of the eaves
        // adds pi: s = 2 with r = 2 gives pi/4, with r = -2 it gives -pi/4 + pi = 3pi/4.
        m_Alpha.SetRadians(std::atan(s / r) + (r < 0.0 ? kPi : 0.0));
        BerechneHoehe();
    }
    else
    {
        const bool bNachAussen = m_Alpha.m_Value >= kPi / 2.0;
        const double x = bNachAussen ? m_D.m_Value : 0.0;
        Winkel loesungen[2];
        if (!LoeseWinkelGleichung(loesungen[0], loesungen[1], m_T.m_Value, h - m_H.m_Value + x, d - m_R.m_Value))
            return 0;
        const Winkel* pPassend = nullptr;
        for (const Winkel& t : loesungen)
        {
            // Only a pitch on the side the plane already leans to counts, since x was fixed for
            // that side and Dicke() must give the same for the new pitch.
            const bool bPasst = bNachAussen ? t.m_Value > kPi / 2.0 && t.m_Value < kPi
                                            : t.m_Value > 0.0 && t.m_Value < kPi / 2.0;
            if (bPasst)
            {
                pPassend = &t;
                break;
            }
        }
        if (!pPassend)
            return 0;
        m_Alpha.SetRadians(pPassend->m_Value);
        if (nModus == 1)
            BerechneUeberstand();
        else
            BerechneTraufhoehe();
    }
    Gesetzt(m_T);
    Gesetzt(m_R);
    return 1;
}

int LoeseWinkelGleichung(Winkel& t1, Winkel& t2, double a, double b, double c)
{
    t1.SetBogenmass(0.0);
    t2.SetBogenmass(0.0);
    const double n = b * b + c * c;
    const double w = n - a * a;
    // The negated test also refuses NaN, and a double root (w = 0) counts as no solution.
    if (std::fabs(b) <= GeoEps() || std::fabs(c) <= GeoEps() || !(w > 0.0))
        return 0;
    const double r = std::sqrt(w);
    for (auto [pT, dVorzeichen] : {std::pair{&t1, 1.0}, std::pair{&t2, -1.0}})
    {
        // Sine and cosine are both worked out so that atan2 finds the quadrant; negative angles
        // move up by a full turn. For a = b = c = 1, n = 2 and r = 1: t1 has cosine 1 and sine 0,
        // giving 0; t2 has cosine 0 and sine -1, giving 3pi/2.
        const double dCos = (a * c + dVorzeichen * r * b) / n;
        const double dSin = (dVorzeichen * r * c - a * b) / n;
        pT->SetBogenmass(std::atan2(dSin, dCos) + (dSin < 0.0 ? kZweiPi : 0.0));
    }
    return 1;
}
