// What a dormer answers of its place in the main roof: the opening it cuts into the roof plane it
// stands on, and its ridge line.
#include "model/openings/Gaupe.h"

#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "model/openings/GaupenBogen.h"
#include "model/openings/GaupenProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <cmath>

namespace
{
// The most sections of the main roof that a curved dormer's opening is made of.
constexpr int kMaxAbschnitte = 20;

// An area through the points, appended when it has one.
void AddFlaeche(CRefObjectArray<CFlaeche>& flaechen, const std::vector<CPunkt>& ecken)
{
    // The points are copied into new objects, so the area shares none with its source. Fewer than
    // three points, a failed SetPunkte or an empty area adds nothing.
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CFlaeche> pFlaeche(new CTFlaeche<CObjKante>);
    if (punkte.GetSize() >= 3 && pFlaeche->SetPunkte(punkte) && !pFlaeche->IsLeer())
        flaechen.Add(pFlaeche);
}

std::vector<CPunkt> Eckpunkte(const CFlaeche& flaeche)
{
    // Takes the outer curve alone; a face without one gives an empty list, which AddFlaeche then
    // ignores.
    std::vector<CPunkt> ecken;
    CRefObjectArray<CObjPunkt> punkte;
    if (const CKurve* pAussen = flaeche.GetAussenKurve())
        pAussen->GetPunkte(punkte, nullptr);
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        ecken.push_back(*punkte.GetAt(i));
    return ecken;
}

// The pieces of the face on the negative sides of all the planes.
CRefObjectArray<CFlaeche> Beschnitten(CFlaeche& flaeche, const std::vector<CEbene>& ebenen)
{
    // Starts with the face itself, so without planes the result is that very face and not a copy.
    // Each plane then cuts every piece the planes before it left.
    CRefObjectArray<CFlaeche> teile;
    teile.Add(&flaeche);
    const CRefPointer<CGeoSet> pSet(new CTGeoSet<CObjKante>);
    for (const CEbene& ebene : ebenen)
    {
        CRefObjectArray<CFlaeche> rest;
        for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
            rest.Append(SchneideFlaecheMitEbene(teile.GetAt(i), &ebene, pSet));
        teile.RemoveAll();
        teile.Append(rest);
    }
    return teile;
}
// The round kind's straight sides: down from its arcs to the foot line of its overhang, each
// section of the main roof between taking its strip.
void SchliesseRundOeffnung(const CGaupe& gaupe, std::vector<std::vector<CPunkt>>& abschnitte,
                           const CGaupenProfil& profil, double dGeschossHoehe, const CAffineAbbildung& M)
{
    // The overhang lies in front of the dormer: position 2.0 with overhang 0.5 puts the foot at
    // 1.5.
    const double fuss = gaupe.m_Versatz - gaupe.m_SeitenMass[0];
    double dFussHoehe = 0.0;
    int nFuss = -1;
    // The section number serves as index into abschnitte, so a foot outside the profile or beyond
    // the list leaves the opening as it is.
    if (!profil.AbstandZuHoehe(fuss, dFussHoehe, &nFuss) || nFuss >= static_cast<int>(abschnitte.size()))
        return;
    int nBogen = -1;
    // The first section holding arc points is the one the sides must come down from.
    for (std::size_t i = 0; i < abschnitte.size() && nBogen < 0; ++i)
        if (!abschnitte[i].empty())
            nBogen = static_cast<int>(i);
    if (nBogen < 0)
        return;
    const double xl = gaupe.m_Abstand, xr = gaupe.m_Abstand + gaupe.m_Breite;
    const auto punkt = [&](double x, double y, double z)
    { return M.GetBild(CPunkt(x, y, z + dGeschossHoehe)); };
    // The side points on the lower (bOben false) or upper break line of a section.
    const auto anBruch = [&](double x, int nAbschnitt, bool bOben)
    {
        const int n = bOben ? nAbschnitt + 1 : nAbschnitt;
        // The limit keeps the index within the profile, as the last section has no following one
        // whose start could serve as its upper break.
        const CGaupenProfil::SEcke& ecke = profil.GetAnfang(std::min(n, profil.GetAnzahlAbschnitte() - 1));
        return punkt(x, ecke.dAbstand, ecke.dHoehe);
    };
    std::vector<CPunkt>& bogen = abschnitte[static_cast<std::size_t>(nBogen)];
    // Foot and arcs share a section: the left foot point goes to the front and the right one to
    // the back, so the outline's closing edge is the foot line.
    if (nFuss == nBogen)
    {
        bogen.insert(bogen.begin(), punkt(xl, fuss, dFussHoehe));
        bogen.push_back(punkt(xr, fuss, dFussHoehe));
        return;
    }
    // Runs up the left side, across the break and down the right side, so the foot line is again
    // the closing edge.
    abschnitte[static_cast<std::size_t>(nFuss)] = {punkt(xl, fuss, dFussHoehe), anBruch(xl, nFuss, true),
                                                   anBruch(xr, nFuss, true), punkt(xr, fuss, dFussHoehe)};
    bogen.insert(bogen.begin(), anBruch(xl, nBogen, false));
    bogen.push_back(anBruch(xr, nBogen, false));
    // The sections between become full strips: with the foot in 0 and the arcs in 2, section 1
    // reaches from its lower to its upper break.
    for (int i = nFuss + 1; i < nBogen; ++i)
        abschnitte[static_cast<std::size_t>(i)] = {anBruch(xl, i, false), anBruch(xl, i, true),
                                                   anBruch(xr, i, true), anBruch(xr, i, false)};
}

// The outline's last edge moved parallel by the way, outwards for a positive one.
void VerschiebeLetzteKante(std::vector<CPunkt>& ecken, double dWeg)
{
    // Outwards: away from the middle of the outline, in its plane.
    CPunkt mitte(0.0, 0.0, 0.0);
    for (const CPunkt& p : ecken)
        mitte += p;
    mitte = (1.0 / static_cast<double>(ecken.size())) * mitte;
    // The last edge is the closing one, from the last point to the first.
    CPunkt& a = ecken.back();
    CPunkt& b = ecken.front();
    const CPunkt richtung = b - a;
    // What remains of the way to the middle after taking off its part along the edge. For (0,0),
    // (0,2), (2,2), (2,0) it is (0,1); turned outwards, a way of 0.5 moves the edge to y = -0.5.
    CPunkt quer = mitte - a - ((mitte - a).Skalarprodukt(richtung) / richtung.BetragQuadrat()) * richtung;
    // A middle lying on the edge gives no outward direction, so the outline stays.
    if (quer.BetragQuadrat() <= GeoEps2())
        return;
    quer = (-1.0 / std::sqrt(quer.BetragQuadrat())) * quer;
    a += dWeg * quer;
    b += dWeg * quer;
}

} // namespace

// Appends to what the caller passes in and returns the total size, earlier entries included.
// Curved kinds are worked out from their arcs and the main roof's profile, the others from faces
// of the finished roof body.
int CGaupe::GetDachoeffnung(CRefObjectArray<CFlaeche>& flaechen) const
{
    if (IsBogenGaupe())
    {
        const double eps = GeoEps();
        const std::optional<CGaupenProfil> profil = GetHauptProfil();
        // Without a carrier area, arc or profile nothing is added, whereas the straight kinds
        // raise an error when their roof body is missing.
        if (!GetDachTraegerFlaeche() || m_dBogenmass < eps || !profil)
            return flaechen.GetSize();
        const SDachUnterGaupe dach = GetDachUnterGaupe();
        const SFrontBogenUmgebung umgebung = BogenUmgebung(*this, *profil);
        const double S = dach.dGeschossHoehe, fuss = m_Versatz - m_SeitenMass[0];
        const CAffineAbbildung M = GetDachRahmen();
        const CBogenDurchdringung durchdringung(*profil, S, GetBogenSteigung(), fuss, M);
        // One point list per section of the main roof's profile, since a flat area cannot run
        // across a break.
        std::vector<std::vector<CPunkt>> abschnitte(kMaxAbschnitte);
        for (const SGaupenBogen& bogen : GaupenBogenListe(*this, umgebung, fuss))
            durchdringung.AddDachPunkte(bogen, abschnitte);
        if (m_Art.m_Value == kRund)
            SchliesseRundOeffnung(*this, abschnitte, *profil, S, M);
        bool bErste = true;
        for (std::vector<CPunkt>& ecken : abschnitte)
        {
            // Sections the arcs barely touch give no area and do not count as the first piece. The
            // overhang is a plan measure and is divided by the pitch's cosine to get the way on
            // the slope: 0.5 at 60 degrees becomes 1.0.
            if (ecken.size() < 3)
                continue;
            // The first piece reaches the overhang's foot line on the main roof.
            if (bErste && std::fabs(m_SeitenMass[0]) > eps && std::cos(dach.dNeigung) > eps)
                VerschiebeLetzteKante(ecken, m_SeitenMass[0] / std::cos(dach.dNeigung));
            bErste = false;
            AddFlaeche(flaechen, ecken);
        }
        return flaechen.GetSize();
    }

    if (!m_pDachKoerper)
        ThrowNullPointer();
    CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr();
    const CAffineAbbildung M = GetDachRahmen();
    const double a = pDachflaeche ? pDachflaeche->GetAbsolutenWinkel() : 0.0;
    // e runs along the eaves and h is e turned by 90 degrees in plan; at angle 0 they are the x
    // and y axes.
    const CPunkt e(std::cos(a), std::sin(a), 0.0), h(-e.y, e.x, 0.0);
    const double eps = GeoEps();
    // For the triangle m_Abstand is the middle, otherwise the left end: 5.0 with width 2.0 starts
    // at 4.0 for a triangle.
    const double x0 = m_Abstand - (m_Art.m_Value == kDreieck ? m_Breite / 2 : 0.0);
    // Beschnitten keeps the negative sides, so each normal must point out of the opening.
    std::vector<CEbene> ebenen;
    if (m_Art.m_Value == kSchlepp)
    {
        CEbene links, rechts;
        if (GetFluegelEbenen(links, rechts))
            ebenen.insert(ebenen.end(), {rechts, links});
    }
    else
    {
        // The cut is at the dormer's side without its overhang, so the overhanging strip does not
        // widen the opening. A side without overhang needs no cut.
        if (std::fabs(m_SeitenMass[1]) > eps)
            ebenen.emplace_back(M.GetBild(CPunkt(x0, 0.0, 0.0)), -e);
        if (std::fabs(m_SeitenMass[2]) > eps)
            ebenen.emplace_back(M.GetBild(CPunkt(x0 + m_Breite, 0.0, 0.0)), e);
    }
    // Cuts off the front overhang at the profile position in the same way.
    if (std::fabs(m_SeitenMass[0]) > eps)
        ebenen.emplace_back(M.GetBild(CPunkt(0.0, m_Versatz, 0.0)), -h);
    for (int i = 1; i <= m_pDachKoerper->GetAnzahlFlaechen(); ++i)
    {
        CDachFlaeche* pFlaeche = m_pDachKoerper->GetFlaeche(i);
        if (!pFlaeche || pFlaeche->GetGaupenSeite(*this) != 3)
            continue;
        // The pieces may be the body's own faces, so the caller gets new areas built from their
        // corners.
        const CRefObjectArray<CFlaeche> teile = Beschnitten(*pFlaeche, ebenen);
        for (int t = teile.m_nBase; t <= teile.GetUpperBound(); ++t)
            AddFlaeche(flaechen, Eckpunkte(*teile.GetAt(t)));
    }
    return flaechen.GetSize();
}

// If no edge fits, both points keep the values the caller gave them.
void CGaupe::GetFirstLinie(CPunkt& anfang, CPunkt& ende) const
{
    if (!m_pDachKoerper)
        ThrowNullPointer();
    // Here the line follows from the measures, with the upper width centred over the lower: start
    // 2.0, widths 4.0 and 3.0 give 2.5 to 5.5.
    if (IsSchleppFamilie(m_Art.m_Value))
    {
        const CAffineAbbildung M = GetDachRahmen();
        const CPunkt start(m_Abstand + (m_Breite - m_Breite2) / 2, m_dPlanTiefe + m_Versatz, m_Hoehe);
        anfang = M.GetBild(start);
        ende = M.GetBild(start + CPunkt(m_Breite2, 0.0, 0.0));
        return;
    }
    CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr();
    const double a = pDachflaeche ? pDachflaeche->GetAbsolutenWinkel() : 0.0;
    const double eps = GeoEps();
    for (const CObjKante* pKante : SetElemente(m_pDachKoerper->GetKantenSet()))
    {
        // A ridge lies between two faces, so edges with a face on one side only are passed over.
        if (!pKante->GetFlaecheVorwaerts(FALSE) || !pKante->GetFlaecheRueckwaerts(FALSE))
            continue;
        const CPunkt* pA = pKante->GetAnfangsPunkt();
        const CPunkt* pB = pKante->GetEndPunkt();
        if (!pA || !pB)
            continue;
        // The ox-eye's line is known by running square to the eaves in plan, that of the other
        // kinds by being level. The first fitting edge of the set is taken.
        const bool bPasst = m_Art.m_Value == kOchsenauge
                                ? std::fabs(std::cos(a - pKante->GetWinkelXY())) < eps
                                : std::fabs(pA->z - pB->z) < eps;
        if (bPasst)
        {
            anfang = *pA;
            ende = *pB;
            return;
        }
    }
}
