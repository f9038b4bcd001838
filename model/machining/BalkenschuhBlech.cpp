/*
 * Builds the faces and solids of a joist hanger's sheet metal from a reference point and three
 * vectors whose lengths give the size in metres. BaueKoerper and ErzeugeKoerperTypT place local
 * coordinates through CSchuhRahmen and add single faces with Flaeche, while the two concealed
 * forms share BaueNHT, which makes solids from pairs of polygons. The form type and the sheet
 * thickness are read during the build, so they have to be set before it.
 */
#include "model/machining/BalkenschuhBlech.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/layers/Balkenverbinder.h"
#include "values/ValueArchive.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

IMPLEMENT_SERIAL(CBalkenschuh_Blech, CBlechMultiPlane, VERSIONABLE_SCHEMA | 2)

namespace
{
// The hanger's own frame: x along the width, y against the outward vector (into the joist), z up,
// at the origin; a point of it in the world.
struct CSchuhRahmen
{
    CSchuhRahmen(const CPunkt& ursprung, const CPunkt& aussen, const CPunkt& breite)
        : o(ursprung), x(breite), y(-aussen)
    {
        x.Normiere();
        y.Normiere();
        // z follows from the other two axes, so the height vector gives only a length and the sign
        // of breite decides which way is up. With the joist along +X, breite must point along -Y:
        // (0,-1,0) x (1,0,0) = (0,0,1). z has unit length only while breite is square to aussen.
        z = x.Kreuzprodukt(y);
    }
    CPunkt Welt(double px, double py, double pz) const { return o + px * x + py * y + pz * z; }

    CPunkt o, x, y, z;
};

CRefObjectArray<CObjPunkt> PunktFeld(std::initializer_list<CPunkt> punkte)
{
    CRefObjectArray<CObjPunkt> feld(1);
    for (const CPunkt& punkt : punkte)
        feld.Add(new CObjPunkt(punkt));
    return feld;
}

// The flag sets the facing, so the two skins of a flange or plate can share one corner order and
// differ in the flag alone.
void Flaeche(CMultiPlane& koerper, std::initializer_list<CPunkt> ecken, BOOL bVorwaerts)
{
    CRefObjectArray<CObjPunkt> punkte = PunktFeld(ecken);
    koerper.AddFlaecheAusPunkten(punkte, bVorwaerts);
}

CPunkt Einheit(CPunkt p)
{
    p.Normiere();
    return p;
}
} // namespace

void CBalkenschuh_Blech::BaueKoerper(const CPunkt& ursprung, const CPunkt& aussen, const CPunkt& breite,
                                     const CPunkt& hoehe)
{
    const CSchuhRahmen r(ursprung, aussen, breite);
    const double W = 0.5 * breite.Betrag(), H = hoehe.Betrag();
    const bool bTypI = m_Formtyp.m_Value == Datensatz_Balkenverbinder::kTypI;
    // The sign turns the flanges: with W = 0.05 they run from 0.05 out to 0.0875, for kTypI from
    // 0.05 in to 0.0125.
    const double F = bTypI ? -kFlansch : kFlansch;
    SetBezugspunkt(ursprung);
    SetBezeichnung(bTypI ? "Balkenschuh Typ_I" : "Balkenschuh");
    const auto p = [&](double px, double py, double pz) { return r.Welt(px, py, pz); };
    for (const double y : {0.0, 0.002})
        Flaeche(*this, {p(-W, y, 0.005), p(-W, y, H), p(-F - W, y, H), p(-F - W, y, 0.0375)}, y == 0.0);
    for (const double y : {0.0, 0.002})
        Flaeche(*this, {p(F + W, y, H), p(W, y, H), p(W, y, 0.005), p(F + W, y, 0.0375)}, y == 0.0);
    for (const double z : {0.0, -0.001})
        Flaeche(*this, {p(-W, 0.002, z), p(W, 0.002, z), p(W, 0.072, z), p(-W, 0.072, z)}, TRUE);
    const auto seite = [&](double x, BOOL bVorwaerts)
    {
        // The side is 0.07 deep at the foot and narrows between z = 0.003 and 0.035 to 0.0375,
        // which it keeps up to H.
        Flaeche(
            *this,
            {p(x, 0, 0), p(x, 0.07, 0), p(x, 0.07, 0.003), p(x, 0.0375, 0.035), p(x, 0.0375, H), p(x, 0, H)},
            bVorwaerts);
    };
    seite(-W, TRUE);
    // The outer skins lie 1 mm further out, so the clear width between the sides stays the full
    // length of breite.
    seite(-W - 0.001, FALSE);
    seite(W, FALSE);
    seite(W + 0.001, TRUE);
}

void CBalkenschuh_Blech::ErzeugeKoerperTypT(const CPunkt& ursprung, const CPunkt& aussen,
                                            const CPunkt& breite, const CPunkt& hoehe)
{
    const CSchuhRahmen r(ursprung, aussen, breite);
    const double W = 0.5 * breite.Betrag(), H = hoehe.Betrag(), D = aussen.Betrag() - 0.001;
    SetBezugspunkt(ursprung);
    SetBezeichnung(CString());
    const auto p = [&](double px, double py, double pz) { return r.Welt(px, py, pz); };
    for (const double y : {0.0, 0.002})
        Flaeche(*this, {p(-W, y, -H / 2), p(W, y, -H / 2), p(W, y, H / 2), p(-W, y, H / 2)}, y == 0.0);
    for (const double x : {-kStegHalbeDicke, kStegHalbeDicke})
        Flaeche(*this, {p(x, D, -H / 2), p(x, 0.002, -H / 2), p(x, 0.002, H / 2), p(x, D, H / 2)}, x < 0.0);
    const auto [nDuebel, dErster] = DuebelFuerHoehe(H);
    for (int k = 0; k < nDuebel; ++k)
    {
        // Counted down from the top edge at H/2: a height of 0.17 gives four dowels at z = 0.06,
        // 0.02, -0.02 and -0.06, symmetrical about the middle.
        const double z = H / 2 - dErster - kDuebelAbstand * k;
        GetBohrungen().Add(new CBohrMultiPlane(p(-kStegHalbeDicke, kDuebelTiefe, z),
                                               p(kStegHalbeDicke, kDuebelTiefe, z), kDuebelDurchmesser,
                                               kDuebelBohrart));
    }
}

std::pair<int, double> CBalkenschuh_Blech::DuebelFuerHoehe(double dHoehe)
{
    // Adding 0.5 before the cast rounds to whole millimetres, so a product just below 86 still
    // finds its case. Heights not listed take three dowels.
    switch (static_cast<int>(dHoehe * 1000.0 + 0.5))
    {
    case 86:
        return {2, 0.023};
    case 170:
        return {4, 0.025};
    case 210:
        return {5, 0.025};
    case 250:
        return {6, 0.025};
    default:
        return {3, 0.024};
    }
}

void CBalkenschuh_Blech::ErzeugeKoerperNHT_H(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite,
                                             const CPunkt& hoehe)
{
    BaueNHT(anker, tiefe, breite, hoehe, true);
}

void CBalkenschuh_Blech::ErzeugeKoerperNHT_S(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite,
                                             const CPunkt& hoehe)
{
    BaueNHT(anker, tiefe, breite, hoehe, false);
}

void CBalkenschuh_Blech::BaueNHT(const CPunkt& anker, const CPunkt& tiefe, const CPunkt& breite,
                                 const CPunkt& hoehe, bool bGehaust)
{
    const double a = tiefe.Betrag(), b = breite.Betrag(), h = hoehe.Betrag(), d = m_Blechdicke.m_Value;
    const CPunkt f = Einheit(tiefe), m = Einheit(breite), s = Einheit(hoehe);
    // 2 mm towards the joist and 1 mm up from the anchor.
    const CPunkt K = anker + 0.002 * f + 0.001 * s;
    SetBezugspunkt(anker);
    CRefObjectArray<CObjPunkt> oben(1), unten(1);
    for (int i = 0; i <= 5; ++i)
    {
        // The angle runs from -pi to -2 pi, so the six points go from -m over +f to +m and bulge
        // into the joist; i = 1 gives K - 0.0263 m + 0.0191 f.
        const double phi = -std::numbers::pi - i * std::numbers::pi / 5.0;
        const CPunkt punkt = K + kZylinderRadius * (std::cos(phi) * m + std::sin(phi) * f);
        oben.Add(new CObjPunkt(punkt));
        unten.Add(new CObjPunkt(punkt - h * s));
    }
    CreateAusPolygonen(oben, unten);
    const CPunkt quer = (b / 2) * m;
    // The housing reaches a back into the carrier and d down; the plate d towards the joist and a up.
    const CPunkt tief = bGehaust ? -a * f : d * f;
    const CPunkt hoch = bGehaust ? -d * s : a * s;
    // tief and hoch change sign together, so the corners keep the same turning sense relative to
    // hoch in both forms.
    CRefObjectArray<CObjPunkt> platte = PunktFeld({K + quer, K + quer + tief, K - quer + tief, K - quer});
    CRefObjectArray<CObjPunkt> gegen =
        PunktFeld({K + quer + hoch, K + quer + tief + hoch, K - quer + tief + hoch, K - quer + hoch});
    CreateAusPolygonen(platte, gegen);
}

void CBalkenschuh_Blech::Serialize(CArchive& ar)
{
    CBlechMultiPlane::Serialize(ar);
    // Version 1 data holds the form type without a thickness; m_Blechdicke then keeps the value it
    // already has.
    if (SerializeVersion(ar, kVersion, 1) >= 2)
        SerializeItems(ar, m_Blechdicke);
    SerializeItems(ar, m_Formtyp);
}
