// The conversion of projects of versions 1 to 7, whose inner walls were sub-sides of the sides.
#include "model/groundplan/Bauvorhaben.h"

#include "model/groundplan/AltWandDaten.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Seriennummer.h"

#include <algorithm>
#include <vector>

namespace
{
// The wall is held by reference because the array it is collected in ends with each side's step of
// the loop. The holder is a plain pointer and is not kept alive from here.
struct CTeilwand
{
    CRefPointer<CWand> pWand;
    // The side whose record held it: its parent when it names no wall of its own.
    CWand* pTraeger;
};

// The wall a sub-side stood against, else the side that held it.
CWand* AltParent(const CTeilwand& teilwand)
{
    // Missing old data, an empty connection and a connection to something other than a wall all
    // lead to the holder.
    const CAltWandDaten* pAlt = teilwand.pWand->GetAltDaten();
    if (CWand* pWand = pAlt ? dynamic_cast<CWand*>(static_cast<CObject*>(pAlt->m_pAnschluss)) : nullptr)
        return pWand;
    return teilwand.pTraeger;
}
} // namespace

// The sub-sides are first gathered from all sides of the roof ground, then sorted, then replaced
// one by one by inner walls. The answer tells whether there was anything to convert; the flag is
// cleared at the end, so a second call does nothing.
BOOL CBauvorhaben::KonvertiereAlteTeilwaende()
{
    const BOOL bWar = m_bKonvertieren;
    if (!bWar)
        return FALSE;
    SetSeriennummer(0);
    std::vector<CTeilwand> teilwaende;
    if (CGeschoss* pDachgrund = GetDachgrundGeschoss())
        for (int g = pDachgrund->GetAnzahlHausGruende(); g >= 1; --g)
        {
            CHausGrund* pHausGrund = pDachgrund->GetHausGrund(g);
            if (!pHausGrund)
                continue;
            for (int s = pHausGrund->GetAnzahlHausseiten(); s >= 1; --s)
                if (CWand* pSeite = pHausGrund->GetHausseite(s))
                {
                    CRefObjectArray<CWand> seiten;
                    pSeite->UebernimmAlteTeilwaende(seiten);
                    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
                        teilwaende.push_back({seiten.GetAt(i), pSeite});
                }
            pHausGrund->VerwerfeDachKurve();
        }
    // The loop below looks only at later entries when it passes on a new inner wall, so a sub-side
    // must come after the wall it stands against. Equal numbers keep the order in which they were
    // gathered.
    std::stable_sort(teilwaende.begin(), teilwaende.end(), [](const CTeilwand& a, const CTeilwand& b)
                     { return a.pWand->m_nNummer < b.pWand->m_nNummer; });
    for (std::size_t i = 0; i < teilwaende.size(); ++i)
    {
        CWand& alt = *teilwaende[i].pWand;
        CWand* pParent = AltParent(teilwaende[i]);
        if (!pParent)
            continue;
        const CAltWandDaten* pDaten = alt.GetAltDaten();
        // A sub-side without old data is placed at distance 0.
        const double dAbstand = pDaten ? static_cast<double>(pDaten->m_Abstand) : 0.0;
        CRefPointer<CInnenWand> pInnenWand(new CInnenWand(alt.m_Wandstaerke, alt.GetLaenge(), alt.GetWinkel(), pParent,
                                                          alt.GetAltBezugsEcke(), 0, dAbstand, 0.0, FALSE));
        // The sub-sides that stood against this one stand against its inner wall now.
        for (std::size_t j = i + 1; j < teilwaende.size(); ++j)
            if (AltParent(teilwaende[j]) == &alt)
            {
                teilwaende[j].pWand->SetAltInnenWand(pInnenWand);
                teilwaende[j].pTraeger = pInnenWand;
            }
        pParent->AddInnenWand(pInnenWand);
    }
    m_pAlterDachKoerper = nullptr;
    m_bKonvertieren = FALSE;
    return bWar;
}

// The sides are gathered into an array of their own first, so the walk does not depend on the
// storeys' lists while the sides work.
void CBauvorhaben::UebertrageBezugAlterInnenwaende()
{
    CRefObjectArray<CWand> seiten;
    GetHausseiten(seiten, FALSE, TRUE);
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
        if (CWand* pSeite = seiten.GetAt(i))
            pSeite->UebertrageBezug();
}
