/*
 * Copies corner points off the outlines of wall faces and builds a carrier plane from each face's
 * points. The member function picks the current storey, empties the target and passes it on; the
 * free function itself just appends, so a direct caller clears its list first. Both take the same
 * switch between outer outline and holes.
 */
#include "model/computation/object/UmrissTraegerFlaechen.h"

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandFlaeche.h"

namespace
{
// A new point at the start of each edge of the curve, in its order.
void HaengeEckenAn(const CKurve& kurve, CRefObjectArray<CObjPunkt>& punkte)
{
    // Each edge gives its start alone, so a closed outline of 4 edges gives 4 points and no corner
    // twice.
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        if (const CObjPunkt* pA = kurve.GetKante(i, TRUE)->GetAnfangsPunkt(&kurve))
            punkte.Add(new CObjPunkt(static_cast<const CPunkt&>(*pA)));
}
} // namespace

void BildeUmrissTraegerFlaechen(CGeschoss& geschoss, CRefObjectArray<CTraegerFlaeche>& ziel, BOOL bLoecher)
{
    const CWandFlaechenListe& flaechen = geschoss.GetWandFlaechen(CGeschoss::kNurHausseiten);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CWandFlaeche* pWandFlaeche = flaechen.GetAt(i);
        if (!pWandFlaeche || !pWandFlaeche->GetAussenKurve())
            continue;
        // The list is new for each face; two rectangular holes in one face put 8 points into one
        // plane.
        CRefObjectArray<CObjPunkt> punkte(1);
        if (!bLoecher)
            HaengeEckenAn(*pWandFlaeche->GetAussenKurve(), punkte);
        else
            for (int k = 1; k <= pWandFlaeche->GetAnzahlKurven(); ++k)
                if (const CKurve* pKurve = pWandFlaeche->GetKurve(k);
                    pKurve != pWandFlaeche->GetAussenKurve())
                    HaengeEckenAn(*pKurve, punkte);
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        pFlaeche->SetPunkte(punkte);
        if (!pFlaeche->IsLeer())
            ziel.Add(pFlaeche);
    }
}

void CGesamtBerechnung::ErzeugeUmrissTraegerFlaechen(CTraegerArray& ziel, BOOL bLoecher)
{
    // Without a current storey the target keeps what it held, since this return comes before the
    // emptying.
    CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    if (!pGeschoss)
        return;
    ziel.RemoveAll();
    BildeUmrissTraegerFlaechen(*pGeschoss, ziel, bLoecher);
}
