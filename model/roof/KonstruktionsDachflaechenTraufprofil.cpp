// The eaves profile of a constructed plane: its heights, overhang, wall-plate and transom values
// and pitch are more than independent, so the ones the user did not enter (state 1) are computed
// from those entered, by the relations of each roof type. Every value written here is marked
// computed.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/HausGrund.h"

#include <cmath>
#include <optional>

namespace
{
// A computed value has another state and does not count, so a result of one run is not mistaken
// for a user's input in the next.
bool Gegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

void Setze(Double& wert, double d)
{
    SetzeGesetzt(wert, d);
}

// Level and upright planes have no eaves profile to solve.
bool IstWaagrechtOderSenkrecht(double dNeigung)
{
    const double s = std::abs(std::sin(dNeigung));
    return IsZero(s) || IsZero(s - 1.0);
}

// The pitch of a plane whose top face, dDicke above a point dHoehe under and dWeite before the
// target, passes through the target; none when the target lies level with the point (no line to
// follow) or straight above it with nothing to measure along.
std::optional<double> NeigungDurchZiel(double dHoehe, double dWeite, double dDicke)
{
    if (IsZero(dHoehe))
        return std::nullopt;
    // Angle of the straight line to the target; straight below or above it the angle is a right
    // one with the sign of the height, which avoids the division by 0.
    const double e = IsZero(dWeite) ? std::copysign(kPi / 2, dHoehe) : std::atan(dHoehe / dWeite);
    const double l = dHoehe / std::sin(e);
    // The thickness takes its own angle off the line's. Height 3, distance 4 and thickness 0.5
    // give 36.87 degrees over a length of 5, less 5.71, so a pitch of 31.16 degrees.
    return e - std::atan(dDicke / l);
}
} // namespace

void CKonstruktionsDachflaechenDialogTyp::SetDachBerechnen(BOOL bBerechnen)
{
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->m_bDachBerechnen = bBerechnen;
}

// Solves the relation of the roof type and nothing else; the item key plays no part. Gables have
// no relation and return 1 unchanged.
int CKonstruktionsDachflaechenDialogTyp::BerechneAbhaengige(UINT /*nItemKey*/)
{
    switch (m_Dachart.m_Value)
    {
    case kPfettenDachMitUeberstand:
        return RelationPfettenDach();
    case kPfettenDachTraufeNull:
        return RelationTraufeNull();
    case kSparrenDachMitUeberstand:
        return RelationSparrenDach();
    case kSparrenDachOhneUeberstand:
        return RelationSparrenDachOhneUeberstand();
    case kSteigendeTraufe:
        return RelationSteigendeTraufe();
    default:
        return 1;
    }
}

// Solves the relation and then updates the carrier plane. It differs from BerechneAbhaengige in
// that ascending eaves are solved by the purlin roof's relation.
int CKonstruktionsDachflaechenDialogTyp::BerechneProfil()
{
    int nErgebnis = 0;
    switch (m_Dachart.m_Value)
    {
    case kPfettenDachMitUeberstand:
    case kSteigendeTraufe:
        nErgebnis = RelationPfettenDach();
        break;
    case kPfettenDachTraufeNull:
        nErgebnis = RelationTraufeNull();
        break;
    case kSparrenDachMitUeberstand:
        nErgebnis = RelationSparrenDach();
        break;
    case kSparrenDachOhneUeberstand:
        nErgebnis = RelationSparrenDachOhneUeberstand();
        break;
    default:
        return 0;
    }
    AktualisiereTraegerFlaeche();
    // Follows the relation, so the request for a roof stands even where the relation had withdrawn
    // it.
    SetDachBerechnen(TRUE);
    return nErgebnis;
}

// Starts from the first entered value among eaves height, purlin height and wall height, and
// computes the other two. If several are entered, the earlier one wins and the rest are
// overwritten as computed.
int CKonstruktionsDachflaechenDialogTyp::RelationPfettenDach()
{
    const double n = m_Neigung.m_Value;
    if (IstWaagrechtOderSenkrecht(n))
        return 1;
    const double t = std::tan(n);
    const double s = std::sin(n);
    const double c = std::cos(n);
    const double dth = m_Obholz.m_Value;
    // Parts of the height between eaves and purlin. With 45 degrees, overhang 0.50, m_Obholz 0.10
    // and distance 0.20, a is 0.429, b 0.071 and cg 0.20; an eaves height of 2.00 then gives a
    // purlin height of 2.559.
    const double a = t * (m_Ueberstand.m_Value - dth * s);
    const double b = dth * c;
    const double cg = m_PfetteAbstand.m_Value * t;
    // Reads m_PfetteHoehe when called, so it has to run after that value is settled. With the
    // numbers above it yields 0.141 + 2.559 - 0.20 = 2.50.
    const auto setzeMauerhoehe = [&] { Setze(m_MauerhoeheSparren, dth / c + m_PfetteHoehe.m_Value - cg); };
    if (Gegeben(m_Traufhoehe))
    {
        Setze(m_PfetteHoehe, m_Traufhoehe.m_Value + a - b + cg);
        setzeMauerhoehe();
    }
    else if (Gegeben(m_PfetteHoehe))
    {
        Setze(m_Traufhoehe, b - a + m_PfetteHoehe.m_Value - cg);
        setzeMauerhoehe();
    }
    else if (Gegeben(m_MauerhoeheSparren))
    {
        // The purlin height comes first, because the eaves height on the next line is derived from
        // it.
        Setze(m_PfetteHoehe, m_MauerhoeheSparren.m_Value - (dth / c - cg));
        Setze(m_Traufhoehe, b - a + m_PfetteHoehe.m_Value - cg);
    }
    else
    {
        // With none of the three entered there is nothing to start from: the values stay as they
        // are and the request for a roof is withdrawn.
        Refresh();
        SetDachBerechnen(FALSE);
        return 1;
    }
    Refresh();
    SetDachBerechnen(TRUE);
    return 1;
}

// Unlike the other relations this one fills in values that are unset and leaves computed ones
// alone, so repeated calls do not change a distance or height already there.
int CKonstruktionsDachflaechenDialogTyp::RelationTraufeNull()
{
    const double n = m_Neigung.m_Value;
    // The distance is divided by the tangent, so a pitch of 0 is turned away, as are upright and
    // steeper ones.
    if (IsZero(n) || n >= kPi / 2 || IsZero(n - kPi / 2))
        return 1;
    const double t = std::tan(n);
    const double dc = m_Obholz.m_Value / std::cos(n);
    // Distance at which the plane, starting from height 0, reaches the purlin: 45 degrees,
    // m_Obholz 0.10 and height 0.20 give 0.141 + 0.20 = 0.341.
    if (m_PfetteAbstand.IsUnset())
        Setze(m_PfetteAbstand, (dc + m_PfetteHoehe.m_Value) / t);
    if (m_PfetteHoehe.IsUnset())
        Setze(m_PfetteHoehe,
              t * (m_PfetteAbstand.m_Value + m_Ueberstand.m_Value) + (m_Traufhoehe.m_Value - dc));
    SetDachBerechnen(TRUE);
    return 1;
}

// Length, square to the plane, from the transom's top to its inner face. Plate width 0.12, measure
// 0.05, no offset and 30 degrees give 0.07 / 0.5 = 0.14. A level plane keeps the previous value.
void CKonstruktionsDachflaechenDialogTyp::BerechneWert40065()
{
    const double s = std::sin(m_Neigung.m_Value);
    const double x = m_Wert40066.m_Value + GetSchwellenbreite().m_Value - m_MassSchwelle.m_Value;
    if (!IsZero(s))
        Setze(m_Wert40065, x / s);
}

int CKonstruktionsDachflaechenDialogTyp::RelationSparrenDachOhneUeberstand()
{
    const double n = m_Neigung.m_Value;
    if (IstWaagrechtOderSenkrecht(n))
        return 1;
    const double t = std::tan(n);
    BerechneWert40065();
    // Needs the length computed just before and leads back to the transom's measure less the
    // offset: 0.12 - 0.5 * 0.14 = 0.05.
    const double v = GetSchwellenbreite().m_Value - std::sin(n) * m_Wert40065.m_Value;
    Setze(m_PfetteAbstand, v);
    // An entered purlin height takes precedence over an entered outer edge; each is the other plus
    // or minus the rise over v.
    if (Gegeben(m_PfetteHoehe))
        Setze(m_SchwelleAussen, m_PfetteHoehe.m_Value - t * v);
    else if (Gegeben(m_SchwelleAussen))
        Setze(m_PfetteHoehe, t * v + m_SchwelleAussen.m_Value);
    else
    {
        Refresh();
        SetDachBerechnen(FALSE);
        return 1;
    }
    // Without overhang the eaves lie on the transom's outer edge: wall and eaves take its value as
    // it stands, entered or computed.
    m_MauerhoeheSparren = m_SchwelleAussen;
    m_Traufhoehe = m_MauerhoeheSparren;
    Setze(m_SchwelleOben, m_PfetteHoehe.m_Value);
    // Assigned as a whole rather than through Setze; the transom's measure follows the distance
    // computed above.
    m_MassSchwelle = m_PfetteAbstand;
    // Offsets and m_Obholz are cleared after they were used above, so the section's transom starts
    // exactly at the side's start.
    Setze(m_Wert40066, 0.0);
    Setze(m_Wert40067, 0.0);
    Setze(m_Obholz, 0.0);
    Refresh();
    return 1;
}

// Takes the first entered value among eaves height, purlin height, wall height and outer edge, and
// computes the other three. The branches rearrange the same equations, so each gives the same set
// for matching input.
int CKonstruktionsDachflaechenDialogTyp::RelationSparrenDach()
{
    const double n = m_Neigung.m_Value;
    if (IstWaagrechtOderSenkrecht(n))
        return 1;
    const double t = std::tan(n);
    const double dc = m_Obholz.m_Value / std::cos(n);
    const double ue = m_Ueberstand.m_Value;
    BerechneWert40065();
    const double v = GetSchwellenbreite().m_Value - std::sin(n) * m_Wert40065.m_Value;
    Setze(m_PfetteAbstand, v + m_Wert40066.m_Value);
    const double g1 = m_PfetteAbstand.m_Value;
    if (Gegeben(m_Traufhoehe))
    {
        const double hue = m_Traufhoehe.m_Value;
        // With 45 degrees, overhang 0.50, no offset, m_Obholz 0.10, measure 0.05 and eaves at
        // 2.00, the outer edge is 2.359, the purlin height 2.409 and the wall height 2.50.
        Setze(m_SchwelleAussen, t * (ue + m_Wert40066.m_Value) - dc + hue);
        Setze(m_PfetteHoehe, t * (g1 + ue) - dc + hue);
        Setze(m_MauerhoeheSparren, hue + ue * t);
    }
    else if (Gegeben(m_PfetteHoehe))
    {
        Setze(m_Traufhoehe, dc + m_PfetteHoehe.m_Value - t * (ue + g1));
        Setze(m_MauerhoeheSparren, m_Traufhoehe.m_Value + ue * t);
        Setze(m_SchwelleAussen, m_PfetteHoehe.m_Value - t * v);
    }
    else if (Gegeben(m_MauerhoeheSparren))
    {
        Setze(m_Traufhoehe, m_MauerhoeheSparren.m_Value - ue * t);
        Setze(m_PfetteHoehe, g1 * t - dc + m_MauerhoeheSparren.m_Value);
        Setze(m_SchwelleAussen, m_PfetteHoehe.m_Value - t * v);
    }
    else if (Gegeben(m_SchwelleAussen))
    {
        Setze(m_Traufhoehe, dc + m_SchwelleAussen.m_Value - t * (g1 + ue - v));
        Setze(m_PfetteHoehe, t * v + m_SchwelleAussen.m_Value);
        Setze(m_MauerhoeheSparren, m_Traufhoehe.m_Value + ue * t);
    }
    else
    {
        Refresh();
        SetDachBerechnen(FALSE);
        return 1;
    }
    // Purlin height and transom top are one height in a rafter roof; GetTraufpunkte and the list
    // read the latter.
    Setze(m_SchwelleOben, m_PfetteHoehe.m_Value);
    Refresh();
    return 1;
}

// Links the height at the eaves' end with the angle by which the eaves run askew in plan: an
// entered end height gives the angle, an entered angle gives the end height.
int CKonstruktionsDachflaechenDialogTyp::RelationSteigendeTraufe()
{
    const double n = m_Neigung.m_Value;
    if (IstWaagrechtOderSenkrecht(n))
        return 1;
    const double hsl = m_Laenge.m_Value;
    const double kot = std::tan(kPi / 2 - n);
    if (Gegeben(m_TraufhoeheEnde))
    {
        const double d = m_TraufhoeheEnde.m_Value - m_TraufhoeheAnfang.m_Value;
        const double a = std::abs(kot * d);
        // Length 10, pitch 45 degrees and a rise of 1 give an offset of 1 and an angle of 5.71
        // degrees. Falling eaves are held as the full circle less that angle, here 354.29.
        const double w = IsZero(a) ? 0.0 : kPi / 2 - std::atan(hsl / a);
        m_Traufwinkel.SetBogenmass(d < 0 ? kZweiPi - w : w);
    }
    if (Gegeben(m_Traufwinkel))
    {
        const double tw = m_Traufwinkel.m_Value;
        const double c = std::cos(tw);
        const double schraeg = IsZero(c) ? hsl : std::abs(hsl / c);
        // The way back from the angle: 10 / cos 5.71 is 10.05, whose offset of 1 gives a rise of
        // 1. The lower bound of 0 keeps rounding from putting a negative number under the root.
        const double v = std::sqrt(std::max(0.0, schraeg * schraeg - hsl * hsl)) / kot;
        // Angles below 180 degrees mean rising eaves, larger ones falling, matching how the angle
        // is stored above.
        Setze(m_TraufhoeheEnde, tw < kPi ? m_TraufhoeheAnfang.m_Value + v : m_TraufhoeheAnfang.m_Value - v);
    }
    SetDachBerechnen(TRUE);
    return 1;
}

void CKonstruktionsDachflaechenDialogTyp::VerschiebeTraufhoehe(double dDelta)
{
    // A reference to the value that drives the relation, so the shift lands in the member. Without
    // an entered eaves height the purlin height is moved, and marking it entered lets the other
    // heights follow it.
    Double& hoehe = Gegeben(m_Traufhoehe) ? m_Traufhoehe : m_PfetteHoehe;
    hoehe.m_Value += dDelta;
    hoehe.m_Status = CBasisWert::kEntered;
    // The ascending eaves keep their own relation out of this: their profile is the purlin roof's.
    if (m_Dachart.m_Value != kSteigendeTraufe)
        BerechneAbhaengige(0);
    BerechneProfil();
    EndData(0, nullptr);
}

// Derives the pitch from base measure and height, using the first entered height in the order
// tested below, and then solves the profile with it. Modes other than 1 do nothing.
void CKonstruktionsDachflaechenDialogTyp::BerechneNeigungAusMass(int nModus)
{
    if (nModus != 1)
        return;
    // A failure leaves the plane as far as it got and is shown; the dialog goes on.
    Abgefangen("CKonstruktionsDachflaechenDialogTyp::BerechneNeigungAusMass()",
               [&]
               {
                   const double gm = m_Grundmass.m_Value;
                   const double gh = m_Hoehe.m_Value;
                   // The pitch starts at 0 and stays so if no measure yields one; the relations
                   // then return without changing the heights.
                   SetNeigung(0.0);
                   const auto setzeNeigung = [this](std::optional<double> neigung)
                   {
                       if (neigung)
                           SetNeigung(*neigung);
                   };
                   if (m_Dachart.m_Value != kPfettenDachTraufeNull)
                   {
                       if (Gegeben(m_Traufhoehe))
                       {
                           // Measured from the eaves' tip, hence with the overhang added: base 4,
                           // overhang 0.5, height 5 and eaves at 2 give atan(3 / 4.5), or 33.69
                           // degrees.
                           if (const double d = gm + m_Ueberstand.m_Value; d > 0)
                               SetNeigung(std::atan((gh - m_Traufhoehe.m_Value) / d));
                           BerechneProfil();
                           return;
                       }
                       if (Gegeben(m_PfetteHoehe))
                       {
                           setzeNeigung(NeigungDurchZiel(gh - m_PfetteHoehe.m_Value,
                                                         gm - m_PfetteAbstand.m_Value, m_Obholz.m_Value));
                           BerechneProfil();
                           return;
                       }
                       // An entered wall height skips this block and is used in the last step, as
                       // the slope from the wall's outer edge over the base measure.
                       if (!Gegeben(m_MauerhoeheSparren))
                       {
                           if (Gegeben(m_SchwelleAussen))
                               setzeNeigung(
                                   NeigungDurchZiel(gh - m_SchwelleAussen.m_Value, gm, m_Obholz.m_Value));
                           BerechneProfil();
                           return;
                       }
                   }
                   // A base measure of 0 or less would give no usable slope and leaves the pitch
                   // at 0. For kPfettenDachTraufeNull the eaves lie at height 0, so the full
                   // height counts.
                   if (gm > 0)
                       SetNeigung(std::atan(m_Dachart.m_Value == kPfettenDachTraufeNull
                                                ? gh / gm
                                                : (gh - m_MauerhoeheSparren.m_Value) / gm));
                   BerechneProfil();
               });
}

// Fills the wall height for the types that have an overhang, unless the user entered it. It is the
// eaves height plus the rise over the overhang: 2.00 + 0.50 * tan 45 degrees = 2.50.
void CKonstruktionsDachflaechenDialogTyp::BerechneMauerhoehe()
{
    const int nArt = m_Dachart.m_Value;
    if ((nArt != kPfettenDachMitUeberstand && nArt != kSparrenDachMitUeberstand &&
         nArt != kSteigendeTraufe) ||
        Gegeben(m_MauerhoeheSparren))
        return;
    Setze(m_MauerhoeheSparren, m_Traufhoehe.m_Value + m_Ueberstand.m_Value * std::tan(m_Neigung.m_Value));
}
