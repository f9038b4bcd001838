// Member bodies of the analysis tests: prisms of a side view or of a cross-section, and bodies from
// face lists, whose faces in the planes of the member's box take the side kinds and the others the
// kind of the machining that made them; and a transfer with such a body current.
#pragma once

#include "cnc/tests/UebergabeTestHilfen.h"
#include "geometry/Punkt2D.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <cmath>
#include <functional>

namespace analyse_test
{
inline CPunkt NewellNormale(const Ecken& ecken)
{
    CPunkt n;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % ecken.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// The face through the corners, turned so that its normal points along the wanted one.
inline CHolzFlaeche* OrientierteFlaeche(CHolzMultiPlane& koerper, Ecken ecken, const CPunkt& soll)
{
    if (NewellNormale(ecken).Skalarprodukt(soll) < 0.0)
        std::reverse(ecken.begin(), ecken.end());
    return static_cast<CHolzFlaeche*>(Flaeche(koerper, ecken));
}

// A face lying in a plane of the box [0, L] × [0, W] × [0, H] takes that side's kind, any other
// face the given kind.
inline void SetzeArten(CHolzMultiPlane& koerper, double L, double W, double H, int nSchnittArt)
{
    const double eps = 1e-9;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const CPunkt& n = *pFlaeche->GetNormale();
        const double d = pFlaeche->GetEbene()->GetD();
        int nArt = nSchnittArt;
        if (std::fabs(n.z - 1) < eps && std::fabs(d - H) < eps)
            nArt = CHolzFlaeche::kOben;
        else if (std::fabs(n.z + 1) < eps && std::fabs(d) < eps)
            nArt = CHolzFlaeche::kUnten;
        else if (std::fabs(n.y - 1) < eps && std::fabs(d - W) < eps)
            nArt = CHolzFlaeche::kPlusY;
        else if (std::fabs(n.y + 1) < eps && std::fabs(d) < eps)
            nArt = CHolzFlaeche::kMinusY;
        else if (std::fabs(n.x + 1) < eps && std::fabs(d) < eps)
            nArt = CHolzFlaeche::kAnfangsKopf;
        else if (std::fabs(n.x - 1) < eps && std::fabs(d - L) < eps)
            nArt = CHolzFlaeche::kEndKopf;
        pFlaeche->SetFlaechenArt(nArt);
    }
}

// The prism of a profile (counter-clockwise in its two coordinates u, v) swept along w from 0 to
// the depth; lage maps (u, v, w) to the point.
inline CRefPointer<CHolzMultiPlane> Prisma(const std::vector<CPunkt2D>& profil, double dTiefe,
                                           const std::function<CPunkt(double, double, double)>& lage)
{
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    const std::size_t n = profil.size();
    const auto p = [&](std::size_t i, double w) { return lage(profil[i % n].x, profil[i % n].y, w); };
    const CPunkt ursprung = lage(0, 0, 0);
    const CPunkt wRichtung = lage(0, 0, 1) - ursprung;
    Ecken vorne;
    Ecken hinten;
    for (std::size_t i = 0; i < n; ++i)
    {
        const CPunkt2D& a = profil[i];
        const CPunkt2D& b = profil[(i + 1) % n];
        // Outward on the right of a counter-clockwise profile's edge.
        const CPunkt aussen = lage(b.y - a.y, a.x - b.x, 0) - ursprung;
        OrientierteFlaeche(*koerper, {p(i, 0), p(i + 1, 0), p(i + 1, dTiefe), p(i, dTiefe)}, aussen);
        vorne.push_back(p(i, 0));
        hinten.push_back(p(i, dTiefe));
    }
    OrientierteFlaeche(*koerper, vorne, -wRichtung);
    OrientierteFlaeche(*koerper, hinten, wRichtung);
    return koerper;
}

// A member W wide whose side view in the XZ plane is the profile (x to the right, z up).
inline CRefPointer<CHolzMultiPlane> Seitenprofil(const std::vector<CPunkt2D>& profil, double L, double W,
                                                 double H, int nSchnittArt = 8)
{
    auto koerper = Prisma(profil, W, [](double u, double v, double w) { return CPunkt(u, w, v); });
    SetzeArten(*koerper, L, W, H, nSchnittArt);
    return koerper;
}

// A member L long whose cross-section in the YZ plane is the profile (y to the right, z up).
inline CRefPointer<CHolzMultiPlane> Querschnitt(const std::vector<CPunkt2D>& profil, double L, double W,
                                                double H, int nSchnittArt = 8)
{
    auto koerper = Prisma(profil, L, [](double u, double v, double w) { return CPunkt(w, u, v); });
    SetzeArten(*koerper, L, W, H, nSchnittArt);
    return koerper;
}
} // namespace analyse_test

// A transfer whose current member has the body, in the identity frame.
class CAnalyseUebergabe : public CTestUebergabe
{
public:
    using CTestUebergabe::CTestUebergabe;

    CMaschinenSaetze& SetzeKoerper(CHolz& holz, CHolzMultiPlane& koerper, double L, double W, double H)
    {
        CMaschinenSaetze& liste = SetzeHolz(holz, L, W, H);
        m_pAktuellerKoerper = &koerper;
        m_pArbeitsKoerper = &koerper;
        return liste;
    }
};
