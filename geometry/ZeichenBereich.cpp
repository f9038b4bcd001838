/*
 * Builds drawing and picking steps from the mappings and the line drawing that a concrete area
 * implements. For picking, model points are projected and taken on to the sheet, where distances
 * are compared in window pixels. Circles are drawn as arcs, and arcs and markers as straight
 * lines; these are computed in drawing coordinates and taken back into the model at depth 0,
 * because ZeichneLinie expects model points.
 */
#include "geometry/ZeichenBereich.h"

#include "core/SwallowExceptions.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"

#include <algorithm>
#include <cmath>

namespace
{
// Five degrees a segment at most.
constexpr double kSegmentWinkel = kPi / 36.0;
// Half the arm of the drawn cross, in device pixels.
constexpr double kKreuzPixel = 3.0;
} // namespace

CKante2D& CZeichenBereich::ProjiziereKante(CKante2D& out, const CKante& k) const
{
    const CObjPunkt* pAnfang = k.GetAnfangsPunkt();
    if (!pAnfang || !k.GetZweitesObjekt())
    {
        out = CKante2D();
        return out;
    }
    Projiziere(out.a, pAnfang);
    if (k.IsStrecke())
    {
        Projiziere(out.b, k.GetEndPunkt());
        // The kind is set in both branches because out belongs to the caller and may still hold
        // the other kind.
        out.SetArt(CKante2D::Begrenzt);
    }
    else
    {
        // The second object of a line or ray is its direction, no point: a point along it stands in.
        const CPunkt weiter = *pAnfang + k.GetRichtung();
        Projiziere(out.b, &weiter);
        out.SetArt(CKante2D::Unbegrenzt);
    }
    return out;
}

CPunkt2D& CZeichenBereich::ModellZuBlatt(CPunkt2D& out, const CPunkt* p) const
{
    CPunkt2D zeichnung;
    out = WeltZuBlatt(Projiziere(zeichnung, p));
    return out;
}

void CZeichenBereich::ZeichneBogen(const CPunkt2D& mitte, double dRadius, double dStart, double dOeffnung,
                                   CDC* pDC, int nStift, BOOL bInvertieren, COLORREF nFarbe)
{
    // A sweep of 12 degrees gives ceil(2.4) = 3 segments of 4 degrees; a very small or zero sweep
    // still gets two. The absolute value lets a negative sweep run clockwise.
    const int nSegmente = std::max(2, static_cast<int>(std::ceil(std::fabs(dOeffnung) / kSegmentWinkel)));
    const auto punkt = [&](int i)
    {
        // Multiplying by the sweep first keeps the division in floating point; i / nSegmente alone
        // would be an integer division.
        const double dWinkel = dStart + dOeffnung * i / nSegmente;
        return RueckProjektion(
            CPunkt2D(mitte.x + dRadius * std::cos(dWinkel), mitte.y + dRadius * std::sin(dWinkel)), 0.0);
    };
    CPunkt vorher = punkt(0);
    for (int i = 1; i <= nSegmente; ++i)
    {
        const CPunkt naechster = punkt(i);
        ZeichneLinie(vorher, naechster, pDC, nStift, bInvertieren, nFarbe);
        vorher = naechster;
    }
}

void CZeichenBereich::ZeichneKreis(const CPunkt& mitte, double dRadius, CDC* pDC, int nStift,
                                   BOOL bInvertieren, COLORREF nFarbe)
{
    CPunkt2D c;
    ZeichneBogen(Projiziere(c, &mitte), dRadius, 0.0, kZweiPi, pDC, nStift, bInvertieren, nFarbe);
}

void CZeichenBereich::ZeichnePunkt(const CPunkt& p, int, CDC* pDC, int nStift, BOOL bInvertieren,
                                   COLORREF nFarbe)
{
    const double dPixelJeEinheit = GetPixelLaenge(pDC, 1.0);
    // The negated test also turns away NaN, and it keeps the division below from dividing by zero.
    if (!(dPixelJeEinheit > 0.0))
        return;
    // The arm in drawing units: at 2 pixels a unit it is 1.5, so the cross keeps its pixel size at
    // any scale.
    const double d = kKreuzPixel / dPixelJeEinheit;
    CPunkt2D c;
    Projiziere(c, &p);
    const double dTiefe = 0.0;
    ZeichneLinie(RueckProjektion({c.x - d, c.y}, dTiefe), RueckProjektion({c.x + d, c.y}, dTiefe), pDC,
                 nStift, bInvertieren, nFarbe);
    ZeichneLinie(RueckProjektion({c.x, c.y - d}, dTiefe), RueckProjektion({c.x, c.y + d}, dTiefe), pDC,
                 nStift, bInvertieren, nFarbe);
}

BOOL CZeichenBereich::IsInPickAbstand(double dAbstand, int nPixel) const
{
    const CZeichenBlatt* pBlatt = GetBlatt();
    if (!pBlatt)
        return FALSE;
    int nLaenge = nPixel;
    // A distance the sheet cannot measure is not within picking reach.
    if (!SwallowExceptions([&] { nLaenge = pBlatt->GetPixelLaenge(dAbstand); },
                           "Fehler in CZeichenBereich::IsInPickAbstand"))
        return FALSE;
    // Strictly less: with the default of 20, a length of 19 pixels picks and one of 20 does not.
    return nLaenge < nPixel;
}

BOOL CZeichenBereich::PicktStrecke(const CPunkt& a, const CPunkt& b, const CPunkt2D& punkt,
                                   double& dAbstand) const
{
    CPunkt2D blattA, blattB, fuss;
    ModellZuBlatt(blattA, &a);
    ModellZuBlatt(blattB, &b);
    double d = 0.0;
    // The distance is tested only after the foot was found on the segment, and dAbstand keeps the
    // caller's value on a miss.
    if (!punkt.AbstandZurStrecke(blattA, blattB, fuss, d) || !IsInPickAbstand(d))
        return FALSE;
    dAbstand = d;
    return TRUE;
}

BOOL GetSichtbarerBlattBereich(const CZeichenBereich* pBereich, CPunkt2D& linksUnten, CPunkt2D& rechtsOben,
                               double& dBreite, double& dHoehe)
{
    const CZeichenBlatt* pBlatt = pBereich ? pBereich->GetBlatt() : nullptr;
    // A missing area or sheet carries on as null, so the one test below covers all three cases.
    const CZeichenBereich* pHaupt = pBlatt ? pBlatt->GetHauptBereich() : nullptr;
    if (pHaupt == nullptr)
        return FALSE;
    CPunkt2D unten, oben;
    pBlatt->GetSichtbarerBereich(unten, oben);
    double dGrenze = pBlatt->GetBlattBreite();
    // The strip is taken off once, even when both layers are set: a page 0.4 wide with a strip of
    // 0.1 ends at 0.3.
    if (pHaupt->IsLayerGesetzt(2, 1) || pHaupt->IsLayerGesetzt(3, 1))
        dGrenze -= pBlatt->GetBeschriftungsBreite();
    if (dGrenze <= oben.x)
        oben.x = dGrenze;
    linksUnten = unten;
    rechtsOben = oben;
    // Width and height come from the limited corner, so they must follow the cut of the right
    // edge.
    dBreite = oben.x - unten.x;
    dHoehe = oben.y - unten.y;
    return TRUE;
}
