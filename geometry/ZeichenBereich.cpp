#include "geometry/ZeichenBereich.h"

#include "core/SwallowExceptions.h"
#include "geometry/Kante.h"

namespace
{
// Below this many pixels a pick point counts as on the object.
constexpr int kPickPixel = 20;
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

BOOL CZeichenBereich::IsInPickAbstand(double dAbstand) const
{
    const CZeichenBlatt* pBlatt = GetBlatt();
    if (!pBlatt)
        return FALSE;
    int nPixel = kPickPixel;
    if (!SwallowExceptions([&] { nPixel = pBlatt->GetPixelLaenge(dAbstand); },
                           "Fehler in CZeichenBereich::IsInPickAbstand"))
        return FALSE;
    return nPixel < kPickPixel;
}

BOOL GetSichtbarerBlattBereich(const CZeichenBereich* pBereich, CPunkt2D& linksUnten, CPunkt2D& rechtsOben,
                               double& dBreite, double& dHoehe)
{
    const CZeichenBlatt* pBlatt = pBereich ? pBereich->GetBlatt() : nullptr;
    const CZeichenBereich* pHaupt = pBlatt ? pBlatt->GetHauptBereich() : nullptr;
    if (pHaupt == nullptr)
        return FALSE;
    CPunkt2D unten, oben;
    pBlatt->GetSichtbarerBereich(unten, oben);
    double dGrenze = pBlatt->GetBlattBreite();
    if (pHaupt->IsLayerGesetzt(2, 1) || pHaupt->IsLayerGesetzt(3, 1))
        dGrenze -= pBlatt->GetBeschriftungsBreite();
    if (dGrenze <= oben.x)
        oben.x = dGrenze;
    linksUnten = unten;
    rechtsOben = oben;
    dBreite = oben.x - unten.x;
    dHoehe = oben.y - unten.y;
    return TRUE;
}
