/*
 * Recalculates dormers against the current carrier body and flags what a change to them affects. A
 * dormer's sides are bound to their carrier planes first, then its walls and purlins are updated,
 * and last the edge positions, purlins and divisions of the dormer and of the roof beneath it are
 * flagged for the calculation. Dormers are chosen by m_nMarkiert unless a list is given;
 * MarkiereGaupenWaende clears that flag, so BerechneGaupen with null finds them only if it runs
 * earlier. Apart from BerechneBogenGaupen, which ignores the flag, the work needs a carrier body
 * and is skipped without one.
 */
#include "model/computation/object/GesamtBerechnung.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/dormers/GaupenWaende.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Gaupe.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"

namespace
{
// Side 1 is the front wall, 4 the left cheek and 2 the right one, the numbering
// CGaupe::AktualisiereWandflaechen uses as well.
constexpr int kGaupenSeiten[] = {1, 4, 2};
// The carrier-edge kind between two roof planes that meet at an angle.
constexpr int kKanteZwischenDachflaechen = 2;

// The first plane of the object's identity in the carrier body; null for none.
CTraegerFlaeche* ErsteFlaeche(const CTraegerMultiPlane& koerper, const CKennungsObject* pObjekt)
{
    const CTraegerPtrArray* pFlaechen = pObjekt ? koerper.FindKennungsListe(pObjekt) : nullptr;
    return pFlaechen && pFlaechen->GetSize() > 0 ? pFlaechen->GetAt(pFlaechen->m_nBase) : nullptr;
}

// The marked dormers of the current storey.
std::vector<CGaupe*> MarkierteGaupen()
{
    // The result is a separate list, so a caller can clear m_nMarkiert while going through it.
    // Without a current storey it is empty.
    std::vector<CGaupe*> gaupen;
    CRefObjectArray<CGaupe> alle;
    if (const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
        pAktuell && pAktuell->GetGaupen(alle))
        for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
            if (CGaupe* pGaupe = alle.GetAt(i); pGaupe && pGaupe->m_nMarkiert)
                gaupen.push_back(pGaupe);
    return gaupen;
}

void AddOhneDoppelte(Feld_Ptr<CTeilung>& teilungen, CTeilung* pTeilung)
{
    // Find gives an index below m_nBase when the division is not in the array. A null division is
    // dropped here, so callers can pass a lookup result on untested.
    if (pTeilung && teilungen.Find(pTeilung) < teilungen.m_nBase)
        teilungen.Add(pTeilung);
}
} // namespace

// Null stands for the marked dormers of the current storey, whereas an empty array computes
// nothing. The marks are left set here.
void CGesamtBerechnung::BerechneGaupen(const Feld_Ptr<CGaupe>* pGaupen)
{
    if (!pGaupen)
    {
        for (CGaupe* pGaupe : MarkierteGaupen())
            BerechneGaupe(*pGaupe);
        return;
    }
    for (int i = pGaupen->m_nBase; i <= pGaupen->GetUpperBound(); ++i)
        if (CGaupe* pGaupe = pGaupen->GetAt(i))
            BerechneGaupe(*pGaupe);
}

void CGesamtBerechnung::BerechneGaupe(CGaupe& gaupe)
{
    if (!m_pTraegerMultiPlane)
        return;
    // The sides must be bound first: the carrier body may hold other planes than at the last run,
    // and the walls and purlins are worked out after it.
    BindeGaupenSeiten(gaupe);
    ::BerechneGaupenWaende(gaupe);
    gaupe.AktualisierePfetten();
    if (gaupe.IsBogenGaupe())
        gaupe.AktualisiereKehlbohlen();

    CTraegerPtrArray dachflaechen;
    SammleGaupenDachflaechen(dachflaechen, gaupe);
    // The plane on one side of an edge can be null, which counts as not belonging to the dormer.
    const auto istGaupenDach = [&](const CTraegerFlaeche* pFlaeche)
    { return pFlaeche && dachflaechen.Find(pFlaeche) >= dachflaechen.m_nBase; };
    // The edge positions between the dormer's roof planes and the roofs they meet.
    CTypIter<CKantenPosition> iter(FALSE);
    // The exact class is compared, so positions of derived classes are passed over. One dormer
    // plane on either side of the edge is enough to flag the position.
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetRuntimeClass() == RUNTIME_CLASS(CKantenPosition))
            if (const CTraegerKante* pKante = pPosition->GetTraegerKante();
                pKante && pKante->GetArt() == kKanteZwischenDachflaechen &&
                (istGaupenDach(pKante->GetFlaecheP()) || istGaupenDach(pKante->GetFlaecheQ())))
                SetGeaendert(pPosition, 1);
    for (const int nSeite : kGaupenSeiten)
        if (const CTraegerFlaeche* pSeite = ErsteFlaeche(*m_pTraegerMultiPlane, gaupe.GetHausseite(nSeite)))
            m_Buffer.MarkierePositionen(pSeite, {IDS_KIND_PURLIN});
    if (CBasePosition* pPosition = gaupe.GetPosition())
        SetGeaendert(pPosition, 1);
    // The divisions of the dormer's own roof planes are flagged here, those of the roof it stands
    // on in MarkiereDachTeilungen.
    for (int i = dachflaechen.m_nBase; i <= dachflaechen.GetUpperBound(); ++i)
        SetBerechnen(FindeTeilungZuKennung(dachflaechen.GetAt(i)), 1);
    MarkiereDachTeilungen(gaupe);
}

void CGesamtBerechnung::BindeGaupenSeiten(CGaupe& gaupe)
{
    if (!m_pTraegerMultiPlane)
        return;
    for (const int nSeite : kGaupenSeiten)
    {
        CKonstruktionsDachflaechenDialogTyp* pDefinition = gaupe.GetDachflaechenTyp(nSeite);
        CFlaechenPosition* pPfette = pDefinition ? pDefinition->GetPfettenPosition() : nullptr;
        // A side without a purlin position or without a carrier plane is skipped whole, so its
        // rafter division keeps the plane it had.
        CTraegerFlaeche* pFlaeche = pPfette ? ErsteFlaeche(*m_pTraegerMultiPlane, pDefinition) : nullptr;
        if (!pFlaeche)
            continue;
        pPfette->SetTraegerFlaeche(pFlaeche);
        if (CTeilung* pSparren = pDefinition->GetSparrenTeilung())
            pSparren->SetTraegerFlaeche(pFlaeche);
    }
}

// Appends to the array without emptying it and returns how many planes were added. A plane belongs
// to the dormer when its definition's house ground is this very object, compared by address.
int CGesamtBerechnung::SammleGaupenDachflaechen(CTraegerPtrArray& flaechen, const CGaupe& gaupe) const
{
    int nAnzahl = 0;
    if (!m_pTraegerMultiPlane)
        return nAnzahl;
    const CTraegerMultiPlane& koerper = *m_pTraegerMultiPlane;
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i))
            if (const CKonstruktionsDachflaechenDialogTyp* pDefinition =
                    pFlaeche->GetKonstruktionsDachflaechenDialogTyp();
                pDefinition && pDefinition->GetHausGrund() == &gaupe)
            {
                flaechen.Add(pFlaeche);
                ++nAnzahl;
            }
    return nAnzahl;
}

void CGesamtBerechnung::MarkiereDachTeilungen(const CGaupe& gaupe)
{
    const CDachflaechenDialogTyp* pUnter = gaupe.GetDachflaechenPtr();
    if (!m_pTraegerMultiPlane || !pUnter)
        return;
    Feld_Ptr<CTeilung> teilungen;
    const CTraegerMultiPlane& koerper = *m_pTraegerMultiPlane;
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const CDachflaechenDialogTyp* pDefinition = pFlaeche ? pFlaeche->GetDachflaechenDialogTyp() : nullptr;
        // The roof plane under the dormer can be split into further ones that name it as their
        // main plane; they count too. A definition that is not null implies a plane, so pFlaeche
        // needs no second test. Several planes may lead to the same division, which is then
        // entered once.
        if (pDefinition && pFlaeche->IsDachflaeche() &&
            (pDefinition == pUnter || pDefinition->GetHauptflaeche() == pUnter))
            AddOhneDoppelte(teilungen, FindeTeilungZuKennung(pFlaeche));
    }
    // The list is widened before the collar ties are collected from it, so that the ties of the
    // added divisions are found as well.
    ErweitereTeilungen(teilungen);
    Feld_Ptr<CZangenTeilung> zangen;
    SammleZangenTeilungen(zangen, teilungen);
    for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        SetBerechnen(teilungen.GetAt(i), 1);
    for (int i = zangen.m_nBase; i <= zangen.GetUpperBound(); ++i)
        SetBerechnen(zangen.GetAt(i), 1);
}

void CGesamtBerechnung::MarkiereGaupenWaende()
{
    if (!m_pTraegerMultiPlane)
        return;
    for (CGaupe* pGaupe : MarkierteGaupen())
    {
        BindeGaupenSeiten(*pGaupe);
        pGaupe->AktualisiereWaende();
        // The mark is used up here; a second call does nothing for this dormer until it is marked
        // again.
        pGaupe->m_nMarkiert = 0;
        for (const int nSeite : kGaupenSeiten)
            if (const CTraegerFlaeche* pWand = pGaupe->GetWandTraegerFlaeche(nSeite))
            {
                m_Buffer.MarkiereTeilungen(pWand, IDS_KIND_STUD);
                m_Buffer.MarkierePositionen(pWand, {IDS_KIND_SILL});
                for (const UINT nGefach : {IDS_KIND_STRUT, IDS_KIND_NOG, IDS_KIND_WALL_BRACE})
                    m_Buffer.MarkiereGefachPositionen(pWand, nGefach);
            }
    }
}

// Goes over the house grounds of the current storey, their sides and the dormers on each side, and
// updates the arched ones whether marked or not. Sides and dormers are counted from 1, unlike the
// arrays, which start at m_nBase.
void CGesamtBerechnung::BerechneBogenGaupen()
{
    const CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    CRefObjectArray<CHausGrund> hausGruende;
    if (!pGeschoss)
        return;
    pGeschoss->GetHausGruende(hausGruende);
    for (int h = hausGruende.m_nBase; h <= hausGruende.GetUpperBound(); ++h)
        if (const CHausGrund* pHausGrund = hausGruende.GetAt(h))
            for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
                if (const CKonstruktionsDachflaechenDialogTyp* pDefinition =
                        pHausGrund->GetDachflaechenTyp(n))
                    for (int g = 1; g <= pDefinition->GetGaupenAnzahl(); ++g)
                        if (CGaupe* pGaupe = pDefinition->GetGaupe(g); pGaupe && pGaupe->IsBogenGaupe())
                            pGaupe->AktualisiereBoegen();
}
