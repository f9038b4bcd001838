/*
 * Builds the list of walls a quantity entry measures and answers whether a member or an opening
 * belongs to it. SammleWaende picks the storeys, lets WaendeDesGeschosses append walls by bereich,
 * project kind and roof ground, and then thins out the dormer sides. The two query functions look
 * up wall pointers in that list, so it has to be filled first and is of use only while those walls
 * exist.
 */
#include "model/quantities/WandAuswahl.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"

#include <limits>

namespace
{
// Runs from m_nBase to the upper bound, so the source list may have any base; duplicates are not
// filtered out.
void Anhaengen(CRefObjectArray<CWand>& waende, const CRefObjectArray<CWand>& dazu)
{
    for (int i = dazu.m_nBase; i <= dazu.GetUpperBound(); ++i)
        waende.Add(dazu.GetAt(i));
}

void Hausseiten(const CGeschoss& geschoss, BOOL bGaupen, CRefObjectArray<CWand>& waende)
{
    CRefObjectArray<CWand> seiten(1);
    geschoss.GetHausseiten(seiten, bGaupen, FALSE);
    Anhaengen(waende, seiten);
}

void Innenwaende(const CGeschoss& geschoss, CRefObjectArray<CWand>& waende)
{
    CRefObjectArray<CWand> innen(1);
    geschoss.GetInnenwaende(innen);
    Anhaengen(waende, innen);
}

// A dormer's side is a wall where the dormer built its wall plane: at the front and the cheeks.
bool IstGaupenWand(const CGaupe& gaupe, const CWand& seite)
{
    for (const int nSeite : {1, 4, 2})
        if (gaupe.GetHausseite(nSeite) == &seite)
            return gaupe.GetWandTraegerFlaeche(nSeite) != nullptr;
    return false;
}

// A framed wall: its construction layer is no massive layer.
bool IstGerahmt(CWand& wand)
{
    CSchichten* pSchichten = wand.GetSchichten();
    // Layer 0 is the construction layer. A wall without a layer build-up or without that layer
    // counts as not framed.
    const CSchicht* pKonstruktion = pSchichten ? pSchichten->GetSchicht(0) : nullptr;
    return pKonstruktion && !pKonstruktion->IsMassivschicht();
}

// The storey of the lowest level among those with a framed house side; null when none has one.
CGeschoss* UntersterGerahmterGeschoss(const CRefObjectArray<CGeschoss>& geschosse)
{
    CGeschoss* pUnterster = nullptr;
    double dUnterste = std::numeric_limits<double>::max();
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
    {
        CGeschoss* pGeschoss = geschosse.GetAt(g);
        CRefObjectArray<CWand> seiten(1);
        pGeschoss->GetHausseiten(seiten, FALSE, FALSE);
        bool bGerahmt = false;
        for (int i = 1; i <= seiten.GetSize() && !bGerahmt; ++i)
            bGerahmt = IstGerahmt(*seiten.GetAt(i));
        const CWandhoehe* pHoehe = pGeschoss->GetWandhoehe();
        // A storey without wall heights is taken at level 0.0: it beats one at 2.5 but loses to a
        // framed cellar at -2.4.
        const double dHoehe = pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
        // The strict comparison keeps the earlier storey when two share a level.
        if (bGerahmt && dHoehe < dUnterste)
        {
            pUnterster = pGeschoss;
            dUnterste = dHoehe;
        }
    }
    return pUnterster;
}

// The walls of one storey for the selection.
void WaendeDesGeschosses(int bereich, const CGeschoss& geschoss, bool bDachgrund, bool bHolzrahmenbau,
                         CRefObjectArray<CWand>& waende)
{
    switch (bereich)
    {
    case 1:
        if (!bDachgrund && bHolzrahmenbau)
            Hausseiten(geschoss, FALSE, waende);
        break;
    case 2:
        if (!bDachgrund && bHolzrahmenbau)
            Innenwaende(geschoss, waende);
        break;
    case 3:
    case 6:
        // The project kind is not asked here; SammleWaende later parts 3 from 6 by each dormer's
        // m_Holzrahmen.
        if (bDachgrund)
            Hausseiten(geschoss, TRUE, waende);
        break;
    case 4:
        if (!bHolzrahmenbau && !bDachgrund)
            Hausseiten(geschoss, FALSE, waende);
        break;
    case 5:
        if (!bHolzrahmenbau && !bDachgrund)
            Innenwaende(geschoss, waende);
        break;
    case 8:
        if (bDachgrund)
            Hausseiten(geschoss, TRUE, waende);
        else if (bHolzrahmenbau)
        {
            Hausseiten(geschoss, FALSE, waende);
            Innenwaende(geschoss, waende);
        }
        break;
    case 9:
        if (bDachgrund)
            Hausseiten(geschoss, TRUE, waende);
        else if (!bHolzrahmenbau)
        {
            Hausseiten(geschoss, FALSE, waende);
            Innenwaende(geschoss, waende);
        }
        break;
    default:
        break;
    }
}
} // namespace

void SammleWaende(int bereich, bool nurUnterstes, CRefObjectArray<CWand>& waende)
{
    // Clearing comes before the early return, so a rejected bereich leaves an empty list and not
    // the walls of a previous selection.
    waende.RemoveAll();
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    const bool bBekannt = (bereich >= 1 && bereich <= 6) || bereich == 8 || bereich == 9;
    if (!pBauvorhaben || !bBekannt)
        return;
    const CGeschoss* pDachgrund = pBauvorhaben->GetDachgrundGeschoss();
    const bool bHolzrahmenbau = IstBauvorhabenArt2() != FALSE;
    CRefObjectArray<CGeschoss> geschosse(1);
    pBauvorhaben->GetGeschosse(geschosse, FALSE);
    if (nurUnterstes)
    {
        // When no storey has framed house sides, the list stays empty and no wall is collected.
        CGeschoss* pUnterster = UntersterGerahmterGeschoss(geschosse);
        geschosse.RemoveAll();
        if (pUnterster)
            geschosse.Add(pUnterster);
    }
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
        WaendeDesGeschosses(bereich, *geschosse.GetAt(g), geschosse.GetAt(g) == pDachgrund, bHolzrahmenbau,
                            waende);

    // On the roof ground only the walls of dormers count: with timber framing (3, 8) those of dormers
    // with framing, with traditional framing (6, 9) those of dormers without.
    const bool bHolzrahmenGaupen = bereich == 3 || bereich == 8;
    const bool bFachwerkGaupen = bereich == 6 || bereich == 9;
    // Selections 1, 2, 4 and 5 took nothing from the roof-ground storey, so they need no thinning.
    if (!bHolzrahmenGaupen && !bFachwerkGaupen)
        return;
    // Backwards, because RemoveAt moves the later walls down and a forward loop would skip one
    // after each removal.
    for (int i = waende.GetUpperBound(); i >= waende.m_nBase; --i)
    {
        const CWand* pWand = waende.GetAt(i);
        // A dormer's side is on the roof ground whatever storey its own ground plan names.
        const CGaupe* pGaupe = dynamic_cast<const CGaupe*>(pWand->GetHausGrund());
        // Ordinary walls of other storeys, which 8 and 9 also collect, stay untouched. A
        // roof-ground wall that is no dormer side goes on with pGaupe null and is removed below.
        if (!pGaupe && (!pDachgrund || pWand->GetGeschoss() != pDachgrund))
            continue;
        const bool bBleibt = pGaupe &&
                             (bHolzrahmenGaupen ? pGaupe->m_Holzrahmen != 0 : pGaupe->m_Holzrahmen == 0) &&
                             IstGaupenWand(*pGaupe, *pWand);
        if (!bBleibt)
            waende.RemoveAt(i);
    }
}

bool HolzInWaenden(const CHolz& holz, const CRefObjectArray<CWand>& waende)
{
    const CWand* pWand = holz.GetWand();
    // An index below m_nBase means the wall was not found; a member without a wall belongs to no
    // selection.
    return pWand && waende.Find(pWand) >= waende.m_nBase;
}

bool OeffnungInWaenden(const CAuswechslung& oeffnung, const CRefObjectArray<CWand>& waende)
{
    // The cast gives null for an owner that is no wall, and the opening then counts as outside the
    // selection.
    const CWand* pWand = dynamic_cast<const CWand*>(oeffnung.GetTraegerObjekt());
    return pWand && waende.Find(pWand) >= waende.m_nBase;
}
