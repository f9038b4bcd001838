// The frame of a double tie's position and whether the position is suppressed.
//
// The ties run square to the level lines of the tie-beam division's reference roof plane: X at the
// plan angle r + pi/2 of that plane, Y a quarter turn further, Z up, at the position's place on the
// division's axis. A position is kept when
//   a. a roof lies under it: one of the two lines 200 m long along the tie at the floor of the
//      active storey, at both faces of the tie, cuts a carrier plane of the building;
//   b. its kind is on in the division's mask (bits 1, 2 and 4 for the kinds 1, 2 and 4; every other
//      kind is on);
//   c. for a division that hangs on an edge position, the tie's width overlaps one of that
//      position's members along the reference plane;
// and the pattern's inversion turns the answer over. A suppressed position builds no members.
#include "model/positions/Zange.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"

#include <algorithm>
#include <cmath>

namespace
{
// Half the length of the floor lines.
constexpr double kBodenLinieHalbeLaenge = 100.0;

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0, FALSE, FALSE);
}

// The division position on a tie-beam division with a reference plane, or null.
const CZangenTeilung* ZangenTeilungMitBezug(const CBasePosition& position, CTeilungsPosition*& pPosition)
{
    pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const auto* pTeilung = pPosition ? dynamic_cast<const CZangenTeilung*>(pPosition->GetTeilung()) : nullptr;
    return pTeilung && pTeilung->GetBezugsTraegerFlaeche() ? pTeilung : nullptr;
}

// Whether one of the lines cuts a carrier plane of the building.
bool TrifftTraegerFlaeche(const CKante& a, const CKante& b)
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        CRefObjectArray<CObjKante> teile;
        if (pFlaeche && (pFlaeche->SchneideKante(a, teile) > 0 || pFlaeche->SchneideKante(b, teile) > 0))
            return true;
    }
    return false;
}

// Whether [dVon, dBis] along the reference plane overlaps one of the edge position's members.
bool UeberlapptKantenHolz(const CKantenPosition& kante, const CTraegerFlaeche& bezug, double dVon,
                          double dBis)
{
    for (int i = 1; i <= kante.GetHolzAnzahl(); ++i)
    {
        const CHolz* pHolz = kante.GetHolzNr(i);
        if (!pHolz)
            continue;
        CPunkt a;
        CPunkt b;
        pHolz->HuellKoerper(a, b);
        TransformiereZwischenObjekten(a, nullptr, &bezug);
        TransformiereZwischenObjekten(b, nullptr, &bezug);
        if (std::min(a.x, b.x) <= dBis && dVon <= std::max(a.x, b.x))
            return true;
    }
    return false;
}
} // namespace

BOOL CZange::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    CTeilungsPosition* pPosition = nullptr;
    const CZangenTeilung* pTeilung = ZangenTeilungMitBezug(position, pPosition);
    if (!pTeilung)
        return FALSE;
    const double r = pTeilung->GetBezugsTraegerFlaeche()->GetRichtung();
    x = Waagerecht(r + kPi / 2);
    y = Waagerecht(r + kPi);
    z = CPunkt(0.0, 0.0, 1.0, FALSE, FALSE);
    bezug = pTeilung->GetUrsprung() + pPosition->GetPosition() * pTeilung->GetRichtung();
    bezug.SetPosition(TRUE);
    pPosition->SetzeNurFlaeche(IstSichtbar(*pPosition, bezug, x, y) ? 0 : 1);
    return TRUE;
}

BOOL CZange::IstSichtbar(CTeilungsPosition& position, const CPunkt& bezug, const CPunkt& x,
                         const CPunkt& y) const
{
    const auto& teilung = static_cast<const CZangenTeilung&>(*position.GetTeilung());
    const double w = GetBreiteMass();
    const CPunkt p(bezug.x, bezug.y, CZangenDienste::Get().GetAktivesGeschossHoehe());
    const CPunkt l = kBodenLinieHalbeLaenge * x;
    const CPunkt s = (w / 2) * y;
    position.SetOhneDach(!TrifftTraegerFlaeche(CKante(p - l - s, p + l - s), CKante(p - l + s, p + l + s)));

    bool bSichtbar = !position.IstOhneDach();
    if (bSichtbar)
        switch (position.GetLage())
        {
        case kArtLinks:
        case kArtRechts:
        case kArtBenutzer:
            bSichtbar = (teilung.GetLagen() & position.GetLage()) != 0;
            break;
        default:
            break;
        }
    if (bSichtbar && teilung.IsFirstZange())
    {
        const CKantenPosition* pKante = teilung.FindeKantenPosition();
        const double v = position.GetPosition();
        bSichtbar =
            pKante && UeberlapptKantenHolz(*pKante, *teilung.GetBezugsTraegerFlaeche(), v - w / 2, v + w / 2);
    }
    if (m_Umkehren.m_Value != 0)
        bSichtbar = !bSichtbar;
    return bSichtbar;
}

BOOL IstStandardZange(const CBasePosition& position)
{
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    return pPosition && pPosition->GetLage() == CZange::kArtStandard;
}
