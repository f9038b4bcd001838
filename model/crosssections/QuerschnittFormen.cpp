/*
 * Draws the outlines of the cross-section shapes and sorts the faces of their bodies into kinds.
 * BerechneEndPolygone drives the drawing: Rahmen sets up a frame with origin C, V across the width
 * and U through the thickness, the virtual Kontur lists the outline in that frame as (s, t) pairs,
 * and the outline is mirrored if asked and then projected for both ends. FlaechenArt answers
 * separately, from tables written against the order and number of outline points. Changing the
 * points of a Kontur therefore means revisiting the table of the same class.
 */
#include "model/crosssections/QuerschnittFormen.h"

#include "core/ProgramExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <utility>

// The archive stores the class name with the object and finds the class by it on reading, so
// renaming one of these classes makes existing archives unreadable.
IMPLEMENT_SERIAL(Dimension_TT, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_T, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_L, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_U, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_Z, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_O, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_Trapez, Dimension, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Dimension_10702, Dimension, VERSIONABLE_SCHEMA | 1)

namespace
{
// Written as a WORD and read back as a WORD in Serialize, so the type belongs to the stored format
// as much as the number does.
constexpr WORD kProfilVersion = 1;

using SKontur = std::initializer_list<std::pair<double, double>>;

// The outlines here lie between t = 0 and t = -T, so U points out of the material at the reference
// side.
CPunkt Punkt(const SQuerschnittRahmen& r, double s, double t)
{
    return r.C + s * r.V + t * r.U;
}

// The outline of (s, t) pairs, every point appended or only those that differ from the last.
void Fuelle(const SQuerschnittRahmen& r, SKontur punkte, bool bGleicheAuslassen,
            CRefObjectArray<CObjPunkt>& kontur)
{
    for (const auto& [s, t] : punkte)
    {
        // Skipping equal points avoids a side of zero length when a measure such as ri is zero,
        // but it lowers the point count; the plain append keeps the count fixed.
        if (bGleicheAuslassen)
            Dimension::AddKonturPunkt(kontur, Punkt(r, s, t));
        else
            kontur.Add(new CObjPunkt(Punkt(r, s, t)));
    }
}

// A face-kind table: face number to kind, for one face count.
int ArtAusTabelle(std::initializer_list<std::pair<int, int>> tabelle, int nFlaeche)
{
    for (const auto& [nNummer, nArt] : tabelle)
    {
        if (nNummer == nFlaeche)
            return nArt;
    }
    // A face missing from the table gets kind 0, as the inner faces of web and flanges do.
    return 0;
}
} // namespace

// ---- frame, end polygons and body of every shape

SQuerschnittRahmen Dimension::Rahmen(int L, const CRefObjectArray<CObjKante>& kanten, int k, const CPunkt& x,
                                     const CPunkt& R) const
{
    const CObjKante* pKante = kanten.GetAt(k);
    if (!pKante)
        ThrowNullPointer();
    const CPunkt d = pKante->GetRichtung();
    // a and b are perpendicular to x and to each other. They have unit length when d and x are
    // perpendicular unit vectors; otherwise the factors W and T below are scaled along with them.
    const CPunkt a = d.Kreuzprodukt(x);
    const CPunkt b = a.Kreuzprodukt(x);
    const CPunkt M = AnkerAmBezugspunkt()
                         ? R
                         : 0.5 * (CPunkt(*pKante->GetAnfangsPunkt()) + CPunkt(*pKante->GetEndPunkt()));
    const double W = Breite.GetWert();
    const double T = Staerke.GetWert();
    // The layouts are quarter turns of one another. In each the rectangle starts at M, extends to
    // the -a side and is centred on M along b. With W = 0.2 and T = 0.1, case 1 puts C at M + 0.05
    // b - 0.1 a, so the outline covers M to M - 0.2 a, and 0.05 to either side along b. Any L
    // other than 1 to 3 takes the default.
    switch (L)
    {
    case 1:
        return {-1.0 * a, b, M + (T / 2) * b - (W / 2) * a};
    case 2:
        return {-1.0 * b, -1.0 * a, M - T * a};
    case 3:
        return {a, -1.0 * b, M - (T / 2) * b - (W / 2) * a};
    default:
        return {b, a, M};
    }
}

int Dimension::BerechneEndPolygone(CPunkt R, int k, const CRefObjectArray<CObjKante>& kanten, CEbene E1,
                                   CEbene E2, CPunkt x, CRefObjectArray<CObjPunkt>& A1,
                                   CRefObjectArray<CObjPunkt>& A2) const
{
    const SQuerschnittRahmen rahmen = Rahmen(GetLageWert(), kanten, k, x, R);
    CRefObjectArray<CObjPunkt> kontur;
    Kontur(rahmen, kontur);
    // Mirroring comes before the projection, so both ends receive the same mirrored outline. A
    // shape that is not IstSpiegelbar ignores the flag.
    if (IstSpiegelbar() && Gespiegelt.m_Value != 0)
        SpiegelKontur(rahmen.C, rahmen.V, rahmen.U, kontur);
    ProjiziereKontur(E2, x, kontur, A2);
    ProjiziereKontur(E1, x, kontur, A1);
    return A2.GetSize();
}

void Dimension::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const double W = Breite.GetWert();
    const double T = Staerke.GetWert();
    Fuelle(r, {{-W / 2, 0}, {W / 2, 0}, {W / 2, -T}, {-W / 2, -T}}, false, kontur);
}

int Dimension::FlaechenArt(int nFlaeche, int /*nFlaechen*/) const
{
    // Against ArtKasten this table swaps kinds 5 and 6 on the first and last face and kinds 1 and
    // 3 on faces 2 and 4. The face count is not consulted.
    return ArtAusTabelle({{1, 6}, {2, 3}, {3, 4}, {4, 1}, {5, 2}, {6, 5}}, nFlaeche);
}

// ---- the shapes' stored form and validity

void Dimension_Profil::Serialize(CArchive& ar)
{
    // The base part precedes the version word in the stream, so both directions must call it
    // first. Version 2 is read exactly like version 1; any other number throws instead of
    // misreading what follows.
    Dimension::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << kProfilVersion;
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion < 1 || wVersion > 2)
        AfxThrowArchiveException(CArchiveException::badSchema);
}

BOOL Dimension_Profil::IstStegGueltig() const
{
    const Datensatz_Querschnitt& record = GetRecord();
    // The sign test rejects negative values, which IsZero alone would let through; IsZero then
    // rejects positive values within the tolerance.
    const auto positiv = [](double d) { return d > 0.0 && !IsZero(d); };
    // The inner radius is not tested: zero is a legal value and means sharp corners.
    return Dimension::IsGueltig() && positiv(record.m_Stegbreite) && positiv(record.m_Flanschdicke);
}

Dimension_Profil::SMasse Dimension_Profil::Masse() const
{
    const Datensatz_Querschnitt& q = GetRecord();
    // The values are matched by position with SMasse and with the bindings [W, T, S, F, ri] in the
    // outlines, so the order must stay the same in all of them.
    return {Breite.GetWert(), Staerke.GetWert(), q.m_Stegbreite, q.m_Flanschdicke, q.m_Innenradius};
}

// ---- outlines

void Dimension_TT::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const auto [W, T, S, F, ri] = Masse();
    // Sharp corners give 12 points, a radius gives 16. Each rounding is one straight bevel: with S
    // = 0.1, F = 0.05 and ri = 0.02 it joins (0.07, -0.05) and (0.05, -0.07). FlaechenArt makes
    // the same IsZero test and must keep agreeing with this one.
    if (IsZero(ri))
        Fuelle(r,
               {{-W / 2, 0},
                {W / 2, 0},
                {W / 2, -F},
                {S / 2, -F},
                {S / 2, -(T - F)},
                {W / 2, -(T - F)},
                {W / 2, -T},
                {-W / 2, -T},
                {-W / 2, -(T - F)},
                {-S / 2, -(T - F)},
                {-S / 2, -F},
                {-W / 2, -F}},
               false, kontur);
    else
        Fuelle(r,
               {{-W / 2, 0},
                {W / 2, 0},
                {W / 2, -F},
                {S / 2 + ri, -F},
                {S / 2, -F - ri},
                {S / 2, -(T - F) + ri},
                {S / 2 + ri, -(T - F)},
                {W / 2, -(T - F)},
                {W / 2, -T},
                {-W / 2, -T},
                {-W / 2, -(T - F)},
                {-S / 2 - ri, -(T - F)},
                {-S / 2, -(T - F) + ri},
                {-S / 2, -F - ri},
                {-S / 2 - ri, -F},
                {-W / 2, -F}},
               false, kontur);
}

int Dimension_TT::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    // The counts 14 and 18 are the 12 and 16 outline points plus two end faces. With face n + 1 on
    // the outline side that starts at point n, kind 1 is the side at t = 0, 3 the one at t = -T, 4
    // the flange edges at +s and 2 those at -s; the first and last faces get 5 and 6.
    if (IsZero(GetRecord().m_Innenradius))
        return nFlaechen != 14
                   ? 0
                   : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {7, 4}, {8, 3}, {9, 2}, {13, 2}, {14, 6}},
                                   nFlaeche);
    return nFlaechen != 18
               ? 0
               : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {9, 4}, {10, 3}, {11, 2}, {17, 2}, {18, 6}},
                               nFlaeche);
}

void Dimension_T::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const auto [W, T, S, F, ri] = Masse();
    Fuelle(r,
           {{-W / 2, 0},
            {W / 2, 0},
            {W / 2, -F},
            {S / 2, -F},
            {S / 2, -T},
            {-S / 2, -T},
            {-S / 2, -F},
            {-W / 2, -F}},
           false, kontur);
}

int Dimension_T::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    // Eight outline points plus two. Kind 3 falls on face 6, the foot of the web at t = -T.
    return nFlaechen != 10 ? 0 : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {6, 3}, {9, 2}, {10, 6}}, nFlaeche);
}

void Dimension_L::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const auto [W, T, S, F, ri] = Masse();
    // With ri = 0 the two ends of the bevel coincide and one is skipped, leaving six points
    // instead of seven. That is why FlaechenArt knows both 8 and 9 faces, with the last two
    // entries moved by one.
    Fuelle(r,
           {{-W / 2, 0},
            {W / 2, 0},
            {W / 2, -T},
            {W / 2 - S, -T},
            {W / 2 - S, -F - ri},
            {W / 2 - S - ri, -F},
            {-W / 2, -F}},
           true, kontur);
}

int Dimension_L::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    if (IsZero(GetRecord().m_Innenradius))
        return nFlaechen != 8 ? 0 : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {4, 3}, {7, 2}, {8, 6}}, nFlaeche);
    return nFlaechen != 9 ? 0 : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {4, 3}, {8, 2}, {9, 6}}, nFlaeche);
}

void Dimension_U::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const auto [W, T, S, F, ri] = Masse();
    // S is measured along the thickness here and F along the width. With W = 0.2 and F = 0.03 the
    // inner face of the back lies at s = -0.07.
    Fuelle(r,
           {{-W / 2, 0},
            {W / 2, 0},
            {W / 2, -S},
            {F - W / 2 + ri, -S},
            {F - W / 2, -S - ri},
            {F - W / 2, -(T - S) + ri},
            {F - W / 2 + ri, -(T - S)},
            {W / 2, -(T - S)},
            {W / 2, -T},
            {-W / 2, -T}},
           true, kontur);
}

int Dimension_U::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    return nFlaechen != 12 ? 0 : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {10, 3}, {11, 2}, {12, 6}}, nFlaeche);
}

double Dimension_Z::StegVersatz(double W, double T, double S, double F)
{
    // The web is a parallelogram of height h, W - X wide along the width and shifted by X from
    // flange to flange. Its square thickness is (W - X) * h / sqrt(h * h + X * X); setting that to
    // S and squaring gives A, B and C.
    const double h = T - 2 * F;
    const double A = S * S - h * h;
    const double B = 2 * h * h * W;
    const double C = h * h * (S * S - W * W);
    double X = 0.0;
    // Squaring adds a second root, so the one nearest to W - S is wanted. W = 23, T = 30, S = 12,
    // F = 3 give h = 24 and the roots 10 and 51.33; W - S = 11 selects 10, and 13 * 24 / 26 is 12
    // again.
    NaechsteLoesung(A, B, C, W - S, X);
    return X;
}

void Dimension_Z::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const auto [W, T, S, F, ri] = Masse();
    const double X = StegVersatz(W, T, S, F);
    Fuelle(r,
           {{-W / 2, 0},
            {W / 2, 0},
            {W / 2, -F},
            {W / 2 - X, -F},
            {W / 2, -(T - F)},
            {W / 2, -T},
            {-W / 2, -T},
            {-W / 2, -(T - F)},
            {X - W / 2, -(T - F)},
            {-W / 2, -F}},
           true, kontur);
}

namespace
{
// Only a body with six faces, that is a four-sided outline, has kinds here; any other count yields
// 0.
int ArtKasten(int nFlaeche, int nFlaechen)
{
    return nFlaechen != 6 ? 0 : ArtAusTabelle({{1, 5}, {2, 1}, {3, 4}, {4, 3}, {5, 2}, {6, 6}}, nFlaeche);
}
} // namespace

int Dimension_Z::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    return ArtKasten(nFlaeche, nFlaechen);
}

void Dimension_O::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const double T = Staerke.GetWert();
    const CPunkt K = r.C - (T / 2) * r.U;
    // Corners lie further out than the circle: dividing T / 2 by the cosine of 15 degrees puts the
    // middle of each side at T / 2. For T = 0.2 the corner radius is about 0.1035. The width plays
    // no part.
    const double dRadius = (T / 2) / std::cos(std::numbers::pi / 12);
    for (int i = 0; i <= 22; i += 2)
    {
        // Corners fall at -15, 15, 45 and so on up to 315 degrees. The half-step offset makes
        // sides, not corners, lie at t = 0 and t = -T.
        const double theta = (i - 1) * std::numbers::pi / 12;
        AddKonturPunkt(kontur, K + (dRadius * std::cos(theta)) * r.V - (dRadius * std::sin(theta)) * r.U);
    }
}

int Dimension_O::FlaechenArt(int /*nFlaeche*/, int nFlaechen) const
{
    // Twelve sides plus two ends; all 14 faces share one kind, the ends included.
    return nFlaechen == 14 ? 30 : 0;
}

Dimension_Trapez::Dimension_Trapez(double dBreite, double dStaerke, double dStaerke2)
    : Dimension_Profil(dBreite, dStaerke)
{
    // Value and status are set together, so that the second thickness is marked as set.
    Staerke.m_Staerke2.m_Value = dStaerke2;
    Staerke.m_Staerke2.m_Status = CBasisWert::kSet;
}

void Dimension_Trapez::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    const double W = Breite.GetWert(), T = Staerke.GetWert(), T2 = Staerke.m_Staerke2;
    // Runs from +s to -s, opposite to the other outlines. With T2 = 0 the second and third points
    // coincide and the outline becomes a triangle.
    Fuelle(r, {{W / 2, 0}, {-W / 2, 0}, {-W / 2, -T2}, {W / 2, -T}}, true, kontur);
}

int Dimension_Trapez::FlaechenArt(int nFlaeche, int nFlaechen) const
{
    return ArtKasten(nFlaeche, nFlaechen);
}

// ---- the log plank

BOOL Dimension_10702::IsGueltig() const
{
    // The width limit is strict: at 0.024 the side at t = 0 would shrink to nothing, as 0.007 +
    // 0.017 is cut from it. A thickness of exactly 0.046 is accepted and gives h = 0.
    return Breite.GetWert() > kMinBreite && !(Staerke.GetWert() < kMinStaerke);
}

void Dimension_10702::Kontur(const SQuerschnittRahmen& r, CRefObjectArray<CObjPunkt>& kontur) const
{
    // Thinner or narrower planks would give an outline that crosses itself: no outline, no body.
    if (!IsGueltig())
        return;
    const double W = Breite.GetWert(), T = Staerke.GetWert();
    // 0.046 is the ridge block of 0.032 plus two chamfers of 0.007; h is the flat part left on
    // either side of the block. T = 0.066 gives h = 0.01, oben = -0.017 and unten = -0.049, so
    // unten equals oben - 0.032 and the grooves sit level with the ridges. Grooves are 0.011 deep,
    // ridges 0.010 high.
    const double h = (T - 0.046) / 2;
    const double oben = -0.007 - h;
    const double unten = -T + 0.007 + h;
    Fuelle(r,
           {{-W / 2 + 0.007, 0},
            {W / 2 - 0.017, 0},
            {W / 2 - 0.010, -0.007},
            {W / 2 - 0.010, oben},
            {W / 2, oben - 0.0022},
            {W / 2, oben - 0.0098},
            {W / 2 - 0.010, oben - 0.0120},
            {W / 2 - 0.010, oben - 0.0200},
            {W / 2, oben - 0.0222},
            {W / 2, oben - 0.0298},
            {W / 2 - 0.010, oben - 0.0320},
            {W / 2 - 0.010, -T + 0.007},
            {W / 2 - 0.017, -T},
            {-W / 2 + 0.007, -T},
            {-W / 2, -T + 0.007},
            {-W / 2, unten},
            {-W / 2 + 0.011, unten + 0.0022},
            {-W / 2 + 0.011, unten + 0.0098},
            {-W / 2, unten + 0.0120},
            {-W / 2, unten + 0.0200},
            {-W / 2 + 0.011, unten + 0.0222},
            {-W / 2 + 0.011, unten + 0.0298},
            {-W / 2, unten + 0.0320},
            {-W / 2, -0.007}},
           false, kontur);
}
