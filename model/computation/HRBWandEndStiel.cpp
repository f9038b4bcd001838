// The stud at the end of a timber-frame wall, placed from the wall's layer build-up by the
// wall-end method and distance of the construction settings.
#include "model/computation/HRBTeilung.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"

namespace
{
// The division types that place a wall-end stud: fixed bays with the remainder at the start (the
// stud at the wall's end) and fixed bays from one bay after the point (the stud at its start).
constexpr int kArtEnde = 2;
constexpr int kArtAnfang = 3;

// The start or end of the first line of layer 0's outline, moved to where that line meets the
// first line of the other wall's layer-0 outline at the corner on that side.
CPunkt EckPunkt(CWand& wand, bool bAnfang)
{
    CHausGrund* pHausGrund = wand.GetHausGrund();
    if (!pHausGrund)
        return bAnfang ? wand.GetStartPunkt() : wand.GetEndPunkt();
    CPunkt a, b, c, d;
    pHausGrund->GetSchichtEcken(&wand, 0, a, b, c, d);
    CPunkt q = bAnfang ? a : b;
    CEckeWandWand* pAnfang = nullptr;
    CEckeWandWand* pEnde = nullptr;
    FindeEcke(wand, pAnfang, pEnde);
    const CEckeWandWand* pEcke = bAnfang ? pAnfang : pEnde;
    CWand* pAndere = pEcke ? pEcke->GetAndereWand(&wand) : nullptr;
    CHausGrund* pAndererGrund = pAndere ? pAndere->GetHausGrund() : nullptr;
    if (!pAndererGrund)
        return q;
    CPunkt a2, b2, c2, d2;
    pAndererGrund->GetSchichtEcken(pAndere, 0, a2, b2, c2, d2);
    CPunkt schnitt;
    if (SchnittpunktKantenXY(schnitt, CKante(a, b), CKante(a2, b2)))
        q = schnitt;
    return q;
}
} // namespace

BOOL CHRBTeilung::SetzeWandEndStiel()
{
    const int nArt = GetArt();
    CWand* pWand = GetWand();
    if (!IstBauvorhabenArt2() || (nArt != kArtEnde && nArt != kArtAnfang) || !pWand)
        return FALSE;
    const CSchichten* pSchichten = pWand->GetVorhandeneSchichten();
    if (!pSchichten)
        return FALSE;
    const bool bAnfang = nArt == kArtAnfang;
    const CPunkt& richtung = GetRichtung();
    const CPunkt normale(-richtung.y, richtung.x, 0.0, FALSE, FALSE);
    int nMethode = 0;
    double dAbstand = 0.0;
    GetWandEndeVorgabe(nMethode, dAbstand);
    CPunkt p1, p2, p3, p4;
    CPunkt p;
    switch (nMethode)
    {
    case kSchicht1:
        pSchichten->BerechneSchichtKontur(1, p1, p2, p3, p4);
        p = bAnfang ? p1 : p2;
        break;
    case kSchicht0Aussen:
        pSchichten->BerechneSchichtKontur(0, p1, p2, p3, p4);
        p = bAnfang ? p3 : p4;
        break;
    case kEcke:
        p = EckPunkt(*pWand, bAnfang) - pSchichten->GetStaerke(0).m_Value * normale;
        break;
    case kAlleSchichten:
        pSchichten->BerechneGesamtKontur(p1, p2, p3, p4);
        p = (bAnfang ? p1 : p2) -
            (pSchichten->GetStaerke(-1).m_Value + pSchichten->GetStaerke(0).m_Value) * normale;
        break;
    default:
        return FALSE;
    }
    CPunkt e = p + (bAnfang ? dAbstand : -dAbstand) * richtung;
    e.z = GetUrsprung().z;
    e.SetPosition(TRUE);
    // Measured along the axis: the outline points lie beside it, across the wall.
    return FuegeTeilungsPunktEin(GetAchsposition(e), TRUE) != nullptr;
}
