#include "cnc/records/MaschinenBohrung.h"

#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/solids/BohrMultiPlane.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A drilling of this radius or less is no drilling for a machine.
constexpr double kKleinsterRadius = 0.0005;
// How far a drilling may start beyond either end of the member.
constexpr double kUeberstand = 0.001;
} // namespace

CMaschinenBohrung* CMaschinenBohrung::Erzeuge(const CBohrMultiPlane& bohrung, CMaschinenUebergabe& uebergabe)
{
    CMaschinenSaetze* pListe = uebergabe.GetMaschinenListe();
    if (!pListe)
        return nullptr;
    const CPunkt start = uebergabe.InHolzSystem(bohrung.GetStartPunkt());
    const CPunkt ende = uebergabe.InHolzSystem(bohrung.GetEndPunkt());
    const double r = bohrung.GetDurchmesser() / 2.0;
    const double dLaenge = uebergabe.GetLaenge();
    const double dBreite = uebergabe.GetBreite();
    const double dHoehe = uebergabe.GetHoehe();
    if (!(r > kKleinsterRadius) || start.x < -kUeberstand || start.x > dLaenge + kUeberstand)
        return nullptr;

    auto pSatz = std::make_unique<CMaschinenBohrung>();
    const CPunkt d = ende - start;
    const double ax = std::fabs(d.x);
    const double ay = std::fabs(d.y);
    const double az = std::fabs(d.z);
    if (az > ay && az > ax)
    {
        // From above or below: it must meet the member across its width.
        if (start.y + r < 0.0 || start.y - r > dBreite)
            return nullptr;
        const bool bVonOben = start.z >= ende.z;
        pSatz->m_nSeite = bVonOben ? kOben : kUnten;
        pSatz->m_dTiefe = std::min(bVonOben ? dHoehe - ende.z : ende.z, dHoehe);
        pSatz->m_nCode = kCodeSeite;
    }
    else if (ay > az && ay > ax)
    {
        // Across: it must meet the member in its height.
        if (start.z + r < 0.0 || start.z - r > dHoehe)
            return nullptr;
        const bool bVonRechts = start.y < ende.y;
        pSatz->m_nSeite = bVonRechts ? kRechts : kLinks;
        pSatz->m_dTiefe = std::min(bVonRechts ? ende.y : dBreite - ende.y, dBreite);
        pSatz->m_nCode = kCodeSeite;
    }
    else
    {
        // Along the member, from the end it starts nearer to.
        pSatz->m_dTiefe = d.Betrag();
        pSatz->m_nSeite = std::fabs(dLaenge - start.x) > std::fabs(start.x) ? kAnfang : kEnde;
        pSatz->m_nCode = kCodeLaengs;
    }
    pSatz->m_Position = start;
    pSatz->m_dDurchmesser = bohrung.GetDurchmesser();
    pListe->push_back(std::move(pSatz));
    return static_cast<CMaschinenBohrung*>(pListe->back().get());
}
