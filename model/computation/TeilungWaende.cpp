// The division's positions against the walls under its plane: outside and inside the house sides,
// left and right of the inner walls, as the roof settings' wall rules ask.
#include "model/computation/TeilungWaende.h"

#include "core/ProgramExceptions.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <utility>

namespace
{
// The wall rules of the settings; without settings every switch is off and every distance 0.0.
struct SWandRegeln
{
    bool bAussen = false;
    bool bInnen = false;
    bool bLinks = false;
    bool bRechts = false;
    double dAussen = 0.0;
    double dInnen = 0.0;
    double dLinks = 0.0;
    double dRechts = 0.0;
};

SWandRegeln LiesWandRegeln()
{
    const CDachEinstellungen* p = GetEinstellungen<CDachEinstellungen>();
    if (!p)
        return {};
    using E = CDachEinstellungen;
    return {p->IsFSWANDFlag(E::kFSWAND_AWaussen_einbauen),
            p->IsFSWANDFlag(E::kFSWAND_AWinnen_einbauen),
            p->IsFSWANDFlag(E::kFSWAND_IWlinks_einbauen),
            p->IsFSWANDFlag(E::kFSWAND_IWrechts_einbauen),
            p->m_FSWAND_AWaussen,
            p->m_FSWAND_AWinnen,
            p->m_FSWAND_IWlinks,
            p->m_FSWAND_IWrechts};
}

// The current storey, else the project's storey with the highest lower wall height, the first of
// equal ones.
CGeschoss* WaehleGeschoss()
{
    if (CGeschoss* pAktuell = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss())
        return pAktuell;
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    if (!pProjekt)
        return nullptr;
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, FALSE);
    CGeschoss* pGewaehlt = nullptr;
    double dHoechste = 0.0;
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
    {
        CGeschoss* pGeschoss = geschosse.GetAt(i);
        const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
        if (!pHoehe)
            continue;
        const double dHoehe = pHoehe->GetUntereHoehe();
        if (!pGewaehlt || dHoehe > dHoechste)
        {
            pGewaehlt = pGeschoss;
            dHoechste = dHoehe;
        }
    }
    return pGewaehlt;
}

// The line a to b dropped onto the carrier plane; whether it crosses one of the set's areas, and
// the dropped start.
BOOL LiegtUeberFlaeche(const CTraegerFlaeche& flaeche, const CGesbeFla& set, const CPunkt& a, const CPunkt& b,
                       CPunkt& anfang)
{
    anfang = flaeche.ProjizierePunkt(a);
    const CPunkt ende = flaeche.ProjizierePunkt(b);
    if (anfang.Abstand(ende) <= GeoEps())
        return FALSE;
    const CKante linie(anfang, ende, TRUE);
    for (int i = set.m_nBase; i <= set.GetUpperBound(); ++i)
    {
        CRefObjectArray<CObjKante> teile;
        if (const CTraegerFlaeche* pArea = set.GetAt(i);
            pArea && pArea->SchneideKante(linie, teile) && teile.GetSize())
            return TRUE;
    }
    return FALSE;
}

// The plan direction of the line a to b as a unit vector, left as it is when shorter than the
// tolerance.
CPunkt Richtung(const CPunkt& a, const CPunkt& b)
{
    CPunkt d = b - a;
    d.SetPosition(FALSE);
    d.Normiere();
    return d;
}
} // namespace

void SammleWaende(CRefObjectArray<CWand>& hausseiten, CRefObjectArray<CWand>& innenwaende)
{
    if (const CGeschoss* pGeschoss = WaehleGeschoss())
        pGeschoss->GetHausseitenUndInnenwaende(hausseiten, innenwaende);
}

void CTeilung::SetzeAussenwandPositionen(const CGesbeFla& set)
{
    const SWandRegeln regeln = LiesWandRegeln();
    if (!regeln.bAussen && !regeln.bInnen)
        return;
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        ThrowNullPointer();
    if (pFlaeche->GetArt() == CTraegerFlaeche::kArtDachArt3)
        return;
    CRefObjectArray<CWand> seiten;
    CRefObjectArray<CWand> innenwaende;
    SammleWaende(seiten, innenwaende);
    const double h = GetHalbeBreite();
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
    {
        CWand* pSeite = seiten.GetAt(i);
        const CPunkt a = pSeite->GetStartPunkt();
        const CPunkt b = pSeite->GetEndPunkt();
        const CPunkt d = Richtung(a, b);
        if (!IstRechtwinklig(d, GetRichtung()))
            continue;
        // The side's plan normal to its left points from its outer face into the building.
        const CPunkt n(-d.y, d.x, 0.0, FALSE, FALSE);
        CPunkt p;
        if (regeln.bAussen && LiegtUeberFlaeche(*pFlaeche, set, a, b, p))
            FuegeTeilungsPunktEin(GetAchsposition(p - (h + regeln.dAussen) * n), TRUE);
        const double t = pSeite->GetWandstaerke();
        if (regeln.bInnen && LiegtUeberFlaeche(*pFlaeche, set, a + t * n, b + t * n, p))
            FuegeTeilungsPunktEin(GetAchsposition(p + (h + regeln.dInnen) * n), TRUE);
    }
}

void CTeilung::SetzeInnenwandPositionen(const CGesbeFla& set)
{
    const CTraegerFlaeche* pBezug = set.GetBezugsFlaeche();
    const SWandRegeln regeln = LiesWandRegeln();
    if ((pBezug && pBezug->GetArt() == CTraegerFlaeche::kArtDachArt3) || (!regeln.bLinks && !regeln.bRechts))
        return;
    CRefObjectArray<CWand> seiten;
    CRefObjectArray<CWand> innenwaende;
    SammleWaende(seiten, innenwaende);
    const double h = GetHalbeBreite();
    for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
    {
        CWand* pWand = innenwaende.GetAt(i);
        const CPunkt anfang1 = pWand->GetA();
        if (!IstRechtwinklig(Richtung(anfang1, pWand->GetB()), GetRichtung()))
            continue;
        double a = GetAchsposition(anfang1);
        double b = GetAchsposition(pWand->GetC());
        if (a > b)
            std::swap(a, b);
        if (regeln.bLinks)
            FuegeTeilungsPunktEin(a - h - regeln.dLinks, TRUE);
        if (regeln.bRechts)
            FuegeTeilungsPunktEin(b + h + regeln.dRechts, TRUE);
    }
}
