// The geometry of a following plane on the plane below it: its points from the two eaves heights,
// its roof arris and mansard purlin reconciled in the section across the side, and its top point.
// A step whose figures would not be finite (a level plane below, parallel section lines) keeps the
// values it had.
#include "model/roof/DachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/SchnittRechnung.h"

#include <cmath>

namespace
{
// The values of the plane below that the section across the side is built from: its eaves height,
// its arris measure kept for the chain, its overhang and its pitch.
struct Vorprofil
{
    explicit Vorprofil(const CDachflaechenDialogTyp& unten)
        : h(unten.m_Traufhoehe.m_Value), x(unten.m_KnickMassGesamt.m_Value), u(unten.m_Ueberstand.m_Value),
          o(unten.m_Neigung.m_Value)
    {
    }
    double h, x, u, o;
};

// The offset of the purlin measure: the plane below's overhang for the first following plane, its
// arris measure and overhang back for the later ones.
double PfettenVersatz(const CDachflaechenDialogTyp& unten, int nIndex)
{
    return nIndex <= 1 ? unten.m_Ueberstand.m_Value : -unten.m_KnickMass.m_Value - unten.m_Ueberstand.m_Value;
}

// The sine and tangent of the plane below's pitch; false without a plane below or over a level one.
bool NeigungUnten(const CDachflaechenDialogTyp* pUnten, double& s, double& t)
{
    if (!pUnten)
        return false;
    s = std::sin(pUnten->m_Neigung.m_Value);
    t = std::tan(pUnten->m_Neigung.m_Value);
    return s != 0.0 && t != 0.0;
}
} // namespace

void CDachflaechenDialogTyp::GetProfilPunkte(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, CPunkt& oben)
{
    double dWinkel = 0.0;
    GetEbenenPunkte(erster, ursprung, fuss, dWinkel);
    oben = m_bPunkt4Gueltig ? CPunkt(m_Punkt4)
                            : fuss + 3.0 * Richtung(GetAbsolutenWinkel() + kPi / 2, m_Neigung.m_Value);
}

void CDachflaechenDialogTyp::AktualisiereKette()
{
    GleicheEingabenAb();
    m_bPunkt4Gueltig = FALSE;
    CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    if (!pUnten || pUnten == this)
        return;
    CPunkt erster, ursprung, q;
    double dUnten = 0.0;
    pUnten->GetEbenenPunkte(erster, ursprung, q, dUnten);
    const double dLaenge = (m_Traufhoehe.m_Value - pUnten->m_Traufhoehe.m_Value) / std::sin(dUnten);
    if (!Endlich({dLaenge}))
        return;
    const double dPhi = GetAbsolutenWinkel();
    const CPunkt knick = q + dLaenge * Richtung(dPhi + kPi / 2, dUnten);
    m_Punkt1 = knick;
    m_Punkt2 = knick;
    m_Punkt3 = knick + m_Ueberstand.m_Value * Richtung(dPhi + kPi / 2, kPi);
    if (HatSparrenUndPfette())
        AktualisiereTraegerFlaeche();
    else
        ErzeugeSparrenUndPfette();
    ModifyPfette();
}

void CDachflaechenDialogTyp::BerechnePunkt4()
{
    m_bPunkt4Gueltig = FALSE;
    if (m_nIndex < 0)
        return;
    CKonstruktionsDachflaechenDialogTyp* pHaupt = m_pHauptflaeche;
    const CDachflaechenDialogTyp* pNaechste = pHaupt ? pHaupt->GetFolgeflaeche(m_nIndex + 1) : nullptr;
    m_Punkt4 = pNaechste ? CPunkt(pNaechste->GetPunkt(1))
                         : m_Punkt3 + 3.0 * Richtung(GetAbsolutenWinkel() + kPi / 2,
                                                     m_Neigung.m_Value + m_Zusatzneigung.m_Value);
    m_bPunkt4Gueltig = TRUE;
}

int CDachflaechenDialogTyp::GleicheEingabenAb()
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    if (!pUnten)
        return 1;
    const auto [h, x, u, o] = Vorprofil(*pUnten);
    if (m_EingabeArt.m_Value == 0)
    {
        if (Eingegeben(m_KnickHoehe))
        {
            const double dMass = (m_KnickHoehe.m_Value - h) / std::tan(o) - u + x;
            if (!Endlich({dMass}))
                return 0;
            SetzeBerechnet(m_KnickMass, dMass);
        }
        else if (Eingegeben(m_KnickMass))
        {
            const double dHoehe = std::tan(o) * (m_KnickMass.m_Value - x + u) + h;
            if (!Endlich({dHoehe}))
                return 0;
            SetzeBerechnet(m_KnickHoehe, dHoehe);
        }
        else
            return 1;
        m_KnickMassGesamt = m_KnickMass;
        return BerechnePfettenpunkt();
    }
    if (m_EingabeArt.m_Value == 1)
    {
        if (Eingegeben(m_PfetteHoehe))
            BerechnePfettenAbstand();
        else if (Eingegeben(m_PfetteAbstand))
            BerechnePfettenHoehe();
        else
            return 1;
        return BerechneKnick();
    }
    return 1;
}

BOOL CDachflaechenDialogTyp::SchneideVorprofil(double dObholzUnten, double x2, double y2, double& xs,
                                               double& ys) const
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    if (!pUnten)
        return FALSE;
    const auto [h, x, u, o] = Vorprofil(*pUnten);
    return SchnittpunktImSchnitt(x - u + dObholzUnten * std::cos(o - kPi / 2), h + dObholzUnten * std::sin(o - kPi / 2), o,
                        x2, y2, m_Neigung.m_Value, xs, ys);
}

int CDachflaechenDialogTyp::BerechnePfettenpunkt()
{
    // The plane below's surface and this plane's, each moved down by its timber above the purlin.
    const double a = m_Neigung.m_Value, t = m_Obholz.m_Value;
    double xs = 0.0, ys = 0.0;
    const BOOL bSchnitt =
        SchneideVorprofil(m_ObholzVorprofil.m_Value, m_KnickMass.m_Value - m_Ueberstand.m_Value + t * std::cos(a - kPi / 2),
                          m_KnickHoehe.m_Value + t * std::sin(a - kPi / 2), xs, ys);
    SetzeBerechnet(m_PfetteHoehe, 0.0);
    if (!bSchnitt)
        return 0;
    SetzeBerechnet(m_PfetteHoehe, ys);
    SetzeBerechnet(m_PfetteAbstand, xs);
    return 1;
}

int CDachflaechenDialogTyp::BerechneKnick()
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    if (!pUnten)
        return 0;
    const auto [h, x, u, o] = Vorprofil(*pUnten);
    const double a = m_Neigung.m_Value;
    double xs = 0.0, ys = 0.0;
    const BOOL bSchnitt =
        SchneideVorprofil(0.0, m_PfetteAbstand.m_Value, m_PfetteHoehe.m_Value + m_Obholz.m_Value / std::cos(a), xs, ys);
    // The arris lies the overhang's share of the slope below the lines' crossing.
    const double d = m_Ueberstand.m_Value * std::sin(o) * std::sin(a) / std::sin(o - a);
    const double dHoehe = ys - d;
    const double dMass = (dHoehe - h) / std::tan(o) - u + x;
    if (bSchnitt && !Endlich({dHoehe, dMass}))
        return 0;
    SetzeBerechnet(m_KnickHoehe, 0.0);
    if (!bSchnitt)
        return 0;
    SetzeBerechnet(m_KnickHoehe, dHoehe);
    SetzeBerechnet(m_KnickMass, dMass);
    m_KnickMassGesamt = m_KnickMass;
    return 1;
}

void CDachflaechenDialogTyp::BerechnePfettenAbstand()
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    double s = 0.0, t = 0.0;
    if (!NeigungUnten(pUnten, s, t))
        return;
    const double dAbstand = (m_PfetteHoehe.m_Value - pUnten->m_Traufhoehe.m_Value) / t - PfettenVersatz(*pUnten, m_nIndex) +
                            m_ObholzVorprofil.m_Value / s;
    if (Endlich({dAbstand}))
        SetzeBerechnet(m_PfetteAbstand, dAbstand);
}

void CDachflaechenDialogTyp::BerechnePfettenHoehe()
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    double s = 0.0, t = 0.0;
    if (!NeigungUnten(pUnten, s, t))
        return;
    const double dHoehe =
        (PfettenVersatz(*pUnten, m_nIndex) + m_PfetteAbstand.m_Value - m_ObholzVorprofil.m_Value / s) * t + pUnten->m_Traufhoehe.m_Value;
    if (Endlich({dHoehe}))
        SetzeBerechnet(m_PfetteHoehe, dHoehe);
}

void CDachflaechenDialogTyp::BerechneObholzVorprofil()
{
    const CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    if (!pUnten || m_ObholzVorprofil.m_Status == CBasisWert::kUnset)
        return;
    const double eps = GeoEps();
    if (m_PfetteHoehe.m_Value < eps && m_PfetteAbstand.m_Value < eps && m_Obholz.m_Value < eps)
    {
        SetzeBerechnet(m_ObholzVorprofil, 0.0);
        return;
    }
    const double o = pUnten->m_Neigung.m_Value;
    const double dObholz = std::cos(o) * (std::tan(o) * (m_PfetteAbstand.m_Value - pUnten->m_KnickMassGesamt.m_Value +
                                                         pUnten->m_Ueberstand.m_Value) -
                                          m_PfetteHoehe.m_Value + pUnten->m_Traufhoehe.m_Value);
    if (Endlich({dObholz}))
        SetzeBerechnet(m_ObholzVorprofil, dObholz);
}
