/*
 * Walks the ground plans, sides and roof-plane definitions of a storey and gathers dormers, linked
 * definitions or carrier planes on the way. Two small templates do the walking for the current
 * storey, and the dormer list and the search for linked definitions nest them, so both see the
 * same order. A dormer's number is simply its place in that list. The walk over the layer
 * definitions is given its storey and loops by itself, because it also visits sprockets, following
 * planes and dormer sides.
 */
#include "model/openings/GeschossAbfragen.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <utility>

namespace
{
// The current storey's ground plans in order; none without a project or storey.
template <class F> void JederHausGrundDesGeschosses(F&& f)
{
    // Without a project the storey is not asked for. A null storey ends the loop at its first
    // test.
    const CGeschoss* pGeschoss = GetBauvorhaben() ? GetDachgrundGeschoss() : nullptr;
    for (int i = 1; pGeschoss && i <= pGeschoss->GetAnzahlHausGruende(); ++i)
        if (CHausGrund* pHausGrund = pGeschoss->GetHausGrund(i))
            f(*pHausGrund);
}

// Every side's definition of the ground plan, from side 1.
template <class F> void JedeDefinition(const CHausGrund& hausGrund, F&& f)
{
    for (int n = 1; n <= hausGrund.GetAnzahlHausseiten(); ++n)
        if (CKonstruktionsDachflaechenDialogTyp* pDefinition = hausGrund.GetDachflaechenTyp(n))
            f(*pDefinition);
}

// The dormer sides whose definitions carry roof layers.
constexpr int kSchichtGaupenSeiten[] = {4, 2, 1};

// A null wall or one of another type fails the cast and is passed over, so callers may hand in
// what they looked up without testing it.
void FuerDefinition(CWand* pWand, const std::function<void(CDachflaechenDialogTyp&)>& f)
{
    if (auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(pWand))
        f(*pDefinition);
}

// Corners between 2.0 and 5.0 give 3.5. A null plane throws, so a null entry in the list being
// sorted ends the sort as soon as it is compared.
double MittlereHoehe(const CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        ThrowNullPointer();
    double dMin = 0.0, dMax = 0.0;
    pFlaeche->GetHoehenbereich(dMin, dMax);
    return (dMin + dMax) / 2;
}
} // namespace

int GetAlleGaupen(CRefObjectArray<CGaupe>& gaupen)
{
    gaupen.RemoveAll();
    JederHausGrundDesGeschosses(
        [&](const CHausGrund& hausGrund)
        {
            JedeDefinition(hausGrund,
                           [&](const CKonstruktionsDachflaechenDialogTyp& definition)
                           {
                               for (int k = 1; k <= definition.GetGaupenAnzahl(); ++k)
                                   if (CGaupe* pGaupe = definition.GetGaupe(k))
                                       gaupen.Add(pGaupe);
                           });
        });
    return static_cast<int>(gaupen.GetSize());
}

int GetGaupenNummer(const CGaupe* pGaupe)
{
    // The list is built afresh for each question, so numbering many dormers one by one repeats the
    // whole walk. Null dormers never enter the list, hence a null argument gives 0.
    CRefObjectArray<CGaupe> gaupen;
    GetAlleGaupen(gaupen);
    for (int i = 0; i < gaupen.GetSize(); ++i)
        if (gaupen.GetAt(gaupen.m_nBase + i) == pGaupe)
            return i + 1;
    return 0;
}

int GetDachflaechenNummer(CDachflaechenDialogTyp* pDefinition)
{
    int nNummer = 0;
    // The number is assigned only once the call has returned, so an exception leaves the 0 from
    // above.
    SwallowExceptions([&] { nNummer = pDefinition ? pDefinition->GetLaufendeNummer() : 0; },
                      "Exception in GetDachflaechenNummer()");
    return nNummer;
}

CTraegerFlaeche* GetHausseitenTraegerFlaeche(CHausGrund* pHausGrund, int nSeite)
{
    const CKonstruktionsDachflaechenDialogTyp* pDefinition =
        pHausGrund ? pHausGrund->GetDachflaechenTyp(nSeite) : nullptr;
    return pDefinition ? pDefinition->GetTraegerFlaeche() : nullptr;
}

int SammleVerbundeneDachflaechen(CArray<CDachflaechenDialogTyp*>& verbundene,
                                 CKonstruktionsDachflaechenDialogTyp* pDefinition)
{
    if (!pDefinition)
        return static_cast<int>(verbundene.GetSize());
    const int nSeite = pDefinition->GetSeitenIndex();
    JederHausGrundDesGeschosses(
        [&](const CHausGrund& hausGrund)
        {
            JedeDefinition(hausGrund,
                           [&](CKonstruktionsDachflaechenDialogTyp& definition)
                           {
                               // Only the side number is compared, not the ground plan it belongs
                               // to. The array is not emptied first, so a second call with the
                               // same array adds the same definitions again.
                               if (definition.GetVMTWert() == nSeite)
                                   verbundene.Add(&definition);
                           });
        });
    return static_cast<int>(verbundene.GetSize());
}

int SortiereTraegerFlaechenNachHoehe(Feld_Ptr<CTraegerFlaeche>& flaechen, const CKennungsObject* pBesitzer)
{
    // Planes already in the array stay there, are sorted along with the new ones and count in the
    // result.
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return 0;
    if (const CTraegerPtrArray* pListe = pKoerper->FindKennungsListe(pBesitzer))
        for (int i = pListe->m_nBase; i <= pListe->GetUpperBound(); ++i)
            flaechen.Add(pListe->GetAt(i));
    // By exchange, as the lists and drawings that read the order have always had it.
    for (int i = flaechen.m_nBase; i < flaechen.GetUpperBound(); ++i)
        for (int j = i + 1; j <= flaechen.GetUpperBound(); ++j)
            if (MittlereHoehe(flaechen.GetAt(i)) > MittlereHoehe(flaechen.GetAt(j)))
            {
                // Equal heights do not exchange directly, yet they can change order: with A and B
                // at 2 and C at 1, C changes places with A and the result is C, B, A. Another
                // sorting method could therefore give another order.
                CTraegerFlaeche* pI = flaechen.GetAt(i);
                flaechen.SetAt(i, flaechen.GetAt(j));
                flaechen.SetAt(j, pI);
            }
    return static_cast<int>(flaechen.GetSize());
}

void FuerJedeSchichtDefinition(const CGeschoss& geschoss,
                               const std::function<void(CDachflaechenDialogTyp&)>& f)
{
    CRefObjectArray<CHausGrund> hausGruende(1);
    geschoss.GetHausGruende(hausGruende);
    for (int g = hausGruende.m_nBase; g <= hausGruende.GetUpperBound(); ++g)
    {
        const CHausGrund* pHausGrund = hausGruende.GetAt(g);
        for (int s = 1; pHausGrund && s <= pHausGrund->GetAnzahlHausseiten(); ++s)
        {
            CWand* pSeite = pHausGrund->GetHausseite(s);
            // Comes before the narrower cast below: a side that is a plain roof-plane definition
            // is still handed over, it just has no sprockets, following planes or dormers to
            // visit.
            FuerDefinition(pSeite, f);
            const auto* pKonstruktion = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pSeite);
            if (!pKonstruktion)
                continue;
            for (int n = 1; n <= pKonstruktion->GetAufschieblingAnzahl(); ++n)
                FuerDefinition(pKonstruktion->GetAufschiebling(n), f);
            for (int n = 1; n <= pKonstruktion->GetFolgeflaechenAnzahl(); ++n)
                FuerDefinition(pKonstruktion->GetFolgeflaeche(n), f);
            for (int n = 1; n <= pKonstruktion->GetGaupenAnzahl(); ++n)
                if (const CGaupe* pGaupe = pKonstruktion->GetGaupe(n);
                    pGaupe && !CTraegerFlaeche::IsBogenGaupe(*pGaupe))
                    for (int nSeite : kSchichtGaupenSeiten)
                        FuerDefinition(pGaupe->GetHausseite(nSeite), f);
        }
    }
}
