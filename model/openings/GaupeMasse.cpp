/*
 * Works out the dependent measures of a dormer from the entered ones and the profile of the main
 * roof. BerechneMasse picks the path by kind: gable, hip and round dormers go to BerechneMasseB,
 * the triangle and the ox-eye to BerechneMasseC, which hands the triangle on to B, and the other
 * kinds to BerechneMasseA. A path finds where the front meets the roof, solves pitch against
 * height, and then derives depth, foot, side and arc measures. The status of a value steers this:
 * entered values are the givens, and some steps change a status to steer the next one.
 */
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"
#include "model/positions/BasePosition.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IstEingegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// A value the rules work out: its number, and computed unless the user entered it.
template <class Wert> void Uebernimm(Wert& wert, double d)
{
    wert.m_Value = d;
    if (!IstEingegeben(wert))
        wert.m_Status = CBasisWert::kSet;
}

template <class Wert> void Zuruecksetzen(Wert& wert)
{
    wert.m_Value = 0.0;
    wert.m_Status = CBasisWert::kUnset;
}
} // namespace

BOOL CGaupe::IsBogenGaupe() const
{
    return m_Art.m_Value == kFledermaus || m_Art.m_Value == kRund || m_Art.m_Value == kOchsenauge;
}

// There is at most one purlin position; the second pointer is set to null so that the caller finds
// both defined.
int CGaupe::GetPfettenPositionen(CFlaechenPosition*& pErste, CFlaechenPosition*& pZweite) const
{
    pErste = m_pPositionPfette;
    pZweite = nullptr;
    return pErste ? 1 : 0;
}

// These are the same five kinds that BerechneMasse sends to BerechneMasseB and BerechneMasseC; a
// new kind has to be placed in both switches.
BOOL CGaupe::ErlaubtPfettenAnpassung() const
{
    switch (m_Art.m_Value)
    {
    case kGiebel:
    case kWalm:
    case kDreieck:
    case kRund:
    case kOchsenauge:
        return TRUE;
    default:
        return FALSE;
    }
}

void CGaupe::BerechneMasse(const CGaupenProfil& profil, const SDachUnterGaupe& dach)
{
    switch (m_Art.m_Value)
    {
    case kGiebel:
    case kWalm:
    case kRund:
        BerechneMasseB(profil);
        break;
    case kDreieck:
    case kOchsenauge:
        BerechneMasseC(profil);
        break;
    default:
        BerechneMasseA(profil, dach);
        break;
    }
}

// Brings m_FrontVersatz and m_Versatz into agreement and returns the index of the profile section
// under the front, or -1 if the profile has none there. With both entered, m_FrontVersatz wins.
// The members may already have changed when -1 comes back.
int CGaupe::BerechneFrontProfil(const CGaupenProfil& profil)
{
    const double eps = GeoEps();
    if (IstEingegeben(m_FrontVersatz))
    {
        double dAbstand = 0.0, dWinkel = 0.0;
        if (profil.HoeheZuAbstand(m_FrontHoehe, dAbstand, nullptr, &dWinkel))
        {
            const double c = std::cos(dWinkel);
            // The offset is measured square to the roof, so the cosine turns it into a vertical
            // one. An offset of 1 on a 60 degree roof is 2 vertically: from a front height of 5
            // the front stands where the roof is 3 high.
            const double dSenkrecht = std::fabs(c) > eps ? m_FrontVersatz / c : 0.0;
            if (profil.HoeheZuAbstand(m_FrontHoehe - dSenkrecht, dAbstand))
                Uebernimm(m_Versatz, dAbstand);
        }
    }
    else if (IstEingegeben(m_Versatz))
    {
        double dHoehe = 0.0, dWinkel = 0.0;
        // The way back: a height difference of 2 at 60 degrees gives an offset of 1.
        if (profil.AbstandZuHoehe(m_Versatz, dHoehe, nullptr, &dWinkel))
            SetzeGesetzt(m_FrontVersatz, std::cos(dWinkel) * (m_FrontHoehe - dHoehe));
    }

    // Decides just the section that is returned. Some kinds have their front m_SeitenMass[0] ahead
    // of the distance, and the triangle measures from its own distance.
    double dFront = m_Versatz;
    if (m_Art.m_Value == kTrapez || m_Art.m_Value == kFledermaus)
        dFront = m_Versatz - m_SeitenMass[0];
    else if (m_Art.m_Value == kDreieck)
        dFront = m_DreieckAbstand - m_SeitenMass[0];
    double dHoehe = 0.0;
    int nAbschnitt = -1;
    return profil.AbstandZuHoehe(dFront, dHoehe, &nAbschnitt) ? nAbschnitt : -1;
}

// Cross section of a roof with two equal slopes over the width. It needs a width and an entered
// pitch or height, and gives up before the depth and foot are touched if the front or the pitch
// cannot be found.
void CGaupe::BerechneMasseB(const CGaupenProfil& profil)
{
    const double eps = GeoEps();
    if (std::fabs(m_Breite) <= eps || !(IstEingegeben(m_Neigung) || IstEingegeben(m_Hoehe)))
        return;
    const int nFront = BerechneFrontProfil(profil);
    if (nFront < 0)
        return;

    const double dHalbe = m_Breite * 0.5;
    if (IstEingegeben(m_Hoehe))
    {
        // Half the width and the rise form a right triangle with the hypotenuse L. Half width 4
        // and rise 3 give L 5 and 36.87 degrees; a thickness of 2.5 takes off asin(0.5), 30
        // degrees, and leaves 6.87.
        const double w = m_Hoehe - m_Hoehenversatz;
        const double L = std::sqrt(w * w + dHalbe * dHalbe);
        double dNeigung = std::atan2(w / dHalbe, 1.0);
        if (std::fabs(m_Dachstaerke) > eps)
        {
            // A roof thicker than the cheek's slope is long cannot be built: nothing changes.
            if (std::fabs(m_Dachstaerke) > L)
                return;
            dNeigung -= std::asin(m_Dachstaerke / L);
        }
        // The height wins over an entered pitch, which now follows from it.
        SetzeGesetzt(m_Neigung, dNeigung);
    }
    else
    {
        const double c = std::cos(m_Neigung);
        if (std::fabs(c) <= eps)
            return;
        // The inverse of the branch above: half width 4 at 6.87 degrees rises 0.48, and 2.5 of
        // thickness measures 2.52 vertically, which makes 3 again above the height offset.
        Uebernimm(m_Hoehe, std::tan(m_Neigung) * m_Breite * 0.5 + m_Hoehenversatz + m_Dachstaerke / c);
    }

    m_nFrontAbschnitt = nFront;
    double dAbstand = 0.0;
    // Where the profile does not reach the height, the previous depth stays.
    if (profil.HoeheZuAbstand(m_Hoehe, dAbstand))
        m_dPlanTiefe = dAbstand - m_Versatz;
    m_dBasishoehe = m_Hoehe;
    // Follows the height, from which the hip's rise is taken; for other kinds it clears the hip
    // values.
    BerechneWalmwinkel();
    m_dFussAbstand = m_Art.m_Value == kDreieck ? m_DreieckAbstand - m_SeitenMass[0] : double(m_Versatz);
    profil.AbstandZuHoehe(m_dFussAbstand, m_dFussHoehe);
    Uebernimm(m_Breite2, m_Breite);
    BerechneBogenradius();
}

// Kinds whose roof runs back from the front into the main roof. The height offset must be entered,
// along with the pitch or the height. With both entered the pitch wins here, whereas in
// BerechneMasseB the height does.
void CGaupe::BerechneMasseA(const CGaupenProfil& profil, const SDachUnterGaupe& dach)
{
    const double eps = GeoEps();
    if (!(IstEingegeben(m_Neigung) || IstEingegeben(m_Hoehe)) || !IstEingegeben(m_Hoehenversatz))
        return;
    const int nFront = BerechneFrontProfil(profil);
    if (nFront < 0)
        return;

    double dTiefe = 0.0;
    if (IstEingegeben(m_Neigung))
    {
        // The roof runs at the pitch from the front eaves until it meets the main roof.
        const double c = std::cos(m_Neigung);
        // Height of the roof's upper side at the front: the thickness is square to the slope, so
        // 0.2 at 60 degrees counts as 0.4.
        const double dTraufe = (std::fabs(c) > eps ? m_Dachstaerke / c : 0.0) + m_Hoehenversatz;
        CGaupenProfil::SEcke treffer{};
        if (!profil.LinieTrifft(m_Versatz, dTraufe, m_Neigung, treffer))
            return;
        Uebernimm(m_Hoehe, treffer.dHoehe);
        dTiefe = treffer.dAbstand - m_Versatz;
    }
    else
    {
        double dAbstand = 0.0;
        if (!profil.HoeheZuAbstand(m_Hoehe, dAbstand))
            return;
        dTiefe = dAbstand - m_Versatz;
        const double w = m_Hoehe - m_Hoehenversatz;
        // Without depth there is no slope to divide by, and the pitch starts from 0.
        const double q = std::fabs(dTiefe) > eps ? w / dTiefe : 0.0;
        double dNeigung = std::atan2(q, 1.0);
        if (m_Dachstaerke > eps)
        {
            // The roof's underside runs from the front eaves to the top: its thickness lowers the
            // pitch, and a roof thicker than that line is long cannot be built.
            const double L2 = w * w + dTiefe * dTiefe;
            const double t2 = m_Dachstaerke * m_Dachstaerke;
            if (t2 > L2)
                return;
            const double e = std::sqrt(L2 - t2);
            // Equals atan(q) less the angle whose sine is thickness over length. With rise 4,
            // depth 3 and thickness 2.5, L2 is 25 and e is 4.33, so 53.13 + 60 - 90 leaves 23.13
            // degrees.
            dNeigung = kPi / 2 - (kPi - std::atan2(q, 1.0) - std::atan2(e / m_Dachstaerke, 1.0));
        }
        SetzeGesetzt(m_Neigung, dNeigung);
    }
    m_nFrontAbschnitt = nFront;
    m_dPlanTiefe = dTiefe;
    // Follows the pitch from the top down to the front, which stands m_SeitenMass[0] ahead of
    // m_Versatz. Height 5 at 45 degrees with depth 3 and side measure 0.5 gives 1.5.
    m_dBasishoehe = m_Hoehe - std::tan(m_Neigung) * (dTiefe + m_SeitenMass[0]);
    const auto fuss = [&]
    {
        // For a plain shed dormer the foot stays at m_Versatz; the other kinds on this path have
        // it m_SeitenMass[0] further forward.
        m_dFussAbstand = m_Versatz - (m_Art.m_Value != kSchlepp ? double(m_SeitenMass[0]) : 0.0);
        profil.AbstandZuHoehe(m_dFussAbstand, m_dFussHoehe);
    };
    fuss();
    // Uebernimm would overwrite the number of an entered value too, so the test is what keeps an
    // entered second width.
    if (!IstEingegeben(m_Breite2))
        Uebernimm(m_Breite2, m_Breite);
    // Must come before the next two calls: they read the m_TrapezLaenge and m_Trapezwinkel that it
    // settles.
    BerechneTrapezwinkel(dach);
    BerechneSeitenwinkel(profil);
    BerechneBogenradius();
    fuss();
}

// Solves the trapezoid dormer's second width from an entered side angle, then takes the angle anew
// from the finished corners so that both agree. It uses the depth and base height, which
// BerechneMasseA has set by then.
void CGaupe::BerechneSeitenwinkel(const CGaupenProfil& profil)
{
    if (m_Art.m_Value != kTrapez || m_nFrontAbschnitt < 0)
        return;
    const double eps = GeoEps();
    // The side plane closes the trapezoid front's side: it runs from the front's top corner
    // (x1, yf, top) down to its foot on the main roof, 40224 further out, and reaches the height
    // 40175 at the depth behind the front.
    const double x1 = m_Abstand + m_Breite;
    const double yf = m_Versatz - m_SeitenMass[0];
    const double dy = m_dPlanTiefe + m_SeitenMass[0];
    const double hf = profil.GetStartHoehe() + std::tan(profil.GetWinkel(m_nFrontAbschnitt)) * yf;
    const double L = m_TrapezLaenge;
    // The width before this run; if it was 0, the angle is not worked out again below.
    const double w0 = m_Breite2;

    bool bBreite = false;
    const double tb = std::tan(m_Seitenwinkel);
    if (IstEingegeben(m_Seitenwinkel) && std::fabs(L) > eps && std::fabs(tb) > eps)
    {
        // The sine of the fall direction. A drop of 2 over a length of 4 at 45 degrees gives 0.5,
        // so 30 and 150 degrees are tried; beyond 1 in size no plane with this angle fits.
        const double r = (m_dBasishoehe - hf) / tb / L;
        if (r >= -1.0 && r <= 1.0)
        {
            // The plane falls at the side angle in the direction (sin tau, cos tau); its fall
            // across the front decides sin tau, and the two directions that give it are tried.
            const double phi = std::asin(r);
            double dBreite = 0.0;
            for (const double tau : {kPi - phi, phi})
            {
                const double sn = std::sin(tau);
                if (std::fabs(sn) <= eps)
                    continue;
                // The point at depth dy where the plane has the height m_Hoehe. A direction with a
                // sine near 0 is skipped, as this divides by it.
                const double x = x1 + ((m_dBasishoehe - m_Hoehe) / tb - dy * std::cos(tau)) / sn;
                const double dKandidat = 2 * (x - x1) + m_Breite;
                // The shift counts on both sides of the dormer, hence twice; of two solutions the
                // narrower is taken.
                dBreite = bBreite ? std::min(dBreite, dKandidat) : dKandidat;
                bBreite = true;
            }
            if (bBreite)
                SetzeGesetzt(m_Breite2, dBreite);
        }
    }
    // Without a solution the second width equals the front width. It is marked as entered, so
    // BerechneMasseA keeps it on later runs instead of following m_Breite.
    if (!bBreite)
    {
        m_Breite2.m_Value = m_Breite;
        m_Breite2.m_Status = CBasisWert::kEntered;
    }

    if (w0 != 0.0)
    {
        const CPunkt a(x1, yf, m_dBasishoehe);
        const CPunkt b(x1 + L, yf, hf);
        const CPunkt c((m_Breite2 - m_Breite) / 2 + x1, yf + dy, m_Hoehe);
        // The normal of the side plane; its horizontal part against its vertical part is the
        // plane's angle to the ground, and atan2 copes with an upright plane. Corners on one line
        // give no normal, and the angle then stays.
        const CPunkt n = (b - a).Kreuzprodukt(c - a);
        if (n.Betrag() > eps)
            SetzeGesetzt(m_Seitenwinkel, std::atan2(std::hypot(n.x, n.y), std::fabs(n.z)));
    }
}

// Ridge offset and ridge height describe the same point on the main roof. An entered offset wins
// over the height; with neither entered nothing changes. If the profile has the ridge height at
// distance 5 and m_FirstAbstand is 2, the offset becomes 3.
void CGaupe::BerechneFirstMasse(const CGaupenProfil& profil)
{
    if (!IstEingegeben(m_FirstVersatz) && IstEingegeben(m_FirstHoehe))
    {
        double dAbstand = 0.0;
        if (profil.HoeheZuAbstand(m_FirstHoehe, dAbstand))
            SetzeGesetzt(m_FirstVersatz, dAbstand - m_FirstAbstand);
    }
    else if (IstEingegeben(m_FirstVersatz))
    {
        double dHoehe = 0.0;
        if (profil.AbstandZuHoehe(m_FirstAbstand + m_FirstVersatz, dHoehe))
            SetzeGesetzt(m_FirstHoehe, dHoehe);
    }
}

void CGaupe::BerechneWalmwinkel()
{
    if (m_Art.m_Value != kWalm)
    {
        // Entered hip values are lost here too, once the dormer is of another kind.
        Zuruecksetzen(m_WalmLaenge);
        Zuruecksetzen(m_Walmwinkel);
        return;
    }
    const double dSteigung = m_Hoehe - m_WalmFussHoehe;
    // The angle wins over the length if both are entered. A rise of 3 with a length of 3
    // corresponds to 45 degrees. The zero tests keep both divisions defined.
    if (IstEingegeben(m_Walmwinkel) && std::tan(m_Walmwinkel) != 0.0)
        Uebernimm(m_WalmLaenge, dSteigung / std::tan(m_Walmwinkel));
    else if (IstEingegeben(m_WalmLaenge) && m_WalmLaenge.m_Value != 0.0)
        Uebernimm(m_Walmwinkel, std::atan2(dSteigung / m_WalmLaenge, 1.0));
}

void CGaupe::BerechneBogenradius()
{
    const double eps = GeoEps();
    if (m_Art.m_Value == kFledermaus)
    {
        const double c = std::cos(m_Trapezwinkel), s = std::sin(m_Trapezwinkel);
        // The radius of two equal arcs that meet in an S over the length: 4 at 45 degrees gives 2.
        // For a flat or upright angle the old radius stays.
        if (std::fabs(c) > eps && std::fabs(s) > eps)
            m_dBogenRadius = m_TrapezLaenge * 0.25 / c / s;
        return;
    }
    if (m_Art.m_Value != kRund && m_Art.m_Value != kOchsenauge)
        return;
    const double h = m_Art.m_Value == kRund ? m_Hoehe - m_Hoehenversatz : double(m_Stich);
    const double e = m_Breite + m_SeitenMass[1] + m_SeitenMass[2];
    // An arc without rise has no circle through it.
    m_dBogenRadius = h > eps && e / 2 + eps >= h ? (e * e / 4 + h * h) / (2 * h) : 0.0;
}

void CGaupe::BerechneTrapezwinkel(const SDachUnterGaupe& dach)
{
    const double eps = GeoEps();
    const double tDach = std::tan(dach.dNeigung);
    const double dSeite = m_SeitenMass[0];
    // The drop from the dormer to the main roof, taken at the front for kFledermaus and at
    // m_Versatz otherwise, where the pitch first lifts the base height by the side measure.
    const double t =
        m_Art.m_Value == kFledermaus
            ? dach.dGeschossHoehe + m_dBasishoehe - (tDach * (m_Versatz - dSeite) + dach.dBezugsHoehe)
            : std::tan(m_Neigung) * dSeite + m_dBasishoehe + dach.dGeschossHoehe -
                  (dach.dBezugsHoehe + m_Versatz * tDach);
    if (m_Art.m_Value != kTrapez && m_Art.m_Value != kFledermaus)
        return;
    // An entered length decides the angle: a drop of 3 over 3 is 45 degrees. An entered length of
    // about 0, or no length and no angle, clears both; otherwise the angle gives the length, even
    // if it was computed earlier.
    if (IstEingegeben(m_TrapezLaenge) && m_TrapezLaenge > eps)
        Uebernimm(m_Trapezwinkel, std::atan2(t / m_TrapezLaenge, 1.0));
    else if (IstEingegeben(m_TrapezLaenge) || std::tan(m_Trapezwinkel) == 0.0)
    {
        SetzeGesetzt(m_TrapezLaenge, 0.0);
        SetzeGesetzt(m_Trapezwinkel, 0.0);
    }
    else
    {
        const double tw = std::tan(m_Trapezwinkel);
        Uebernimm(m_TrapezLaenge, std::fabs(tw) > eps ? t / tw : 0.0);
    }
}

// Gives a factor and an offset for heights. On FALSE the two results are left untouched, so the
// caller must test the return value.
BOOL CGaupe::BerechneBogenKoeffizienten(const SDachUnterGaupe& dach, double& dA, double& dB) const
{
    if (m_Art.m_Value == kRund)
    {
        dA = 1.0;
        dB = 0.0;
        return TRUE;
    }
    if (m_Art.m_Value != kFledermaus && m_Art.m_Value != kOchsenauge)
        return FALSE;
    const double m = std::tan(dach.dNeigung) * (m_Versatz - m_SeitenMass[0]) + dach.dBezugsHoehe;
    const double b = dach.dGeschossHoehe + m_dBasishoehe - m;
    const double c = std::cos(m_Neigung);
    if (std::fabs(b) <= GeoEps() || std::fabs(c) <= GeoEps())
        return FALSE;
    const double d = (m_dPlanTiefe + m_SeitenMass[0]) / c;
    const double q = std::sin(m_Neigung) * d / b;
    // As dA * z + dB this keeps the main roof's height m in place and lifts the base height by the
    // roof's rise. With m 2, b 1 and rise 3, q is 3: dA 4 and dB -6 map 2 to 2 and 3 to 6.
    dA = q + 1.0;
    dB = -q * m;
    return TRUE;
}

// Returns 0 before any member has changed if the roof gives no place for the front, otherwise 1.
// It borrows thickness, height offset and status values for the calculation and sets thickness and
// offset anew at the end.
int CGaupe::BerechneMasseC(const CGaupenProfil& profil)
{
    // Front distance and height offset agree with the main roof.
    double dAbstand = m_DreieckAbstand, dHoehe = m_DreieckVersatz;
    int nAbschnitt = -1;
    // The distance leads if it was entered or if both values are 0, which then means a front at
    // distance 0; otherwise the height offset leads.
    const bool bAbstand = IstEingegeben(m_DreieckAbstand) ||
                          (m_DreieckAbstand.m_Value == 0.0 && m_DreieckVersatz.m_Value == 0.0);
    if (bAbstand ? !profil.AbstandZuHoehe(dAbstand, dHoehe, &nAbschnitt)
                 : !profil.HoeheZuAbstand(dHoehe, dAbstand, &nAbschnitt))
        return 0;

    // The ox-eye's top runs at the pitch into the roof; without depth nothing changes.
    CGaupenProfil::SEcke treffer{dAbstand, dHoehe};
    if (m_Art.m_Value == kOchsenauge &&
        (!profil.LinieTrifft(dAbstand, dHoehe + m_Stich, m_Neigung, treffer) ||
         treffer.dAbstand - dAbstand < GeoEps()))
        return 0;

    // Kept because the thickness is set to 0 during the calculation; BerechneMasseB would
    // otherwise work it into the pitch or the height.
    const Double dachstaerke = m_Dachstaerke;
    (bAbstand ? static_cast<CBasisWert&>(m_DreieckVersatz) : m_DreieckAbstand).m_Status = CBasisWert::kSet;
    m_DreieckAbstand.m_Value = dAbstand;
    m_DreieckVersatz.m_Value = dHoehe;
    m_nFrontAbschnitt = nAbschnitt;
    m_dFussAbstand = dAbstand;
    m_dFussHoehe = dHoehe;
    m_Versatz.m_Value = dAbstand;
    // With the distance entered and m_FrontVersatz not, BerechneFrontProfil takes the distance as
    // given and derives the offset from it.
    m_Versatz.m_Status = CBasisWert::kEntered;
    // For now the roof's height at the front, from which the rise is measured; the last step
    // replaces it.
    m_Hoehenversatz.m_Value = dHoehe;
    m_FrontVersatz.m_Status = CBasisWert::kSet;
    SetzeGesetzt(m_Dachstaerke, 0.0);
    if (m_Art.m_Value == kOchsenauge)
    {
        m_dBasishoehe = dHoehe + m_Stich;
        SetzeGesetzt(m_Hoehe, treffer.dHoehe);
        m_dPlanTiefe = treffer.dAbstand - dAbstand;
        SetzeGesetzt(m_TrapezLaenge, 0.0);
        Uebernimm(m_Breite2, m_Breite);
        BerechneBogenradius();
    }
    else
        BerechneMasseB(profil);
    SetzeGesetzt(m_Dachstaerke, dachstaerke.m_Value);
    const double c = std::cos(profil.GetWinkel(nAbschnitt));
    // The final offset lies below the roof by the thickness taken vertically: height 3 with
    // thickness 0.2 on a 60 degree section gives 2.6. It needs the restored thickness, so it comes
    // after that.
    SetzeGesetzt(m_Hoehenversatz, dHoehe - (std::fabs(c) > GeoEps() ? m_Dachstaerke / c : 0.0));
    return 1;
}
