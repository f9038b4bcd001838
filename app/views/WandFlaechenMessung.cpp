/*
 * Measures wall areas gross and with openings taken out. SammleFlaechen and SammleOeffnungen
 * append the faces of a wall or layer and the missing faces of its openings to the caller's
 * arrays, which they do not empty first. Miss takes two such arrays and a threshold and yields
 * both areas. The last two functions sum net areas of faces that are already at hand.
 */
#include "app/views/WandFlaechenMessung.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"

#include <algorithm>
#include <cmath>

namespace wandflaechen
{
namespace
{
double Inhalt(const CTraegerFlaeche& flaeche)
{
    return const_cast<CTraegerFlaeche&>(flaeche).BerechneInhalt();
}
} // namespace

double AbzugsSchwelle()
{
    return CTraegerFlaechenDienste::Get().GetMinLochInhalt(FALSE);
}

// Without bSchichten the layer is ignored and the wall's own face is taken. With it, a null layer
// or one without an outer body adds nothing.
void SammleFlaechen(CWand& wand, const CSchicht* pSchicht, bool bSchichten, CTraegerArray& flaechen)
{
    if (!bSchichten)
    {
        if (CTraegerFlaeche* pFlaeche = FindeWandFlaeche(&wand))
            flaechen.Add(pFlaeche);
        return;
    }
    const CTraegerMultiPlane* pKoerper =
        pSchicht ? static_cast<const CTraegerMultiPlane*>(pSchicht->m_pAussenFlaeche) : nullptr;
    if (!pKoerper)
        return;
    // The sine of the angle difference is zero at 0 and at 180 degrees, so faces on both sides of
    // the layer pass. For a wall at 90 degrees, faces at 90 and 270 are kept and an end face at 0
    // is dropped.
    const double dWand = wand.GetRichtung().GetWinkelXY();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i)))
            if (IsZero(std::sin(pFlaeche->GetRichtung() - dWand)))
                flaechen.Add(pFlaeche);
}

void SammleOeffnungen(const CWand& wand, CTraegerArray& oeffnungen)
{
    const CTraegerFlaeche* pWandFlaeche = FindeWandFlaeche(&wand);
    const CTeilung* pTeilung = pWandFlaeche ? FindeTeilungZuKennung(pWandFlaeche) : nullptr;
    if (!pTeilung)
        return;
    CTypIter<CAuswechslung> iter(FALSE);
    // The iteration is not limited to this wall, so openings are matched by the identifying object
    // of their carrier face.
    for (const CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
    {
        const CTraegerFlaeche* pTraeger = pOeffnung->GetTraegerFlaeche();
        CRefPointer<CTraegerFlaeche> pFlaeche;
        if (pTraeger && pTraeger->GetKennungsObjekt() == pWandFlaeche->GetKennungsObjekt() &&
            pOeffnung->GetFehlFlaeche(*pTeilung, pFlaeche) && pFlaeche)
            oeffnungen.Add(pFlaeche);
    }
}

SFlaechen Miss(const CTraegerArray& flaechen, const CTraegerArray& oeffnungen, double dSchwelle)
{
    SFlaechen ergebnis;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        ergebnis.dGanz += Inhalt(*flaechen.GetAt(i));
    ergebnis.dOhneOeffnungen = ergebnis.dGanz;
    if (flaechen.GetSize() == 0 || oeffnungen.GetSize() == 0)
        return ergebnis;

    // The first face's plane is the reference to which the openings are moved before the cut.
    CEbene wandEbene;
    flaechen.GetAt(flaechen.m_nBase)->GetEbene(wandEbene);
    CPunkt wandPunkt;
    wandEbene.GetAufpunkt(wandPunkt);
    double dKleine = 0.0;
    CTraegerArray verschoben;
    verschoben.Uebernehme(oeffnungen, TRUE);
    for (int i = verschoben.m_nBase; i <= verschoben.GetUpperBound(); ++i)
    {
        CTraegerFlaeche& oeffnung = *verschoben.GetAt(i);
        const double dInhalt = Inhalt(oeffnung);
        // Openings below the threshold are cut out like the others and their area is added back
        // afterwards; one exactly at the threshold stays deducted.
        if (dInhalt < dSchwelle)
            dKleine += dInhalt;
        CEbene ebene;
        oeffnung.GetEbene(ebene);
        if (const double dAbstand = ebene.Abstand(wandPunkt); !IsZero(dAbstand))
            oeffnung.Verschiebe(dAbstand * ebene.GetNormale());
    }
    CGesbeFlaKopie rest;
    rest.Uebernehme(flaechen, TRUE);
    rest.VerschneideFlaechen(verschoben);
    // Gross 20 with openings of 2 and 0.5 and a threshold of 1 gives 17.5 + 0.5 = 18. The cap
    // matters where a small opening overlaps another or juts past the wall, as more would be added
    // back than was cut.
    ergebnis.dOhneOeffnungen = std::min(rest.GetInhalt() + dKleine, ergebnis.dGanz);
    return ergebnis;
}

double AbzugsFlaeche(const CTraegerArray& flaechen)
{
    double dSumme = 0.0;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        dSumme += flaechen.GetAt(i)->GetNettoInhalt();
    return dSumme;
}

double GaupenWandFlaeche(const CGaupe& gaupe, const CWand& wand)
{
    // Without a body or a list for this wall the sum stays 0.
    const CTraegerPtrArray* pListe =
        gaupe.m_pTraegerKoerper ? gaupe.m_pTraegerKoerper->FindKennungsListe(&wand) : nullptr;
    double dSumme = 0.0;
    for (int i = 0; pListe && i < pListe->GetSize(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pListe->GetAt(i))
            dSumme += pFlaeche->GetNettoInhalt();
    return dSumme;
}
} // namespace wandflaechen
